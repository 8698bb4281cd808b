#!/usr/bin/env bash
# Splits the way from launch to the first frame by step, for the bare C window, the bare C++
# window and the game, taking turns run after run, and prints each step's median in ms (and
# how many calls it took). The steps are the SDL and SDL_ttf calls that a preloaded shim
# (start_up_shim.so) times; what is left is the program's own code (for the game: reading the
# window descriptions, building the forms, cutting the brick images, painting).
#
#   bench/app/start_up_profile.sh BUILD_DIR [RUNS]
#
# BUILD_DIR is an optimised build with the benchmarks (cmake --preset bench; cmake --build
# --preset bench). RUNS defaults to 9. Without a display it runs itself under a bare X server.
set -euo pipefail
usage="usage: start_up_profile.sh BUILD_DIR [RUNS]"
build=$(cd "${1:?$usage}" && pwd)
runs=${2:-9}
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "$usage: RUNS must be a positive number" >&2; exit 2; }

names=(bare_c bare_cpp game)
declare -A program=(
    [bare_c]=$build/bench/app/bench_bare_window_c
    [bare_cpp]=$build/bench/app/bench_bare_window
    [game]=$build/app/crumlet-32
)
shim=$build/bench/app/start_up_shim.so
for file in "${program[@]}" "$shim"; do
    [ -e "$file" ] || { echo "start_up_profile: $file is missing; build it first" >&2; exit 2; }
done

source "$(dirname "$0")/../../tests/lib/xvfb.sh"
source "$(dirname "$0")/frame_file.sh"

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; xvfb_stop; rm -rf "$work"' EXIT
if [ -z "${DISPLAY:-}" ]; then
    xvfb_start || exit 1
fi

for run in $(seq "$runs"); do
    for name in "${names[@]}"; do
        report=$work/report
        rm -f "$report"
        CRUMLET_START_UP_FILE=$report CRUMLET_LAUNCH_NS=$(date +%s%N) LD_PRELOAD=$shim \
            "${program[$name]}" >/dev/null 2>"$work/err" &
        pid=$!
        await_frame_file "$report" "$pid" start_up_profile "${program[$name]}" "$work/err" || exit 1
        # The shim writes the file in one go when the frame is out; give it a moment to close.
        sleep 0.05
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        pid=
        awk -v name="$name" '{ms = $1; calls = $2; $1 = $2 = ""; sub(/^ +/, ""); printf "%s\t%s\t%s\t%s\n", name, $0, ms, calls}' \
            "$report" >>"$work/all"
    done
done

printf 'medians of %d runs, ms (calls):\n' "$runs"
printf '  %-62s %14s %14s %14s\n' step "bare C" "bare C++" game
awk -F'\t' '
    { key = $2; if (!(key in order)) { order[key] = ++steps; names[steps] = key }
      n = ++count[$1, key]; v[$1, key, n] = $3; calls[$1, key] = $4 }
    function median(name, key,    n, i, j, t, a) {
        n = count[name, key]
        for (i = 1; i <= n; i++) a[i] = v[name, key, i]
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    function cell(name, key) {
        return count[name, key] ? sprintf("%7.2f (%3d)", median(name, key), calls[name, key]) : ""
    }
    END {
        for (s = 1; s <= steps; s++)
            printf "  %-62s %14s %14s %14s\n", names[s], cell("bare_c", names[s]),
                cell("bare_cpp", names[s]), cell("game", names[s])
    }' "$work/all"
