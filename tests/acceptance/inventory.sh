#!/usr/bin/env bash
# The inventory screens played by taps on the test-content set raised to player level 3, twice on a
# fresh data folder with identical reports: the growth road's level-3 node is claimed (diamonds and two
# choice boxes), the backpack opens, one of the boxes is opened for its first choice (five fragments of
# hero 1001), and the skill manual opens from the menu's side entry. Every tap lands, and no error line
# falls outside the smoke run's allow-list.
#
#   inventory.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: inventory.sh GAME ALLOW_LIST}"
allow="${2:?usage: inventory.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
input="$here/inventory.input"
work="$(mktemp -d "${TMPDIR:-/tmp}/inventory.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "inventory: $1"
    failed=1
}

taps="$(grep -c '"tap"' "$input")"
for pass in 1 2; do
    dir="$work/run-$pass"
    mkdir -p "$dir"
    "$game" --data "$dir/data" --seed 3 --input "$input" --report "$dir/r.json" --seconds 30 \
        --launch Test.IsGuide=false --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true \
        --launch Test.TestPlayerLevel=3 > "$dir/run.log" 2>&1
    status=$?
    [[ $status -eq 0 ]] || fail "run $pass: the game exited with status $status"
    landed="$(grep -c 'Input tap on ' "$dir/run.log")"
    [[ "$landed" -eq "$taps" ]] || fail "run $pass: $landed of $taps taps landed"
    ! grep -q 'UI click ignored' "$dir/run.log" || fail "run $pass: a tap was ignored"
    errors="$(unallowed_errors "$dir/run.log" "$allow")"
    [[ -z "$errors" ]] || fail "run $pass: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
    python3 - "$dir/r.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
problems = []
ids = [f["id"] for f in report.get("forms", [])]
for form in (221, 272, 287):
    if form not in ids:
        problems.append(f"form {form} never opened (forms {ids})")
changes = report.get("changes", [])
for event in ("DBPlayerLevelRewardReceiveEvent", "DBSelectBoxExchangeEvent"):
    results = [c.get("result") for c in changes if c.get("type") == event]
    if results != ["SUCCESS"]:
        problems.append(f"{event} answered {results}, not one success")
saved = report.get("saved", {})
items = saved.get("items", {})
# Two boxes from the road, one opened for five fragments of hero 1001.
if items.get("8102") != 1 or items.get("10010") != 5:
    problems.append(f"boxes {items.get('8102')} and fragments {items.get('10010')} held, not 1 and 5")
if 3 not in saved.get("playerLevelRewards", []):
    problems.append(f"level 3 is not among the claimed road levels {saved.get('playerLevelRewards')}")
for p in problems:
    print("inventory: " + p)
sys.exit(1 if problems else 0)
PY
done
cmp -s "$work/run-1/r.json" "$work/run-2/r.json" || fail "the two reports differ"

if [[ $failed -eq 0 ]]; then
    echo "inventory: the road's box claimed, one box opened in the backpack, the skill manual opened; reruns identical"
fi
exit $failed
