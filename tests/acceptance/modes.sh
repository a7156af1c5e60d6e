#!/usr/bin/env bash
# Every battle mode from the menu with the autoplay on one data folder, one battle a run, the seven runs
# made twice with the folder emptied before each pass: a menu-only run, then stage 1031 entered by the
# test pilot, the spider dungeon, the mini-gun dungeon, the runaway dungeon, the story dungeon and the
# road of trial, each by its taps (held taps do not queue, so one input never serves two roads). Each
# battle ends MISSION_SUCESS and goes back to the menu; each mode's own report members show it played
# as it should; the rewards of the six finishes are saved; the daily dungeons' challenges went down by
# one each; every run exits 0 with no error line outside the allow-list, and both passes give the same
# reports and logs.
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
flags=(--seed 5 --autoplay --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true
    --launch Test.IsUnlockAllRoles=true
    --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z)
# What each run adds: m1 the pilot's stage, m2..m6 a road's taps.
runs=(m1 m2 m3 m4 m5 m6)
declare -A run_flags=(
    [m1]="--enter 0:1031"
    [m2]="--input $here/spider.input"
    [m3]="--input $here/mini-gun.input"
    [m4]="--input $here/runaway.input"
    [m5]="--input $here/story.input"
    [m6]="--input $here/trial.input")

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    out="$work/p$pass"
    mkdir -p "$out"
    "$game" --data "$data" "${flags[@]}" --seconds 3 --report "$out/m0.json" > "$out/m0.log" 2>&1
    check_run "m0-$pass" $? "$out/m0.log" "$out/m0.json" "$allow"
    for run in "${runs[@]}"; do
        # shellcheck disable=SC2086 # a run's flags are words
        "$game" --data "$data" "${flags[@]}" --seconds 900 ${run_flags[$run]} --report "$out/$run.json" > "$out/$run.log" 2>&1
        check_run "$run-$pass" $? "$out/$run.log" "$out/$run.json" "$allow" || continue
        grep -c '进入流程=======>从战斗回到主页过渡流程' "$out/$run.log" | grep -qx 1 ||
            fail "$run-$pass: the run did not go back to the menu exactly once"
    done
    python3 - "$out" "$pass" <<'PY' || failed=1
import json, os, sys
out, label = sys.argv[1], sys.argv[2]
problems = []
def load(name):
    try:
        return json.load(open(os.path.join(out, name + ".json"), encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"{name}: no report ({e})")
        return {}
m0 = load("m0")
expected = {"m1": ("CHAPTER", 1031), "m2": ("SPIDER", None), "m3": ("MINIGUN", None),
            "m4": ("RUNAWAY", None), "m5": ("STORY", None), "m6": ("ROADOFTRIAL", None)}
battles = {}
for run, (mode, stage) in expected.items():
    report = load(run)
    bs = report.get("battles", [])
    if len(bs) != 1:
        problems.append(f"{run}: {len(bs)} battles, not one")
        continue
    b = bs[0]
    battles[run] = (report, b)
    if b.get("mode") != mode or (stage is not None and b.get("stage") != stage):
        problems.append(f"{run}: a {b.get('mode')} battle of stage {b.get('stage')}, not {mode} {stage or ''}")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"{run}: the battle ends {b.get('result')}, not MISSION_SUCESS")
    if not isinstance(b.get("panels", {}).get("revives"), list):
        problems.append(f"{run}: no panels.revives list")
    if "rewards" not in b.get("finish", {}):
        problems.append(f"{run}: no finish.rewards")
if "m1" in battles:
    b = battles["m1"][1]
    casts = b.get("enemySkills", {}).get("30100", {}).get("casts", 0)
    if casts < 1 or b.get("warnings", {}).get("30100") != casts:
        problems.append(f"m1: elite skill 30100 cast {casts} times after {b.get('warnings', {}).get('30100')} warnings")
    for elite in ("30010", "30020"):
        if b.get("elites", {}).get(elite, {}).get("killed", 0) < 1:
            problems.append(f"m1: elite {elite} never killed")
    boss = b.get("bosses", {}).get("41010", {})
    if boss.get("entered") != 1 or boss.get("killed") != 1:
        problems.append(f"m1: boss 41010 entered {boss.get('entered')} and killed {boss.get('killed')}, not once each")
if "m2" in battles:
    spider = battles["m2"][1].get("spider", {})
    if spider.get("kills", 0) < 30 or spider.get("teaching") is not True:
        problems.append(f"m2: the spider battle's record {spider}")
if "m3" in battles:
    b = battles["m3"][1]
    if b.get("target") != 0 or b.get("miniGun", {}).get("volleys", 0) <= 0:
        problems.append(f"m3: target {b.get('target')} and mini-gun {b.get('miniGun')}")
if "m4" in battles and not battles["m4"][1].get("runaway", {}).get("arrived"):
    problems.append("m4: the squad never reached the runaway destination")
if "m5" in battles:
    story = battles["m5"][1].get("story", {})
    rounds = story.get("rounds", [])
    if (len(rounds) != 2 or not rounds[0].get("timedOut") or rounds[0].get("collected") != 1
            or rounds[1].get("collected") != 2 or story.get("sceneChanges") != 3):
        problems.append(f"m5: the story record {story}")
if "m6" in battles:
    b = battles["m6"][1]
    layers = b.get("layers", [])
    if not layers or any(l.get("group") != 0 for l in layers):
        problems.append(f"m6: the layers fought {layers}")
    if b.get("trial", {}).get("snapshot") is not False:
        problems.append(f"m6: the trial keeps a resume snapshot: {b.get('trial')}")
if "m6" in battles:
    final = battles["m6"][0].get("saved", {})
    before = m0.get("saved", {})
    owed = {}
    for run, (_, b) in battles.items():
        for item, count in b.get("finish", {}).get("rewards", {}).items():
            if item in ("4001", "7003"):
                continue
            owed[item] = owed.get(item, 0) + count
    for item, count in owed.items():
        gained = final.get("items", {}).get(item, 0) - before.get("items", {}).get(item, 0)
        if gained < count:
            problems.append(f"item {item}: {gained} gained, below the finishes' {count}")
    def left(saved, mission):
        d = saved.get("dailyMissions", {}).get(mission, {})
        return d.get("free", 0) + d.get("ad", 0)
    for mission in ("10001", "10002", "10003", "10004"):
        if left(final, mission) != left(before, mission) - 1:
            problems.append(f"daily dungeon {mission}: {left(final, mission)} challenges left, not one below {left(before, mission)}")
for p in problems:
    print(f"modes: pass {label}: {p}")
sys.exit(1 if problems else 0)
PY
done
for name in m0 m1 m2 m3 m4 m5 m6; do
    for kind in json log; do
        cmp -s "$work/p1/$name.$kind" "$work/p2/$name.$kind" ||
            fail "the two passes' $name.$kind differ: $(diff "$work/p1/$name.$kind" "$work/p2/$name.$kind" | head -n 4 | tr '\n' ' ')"
    done
done

if [[ $failed -eq 0 ]]; then
    echo "modes: every mode from the menu to its win and back; rewards saved; reruns identical"
fi
exit $failed
