#!/usr/bin/env bash
# The story battle played from the menu on the test-content set with the autoplay, twice on one data
# folder emptied before each pass (every hero unlocked, so the guard team can take hero 1002, the one of
# the guard class): the adventure tab, the story cell of the daily dungeons (234), the first stage's
# challenge (235), then on the ready-battle form (247) hero 1002 into the guard team and hero 1001 into
# the search team, and the battle button. The stage has two
# rounds: round 1's search fight puts out one collectible in 30 s, so it times out after one pick-up
# and round 2 follows; round 2's search fight gets the second and wins. The report's `story` holds the
# two rounds (round 1 timed out with 1 collected, round 2 ending with 2, the count going on across
# rounds) and three changes of scene; the battle ends MISSION_SUCESS and the run goes back to the menu. Every run exits 0 with no
# error line outside the allow-list, and both passes give the same reports and logs.
#
#   story.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: story.sh GAME ALLOW_LIST}"
allow="${2:?usage: story.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/story.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "story: $1"
    failed=1
}

flags=(--seed 5 --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsUnlockAllRoles=true
    --launch Test.IsGuide=false --now 2027-03-01T10:00:00Z)

check_story() {
    grep -q '进入流程=======>从战斗回到主页过渡流程' "$2" || fail "$3: the run never went back to the menu"
    python3 - "$1" "$3" <<'PY' || failed=1
import json, sys
problems = []
report = json.load(open(sys.argv[1], encoding="utf-8"))
battles = report.get("battles", [])
if len(battles) != 1:
    problems.append(f"{len(battles)} battles, not one")
else:
    b = battles[0]
    if b.get("mode") != "STORY":
        problems.append(f"the battle's mode is {b.get('mode')}, not STORY")
    if b.get("result") != "MISSION_SUCESS":
        problems.append(f"the battle ends {b.get('result')}, not MISSION_SUCESS")
    story = b.get("story", {})
    rounds = story.get("rounds", [])
    if len(rounds) != 2:
        problems.append(f"{len(rounds)} rounds, not two: {rounds}")
    else:
        if not rounds[0].get("timedOut") or rounds[0].get("collected") != 1:
            problems.append(f"round 1 should time out after one pick-up: {rounds[0]}")
        if rounds[1].get("timedOut") or rounds[1].get("collected") != 2:
            problems.append(f"round 2 should make the target with one more pick-up: {rounds[1]}")
        if any(r.get("guardKilled", 0) <= 0 for r in rounds):
            problems.append(f"a guard fight was won without a kill: {rounds}")
    if story.get("sceneChanges") != 3:
        problems.append(f"{story.get('sceneChanges')} changes of scene, not 3")
    if "panels" not in b or not isinstance(b["panels"].get("revives"), list):
        problems.append("the battle has no panels.revives list")
plots = [p.get("group") for p in report.get("plots", [])]
if [g for g in plots if 200 <= g <= 260] != [200, 210, 211, 220, 230, 240]:
    problems.append(f"the story plots shown are {plots}, not 200, 210, 211, 220, 230, 240")
for p in problems:
    print(f"story: {sys.argv[2]}: {p}")
sys.exit(1 if problems else 0)
PY
}

data="$work/data"
for pass in 1 2; do
    rm -rf "$data"
    mkdir -p "$data"
    label="story-$pass"
    "$game" --data "$data" "${flags[@]}" --autoplay --input "$here/story.input" \
        --report "$work/$label.json" --seconds 600 > "$work/$label.log" 2>&1
    check_run "$label" $? "$work/$label.log" "$work/$label.json" "$allow" || continue
    check_story "$work/$label.json" "$work/$label.log" "$label"
done
cmp -s "$work/story-1.json" "$work/story-2.json" ||
    fail "the two passes' reports differ: $(diff "$work/story-1.json" "$work/story-2.json" | head -n 4 | tr '\n' ' ')"
cmp -s "$work/story-1.log" "$work/story-2.log" ||
    fail "the two passes' logs differ: $(diff "$work/story-1.log" "$work/story-2.log" | head -n 4 | tr '\n' ' ')"

if [[ $failed -eq 0 ]]; then
    echo "story: two rounds of guard and search from the menu to the win and back; reruns identical"
fi
exit $failed
