#!/usr/bin/env bash
# Forces other sizes on the real game's window, as window managers and other programs do, and
# checks after each that the game lives, that its whole window shows the headless game's picture
# at the game's own scale (in the middle of the window, on the form's colour, where the window is
# held larger), that its smallest and largest size stay its own, and that it comes back to its
# own size once let go. Under xfwm4, which holds a full-screen window at the screen's size, a
# click must also reach the control drawn under the pointer where the game stands centred.
# WM names the window manager the test starts first: none, openbox or xfwm4. Run on an X server
# of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: forced_size_test.sh GAME GRAB_WINDOW HEADLESS_MATCH SEND_WM_DELETE SET_WINDOW_STATE \
SURROUND PROBE WM"
game=${1:?$usage}
grab_window=${2:?$usage}
headless_match=${3:?$usage}
send_wm_delete=${4:?$usage}
set_window_state=${5:?$usage}
surround=${6:?$usage}
probe=${7:?$usage}
wm=${8:?$usage}

source "$(dirname "$0")/../lib/x11_window.sh"

# The main window's client size, and its colour (clBtnFace) around the game where it is larger.
own_width=353
own_height=412
form_colour="212 208 200"

wm_pid=
# wm_state: after a failure, whether the window manager still runs and where it waits, and what
# it said.
wm_state() {
    process_state "$wm" "$wm_pid"
    echo "$wm said:"
    cat "$work/wm.log"
}
# A game held still (expect_whole) gets its end when it goes on.
trap 'status=$?
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null
    [ "$status" -ne 0 ] && [ -n "$wm_pid" ] && wm_state
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    rm -rf "$work"' EXIT

case $wm in
none) ;;
openbox)
    HOME=$work openbox --sm-disable >"$work/wm.log" 2>&1 &
    wm_pid=$!
    ;;
xfwm4)
    # xfwm4 reads its settings over the session bus; without one it does not start.
    HOME=$work dbus-run-session -- xfwm4 --compositor=off --sm-client-disable \
        >"$work/wm.log" 2>&1 &
    wm_pid=$!
    ;;
*)
    echo "$usage"
    exit 2
    ;;
esac
if [ -n "$wm_pid" ]; then
    # A window manager that runs says so on the root window. xfwm4 may take seconds to load its
    # theme's pictures where it cannot sandbox their decoders, as in a container.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wm_pid" 2>/dev/null || break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || {
        echo "FAIL: $wm did not come up within 30 s: $(cat "$work/wm.log")"
        exit 1
    }
fi
if [ "$wm" = xfwm4 ]; then
    # dbus-run-session ends its session bus, and with it what the bus started for xfwm4 (its
    # settings daemon, the accessibility bus), once xfwm4 has ended; ended itself, it leaves them
    # all running. So the end of the test ends xfwm4.
    wm_pid=$(pgrep -P "$wm_pid" -x xfwm4)
fi

# window_size: sets width and height to the window's client size now.
window_size() {
    read -r width height < <(xwininfo -id "$window" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2}
        END {print w, h}')
}

# expect_whole WHAT [OWN]: within 40 looks 0.1 s apart the window shows the game whole as the
# headless game draws it, centred where the window is larger than the game, on the form's
# colour; with OWN, at the window's own size too. Then its size hints must still pin it to its
# own size. The game is held still (SIGSTOP) while a grab of it is matched, which plays dozens
# of headless games and takes seconds on a busy machine: only the waits for the window then
# count against the first piece's fall, which the match needs to still be on.
expect_whole() {
    local what=$1 own=${2:-} seen= _ x y
    for _ in $(seq 40); do
        sleep 0.1
        kill -0 "$pid" 2>/dev/null || break
        window_size
        [ -n "$own" ] && { [ "$width" != $own_width ] || [ "$height" != $own_height ]; } && {
            seen="a window of $width x $height"
            continue
        }
        x=$(((width - own_width) / 2))
        y=$(((height - own_height) / 2))
        [ "$x" -lt 0 ] && x=0
        [ "$y" -lt 0 ] && y=0
        "$grab_window" "$window" 0 0 "$width" "$height" "$work/window.ppm" || continue
        kill -STOP "$pid" 2>/dev/null
        seen="$width x $height: $("$headless_match" "$work/window.ppm" 1 8)"
        local around=
        [[ $seen == *": at $x $y "* ]] &&
            around=$("$surround" "$work/window.ppm" "$x" "$y" $own_width $own_height)
        kill -CONT "$pid" 2>/dev/null
        [[ $seen == *": at $x $y "* ]] || continue
        [ "$around" = nothing ] || [ "$around" = "uniform $form_colour" ] && break
        seen="$seen, and around the game $around"
    done
    if ! kill -0 "$pid" 2>/dev/null; then
        fail "expected the game to live on after $what; it ended: $(cat "$work/err")"
        exit 1
    fi
    [[ $seen == *": at $x $y "* ]] && { [ "$around" = nothing ] || [ "$around" = "uniform $form_colour" ]; } ||
        fail "expected the game whole${own:+ at its own size} after $what, saw $seen"
    local hints
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    grep -q "program specified minimum size: $own_width by $own_height" <<<"$hints" &&
        grep -q "program specified maximum size: $own_width by $own_height" <<<"$hints" ||
        fail "expected the size hints to hold $own_width x $own_height after $what, saw: $hints"
    [ -n "$own" ] || echo "after $what: $seen"
}

# close_game: closes the game's window as its close box does; the game must end cleanly, with
# no X error on its way.
close_game() {
    x11_close "$send_wm_delete" 10
    grep -q 'X Error' "$work/err" && fail "expected no X error, saw: $(cat "$work/err")"
}

# Each case plays a game of its own, so that the first piece is still falling at every check:
# the headless game is compared with that one. At the first level it falls for some fourteen
# seconds of the game's time, which the checks' waits of a case stay well within.
if [ "$wm" = none ]; then
    # Nobody holds the window at another program's size, so it asks for its own back at once.
    for size in 150x412 800x600 100x50 353x5 200x200 1024x768; do
        x11_start "Crumlet-32 v1.0" "$game"
        xdotool windowsize "$window" "${size%x*}" "${size#*x}" ||
            fail "could not resize the window to $size"
        expect_whole "a resize to $size by another program" own
        close_game
    done
else
    for state in maximized fullscreen; do
        x11_start "Crumlet-32 v1.0" "$game"
        expect_whole "starting under $wm" own
        "$set_window_state" "$window" add $state || fail "could not ask $wm for $state"
        sleep 0.5
        expect_whole "$wm's $state"
        "$set_window_state" "$window" remove $state || fail "could not ask $wm to end $state"
        expect_whole "the end of $wm's $state" own
        close_game
    done
    x11_start "Crumlet-32 v1.0" "$game"
    xdotool windowsize "$window" 800 600 || fail "could not ask for a size of 800 x 600"
    expect_whole "a request of 800 x 600 to $wm" own
    close_game
fi
# The probe's window: 120 x 90 with a box at 10, 10 of 50 x 50 that says "click" when clicked.
# Each click at the box's centred place lands there only once the window has shown itself at the
# forced size, so it is tried until one does; one at the box's place in a window of its own size
# lies in the margin around the game then, and must reach nothing.
if [ "$wm" = xfwm4 ]; then
    x11_start "Probe Window" "$probe"
    "$set_window_state" "$window" add fullscreen || fail "could not ask $wm for fullscreen"
    for _ in $(seq 100); do
        window_size
        [ "$width" = 1024 ] && [ "$height" = 768 ] && break
        sleep 0.1
    done
    [ "$width" = 1024 ] && [ "$height" = 768 ] ||
        fail "expected $wm to hold the probe full-screen at 1024 x 768, saw $width x $height"
    x=$(((width - 120) / 2 + 35))
    y=$(((height - 90) / 2 + 35))
    for _ in $(seq 20); do
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 0.5
        grep -q '^click$' "$work/out" && break
    done
    centred=$(grep -c '^click$' "$work/out")
    [ "$centred" -gt 0 ] ||
        fail "expected a click at the box's place in the centred probe ($x, $y in a window of \
$width x $height) to reach the box; it did not"
    xdotool mousemove --window "$window" 35 35 click 1
    x11_close "$send_wm_delete" 10
    [ "$(grep -c '^click$' "$work/out")" = "$centred" ] ||
        fail "expected a click in the margin around the centred probe to reach nothing; it reached \
the box"
fi
[ "$failures" -eq 0 ] && echo "forced sizes under $wm: the game whole, back at its own size"
exit $((failures > 0))
