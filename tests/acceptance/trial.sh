#!/usr/bin/env bash
# The road of trial played from the menu on the test-content set, twice on one emptied data folder with
# identical reports and logs: the adventure tab opens the daily dungeons (234), the trial land's cell its
# form (274), its start button the ready-battle form (247), whose battle button starts the trial battle.
# The autoplay takes the first talent card and the first monster group at every choice; the heroes do not
# fall (the squad stands where it starts, so it could not clear three layers otherwise). The battle climbs
# every layer of difficulty 1 in order (the second offers a talent, taken; the others none), group 0 each
# time, and wins; no resume snapshot is left, and the run is back in the menu. Every run exits 0 with no
# error line outside the allow-list.
#
#   trial.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: trial.sh GAME ALLOW_LIST}"
allow="${2:?usage: trial.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/trial.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "trial: $1"
    failed=1
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    log="$work/run$pass.log"
    report="$work/rt$pass.json"
    "$game" --data "$data" --seed 14 --autoplay \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        --launch Test.IsRoleInvincible=true \
        --now 2027-03-01T10:00:00Z --input "$here/trial.input" --report "$report" --seconds 450 > "$log" 2>&1
    check_run "run $pass" $? "$log" "$report" "$allow" || continue
    python3 - "$report" "$pass" <<'PY' || failed=1
import json, sys
run = f"run {sys.argv[2]}"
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
    print(f"trial: {run}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in rt1.json run1.log; do
    other="${name/1/2}"
    cmp -s "$work/$name" "$work/$other" || fail "$name and $other differ: $(diff "$work/$name" "$work/$other" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "trial: every layer of difficulty 1 climbed from the menu, the second with its talent, won, no snapshot left; reruns identical"
fi
exit $failed
