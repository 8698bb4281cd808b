# A weston compositor for a test that plays the game on Wayland, on the test's own bare X server
# through weston's x11 backend (which gives a seat: keys and a pointer), or on its headless
# backend (no seat at all). Sourced after tally.sh or x11_window.sh, with `set -u`; the caller's
# EXIT trap calls weston_stop.

# weston's output in its own units; its X window is scale times that.
output_width=480
output_height=560
weston_pid=
weston_runs=0

# weston_start SCALE [OPTIONS...]: starts weston at that scale with the options (a shell, a
# config file) and sets compositor to its X window, or ends the test. The game finds it as
# WAYLAND_DISPLAY=crumlet-test, in an XDG_RUNTIME_DIR of its own.
weston_start() {
    local scale=$1
    shift
    weston_open --backend=x11-backend.so --scale="$scale" "$@"
    compositor=$(timeout 10 xdotool search --sync --classname '^weston-1$' | head -n1)
    if [ -z "$compositor" ]; then
        echo "FAIL: weston's window did not come up within 10 s:"
        cat "$work/weston.log"
        exit 1
    fi
    # The pointer rests on the panel, away from any window weston may place.
    xdotool mousemove --window "$compositor" $((output_width * scale / 2)) 4
}

# weston_start_headless: weston with neither a screen nor a seat.
weston_start_headless() {
    weston_open --backend=headless-backend.so
    compositor=
}

# weston_open OPTIONS...: starts weston with these options on the socket that weston_socket
# names (crumlet-test unless set) and waits for the socket.
weston_open() {
    local socket=${weston_socket:-crumlet-test}
    weston_runs=$((weston_runs + 1))
    export XDG_RUNTIME_DIR=$work/runtime-$weston_runs
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    local config=--no-config
    [[ " $* " == *" --config="* ]] && config=
    ASAN_OPTIONS=detect_leaks=0 weston $config --socket="$socket" --idle-time=0 \
        --width=$output_width --height=$output_height "$@" >"$work/weston.log" 2>&1 &
    weston_pid=$!
    local _
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && return
        sleep 0.1
    done
    echo "FAIL: weston did not come up within 10 s:"
    cat "$work/weston.log"
    exit 1
}

weston_stop() {
    [ -n "$weston_pid" ] || return 0
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
    weston_pid=
}

# game_start SCALE [VARIABLE=VALUE...]: starts $game with only WAYLAND_DISPLAY to reach a window
# system (and the variables given), with every signal at its default as a desktop starts it (a
# shell ignores SIGINT for what it starts in the background), its output in $work/out and
# $work/err, and waits until
# weston shows its window as the headless backend draws it ($grab_window, $headless_match); sets
# pid, and left and top to the client area's place in weston's X window. Returns 1 when it does
# not show. As the programs that x11_start (x11_window.sh) starts, the game has a process group
# of its own: a game held still (SIGSTOP) must not be hung up with the group of the test run.
game_start() {
    local scale=$1
    shift
    set -m
    env --default-signal -u DISPLAY WAYLAND_DISPLAY=crumlet-test "$@" "$game" >"$work/out" \
        2>"$work/err" &
    pid=$!
    set +m
    local _ match=
    for _ in $(seq 50); do
        "$grab_window" "$compositor" 0 0 $((output_width * scale)) $((output_height * scale)) \
            "$work/screen.ppm" || break
        match=$("$headless_match" "$work/screen.ppm" "$scale" 8)
        [[ $match == at* ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ $match != at* ]]; then
        fail "expected weston to show the game's window as the headless game draws it at scale \
$scale, saw: $match; the game's errors: $(cat "$work/err")"
        return 1
    fi
    read -r _ left top _ <<<"$match"
}

# weston_config NAME LINES...: writes a weston.ini of these lines and prints its path.
weston_config() {
    local file=$work/$1.ini
    shift
    printf '%s\n' "$@" >"$file"
    echo "$file"
}
