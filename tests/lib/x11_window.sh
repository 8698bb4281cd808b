# What every test that drives a real window under a bare X server needs: a scratch folder, a
# tally of failures, a program started with its window found, and a close as a window manager
# would ask for it. Sourced by those tests, which run on an X server of their own (see
# with_xvfb.sh and xvfb.sh beside this file) with `set -u`.

source "$(dirname "${BASH_SOURCE[0]}")/tally.sh"
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# x11_start CAPTION PROGRAM [ARGUMENTS...]: starts the program with its output in
# $work/out and $work/err and sets window to the id of its window with that caption.
# Ends the test when no such window shows within 30 s: nothing else can be checked then.
# The program runs in a process group of its own (job control is on for its start alone), which
# its parent, this shell, ties to the session for as long as the test runs. In the group of the
# test run it would share the fate of that group: when the group loses its last tie to the
# session (the shell that started the run leaves while the run goes on), the kernel hangs up
# every process stopped in it, and a program held still by the test (SIGSTOP) takes the SIGHUP
# as a request to end, quietly and with status 0.
x11_start() {
    local caption=$1
    shift
    set -m
    "$@" >"$work/out" 2>"$work/err" &
    pid=$!
    set +m
    local pattern deadline=$((SECONDS + 30))
    pattern="^$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$caption")\$"
    # xdotool's search ends with an X error when a window goes while it looks at it, as SDL's
    # first window does on a 30-bit screen, where SDL replaces it: the search goes on until the
    # 30 s are over.
    window=
    while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ]; do
        window=$(timeout $((deadline - SECONDS)) xdotool search --sync --onlyvisible \
            --name "$pattern" 2>"$work/search" | head -n1)
        [ -n "$window" ] || sleep 0.1
    done
    if [ -z "$window" ]; then
        echo "FAIL: expected a window named \"$caption\" within 30 s; none appeared"
        echo "the search's last errors:"
        cat "$work/search"
        echo "the program's errors:"
        cat "$work/err"
        x11_start_state "$pattern"
        exit 1
    fi
}

# process_state NAME PID: whether the process still runs, and where it waits.
process_state() {
    if [ -d "/proc/$2" ]; then
        echo "$1 still runs, in state $(awk '{print $3}' "/proc/$2/stat"), waiting in" \
            "$(cat "/proc/$2/wchan")"
    else
        echo "$1 has ended"
    fi
}

# x11_start_state PATTERN: what stood in the way of a window that did not show: whether the
# program still runs and where it waits, the windows of that name that exist though unseen, and
# whether a window manager runs.
x11_start_state() {
    process_state "the program" "$pid"
    local found
    for found in $(xdotool search --name "$1" 2>/dev/null); do
        echo "window $found: $(xwininfo -id "$found" | grep -E 'Map State|geometry' | xargs)," \
            "$(xprop -id "$found" WM_STATE 2>&1 | head -n2 | xargs)"
    done
    # A window manager that has ended leaves its word on the root window; its check window goes
    # with it.
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
    if [ -z "$check" ]; then
        echo "no window manager says it runs"
    elif xwininfo -id "$check" >/dev/null 2>&1; then
        echo "a window manager runs: its check window $check is there"
    else
        echo "the window manager has ended: its check window $check is gone"
    fi
}

# x11_close SEND_WM_DELETE SECONDS: asks the window to close, as the close box does, and expects
# the program to end within that many seconds with status 0: a bound that catches a hang even on
# a loaded machine, not a measure of speed.
x11_close() {
    local send_wm_delete=$1 seconds=$2
    "$send_wm_delete" "$window" || fail "could not send WM_DELETE_WINDOW to window $window"
    expect_clean_end "$seconds" "closing its window"
}

# expect_clean_end SECONDS WHAT: the program must end within that many seconds of WHAT, with
# status 0.
expect_clean_end() {
    local seconds=$1 what=$2 _
    for _ in $(seq $((seconds * 10))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "expected the program to end within $seconds s of $what; it still runs"
        return
    fi
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] ||
        fail "expected exit status 0 after $what, saw $status: $(cat "$work/err")"
}

# moved_left SECONDS GRAB PIECE_SHIFT BACKGROUND BEFORE AFTER: grabs the well with the function
# GRAB into AFTER until the falling piece stands one column left of where it was in BEFORE, at
# whatever row the drop timer has taken it to, and returns 0; returns 2 at once when a new piece
# stands higher than the old one did (the old one landed), and 1 after SECONDS without either.
# `move` then holds what the last grab showed.
moved_left() {
    local deadline=$((SECONDS + $1)) grab=$2 piece_shift=$3 background=$4 before=$5 after=$6
    move=
    while [ "$SECONDS" -lt "$deadline" ]; do
        sleep 0.05
        "$grab" "$after" || continue
        move=$("$piece_shift" "$background" "$before" "$after" 2>&1)
        [[ $move == "moved -16 "* ]] && return 0
        [[ $move =~ moved\ (by\ )?-?[0-9]+\ -[0-9]+ ]] && return 2
    done
    return 1
}

# expect_left_key GRAB PIECE_SHIFT BACKGROUND PRESS...: presses Left with the command PRESS
# until the piece stands one column left of where it stood just before that press, and fails
# when four presses do not do it. A press is tried again when a piece landed first, or when
# five seconds passed with no move at all, the key lost on its way; one that arrives late moves
# the piece before the next press's picture, which then counts from there.
expect_left_key() {
    local grab=$1 piece_shift=$2 background=$3 _
    shift 3
    for _ in 1 2 3 4; do
        "$grab" "$work/before.ppm"
        "$@"
        moved_left 5 "$grab" "$piece_shift" "$background" "$work/before.ppm" "$work/after.ppm" &&
            return
    done
    fail "expected the Left key to move the piece's pixels 16 left, saw: ${move:-nothing}"
}
