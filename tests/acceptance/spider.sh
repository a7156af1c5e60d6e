#!/usr/bin/env bash
# The spider battle played from the menu on the test-content set with the autoplay: the adventure tab,
# the spider cell of the daily dungeons (234), a stage's challenge (235: the first stage by spider.input,
# then, once it is won, the second by spider-again.input) and the ready-battle form's battle button
# (247). Two runs on one data
# folder, the pair run twice on the folder emptied.
#   first run: the battle has mode SPIDER on the first stage, kills at least its row's TargetKillNumber,
#   placed the row's TrapNumber traps, opened the teaching form, and ends MISSION_SUCESS; a stage's first
#   win costs no challenge (free plus advertisement as a menu-only run leaves them); the run goes back to
#   the menu.
#   second run: the second stage (the same battle row) won the same way, the teaching form not shown
#   again.
# Every run exits 0 with no error line outside the allow-list, and both passes give the same reports and
# the same logs.
#
#   spider.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: spider.sh GAME ALLOW_LIST}"
allow="${2:?usage: spider.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/spider.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "spider: $1"
    failed=1
}

flags=(--seed 15 --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
    --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z)
# The row the dungeon's first stage plays, as the shipped tables give it.
tables="$here/../../content/Assets/GameMain/Configs/DataTables"
row="$(awk -F'\t' '$2 == "1000201" {print $9}' "$tables/DailyMissionStage.txt")"
read -r target traps < <(awk -F'\t' -v id="$row" '$2 == id {print $14, $11}' "$tables/BattleBaseSpider.txt")
[[ -n "${target:-}" && -n "${traps:-}" ]] || fail "no BattleBaseSpider row $row for stage 1000201"

# The challenges a menu-only run leaves to the spider dungeon.
"$game" --data "$work/menu" "${flags[@]}" --seconds 20 --report "$work/menu.json" > "$work/menu.log" 2>&1
check_run "menu-only" $? "$work/menu.log" "$work/menu.json" "$allow"

# check_spider REPORT LOG LABEL FIRST
check_spider() {
    grep -q '进入流程=======>从战斗回到主页过渡流程' "$2" || fail "$3: the run never went back to the menu"
    python3 - "$1" "$work/menu.json" "$3" "$4" "$target" "$traps" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
menu = json.load(open(sys.argv[2], encoding="utf-8"))
label, first, target, traps = sys.argv[3], sys.argv[4] == "1", int(sys.argv[5]), int(sys.argv[6])
problems = []
battles = report.get("battles", [])
if len(battles) != 1:
    problems.append(f"{len(battles)} battles, not one")
else:
    b = battles[0]
    spider = b.get("spider", {})
    if b.get("mode") != "SPIDER":
        problems.append(f"the battle's mode is {b.get('mode')}, not SPIDER")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"the battle ends {b.get('result')}, not MISSION_SUCESS: {spider}")
    if b.get("stage") != (1000201 if first else 1000202):
        problems.append(f"the battle plays stage {b.get('stage')}")
    if spider.get("kills", 0) < target:
        problems.append(f"{spider.get('kills')} kills, fewer than the target {target}")
    if spider.get("traps") != traps:
        problems.append(f"{spider.get('traps')} traps placed, not the row's {traps}")
    if spider.get("teaching") is not first:
        problems.append(f"the teaching form {'did not open' if first else 'opened again'}: {spider}")
def left(r):
    d = r.get("saved", {}).get("dailyMissions", {}).get("10002", {})
    return d.get("free", 0) + d.get("ad", 0)
if left(report) != left(menu) or left(menu) == 0:
    problems.append(f"the spider dungeon has {left(report)} challenges left after a stage's first win, not the menu's {left(menu)}")
for p in problems:
    print(f"spider: {label}: {p}")
sys.exit(1 if problems else 0)
PY
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    for run in 1 2; do
        label="s$run-$pass"
        input="$here/spider.input"
        [[ $run -eq 1 ]] || input="$here/spider-again.input"
        "$game" --data "$data" "${flags[@]}" --autoplay --input "$input" \
            --report "$work/$label.json" --seconds 420 > "$work/$label.log" 2>&1
        check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow" || continue
        check_spider "$work/$label.json" "$work/$label.log" "$label" "$run"
    done
done
for run in 1 2; do
    cmp -s "$work/s$run-1.json" "$work/s$run-2.json" ||
        fail "the two passes' s$run reports differ: $(diff "$work/s$run-1.json" "$work/s$run-2.json" | head -n 4 | tr '\n' ' ')"
    cmp -s "$work/s$run-1.log" "$work/s$run-2.log" ||
        fail "the two passes' s$run logs differ: $(diff "$work/s$run-1.log" "$work/s$run-2.log" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "spider: two spider battles played from the menu to their wins and back, taught once; reruns identical"
fi
exit $failed
