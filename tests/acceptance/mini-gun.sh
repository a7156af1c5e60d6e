#!/usr/bin/env bash
# The mini-gun battle played from the menu on the test-content set with the autoplay, twice on a data
# folder emptied each time: the adventure tab, the mini-gun cell of the daily dungeons (234), the first
# stage's challenge (235) and the ready-battle form's battle button (247). The autoplay holds the touch
# and aims the turret from the battle's start; the battle has mode MINIGUN, the turret fires, no target
# is left and it ends MISSION_SUCESS; the stage's first win costs no challenge (free plus advertisement as
# a menu-only run saves them); the run goes back to the menu. Every run exits 0 with no error line outside the
# allow-list, and both passes give the same report and the same log.
#
#   mini-gun.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: mini-gun.sh GAME ALLOW_LIST}"
allow="${2:?usage: mini-gun.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/mini-gun.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "mini-gun: $1"
    failed=1
}

flags=(--seed 16 --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
    --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z)

# The challenges a menu-only run leaves to the mini-gun dungeon.
"$game" --data "$work/menu" "${flags[@]}" --seconds 20 --report "$work/menu.json" > "$work/menu.log" 2>&1
check_run "menu-only" $? "$work/menu.log" "$work/menu.json" "$allow"

for pass in 1 2; do
    data="$work/data"
    rm -rf "$data"
    mkdir -p "$data"
    label="run-$pass"
    "$game" --data "$data" "${flags[@]}" --autoplay --input "$here/mini-gun.input" \
        --report "$work/$label.json" --seconds 200 > "$work/$label.log" 2>&1
    check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow" || continue
    grep -q '进入流程=======>从战斗回到主页过渡流程' "$work/$label.log" || fail "$label: the run never went back to the menu"
    python3 - "$work/$label.json" "$work/menu.json" "$label" <<'PY' || failed=1
import json, sys
problems = []
report = json.load(open(sys.argv[1], encoding="utf-8"))
menu = json.load(open(sys.argv[2], encoding="utf-8"))
battles = report.get("battles", [])
if len(battles) != 1:
    problems.append(f"{len(battles)} battles, not one")
else:
    b = battles[0]
    if b.get("mode") != "MINIGUN":
        problems.append(f"the battle's mode is {b.get('mode')}, not MINIGUN")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"the battle ends {b.get('result')}, not MISSION_SUCESS")
    if b.get("target") != 0:
        problems.append(f"{b.get('target')} target enemies are left, not 0")
    gun = b.get("miniGun", {})
    if gun.get("volleys", 0) <= 0:
        problems.append(f"the turret fired no volley: {gun}")
def left(r):
    d = r.get("saved", {}).get("dailyMissions", {}).get("10001", {})
    return d.get("free", 0) + d.get("ad", 0)
if left(menu) == 0 or left(report) != left(menu):
    problems.append(f"the mini-gun dungeon has {left(report)} challenges left after its first win, not the menu's {left(menu)}")
for p in problems:
    print(f"mini-gun: {sys.argv[3]}: {p}")
sys.exit(1 if problems else 0)
PY
done
cmp -s "$work/run-1.json" "$work/run-2.json" ||
    fail "the two passes' reports differ: $(diff "$work/run-1.json" "$work/run-2.json" | head -n 4 | tr '\n' ' ')"
cmp -s "$work/run-1.log" "$work/run-2.log" ||
    fail "the two passes' logs differ: $(diff "$work/run-1.log" "$work/run-2.log" | head -n 4 | tr '\n' ' ')"

if [[ $failed -eq 0 ]]; then
    echo "mini-gun: the battle played from the menu to its win and back; reruns identical"
fi
exit $failed
