#!/usr/bin/env bash
# The revive offer with advertisements on: the pilot enters stage 1011, the autoplay answers the skill
# choices and the squad is killed 40 s into the battle. The offer shows its free revive and the autoplay
# presses it.
# - A new player's starting pack holds advertisement tickets: the press opens the ticket choice, the
#   autoplay spends a ticket, and the squad comes back and wins the stage whether or not the platform
#   has a rewarded video.
# - A player who has spent those tickets first (a menu run before the battle, on the same data folder,
#   whose taps buy energy three times with a ticket each on the energy purchase's advertisement button):
#   the press plays the advertisement. With a rewarded video it succeeds, the squad comes back and wins;
#   without one the press fails, the countdown goes on and its end loses the stage (the squad is dead
#   for good: ROLE_ALL_DEAD).
# Each case runs twice on a fresh data folder: the same reports and logs both times, and no error line
# outside the allow-list.
#
#   revive.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: revive.sh GAME ALLOW_LIST}"
allow="${2:?usage: revive.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/revive.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "revive: $1"
    failed=1
}

# spend_tickets NAME PASS PLATFORM: the menu run that spends the starting pack's advertisement tickets
# on the energy purchase; its report must save none left.
spend_tickets() {
    local name=$1 pass=$2 platform=$3 menu="$work/$1-menu$2"
    "$game" --data "$work/data" --seed 42 --input "$here/revive-tickets.input" \
        --launch SDK.IsAdsSwitch=true --launch Test.IsGuide=false --platform "$platform" \
        --report "$menu.json" --seconds 10 > "$menu.log" 2>&1
    check_run "$name menu run $pass" $? "$menu.log" "$menu.json" "$allow" || return
    python3 - "$menu.json" "$name menu run $pass" <<'PY' || failed=1
import json, sys
saved = json.load(open(sys.argv[1], encoding="utf-8")).get("saved", {}).get("items", {})
if saved.get("1010", 0) != 0:
    print(f"revive: {sys.argv[2]}: {saved.get('1010')} advertisement tickets left, not 0")
    sys.exit(1)
PY
}

# case name, platform file, expected revives (JSON), expected result, "spent" to spend the tickets first
check_case() {
    local name=$1 platform=$2 revives=$3 result=$4 tickets=${5:-} pass
    for pass in 1 2; do
        rm -rf "$work/data"
        [[ "$tickets" != spent ]] || spend_tickets "$name" "$pass" "$platform"
        "$game" --data "$work/data" --seed 42 --enter 0:1011 --autoplay --kill-squad-at 40 \
            --launch SDK.IsAdsSwitch=true --launch Test.IsGuide=false --platform "$platform" \
            --report "$work/$name$pass.json" --seconds 400 > "$work/$name$pass.log" 2>&1
        check_run "$name run $pass" $? "$work/$name$pass.log" "$work/$name$pass.json" "$allow" || continue
    done
    cmp -s "$work/${name}1.json" "$work/${name}2.json" || fail "$name: the two runs' reports differ"
    cmp -s "$work/${name}1.log" "$work/${name}2.log" || fail "$name: the two runs' logs differ"
    [[ -s "$work/${name}1.json" ]] || return
    python3 - "$work/${name}1.json" "$name" "$revives" "$result" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
name, revives, result = sys.argv[2], json.loads(sys.argv[3]), sys.argv[4]
problems = []
battles = [b for b in report.get("battles", []) if b.get("stage") == 1011]
if not battles:
    problems.append("no battle of stage 1011")
else:
    b = battles[0]
    got = b.get("panels", {}).get("revives")
    if got != revives:
        problems.append(f"panels.revives {got}, not {revives}")
    if b.get("result") != result:
        problems.append(f"result {b.get('result')}, not {result}")
for p in problems:
    print(f"revive: {name}: {p}")
sys.exit(1 if problems else 0)
PY
    if [[ $failed -ne 0 ]]; then
        echo "revive: $name: last lines of the first run:"
        tail -n 20 "$work/${name}1.log" | sed 's/^/  /'
    fi
}

check_case video "$here/revive.platform.json" '[{"way": "ticket", "result": "revived"}]' MISSION_SUCESS
check_case novideo "$here/revive-novideo.platform.json" '[{"way": "ticket", "result": "revived"}]' MISSION_SUCESS
check_case ad "$here/revive.platform.json" '[{"way": "ad", "result": "revived"}]' MISSION_SUCESS spent
check_case adfailed "$here/revive-novideo.platform.json" \
    '[{"way": "ad", "result": "failed"}, {"way": "timeout", "result": "declined"}]' ROLE_ALL_DEAD spent

if [[ $failed -ne 0 ]]; then
    exit 1
fi
echo "revive: the four cases passed"
exit 0
