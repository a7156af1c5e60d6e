# Shared by the script tests: a scratch folder removed at exit, failures counted, and a last line
# that sums them up. Source it, call fail MESSAGE for each failed case and finish NAME at the end.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$1: $failures case(s) failed"
    exit 1
  fi
  echo "$1: all cases pass"
}
