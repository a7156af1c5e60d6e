#!/usr/bin/env bash
# The headless game and the shipped baked enemy animation: on a fresh data folder the start-up reads
# ZB001's baked file and reaches the menu; on a copy of the content whose ZB001.bytes is cut to 3 bytes
# the load fails naming the file, the field and the byte, and the start-up holds in preload, saying what
# it still waits for, and the run exits 4 (a start-up hold).
#
#   baked-animation.sh GAME_BINARY CONTENT_DIR TABLEC_BINARY
set -u

game="${1:?usage: baked-animation.sh GAME_BINARY CONTENT_DIR}"
content="${2:?usage: baked-animation.sh GAME_BINARY CONTENT_DIR TABLEC_BINARY}"
tablec="${3:?usage: baked-animation.sh GAME_BINARY CONTENT_DIR TABLEC_BINARY}"
asset="Assets/GameMain/Animations/AnimaData/EnemyBakeData/ZB001.bytes"

work="$(mktemp -d "${TMPDIR:-/tmp}/game-baked.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
    echo "baked-animation: $1"
    echo "  last lines of the run:"
    tail -n 20 "$2" | sed 's/^/    /'
    failed=1
}

# The shipped content: the model loads and the menu is reached with no error line.
log="$work/shipped.log"
"$game" --launch Test.IsGuide=false --data "$work/data-shipped" --seconds 10 > "$log" 2>&1
status=$?
[[ $status -eq 0 ]] || fail "the run on the shipped content exited with status $status" "$log"
# Preload waits for ZB001's flag, so reaching the menu means the baked data loaded (the console leaves
# out the debug line that says so).
grep -q '进入流程=======>主页流程' "$log" || fail "the run on the shipped content never reached the menu" "$log"
! grep -qE '^\[(Error|Fatal)\]' "$log" || fail "the run on the shipped content logged an error" "$log"

# A copy of the content with the baked file cut short.
cp -r "$content" "$work/content"
head -c 3 "$content/$asset" > "$work/content/$asset"
# The copy's manifest is written again for the cut length and checksum, so the load reaches the file's
# own reader.
"$tablec" manifest "$work/content" > /dev/null || { echo "baked-animation: tablec manifest failed"; exit 1; }
log="$work/cut.log"
"$game" --launch Test.IsGuide=false --data "$work/data-cut" --content "$work/content" --seconds 20 > "$log" 2>&1
status=$?
[[ $status -eq 4 ]] || fail "the run held by the cut file exited with status $status, not 4" "$log"
expected="[Error] 无法加载资源： '$asset' ，错误信息： '$asset: animation count: unexpected end of data reading an int32: 4 byte(s) needed, 3 left (at byte 0)'."
grep -qF "$expected" "$log" || fail "the cut file's load failure does not name the field and the byte" "$log"
grep -qF "[Warning] 预加载流程: still waiting for AnimBakedData.ZB001" "$log" ||
    fail "the hold does not name the flag it waits for" "$log"
! grep -q '进入流程=======>准备流程' "$log" || fail "the start-up went past preload with the model unread" "$log"

[[ $failed -eq 0 ]] && echo "baked-animation: the shipped model loads, and a cut file holds the start-up naming it"
exit $failed
