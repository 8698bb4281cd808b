#!/usr/bin/env bash
# The layers only point one way: app -> display -> platform, app -> game, display -> game.
# SDL stays inside platform/, and the rules in game/ use nothing but the standard library.
set -u
root=${1:?usage: check_layering.sh SOURCE_DIR}
cd "$root" || exit 2
status=0

complain() {
    echo "$1"
    status=1
}

sources_in() {
    [ -d "$1" ] && find "$1" -type f \( -name '*.cpp' -o -name '*.h' \) | sort
}

# Tools and benchmarks are not part of the game; a benchmark may compare against a bare SDL program.
for dir in app display game tests; do
    while IFS= read -r file; do
        if grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$file" >/dev/null; then
            complain "$file includes SDL, which only platform/ may do"
        fi
    done < <(sources_in "$dir")
done

while IFS= read -r file; do
    while IFS= read -r line; do
        header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*//' <<<"$line")
        case "$header" in
            \<*/*\> | \<*.h\>) complain "$file: $header is not a standard C++ header" ;;
            \<*\>) ;;
            \"*\")
                name=${header#\"}
                name=${name%\"}
                [ -f "game/$name" ] || complain "$file: $header is not a file of game/"
                ;;
        esac
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(sources_in game)

check_no_include() {
    local dir=$1 pattern=$2 why=$3
    while IFS= read -r file; do
        if grep -n -E "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($pattern)/" "$file" >/dev/null; then
            complain "$file: $why"
        fi
    done < <(sources_in "$dir")
}
check_no_include platform 'game|display|app' "platform/ must not depend on the game"
check_no_include display 'app' "display/ must not depend on app/"
check_no_include game 'platform|display|app' "game/ must not depend on other layers"

[ $status -eq 0 ] && echo "layering: all includes point the right way"
exit $status
