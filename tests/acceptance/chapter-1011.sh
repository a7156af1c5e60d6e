#!/usr/bin/env bash
# The first stage played through on a fresh data folder, twice: taps alone reach stage 1011, one count-in
# starts the battle, the autoplay fights its three batches and takes a card at every level, the finish form grants the stage's
# rewards and the autoplay's "ContinueBtn" takes the player back to the menu. The report shows the
# battle, the squad's losses, every skill taken hitting (unless taken in the battle's last 10 s; the energy
# bombs thrown along the walk's heading and the attack boost only showing, the hit guard making the squad
# invincible, the shield given), the first skill taken kept, the three first picks of the seed, the
# scene's destructible objects, the scene's look (day style, light rain
# with lightning, the rain's shader keywords on at the end), the walk north through the trigger T1 after
# the first batch and its trigger wave, the
# finish, no enemy skill cast and what the data folder holds at the
# end; both runs give the same report and log, byte for byte, no error line at all, the second wave's
# horde warning, the drops (money collected from the dead and granted on top of the stage's own, a chest
# built for each treasure box picked up), and no report is posted (the shipped install has no
# analytics server). The seeds 1 to 8 are chapter-1011-seeds.sh's.
#
#   chapter-1011.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: chapter-1011.sh GAME ALLOW_LIST}"
allow="${2:?usage: chapter-1011.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/chapter-1011.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "chapter 1011: $1"
    failed=1
}

# The two runs play at once, each in a folder of its own under the same relative data path, so that
# their logs (which name the data folder) can be compared byte for byte.
run() {
    mkdir -p "$work/play$1"
    (cd "$work/play$1" && "$game" --launch Test.IsGuide=false --data data --seed 42 --input "$here/chapter-1011.input" \
        --autoplay --report "$work/r$1.json" --seconds 900 > "$work/run$1.log" 2>&1)
    echo $? > "$work/run$1.status"
}

# What a new player holds before any battle: a run that stays on the menu.
mkdir -p "$work/start"
"$game" --launch Test.IsGuide=false --data "$work/start/data" --seed 42 --seconds 3 --report "$work/start.json" > "$work/start.log" 2>&1 ||
    fail "the menu-only run exited with status $?"
run 1 &
run 2 &
wait
for n in 1 2; do
    status="$(cat "$work/run$n.status")"
    [[ $status -eq 0 ]] || fail "run $n exited with status $status"
done
log="$work/run1.log"

for phase in 预加载数据阶段 结算阶段; do
    grep -q "章节模式-$phase" "$log" || fail "the log lacks the chapter phase 章节模式-$phase"
done
grep -q '进入章节模式~~ StageId=1011' "$log" || fail "the log lacks the chapter entry of stage 1011"
grep -q 'Autoplay: tap on FinishForm.ContinueBtn' "$log" || fail "the autoplay never tapped ContinueBtn"
grep -q '进入流程=======>从战斗回到主页过渡流程' "$log" || fail "the run never went back to the menu"
! grep -q 'UI click ignored' "$log" || fail "a tap was ignored"
errors="$(unallowed_errors "$log" "$allow")"
[[ -z "$errors" ]] || fail "error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
# A clean win logs no error at all, whatever the allow-list holds.
! grep -q '^\[Error\]' "$log" || fail "the win logged an error: $(grep -m 3 '^\[Error\]' "$log" | tr '\n' ' ')"
# The second wave has born points: it warns of a horde, not of a boss.
wave2="$(sed -n '/开始刷新第2波怪/,/开始刷新第3波怪/p' "$log")"
grep -q '^\[Info\] Horde warning$' <<<"$wave2" || fail "the second wave logged no horde warning"
! grep -q 'Boss warning' <<<"$wave2" || fail "the second wave's warning reads as a boss warning"
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" "$work/start.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
try:
    start = {int(k): v for k, v in json.load(open(sys.argv[2], encoding="utf-8"))["saved"]["items"].items()}
except (OSError, ValueError, KeyError) as e:
    start = None
    print(f"chapter 1011: no starting items from the menu-only run ({e})")
problems = []
EnergyItem = 7003
battles = [b for b in report.get("battles", []) if b.get("stage") == 1011]
if not battles:
    problems.append("no battle of stage 1011")
else:
    b = battles[0]
    if len(b.get("batches", [])) != 3:
        problems.append(f"batches {b.get('batches')}, not three")
    # A chapter battle's batches say its waves: its mode waves stay empty and it announces no target.
    if b.get("waves") != [] or b.get("target") != 0:
        problems.append(f"waves {b.get('waves')}, target {b.get('target')}: not empty and 0")
    if sum(b["enemies"]["activated"].values()) < 30:
        problems.append(f"enemies activated {b['enemies']['activated']}, fewer than 30")
    if b.get("squad", {}).get("damageTaken", 0) <= 0:
        problems.append("the squad took no damage")
    if sum(s["kills"] for s in b.get("skills", {}).values()) <= 0:
        problems.append(f"no skill kills: {b.get('skills')}")
    if b["pickups"]["exp"] <= 0:
        problems.append("no experience picked up")
    level = b.get("level", 0)
    if level < 3:
        problems.append(f"squad level {level}, below 3")
    choices = b.get("skillChoices", [])
    if len(choices) != level - 1:
        problems.append(f"{len(choices)} skill choices for {level - 1} levels gained")
    # Every skill taken fires: it hit something by the battle's end, unless it came in its last 10 s. The
    # energy bombs (1005) fly along the squad's heading, which this walk keeps clear of the enemies
    # chasing it: they must show, not hit. The skills that act on the squad hit nobody: the attack boost
    # (1018) shows its bonus, the hit guard (1017) makes the squad invincible at a hit, the shield (1020)
    # is given.
    skills = b.get("skills", {})
    squad = b.get("squad", {})
    kept = b.get("kept", {})
    for c in choices:
        for sign in c.get("signs", []):
            counts = skills.get(str(sign), {})
            if b.get("seconds", 0) - c.get("second", 0) < 10:
                continue
            when = f"taken at {c.get('second')} s of {b.get('seconds')}"
            if sign in (1005, 1018):
                if counts.get("shots", 0) <= 0:
                    problems.append(f"skill {sign}, {when}, showed nothing")
            elif sign == 1017:
                if squad.get("invincible", 0) <= 0:
                    problems.append(f"skill 1017, {when}, never made the squad invincible: {squad}")
            elif sign == 1020:
                if squad.get("shields", {}).get("given", 0) <= 0:
                    problems.append(f"skill 1020, {when}, gave no shield: {squad}")
            elif counts.get("hits", 0) <= 0:
                problems.append(f"skill {sign}, {when}, hit nothing")
    # The count-in holds the battle's clock while the input's frames run on, so the walk reaches the
    # trigger T1 at another moment of the battle and the draws that follow come in another order: the
    # seed-42 run's first offer holds the aura weapon 4002 with 1001 and 1026; it takes 4002 at its first
    # level-up, the turrets 1021 at its second and the air strikes 1002 at its third; the first skill is
    # kept (made, and still live at the end), and every skill taken hits or does its part.
    signs = [c.get("signs") for c in choices]
    if signs[:3] != [[4002], [1021], [1002]]:
        problems.append(f"the first three level-ups took {signs[:3]}, not 4002, 1021 and 1002")
    if not choices or choices[0].get("offers") != [4002001, 1001001, 1026001]:
        problems.append(f"the first offer {choices[0].get('offers') if choices else None} is not 4002001, 1001001, 1026001")
    first = str(signs[0][0]) if signs and signs[0] else ""
    made = kept.get(first, {})
    if made.get("made", 0) <= 0 or made.get("live", 0) <= 0:
        problems.append(f"kept {kept}: the first skill taken, {first}, was never made or is gone")
    if first in ("1017", "1020") and squad.get("invincible", 0) <= 0 and squad.get("shields", {}).get("given", 0) <= 0:
        problems.append(f"squad {squad}: the first skill taken, {first}, granted nothing")
    aura = skills.get("4002")
    if aura is not None and aura.get("hits", 0) <= 0:
        problems.append(f"the aura weapon 4002 hit {aura.get('hits', 0)}")
    scene = b.get("sceneObjects")
    if not isinstance(scene, dict) or not all(isinstance(scene.get(k), int) for k in ("hit", "destroyed")):
        problems.append(f"sceneObjects {scene}: not a count of hits and wrecks")
    # The squad walks north through the trigger T1 once after the first batch: the once-only range
    # passes the heroes' enters on, its spawning executer asks once, and the chapter's trigger wave T1
    # makes its enemies (of the wave's library, 10010 and 10020) on top of the batches.
    triggered = b.get("scene", {})
    t1 = triggered.get("triggers", {}).get("T1", {})
    if t1.get("enter", 0) < 1 or t1.get("exit", 0) != 0:
        problems.append(f"scene.triggers.T1 {t1}: not entered, or an exit from a once-only range")
    if triggered.get("executers", {}).get("AddMonsterExecuter") != 1:
        problems.append(f"scene.executers {triggered.get('executers')}: the trigger wave was not asked for once")
    wave = triggered.get("triggerWaves", {}).get("T1", 0)
    created = b["enemies"]["created"]
    if wave <= 0 or created.get("10010", 0) + created.get("10020", 0) < wave:
        problems.append(f"scene.triggerWaves.T1 {wave}: no trigger wave, or more than enemies.created {created}")
    # Stage 1011's monsters use no skills.
    if b.get("enemySkills") != {}:
        problems.append(f"enemySkills {b.get('enemySkills')}: stage 1011 has no skill enemies")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"result {b.get('result')}")
    # The battle starts after one count-in.
    if b.get("info", {}).get("countIns") != 1:
        problems.append(f"info {b.get('info')}: not one count-in")
    rewards = {int(k): v for k, v in b.get("finish", {}).get("rewards", {}).items()}
    for item, count in ((1001, 200), (1002, 10), (4001, 60)):
        if rewards.get(item, 0) < count:
            problems.append(f"finish rewards {rewards} lack {count} of {item}")
    # The drops: money from the dead, each box picked up opens a chest (this run's kills drop none; the
    # seed runs below pick boxes up), and the finish grants the stage's own money plus exactly the money
    # collected (the stage's money multiplier is 1).
    StageMoney = 200
    drops = b.get("drops")
    if not isinstance(drops, dict) or not all(k in drops for k in ("rewards", "specials", "chests", "battleItems")):
        problems.append(f"drops {drops}: not rewards, specials, chests and battle items")
    else:
        collected = {int(k): v for k, v in drops["rewards"].items()}
        if collected.get(1001, 0) <= 0:
            problems.append(f"no money collected from the dead: {drops['rewards']}")
        if len(drops["chests"]) != b["pickups"]["box"]:
            problems.append(f"{len(drops['chests'])} battle chests built for {b['pickups']['box']} boxes picked up")
        if rewards.get(1001, 0) - collected.get(1001, 0) != StageMoney:
            problems.append(f"finish money {rewards.get(1001, 0)} is not the stage's {StageMoney} plus the "
                            f"{collected.get(1001, 0)} collected")
    # The combat texts by kind. The default device (1024 MB of graphics memory) starts at quality level
    # 0, and a battle at low quality shows no numbers over the enemies; a hit on a hero shows none
    # either, so the heals the squad picks up are the only texts this run can show.
    fly = b.get("panels", {}).get("flyText", {})
    heals = b.get("pickups", {}).get("hp", 0)
    if sorted(fly) != ["ADD", "INVINCIBLE", "REDUCE", "REDUCE_CRIT"]:
        problems.append(f"panels.flyText {fly}: not the four kinds of combat text")
    elif fly["REDUCE"] != 0 or fly["REDUCE_CRIT"] != 0 or (heals > 0 and fly["ADD"] <= 0):
        problems.append(f"panels.flyText {fly} with {heals} heals picked up: not heals only, as a low-quality battle shows")
    # The pickups on the ground beyond the screen get the pointer to the nearest of them.
    arrows = b.get("info", {}).get("arrows", {})
    if arrows.get("DropItem", 0) < 1:
        problems.append(f"info.arrows {arrows}: no pointer to a pickup off screen")
    saved = report.get("saved", {})
    items = {int(k): v for k, v in saved.get("items", {}).items()}
    # The starting pack plus the rewards, player experience aside; the battle's energy is spent.
    if start is None:
        problems.append("the starting items are unknown")
    else:
        expected = dict(start)
        for item, count in rewards.items():
            if item != 4001:
                expected[item] = expected.get(item, 0) + count
        # What the lucky chests gave comes on top (their amounts are not in the report).
        from_chests = {i for c in b.get("panels", {}).get("chests", []) for i in c.get("claimed", [])}
        for item in sorted(set(expected) | set(items)):
            have, want = items.get(item, 0), expected.get(item, 0)
            if item != EnergyItem and (have < want if item in from_chests else have != want):
                problems.append(f"saved item {item}: {have}, expected {want}")
    if 4001 in items:
        problems.append("player experience was kept as an item")
    stages = {int(k): v for k, v in saved.get("stages", {}).items()}
    if stages.get(1011) != 2 or stages.get(1021) != 1:
        problems.append(f"saved stages {stages}: 1011 should be passed (2) and 1021 unlocked (1)")
    # The scene's look: the day style, in light rain (weather on at level 1) with lightning.
    look = b.get("scene", {})
    if look.get("style") != "Daytime":
        problems.append(f"scene.style {look.get('style')}, not Daytime")
    if look.get("weather") != {"on": True, "level": 1}:
        problems.append(f"scene.weather {look.get('weather')}, not on at level 1")
    if look.get("flashes", 0) < 1:
        problems.append(f"scene.flashes {look.get('flashes')}: no lightning")
    keywords = look.get("keywords", [])
    if keywords != sorted(keywords) or not {"SURFACENORMAL_ON", "TOP_ON"} <= set(keywords) or "NightON" in keywords:
        problems.append(f"scene.keywords {keywords}: not sorted, or not the day's rain")
sdk = report.get("sdk")
if sdk is None:
    problems.append("the report has no sdk section")
elif sdk.get("posts"):
    problems.append(f"the shipped install posted reports: {sdk['posts']}")
for p in problems:
    print("chapter 1011: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report was written"
fi
if [[ $failed -ne 0 ]]; then
    echo "chapter 1011: last lines of the first run:"
    tail -n 30 "$log" | sed 's/^/  /'
else
    echo "chapter 1011: stage 1011 won by autoplay, rewarded, saved and left, the same twice"
fi
exit $failed
