#!/usr/bin/env bash
# The bombs-and-spiders test stage, twice: the pilot enters stage 99011 (a stage of the test chapter, which
# the campaign never opens) for an invincible squad under seed 7, and the autoplay plays it. The report
# shows the two bombs and the dust spider among the classes the battle's enemies were shown as, the middle
# spiders' split children created and killed (so the battle killed more enemies than its batches made),
# the bomb shells' explosions reaching the squad through their skill rows, and both runs give the same
# report and log, byte for byte, with no error line outside the allow-list.
#
#   bombs-and-spiders.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: bombs-and-spiders.sh GAME ALLOW_LIST}"
allow="${2:?usage: bombs-and-spiders.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/bombs-and-spiders.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "bombs and spiders: $1"
    failed=1
}

run() {
    rm -rf "$work/data"
    "$game" --data "$work/data" --enter 0:99011 --seed 7 --autoplay --report "$work/r$1.json" \
        --launch Test.IsGuide=false --launch Test.IsTestData=true --launch Test.IsRoleInvincible=true \
        --seconds 400 > "$work/run$1.log" 2>&1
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
battles = [b for b in report.get("battles", []) if b.get("stage") == 99011]
if not battles:
    problems.append("no battle of stage 99011")
else:
    b = battles[0]
    enemies = b["enemies"]
    classes = enemies.get("classes", {})
    for kind in ("Special_BombShell", "Special_BombDestruct", "Special_DustSpider"):
        if classes.get(kind, 0) < 1:
            problems.append(f"enemies.classes {classes}: no {kind}")
    created, killed = enemies["created"], enemies["killed"]
    # Every child of a split comes on top of what the stage's batches made.
    children = sum(created.get(c, 0) for c in ("20100", "20101"))
    if children < 2 or children % 2:
        problems.append(f"split children created {children}: not pairs of two")
    if sum(killed.get(c, 0) for c in ("20100", "20101")) < 2:
        problems.append(f"killed {killed}: no split child killed")
    batches = sum(created.values()) - children
    if sum(killed.values()) <= batches:
        problems.append(f"{sum(killed.values())} kills: not above the {batches} enemies of the batches")
    shells = created.get("20301", 0) + created.get("20303", 0)
    blasts = sum(b.get("enemySkills", {}).get(s, {}).get("hits", 0) for s in ("20021", "20022"))
    if shells < 1 or blasts < 1:
        problems.append(f"{shells} bomb shells, {blasts} hits of their explosions on the squad")
for p in problems:
    print("bombs and spiders: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report was written"
fi

if [[ $failed -ne 0 ]]; then
    echo "bombs and spiders: last lines of the first run:"
    tail -n 30 "$work/run1.log" | sed 's/^/  /'
else
    echo "bombs and spiders: both bombs and the dust spiders shown, the spiders split and the shells blew up on the squad, the same twice"
fi
exit $failed
