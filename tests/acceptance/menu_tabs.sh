#!/usr/bin/env bash
# The main menu's bottom tabs by taps alone, each run twice on a fresh data folder with identical
# reports:
# - a new player: the locked relic tab opens nothing, the role tab (open from level 1) opens the hero
#   form 207 once (a second tap on the selected tab does nothing), the home tab goes back;
# - the test-content set (every function open, purchases on): the side column's sign-in entry opens
#   form 231, the relic, adventure and shop tabs open forms 279, 234 and 236 in that order, the home
#   tab goes back.
# No tap is ignored and no error line falls outside the smoke run's allow-list.
#
#   menu_tabs.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: menu_tabs.sh GAME ALLOW_LIST}"
allow="${2:?usage: menu_tabs.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/menu-tabs.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "menu tabs: $1"
    failed=1
}

# run NAME INPUT FORMS [--launch ...]: two runs, each checked, then compared.
run() {
    local name="$1" input="$2" forms="$3"
    shift 3
    for pass in 1 2; do
        local dir="$work/$name-$pass"
        mkdir -p "$dir"
        "$game" "$@" --data "$dir/data" --seed 42 --input "$here/$input" --report "$dir/r.json" --seconds 12 \
            > "$dir/run.log" 2>&1
        local status=$?
        [[ $status -eq 0 ]] || fail "$name, run $pass: the game exited with status $status"
        ! grep -q 'UI click ignored' "$dir/run.log" || fail "$name, run $pass: a tap was ignored"
        local errors
        errors="$(unallowed_errors "$dir/run.log" "$allow")"
        [[ -z "$errors" ]] || fail "$name, run $pass: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
        python3 - "$dir/r.json" "$forms" "$name" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
ids = [f["id"] for f in report.get("forms", [])]
wanted = [int(i) for i in sys.argv[2].split(",")]
after_menu = ids[ids.index(1) + 1:] if 1 in ids else []
tabs = [i for i in after_menu if i in (207, 231, 234, 236, 279)]
if tabs != wanted:
    print(f"menu tabs: {sys.argv[3]}: the tab pages opened {tabs}, not {wanted} (forms {ids})")
    sys.exit(1)
PY
    done
    cmp -s "$work/$name-1/r.json" "$work/$name-2/r.json" || fail "$name: the two reports differ"
}

run new-player menu-tabs.input 207 --launch Test.IsGuide=false
run everything-open menu-tabs-open.input 231,279,234,236 \
    --launch Test.IsTestData=true --launch Test.IsUnlockAllFunction=true --launch SDK.IsAdsSwitch=true \
    --launch Test.IsGuide=false

if [[ $failed -eq 0 ]]; then
    echo "menu tabs: a locked tab opens nothing, a selected one nothing again, open tabs and a side entry their pages; reruns identical"
fi
exit $failed
