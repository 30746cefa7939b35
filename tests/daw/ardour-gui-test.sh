#!/usr/bin/env bash
# Sorvane's editor in Ardour 7's own GUI, driven as a musician drives it: a
# virtual display with a window manager, the mouse and keyboard through
# xdotool, a session holding a track with the VST3 and one with the LV2.
# Ardour's transport is read through its OSC surface, switched on in the
# session for this.
#
# Usage: ardour-gui-test.sh path/to/Sorvane.vst3 VERSION path/to/Sorvane.lv2 keys|CYCLES [FORMAT]
#   keys    for each format: after a click on a knob, Space starts and stops
#           the transport and Ctrl+S saves the session (first checked with
#           the mouse only hovering, which proves the keys are sent at all)
#   CYCLES  for each format, that many rounds of: open the editor, size the
#           host's window other than 4:3 and back, choose 75 %,
#           150 % and 100 % from the editor's size box, close the window by
#           its close button; Ardour must live through them with no X error
#   FORMAT  VST3 or LV2 alone (both by default)
# Exits 77 (skipped) when Ardour 7, the virtual display, openbox, xdotool or
# python3 is missing. Ardour runs with --sync, so that the X errors of its own
# connection are reported at the call that caused them. With
# SORVANE_ARDOUR_GDB=1 it runs under gdb, and each X error and a crash print a
# backtrace into Ardour's log (which SORVANE_ARDOUR_LOG names to keep it): the
# caller's for a request that waits for its reply, as XQueryTree does, on any
# connection. SORVANE_ARDOUR_GDB=sync makes the plug-in's connection
# synchronous too, for the other requests (slower: it can hide a race).
# SORVANE_ARDOUR_PICTURES names a folder for pictures of the plug-in's window
# after each step of the first cycle.
set -euo pipefail

usage="usage: $0 path/to/Sorvane.vst3 VERSION path/to/Sorvane.lv2 keys|CYCLES [VST3|LV2]"
bundle=${1:?$usage}
version=${2:?$usage}
lv2_bundle=${3:?$usage}
mode=${4:?$usage}
formats=${5:-VST3 LV2}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/ardour-setup.sh"

for tool in /usr/bin/ardour Xvfb openbox xdotool xwininfo xprop python3; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/install-deps test)"; exit 77; }
done
case $mode in
    keys) ;;
    *[!0-9]* | '') echo "$usage" >&2; exit 2 ;;
esac
case $formats in
    VST3 | LV2 | "VST3 LV2") ;;
    *) echo "$usage" >&2; exit 2 ;;
esac

# Where the editor's controls lie, as fractions of its window (the same at
# every zoom): the FEEDBACK knob and the size box in the footer.
feedback_knob=(478/880 187/660)
size_box=(772/880 638/660)
# The size box's menu: its choices in order, and where each row's middle
# lies as a fraction of the menu's height, below a title.
zoom_choices=(75 100 125 150 175 200)
zoom_row() { echo "(45 + 22 * $1) / 169"; }
# Where Ardour's main window, as it opens on a 1600 x 1200 screen, has its
# Mix button, and where the mixer then shows the plug-in of the first and of
# the second track.
mix_button=(1325 72)
declare -A strip_plugin=([VST3]="330 214" [LV2]="441 214")

# 1. The session: a stereo track per format, Sorvane on each.
cat "$work/prelude.lua" - >"$work/gui-session.lua" <<'LUA'
inSession ("in the new session", function ()
  for _, format in ipairs ({ { "VST3", ARDOUR.PluginType.VST3 }, { "LV2", ARDOUR.PluginType.LV2 } }) do
    local track = Session:new_audio_track (2, 2, nil, 1, format[1], ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal, true):front ()
    local plugin = ARDOUR.LuaAPI.new_plugin (Session, "Sorvane", format[2], "")
    if plugin:isnil () then error ("Ardour knows no " .. format[1] .. " plug-in named Sorvane") end
    if track:add_processor_by_index (plugin, 0, nil, true) ~= 0 then error ("the track refused the plug-in") end
  end
  Session:save_state ("", false, false, false, false, false)
end)
print ("done")
LUA
run_session "$work/gui-session.lua" "$work/session" "the GUI session"
session_file=$work/session/sorvane.ardour

# Ardour's OSC surface on, answering on a port of ours.
reply_port=$(python3 -c 'import socket; s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
sed -i "s|<Protocol name=\"Open Sound Control (OSC)\"[^>]*/>|<Protocol name=\"Open Sound Control (OSC)\" active=\"1\" address-only=\"1\" remote-port=\"$reply_port\" feedback=\"0\"/>|" "$session_file"
grep -q "remote-port=\"$reply_port\"" "$session_file" || fail "the session has no OSC surface to switch on"

# Ardour's own settings: no first-run wizard, the dummy backend shown and
# started without the Audio/MIDI dialog, no plug-in scan at start.
mkdir -p "$XDG_CONFIG_HOME/ardour7"
touch "$XDG_CONFIG_HOME/ardour7/.a7"
cat >"$XDG_CONFIG_HOME/ardour7/config" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="try-autostart-engine" value="1"/>
    <Option name="discover-plugins-on-start" value="0"/>
  </Config>
  <Extra>
    <AudioMIDISetup>
      <EngineStates>
        <State backend="None (Dummy)" driver="Normal Speed" device="Silence" input-device="" output-device="" sample-rate="48000" buffer-size="1024" n-periods="0" input-latency="0" output-latency="0" lm-input="" lm-output="" active="1" use-buffered-io="0" midi-option="1 in, 1 out, Silence" lru="1"/>
      </EngineStates>
    </AudioMIDISetup>
  </Extra>
</Ardour>
XML

# 2. A display of our own, with a window manager.
stop_pid() {
    local pid=$1
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
}
stop_display() { stop_pid "$xvfb_pid"; }
stop_window_manager() { stop_pid "$openbox_pid"; }

for display in $(seq $((300 + $$ % 500)) $((340 + $$ % 500))); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1600x1200x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    export DISPLAY=:$display
    for _ in $(seq 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break 2
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    stop_pid "$xvfb_pid"
    xvfb_pid=
done
[ -n "${xvfb_pid:-}" ] || { show_log "$work/xvfb.log"; fail "no virtual display would start"; }
stop_at_exit+=(stop_display)
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
stop_at_exit=(stop_window_manager "${stop_at_exit[@]}")
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# Saves a picture of the screen next to the other tests' output, for a
# failure's report.
snapshot() {
    [ -n "${SORVANE_TEST_OUTPUT:-}" ] && command -v import >/dev/null || return 0
    mkdir -p "$SORVANE_TEST_OUTPUT"
    import -window root "$SORVANE_TEST_OUTPUT/ardour-gui-$1.png" 2>/dev/null || true
    echo "screen saved: $SORVANE_TEST_OUTPUT/ardour-gui-$1.png"
}
ardour_log=${SORVANE_ARDOUR_LOG:-$work/ardour.log}
gui_fail() {
    snapshot "failure-${format:-start}"
    show_log "$ardour_log"
    fail "$*"
}

# 3. Ardour's GUI on the session.
ardour_program=/usr/lib/ardour7/ardour-7.3.0~ds0
every_connection_synchronous=
[ "${SORVANE_ARDOUR_GDB:-0}" = sync ] && every_connection_synchronous='set var *(int *) &_Xdebug = 1'
cat >"$work/gdb-commands" <<GDB
set pagination off
set confirm off
set print thread-events off
handle SIGPIPE SIGUSR1 SIGUSR2 SIG32 SIG33 SIG34 nostop noprint pass
set breakpoint pending on
break XOpenDisplay
run
$every_connection_synchronous
delete
break _XError
commands
silent
printf "X error, backtrace:\n"
bt 30
continue
end
continue
printf "Ardour stopped:\n"
thread apply all bt 30
GDB
start_ardour() {
    if [ "${SORVANE_ARDOUR_GDB:-0}" != 0 ]; then
        # What /usr/bin/ardour sets before it runs the program.
        GTK_PATH=/etc/ardour7:$ardour_lib LD_LIBRARY_PATH=$ardour_lib ARDOUR_DATA_PATH=/usr/share/ardour7 \
            ARDOUR_CONFIG_PATH=/etc/ardour7 ARDOUR_DLL_PATH=$ardour_lib VAMP_PATH=$ardour_lib/vamp ARDOUR_SELF=ardour \
            gdb -batch -x "$work/gdb-commands" --args "$ardour_program" --no-splash --no-announcements --sync "$session_file" \
            >"$ardour_log" 2>&1 </dev/null &
    else
        ardour --no-splash --no-announcements --sync "$session_file" >"$ardour_log" 2>&1 </dev/null &
    fi
    ardour_pid=$!
}
stop_ardour() { stop_pid "$ardour_pid"; }
start_ardour
stop_at_exit=(stop_ardour "${stop_at_exit[@]}")

# Waits up to $1 tenths of a second for a visible window whose name matches
# $2; prints its id.
wait_for_window() {
    local tenths=$1 name=$2 id
    for _ in $(seq "$tenths"); do
        id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) && [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$ardour_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
main_window=$(wait_for_window 900 '^sorvane - Ardour$') || gui_fail "Ardour's editor window never showed the session"

# Ardour's OSC server listens on 3819, or on the next free port: the one
# that answers to our reply port is ours.
for port in $(seq 3819 3838); do
    [ -n "$(python3 "$here/ardour-osc.py" "$port" "$reply_port" /transport_speed)" ] && osc_port=$port && break
done
[ -n "${osc_port:-}" ] || gui_fail "Ardour's OSC surface did not answer"
osc() { python3 "$here/ardour-osc.py" "$osc_port" "$reply_port" "$1"; }

# Whether the transport rolls ("yes"/"no"), after waiting up to a second and
# a half for the state wanted ($1).
transport_rolls() {
    local want=$1 now=
    for _ in $(seq 15); do
        case $(osc /transport_speed) in
            0.0) now=no ;;
            '') now= ;;
            *) now=yes ;;
        esac
        [ "$now" = "$want" ] && break
        sleep 0.1
    done
    echo "${now:-unknown}"
}
[ "$(transport_rolls no)" = no ] || gui_fail "Ardour's transport does not answer over OSC, or rolls from the start"

# The main window shows the mixer (its Mix button, top right), where a
# double-click on a plug-in opens its window.
xdotool mousemove --window "$main_window" "${mix_button[@]}" sleep 0.2 click 1 sleep 1

# xwininfo on a window, which without an id would wait for a click instead.
window_info() {
    [ -n "$1" ] || return 1
    xwininfo -id "$@" 2>/dev/null
}

# Prints "ID X Y W H" of the plug-in's own window inside Ardour's window
# $1: the deepest window there larger than a button.
editor_window() {
    window_info "$1" -tree | awk '
        / 0x[0-9a-f]+ / && match($0, /[0-9]+x[0-9]+[-+][-0-9]+[-+][-0-9]+ +[-+][-0-9]+[-+][-0-9]+$/) {
            split(substr($0, RSTART), f, /[x+ ]+/)
            depth = match($0, /[^ ]/)
            if (f[1] > 100 && f[2] > 100 && depth > best) { best = depth; found = $1 " " f[5] " " f[6] " " f[1] " " f[2] }
        }
        END { print found }'
}

# Moves the mouse to a point of the editor given as fractions of its window.
point_at() {
    local id x y w h
    read -r id x y w h <<<"$(editor_window "$plugin_window")"
    [ -n "$w" ] || gui_fail "$format: the editor has no window of its own inside Ardour's"
    xdotool mousemove "$((x + w * $1))" "$((y + h * $2))"
    sleep 0.3
}

open_editor() {
    read -r x y <<<"${strip_plugin[$format]}"
    xdotool mousemove --window "$main_window" "$x" "$y" sleep 0.2 click --repeat 2 --delay 80 1
    plugin_window=$(wait_for_window 100 "^$format: Sorvane") || gui_fail "$format: a double-click on the plug-in in the mixer strip opened no window"
    for _ in $(seq 50); do
        [ -n "$(editor_window "$plugin_window")" ] && return 0
        sleep 0.1
    done
    gui_fail "$format: Ardour's plug-in window never held the editor"
}

# The window manager's frame around Ardour's plug-in window: "X Y W".
frame_geometry() {
    local frame
    frame=$(window_info "$plugin_window" -tree | awk '/Parent window id/ {print $4}')
    window_info "$frame" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width/ {w = $2} END {print x, y, w}'
}

# Clicks the window's close button, again while the window stays (the frame
# may still be moving after a resize).
close_editor() {
    local x y w
    for _ in 1 2 3; do
        read -r x y w <<<"$(frame_geometry)"
        xdotool mousemove "$((x + w - 10))" "$((y + 10))" sleep 0.2 click 1
        for _ in $(seq 30); do
            case $(window_info "$plugin_window") in *IsViewable*) ;; *) return 0 ;; esac
            sleep 0.1
        done
    done
    gui_fail "$format: the close button did not close the plug-in window"
}

# Which window has the keyboard, said in the plug-in's terms.
focus_owner() {
    local focus editor
    focus=$(xdotool getwindowfocus -f 2>/dev/null || echo 0)
    read -r editor _ <<<"$(editor_window "$plugin_window")"
    if [ "$((focus))" = "$((editor))" ]; then
        echo "the editor's own window ($(printf '0x%x' "$focus"))"
    else
        echo "window $(printf '0x%x' "$focus") ($(xdotool getwindowname "$focus" 2>/dev/null || echo unnamed))"
    fi
}

saved_at() { date -r "$session_file" +%s%N; }

# Ctrl+S saved the session after $1 (its time stamp before)?
session_saved_since() {
    for _ in $(seq 30); do
        [ "$(saved_at)" != "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# Space twice and Ctrl+S reach Ardour; $1 says when, for the messages.
expect_host_keys() {
    local when=$1 before
    xdotool key space
    [ "$(transport_rolls yes)" = yes ] || gui_fail "$format: Space did not start Ardour's transport $when; the keyboard is with $(focus_owner)"
    xdotool key space
    [ "$(transport_rolls no)" = no ] || gui_fail "$format: a second Space did not stop Ardour's transport $when"
    before=$(saved_at)
    xdotool key ctrl+s
    session_saved_since "$before" || gui_fail "$format: Ctrl+S did not save the session $when; the keyboard is with $(focus_owner)"
}

# The size box's menu while it shows (JUCE names its window "menu").
shown_menu() {
    local id
    for id in $(xwininfo -root -children | awk '/"menu"/ {print $1}'); do
        case $(window_info "$id") in *IsViewable*) echo "$id" && return 0 ;; esac
    done
    return 1
}

# Chooses zoom $1 % from the editor's size box.
choose_zoom() {
    local i menu x y w h
    # On a busy machine a click can go unseen: the box is clicked again
    # while no menu shows.
    for _ in 1 2 3; do
        point_at "${size_box[@]}"
        xdotool click 1
        for _ in $(seq 30); do
            menu=$(shown_menu) && break 2
            sleep 0.1
        done
    done
    [ -n "$menu" ] || gui_fail "$format: the size box opened no menu ($(sizes))"
    for i in "${!zoom_choices[@]}"; do [ "${zoom_choices[$i]}" = "$1" ] && break; done
    read -r x y w h <<<"$(window_info "$menu" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width/ {w = $2} /Height/ {h = $2} END {print x, y, w, h}')"
    # A menu takes no click in its first quarter of a second: it is clicked
    # again while it stays open.
    for _ in 1 2 3; do
        xdotool mousemove "$((x + w / 4))" "$((y + h * $(zoom_row "$i")))" sleep 0.5 click 1
        for _ in $(seq 10); do
            shown_menu >/dev/null || { settle; return 0; }
            sleep 0.1
        done
    done
    gui_fail "$format: the size box's menu did not take the click on $1 %"
}

# Ardour still there, and no X error in its log.
expect_ardour_alive() {
    kill -0 "$ardour_pid" 2>/dev/null || gui_fail "$format: Ardour ended $1"
    if grep -q -e 'X Window System error' -e '^X error' "$ardour_log"; then
        gui_fail "$format: an X error $1: $(grep -m1 -A3 -e 'X Window System error' -e '^X error' "$ardour_log" | tr '\n' ' ')"
    fi
}

# Waits until the editor's window and Ardour's keep their sizes for half a
# second (three seconds at most): both follow a zoom or a drag in steps.
settle() {
    local last= now
    for _ in $(seq 6); do
        sleep 0.5
        now=$(sizes)
        [ "$now" = "$last" ] && return 0
        last=$now
    done
}

# A picture of Ardour's plug-in window after step $1 of the first cycle, when
# asked for; prints the sizes.
step_done() {
    if [ "$cycle" = 1 ] && [ -n "${SORVANE_ARDOUR_PICTURES:-}" ]; then
        mkdir -p "$SORVANE_ARDOUR_PICTURES"
        import -window "$plugin_window" "$SORVANE_ARDOUR_PICTURES/$format-$1.png" 2>/dev/null || true
    fi
    [ "$cycle" != 1 ] || echo "$format: $1: $(sizes)"
}

sizes() {
    local id x y w h
    read -r id x y w h <<<"$(editor_window "$plugin_window")"
    echo "editor ${w}x$h in Ardour's $(window_info "$plugin_window" | awk '/Width/ {w = $2} /Height/ {h = $2} END {print w "x" h}')"
}

# The keys, for one format.
check_keys() {
    open_editor
    point_at "${feedback_knob[@]}"
    expect_host_keys "with the mouse over the editor"
    xdotool click 1
    sleep 0.3
    echo "$format: after a click on FEEDBACK the keyboard is with $(focus_owner)"
    expect_host_keys "after a click on a knob"
    close_editor
    echo "$format: after a click on a knob Space started and stopped the transport and Ctrl+S saved"
}

# Makes the editor's window 4:3 again, where the size box lies where it
# always does: never smaller than it is, since Ardour may not let it shrink.
four_by_three_again() {
    local id x y w h bar width
    read -r id x y w h <<<"$(editor_window "$plugin_window")"
    bar=$(($(window_info "$plugin_window" | awk '/Height/ {print $2}') - h))
    width=$(((w > h * 4 / 3 ? w : h * 4 / 3) + 3))
    width=$((width - width % 4))
    xdotool windowsize "$plugin_window" "$width" "$((width * 3 / 4 + bar))"
    settle
}

# The close loop, for one format. The host's drags come first, at 100 %:
# Ardour keeps a plug-in window from shrinking below the last size the
# editor asked for.
check_close_loop() {
    for cycle in $(seq "$mode"); do
        open_editor
        echo "$format: cycle $cycle opened: $(sizes)"
        # Wider than 4:3, then taller.
        for host_size in 1180x860 900x960; do
            xdotool windowsize "$plugin_window" "${host_size%x*}" "${host_size#*x}"
            settle
            step_done "host-$host_size"
        done
        four_by_three_again
        step_done host-4x3-again
        for zoom in 75 150 100; do
            choose_zoom "$zoom"
            step_done "zoom-$zoom"
        done
        close_editor
        expect_ardour_alive "in cycle $cycle"
    done
    echo "$format: $mode cycles of open, host resize, zoom from the size box and close; Ardour lived through them"
}

# Each format in a subshell of its own, so that one's failure still lets the
# other run (started in the background, where errexit holds).
failed=()
for format in $formats; do
    if [ "$mode" = keys ]; then check_keys & else check_close_loop & fi
    wait $! && continue
    failed+=("$format")
    # The failed round may have left its window open over the mixer.
    plugin_window=$(wait_for_window 1 "^$format: Sorvane") && close_editor
done
[ "${#failed[@]}" -eq 0 ] || fail "in ${failed[*]} (above)"
expect_ardour_alive "at the end"
