#!/usr/bin/env bash
# Unpacks the built Debian package into a scratch root (dpkg -x, as dpkg
# would install it) and runs the host tests' loaders on what it installed:
# the VST3 through JUCE's VST3 host, the LV2 through the lilv host, and the
# installed sorvane-render through the renderer's tests, which find the
# installed bundle beside it by default.
#
# Usage: installed-package-test.sh PACKAGE_DIR VERSION HOST_TESTS LV2_TESTS RENDER_TESTS LV2_URI
# Exits 77 (skipped) when no package was built (scripts/package builds it).
set -euo pipefail

usage="usage: $0 PACKAGE_DIR VERSION HOST_TESTS LV2_TESTS RENDER_TESTS LV2_URI"
package_dir=${1:?$usage}
version=${2:?$usage}
host_tests=${3:?$usage}
lv2_tests=${4:?$usage}
render_tests=${5:?$usage}
lv2_uri=${6:?$usage}

deb=$package_dir/sorvane_${version}_$(dpkg --print-architecture).deb
if [ ! -f "$deb" ]; then
    echo "SKIPPED: no package at $deb (scripts/package builds it)"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
dpkg -x "$deb" "$root"
failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# What the package puts where hosts, menus and man look for it.
for path in \
    usr/lib/vst3/Sorvane.vst3/Contents/x86_64-linux/Sorvane.so \
    usr/lib/lv2/Sorvane.lv2/manifest.ttl usr/lib/lv2/Sorvane.lv2/libSorvane.so \
    usr/bin/sorvane usr/bin/sorvane-render \
    usr/share/applications/sorvane.desktop usr/share/icons/hicolor/256x256/apps/sorvane.png \
    usr/share/man/man1/sorvane-render.1.gz usr/share/man/man1/sorvane.1.gz \
    usr/share/doc/sorvane/copyright usr/share/doc/sorvane/README.md.gz; do
    case $path in
        */x86_64-linux/*) path=${path/x86_64-linux/$(uname -m)-linux} ;;
    esac
    [ -e "$root/$path" ] || fail "the package holds no /$path"
done

vst3=$root/usr/lib/vst3/Sorvane.vst3
render=$root/usr/bin/sorvane-render
listed=$("$render" --list | head -n 1)
[ "$listed" = "Sorvane $version by Kestrune ($vst3)" ] || fail "the installed renderer loads another bundle: $listed"

# Each suite as the build's ctest runs it, on the installed files.
run_suite() {
    local name=$1
    shift
    echo "---- $name"
    env SORVANE_TEST_OUTPUT="$work/output" "$@" >"$work/$name.log" 2>&1 || { tail -n 40 "$work/$name.log"; fail "$name"; }
    grep -E '^\[  (PASSED|SKIPPED) ' "$work/$name.log" || true
}
run_suite vst3 SORVANE_VST3="$vst3" "$host_tests" \
    --gtest_filter='HostedIdentity.*:HostedBuses.*:HostedParameters.*:HostedPrograms.*:EngineThroughHost.*:Host/OversizedBlockTest.*'
run_suite lv2 SORVANE_LV2="$root/usr/lib/lv2/Sorvane.lv2" SORVANE_LV2_URI="$lv2_uri" "$lv2_tests" --gtest_filter='-*InAWindow*'
run_suite render SORVANE_RENDER="$render" "$render_tests" --gtest_filter='-StreamingTest.*:LongAutoTailTest.*'

if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
fi
echo "installed package: all passed"
