#!/usr/bin/env bash
# Holds the real game against the floor of an SDL2 window, on a bare X server of its own, the
# programs taking turns round after round (A B C D A B C D ...) so that all meet the same
# machine, and prints the medians as a table:
#   bare C    bench_bare_window_c: SDL2 + SDL2_ttf, one text line, no C++ runtime
#   bare C++  bench_bare_window: the same in C++
#   tick 1    bench_bare_ticker 800: SDL2 alone, a box moved and presented on level 1's beat,
#             the floor of a playing window's processor time on SDL2
#   xtick 1   bench_bare_xlib_ticker 800: the same box through Xlib and MIT-SHM without SDL,
#             the floor of any X11 client's (not under --wayland)
#   game      crumlet-32, as shipped, playing by itself at level 1
#   tick 5    bench_bare_ticker 300, xtick 5 bench_bare_xlib_ticker 300: the same on level 5's
#             beat
#   level 5   bench_level_five: the shipped game started above the last score threshold, so
#             that it plays at the fastest pace ("MWOWM", a drop every 300 ms)
# For each run:
#   - start -> first frame: from launching the program to its first frame handed to the window
#     system, taken by a preloaded shim after the first SDL_UpdateWindowSurface(Rects) (n/a
#     for the Xlib ticker, which has no SDL);
#   - window mapped: from launching to the X server's notice that the window is mapped, as a
#     watching client (bench_map_watch) receives it;
#   - resident memory: VmRSS 5 s after launch (1 s at level 5's pace); the last round also
#     keeps each program's resident memory by mapping, printed after the table;
#   - processor: the program's own and the X server's, over the next CPU_SECONDS, from the
#     scheduler's count of every thread's running time; the game's is also given as a ratio of
#     the ticking windows' at the same pace.
# Goals: first frame and window mapped at most 1.05 times the C window's, resident memory at
# most 1.1 times the C++ window's and 1.2 times the C window's, below 0.05 % of one core for
# the game at either level and for the X server while it plays. The exit status is 1 when a
# goal is missed.
#
#   bench/app/floor_table.sh [--wayland] BUILD_DIR [ROUNDS [CPU_SECONDS]]
#
# With --wayland the game runs under weston, which shows its output on the bare X server, with
# DISPLAY unset, so that it meets Wayland alone, against
#   wltick 1  bench_bare_wayland_ticker 800: the box in C through libwayland-client, xdg-shell and
#             two wl_shm buffers, the floor of any Wayland client's processor time at level 1's
#             beat; wltick 5 the same at level 5's, 300
#   X11 game  crumlet-32 on the same bare X server with WAYLAND_DISPLAY unset
# in the same interleaved rounds. The server's processor time is weston's and its X server's
# together. Goals there: resident memory at most 1.3 times the game's on X11, the first frame at
# most 1.2 times the game's on X11, processor time at levels 1 and 5 at most 1.5 times the
# Wayland ticker's at the same pace.
#
# BUILD_DIR is an optimised build with the benchmarks (cmake --preset bench; cmake --build
# --preset bench). ROUNDS defaults to 5, CPU_SECONDS to 20. It needs Xvfb, and weston for
# --wayland, and no display of the caller's.
set -euo pipefail
usage="usage: floor_table.sh [--wayland] BUILD_DIR [ROUNDS [CPU_SECONDS]]"
wayland=
case ${1:-} in
    --wayland) wayland=yes && shift ;;
    -*) echo "$usage: unknown option $1" >&2 && exit 2 ;;
esac
build=$(cd "${1:?$usage}" && pwd)
rounds=${2:-5}
cpu_seconds=${3:-20}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "$usage: ROUNDS must be a positive number" >&2; exit 2; }
[[ $cpu_seconds =~ ^[1-9][0-9]*$ ]] || {
    echo "$usage: CPU_SECONDS must be a positive number" >&2
    exit 2
}

names=(bare_c bare_cpp tick1 xtick1 game tick5 xtick5 level5)
declare -A program=(
    [bare_c]=$build/bench/app/bench_bare_window_c
    [bare_cpp]=$build/bench/app/bench_bare_window
    [tick1]=$build/bench/app/bench_bare_ticker
    [xtick1]=$build/bench/app/bench_bare_xlib_ticker
    [game]=$build/app/crumlet-32
    [tick5]=$build/bench/app/bench_bare_ticker
    [xtick5]=$build/bench/app/bench_bare_xlib_ticker
    [level5]=$build/bench/app/bench_level_five
)
# The ticking windows' beat in ms: the drop intervals of levels 1 and 5 (game/level_table.h).
declare -A beat=([tick1]=800 [xtick1]=800 [tick5]=300 [xtick5]=300)
shim=$build/bench/app/first_frame_shim.so
watcher=$build/bench/app/bench_map_watch
for file in "${program[@]}" "$shim" "$watcher"; do
    [ -x "$file" ] || { echo "floor_table: $file is missing; build it first" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "floor_table: Xvfb is not installed" >&2; exit 2; }
if [ -n "$wayland" ]; then
    command -v weston >/dev/null || { echo "floor_table: weston is not installed" >&2; exit 2; }
    names=(wltick1 game wltick5 level5 x11game)
    program[wltick1]=$build/bench/app/bench_bare_wayland_ticker
    program[wltick5]=$build/bench/app/bench_bare_wayland_ticker
    program[x11game]=$build/app/crumlet-32
    beat[wltick1]=800
    beat[wltick5]=300
    [ -x "${program[wltick1]}" ] || { echo "floor_table: ${program[wltick1]} is missing; build it first" >&2; exit 2; }
fi

# The tests' own way to a bare X server: it picks a free display itself, so no other X server
# on the machine can be taken for it.
source "$(dirname "$0")/../../tests/lib/xvfb.sh"
source "$(dirname "$0")/frame_file.sh"

work=$(mktemp -d)
pid=
weston=
watch_pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
    [ -n "$weston" ] && kill "$weston" 2>/dev/null
    xvfb_stop || true
    rm -rf "$work"
}
trap cleanup EXIT

xvfb_start || exit 1
server=$xvfb_pid

if [ -n "$wayland" ]; then
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -m 0700 "$XDG_RUNTIME_DIR"
    weston --no-config --backend=x11-backend.so --socket=crumlet-bench \
        --idle-time=0 --width=800 --height=700 >"$work/weston.log" 2>&1 &
    weston=$!
    for _ in $(seq 100); do
        [ -S "$XDG_RUNTIME_DIR/crumlet-bench" ] && break
        sleep 0.1
    done
    [ -S "$XDG_RUNTIME_DIR/crumlet-bench" ] || {
        echo "floor_table: weston did not start within 10 s: $(cat "$work/weston.log")" >&2
        exit 1
    }
    export WAYLAND_DISPLAY=crumlet-bench
    x11_display=$DISPLAY
    unset DISPLAY
    servers=("$server" "$weston")
    server_name="weston + Xvfb"
else
    unset WAYLAND_DISPLAY
    servers=("$server")
    server_name="X server"

    mkfifo "$work/watching"
    "$watcher" >"$work/watching" 2>"$work/watch.err" &
    watch_pid=$!
    exec 4<"$work/watching"
    read -r -t 10 line <&4 && [ "$line" = watching ] || {
        echo "floor_table: the map watcher did not start: $(cat "$work/watch.err")" >&2
        exit 1
    }
    cat <&4 >"$work/maps" &
fi

# Processor time in ns of every thread of the given processes, printed whole: awk's print
# would write a sum past 2^31 in exponent form, which shell arithmetic cannot read.
cpu_ns() {
    local files=() process
    for process; do
        files+=(/proc/"$process"/task/*/schedstat)
    done
    awk '{sum += $1} END {printf "%.0f\n", sum}' "${files[@]}"
}

# Resident kB of one process by what is mapped: its own executable, each library, the heap,
# the stack and anonymous memory.
resident_by_mapping() {
    awk -v self="$2" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            name = $6
            if (name == "") name = "[anonymous]"
            else if (name == self) name = "[executable]"
            else sub(/.*\//, "", name)
            next
        }
        /^Rss:/ { rss[name] += $2 }
        END { for (n in rss) if (rss[n] > 0) printf "%d %s\n", rss[n], n }
    ' "/proc/$1/smaps" | sort -k2
}

# One run of a program, in this shell so that the trap can end it if this fails: prints
# start-up and mapping in ms (n/a under Wayland), resident kB, and the program's and the
# server's processor time as percentages of one core.
measure() {
    local name=$1 frame_file=$work/frame start settle_seconds=5
    # Left alone, the game at level 5 stacks up and starts over at level 1 about 40 s in,
    # so its span starts as soon as its first drop tick has set the pace; the ticking windows
    # at that pace are measured over the same span.
    case $name in level5 | tick5 | xtick5 | wltick5) settle_seconds=1 ;; esac
    rm -f "$frame_file"
    start=$(date +%s%N)
    local arguments=()
    [ -n "${beat[$name]:-}" ] && arguments=("${beat[$name]}")
    local frame= mapped=
    if [[ $name == xtick* ]]; then
        # No SDL, so no first frame to take; it counts for the processor rows only.
        "${program[$name]}" "${arguments[@]}" >/dev/null 2>"$work/err" &
        pid=$!
    else
        # The game on X11 beside Wayland meets the bare X server alone.
        local launch=()
        [ "$name" = x11game ] && launch=(env -u WAYLAND_DISPLAY DISPLAY="$x11_display")
        CRUMLET_FIRST_FRAME_FILE=$frame_file LD_PRELOAD=$shim "${launch[@]}" "${program[$name]}" \
            "${arguments[@]}" >/dev/null 2>"$work/err" &
        pid=$!
        await_frame_file "$frame_file" "$pid" floor_table "${program[$name]}" "$work/err" || exit 1
        frame=$(cat "$frame_file")
    fi
    sleep "$(awk -v start="$start" -v now="$(date +%s%N)" -v s="$settle_seconds" 'BEGIN {
        left = s - (now - start) / 1e9
        printf "%.3f", (left > 0 ? left : 0)
    }')"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "floor_table: ${program[$name]} ended early: $(cat "$work/err")" >&2
        exit 1
    fi
    if [ -z "$wayland" ] && [ -n "$frame" ]; then
        mapped=$(awk -v start="$start" '$1 >= start {print $1; exit}' "$work/maps")
        [ -n "$mapped" ] || { echo "floor_table: ${program[$name]} mapped no window" >&2; exit 1; }
    fi
    local rss_kb own_before server_before own_after server_after
    rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    resident_by_mapping "$pid" "$(readlink "/proc/$pid/exe")" >"$work/$name.smaps"
    own_before=$(cpu_ns "$pid")
    server_before=$(cpu_ns "${servers[@]}")
    sleep "$cpu_seconds"
    own_after=$(cpu_ns "$pid")
    server_after=$(cpu_ns "${servers[@]}")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
    awk -v frame="${frame:+$((frame - start))}" -v mapped="${mapped:+$((mapped - start))}" \
        -v rss="$rss_kb" -v own=$((own_after - own_before)) -v x=$((server_after - server_before)) \
        -v s="$cpu_seconds" 'BEGIN {
        printf "%s %s %d %.4f %.4f\n", (frame == "" ? "n/a" : sprintf("%.2f", frame / 1e6)),
            (mapped == "" ? "n/a" : sprintf("%.2f", mapped / 1e6)), rss, 100 * own / 1e9 / s,
            100 * x / 1e9 / s
    }'
}

# A time in ms, right-aligned, or n/a.
milliseconds() {
    if [ "$1" = n/a ]; then
        printf '%10s' n/a
    else
        printf '%7.2f ms' "$1"
    fi
}

for round in $(seq "$rounds"); do
    for name in "${names[@]}"; do
        measure "$name" >>"$work/$name"
        read -r frame mapped rss own x < <(tail -n1 "$work/$name")
        printf 'round %d %-8s first frame %s  mapped %s  resident %6d kB  processor %.4f %%  %s %.4f %%\n' \
            "$round" "$name" "$(milliseconds "$frame")" "$(milliseconds "$mapped")" "$rss" "$own" \
            "$server_name" "$x"
    done
done

# The median of a column of figures, or n/a for a column of what was not measured.
median() {
    sort -g | awk '
        $1 == "n/a" { none = 1 }
        { v[NR] = $1 }
        END { print none ? "n/a" : (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
for name in "${names[@]}"; do
    for column in 1 2 3 4 5; do
        echo "$name $column $(awk -v c=$column '{print $c}' "$work/$name" | median)"
    done
done >"$work/medians"

if [ -n "$wayland" ]; then
    printf '\n'
    awk -v rounds="$rounds" -v s="$cpu_seconds" -v server="$server_name" '
        { m[$1, $2] = $3 }
        function ratio(name, c, base) {
            return m[base, c] > 0 ? sprintf("%.2f x", m[name, c] / m[base, c]) : "n/a"
        }
        END {
            printf "medians of %d rounds, under weston on Xvfb with DISPLAY unset (the X11 game on the same Xvfb):\n\n", rounds
            printf "| | bare wl_shm ticker (C) | Crumlet-32 on Wayland | Crumlet-32 on X11 |\n"
            printf "|---|---|---|---|\n"
            printf "| start -> first frame | %.2f ms | %.2f ms (%s of X11) | %.2f ms |\n",
                m["wltick1", 1], m["game", 1], ratio("game", 1, "x11game"), m["x11game", 1]
            printf "| resident memory | %.2f MiB | %.2f MiB (%s of X11) | %.2f MiB |\n",
                m["wltick1", 3] / 1024, m["game", 3] / 1024, ratio("game", 3, "x11game"),
                m["x11game", 3] / 1024
            printf "| CPU, level 1 (%d s) | %.4f %% | %.4f %% (%s of the ticker) | %.4f %% |\n", s,
                m["wltick1", 4], m["game", 4], ratio("game", 4, "wltick1"), m["x11game", 4]
            printf "| CPU, level 5 (%d s) | %.4f %% | %.4f %% (%s of the ticker) | |\n", s,
                m["wltick5", 4], m["level5", 4], ratio("level5", 4, "wltick5")
            printf "| %s CPU, level 1 | %.4f %% | %.4f %% | |\n", server, m["wltick1", 5],
                m["game", 5]
            printf "| %s CPU, level 5 | %.4f %% | %.4f %% | |\n", server, m["wltick5", 5],
                m["level5", 5]
        }' "$work/medians"
    printf '\nresident kB by mapping where the three differ, last round (wl_shm ticker, game on Wayland, game on X11):\n'
    smaps=("$work/wltick1.smaps" "$work/game.smaps" "$work/x11game.smaps")
else
    printf '\n'
    awk -v rounds="$rounds" -v s="$cpu_seconds" -v server="$server_name" '
        { m[$1, $2] = $3 }
        function ratio(name, c, base) {
            return m[base, c] > 0 ? sprintf("%.2f x", m[name, c] / m[base, c]) : "n/a"
        }
        function cpu(name, c) { return (name, c) in m ? sprintf("%.4f %%", m[name, c]) : "n/a" }
        function against_ticks(name, c, tick, xtick) {
            return sprintf("%s (%s of SDL2 ticking, %s of Xlib ticking)", cpu(name, c),
                ratio(name, c, tick), (xtick, c) in m ? ratio(name, c, xtick) : "n/a")
        }
        END {
            printf "medians of %d rounds, under Xvfb:\n\n", rounds
            printf "| | bare window (C) | bare window (C++) | ticking, SDL2 (C) | ticking, Xlib (C) | Crumlet-32 |\n"
            printf "|---|---|---|---|---|---|\n"
            printf "| start -> first frame | %.2f ms | %.2f ms | | | %.2f ms (%s) |\n",
                m["bare_c", 1], m["bare_cpp", 1], m["game", 1], ratio("game", 1, "bare_c")
            printf "| window mapped | %.2f ms | %.2f ms | | | %.2f ms (%s) |\n",
                m["bare_c", 2], m["bare_cpp", 2], m["game", 2], ratio("game", 2, "bare_c")
            printf "| resident memory | %.2f MiB | %.2f MiB | | | %.2f MiB (%s of C, %s of C++) |\n",
                m["bare_c", 3] / 1024, m["bare_cpp", 3] / 1024, m["game", 3] / 1024,
                ratio("game", 3, "bare_c"), ratio("game", 3, "bare_cpp")
            printf "| CPU while a game plays, level 1 (%d s) | %s | %s | %s | %s | %s |\n", s,
                cpu("bare_c", 4), cpu("bare_cpp", 4), cpu("tick1", 4), cpu("xtick1", 4),
                against_ticks("game", 4, "tick1", "xtick1")
            printf "| CPU while a game plays, level 5 (%d s) | | | %s | %s | %s |\n", s,
                cpu("tick5", 4), cpu("xtick5", 4), against_ticks("level5", 4, "tick5", "xtick5")
            printf "| %s CPU, level 1 | %s | %s | %s | %s | %s |\n", server,
                cpu("bare_c", 5), cpu("bare_cpp", 5), cpu("tick1", 5), cpu("xtick1", 5),
                against_ticks("game", 5, "tick1", "xtick1")
            printf "| %s CPU, level 5 | | | %s | %s | %s |\n", server,
                cpu("tick5", 5), cpu("xtick5", 5), against_ticks("level5", 5, "tick5", "xtick5")
        }' "$work/medians"
    
    printf '\nresident kB by mapping where the three differ, last round (bare C, bare C++, game):\n'
    smaps=("$work/bare_c.smaps" "$work/bare_cpp.smaps" "$work/game.smaps")
fi
awk '
    FNR == 1 { file++ }
    { kb[$2, file] = $1; names[$2] }
    END {
        for (n in names) {
            c = kb[n, 1] + 0; p = kb[n, 2] + 0; g = kb[n, 3] + 0
            sum[1] += c; sum[2] += p; sum[3] += g
            if (c != p || p != g) printf "  %-32s %7d %7d %7d\n", n, c, p, g
        }
        printf "  %-32s %7d %7d %7d\n", "(all mappings)", sum[1], sum[2], sum[3]
    }' "${smaps[@]}" | sort -k1,1

awk -v wayland="$wayland" -v server="$server_name" '
    { m[$1, $2] = $3 }
    function check(ok, what) { if (!ok) { print "  misses: " what; missed = 1 } }
    END {
        printf "\n"
        if (wayland) {
            check(m["game", 3] <= 1.3 * m["x11game", 3], "resident at most 1.3 x the game on X11")
            check(m["game", 1] <= 1.2 * m["x11game", 1], "first frame at most 1.2 x the game on X11")
            check(m["game", 4] <= 1.5 * m["wltick1", 4], "CPU at level 1 at most 1.5 x the wl_shm ticker")
            check(m["level5", 4] <= 1.5 * m["wltick5", 4], "CPU at level 5 at most 1.5 x the wl_shm ticker")
            if (!missed) print "  every goal met"
            exit missed
        }
        check(m["game", 1] <= 1.05 * m["bare_c", 1], "first frame at most 1.05 x the C window")
        check(m["game", 2] <= 1.05 * m["bare_c", 2], "window mapped at most 1.05 x the C window")
        check(m["game", 3] <= 1.1 * m["bare_cpp", 3], "resident at most 1.1 x the C++ window")
        check(m["game", 3] <= 1.2 * m["bare_c", 3], "resident at most 1.2 x the C window")
        check(m["game", 4] < 0.05, "below 0.05 % of a core at level 1")
        check(m["level5", 4] < 0.05, "below 0.05 % of a core at level 5")
        check(m["game", 5] < 0.05 && m["level5", 5] < 0.05, server " below 0.05 % of a core")
        if (!missed) print "  every goal met"
        exit missed
    }' "$work/medians"
