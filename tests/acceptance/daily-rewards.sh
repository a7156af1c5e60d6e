#!/usr/bin/env bash
# The sign-in and the offline reward by taps on the test-content set, twice on one emptied data folder.
# Day 1: the first-charge pop-up (237) is closed; after the menu's first tick the sign-in entry
# "main_Icon_qiandao" opens the sign-in form (231), whose first day is claimed (a recruit ticket); then
# the menu's offline button opens the offline reward form (257), which collects the hour a new player
# finds built up and takes the day's free quick hang-up. Day 2, on the same folder a day later: day 2 is
# claimed with no sign-in refresh after the claim, and the offline form collects the capped eight
# hours with the day's counts back at 0. Every run exits 0 with no error line outside the allow-list,
# and both passes give the same reports and logs.
#
#   daily-rewards.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: daily-rewards.sh GAME ALLOW_LIST}"
allow="${2:?usage: daily-rewards.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/daily-rewards.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "daily rewards: $1"
    failed=1
}

# day PASS N NOW: one day's run on the shared folder.
day() {
    local pass=$1 n=$2 now=$3
    "$game" --data "$data" --seed 42 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --now "$now" --input "$here/daily-rewards-day$n.input" --autoplay \
        --report "$work/p$pass-r$n.json" --seconds 120 > "$work/p$pass-day$n.log" 2>&1
    check_run "pass $pass day $n" $? "$work/p$pass-day$n.log" "$work/p$pass-r$n.json" "$allow"
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    day "$pass" 1 2027-03-01T10:00:00Z
    day "$pass" 2 2027-03-02T10:05:00Z
    python3 - "$work/p$pass-r1.json" "$work/p$pass-r2.json" "$pass" <<'PY' || failed=1
import json, sys
run = f"pass {sys.argv[3]}"
problems = []
# Offline level 1 pays 10 gold, 2 hero experience and 1 player experience a minute and 5 diamonds a
# half hour: the hour a new player finds, one quick hang-up (120 minutes) and the 8-hour cap.
HOUR = {"1001": 600, "1002": 10, "2001": 60, "4001": 120}
HANGUP = {"1001": 1200, "1002": 20, "2001": 120, "4001": 240}
CAP = {"1001": 4800, "1002": 80, "2001": 480, "4001": 960}

def changes_of(report, kind):
    return [c for c in report.get("changes", []) if c.get("type") == kind]

def one(day, report, kind, rewards):
    found = changes_of(report, kind)
    if len(found) != 1 or found[0].get("result") != "SUCCESS":
        problems.append(f"day {day}: {kind} {found}, not one SUCCESS")
    elif found[0].get("rewards") != rewards:
        problems.append(f"day {day}: {kind} granted {found[0].get('rewards')}, not {rewards}")

for day, path in ((1, sys.argv[1]), (2, sys.argv[2])):
    try:
        report = json.load(open(path, encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"day {day}: no report ({e})")
        continue
    ids = [f["id"] for f in report.get("forms", [])]
    for form, name in ((231, "sign-in"), (257, "offline reward")):
        if form not in ids:
            problems.append(f"day {day}: the {name} form did not open (forms {ids})")
    claims = changes_of(report, "DBSingninReceiveRewardEvent")
    if len(claims) != 1 or claims[0].get("result") != "SUCCESS":
        problems.append(f"day {day}: sign-in claims {claims}, not one SUCCESS")
    elif day == 1 and claims[0].get("rewards") != {"1003": 1}:
        problems.append(f"day 1: the sign-in granted {claims[0].get('rewards')}, not one recruit ticket 1003")
    signin = report.get("saved", {}).get("signin", {})
    if signin != {"days": day, "claimedToday": True}:
        problems.append(f"day {day}: saved sign-in {signin}, not {day} days with today claimed")
    # No sign-in refresh comes after the day's claim (the start-up's refresh of a loaded module comes
    # before the menu).
    kinds = [c.get("type") for c in report.get("changes", [])]
    if "DBSingninReceiveRewardEvent" in kinds and "DBSigninDailyRefreshEvent" in kinds[kinds.index("DBSingninReceiveRewardEvent"):]:
        problems.append(f"day {day}: a sign-in refresh came after the claim ({kinds})")
    offline = report.get("saved", {}).get("offline", {})
    if day == 1:
        one(1, report, "DBOffLineRewardReceiveEvent", HOUR)
        one(1, report, "DBOffLineRewardHangupEvent", HANGUP)
        if offline != {"level": 1, "hangups": {"free": 1, "paid": 0, "ad": 0, "energy": 0}}:
            problems.append(f"day 1: saved offline {offline}, not level 1 with the free hang-up taken")
    else:
        one(2, report, "DBOffLineRewardReceiveEvent", CAP)
        if changes_of(report, "DBOffLineRewardHangupEvent"):
            problems.append("day 2: a quick hang-up was taken")
        if offline.get("hangups") != {"free": 0, "paid": 0, "ad": 0, "energy": 0}:
            problems.append(f"day 2: saved hang-ups {offline.get('hangups')}, not all 0")
    keys = list(report.get("saved", {}).keys())
    # The sign-in, the offline reward and the vault follow each other; the module texts come after them.
    at = keys.index("signin") if "signin" in keys else len(keys)
    if keys[at:at + 3] != ["signin", "offline", "vault"] or "modules" not in keys[at + 3:]:
        problems.append(f"day {day}: the saved records run {keys[at:]}, not the sign-in, the offline reward, the vault and the modules")
for p in problems:
    print(f"daily rewards: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in p1-r1.json p1-r2.json p1-day1.log p1-day2.log; do
    other="${name/p1/p2}"
    cmp -s "$work/$name" "$work/$other" ||
        fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "daily rewards: day 1 signed in with the hour and a free quick hang-up, day 2 signed in with the capped eight hours; reruns identical"
fi
exit $failed
