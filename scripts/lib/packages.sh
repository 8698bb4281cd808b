# Debian packages the project needs, and a way to install the missing ones.
# Sourced by the scripts in scripts/; not meant to be run on its own.

# To build the game.
CRUMLET_BUILD_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
    libwayland-dev wayland-protocols libxkbcommon-dev libdecor-0-dev
    fonts-liberation2 librsvg2-bin fonttools
)

# To build and run the tests and benchmarks as well.
CRUMLET_TEST_PACKAGES=(
    "${CRUMLET_BUILD_PACKAGES[@]}"
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang-format-19
    xvfb xauth x11-utils xdotool iproute2 procps
    # A Wayland compositor for the game to meet, and the title bar that desktops give SDL's
    # windows there: without a decorations plugin libdecor draws none and complains on stderr.
    weston libdecor-0-plugin-1-cairo
    desktop-file-utils appstream man-db dpkg-dev file lintian libxml2-utils
)

# To build and run the window-description fuzzer by hand (not part of the test command).
CRUMLET_FUZZ_PACKAGES=(
    "${CRUMLET_BUILD_PACKAGES[@]}"
    clang-14 libclang-rt-14-dev
)

crumlet_missing_packages() {
    local pkg
    for pkg in "$@"; do
        # A package whose triggers have yet to run is installed all the same.
        if ! dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null |
            grep -q -E '^install ok (installed|triggers-pending|triggers-awaited)$'; then
            echo "$pkg"
        fi
    done
}

# Installs whichever of the given packages are missing; does nothing when all are there.
crumlet_install_packages() {
    local missing
    mapfile -t missing < <(crumlet_missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "These packages are missing and there is no sudo to install them: ${missing[*]}" >&2
            return 1
        }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}
