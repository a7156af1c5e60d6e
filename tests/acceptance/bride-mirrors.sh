#!/usr/bin/env bash
# The bride's test stage, twice: the pilot enters stage 99012 (a stage of the test chapter, which the
# campaign never opens) for an invincible squad under seed 42, and the autoplay plays it. The bride (41030)
# comes on, raises her three mirrors and sinks while they stand; the squad breaks all three, so her boss
# entry reads mirrors raised 3 and broken 3; both runs give the same report and log, byte for byte, with no
# error line outside the allow-list.
#
#   bride-mirrors.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: bride-mirrors.sh GAME ALLOW_LIST}"
allow="${2:?usage: bride-mirrors.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/bride-mirrors.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "bride mirrors: $1"
    failed=1
}

run() {
    rm -rf "$work/data"
    "$game" --data "$work/data" --enter 0:99012 --seed 42 --autoplay --report "$work/r$1.json" \
        --launch Test.IsGuide=false --launch Test.IsTestData=true --launch Test.IsRoleInvincible=true \
        --seconds 300 > "$work/run$1.log" 2>&1
    check_run "run $1" $? "$work/run$1.log" "$work/r$1.json" "$allow"
}

run 1
run 2
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
problems = []
battles = [b for b in report.get("battles", []) if b.get("stage") == 99012]
if not battles:
    problems.append("no battle of stage 99012")
else:
    b = battles[0]
    bride = b.get("bosses", {}).get("41030")
    if bride is None:
        problems.append(f"bosses {b.get('bosses')}: no bride")
    elif bride.get("mirrors") != {"raised": 3, "broken": 3}:
        problems.append(f"the bride's entry {bride}: not 3 mirrors raised and 3 broken")
    if b.get("enemySkills", {}).get("41031", {}).get("casts", 0) != 1:
        problems.append(f"enemySkills {b.get('enemySkills')}: not one cast of the mirror skill 41031")
    classes = b.get("enemies", {}).get("classes", {})
    if classes.get("Mirror", 0) != 3:
        problems.append(f"enemies.classes {classes}: not 3 mirrors shown")
for p in problems:
    print("bride mirrors: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report was written"
fi

if [[ $failed -ne 0 ]]; then
    echo "bride mirrors: last lines of the first run:"
    tail -n 30 "$work/run1.log" | sed 's/^/  /'
else
    echo "bride mirrors: the bride raised three mirrors and the squad broke them all, the same twice"
fi
exit $failed
