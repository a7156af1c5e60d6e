#!/usr/bin/env bash
# Stage 1031's boss entry plays the chapter's boss timeline: twice on a fresh data folder, the pilot enters
# the stage, the autoplay answers the skill choices for a squad the test settings make invincible, and the
# report's battle lists the boss-entry timeline
# with the boss model its skin switch showed (the boss library id's last digit); both runs give the same
# report, byte for byte.
#
#   boss-timeline.sh GAME_BINARY
set -u

game="${1:?usage: boss-timeline.sh GAME}"
work="$(mktemp -d "${TMPDIR:-/tmp}/boss-timeline.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
    echo "boss timeline: $1"
    failed=1
}

run() {
    rm -rf "$work/data"
    # The test settings keep the squad alive until the boss comes (about 90 s in).
    "$game" --data "$work/data" --enter 0:1031 --seed 6 --autoplay --report "$work/r$1.json" \
        --launch Test.IsGuide=false --launch Test.IsTestData=true --launch Test.IsRoleInvincible=true \
        --seconds 400 > "$work/run$1.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "run $1 exited with status $status"
}

run 1
run 2
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"

if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
battles = [b for b in report.get("battles", []) if b.get("stage") == 1031]
problems = []
if not battles:
    problems.append("no battle of stage 1031")
else:
    timelines = battles[0].get("timelines", [])
    entry = [t for t in timelines if t.get("name") == "Timeline_BossShow_Chapter01"]
    if not entry:
        problems.append(f"timelines {timelines}: no boss entry")
    elif entry[0].get("skin") != 0:
        problems.append(f"the boss entry showed model {entry[0].get('skin')}, not 0 (boss 41010)")
for p in problems:
    print("boss timeline:", p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report"
fi
exit $failed
