# Starts a bare X server on a display of its own. Xvfb picks the number with -displayfd, taking
# the first free one with a lock that no other server can also take, so tests that start servers
# at the same time, here or in other builds on the machine, never share one; and the tests run
# in namespaces of their own (isolated.sh), where no other test's programs can reach them.
# Sourced; with `set -u`.

xvfb_pid=

# xvfb_start [SERVER ARGUMENTS...]: starts the server (a 1024x768 screen of 24 bits unless
# told otherwise), waits until it takes connections, and exports DISPLAY. Returns 1, having said
# why, when it does not come up within 10 s.
xvfb_start() {
    local arguments=("$@")
    [ ${#arguments[@]} -gt 0 ] || arguments=(-screen 0 1024x768x24)
    local number_file
    number_file=$(mktemp)
    local lock=()
    [ -n "${CRUMLET_X_PRIVATE:-}" ] && lock=(-nolock)
    # Left to itself, the server starts afresh whenever its last client leaves, and refuses
    # connections while it does: a client that comes right after a short-lived one (xdpyinfo,
    # a test's connection of its own) would now and then find no server.
    Xvfb -displayfd 3 -nolisten tcp -noreset "${lock[@]}" "${arguments[@]}" 3>"$number_file" \
        >/dev/null 2>&1 &
    xvfb_pid=$!
    local _
    for _ in $(seq 200); do
        [ -s "$number_file" ] && grep -q $'\n' "$number_file" && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    local number
    number=$(head -n1 "$number_file")
    rm -f "$number_file"
    if [ -z "$number" ]; then
        echo "FAIL: Xvfb ${arguments[*]} did not start within 10 s"
        xvfb_stop
        return 1
    fi
    export DISPLAY=":$number"
}

# xvfb_stop: ends the server, if it still runs, and waits for it.
xvfb_stop() {
    [ -n "$xvfb_pid" ] || return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

# xvfb_kill_holding_display: kills the server at once, as a crash would, but keeps its display
# number from other servers until xvfb_release_display. Otherwise the next server to start on
# the machine takes the freed number, and a program that was about to connect to the dead
# server meets a stranger's instead. The lock file is the X servers' own claim on a number:
# it names a process that still runs (this shell) before the server's own claim ends. In a
# test's own namespaces (isolated.sh) no other server can reach the number: nothing is kept.
xvfb_kill_holding_display() {
    if [ -n "${CRUMLET_X_PRIVATE:-}" ]; then
        kill -9 "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
        return
    fi
    local number=${DISPLAY#:}
    local lock=/tmp/.X$number-lock claim
    claim=$(mktemp /tmp/.X"$number"-claim.XXXXXX)
    printf '%10d\n' $$ >"$claim"
    chmod 444 "$claim"
    mv -f "$claim" "$lock"
    kill -9 "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    held_display=$number
}

# xvfb_release_display: gives up the number that xvfb_kill_holding_display kept.
xvfb_release_display() {
    [ -n "${held_display:-}" ] || return 0
    rm -f "/tmp/.X$held_display-lock" "/tmp/.X11-unix/X$held_display"
    held_display=
}
