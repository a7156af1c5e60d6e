#!/usr/bin/env bash
# Headless smoke run of the whole game: runs `game` on a fresh, empty data folder through everything
# that is built, and fails when the run does not end cleanly or logs an error-level line that the
# allow-list does not excuse.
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

"$game" --data "$work/data" --seconds "$seconds" > "$log" 2>&1
status=$?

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
if [[ -s "$unexpected" ]]; then
    echo "smoke: error lines outside the allow-list:"
    sed 's/^/  /' "$unexpected"
    failed=1
fi
if [[ $failed -ne 0 ]]; then
    echo "smoke: last lines of the run:"
    tail -n 40 "$log" | sed 's/^/  /'
    exit 1
fi
echo "smoke: clean run of ${seconds}s ($(grep -c '' "$log") log lines, $(grep -c '' "$errors") allowed error lines)"
exit 0
