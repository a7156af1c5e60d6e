#!/usr/bin/env bash
# The third stage played on a fresh data folder, twice: the pilot enters stage 1031 once the menu is up,
# the autoplay answers the skill choices for a squad the test settings make invincible, and the squad
# fights the stage where it stands (monsters born beyond their sight come for it once the battle has run
# 30 s). The report shows the win, the dog and the juggernaut of the normal batches and the big man and
# the boomer of the elite batches created and killed, the elites' rectangle 30100 cast with a warning
# area for each cast and its blast reaching the squad, the saw man's quicksand cast and reaching the
# squad, its ray line (after a blink that stands him off the squad) and its artillery cast and reaching the
# squad, its bombs and thrown axes shown, every enemy skill entity shown also ended (by its own time or when the
# battle is left),
# and the saw man created, its entry asked for once (by its tree), brought on stage once, its phase change
# shown once and killed after it; both runs give the same report and log, byte for byte, and no error line
# outside the allow-list. The saw man's bar is drawn and the two elites are noticed as new; a third run over
# the second's folder notices none.
#
#   chapter-1031.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: chapter-1031.sh GAME ALLOW_LIST}"
allow="${2:?usage: chapter-1031.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/chapter-1031.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "chapter 1031: $1"
    failed=1
}

run() {
    [[ "${2:-fresh}" == again ]] || rm -rf "$work/data"
    "$game" --data "$work/data" --seed 42 --enter 0:1031 --autoplay \
        --launch Test.IsGuide=false --launch Test.IsTestData=true --launch Test.IsRoleInvincible=true --report "$work/r$1.json" --seconds 400 > "$work/run$1.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "run $1 exited with status $status"
}

run 1
run 2
# The same player again: the monster manual already knows the elites.
run 3 again
log="$work/run1.log"

grep -q '进入章节模式~~ StageId=1031' "$log" || fail "the log lacks the chapter entry of stage 1031"
! grep -q 'UI click ignored' "$log" || fail "a tap was ignored"
errors="$(unallowed_errors "$log" "$allow")"
[[ -z "$errors" ]] || fail "error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" "$work/r3.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
again = json.load(open(sys.argv[2], encoding="utf-8"))
problems = []
battles = [b for b in report.get("battles", []) if b.get("stage") == 1031]
if not battles:
    problems.append("no battle of stage 1031")
else:
    b = battles[0]
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"result {b.get('result')}")
    # A chapter battle's batches say its waves: its mode waves stay empty and it announces no target.
    if b.get("waves") != [] or b.get("target") != 0:
        problems.append(f"waves {b.get('waves')}, target {b.get('target')}: not empty and 0")
    created = b["enemies"]["created"]
    killed = b["enemies"]["killed"]
    for monster in ("20010", "20050", "30010", "30020"):
        if created.get(monster, 0) < 1 or killed.get(monster, 0) < 1:
            problems.append(f"monster {monster}: created {created.get(monster, 0)}, killed {killed.get(monster, 0)}")
    casts = b.get("enemySkills", {}).get("30100", {}).get("casts", 0)
    shown = b.get("warnings", {}).get("30100", 0)
    if casts < 1 or shown != casts:
        problems.append(f"the elites' skill 30100: {casts} casts, {shown} warning areas")
    hits = b.get("enemySkills", {}).get("30100", {}).get("hits", 0)
    if hits < 1:
        problems.append(f"the elites' skill 30100: {hits} hits, its blast never reached the squad")
    quicksand = b.get("enemySkills", {}).get("40021", {})
    if quicksand.get("casts", 0) < 1 or quicksand.get("hits", 0) < 1:
        problems.append(f"the saw man's quicksand 40021: {quicksand}, not cast with hits")
    # Every enemy skill entity shown ends, by its own time or when the battle is left; one never hidden
    # would show as shown above ended.
    entities = b.get("enemySkillEntities", {})
    if "SkillQuicksand" not in entities:
        problems.append(f"enemySkillEntities {entities}: no quicksand pit counted")
    for name, counts in entities.items():
        if counts.get("shown", 0) != counts.get("ended", 0):
            problems.append(f"enemy skill entity {name}: {counts}, not every one shown ended")
    # The saw man's ray line burns from 5 in front of him: he blinks to 8 in front of the squad first, so
    # the line crosses it.
    ray = b.get("enemySkills", {}).get("40022", {})
    if ray.get("casts", 0) < 1 or ray.get("hits", 0) < 1:
        problems.append(f"the saw man's ray line 40022: {ray}, not cast with hits")
    artillery = b.get("enemySkills", {}).get("40031", {})
    if artillery.get("casts", 0) < 1 or artillery.get("hits", 0) < 1:
        problems.append(f"the saw man's artillery 40031: {artillery}, not cast with hits")
    # His barrages' bombs and his thrown axes are shown, and each of them ends.
    for name in ("SkillBombEntity", "FlyingAxe"):
        if entities.get(name, {}).get("shown", 0) < 1:
            problems.append(f"enemySkillEntities {entities}: no {name} shown")
    saw = b.get("bosses", {}).get("41010")
    # Guarded at 10 HP until its phase change is over, the saw man can only die after it.
    if saw != {"created": 1, "requested": 1, "entered": 1, "killed": 1, "phaseChanges": 1}:
        problems.append(f"the saw man 41010: {saw}, not created, asked in, brought on, changed and killed once each")
    warnings = b.get("panels", {}).get("bossWarnings", [])
    # The horde's wave and the two elites are announced before the saw man, whose warning comes last.
    if warnings[-1:] != [0] or warnings.count(0) != 1 or warnings.count(1) < 2:
        problems.append(f"panels.bossWarnings {warnings}: not the elites' warnings (1) and the boss's (0) last")
    info = b.get("info", {})
    if info.get("bossBar") is None:
        problems.append("info.bossBar is null: the saw man's bar was never drawn")
    if not {30010, 30020} <= set(info.get("newMonsters", [])):
        problems.append(f"info.newMonsters {info.get('newMonsters')}: the big man and the boomer not noticed as new")
    second = [a for a in again.get("battles", []) if a.get("stage") == 1031]
    if not second or second[0].get("info", {}).get("newMonsters") != []:
        problems.append("the second run over the same folder noticed " +
                        f"{second[0].get('info', {}).get('newMonsters') if second else 'no battle'}, not nothing")
for p in problems:
    print("chapter 1031: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report was written"
fi

if [[ $failed -ne 0 ]]; then
    echo "chapter 1031: last lines of the first run:"
    tail -n 30 "$log" | sed 's/^/  /'
else
    echo "chapter 1031: stage 1031 won, specials, elites and the saw man met and killed, the elites' skill cast and warned, the saw man's ray cast and hitting, the same twice"
fi
exit $failed
