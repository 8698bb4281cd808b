#!/usr/bin/env bash
# Measures the real game against the least an SDL2 window of its size can be (bench_bare_window),
# under a bare X server, run after run in turn so that both meet the same machine:
#   - start-up: from launching the program to its first frame handed to the window system, taken
#     by a preloaded shim at the first SDL_UpdateWindowSurface or SDL_UpdateWindowSurfaceRects;
#   - memory: resident set (VmRSS) 5 s after launch;
#   - processor: user and system time over the next 20 s, the game playing by itself at level 1.
# It prints the medians and holds them against the goals: start-up at most 1.1 times and memory
# at most 1.2 times the bare program's, and at most 0.1 % of one core while the game plays.
#
#   bench/app/compare_with_bare_sdl.sh [--wayland] BUILD_DIR [RUNS]
#
# With --wayland both run under weston on its own bare X server, with DISPLAY unset, so that
# they meet Wayland alone; the goals are X11's, and on Wayland the figures are for comparison.
#
# BUILD_DIR is an optimised build with the benchmarks (cmake --preset bench; cmake --build
# --preset bench), with the targets crumlet-32, bench_bare_window and bench_first_frame built. RUNS defaults to 5.
set -euo pipefail
usage="usage: compare_with_bare_sdl.sh [--wayland] BUILD_DIR [RUNS]"
wayland=
if [ "${1:-}" = --wayland ]; then
    wayland=yes
    shift
fi
build=$(cd "${1:?$usage}" && pwd)
runs=${2:-5}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "$usage: RUNS must be a positive number" >&2; exit 2; }

game=$build/app/crumlet-32
bare=$build/bench/app/bench_bare_window
shim=$build/bench/app/first_frame_shim.so
for file in "$game" "$bare" "$shim"; do
    [ -e "$file" ] || { echo "compare_with_bare_sdl: $file is missing; build it first" >&2; exit 2; }
done

if [ -n "$wayland" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    if [ -z "${DISPLAY:-}" ]; then
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --wayland "$build" "$runs"
    fi
    runtime=$(mktemp -d)
    XDG_RUNTIME_DIR=$runtime weston --no-config --backend=x11-backend.so --socket=crumlet-bench \
        --idle-time=0 --width=800 --height=700 >"$runtime/weston.log" 2>&1 &
    weston=$!
    for _ in $(seq 100); do
        [ -S "$runtime/crumlet-bench" ] && break
        sleep 0.1
    done
    status=0
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=crumlet-bench \
        "$0" --wayland "$build" "$runs" || status=$?
    kill "$weston"
    wait "$weston" 2>/dev/null || true
    rm -rf "$runtime"
    exit "$status"
fi
if [ -z "$wayland" ] && [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$build" "$runs"
fi

settle_seconds=5
cpu_seconds=20
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# One run of a program: prints start-up in ms, resident kB, and processor time over the
# measuring span as a percentage of one core, by utime+stime and by the scheduler's own count.
# It runs in this shell, not a subshell, so that the trap can end the program if this fails.
measure() {
    local program=$1 frame_file=$work/frame
    rm -f "$frame_file"
    local start
    start=$(date +%s%N)
    CRUMLET_FIRST_FRAME_FILE=$frame_file LD_PRELOAD=$shim "$program" >/dev/null 2>"$work/err" &
    pid=$!
    local waited=0
    until [ -s "$frame_file" ]; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 5000 ]; then
            echo "compare_with_bare_sdl: $program showed no frame: $(cat "$work/err")" >&2
            exit 1
        fi
        sleep 0.002
        waited=$((waited + 2))
    done
    local frame
    frame=$(cat "$frame_file")
    local startup_ns=$((frame - start))

    sleep "$(awk -v start="$start" -v now="$(date +%s%N)" -v s="$settle_seconds" 'BEGIN {
        left = s - (now - start) / 1e9
        printf "%.3f", (left > 0 ? left : 0)
    }')"
    local rss_kb ticks_before ns_before ticks_after ns_after
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    ticks_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    ns_before=$(awk '{sum += $1} END {print sum}' /proc/"$pid"/task/*/schedstat)
    sleep "$cpu_seconds"
    ticks_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    ns_after=$(awk '{sum += $1} END {print sum}' /proc/"$pid"/task/*/schedstat)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    awk -v startup="$startup_ns" -v rss="$rss_kb" -v t=$((ticks_after - ticks_before)) \
        -v hz="$(getconf CLK_TCK)" -v ns=$((ns_after - ns_before)) -v s="$cpu_seconds" 'BEGIN {
        printf "%.2f %d %.4f %.4f\n", startup / 1e6, rss, 100 * t / hz / s, 100 * ns / 1e9 / s
    }'
}

for run in $(seq "$runs"); do
    for name in game bare; do
        program=$game
        [ "$name" = bare ] && program=$bare
        measure "$program" >>"$work/$name"
        read -r startup rss ticks sched < <(tail -n1 "$work/$name")
        printf 'run %d %-4s start-up %7.2f ms  resident %6d kB  processor %.4f %% (scheduler %.4f %%)\n' \
            "$run" "$name" "$startup" "$rss" "$ticks" "$sched"
    done
done

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column_median() { awk -v c="$2" '{print $c}' "$work/$1" | median; }

game_startup=$(column_median game 1)
bare_startup=$(column_median bare 1)
game_rss=$(column_median game 2)
bare_rss=$(column_median bare 2)
game_cpu=$(column_median game 3)
game_sched=$(column_median game 4)
bare_cpu=$(column_median bare 3)

awk -v gs="$game_startup" -v bs="$bare_startup" -v gr="$game_rss" -v br="$bare_rss" \
    -v gc="$game_cpu" -v gsc="$game_sched" -v bc="$bare_cpu" -v runs="$runs" 'BEGIN {
    printf "\nmedians of %d runs each:\n", runs
    printf "  start-up to the first frame: game %.2f ms, bare %.2f ms: %.2f x (goal at most 1.1 x)\n", gs, bs, gs / bs
    printf "  resident after 5 s:          game %d kB, bare %d kB: %.2f x (goal at most 1.2 x)\n", gr, br, gr / br
    printf "  processor over 20 s:         game %.4f %% of a core (scheduler %.4f %%), bare %.4f %% (goal at most 0.1 %%)\n", gc, gsc, bc
    missed = 0
    if (gs / bs > 1.1) { print "  start-up misses its goal"; missed = 1 }
    if (gr / br > 1.2) { print "  memory misses its goal"; missed = 1 }
    if (gc > 0.1) { print "  processor time misses its goal"; missed = 1 }
    if (!missed) print "  all three goals met"
    exit missed
}'
