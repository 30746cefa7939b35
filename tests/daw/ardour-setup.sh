# Sourced by the Ardour tests: what every one of them starts with. Expects
# bundle (Sorvane.vst3), version and lv2_bundle (Sorvane.lv2) to be set.
# Skips (exit 77) when Ardour 7 is not installed; otherwise leaves behind a
# temporary folder $work holding everything Ardour writes, the VST3 bundle
# scanned by Ardour's own scanner, and a Lua prelude for session scripts.
ardour_lib=/usr/lib/ardour7
scanner=$ardour_lib/ardour-vst3-scanner
lua_session=$(command -v ardour7-lua || true)

if [ ! -x "$scanner" ] || [ -z "$lua_session" ]; then
    echo "SKIPPED: Ardour 7 (Debian package ardour) is not installed"
    exit 77
fi

fail() {
    echo "FAILED: $*"
    exit 1
}

[ -d "$bundle" ] || fail "no bundle at $bundle (build the Sorvane_VST3 target first)"
bundle=$(cd "$bundle" && pwd)
[ -d "$lv2_bundle" ] || fail "no bundle at $lv2_bundle (build the Sorvane_LV2 target first)"
lv2_bundle=$(cd "$lv2_bundle" && pwd)

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-ardour.XXXXXX")
# Tests add what they start to stop_at_exit; the folder goes last.
stop_at_exit=()
trap 'for step in "${stop_at_exit[@]}"; do $step; done; rm -rf "$work"' EXIT
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
# Ardour trusts its scanner's cache only while the module is older than the
# cache file, in whole seconds: a bundle built in the second of the scan
# counts as changed, and the session then knows no plug-in. So Ardour gets a
# copy of the bundle dated a minute back.
mkdir -p "$work/vst3"
cp -a "$bundle" "$work/vst3/"
bundle=$work/vst3/$(basename "$bundle")
find "$bundle" -exec touch -h -d "@$(($(date +%s) - 60))" {} +
export VST3_PATH=$work/vst3 LV2_PATH=$(dirname "$lv2_bundle")

show_log() {
    echo "---- $1"
    tail -n 40 "$1"
}

# Ardour's scanner, as Ardour runs it when it finds a new plug-in.
if ! LD_LIBRARY_PATH=$ardour_lib timeout 60 "$scanner" -f -v "$bundle" >"$work/scan.log" 2>&1; then
    show_log "$work/scan.log"
    fail "ardour-vst3-scanner could not scan $bundle"
fi
grep -q "Found Plugin: Sorvane" "$work/scan.log" || { show_log "$work/scan.log"; fail "the scanner found no plug-in named Sorvane"; }
grep -qF "vendor=\"Kestrune\" category=\"Fx\" version=\"$version\"" "$work/scan.log" || { show_log "$work/scan.log"; fail "the scanner cached the wrong identity"; }

# What every session script starts with: unbuffered output, the session
# folder from the command line, the dummy backend and a new session in that
# folder.
cat >"$work/prelude.lua" <<'LUA'
io.stdout:setvbuf ("no")
local folder = arg[1]

-- Runs body in the open session, prints what went wrong, closes the session.
local function inSession (what, body)
  local ok, err = pcall (body)
  if not ok then print ("error " .. what .. ": " .. tostring (err)) end
  close_session ()
end

-- Plays a moment, stops and saves the session; prints how far it rolled and
-- whether the plug-in stayed active, each line after prefix.
local function playAndSave (plugin, prefix)
  Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
  ARDOUR.LuaAPI.usleep (300000)
  print (prefix .. "rolled " .. Session:transport_sample ())
  Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
  print (prefix .. "active " .. tostring (plugin:active ()))
  Session:save_state ("", false, false, false, false, false)
end

-- The first plug-in on the named track of the reopened session.
local function reopenedPlugin (trackName)
  local plugin = Session:route_by_name (trackName):nth_plugin (0)
  if plugin:isnil () then error ("the reopened track has no plug-in") end
  return plugin
end

if AudioEngine:set_backend ("None (Dummy)", "", "") == nil then
  print ("error: no dummy audio backend")
  return
end

create_session (folder, "sorvane", 48000)
LUA

# Runs a session script after the prelude; its printed lines end up in $log.
run_session() {
    local script=$1 folder=$2 what=$3
    log=${script%.lua}.log
    if ! timeout 120 "$lua_session" "$script" "$folder" >"$log" 2>&1; then
        show_log "$log"
        fail "ardour7-lua did not finish $what cleanly"
    fi
    grep -q '^done$' "$log" || { show_log "$log"; fail "$what script stopped early"; }
    if grep -q '^error' "$log"; then
        show_log "$log"
        fail "$(grep -m1 '^error' "$log")"
    fi
}

expect_line() {
    grep -qxF "$1" "$log" || { show_log "$log"; fail "$2 (expected the line \"$1\")"; }
}
