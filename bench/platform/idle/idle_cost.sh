#!/usr/bin/env bash
# Measures the processor time an idle window with an 800 ms timer costs: runs idle_window
# under a bare X server for a while and reads its user and system time from /proc. The goal
# is at most 0.2 % of one core.
#
#   bench/platform/idle/idle_cost.sh BUILD/bench/platform/idle/idle_window [SECONDS]
#
# Build it in the bench preset: the sanitizers of the debug build cost far more than the
# window does.
set -euo pipefail
program=${1:?usage: idle_cost.sh IDLE_WINDOW [SECONDS]}
seconds=${2:-10}
goal_percent=0.2

# The tests' own way to a bare X server, which picks a display number no other server takes.
source "$(dirname "$0")/../../../tests/lib/xvfb.sh"
pid=
# The window ends before its server does, so that it does not see the connection go.
finish() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null || true
    fi
    xvfb_stop
}
trap finish EXIT
if [ -z "${DISPLAY:-}" ]; then
    xvfb_start || exit 1
fi

"$program" &
pid=$!
# Let start-up (fonts, first paint) pass before measuring.
sleep 1

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks, all threads.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
# Time on the processor in nanoseconds, every thread, from the scheduler's own accounts.
nanoseconds() { awk '{sum += $1} END {print sum}' /proc/"$pid"/task/*/schedstat; }

ticks_before=$(ticks)
ns_before=$(nanoseconds)
sleep "$seconds"
ticks_after=$(ticks)
ns_after=$(nanoseconds)
threads=$(ls /proc/"$pid"/task | wc -l)
rss_kb=$(awk '/VmRSS/ {print $2}' /proc/"$pid"/status)

hz=$(getconf CLK_TCK)
awk -v t=$((ticks_after - ticks_before)) -v hz="$hz" -v ns=$((ns_after - ns_before)) \
    -v s="$seconds" -v goal="$goal_percent" -v threads="$threads" -v rss="$rss_kb" 'BEGIN {
    by_ticks = 100 * t / hz / s
    by_ns = 100 * ns / 1e9 / s
    printf "idle window, %d s: %.3f %% of a core by utime+stime (%d ticks of 1/%d s), ", s, by_ticks, t, hz
    printf "%.4f %% by scheduler time; %d threads, %d kB resident\n", by_ns, threads, rss
    if (by_ticks > goal) { print "over the goal of " goal " %"; exit 1 }
    print "within the goal of " goal " %"
}'
