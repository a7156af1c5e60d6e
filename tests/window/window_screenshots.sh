#!/usr/bin/env bash
# The desktop window end to end, under a virtual display:
# - without a display, `game --window` stops at once with one error line and a hint, exit status 1;
# - under xvfb-run, a menu run and a battle run each write a 540x960 screenshot, which the checker
#   compares with the shipped content (the menu's "bg" image, the battle's trigger volumes T1 and T2 and
#   two named points where the camera projects them);
# - a screenshot whose file cannot be written gives an error line naming it, and the run goes on;
# - closing the window ends the game cleanly, with its settings saved.
# When no X server can start here, the virtual-display part is skipped with a message (exit 77, which
# the test runner reports as skipped, never as passed).
#
#   window_screenshots.sh GAME_BINARY SHOT_CHECK CONTENT_DIR
#
# With WINDOW_SHOTS_DIR set, the two screenshots are copied there (the README's pictures come from here).
set -u

game="${1:?usage: window_screenshots.sh GAME_BINARY SHOT_CHECK CONTENT_DIR}"
check="${2:?usage: window_screenshots.sh GAME_BINARY SHOT_CHECK CONTENT_DIR}"
content="${3:?usage: window_screenshots.sh GAME_BINARY SHOT_CHECK CONTENT_DIR}"
here="$(cd "$(dirname "$0")" && pwd)"

work="$(mktemp -d "${TMPDIR:-/tmp}/game-window.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "window_screenshots: $*"
    failed=1
}

# Without a display: one error line with the hint, exit 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --launch Test.IsGuide=false --data "$work/nodisplay" --window --seconds 1 \
    > "$work/nodisplay.log" 2>&1
status=$?
[[ $status -eq 1 ]] || fail "without a display the game exited with $status, not 1"
errors="$(grep -c '^\[Error\]' "$work/nodisplay.log")"
[[ $errors -eq 1 ]] || fail "without a display the game wrote $errors error lines, not 1"
grep -q '^\[Error\] Cannot open the window: no display.*xvfb-run.*drop --window' "$work/nodisplay.log" ||
    fail "without a display the error line gives no hint: $(head -n 3 "$work/nodisplay.log")"
if [[ $failed -ne 0 ]]; then exit 1; fi

if ! command -v xvfb-run > /dev/null 2>&1; then
    echo "window_screenshots: SKIPPED: xvfb-run is not installed (scripts/install-deps installs it)"
    exit 77
fi
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
xvfb=(xvfb-run -a -e "$work/xvfb.err" -s "-screen 0 1280x1024x24 -nolisten tcp")
if ! "${xvfb[@]}" true > /dev/null 2>&1; then
    echo "window_screenshots: SKIPPED: no X server can start here: $(tail -n 3 "$work/xvfb.err" 2>/dev/null)"
    exit 77
fi
# The window library keeps a few bytes of its message-bus client until the process ends.
export LSAN_OPTIONS="suppressions=$here/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"${xvfb[@]}" "$game" --launch Test.IsGuide=false --data "$work/menu-data" --window --window-size 540x960 \
    --screenshot "$work/menu.png" --screenshot-at 5 --seconds 6 > "$work/menu.log" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "the menu run exited with $status; last lines:$(tail -n 20 "$work/menu.log" | sed 's/^/\n  /')"

"${xvfb[@]}" "$game" --launch Test.IsGuide=false --data "$work/battle-data" --window --window-size 540x960 --enter 0:1011 \
    --screenshot "$work/no/such/folder/early.png" --screenshot-at 1 \
    --screenshot "$work/battle.png" --screenshot-at 8 --seconds 10 > "$work/battle.log" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "the battle run exited with $status; last lines:$(tail -n 20 "$work/battle.log" | sed 's/^/\n  /')"
grep -q "^\[Error\] Cannot write the screenshot $work/no/such/folder/early.png" "$work/battle.log" ||
    fail "a screenshot that cannot be written was not reported by name"
grep -q '进入流程=======>战斗流程' "$work/battle.log" || fail "the battle run never reached the battle"

# Closing the window (SDL turns SIGTERM into the same quit request) ends the game cleanly: exit 0, the
# settings saved.
"${xvfb[@]}" sh -c '"$0" --launch Test.IsGuide=false --data "$1" --window & echo $! > "$2"; wait $!' \
    "$game" "$work/close-data" "$work/close.pid" > "$work/close.log" 2>&1 &
runner=$!
for _ in $(seq 1 600); do
    grep -q '进入流程=======>主页流程' "$work/close.log" 2> /dev/null && break
    sleep 0.1
done
if [[ -s "$work/close.pid" ]]; then kill -TERM "$(cat "$work/close.pid")" 2> /dev/null; fi
wait "$runner"
status=$?
[[ $status -eq 0 ]] || fail "closing the window ended the game with $status; last lines:$(tail -n 20 "$work/close.log" | sed 's/^/\n  /')"
grep -q '^\[Info\] The window was closed.' "$work/close.log" || fail "closing the window was not seen as such"
grep -q '^\[Info\] The game quit.' "$work/close.log" || fail "closing the window did not quit the game"
[[ -s "$work/close-data/settings.json" ]] || fail "closing the window left no saved settings"

if [[ $failed -eq 0 ]]; then
    "$check" "$work/menu.png" "$work/battle.png" "$content" || failed=1
fi
if [[ -n "${WINDOW_SHOTS_DIR:-}" && -s "$work/menu.png" && -s "$work/battle.png" ]]; then
    mkdir -p "$WINDOW_SHOTS_DIR"
    cp "$work/menu.png" "$WINDOW_SHOTS_DIR/window-menu.png"
    cp "$work/battle.png" "$WINDOW_SHOTS_DIR/window-battle.png"
    echo "window_screenshots: copied the screenshots to $WINDOW_SHOTS_DIR"
fi
if [[ $failed -ne 0 ]]; then exit 1; fi
echo "window_screenshots: the window opens on the menu and the battle, and both screenshots show what they should"
exit 0
