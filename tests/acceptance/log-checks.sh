# Sourced by the acceptance scripts.

# unallowed_errors LOG ALLOW_LIST: prints the error and fatal lines of LOG that no pattern of
# ALLOW_LIST matches (one extended regular expression a line; blank lines and # comments skipped).
unallowed_errors() {
    grep -E '^\[(Error|Fatal)\]' "$1" | grep -v -E -f <(grep -v -E '^[[:space:]]*(#|$)' "$2")
    return 0
}

# check_run LABEL STATUS LOG REPORT ALLOW_LIST: tells the script's fail function each thing wrong with
# one run of the game: an exit status other than 0, a tap that was ignored, an error line outside the
# allow-list, no report. Returns 1 when there is no report, so the caller can skip reading it.
check_run() {
    local label=$1 status=$2 log=$3 report=$4 allow=$5 errors
    [[ $status -eq 0 ]] || fail "$label: the game exited with status $status"
    ! grep -q 'UI click ignored' "$log" || fail "$label: a tap was ignored"
    errors="$(unallowed_errors "$log" "$allow")"
    [[ -z "$errors" ]] || fail "$label: error lines: $(head -n 5 <<<"$errors" | tr '\n' ' ')"
    [[ -f "$report" ]] || { fail "$label: no report"; return 1; }
}
