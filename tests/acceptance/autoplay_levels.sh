#!/usr/bin/env bash
# Stage 1011 played for 300 s with --autoplay on a fresh data folder, the squad at rest: its skills'
# kills give it a level or more, every level gained shows one skill choice, autoplay takes each choice's first offer with one logged tap (but for
# a choice opened by the battle's last kill, which the finish hides), and no error
# line falls outside the smoke run's allow-list. A second run on the emptied folder at the same path
# repeats the report and the log byte for byte.
#
#   autoplay_levels.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: autoplay_levels.sh GAME ALLOW_LIST}"
allow="${2:?usage: autoplay_levels.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/autoplay-levels.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "autoplay levels: $1"
    failed=1
}

for run in 1 2; do
    rm -rf "$work/data"
    "$game" --launch Test.IsGuide=false --data "$work/data" --enter 0:1011 --seed 42 --autoplay --report "$work/r$run.json" --seconds 300 \
        > "$work/run$run.log" 2>&1
    status=$?
    [[ $status -eq 0 ]] || fail "run $run: the game exited with status $status"
done
log="$work/run1.log"
errors="$(unallowed_errors "$log" "$allow")"
[[ -z "$errors" ]] || fail "error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"
taps="$(grep -c '^\[Info\] Autoplay: tap on BattleForm\.SelectSkillPanel\.levelSkill\.SkillList\.card[0-9]\.$' "$log")"
if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" "$taps" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
taps = int(sys.argv[2])
battle = report["battles"][0]
choices = battle["skillChoices"]
ok = True
def bad(why):
    global ok
    print("autoplay levels: " + why)
    ok = False
if battle["level"] < 2:
    bad(f"the battle ended at level {battle['level']}, not 2 or more")
if [c["level"] for c in choices] != list(range(2, battle["level"] + 1)):
    bad(f"the choices {choices} are not one per level gained up to {battle['level']}")
# A level reached by the kill that ends the battle opens its choice behind the finish, where no tap can
# reach it (the autoplay waits for it to show, as a player would): that last choice alone may stay open.
answerable = choices
if choices and battle.get("result") not in (None, "NONE") and choices[-1]["second"] == battle.get("seconds") \
        and not choices[-1]["taken"]:
    answerable = choices[:-1]
for c in answerable:
    if not c["offers"] or c["taken"] != c["offers"][:1]:
        bad(f"the choice {c} did not take its first offer")
if taps != len(answerable):
    bad(f"{taps} logged taps for {len(answerable)} choices")
sys.exit(0 if ok else 1)
PY
else
    fail "no report was written"
fi
if [[ $failed -ne 0 ]]; then
    echo "autoplay levels: last lines of the run:"
    tail -n 30 "$log" | sed 's/^/  /'
fi
exit $failed
