#!/usr/bin/env bash
# Runs scripts/install-deps as root and as an ordinary user, with and without
# sudo, against stand-ins for id, dpkg-query, apt-get and sudo on a PATH of
# their own: nothing is installed, and each case checks what would have run.
#
# Usage: install-deps-test.sh path/to/scripts/install-deps
set -euo pipefail

script=${1:?usage: $0 path/to/scripts/install-deps}
bash_path=$(command -v bash)
work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# Stand-ins: the user id comes from FAKE_UID; dpkg-query reports every
# package installed when FAKE_ALL_INSTALLED is 1, else none; apt-get and
# sudo only write down how they were called.
# Only the scripts written here are made executable: the grep link points at
# the system's grep, which a chmod through the link would change.
stand_in() {
  local file=$1 body=$2
  printf '#!/bin/sh\n%s\n' "$body" >"$file"
  chmod +x "$file"
}
make_bin() {
  local bin=$1 with_sudo=$2
  mkdir -p "$bin"
  ln -s "$(command -v grep)" "$bin/grep"
  stand_in "$bin/id" 'echo "$FAKE_UID"'
  stand_in "$bin/dpkg-query" '[ "$FAKE_ALL_INSTALLED" = 1 ] && echo "install ok installed"
exit 0'
  stand_in "$bin/apt-get" 'echo "apt-get $*" >>"$FAKE_LOG"'
  # The arm64 architecture counts as added already.
  stand_in "$bin/dpkg" 'echo arm64'
  if [ "$with_sudo" = yes ]; then
    stand_in "$bin/sudo" 'echo "sudo $1" >>"$FAKE_LOG"
exec "$@"'
  fi
}
make_bin "$work/bin-sudo" yes
make_bin "$work/bin-plain" no

# case NAME UID ALL_INSTALLED SUDO EXPECTED_EXIT EXPECTED_STDERR EXPECTED_LOG
# (the log's lines joined by "; ", the stderr's by "|")
check() {
  local name=$1 uid=$2 installed=$3 sudo=$4 want_exit=$5 want_err=$6 want_log=$7
  local log=$work/$name.log out=$work/$name.out err=$work/$name.err status=0
  : >"$log"
  env -i PATH="$work/bin-$sudo" FAKE_UID="$uid" FAKE_ALL_INSTALLED="$installed" FAKE_LOG="$log" \
    "$bash_path" "$script" >"$out" 2>"$err" || status=$?
  local got_err got_log
  got_err=$(paste -sd '|' "$err")
  got_log=$(sed -E 's/(install -y -qq --no-install-recommends) .*/\1 .../' "$log" | paste -sd ';' | sed 's/;/; /g')
  if [ "$status" != "$want_exit" ] || [ "$(wc -l <"$err")" -gt 1 ] || [[ "$got_err" != $want_err ]] || [ "$got_log" != "$want_log" ]; then
    echo "FAILED $name: exit $status (want $want_exit)"
    echo "  stderr: $got_err"
    echo "  want:   $want_err"
    echo "  calls:  $got_log"
    echo "  want:   $want_log"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

# One line on stderr, naming what root must run, and every missing package.
no_sudo_line='install-deps: not root and no sudo; as root run: apt-get update && apt-get install -y --no-install-recommends build-essential cmake * juce-modules-source * ardour'

check user-without-sudo-is-told-what-root-runs 1000 0 plain 1 "$no_sudo_line" ""
check user-with-sudo-installs-through-it 1000 0 sudo 0 "" "sudo apt-get; apt-get update -qq; sudo apt-get; apt-get install -y -qq --no-install-recommends ..."
check root-installs-directly 0 0 plain 0 "" "apt-get update -qq; apt-get install -y -qq --no-install-recommends ..."
check user-needs-nothing-when-all-is-installed 1000 1 plain 0 "" ""

if [ "$failures" -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "4 passed, 0 failed"
