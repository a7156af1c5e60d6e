#!/usr/bin/env bash
# The publisher test tools stay out of the plain game, and the test panel's executable runs them:
#   - `game --help` names no test panel, and neither the game nor a library it loads holds a symbol of
#     the game services, the off-device bridge or the panel;
#   - `game-test-panel --help` lists --publisher-test-panel FILE, and a bad FILE stops it naming the file;
#   - a headless run with the panel, taps on the login, the save upload and a rewarded video, under
#     --log-time: one line for each answer with its code, the video's events, and no line holding the
#     account's secret; a rerun logs the same lines.
#
#   publisher_panel.sh GAME_BINARY TEST_PANEL_BINARY SERVICES_SETTINGS
set -u

game="${1:?usage: publisher_panel.sh GAME TEST_PANEL SERVICES_SETTINGS}"
panel="${2:?usage: publisher_panel.sh GAME TEST_PANEL SERVICES_SETTINGS}"
settings="${3:?usage: publisher_panel.sh GAME TEST_PANEL SERVICES_SETTINGS}"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/publisher-panel.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
secret="Dummy5ecretForTheTestPanel"

fail() {
    echo "publisher panel: $1"
    [[ $# -ge 2 && -f "$2" ]] && tail -n 15 "$2" | sed 's/^/  /'
    failed=1
}

if "$game" --help | grep -q -i -e 'publisher-test-panel' -e 'test panel'; then
    fail "game --help lists the test panel"
else
    echo "publisher panel: game --help lists no test panel"
fi

# The game and every library of the build tree it loads.
symbols="$work/symbols.txt"
{
    nm -C "$game" 2> /dev/null
    nm -DC "$game" 2> /dev/null
    ldd "$game" | awk '/=> \// {print $3}' | while read -r lib; do
        case "$lib" in
        */build/*) nm -DC "$lib" 2> /dev/null ;;
        esac
    done
} > "$symbols"
if ! [[ -s "$symbols" ]]; then
    fail "no symbols could be read from $game"
elif grep -E -m 3 'BrimleaServices|DrumvelMobileServices|DrumvelMobileEditor|ServicesCodec|PublisherTestPanel' "$symbols"; then
    fail "the game holds symbols of the publisher test tools"
elif ldd "$game" | grep -q -e 'game_services' -e 'game_test_panel'; then
    fail "the game loads a library of the publisher test tools"
else
    echo "publisher panel: the game holds no symbol of the publisher test tools"
fi

if ! "$panel" --help | grep -q -e '--publisher-test-panel FILE'; then
    fail "game-test-panel --help does not list --publisher-test-panel FILE"
fi
"$panel" --data "$work/bad" --publisher-test-panel "$work/missing.json" > "$work/bad.log" 2>&1
status=$?
if [[ $status -ne 2 ]] || ! grep -q 'missing.json' "$work/bad.log"; then
    fail "a missing services settings file exited with $status (not 2) or was not named" "$work/bad.log"
fi

# The panel's run, with its data folder (a fresh one each time) named DATA in the log it leaves.
run_panel() {
    rm -rf "$work/data"
    "$panel" --launch Test.IsGuide=false --launch AdManagerSettings.AndroidGameId='"test-game-42"' \
        --launch AdManagerSettings.AndroidGameSecret="\"$secret\"" --data "$work/data" --seconds 4 --log-time \
        --input "$here/publisher-panel.input" --publisher-test-panel "$settings" > "$1.raw" 2>&1
    local status=$?
    sed "s#$work/data#DATA#g" "$1.raw" > "$1"
    return $status
}
log="$work/panel.log"
run_panel "$work/rerun.log"
run_panel "$log"
status=$?
if [[ $status -ne 0 ]]; then
    fail "the panel's run exited with $status, not 0" "$log"
fi
if ! cmp -s "$log" "$work/rerun.log"; then
    fail "a rerun of the panel's run logs otherwise" "$log"
    diff "$work/rerun.log" "$log" | head -n 10
fi
for answer in UserLogin UserSync; do
    count=$(grep -c "$answer" "$log")
    if [[ $count -ne 1 ]] || ! grep -q -E "Ptest: ${answer}ResponsesEvent code = [0-9]+$" "$log"; then
        fail "the $answer answer is not one line with its code ($count lines)" "$log"
    fi
done
for event in MOnRewardedVideoLoadedEvent MOnRewardedVideoShownEvent MOnRewardedVideoReceivedRewardEvent \
    MOnRewardedVideoClosedEvent; do
    grep -q "Ptest: $event" "$log" || fail "the rewarded video's $event was not heard" "$log"
done
if grep -q -e "$secret" "$log" "$work/data"/*.json 2> /dev/null; then
    fail "the account's secret was logged or stored" "$log"
fi
[[ $failed -eq 0 ]] && echo "publisher panel: the panel's answers are logged with their codes, and no secret"
exit $failed
