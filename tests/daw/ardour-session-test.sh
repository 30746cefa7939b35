#!/usr/bin/env bash
# Loads the built Sorvane.vst3 into Ardour as a user would: Ardour's own
# out-of-process scanner caches it, then a headless session (dummy audio
# backend) puts it on a stereo track by name, plays a little, reads the
# parameters back, saves the project, reopens it and checks the restored
# value. Everything Ardour writes stays in a temporary folder.
#
# Usage: ardour-session-test.sh path/to/Sorvane.vst3 VERSION (the build's)
# Exits 77 (skipped) when Ardour 7 is not installed.
set -euo pipefail

bundle=${1:?usage: $0 path/to/Sorvane.vst3 VERSION}
version=${2:?usage: $0 path/to/Sorvane.vst3 VERSION}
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

work=$(mktemp -d "${TMPDIR:-/tmp}/sorvane-ardour.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
export VST3_PATH=$(dirname "$bundle")

show_log() {
    echo "---- $1"
    tail -n 40 "$1"
}

# 1. Ardour's scanner, as Ardour runs it when it finds a new plug-in.
if ! LD_LIBRARY_PATH=$ardour_lib timeout 60 "$scanner" -f -v "$bundle" >"$work/scan.log" 2>&1; then
    show_log "$work/scan.log"
    fail "ardour-vst3-scanner could not scan $bundle"
fi
grep -q "Found Plugin: Sorvane" "$work/scan.log" || { show_log "$work/scan.log"; fail "the scanner found no plug-in named Sorvane"; }
grep -qF "vendor=\"Kestrune\" category=\"Fx\" version=\"$version\"" "$work/scan.log" || { show_log "$work/scan.log"; fail "the scanner cached the wrong identity"; }

# 2. A session with the plug-in on a stereo track.
cat >"$work/session.lua" <<'LUA'
io.stdout:setvbuf ("no")
local folder = arg[1]

local function inSession (what, body)
  local ok, err = pcall (body)
  if not ok then print ("error " .. what .. ": " .. tostring (err)) end
  close_session ()
end

if AudioEngine:set_backend ("None (Dummy)", "", "") == nil then
  print ("error: no dummy audio backend")
  return
end

create_session (folder, "sorvane", 48000)
inSession ("in the new session", function ()
  local track = Session:new_audio_track (2, 2, nil, 1, "Delay", ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):front ()
  local plugin = ARDOUR.LuaAPI.new_plugin (Session, "Sorvane", ARDOUR.PluginType.VST3, "")
  if plugin:isnil () then error ("Ardour knows no VST3 plug-in named Sorvane") end
  if track:add_processor_by_index (plugin, 0, nil, true) ~= 0 then error ("the track refused the plug-in") end

  local p = plugin:to_plugininsert ():plugin (0)
  print ("plugin " .. p:name () .. " by " .. p:maker ())
  print ("count " .. p:parameter_count ())
  for i = 0, p:parameter_count () - 1 do
    print ("param " .. i .. " " .. p:parameter_label (i))
  end

  -- Feedback is parameter 5; half travel is 47.5 %.
  ARDOUR.LuaAPI.set_processor_param (plugin, 5, 0.5)
  Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
  ARDOUR.LuaAPI.usleep (300000)
  print ("rolled " .. Session:transport_sample ())
  Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
  print ("active " .. tostring (plugin:active ()))
  Session:save_state ("", false, false, false, false, false)
end)

load_session (folder, "sorvane")
inSession ("in the reopened session", function ()
  local plugin = Session:route_by_name ("Delay"):nth_plugin (0)
  if plugin:isnil () then error ("the reopened track has no plug-in") end
  print ("reopened " .. plugin:display_name ())
  print ("restored-feedback " .. ARDOUR.LuaAPI.get_processor_param (plugin, 5, true))
end)
print ("done")
LUA

if ! timeout 120 "$lua_session" "$work/session.lua" "$work/session" >"$work/session.log" 2>&1; then
    show_log "$work/session.log"
    fail "ardour7-lua did not finish cleanly"
fi
log=$work/session.log
grep -q '^done$' "$log" || { show_log "$log"; fail "the session script stopped early"; }
if grep -q '^error' "$log"; then
    show_log "$log"
    fail "$(grep -m1 '^error' "$log")"
fi

expect_line() {
    grep -qxF "$1" "$log" || { show_log "$log"; fail "$2 (expected the line \"$1\")"; }
}

expect_line "plugin Sorvane by Kestrune" "Ardour loaded something else"
expect_line "count 18" "Ardour sees the wrong number of parameters"
names=("Bypass" "Sync" "Division" "Time" "Mode" "Feedback" "Tone" "HPF" "Mod Depth" "Mod Rate"
    "Saturation" "Ducking" "Mix" "Output" "Duck Source" "Duck Attack" "Duck Release" "Duck Sens")
for i in "${!names[@]}"; do
    expect_line "param $i ${names[$i]}" "parameter $i is missing or misnamed"
done
expect_line "active true" "the plug-in did not stay active while the session played"
grep -qE '^rolled [1-9][0-9]*$' "$log" || { show_log "$log"; fail "the session never played through the plug-in"; }
expect_line "reopened Sorvane" "the reopened project lost the plug-in"
expect_line "restored-feedback 0.5" "the reopened project lost the Feedback value"

# The project file carries the plug-in's own state blob with the new value.
project=$work/session/sorvane.ardour
chunk=$(sed -n 's:.*<chunk>\([^<]*\).*:\1:p' "$project" | head -n 1)
[ -n "$chunk" ] || fail "the project holds no state chunk for the plug-in"
echo "$chunk" | base64 -d 2>/dev/null | tr -d '\000' | grep -aq 'id="feedback" value="47.5"' \
    || fail "the plug-in's saved state does not hold Feedback 47.5"

echo "Ardour: scanned, loaded on a stereo track, 18 parameters, played, saved and reopened"
