#!/usr/bin/env bash
# Loads the built Sorvane.vst3 into Ardour as a user would: Ardour's own
# out-of-process scanner caches it, then a headless session (dummy audio
# backend) puts it on a stereo track by name, plays a little, reads the
# parameters back, saves the project, reopens it and checks the restored
# value. Then the LV2 build, found through LV2_PATH: on a track with its
# sidechain fed by a second track, a factory preset loaded, played, saved
# and reopened, the reopened instance's own state holding the preset.
# Everything Ardour writes stays in a temporary folder.
#
# Usage: ardour-session-test.sh path/to/Sorvane.vst3 VERSION path/to/Sorvane.lv2 path/to/sorvane-render
# (VERSION: the build's; the renderer lists the parameters Ardour must show).
# Exits 77 (skipped) when Ardour 7 is not installed.
set -euo pipefail

usage="usage: $0 path/to/Sorvane.vst3 VERSION path/to/Sorvane.lv2 path/to/sorvane-render"
bundle=${1:?$usage}
version=${2:?$usage}
lv2_bundle=${3:?$usage}
render=${4:?$usage}
# 1. The set-up, Ardour's scanner caching the bundle among it.
. "$(dirname "$0")/ardour-setup.sh"

# 2. A session with the plug-in on a stereo track.
cat "$work/prelude.lua" - >"$work/session.lua" <<'LUA'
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
  playAndSave (plugin, "")
end)

load_session (folder, "sorvane")
inSession ("in the reopened session", function ()
  local plugin = reopenedPlugin ("Delay")
  print ("reopened " .. plugin:display_name ())
  print ("restored-feedback " .. ARDOUR.LuaAPI.get_processor_param (plugin, 5, true))

  -- A host program: Slapback turns Sync off and sets the Stereo mode, both
  -- on (Ping-Pong) in the settings before.
  local p = plugin:to_plugininsert ():plugin (0)
  print ("program " .. tostring (p:load_preset (p:preset_by_label ("Slapback"))))
  print ("program-sync " .. ARDOUR.LuaAPI.get_processor_param (plugin, 1, true))
  print ("program-mode " .. ARDOUR.LuaAPI.get_processor_param (plugin, 4, true))
end)
print ("done")
LUA

run_session "$work/session.lua" "$work/session" "the session"

expect_line "plugin Sorvane by Kestrune" "Ardour loaded something else"
# The names in host order, as the renderer lists them: "  ID  Name  range...".
mapfile -t names < <(timeout 60 "$render" --list --plugin "$bundle" | sed -n '/^Parameters/,/^$/s/^  [^ ]* *\(.*\)/\1/p' | sed 's/  .*//')
[ "${#names[@]}" -gt 0 ] || fail "sorvane-render --list named no parameters"
expect_line "count ${#names[@]}" "Ardour sees the wrong number of parameters"
for i in "${!names[@]}"; do
    expect_line "param $i ${names[$i]}" "parameter $i is missing or misnamed"
done
expect_line "active true" "the plug-in did not stay active while the session played"
grep -qE '^rolled [1-9][0-9]*$' "$log" || { show_log "$log"; fail "the session never played through the plug-in"; }
expect_line "reopened Sorvane" "the reopened project lost the plug-in"
expect_line "restored-feedback 0.5" "the reopened project lost the Feedback value"
expect_line "program true" "Ardour could not load the Slapback program"
expect_line "program-sync 0.0" "Ardour does not show the program's Sync"
expect_line "program-mode 0.0" "Ardour does not show the program's Mode"

# The project file carries the plug-in's own state blob with the new value.
project=$work/session/sorvane.ardour
chunk=$(sed -n 's:.*<chunk>\([^<]*\).*:\1:p' "$project" | head -n 1)
[ -n "$chunk" ] || fail "the project holds no state chunk for the plug-in"
echo "$chunk" | base64 -d 2>/dev/null | tr -d '\000' | grep -aq 'id="feedback" value="47.5"' \
    || fail "the plug-in's saved state does not hold Feedback 47.5"

# 3. The LV2 build with its sidechain connected. JUCE's LV2 parameters are
# properties, not control ports, so the settings come from a preset; the
# reopened instance saves its state again under another snapshot (Ardour
# writes a new state folder only if the state changed), and that state,
# decoded, must hold the preset's values.
cat "$work/prelude.lua" - >"$work/lv2-session.lua" <<'LUA'
-- The framework's own base 64: the byte count, a dot, six bits a character,
-- lowest bit first.
local function decodeState (text)
  local alphabet = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"
  local size, chars = text:match ("^(%d+)%.(.*)$")
  if size == nil then return "" end
  local bytes = {}
  for i = 1, tonumber (size) do bytes[i] = 0 end
  for i = 1, #chars do
    local v = alphabet:find (chars:sub (i, i), 1, true) - 1
    for j = 0, 5 do
      local bit = (i - 1) * 6 + j
      local byte = (bit >> 3) + 1
      if byte <= #bytes and (v >> j) & 1 == 1 then bytes[byte] = bytes[byte] | (1 << (bit & 7)) end
    end
  end
  local out = {}
  for i, b in ipairs (bytes) do out[i] = string.char (b) end
  return table.concat (out)
end

local function readFile (path)
  local file = io.open (path)
  if file == nil then return "" end
  local text = file:read ("a")
  file:close ()
  return text
end

-- The plug-in's state as a snapshot names it: Ardour keeps the state folder
-- of the last save when the instance's state has not changed since.
local function savedState (snapshot, pluginId)
  local stateFolder = readFile (folder .. "/" .. snapshot .. ".ardour"):match ('state%-dir="([^"]*)"') or "none"
  local ttl = readFile (folder .. "/plugins/" .. pluginId .. "/" .. stateFolder .. "/state.ttl")
  return decodeState (ttl:match ('StateString> "([^"]*)"') or "")
end

inSession ("in the new LV2 session", function ()
  local delay, key
  for t in Session:new_audio_track (2, 2, nil, 2, "Track", ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):iter () do
    if delay == nil then delay = t else key = t end
  end
  local plugin = ARDOUR.LuaAPI.new_plugin (Session, "Sorvane", ARDOUR.PluginType.LV2, "")
  if plugin:isnil () then error ("Ardour knows no LV2 plug-in named Sorvane") end
  if delay:add_processor_by_index (plugin, 0, nil, true) ~= 0 then error ("the track refused the plug-in") end
  local insert = plugin:to_plugininsert ()
  print ("lv2-plugin " .. insert:plugin (0):name () .. " by " .. insert:plugin (0):maker ())
  print ("lv2-inputs " .. insert:natural_input_streams ():n_audio ())

  if not delay:add_sidechain (plugin) then error ("no sidechain input") end
  local sidechain = insert:sidechain_input ()
  for c = 0, 1 do
    sidechain:connect (sidechain:audio (c), key:output ():audio (c):name (), nil)
    print ("lv2-sidechain " .. c .. " " .. tostring (sidechain:audio (c):connected_to (key:output ():audio (c):name ())))
  end

  local p = insert:plugin (0)
  print ("lv2-preset " .. tostring (p:load_preset (p:preset_by_label ("Slapback"))))
  playAndSave (plugin, "lv2-")
end)

load_session (folder, "sorvane")
inSession ("in the reopened LV2 session", function ()
  local plugin = reopenedPlugin ("Track 1")
  print ("lv2-reopened " .. plugin:display_name ())
  Session:save_state ("again", false, false, false, false, false)
  local state = savedState ("again", plugin:to_stateful ():id ():to_s ())
  print ("lv2-restored-preset " .. (state:match ('presetName="([^"]*)"') or "none"))
  print ("lv2-restored-time " .. (state:match ('id="timeMs" value="([^"]*)"') or "none"))
end)
print ("done")
LUA

run_session "$work/lv2-session.lua" "$work/lv2-session" "the LV2 session"
expect_line "lv2-plugin Sorvane by Kestrune" "Ardour loaded something else as LV2"
expect_line "lv2-inputs 4" "Ardour does not see the main and sidechain inputs"
expect_line "lv2-sidechain 0 true" "the sidechain's left input is not connected"
expect_line "lv2-sidechain 1 true" "the sidechain's right input is not connected"
expect_line "lv2-preset true" "Ardour could not load the Slapback preset"
expect_line "lv2-active true" "the LV2 plug-in did not stay active while the session played"
grep -qE '^lv2-rolled [1-9][0-9]*$' "$log" || { show_log "$log"; fail "the LV2 session never played through the plug-in"; }
expect_line "lv2-reopened Sorvane" "the reopened project lost the LV2 plug-in"
expect_line "lv2-restored-preset Slapback" "the reopened LV2 instance did not get its state back"
expect_line "lv2-restored-time 120.0" "the reopened LV2 instance lost the preset's delay time"

echo "Ardour: scanned, loaded on a stereo track, ${#names[@]} parameters, played, saved and reopened; the LV2 build with its sidechain connected played, saved and reopened with its preset"
