#!/usr/bin/env bash
# A new player's first run on the shipped settings, twice on an emptied data folder: the guide takes the
# player from the menu straight into stage 1011; the opening plot (group 1, three lines) is read by the
# autoplay, the movement step (9999) opens the guide form and is completed by a move of the joystick,
# the skill-choice step (10000) points at the second card, the guide's aura (10111), and completes when it
# is taken (the aura is kept and hits), the win
# completes 20000 and the closing plot plays; back in the menu the next step (20001) points at the
# battle button, and the script's tap on it (at frame 6000, some 10 s after the menu is back) completes
# the step and opens the ready-battle form (247).
# The report lists the guide steps in order and both plots; the saved guide has 20005 next; both runs
# give the same report and log, byte for byte, and no error line outside the allow-list.
#
#   first-run.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: first-run.sh GAME ALLOW_LIST}"
allow="${2:?usage: first-run.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/first-run.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "first run: $1"
    failed=1
}

# The two runs play at once, each in a folder of its own under the same relative data path, so that
# their logs (which name the data folder) can be compared byte for byte.
run() {
    mkdir -p "$work/play$1"
    (cd "$work/play$1" && "$game" --data data --seed 42 --input "$here/first-run.input" --autoplay \
        --report "$work/r$1.json" --seconds 900 > "$work/run$1.log" 2>&1)
    echo $? > "$work/run$1.status"
}

run 1 &
run 2 &
wait
for n in 1 2; do
    status="$(cat "$work/run$n.status")"
    [[ $status -eq 0 ]] || fail "run $n exited with status $status"
done
log="$work/run1.log"

grep -q '进入章节模式~~ StageId=1011' "$log" || fail "the log lacks the chapter entry of stage 1011"
! grep -q 'TestPilot' "$log" || fail "the test pilot took part"
! grep -q 'UI click ignored' "$log" || fail "a tap was ignored"
grep -q '^\[Info\] Autoplay: tap on BattleForm\.SelectSkillPanel\.levelSkill\.SkillList\.card1\.$' "$log" ||
    fail "the autoplay never took the guide's card"
errors="$(unallowed_errors "$log" "$allow")"
[[ -z "$errors" ]] || fail "error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

# The menu enters the battle at once: its first form after the menu is the plot, before any other.
if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" "$log" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
log = open(sys.argv[2], encoding="utf-8").read().splitlines()
problems = []
ids = [f["id"] for f in report["forms"]]
menu = ids.index(1) if 1 in ids else -1
if menu < 0 or ids[menu + 1:menu + 2] != [9]:
    problems.append(f"the menu did not go straight into the battle's plot: forms {ids}")
if report["plots"] != [{"group": 1, "lines": 3}, {"group": 1, "lines": 3}]:
    problems.append(f"plots {report['plots']}, not group 1 with 3 lines at the start and the end")
completed = [g["id"] for g in report["guide"] if g["state"] == "completed"]
if completed != [8000, 9999, 10000, 20000, 20001]:
    problems.append(f"guide steps completed {completed}, not 8000, 9999, 10000, 20000, 20001")
started = [g["id"] for g in report["guide"] if g["state"] == "started"]
for step in (9999, 10000, 20001):
    if step not in started:
        problems.append(f"guide step {step} never started")
# The movement step opens the guide form and a joystick move ends it.
def line_of(text, start=0):
    for i in range(start, len(log)):
        if text in log[i]:
            return i
    return -1
start = line_of("开始引导：9999")
move = line_of("Autoplay: joystick move start.", max(start, 0))
done = line_of("完成引导：9999", max(start, 0))
if not (0 <= start < move < done):
    problems.append("the movement step was not completed by the joystick's move")
if 254 not in ids:
    problems.append("the guide form (254) never opened")
# 20001 completes by the script's tap on the battle button, which opens the ready-battle form.
after = ids[len(ids) - 1 - ids[::-1].index(1):] if 1 in ids else []
if 254 not in after or 247 not in after:
    problems.append(f"back in the menu the guide form and the ready-battle form did not open: {after}")
battle = report["battles"][0] if report["battles"] else {}
if battle.get("stage") != 1011 or battle.get("finish", {}).get("page") is None:
    problems.append("no battle of stage 1011 with a finish")
# The guide's card is the aura of skill 1011 (row 10111): taken at the first level-up, it stays with the
# squad and hurts the enemies inside.
choices = battle.get("skillChoices", [])
if not choices or choices[0].get("taken") != [10111]:
    problems.append(f"the first choice {choices[:1]} did not take the guide's skill 10111")
aura = battle.get("kept", {}).get("1011", {})
if aura.get("made", 0) <= 0 or battle.get("skills", {}).get("1011", {}).get("hits", 0) <= 0:
    problems.append(f"the guide's aura was not kept or hit nothing: kept {battle.get('kept')}, "
                    f"skills {battle.get('skills')}")
for p in problems:
    print("first run: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report was written"
fi
# The saved guide: 20001 done, 20005 next, as a later start of the same folder reads it.
grep -q '完成引导：20001' "$log" || fail "20001 was never completed"
"$game" --data "$work/play1/data" --seed 42 --seconds 3 > "$work/later.log" 2>&1 || fail "the later start exited with $?"
grep -q '^\[Info\] m_WillGuideId:20005$' "$work/later.log" || fail "the saved guide does not have 20005 next"
if [[ $failed -ne 0 ]]; then
    echo "first run: last lines of the run:"
    tail -n 30 "$log" | sed 's/^/  /'
else
    echo "first run: the guide leads from the menu through stage 1011 and back to the battle button, twice alike"
fi
exit $failed
