#!/usr/bin/env bash
# Input as the desktop gives it, through the probe program's real window: the keypad with
# NumLock off and on, and double clicks by the desktop's limits, with no settings manager, with
# one that publishes its own and with one that publishes bytes cut short. Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
probe=${1:?usage: input_test.sh PROBE SEND_WM_DELETE PUBLISH_XSETTINGS}
send_wm_delete=${2:?usage: input_test.sh PROBE SEND_WM_DELETE PUBLISH_XSETTINGS}
publish_xsettings=${3:?usage: input_test.sh PROBE SEND_WM_DELETE PUBLISH_XSETTINGS}

source "$(dirname "$0")/../../lib/x11_window.sh"

manager=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$manager" ] && kill "$manager"; rm -rf "$work"' EXIT

# publish SETTINGS...: runs a settings manager publishing them until stop_publishing.
publish() {
    mkfifo "$work/manager"
    "$publish_xsettings" "$@" >"$work/manager" &
    manager=$!
    local line
    read -r -t 10 line <"$work/manager"
    [ "$line" = ready ] || fail "the settings manager did not start: $*"
}

stop_publishing() {
    kill "$manager"
    wait "$manager" 2>/dev/null
    manager=
    rm -f "$work/manager"
}

# expect_probe WHAT EXPECTED: closes the probe and compares what reached it.
expect_probe() {
    x11_close "$send_wm_delete" 10
    local got
    got=$(cat "$work/out")
    [ "$got" = "$1" ] || fail "$2: the probe reported"$'\n'"$got"$'\n'"instead of"$'\n'"$1"
}

# The keypad's keys by their X key codes, so that NumLock alone says what they are: 83 holds
# 4 and a left arrow, 80 holds 8 and an up arrow, 85 6 and right, 88 2 and down.
x11_start "Probe Window" "$probe"
xdotool windowfocus --sync "$window"
xdotool key 83 80 85 88
xdotool key Num_Lock
xdotool key 83 80
# Shift (key code 50) turns NumLock's digits back into arrows while it is held.
xdotool keydown 50 key 83 keyup 50
xdotool key Num_Lock
xdotool key 83
# Two presses at one place at once are a double click, whose second press clicks no more; two
# presses 10 pixels apart are two clicks, although SDL itself counts up to 32 pixels as one place.
xdotool mousemove --window "$window" 20 20 click --repeat 2 --delay 50 1
sleep 0.6
xdotool mousemove --window "$window" 20 20 click 1 mousemove --window "$window" 30 20 click 1
sleep 0.5
expect_probe $'key 37\nkey 38\nkey 39\nkey 40\nkey 144\nkey 100\nkey 104\nkey 16 shift\nkey 37 shift\nkey 144\nkey 37\nclick\nclick\nclick\nclosed' \
    "keypad and conventional double clicks"

# A desktop with slow, loose double clicks: two presses 600 ms and 19 pixels apart are one.
publish Net/DoubleClickTime=2000 Net/DoubleClickDistance=20
x11_start "Probe Window" "$probe"
xdotool mousemove --window "$window" 15 20 click 1
sleep 0.6
xdotool mousemove --window "$window" 34 20 click 1
sleep 0.5
expect_probe $'click\nclosed' "the published double-click limits"
stop_publishing

# A settings manager whose bytes are cut short: one line says so and the conventional limits
# hold, so two quick presses 10 pixels apart are two clicks.
publish --cut Net/DoubleClickDistance=20
x11_start "Probe Window" "$probe"
xdotool mousemove --window "$window" 20 20 click 1 mousemove --window "$window" 30 20 click 1
sleep 0.5
expect_probe $'click\nclick\nclosed' "settings cut short"
stop_publishing
# The sanitizers' summary of suppressed leaks may follow on standard error; the program's own
# lines are the ones that name it.
said=$(grep '^window_probe: ' "$work/err")
[ "$(wc -l <<<"$said")" -eq 1 ] &&
    grep -q "XSettings.*not readable.*; double clicks take 400 ms and 5 pixels$" <<<"$said" ||
    fail "settings cut short: expected one line on standard error about them, saw: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "input: keypad, double clicks by the desktop's limits and bad settings all as expected"
exit $((failures > 0))
