#!/usr/bin/env bash
# The layers only point one way: app -> display -> platform, app -> game, display -> game.
# SDL stays inside platform/sdl/ and the tests' and tools' picture files, the framework's core
# sees the backends only through its interfaces, and the rules in game/ use nothing but the
# standard library. Given the build
# folder, it also checks that the core is compiled without SDL's include path.
set -u
root=${1:?usage: check_layering.sh SOURCE_DIR [BUILD_DIR]}
build=${2:-}
cd "$root" || exit 2
status=0

complain() {
    echo "$1"
    status=1
}

sources_in() {
    [ -d "$1" ] && find "$1" -type f \( -name '*.cpp' -o -name '*.h' \) | sort
}

# The framework's core: everything in platform/ but the backends and what only they use.
core_sources() {
    find platform -type f \( -name '*.cpp' -o -name '*.h' \) \
        -not -path 'platform/sdl/*' -not -path 'platform/wayland/*' -not -path 'platform/headless/*' \
        -not -path 'platform/scale/*' |
        sort
}

# A benchmark may compare the game against a bare SDL program, and the tests and tools write
# their PNG files through SDL_image; nothing else outside the border.
while IFS= read -r file; do
    if grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$file" >/dev/null; then
        complain "$file includes SDL, which only platform/sdl/ and tools/picture_files/ may do"
    fi
done < <(find app display game tests tools platform -type f \( -name '*.cpp' -o -name '*.h' \) \
    -not -path 'platform/sdl/*' -not -path 'tools/picture_files/*' | sort)

while IFS= read -r file; do
    if grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*/)?(sdl|wayland|headless|scale)/' \
        "$file" >/dev/null; then
        complain "$file: the framework's core includes a backend's room; it knows only the interfaces"
    fi
done < <(core_sources)

# Every core source must be compiled, and none with a folder that holds SDL's headers on its
# include path. A backend's source that has it shows that the flags are read as they should be.
if [ -n "$build" ]; then
    commands="$build/compile_commands.json"
    if [ ! -f "$commands" ]; then
        complain "$commands is missing: configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON"
    else
        compiled=$(awk '
            /^[[:space:]]*"command":/ { command = $0 }
            /^[[:space:]]*"file":/ {
                file = $0
                sub(/^[[:space:]]*"file":[[:space:]]*"/, "", file)
                sub(/",?[[:space:]]*$/, "", file)
                print file "\t" command
            }' "$commands")
        includes_sdl() {
            local word previous="" dir
            for word in $1; do
                dir=""
                case "$word" in
                    -I?*) dir=${word#-I} ;;
                    -isystem?*) dir=${word#-isystem} ;;
                    *) [ "$previous" = -I ] || [ "$previous" = -isystem ] && dir=$word ;;
                esac
                previous=$word
                dir=${dir%\\\"}
                dir=${dir#\\\"}
                [ -n "$dir" ] && [ -f "$dir/SDL.h" ] && return 0
            done
            return 1
        }
        while IFS= read -r file; do
            [ "${file%.cpp}" != "$file" ] || continue
            line=$(grep -F -m 1 "$PWD/$file"$'\t' <<<"$compiled")
            if [ -z "$line" ]; then
                complain "$file is not in $commands: the core's sources are not all built"
            elif includes_sdl "${line#*$'\t'}"; then
                complain "$file is compiled with SDL's include path; the core must not need SDL"
            fi
        done < <(core_sources)
        line=$(grep -F -m 1 "$PWD/platform/sdl/sdl_services.cpp"$'\t' <<<"$compiled")
        if [ -z "$line" ] || ! includes_sdl "${line#*$'\t'}"; then
            complain "platform/sdl/sdl_services.cpp is not compiled with SDL's include path in $commands"
        fi
    fi
fi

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

[ $status -eq 0 ] && echo "layering: all includes point the right way${build:+, and the core compiles without SDL}"
exit $status
