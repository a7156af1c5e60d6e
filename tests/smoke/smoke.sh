#!/usr/bin/env bash
# Headless smoke run of the whole game: runs `game` on a fresh, empty data folder through the whole loop
# once (start-up, the menu, the test pilot's chapter battle of stage 1011 sent back after 5 seconds, the
# menu again), and fails when the run does not end cleanly (exit status 0 and the summary line of a run
# that ended in the menu with the player data saved), does not go round the loop, or logs an error-level
# line that the allow-list does not excuse.
#
#   smoke.sh GAME_BINARY ALLOW_LIST [SECONDS]
#
# The allow-list holds one extended regular expression per line (blank lines and lines starting with
# '#' are ignored); an error or fatal line is allowed when any pattern matches it.
set -u

game="${1:?usage: smoke.sh GAME_BINARY ALLOW_LIST [SECONDS]}"
allow="${2:?usage: smoke.sh GAME_BINARY ALLOW_LIST [SECONDS]}"
seconds="${3:-30}"

if [[ ! -x "$game" ]]; then
    echo "smoke: the game binary $game is missing or not executable" >&2
    exit 1
fi
if [[ ! -r "$allow" ]]; then
    echo "smoke: cannot read the allow-list $allow" >&2
    exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/game-smoke.XXXXXX")"
trap 'rm -rf "$work"' EXIT
log="$work/run.log"
patterns="$work/patterns"
grep -v -E '^[[:space:]]*(#|$)' "$allow" > "$patterns" || true

"$game" --data "$work/data" --seconds "$seconds" --enter 0:1011 --back-after 5 > "$log" 2>&1
status=$?

# The procedures entered, in order, must hold the loop: menu, battle scene change, battle, the change
# back, and the menu again.
entered="$work/entered"
sed -n 's/.*进入流程=======>//p' "$log" > "$entered"
loop_ok=0
if tr '\n' '|' < "$entered" | grep -q '主页流程|从主页切换战斗过渡流程|战斗流程|从战斗回到主页过渡流程|主页流程'; then
    loop_ok=1
fi

errors="$work/errors"
grep -E '^\[(Error|Fatal)\]' "$log" > "$errors" || true
unexpected="$work/unexpected"
if [[ -s "$patterns" ]]; then
    grep -v -E -f "$patterns" "$errors" > "$unexpected" || true
else
    cp "$errors" "$unexpected"
fi

failed=0
if [[ $status -ne 0 ]]; then
    echo "smoke: the game exited with status $status"
    failed=1
fi
if [[ $loop_ok -ne 1 ]]; then
    echo "smoke: the run did not go from the menu into the battle and back; procedures entered:"
    sed 's/^/  /' "$entered"
    failed=1
fi
if ! tail -n 1 "$log" | grep -q -E '^\[Info\] Game ended: .* in 主页流程 \(ProcedureMenu\), player data saved .*, exit status 0\.$'; then
    echo "smoke: the run does not end with the summary of a clean run in the menu"
    failed=1
fi
if [[ ! -s "$work/data/settings.json" ]]; then
    echo "smoke: no settings were saved in the data folder"
    failed=1
fi
if [[ -s "$unexpected" ]]; then
    echo "smoke: error lines outside the allow-list:"
    sed 's/^/  /' "$unexpected"
    failed=1
fi
# Entering the battle phase sets up the squad's skill pool: hero 1001's starting skill gets its controller.
if ! grep -q -E '^\[Info\] skill pool: 4000 level 1$' "$log"; then
    echo "smoke: the battle made no controller for the team's starting skill 4000"
    failed=1
fi
if [[ $failed -ne 0 ]]; then
    echo "smoke: last lines of the run:"
    tail -n 40 "$log" | sed 's/^/  /'
    exit 1
fi
echo "smoke: clean run of ${seconds}s through menu, battle and back ($(grep -c '' "$log") log lines, $(grep -c '' "$errors") allowed error lines)"
exit 0
