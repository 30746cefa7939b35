#!/usr/bin/env bash
# Runs scripts/install-deps as root and as an ordinary user, with and without
# sudo, for each command's set of packages, against stand-ins for id,
# dpkg-query, dpkg, apt-get and sudo on a PATH of their own: nothing is
# installed, and each case checks what would have run and what it said.
#
# Usage: install-deps-test.sh path/to/scripts/install-deps
set -euo pipefail

script=${1:?usage: $0 path/to/scripts/install-deps}
bash_path=$(command -v bash)
work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-install-deps.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# Stand-ins: the user id comes from FAKE_UID; dpkg-query reports every
# package installed when FAKE_ALL_INSTALLED is 1, else none; dpkg names the
# foreign architectures in FAKE_FOREIGN (default arm64, added already);
# apt-get's simulation prints FAKE_SIMULATION. apt-get, dpkg and sudo write
# down how they were called; apt-get's install prints dpkg's kind of lines,
# and fails with apt's kind of error when FAKE_INSTALL_FAILS is 1.
# Only the scripts written here are made executable: the links point at the
# system's tools, which a chmod through a link would change.
stand_in() {
  local file=$1 body=$2
  printf '#!/bin/sh\n%s\n' "$body" >"$file"
  chmod +x "$file"
}
make_bin() {
  local bin=$1 with_sudo=$2
  mkdir -p "$bin"
  local tool
  for tool in grep mktemp tail; do ln -s "$(command -v "$tool")" "$bin/$tool"; done
  stand_in "$bin/id" 'echo "$FAKE_UID"'
  stand_in "$bin/dpkg-query" '[ "$FAKE_ALL_INSTALLED" = 1 ] && echo "install ok installed"
exit 0'
  stand_in "$bin/apt-get" 'echo "apt-get $*" >>"$FAKE_LOG"
[ "$1" = -s ] && printf "%b" "$FAKE_SIMULATION"
[ "$1" = install ] || exit 0
printf "Unpacking cmake (3.25.1-1) ...\nSetting up cmake (3.25.1-1) ...\n"
[ "$FAKE_INSTALL_FAILS" = 1 ] || exit 0
echo "E: Sub-process /usr/bin/dpkg returned an error code (1)" >&2
exit 100'
  stand_in "$bin/dpkg" 'case $1 in
  --print-foreign-architectures) printf "%s\n" "${FAKE_FOREIGN-arm64}" ;;
  *) echo "dpkg $*" >>"$FAKE_LOG" ;;
esac'
  if [ "$with_sudo" = yes ]; then
    stand_in "$bin/sudo" 'echo "sudo $1" >>"$FAKE_LOG"
exec "$@"'
  fi
}
make_bin "$work/bin-sudo" yes
make_bin "$work/bin-plain" no

# check NAME SET UID ALL_INSTALLED SUDO EXPECTED_EXIT EXPECTED_STDERR EXPECTED_LOG [EXPECTED_STDOUT]
# (the log's lines joined by "; ", stderr's and stdout's by "|"; stderr and
# stdout are glob patterns; stderr has at most ERR_LINES lines, default 1).
# FAKE_FOREIGN, FAKE_SIMULATION (default: two new packages) and
# FAKE_INSTALL_FAILS pass through.
check() {
  local name=$1 set=$2 uid=$3 installed=$4 sudo=$5 want_exit=$6 want_err=$7 want_log=$8 want_out=${9:-*}
  local log=$work/$name.log out=$work/$name.out err=$work/$name.err status=0
  : >"$log"
  env -i PATH="$work/bin-$sudo" FAKE_UID="$uid" FAKE_ALL_INSTALLED="$installed" FAKE_LOG="$log" \
    ${FAKE_FOREIGN+FAKE_FOREIGN="$FAKE_FOREIGN"} FAKE_SIMULATION="${FAKE_SIMULATION-$two_new}" \
    FAKE_INSTALL_FAILS="${FAKE_INSTALL_FAILS:-0}" TMPDIR="$work" \
    "$bash_path" "$script" $set >"$out" 2>"$err" || status=$?
  local got_err got_log got_out
  got_err=$(paste -sd '|' "$err")
  got_out=$(paste -sd '|' "$out")
  got_log=$(sed -E 's/(install (-y -qq )?--no-install-recommends) .*/\1 .../' "$log" | paste -sd ';' | sed 's/;/; /g')
  if [ "$status" != "$want_exit" ] || [ "$(wc -l <"$err")" -gt "${ERR_LINES:-1}" ] || [[ "$got_err" != $want_err ]] || [ "$got_log" != "$want_log" ] || [[ "$got_out" != $want_out ]]; then
    echo "FAILED $name: exit $status (want $want_exit)"
    echo "  stderr: $got_err"
    echo "  want:   $want_err"
    echo "  stdout: $got_out"
    echo "  want:   $want_out"
    echo "  calls:  $got_log"
    echo "  want:   $want_log"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
  passed=$((passed + 1))
}

# check_set NAME SET "PACKAGES IT HOLDS" "PACKAGES IT LEAVES OUT": the set as
# the line for root names it, when nothing is installed.
check_set() {
  local name=$1 set=$2 holds=$3 leaves_out=$4 err=$work/$1.err line wrong=()
  env -i PATH="$work/bin-plain" FAKE_UID=1000 FAKE_ALL_INSTALLED=0 FAKE_LOG=/dev/null \
    "$bash_path" "$script" $set >/dev/null 2>"$err" || true
  line=" $(sed 's/.*--no-install-recommends //' "$err") "
  for p in $holds; do [[ $line == *" $p "* ]] || wrong+=("lacks $p"); done
  for p in $leaves_out; do [[ $line != *" $p "* ]] || wrong+=("holds $p"); done
  if [ "${#wrong[@]}" -ne 0 ]; then
    echo "FAILED $name: ${wrong[*]}"
    echo "  set: $line"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
  passed=$((passed + 1))
}
passed=0
two_new='Inst cmake (3.25.1-1 Debian:12 [amd64])\nInst ninja-build (1.11.1-2 Debian:12 [amd64])\nConf cmake (3.25.1-1 Debian:12 [amd64])\n'

# One line on stderr, naming what root must run, and every missing package.
no_sudo_line='install-deps: not root and no sudo; as root run: apt-get update && apt-get install -y --no-install-recommends build-essential cmake * juce-modules-source * ardour *'

check user-without-sudo-is-told-what-root-runs test 1000 0 plain 1 "$no_sudo_line" ""
# dpkg's lines stay in the log: stdout is install-deps' own lines.
installing_build="install-deps: installing the build set, new packages: 2 (apt's and dpkg's lines in $work/sorvane-install-deps.*.log)"
check user-with-sudo-installs-through-it build 1000 0 sudo 0 "" \
  "sudo apt-get; apt-get update -qq; sudo apt-get; apt-get -s install --no-install-recommends ...; sudo apt-get; apt-get install -y -qq --no-install-recommends ..." \
  "$installing_build"
check root-installs-directly build 0 0 plain 0 "" \
  "apt-get update -qq; apt-get -s install --no-install-recommends ...; apt-get install -y -qq --no-install-recommends ..." \
  "$installing_build"
check user-needs-nothing-when-all-is-installed test 1000 1 plain 0 "" ""
check an-unknown-set-is-refused-before-anything-runs "build tset" 0 0 plain 2 "install-deps: unknown set tset (build, demo, test, package, arm64, benchmark)" ""

# Each command's set: what it needs and nothing of the heavier sets.
check_set build-is-the-compilers-and-libraries build "cmake ninja-build juce-modules-source help2man libgtest-dev liblilv-dev" \
  "xvfb sox ardour qemu-user zlib1g-dev:arm64 debhelper"
check_set demo-adds-the-display-and-sox-only demo "cmake juce-modules-source xvfb x11-utils imagemagick sox" \
  "ardour qemu-user g++-aarch64-linux-gnu zlib1g-dev:arm64 debhelper libx11-dev:arm64"
check_set test-adds-ardour-and-the-arm64-engine-tools test "cmake sox xauth clang-format clang ardour qemu-user g++-aarch64-linux-gnu googletest zlib1g-dev:arm64" \
  "debhelper libx11-dev:arm64 crossbuild-essential-arm64"
check_set package-adds-debhelper-and-lintian package "cmake juce-modules-source help2man debhelper lintian" \
  "xvfb sox ardour zlib1g-dev:arm64"
check_set arm64-adds-the-whole-plug-ins-arm64-libraries arm64 "debhelper crossbuild-essential-arm64 qemu-user libstdc++6:arm64 libx11-dev:arm64 libfreetype-dev:arm64 libasound2-dev:arm64 libflac-dev:arm64" \
  "ardour sox"
check_set benchmark-adds-calf-and-llvm benchmark "cmake liblilv-dev calf-plugins llvm" "ardour zlib1g-dev:arm64 debhelper"
check_set sets-add-up "demo package" "sox debhelper" "ardour"

# Adding arm64 to the system is said in one line before it is done.
root_calls="apt-get update -qq; apt-get -s install --no-install-recommends ...; apt-get install -y -qq --no-install-recommends ..."
FAKE_FOREIGN='' check root-is-told-before-arm64-is-added test 0 0 plain 0 "" "dpkg --add-architecture arm64; $root_calls" \
  "install-deps: adding arm64 as a foreign architecture (dpkg --add-architecture arm64) for the arm64 libraries the test set needs|install-deps: installing the test set, new packages: 2 (*)"
FAKE_FOREIGN='' check user-adds-arm64-through-sudo test 1000 0 sudo 0 "" \
  "sudo dpkg; dpkg --add-architecture arm64; sudo apt-get; apt-get update -qq; sudo apt-get; apt-get -s install --no-install-recommends ...; sudo apt-get; apt-get install -y -qq --no-install-recommends ..." \
  "install-deps: adding arm64 *|install-deps: installing the test set, new packages: 2 (*)"

# Every installed package that apt upgrades or removes on the way is named,
# with its versions, before apt-get installs anything; for any set.
FAKE_SIMULATION='Inst libpng16-16 [1.6.39-2+deb12u4] (1.6.39-2+deb12u6 Debian-Security:12 [amd64])\nInst libpng16-16:arm64 (1.6.39-2+deb12u6 Debian-Security:12 [arm64])\nInst libexpat1 [2.5.0-1+deb12u1] (2.5.0-1+deb12u6 Debian-Security:12 [amd64])\n' \
  check multiarch-upgrades-are-named-first arm64 0 0 plain 0 "" "$root_calls" \
  "install-deps: on the way the arm64 set changes these installed packages *|  libpng16-16 1.6.39-2+deb12u4 -> 1.6.39-2+deb12u6|  libexpat1 2.5.0-1+deb12u1 -> 2.5.0-1+deb12u6|install-deps: installing the arm64 set, new packages: 1 (*)"
FAKE_SIMULATION='Remv libc6-dbg [2.36-9+deb12u4]\nInst libc6 [2.36-9+deb12u4] (2.36-9+deb12u10 Debian-Security:12 [amd64])\nInst libc6-dev (2.36-9+deb12u10 Debian-Security:12 [amd64])\nInst libc-bin [2.36-9+deb12u4] (2.36-9+deb12u10 Debian-Security:12 [amd64])\nConf libc6 (2.36-9+deb12u10 Debian-Security:12 [amd64])\n' \
  check any-sets-upgrades-and-removals-are-named-first demo 0 0 plain 0 "" "$root_calls" \
  "install-deps: on the way the demo set changes these installed packages *|  libc6-dbg 2.36-9+deb12u4 -> removed|  libc6 2.36-9+deb12u4 -> 2.36-9+deb12u10|  libc-bin 2.36-9+deb12u4 -> 2.36-9+deb12u10|install-deps: installing the demo set, new packages: 1 (*)"
check no-upgrade-no-word arm64 0 0 plain 0 "" "$root_calls" "install-deps: installing the arm64 set, new packages: 2 (*)"

# When apt fails, its last lines and where the rest is, on stderr.
ERR_LINES=4 FAKE_INSTALL_FAILS=1 check a-failing-install-shows-apts-error build 0 0 plain 100 \
  "Unpacking cmake *|Setting up cmake *|E: Sub-process /usr/bin/dpkg returned an error code (1)|install-deps: apt-get install failed (exit 100); * $work/sorvane-install-deps.*.log" \
  "$root_calls" "$installing_build"

if [ "$failures" -ne 0 ]; then
  echo "$((passed - failures)) passed, $failures failed"
  exit 1
fi
echo "$passed passed, 0 failed"
