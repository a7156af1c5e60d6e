#!/usr/bin/env bash
# A hero's level-up reached by taps on the test-content set, twice on one emptied data folder with
# identical reports and logs: the bottom tab "role" opens the hero list (207), hero 1001 its
# cultivation form (208), whose up button asks for 10 of 2001 in the item information form (214); its
# advertisement button and the ticket choice's (302) ticket show the 10 of 2001 in the reward form
# (111) and close 214; once 111 is closed the up button raises 1001 to level 2. The level-up is refused
# first, then made. Saved: 2 tickets, 900 coins, hero 1001 at level 2; no error line outside the smoke
# run's allow-list.
#
#   hero-levelup.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: hero-levelup.sh GAME ALLOW_LIST}"
allow="${2:?usage: hero-levelup.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/hero-levelup.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "hero level-up: $1"
    failed=1
}

for pass in 1 2; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    log="$work/run$pass.log"
    "$game" --data "$work/data" --seed 42 \
        --launch Test.IsTestData=true --launch SDK.IsAdsSwitch=true --launch Test.IsGuide=false \
        --input "$here/hero-levelup.input" --report "$work/h$pass.json" --seconds 90 > "$log" 2>&1
    status=$?
    [[ $status -eq 0 ]] || fail "run $pass: the game exited with status $status"
    errors="$(unallowed_errors "$log" "$allow")"
    [[ -z "$errors" ]] || fail "run $pass: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
    if [[ -s "$work/h$pass.json" ]]; then
        python3 - "$work/h$pass.json" "$pass" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
where = f"hero level-up: run {sys.argv[2]}"
ok = True
ids = [f["id"] for f in report.get("forms", [])]
# The menu's start-up pop-ups and the menu itself come first; from the hero list on, the forms opened
# are exactly these, in this order.
wanted = [207, 208, 214, 302, 111]
flow = ids[ids.index(207):] if 207 in ids else []
if flow != wanted:
    print(f"{where}: the forms {ids} do not open 207, 208, 214, 302, 111 in this order after the start-up")
    ok = False
changes = [c for c in report.get("changes", []) if c.get("type") == "DBRoleLevelUpEvent"]
results = [c.get("result") for c in changes]
if results[:2] != ["FAILURE", "SUCCESS"] or len(results) != 2:
    print(f"{where}: the level-up events {results} are not FAILURE then SUCCESS")
    ok = False
saved = report.get("saved", {})
items = saved.get("items", {})
for item, count in (("1010", 2), ("1001", 900)):
    if items.get(item) != count:
        print(f"{where}: saved item {item} at {items.get(item)}, not {count}")
        ok = False
hero = saved.get("heroes", {}).get("1001", {})
if hero.get("level") != 2:
    print(f"{where}: saved hero 1001 {hero}, not at level 2")
    ok = False
sys.exit(0 if ok else 1)
PY
    else
        fail "run $pass: no report was written"
    fi
done
cmp -s "$work/h1.json" "$work/h2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

if [[ $failed -ne 0 ]]; then
    echo "hero level-up: last lines of the second run:"
    tail -n 30 "$work/run2.log" | sed 's/^/  /'
else
    echo "hero level-up: refused for 10 of 2001, the material watched for with a ticket, then level 2; reruns identical"
fi
exit $failed
