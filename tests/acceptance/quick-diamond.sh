#!/usr/bin/env bash
# The quick diamond offer reached by taps, twice on one emptied data folder with identical reports and
# logs: the main page's energy button opens the energy purchase (306); its diamond button buys energy
# for 50 and 100 of the new player's 200 diamonds, and the third price (200) is more than the 50 left,
# so the diamond offer (309) opens; its button starts a watch, the ticket choice (302) watches the
# advertisement and the reward form (111) shows 50 diamonds. Ten seconds later the offer opens again
# and its button grants nothing: the watch's cooldown runs. Saved: 100 diamonds, the 3 tickets
# untouched, 1000 coins, hero 1001 at level 1; no error line outside the smoke run's allow-list.
#
#   quick-diamond.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: quick-diamond.sh GAME ALLOW_LIST}"
allow="${2:?usage: quick-diamond.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/quick-diamond.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "quick diamond: $1"
    failed=1
}

for pass in 1 2; do
    rm -rf "$work/data"
    mkdir -p "$work/data"
    log="$work/run$pass.log"
    "$game" --data "$work/data" --seed 42 --launch Test.IsGuide=false --input "$here/quick-diamond.input" \
        --report "$work/q$pass.json" --seconds 60 > "$log" 2>&1
    status=$?
    [[ $status -eq 0 ]] || fail "run $pass: the game exited with status $status"
    grants="$(grep -c '添加道具成功！id=1002 addNum=50$' "$log")"
    [[ "$grants" == "1" ]] || fail "run $pass: $grants grants of 50 diamonds, not one"
    errors="$(unallowed_errors "$log" "$allow")"
    [[ -z "$errors" ]] || fail "run $pass: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
    if [[ -s "$work/q$pass.json" ]]; then
        python3 - "$work/q$pass.json" "$pass" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
where = f"quick diamond: run {sys.argv[2]}"
ok = True
ids = [f["id"] for f in report.get("forms", [])]
wanted = [306, 309, 302, 111]
shown = [i for i in ids if i in wanted]
if shown[:4] != wanted:
    print(f"{where}: the forms {ids} do not open 306, 309, 302, 111 in this order")
    ok = False
saved = report.get("saved", {})
items = saved.get("items", {})
for item, count in (("1002", 100), ("1010", 3), ("1001", 1000)):
    if items.get(item) != count:
        print(f"{where}: saved item {item} at {items.get(item)}, not {count}")
        ok = False
hero = saved.get("heroes", {}).get("1001", {})
if hero.get("level") != 1:
    print(f"{where}: saved hero 1001 {hero}, not at level 1")
    ok = False
sys.exit(0 if ok else 1)
PY
    else
        fail "run $pass: no report was written"
    fi
done
cmp -s "$work/q1.json" "$work/q2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

if [[ $failed -ne 0 ]]; then
    echo "quick diamond: last lines of the second run:"
    tail -n 30 "$work/run2.log" | sed 's/^/  /'
else
    echo "quick diamond: two energy purchases, the diamond offer's watch for 50 diamonds, none in its cooldown; reruns identical"
fi
exit $failed
