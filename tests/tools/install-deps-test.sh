#!/usr/bin/env bash
# The dependency installer installs as root, goes through sudo for another user, and without sudo
# prints the apt-get line to run as root and exits 1. It runs against stand-ins for id, dpkg-query,
# apt-get and sudo on a PATH that holds nothing else, so the machine's packages stay untouched.
# Usage: install-deps-test.sh INSTALL_DEPS
set -uo pipefail
script="$1"
source "$(dirname "$0")/script-test-lib.sh"

# Stand-ins: the user id comes from FAKE_UID, the packages in FAKE_MISSING are not installed, and
# apt-get and sudo write their arguments to the calls file.
make_bin() { # make_bin DIR WITH_SUDO
  mkdir -p "$1"
  cat >"$1/id" <<'EOF'
#!/bin/bash
[ "$1" = "-u" ] && echo "$FAKE_UID"
EOF
  cat >"$1/dpkg-query" <<'EOF'
#!/bin/bash
for p in $FAKE_MISSING; do [ "$p" = "${!#}" ] && exit 1; done
printf 'install ok installed'
EOF
  cat >"$1/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_CALLS"
EOF
  if [ "$2" = "yes" ]; then
    cat >"$1/sudo" <<'EOF'
#!/bin/bash
echo "sudo $*" >>"$FAKE_CALLS"
EOF
  fi
  chmod +x "$1"/*
}
make_bin "$work/with-sudo" yes
make_bin "$work/without-sudo" no

# run_case NAME UID SUDO MISSING EXPECTED_STATUS EXPECTED_OUTPUT EXPECTED_CALLS
run_case() {
  local calls="$work/$1.calls"
  : >"$calls"
  local out status
  out="$(PATH="$work/$3-sudo" FAKE_UID="$2" FAKE_MISSING="$4" FAKE_CALLS="$calls" /bin/bash "$script" 2>&1)"
  status=$?
  [ "$status" -eq "$5" ] || fail "$1: exit $status, expected $5 (output: $out)"
  if [ -n "$6" ]; then
    grep -qF -- "$6" <<<"$out" || fail "$1: expected '$6' in: $out"
  else
    [ -z "$out" ] || fail "$1: expected no output, got: $out"
  fi
  [ "$(cat "$calls")" = "$7" ] || fail "$1: expected calls '$7', got '$(cat "$calls")'"
}

run_case root-installs 0 without "python3 clang-format" 0 "installing python3 clang-format" \
  "apt-get update -qq
apt-get install -y -qq --no-install-recommends python3 clang-format"
run_case user-with-sudo 1000 with "clang-format" 0 "installing clang-format" \
  "sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq
sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format"
run_case user-without-sudo 1000 without "python3 clang-format" 1 \
  "apt-get update && apt-get install -y --no-install-recommends python3 clang-format" ""
run_case nothing-missing 1000 without "" 0 "" ""

finish install-deps
