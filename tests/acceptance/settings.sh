#!/usr/bin/env bash
# The settings form by taps from the main menu, twice on a fresh data folder with identical reports, on a
# device in Japanese (so the game starts in traditional Chinese at quality 1):
# the home page's settings button opens form 226, the language button its language list, English asks
# and is confirmed, the lowest quality is chosen and a tap outside closes the form. The settings file
# then holds English and quality 0, and the form's texts were read again in English. No tap is ignored
# and no error line falls outside the smoke run's allow-list.
#
#   settings.sh GAME_BINARY ALLOW_LIST
set -u

game="${1:?usage: settings.sh GAME ALLOW_LIST}"
allow="${2:?usage: settings.sh GAME ALLOW_LIST}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/settings.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=log-checks.sh
source "$here/log-checks.sh"

fail() {
    echo "settings: $1"
    failed=1
}

for pass in 1 2; do
    dir="$work/run-$pass"
    mkdir -p "$dir"
    "$game" --launch Test.IsGuide=false --device "$here/japanese.device.json" --data "$dir/data" --seed 3 --input "$here/settings.input" \
        --report "$dir/r.json" --seconds 12 > "$dir/run.log" 2>&1
    status=$?
    [[ $status -eq 0 ]] || fail "run $pass: the game exited with status $status"
    for target in MenuForm.main.top.top.settingBtn SettingForm.changeLanguagePanel.panel.list.language_14 \
        CommonConfirmTipsForm.window.btnConfirm SettingForm.window.settingPanel_2.lastsdBtnLow SettingForm.bg; do
        grep -q "Input tap on ui:[A-Za-z_]*/$target" "$dir/run.log" || fail "run $pass: $target was not tapped"
    done
    ! grep -q 'UI click ignored' "$dir/run.log" || fail "run $pass: a tap was ignored"
    errors="$(unallowed_errors "$dir/run.log" "$allow")"
    [[ -z "$errors" ]] || fail "run $pass: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
    python3 - "$dir/r.json" <<'PY' || failed=1
import json, sys
report = json.load(open(sys.argv[1], encoding="utf-8"))
ids = [f["id"] for f in report.get("forms", [])]
settings = report.get("saved", {}).get("settings", {})
problems = []
if 226 not in ids:
    problems.append(f"the settings form did not open (forms {ids})")
if settings.get("language") != "English":
    problems.append(f"the stored language is {settings.get('language')!r}, not English")
if settings.get("quality") != 0:
    problems.append(f"the stored quality is {settings.get('quality')!r}, not 0")
if problems:
    print("settings: " + "; ".join(problems))
    sys.exit(1)
PY
done
cmp -s "$work/run-1/r.json" "$work/run-2/r.json" || fail "the two reports differ"

if [[ $failed -eq 0 ]]; then
    echo "settings: English and the lowest quality are stored by taps on the settings form; reruns identical"
fi
exit $failed
