#!/usr/bin/env bash
# Every battle mode played from the menu on one data folder, one battle a run, on the test-content set
# with the autoplay: a menu-only run first (on the folder emptied), then stage 1031 entered by the test
# pilot, the spider, mini-gun, runaway, story and trial battles tapped into from the adventure tab (held
# taps do not queue, so one input never serves two roads). The seven runs are made twice, each pass on
# a fresh folder of its own, the two passes at once. Each battle is won and the run goes back to the
# menu once; the stage 1031 battle shows the elites' rectangle after its warning areas, both elites
# killed and the saw man entered and killed; each mode's own report shows its goal reached; what the six
# finishes rewarded is in the saved items at the end; each daily dungeon's first win costs no challenge
# (it keeps what the menu-only run left it). Every run exits 0 with no error line outside the
# allow-list, and both passes give the same reports and logs.
#
#   modes.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: modes.sh GAME ALLOW_LIST}"
allow="${2:?usage: modes.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/modes.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "modes: $1"
    failed=1
}

# Every hero unlocked: the story's guard team takes hero 1002, the one of the guard class.
flags=(--seed 5 --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
    --launch Test.IsUnlockAllRoles=true --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z)
# With every hero unlocked the ready form suggests filling the team's free slots before the battle: the
# modes' own inputs, made for a folder with one hero, are given here with a last tap that declines it
# (its cancel button goes into the battle). The story's input answers it itself.
suggested() {
    python3 - "$here/$1.input" "$work/$1.input" <<'PY'
import json, sys
script = json.load(open(sys.argv[1], encoding="utf-8"))
last = max(f["frame"] for f in script["frames"])
script["frames"].append({"frame": last + 1, "tap": "ui:Ui_Common/CommonConfirmTipsForm.window.btnCancel", "wait": 40})
json.dump(script, open(sys.argv[2], "w", encoding="utf-8"))
PY
}
for input in spider mini-gun runaway trial; do
    suggested "$input"
done
# The runs in order after the menu-only one, each with what it adds to the flags.
runs=(m1 m2 m3 m4 m5 m6)
declare -A run_flags=(
    [m1]="--enter 0:1031 --launch Test.IsRoleInvincible=true"
    [m2]="--input $work/spider.input"
    [m3]="--input $work/mini-gun.input"
    [m4]="--input $work/runaway.input"
    [m5]="--input $here/story.input"
    [m6]="--input $work/trial.input --launch Test.IsRoleInvincible=true"
)

# One pass on a folder of its own: the menu-only run, the six battles, then the pass's asserts. The two
# passes run at once (each run of a pass needs the folder the one before it left); what each found is
# printed after both end, pass 1 first.
run_pass() {
    local pass=$1 data="$work/data-$1" run label backs
    mkdir -p "$data"
    "$game" --data "$data" "${flags[@]}" --seconds 3 --report "$work/m0-$pass.json" > "$work/m0-$pass.log" 2>&1
    check_run "m0-$pass" $? "$work/m0-$pass.log" "$work/m0-$pass.json" "$allow"
    for run in "${runs[@]}"; do
        label="$run-$pass"
        # shellcheck disable=SC2086 # a run's flags are words
        "$game" --data "$data" "${flags[@]}" ${run_flags[$run]} --autoplay --seconds 900 \
            --report "$work/$label.json" > "$work/$label.log" 2>&1
        check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow" || continue
        backs="$(grep -c '进入流程=======>从战斗回到主页过渡流程' "$work/$label.log")"
        [[ "$backs" -eq 1 ]] || fail "$label: the run went back to the menu $backs times, not once"
    done
    python3 - "$work" "$pass" <<'PY' || failed=1
import json, os, sys
work, run_pass = sys.argv[1], sys.argv[2]
problems = []
def load(name):
    path = os.path.join(work, f"{name}-{run_pass}.json")
    if not os.path.exists(path):
        problems.append(f"{name}: no report")
        return {}
    return json.load(open(path, encoding="utf-8"))
reports = {name: load(name) for name in ["m0", "m1", "m2", "m3", "m4", "m5", "m6"]}
modes = {"m1": "CHAPTER", "m2": "SPIDER", "m3": "MINIGUN", "m4": "RUNAWAY", "m5": "STORY", "m6": "ROADOFTRIAL"}
battle = {}
for name, mode in modes.items():
    battles = reports[name].get("battles", [])
    if len(battles) != 1:
        problems.append(f"{name}: {len(battles)} battles, not one")
        continue
    b = battles[0]
    battle[name] = b
    if b.get("mode") != mode:
        problems.append(f"{name}: the battle's mode is {b.get('mode')}, not {mode}")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"{name}: the battle ends {b.get('result')}, not MISSION_SUCESS")
    if not isinstance(b.get("panels", {}).get("revives"), list):
        problems.append(f"{name}: the battle has no panels.revives list")
    if "rewards" not in b.get("finish", {}):
        problems.append(f"{name}: the battle has no finish.rewards")
if "m1" in battle:
    b = battle["m1"]
    if b.get("stage") != 1031:
        problems.append(f"m1: the chapter battle is stage {b.get('stage')}, not 1031")
    casts = b.get("enemySkills", {}).get("30100", {}).get("casts", 0)
    if casts < 1 or b.get("warnings", {}).get("30100") != casts:
        problems.append(f"m1: the rectangle 30100 cast {casts} times with {b.get('warnings', {}).get('30100')} warning areas")
    for elite in ("30010", "30020"):
        if b.get("elites", {}).get(elite, {}).get("killed", 0) < 1:
            problems.append(f"m1: elite {elite} never killed: {b.get('elites')}")
    boss = b.get("bosses", {}).get("41010", {})
    if boss.get("entered") != 1 or boss.get("killed") != 1:
        problems.append(f"m1: the saw man entered {boss.get('entered')} and killed {boss.get('killed')} times, not once each")
if "m2" in battle:
    spider = battle["m2"].get("spider", {})
    if spider.get("kills", 0) < 30 or spider.get("teaching") is not True:
        problems.append(f"m2: the spider battle's road is {spider}")
if "m3" in battle:
    b = battle["m3"]
    if b.get("target") != 0 or b.get("miniGun", {}).get("volleys", 0) <= 0:
        problems.append(f"m3: target {b.get('target')}, turret {b.get('miniGun')}")
if "m4" in battle and not battle["m4"].get("runaway", {}).get("arrived"):
    problems.append(f"m4: the squad never reached the destination: {battle['m4'].get('runaway')}")
if "m5" in battle:
    story = battle["m5"].get("story", {})
    rounds = story.get("rounds", [])
    if (len(rounds) != 2 or rounds[0].get("timedOut") is not True or rounds[0].get("collected") != 1
            or rounds[1].get("collected") != 2):
        problems.append(f"m5: the story's rounds are {rounds}")
    if story.get("sceneChanges") != 3:
        problems.append(f"m5: {story.get('sceneChanges')} changes of scene, not 3")
if "m6" in battle:
    b = battle["m6"]
    layers = b.get("layers", [])
    if [l.get("layer") for l in layers] != [1, 2, 3] or any(l.get("group") != 0 for l in layers):
        problems.append(f"m6: the layers fought are {layers}")
    talents = [l.get("talent") for l in layers]
    if len(talents) == 3 and (talents[0] != 0 or talents[2] != 0 or not talents[1]):
        problems.append(f"m6: the talents taken are {talents}: only the second layer offers one")
    if b.get("trial", {}).get("snapshot") is not False:
        problems.append(f"m6: the trial keeps a resume snapshot: {b.get('trial')}")
# What the six finishes rewarded is all in the saved items (pick-ups and the trial's gold may add more).
rewarded = {}
for b in battle.values():
    for item, count in b.get("finish", {}).get("rewards", {}).items():
        rewarded[item] = rewarded.get(item, 0) + count
before = reports["m0"].get("saved", {}).get("items", {})
after = reports["m6"].get("saved", {}).get("items", {})
for item, count in sorted(rewarded.items()):
    if item in ("4001", "7003"):
        continue
    if after.get(item, 0) - before.get(item, 0) < count:
        problems.append(f"item {item}: {after.get(item, 0) - before.get(item, 0)} gained, the finishes gave {count}")
def left(report, dungeon):
    d = report.get("saved", {}).get("dailyMissions", {}).get(dungeon, {})
    return d.get("free", 0) + d.get("ad", 0)
# A daily stage's first win costs no challenge: each dungeon keeps what the menu-only run left it.
for dungeon in ("10001", "10002", "10003", "10004"):
    if left(reports["m0"], dungeon) == 0 or left(reports["m6"], dungeon) != left(reports["m0"], dungeon):
        problems.append(f"dungeon {dungeon}: {left(reports['m6'], dungeon)} challenges left after its first win, not the menu's {left(reports['m0'], dungeon)}")
for p in problems:
    print(f"modes: pass {run_pass}: {p}")
sys.exit(1 if problems else 0)
PY
    return $failed
}
run_pass 1 > "$work/pass-1.out" 2>&1 &
first=$!
run_pass 2 > "$work/pass-2.out" 2>&1 &
second=$!
wait "$first" || failed=1
wait "$second" || failed=1
cat "$work/pass-1.out" "$work/pass-2.out"
for run in m0 "${runs[@]}"; do
    cmp -s "$work/$run-1.json" "$work/$run-2.json" ||
        fail "the two passes' $run reports differ: $(diff "$work/$run-1.json" "$work/$run-2.json" | head -n 4 | tr '\n' ' ')"
    # The logs name their pass's folder.
    for pass in 1 2; do
        sed "s|$work/data-$pass|DATA|g" "$work/$run-$pass.log" > "$work/$run-$pass.cmp"
    done
    cmp -s "$work/$run-1.cmp" "$work/$run-2.cmp" ||
        fail "the two passes' $run logs differ: $(diff "$work/$run-1.cmp" "$work/$run-2.cmp" | head -n 4 | tr '\n' ' ')"
done

if [[ $failed -eq 0 ]]; then
    echo "modes: every mode played from the menu to its win and back, on one folder; reruns identical"
fi
exit $failed
