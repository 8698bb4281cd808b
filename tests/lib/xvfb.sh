# Starts a bare X server on a display of its own. Xvfb picks the number with -displayfd, taking
# the first free one with a lock that no other server can also take, so tests that start servers
# at the same time, here or in other builds on the machine, never share one.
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
    Xvfb -displayfd 3 -nolisten tcp "${arguments[@]}" 3>"$number_file" >/dev/null 2>&1 &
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
