#!/usr/bin/env bash
# Run by hand, not by the test command: ends the real game many times at random moments and
# counts how each end went. Closes come during start-up (as soon as the window exists, before
# it shows), while idle, or during a flood of keys, and must all end with status 0; X servers
# are killed at random moments of play and every game must end within a second.
# Each trial has an X server of its own; JOBS trials run at once.
#   tests/desktop/lifecycle_stress.sh build/dev/app/crumlet-32 \
#       build/dev/tests/platform/send_wm_delete [CLOSES [KILLS [JOBS]]]
set -u
usage="usage: lifecycle_stress.sh GAME SEND_WM_DELETE [CLOSES [KILLS [JOBS]]]"
game=$(realpath "${1:?$usage}")
send_wm_delete=$(realpath "${2:?$usage}")
closes=${3:-200}
kills=${4:-50}
jobs=${5:-4}
lib=$(realpath "$(dirname "$0")/../lib")
# Under the sanitizers, leak reports would be lines of their own; libdbus keeps one buffer.
export LSAN_OPTIONS="suppressions=$lib/../platform/sdl/leaks.supp:print_suppressions=0"

# trial KIND NUMBER: one game ended one way; prints "KIND MOMENT STATUS MILLISECONDS LINES".
trial() {
    local kind=$1 number=$2
    source "$lib/xvfb.sh"
    local work
    work=$(mktemp -d)
    RANDOM=$((number * 7919 + $$))
    xvfb_start || { echo "$kind none server-failed 0 0"; rm -rf "$work"; return; }
    "$game" >/dev/null 2>"$work/err" &
    local pid=$! flood= moment window
    local moments=(start-up idle flood)
    moment=${moments[RANDOM % 3]}
    if [ "$moment" = start-up ]; then
        window=$(timeout 10 xdotool search --sync --name '^Crumlet-32 v1\.0$' 2>/dev/null | head -n1)
        sleep "0.0$((RANDOM % 10))"
    else
        window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Crumlet-32 v1\.0$' \
            2>/dev/null | head -n1)
        if [ "$moment" = flood ]; then
            xdotool key --delay 1 $(printf 'Left Right Up Down space %.0s' $(seq 60)) \
                >/dev/null 2>&1 &
            flood=$!
            sleep "0.$((RANDOM % 4))$((RANDOM % 10))"
        else
            sleep "0.$((RANDOM % 10))$((RANDOM % 10))"
        fi
    fi
    local since=$(($(date +%s%N) / 1000000))
    if [ "$kind" = close ]; then
        "$send_wm_delete" "$window" 2>/dev/null
    else
        kill -9 "$xvfb_pid"
    fi
    local _
    for _ in $(seq 500); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.01
    done
    local took=$(($(date +%s%N) / 1000000 - since)) status=0
    if kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid"
        wait "$pid" 2>/dev/null
        status=hang
    else
        wait "$pid" 2>/dev/null || status=$?
    fi
    [ -n "$flood" ] && kill "$flood" 2>/dev/null
    xvfb_stop 2>/dev/null
    echo "$kind $moment $status $took $(wc -l <"$work/err")"
    if [ "$kind" = close ] && { [ "$status" != 0 ] || [ -s "$work/err" ]; }; then
        sed "s/^/  close $number ($moment, status $status): /" "$work/err"
    fi
    rm -rf "$work"
}
export -f trial
export game send_wm_delete lib

results=$(mktemp)
trap 'rm -f "$results"' EXIT
{
    seq "$closes" | sed 's/^/close /'
    seq "$kills" | sed 's/^/kill /'
} | shuf | xargs -P "$jobs" -L 1 bash -c 'trial "$0" "$1" 2>/dev/null' >"$results"
grep '^  ' "$results"
awk '
    $1 == "close" { n++; if ($3 == "0") ok++; if ($3 == "hang") closeHang++; if ($5 != 0) noisy++
                    byMoment[$2]++ }
    $1 == "kill"  { k++; if ($3 == "hang") hang++; else if ($4 <= 1000 && $3 != "0") fast++
                    if ($5 == 1) oneLine++; if ($4 > max) max = $4 }
    END {
        printf "closes: %d, status 0: %d, hangs: %d, with output on stderr: %d (start-up %d, idle %d, flood %d)\n",
            n, ok, closeHang, noisy, byMoment["start-up"], byMoment["idle"], byMoment["flood"]
        printf "server kills: %d, ended non-zero within 1 s: %d, one line: %d, hangs: %d, slowest: %d ms\n",
            k, fast, oneLine, hang, max
    }' "$results"
