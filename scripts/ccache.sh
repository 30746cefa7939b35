# shellcheck shell=bash
# Sourced by the scripts that build: ccache speeds up rebuilds when it is
# installed, and nothing needs it.
#   source scripts/ccache.sh BASE_DIR
# Sets ccache_options, the launcher for a CMake command line, and exports
# the same launcher for builds that run CMake themselves (debhelper's).
# BASE_DIR, the checkout or a copy of it, is where the cache takes paths as
# relative, so that checkouts elsewhere share its entries; named even where
# it is the current folder, since a sourced file without arguments sees the
# sourcing script's.
ccache_options=()
if command -v ccache >/dev/null 2>&1; then
    # Named, so that a build with a home folder of its own finds it too.
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR CCACHE_SLOPPINESS=time_macros CCACHE_BASEDIR=${1:?the folder the cache takes paths as relative to}
    export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
    ccache_options=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
