#!/usr/bin/env bash
# The runaway battle played from the menu on the test-content set with the autoplay, as one road of a
# pair of runs on one data folder, the pair run twice on the folder emptied. Each road taps its way from
# the menu into its battle (held taps do not queue, so a run takes one road) and its report is checked:
#   runaway: the adventure tab, the runaway cell of the daily dungeons (234), the first stage's challenge
#   (235) and the ready-battle form's battle button (247); the battle has mode RUNAWAY, reaches the
#   destination past both pick-ups and ends MISSION_SUCESS; the first win of the stage costs no
#   challenge (free plus advertisement as a menu-only run saves them); the run goes back to the menu.
#   trial: the adventure tab, the trial land's cell (234), its start (274) and the ready-battle form's
#   battle button (247); the autoplay takes the first talent card and the first monster group at every
#   choice, and the heroes do not fall (the squad stands where it starts, so it could not clear three
#   layers otherwise); the battle climbs every layer of difficulty 1 in order (the second offers a
#   talent, taken; the others none), group 0 each time, and wins; no resume snapshot is left, and the
#   run is back in the menu.
# Every run exits 0 with no error line outside the allow-list, and both passes give the same reports and
# the same logs. A further road is one more name in `roads` with its input and its check.
#
#   runaway-trial.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: runaway-trial.sh GAME ALLOW_LIST}"
allow="${2:?usage: runaway-trial.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/runaway-trial.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "runaway and trial: $1"
    failed=1
}

flags=(--seed 14 --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
    --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z)
roads=(runaway trial)
# What a road adds to the flags, and how long its run may take.
declare -A road_flags=([runaway]="" [trial]="--launch Test.IsRoleInvincible=true")
declare -A road_seconds=([runaway]=150 [trial]=450)

# The challenges a menu-only run leaves to the runaway dungeon.
"$game" --data "$work/menu" "${flags[@]}" --seconds 20 --report "$work/menu.json" > "$work/menu.log" 2>&1
check_run "menu-only" $? "$work/menu.log" "$work/menu.json" "$allow"

# check_runaway REPORT LOG LABEL
check_runaway() {
    grep -q '进入流程=======>从战斗回到主页过渡流程' "$2" || fail "$3: the run never went back to the menu"
    python3 - "$1" "$work/menu.json" "$3" <<'PY' || failed=1
import json, sys
problems = []
report = json.load(open(sys.argv[1], encoding="utf-8"))
menu = json.load(open(sys.argv[2], encoding="utf-8"))
battles = report.get("battles", [])
if len(battles) != 1:
    problems.append(f"{len(battles)} battles, not one")
else:
    b = battles[0]
    if b.get("mode") != "RUNAWAY":
        problems.append(f"the battle's mode is {b.get('mode')}, not RUNAWAY")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"the battle ends {b.get('result')}, not MISSION_SUCESS")
    road = b.get("runaway", {})
    if not road.get("arrived"):
        problems.append(f"the squad never reached the destination: {road}")
    if road.get("picks") != [1, 2]:
        problems.append(f"the pick-ups taken are {road.get('picks')}, not [1, 2]")
def left(r):
    d = r.get("saved", {}).get("dailyMissions", {}).get("10003", {})
    return d.get("free", 0) + d.get("ad", 0)
if left(report) != left(menu) or left(menu) == 0:
    problems.append(f"the runaway dungeon has {left(report)} challenges left after its first win, not the menu's {left(menu)}")
for p in problems:
    print(f"runaway and trial: {sys.argv[3]}: {p}")
sys.exit(1 if problems else 0)
PY
}

# check_trial REPORT LOG LABEL
check_trial() {
    python3 - "$1" "$3" <<'PY' || failed=1
import json, sys
run = sys.argv[2]
problems = []
report = json.load(open(sys.argv[1], encoding="utf-8"))
battles = [b for b in report.get("battles", []) if b.get("mode") == "ROADOFTRIAL"]
if len(battles) != 1:
    problems.append(f"{len(battles)} road-of-trial battles, not 1")
else:
    b = battles[0]
    layers = b.get("layers", [])
    if [l.get("layer") for l in layers] != [1, 2, 3]:
        problems.append(f"the layers fought are {[l.get('layer') for l in layers]}, not [1, 2, 3]")
    if [l.get("group") for l in layers] != [0, 0, 0]:
        problems.append(f"the groups chosen are {[l.get('group') for l in layers]}, not group 0 each time")
    talents = [l.get("talent") for l in layers]
    if len(talents) == 3 and (talents[0] != 0 or talents[2] != 0 or not talents[1]):
        problems.append(f"the talents taken are {talents}: only the second layer offers one")
    if any(l.get("killed", 0) <= 0 for l in layers):
        problems.append(f"a layer was cleared without a kill: {layers}")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"the battle ended {b.get('result')}, not MISSION_SUCESS")
    trial = b.get("trial", {})
    if trial.get("snapshot") is not False:
        problems.append(f"the trial keeps a resume snapshot after the battle: {trial}")
scenes = [s for s in report.get("scenes", []) if s.get("loaded")]
if not scenes or scenes[-1].get("name") == "Chapter01":
    problems.append(f"the run is not back in the menu: scenes {report.get('scenes')}")
for p in problems:
    print(f"runaway and trial: {run}: {p}")
sys.exit(1 if problems else 0)
PY
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    for road in "${roads[@]}"; do
        label="$road-$pass"
        # shellcheck disable=SC2086 # a road's flags are words
        "$game" --data "$data" "${flags[@]}" ${road_flags[$road]} --autoplay --input "$here/$road.input" \
            --report "$work/$label.json" --seconds "${road_seconds[$road]}" > "$work/$label.log" 2>&1
        check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow" || continue
        "check_$road" "$work/$label.json" "$work/$label.log" "$label"
    done
done
for road in "${roads[@]}"; do
    cmp -s "$work/$road-1.json" "$work/$road-2.json" ||
        fail "the two passes' $road reports differ: $(diff "$work/$road-1.json" "$work/$road-2.json" | head -n 4 | tr '\n' ' ')"
    cmp -s "$work/$road-1.log" "$work/$road-2.log" ||
        fail "the two passes' $road logs differ: $(diff "$work/$road-1.log" "$work/$road-2.log" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "runaway and trial: each road played from the menu to its finish and back; reruns identical"
fi
exit $failed
