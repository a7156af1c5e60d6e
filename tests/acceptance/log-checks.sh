# Sourced by the acceptance scripts.

# unallowed_errors LOG ALLOW_LIST: prints the error and fatal lines of LOG that no pattern of
# ALLOW_LIST matches (one extended regular expression a line; blank lines and # comments skipped).
unallowed_errors() {
    grep -E '^\[(Error|Fatal)\]' "$1" | grep -v -E -f <(grep -v -E '^[[:space:]]*(#|$)' "$2")
    return 0
}
