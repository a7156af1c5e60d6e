#!/usr/bin/env bash
# The level-up pop-up of the test-content set's first start closed by a tap on its close button, twice on
# a fresh data folder with identical reports: the pop-up (form 222) opens over the menu, the tap lands,
# and its closing hands the menu its next pop-up, the sign-in (form 231). No tap is ignored and no error
# line falls outside the smoke run's allow-list.
#
#   level-up-tips.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: level-up-tips.sh GAME ALLOW_LIST}"
allow="${2:?usage: level-up-tips.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/level-up-tips.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "level-up tips: $1"
    failed=1
}

for pass in 1 2; do
    dir="$work/run-$pass"
    mkdir -p "$dir"
    "$game" --data "$dir/data" --seed 5 --input "$here/level-up-tips.input" --report "$dir/r.json" --seconds 10 \
        --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch Test.IsGuide=false \
        > "$dir/run.log" 2>&1
    status=$?
    [[ $status -eq 0 ]] || fail "run $pass: the game exited with status $status"
    grep -q 'Input tap on ui:Ui_Menu/PlayerUpgradeTipsForm.mainPanel.close' "$dir/run.log" ||
        fail "run $pass: the close button was not tapped"
    ! grep -q 'UI click ignored' "$dir/run.log" || fail "run $pass: a tap was ignored"
    errors="$(unallowed_errors "$dir/run.log" "$allow")"
    [[ -z "$errors" ]] || fail "run $pass: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
    python3 - "$dir/r.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
ids = [f["id"] for f in report.get("forms", [])]
if 222 not in ids or 231 not in ids[ids.index(222) + 1:]:
    print(f"level-up tips: the pop-up did not open and hand over to the sign-in (forms {ids})")
    sys.exit(1)
PY
done
cmp -s "$work/run-1/r.json" "$work/run-2/r.json" || fail "the two reports differ"

if [[ $failed -eq 0 ]]; then
    echo "level-up tips: the first start's pop-up closes by its close button and the menu goes on; reruns identical"
fi
exit $failed
