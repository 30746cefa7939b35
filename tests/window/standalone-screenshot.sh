#!/usr/bin/env bash
# Opens the Standalone app on a virtual X display, photographs the screen and
# checks the editor's window: its size and that it is not blank.
# Usage: standalone-screenshot.sh STANDALONE_APP OUTPUT_PNG
set -euo pipefail
app=$1
shot=$2

if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    local status=$?
    for pid in $app_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display itself, so parallel test runs do not collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" "$app" >"$work/app.log" 2>&1 &
app_pid=$!

# The app's top-level window, once it has taken its full size.
window_geometry() {
    xwininfo -root -tree 2>/dev/null | grep '"Sorvane"' | grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' \
        | awk -Fx '{ split($2, h, "+"); if ($1 >= 880 && h[1] >= 660) { print; exit } }'
}
geometry=
for _ in $(seq 200); do
    geometry=$(window_geometry || true)
    [ -n "$geometry" ] && break
    sleep 0.1
done
if [ -z "$geometry" ]; then
    echo "no Sorvane window of at least 880x660 appeared"
    xwininfo -root -tree | grep '"Sorvane"' || true
    cat "$work/app.log"
    exit 1
fi
sleep 2 # let the editor paint

mkdir -p "$(dirname "$shot")"
import -window root "$shot"

read -r shot_w shot_h < <(identify -format '%w %h\n' "$shot")
[ "$shot_w" = 1280 ] && [ "$shot_h" = 1024 ] || { echo "screenshot is ${shot_w}x${shot_h}"; exit 1; }

echo "window $geometry"
window_png="${shot%.png}-window.png"
/usr/bin/convert "$shot" -crop "$geometry" +repage "$window_png"
spread=$(/usr/bin/convert "$window_png" -colorspace Gray -format '%[fx:standard_deviation]' info:)
echo "window brightness spread $spread"
awk -v s="$spread" 'BEGIN { exit !(s > 0.03) }' || { echo "the window is blank"; exit 1; }
gold=$(/usr/bin/convert "$window_png" -fx 'r > 0.78 && g > 0.55 && b < 0.3' -format '%[fx:mean]' info:)
echo "gold share of the window $gold"
awk -v s="$gold" 'BEGIN { exit !(s > 0.002) }' || { echo "no gold accents: the editor did not paint"; exit 1; }
