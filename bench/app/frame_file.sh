# Sourced by the benchmark scripts that learn of a program's first frame from the file its
# preloaded shim writes then.

# await_frame_file FILE PID WHO PROGRAM ERRORS: waits up to 5 s for the shim to write FILE.
# When the program ends first or the time runs out, says so as WHO with what the program wrote
# to the file ERRORS, and returns 1.
await_frame_file() {
    local file=$1 pid=$2 who=$3 program=$4 errors=$5 waited=0
    until [ -s "$file" ]; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$waited" -ge 5000 ]; then
            echo "$who: $program showed no frame: $(cat "$errors")" >&2
            return 1
        fi
        sleep 0.002
        waited=$((waited + 2))
    done
}
