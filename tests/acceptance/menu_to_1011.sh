#!/usr/bin/env bash
# A new player's road into the first battle by taps alone, on a fresh data folder: the main page's
# battle button opens the ready-battle form, whose battle button enters stage 1011 (one hero, an empty
# library: no question asked). The log shows the chapter entry and the battle procedure, no ignored tap
# and no error line outside the smoke run's allow-list; the report lists the menu form (1) and the
# ready-battle form (247) and the energy item's change; 5 of the first 30 energy are spent; the saved
# relics are one unworn 21601 and hero 1001's grids, the first open.
#
#   menu_to_1011.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: menu_to_1011.sh GAME ALLOW_LIST}"
allow="${2:?usage: menu_to_1011.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/menu-to-1011.XXXXXX")"
trap 'rm -rf "$work"' EXIT
log="$work/run.log"
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "menu to 1011: $1"
    failed=1
}

"$game" --launch Test.IsGuide=false --data "$work/data" --input "$here/menu-to-1011.input" --report "$work/r.json" --seconds 60 > "$log" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "the game exited with status $status"
grep -q '进入章节模式~~ StageId=1011' "$log" || fail "the log lacks the chapter entry of stage 1011"
grep -q '进入流程=======>战斗流程' "$log" || fail "the run never reached the battle procedure"
! grep -q 'UI click ignored' "$log" || fail "a tap was ignored"
errors="$(unallowed_errors "$log" "$allow")"
[[ -z "$errors" ]] || fail "error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
# The first start grants 30 energy; the entry takes 5 and nothing gives any back.
granted="$(grep -c '添加道具成功！id=7003 addNum=30$' "$log")"
spent="$(grep -c '消耗道具成功！id=7003 removeNum=5$' "$log")"
added_after="$(sed -n '/消耗道具成功！id=7003 /,$p' "$log" | grep -c '添加道具成功！id=7003 ')"
[[ "$granted" == "1" && "$spent" == "1" && "$added_after" == "0" ]] ||
    fail "energy: $granted grants of 30, $spent charges of 5 and $added_after gains after it, not 25 of 30 left"
if [[ -s "$work/r.json" ]]; then
    python3 - "$work/r.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
ids = [f["id"] for f in report.get("forms", [])]
ok = True
for wanted in (1, 247):
    if wanted not in ids:
        print(f"menu to 1011: the report's forms {ids} lack {wanted}")
        ok = False
if {"type": "DBItemUpdateEvent", "result": "SUCCESS"} not in report.get("changes", []):
    print("menu to 1011: the report's changes lack a DBItemUpdateEvent SUCCESS")
    ok = False
saved = report.get("saved", {})
# A new player owns one unworn first relic; the starting hero's first grid is open, the others locked.
if saved.get("relics") != {"21601": {"have": 1, "wornBy": 0}}:
    print(f"menu to 1011: saved relics {saved.get('relics')}, not one unworn 21601")
    ok = False
if saved.get("relicGrids") != {"1001": [0, 2, 2]}:
    print(f"menu to 1011: saved relic grids {saved.get('relicGrids')}, not 1001 with grid 1 open and 2, 3 locked")
    ok = False
sys.exit(0 if ok else 1)
PY
else
    fail "no report was written"
fi
if [[ $failed -ne 0 ]]; then
    echo "menu to 1011: last lines of the run:"
    tail -n 30 "$log" | sed 's/^/  /'
else
    echo "menu to 1011: two taps enter stage 1011 for 5 energy, with forms 1 and 247 in the report"
fi
exit $failed
