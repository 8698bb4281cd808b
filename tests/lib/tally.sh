# What every test script needs: a scratch folder that goes when the script ends, and a tally of
# failures that `fail` adds to and prints. Sourced, with `set -u`; the script ends with
# `exit $((failures > 0))`.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
