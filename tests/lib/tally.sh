# What every test script needs: a scratch folder that goes when the script ends, and a tally of
# failures that `fail` adds to and prints. Sourced, with `set -u`; the script ends with
# `exit $((failures > 0))`.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# step WHAT: says on standard output what the script does next and how many seconds it has run,
# so that a script stopped at its time limit shows where it stood.
step() {
    echo "[${SECONDS} s] $1"
}

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
