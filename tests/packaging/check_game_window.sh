#!/usr/bin/env bash
# Starts the game under a bare X server as a player would and checks its window from outside:
# the caption, the window class that the desktop entry matches its windows by, the size at the
# display's scale with every form pixel shown as one block of colour, and a close that ends the
# game at once and cleanly. Writes what the window shows to SCREENSHOT for a person to look at.
# With XFT_DPI the desktop's density is set first, through Xft.dpi as X11 desktops do; the server
# keeps it after the setter disconnects only because the tests' servers never start afresh
# (tests/lib/xvfb.sh).
# Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: check_game_window.sh GAME SEND_WM_DELETE WINDOW_PIXELS SCALE SCREENSHOT [XFT_DPI]"
game=${1:?$usage}
send_wm_delete=${2:?$usage}
window_pixels=${3:?$usage}
scale=${4:?$usage}
screenshot=${5:?$usage}
xft_dpi=${6:-}

source "$(dirname "$0")/../lib/x11_window.sh"

if [ -n "$xft_dpi" ]; then
    xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$xft_dpi" || exit 1
fi

x11_start "Crumlet-32 v1.0" "$game"

width=$((353 * scale))
height=$((412 * scale))
info=$(xwininfo -id "$window")
grep -q "Width: $width\$" <<<"$info" && grep -q "Height: $height\$" <<<"$info" ||
    fail "the window is not $width x $height at scale $scale: $info"
props=$(xprop -id "$window" WM_CLASS WM_NORMAL_HINTS)
grep -q 'WM_CLASS(STRING) = .*, "Crumlet-32"$' <<<"$props" ||
    fail "the window's class is not Crumlet-32, so the desktop cannot match it: $props"
grep -q "program specified minimum size: $width by $height" <<<"$props" &&
    grep -q "program specified maximum size: $width by $height" <<<"$props" ||
    fail "the window can be resized away from $width x $height: $props"

# The first paint is under way once the window shows; give it a moment to reach the screen.
sleep 0.5
"$window_pixels" "$window" "$scale" "$screenshot" >"$work/pixels" ||
    fail "the window's pixels are not $scale x $scale blocks (see above)"

x11_close "$send_wm_delete" 10

[ "$failures" -eq 0 ] && echo "the game's window: caption, class, $width x $height, crisp at scale $scale, closes cleanly"
exit $((failures > 0))
