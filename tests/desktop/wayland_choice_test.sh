#!/usr/bin/env bash
# Which window system the game takes, with weston on the test's own bare X server so that both
# can be reached: Wayland whenever a compositor can be (WAYLAND_DISPLAY, or wayland-0 in
# XDG_RUNTIME_DIR without it), through the game's own Wayland window with its app id; X11
# through SDL when SDL_VIDEODRIVER=x11 asks for it or the compositor cannot be reached; and
# SDL_VIDEODRIVER=wayland never falls back to X11, but says in one line what it tried. Run on an
# X server of its own (tests/lib/with_xvfb.sh).
set -u
game=${1:?usage: wayland_choice_test.sh GAME}

source "$(dirname "$0")/../lib/x11_window.sh"
source "$(dirname "$0")/../lib/weston.sh"
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; weston_stop; rm -rf "$work"' EXIT
caption="Crumlet-32 v1.0"

# on_wayland WHAT VARIABLE=VALUE...: the game, started with these variables, must open its own
# Wayland window with the game's app id and end cleanly by SIGTERM.
on_wayland() {
    local what=$1 _ seen=
    shift
    env --default-signal "$@" WAYLAND_DEBUG=client "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    for _ in $(seq 100); do
        seen=$(grep -Ec -- \
            '-> xdg_toplevel[@#][0-9]+\.set_app_id\("example\.crumlet32\.Crumlet32"\)' "$work/err")
        [ "$seen" -gt 0 ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    [ "$seen" -gt 0 ] || fail "$what: expected the game's own Wayland window, saw: $(tail -n3 "$work/err")"
    kill -TERM "$pid" 2>/dev/null
    expect_clean_end 10 "SIGTERM ($what)"
}

# on_x11 WHAT VARIABLE=VALUE...: the game must show an X11 window on the test's X server.
on_x11() {
    local what=$1 window
    shift
    env --default-signal "$@" "$game" >"$work/out" 2>"$work/err" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1)
    [ -n "$window" ] || fail "$what: expected an X11 window named $caption, saw none: $(cat "$work/err")"
    kill -TERM "$pid" 2>/dev/null
    expect_clean_end 10 "SIGTERM ($what)"
}

weston_start 1
on_wayland "both displays set" WAYLAND_DISPLAY=crumlet-test
on_x11 "SDL_VIDEODRIVER=x11 under Wayland" WAYLAND_DISPLAY=crumlet-test SDL_VIDEODRIVER=x11
on_x11 "a Wayland display nobody runs, X11 beside it" WAYLAND_DISPLAY=crumlet-none
status=0
timeout 10 env WAYLAND_DISPLAY=crumlet-none SDL_VIDEODRIVER=wayland "$game" >"$work/out" \
    2>"$work/err" || status=$?
expected='crumlet-32: cannot reach the window system with SDL_VIDEODRIVER "wayland", WAYLAND_DISPLAY "crumlet-none": cannot connect to the Wayland display "crumlet-none"'
[ "$status" -eq 1 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && grep -Fqx "$expected" "$work/err" ||
    fail "SDL_VIDEODRIVER=wayland without a compositor: expected status 1 and the one line
$expected
saw status $status and
$(cat "$work/err")"
weston_stop

# A compositor's first socket is found without WAYLAND_DISPLAY.
weston_socket=wayland-0 weston_open --backend=headless-backend.so
on_wayland "wayland-0 in XDG_RUNTIME_DIR" -u WAYLAND_DISPLAY -u DISPLAY
weston_stop

[ "$failures" -eq 0 ] &&
    echo "window system choice: Wayland when reachable, X11 when asked or when it is not," \
        "SDL_VIDEODRIVER=wayland insists"
exit $((failures > 0))
