#!/usr/bin/env bash
# Stage 1031 at low quality, twice: on a fresh data folder whose settings hold quality 0, the pilot
# enters stage 1031 under seed 3 and the autoplay plays it; the report names the shape stand-in among
# the classes the battle's enemies were shown as (and never the normal zombie's own class), and both
# runs give the same report and log, byte for byte, with no error line outside the allow-list.
#
#   low-quality-1031.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: low-quality-1031.sh GAME ALLOW_LIST}"
allow="${2:?usage: low-quality-1031.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/low-quality-1031.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "low quality 1031: $1"
    failed=1
}

run() {
    rm -rf "$work/data"
    mkdir -p "$work/data"
    printf '{"Setting.QualityLevel":0}\n' > "$work/data/settings.json"
    "$game" --data "$work/data" --enter 0:1031 --seed 3 --autoplay --report "$work/r$1.json" \
        --launch Test.IsGuide=false --seconds 400 > "$work/run$1.log" 2>&1
    local status=$?
    [[ $status -eq 0 ]] || fail "run $1 exited with status $status"
}

run 1
run 2
log="$work/run1.log"

errors="$(unallowed_errors "$log" "$allow")"
[[ -z "$errors" ]] || fail "error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
cmp -s "$work/r1.json" "$work/r2.json" || fail "the two runs' reports differ"
cmp -s "$work/run1.log" "$work/run2.log" || fail "the two runs' logs differ"

if [[ -s "$work/r1.json" ]]; then
    python3 - "$work/r1.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
problems = []
battles = [b for b in report.get("battles", []) if b.get("stage") == 1031]
if not battles:
    problems.append("no battle of stage 1031")
else:
    classes = battles[0]["enemies"].get("classes", {})
    if classes.get("NormalEnemy_Shape", 0) < 1:
        problems.append(f"enemies.classes {classes}: no NormalEnemy_Shape")
    for own in ("NormalEnemy", "Special_Dog"):
        if own in classes:
            problems.append(f"enemies.classes {classes}: {own} shown at low quality")
for p in problems:
    print("low quality 1031: " + p)
sys.exit(1 if problems else 0)
PY
else
    fail "no report was written"
fi

if [[ $failed -ne 0 ]]; then
    echo "low quality 1031: last lines of the first run:"
    tail -n 30 "$log" | sed 's/^/  /'
else
    echo "low quality 1031: the normal monsters and the dog shown as shapes, the same twice"
fi
exit $failed
