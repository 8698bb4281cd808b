#!/usr/bin/env bash
# Plays the real game under the desktops people use, by hand (not part of the test command: the
# compositors cost more to start than a test is worth): under mutter and KWin on Wayland, and
# under xfwm4 and openbox on a bare X server. In each the game must start, take keys where they
# can be sent from outside (xdotool on X11, mutter's remote desktop interface; KWin has none),
# close with status 0 when the desktop closes it (the close shortcut or a window-manager
# script) and stay 353 x 412 when maximised, made full-screen or asked for another size. Says
# what it saw in each and exits non-zero when anything failed.
# Installs what it needs (CRUMLET_DESKTOP_PACKAGES in scripts/lib/packages.sh).
#
#   tests/desktop/desktops_by_hand.sh BUILD_DIR [DESKTOP...]
#
# BUILD_DIR is a build tree with the tests (the dev preset); DESKTOP is any of mutter, kwin,
# xfwm4 and openbox, all four unless named.
set -u
usage="usage: desktops_by_hand.sh BUILD_DIR [mutter|kwin|xfwm4|openbox...]"
build=$(realpath "${1:?$usage}")
shift
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(mutter kwin xfwm4 openbox)
here=$(dirname "$(realpath "$0")")
source_dir=$here/../..
game=$build/app/crumlet-32
for tool in "$game" "$build/tests/desktop/grab_window" "$build/tests/desktop/piece_shift" \
    "$build/tests/desktop/headless_match" "$build/tests/desktop/surround" \
    "$build/tests/platform/send_wm_delete"; do
    [ -x "$tool" ] || { echo "$build has no $tool; build the dev preset first"; exit 2; }
done

if [ -z "${CRUMLET_DESKTOP_INSIDE:-}" ]; then
    source "$source_dir/scripts/lib/packages.sh"
    crumlet_install_packages "${CRUMLET_DESKTOP_PACKAGES[@]}" || exit 1
fi

# The size the game's window must keep, in pixels at scale 1.
width=353
height=412

# wayland_round NAME COMPOSITOR...: runs the compositor with no X11, the game on it with the
# Wayland protocol traced, and reports the sizes the compositor asked for and the game's frames.
# Runs inside a desktop bus of its own (dbus-run-session).
wayland_round() {
    local name=$1
    shift
    source "$here/../lib/tally.sh"
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_CONFIG_HOME=$work/home/.config
    mkdir -p "$HOME"
    unset DISPLAY WAYLAND_DISPLAY
    "$@" >"$work/compositor.log" 2>&1 &
    local compositor=$! socket='' _
    for _ in $(seq 300); do
        socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -name 'wayland-*' -type s | head -n1)
        [ -n "$socket" ] && break
        kill -0 "$compositor" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$socket" ]; then
        echo "FAIL: $name: no Wayland socket within 30 s:"
        tail -n 20 "$work/compositor.log"
        kill "$compositor" 2>/dev/null
        return 1
    fi
    WAYLAND_DISPLAY=$(basename "$socket") WAYLAND_DEBUG=client "$game" >"$work/out" \
        2>"$work/trace" &
    local game_pid=$!
    sleep 3
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid"
        fail "$name: the game ended within 3 s with status $?: $(grep -v '^\[' "$work/trace")"
        kill "$compositor" 2>/dev/null
        return 1
    fi
    echo "$name: the game runs"

    # Each compositor's own way to press a key, maximise and restore the window, and close it
    # as its close box would; SIGTERM where a compositor has none.
    local closed_by=SIGTERM
    if "${name}_keys" 0xff51; then
        grep -q -E 'wl_keyboard@[0-9]+\.key\([0-9]+, [0-9]+, 105, 1\)' "$work/trace" &&
            echo "$name: a Left key reached the game" ||
            fail "$name: a Left key was sent, the game saw none"
    fi
    if "${name}_maximise" true; then
        sleep 2
        expect_kept_size maximise
        "${name}_maximise" false
        sleep 2
        expect_kept_size restore
    fi
    "${name}_close" && closed_by="$name's close of its window" || kill -TERM "$game_pid"
    local status=0 _
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fail "$name: the game still runs 10 s after $closed_by"
        kill -KILL "$game_pid"
    fi
    wait "$game_pid" || status=$?
    [ "$status" -eq 0 ] && echo "$name: closed by $closed_by with status 0" ||
        fail "$name: closed by $closed_by with status $status"
    echo "$name: the compositor asked for (xdg_toplevel.configure): $(configures "$work/trace")"
    echo "$name: the game's frames (wl_buffer sizes, in order): $(buffer_sizes "$work/trace")"
    echo "$name: the game's own title bars (wl_buffer sizes, in order): \
$(title_bars "$work/trace")"
    local errors
    errors=$(grep -v -e '^\[' -e '^ *$' "$work/trace")
    [ -z "$errors" ] || echo "$name: the game's standard error, besides the trace:"$'\n'"$errors"
    kill "$compositor" 2>/dev/null
    wait "$compositor" 2>/dev/null
    [ "$failures" -eq 0 ]
}

# configures TRACE: the distinct sizes the compositor's xdg_toplevel.configure events named.
configures() {
    sed -n 's/.*xdg_toplevel@[0-9]*\.configure(\(-\?[0-9]*\), \(-\?[0-9]*\),.*/\1x\2/p' "$1" |
        uniq | tr '\n' ' '
}

# buffer_sizes TRACE: the sizes of the buffers the game made for its frames, each run of one
# size once; the buffers of its own title bar, 20 units high, are not frames.
buffer_sizes() {
    sed -n 's/.*wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1x\2/p' "$1" |
        awk -F x -v width="$width" '$2 % 20 != 0 || $1 / width != $2 / 20' | uniq | tr '\n' ' '
}

# title_bars TRACE: the sizes of the title bars the game drew itself, each run of one size once.
title_bars() {
    sed -n 's/.*wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, \([0-9]*\), \([0-9]*\),.*/\1x\2/p' "$1" |
        awk -F x -v width="$width" '$2 % 20 == 0 && $1 / width == $2 / 20' | uniq | tr '\n' ' '
}

# kwin_script SOURCE: loads and runs a script in KWin through its desktop bus interface.
kwin_script() {
    local file=$work/script-$RANDOM.js reply id
    printf '%s\n' "$1" >"$file"
    reply=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
        org.kde.kwin.Scripting.loadScript "string:$file" "string:crumlet-$RANDOM" 2>&1) || {
        echo "kwin: cannot load a script: $reply"
        return 1
    }
    id=$(awk '/int32/ {print $2}' <<<"$reply")
    dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
        org.kde.kwin.Script.run >/dev/null 2>&1 ||
        dbus-send --session --print-reply --dest=org.kde.KWin "/$id" \
            org.kde.kwin.Script.run >/dev/null
}

# expect_kept_size WHAT: says what the compositor asked for and what the game sent since the
# last call, and fails unless every frame the game sent was 353 x 412.
trace_seen=0
expect_kept_size() {
    local asked sent
    asked=$(configures <(tail -n +"$((trace_seen + 1))" "$work/trace"))
    sent=$(buffer_sizes <(tail -n +"$((trace_seen + 1))" "$work/trace"))
    trace_seen=$(wc -l <"$work/trace")
    echo "$name: after $1 the compositor asked for ${asked:-nothing}, the game sent ${sent:-nothing}"
    [ -z "$(tr ' ' '\n' <<<"$sent" | grep -v -x -e "${width}x$height" -e '')" ] ||
        fail "$name: after $1 the game sent frames of $sent instead of keeping ${width}x$height"
    local last
    last=$(buffer_sizes "$work/trace" | awk '{print $NF}')
    [ "$last" = "${width}x$height" ] ||
        fail "$name: after $1 the game's last frame is $last, not ${width}x$height"
}

# mutter takes keys, and its own shortcuts, from a remote desktop session on the desktop bus.
mutter_keys() { "$here/mutter_keys.py" "$@"; }
# Super+Up maximises, Super+Down restores.
mutter_maximise() {
    trace_seen=$(wc -l <"$work/trace")
    if [ "$1" = true ]; then mutter_keys 0xffeb+0xff52; else mutter_keys 0xffeb+0xff54; fi
}
mutter_close() { mutter_keys 0xffe9+0xffc1; }

# KWin offers no way to send keys from outside; scripts maximise and close its windows.
kwin_keys() { return 1; }
kwin_each_game_window() {
    kwin_script '
        var windows = workspace.clientList();
        for (var i = 0; i < windows.length; i++) {
            if (windows[i].caption.indexOf("Crumlet-32") === 0) { windows[i].'"$1"'; }
        }'
}
kwin_maximise() {
    trace_seen=$(wc -l <"$work/trace")
    kwin_each_game_window "setMaximize($1, $1)"
}
kwin_close() { kwin_each_game_window "closeWindow()"; }

# x11_round NAME WM...: runs the window manager on a bare X server, the game under it, and
# checks keys, maximise, fullscreen, a resize request and the close.
x11_round() {
    local name=$1
    shift
    source "$here/../lib/xvfb.sh"
    source "$here/../lib/x11_window.sh"
    export HOME=$work/home XDG_CACHE_HOME=$work/home/.cache XDG_CONFIG_HOME=$work/home/.config
    mkdir -p "$HOME"
    xvfb_start -screen 0 1024x768x24 || return 1
    "$@" >"$work/wm.log" 2>&1 &
    local wm=$! _
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || {
        fail "$name: the window manager did not come up: $(tail -n 5 "$work/wm.log")"
        kill "$wm" 2>/dev/null
        xvfb_stop
        return 1
    }
    LSAN_OPTIONS=suppressions=$source_dir/tests/platform/sdl/leaks.supp \
        x11_start "Crumlet-32 v1.0" "$game"
    echo "$name: the game's window shows, $(client_size)"

    grab_well() { "$build/tests/desktop/grab_window" "$window" 155 8 190 320 "$1"; }
    local failed_before=$failures
    expect_left_key grab_well "$build/tests/desktop/piece_shift" "$source_dir/resources/BACK_1.bmp" \
        xdotool key --window "$window" Left
    [ "$failures" -eq "$failed_before" ] && echo "$name: a Left key moved the piece one column"

    local request
    for request in "maximise:wmctrl -i -r $window -b add,maximized_vert,maximized_horz" \
        "fullscreen:wmctrl -i -r $window -b add,fullscreen" \
        "a resize to 800 x 600:xdotool windowsize $window 800 600"; do
        ${request#*:}
        sleep 1
        local size state
        size=$(client_size)
        state=$(xprop -id "$window" _NET_WM_STATE | sed 's/.*= //; s/_NET_WM_STATE_//g')
        echo "$name: after ${request%%:*}: $size, state ${state:-none}"
        [ "$size" = "$width x $height" ] || forced_whole "$name" "${request%%:*}" "$size"
        wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
        wmctrl -i -r "$window" -b remove,fullscreen
        sleep 0.5
    done
    expect_left_key grab_well "$build/tests/desktop/piece_shift" "$source_dir/resources/BACK_1.bmp" \
        xdotool key --window "$window" Left
    failed_before=$failures
    x11_close "$build/tests/platform/send_wm_delete" 10
    [ "$failures" -eq "$failed_before" ] && echo "$name: closed with status 0"
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    xvfb_stop
    end_leftovers
    [ "$failures" -eq 0 ]
}

# end_leftovers: ends what the round's own programs left running (xfconfd, which the desktop
# bus started for xfwm4, outlives the bus), told by the round's own home.
end_leftovers() {
    local proc
    for proc in /proc/[0-9]*; do
        [ "$proc" = "/proc/$$" ] && continue
        grep -qzx "HOME=$HOME" "$proc/environ" 2>/dev/null && kill "${proc#/proc/}" 2>/dev/null
    done
}

# forced_whole NAME WHAT SIZE: a window manager that forces another size anyway (xfwm4's full
# screen) must find the game whole at its own size, centred, on the window's colour.
forced_whole() {
    local forced_width forced_height x y match around
    read -r forced_width _ forced_height <<<"$3"
    x=$(((forced_width - width) / 2))
    y=$(((forced_height - height) / 2))
    "$build/tests/desktop/grab_window" "$window" 0 0 "$forced_width" "$forced_height" \
        "$work/forced.ppm" || { fail "$1: cannot grab the window after $2"; return; }
    match=$("$build/tests/desktop/headless_match" "$work/forced.ppm" 1 8)
    around=$("$build/tests/desktop/surround" "$work/forced.ppm" "$x" "$y" "$width" "$height")
    if [[ $match == "at $x $y "* ]] && [ "$around" = "uniform 212 208 200" ]; then
        echo "$1: after $2 the window manager forced $3; the game shows whole, centred"
    else
        fail "$1: after $2 the window is $3 and the game is not whole and centred: $match; around it $around"
    fi
}

client_size() {
    xwininfo -id "$window" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w " x " h}'
}

if [ -n "${CRUMLET_DESKTOP_INSIDE:-}" ]; then
    # Called again inside a desktop bus of its own for one Wayland compositor.
    round=$CRUMLET_DESKTOP_INSIDE
    case $round in
        mutter)
            wayland_round mutter mutter --headless --wayland --no-x11 --virtual-monitor 1024x768
            ;;
        kwin)
            # A root session may not start the binary that carries a file capability; a copy
            # without it starts.
            scratch=$(mktemp -d)
            cp /usr/bin/kwin_wayland "$scratch/kwin_wayland"
            wayland_round kwin "$scratch/kwin_wayland" --virtual --width 1024 --height 768
            status=$?
            rm -rf "$scratch"
            exit $status
            ;;
    esac
    exit
fi

failed=()
for desktop in "${desktops[@]}"; do
    echo "== $desktop"
    case $desktop in
        mutter | kwin)
            CRUMLET_DESKTOP_INSIDE=$desktop dbus-run-session -- "$0" "$build" || failed+=("$desktop")
            ;;
        # xfwm4 reads its settings from xfconfd, which the desktop bus starts.
        xfwm4) (x11_round xfwm4 dbus-run-session -- xfwm4 --compositor=off) || failed+=("$desktop") ;;
        openbox) (x11_round openbox openbox) || failed+=("$desktop") ;;
        *) echo "$usage"; exit 2 ;;
    esac
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "something failed under: ${failed[*]}"
    exit 1
fi
echo "the game started, closed with status 0 and kept its size under: ${desktops[*]}"
