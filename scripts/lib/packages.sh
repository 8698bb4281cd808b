# Debian packages the project needs, and a way to install the missing ones.
# Sourced by the scripts in scripts/; not meant to be run on its own.

# crumlet_os_release FIELD: the field of /etc/os-release (ID, VERSION_ID...), empty without it.
crumlet_os_release() {
    [ -r /etc/os-release ] && (. /etc/os-release && printf '%s\n' "${!1:-}")
}

crumlet_release_name() {
    local name
    name=$(crumlet_os_release PRETTY_NAME)
    echo "${name:-this system}"
}

# Liberation Sans 2.x, the font the game embeds: Debian 12 has it in fonts-liberation2 (its
# fonts-liberation is the 1.x, under another licence); from Debian 13 on, fonts-liberation holds
# it and fonts-liberation2 only points there.
crumlet_font_package() {
    local id version
    id=$(crumlet_os_release ID)
    version=$(crumlet_os_release VERSION_ID)
    if [ "$id" = debian ] && [ -n "$version" ] && [ "${version%%.*}" -le 12 ]; then
        echo fonts-liberation2
    else
        echo fonts-liberation
    fi
}

# To build the game.
CRUMLET_BUILD_PACKAGES=(
    cmake g++ make pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev libxi-dev
    libwayland-dev wayland-protocols libxkbcommon-dev
    "$(crumlet_font_package)" librsvg2-bin fonttools
)

# To build and run the tests and benchmarks as well.
CRUMLET_TEST_PACKAGES=(
    "${CRUMLET_BUILD_PACKAGES[@]}"
    googletest libgtest-dev libgmock-dev libbenchmark-dev libxtst-dev
    clang-format-19
    # The tests' own network and mount namespaces (tests/lib/isolated.sh) need mount and ip.
    xvfb xauth x11-utils xdotool iproute2 procps mount
    # What SDL's D-Bus library would start when there is no session bus, so that a test can see
    # that the game starts none.
    dbus-x11
    # A Wayland compositor for the game to meet; it draws no title bars, so the game shows its own.
    weston
    # Window managers that maximise the game's window and show it full screen; xfwm4 reads its
    # settings over a session bus of its own.
    openbox xfwm4 dbus-daemon
    desktop-file-utils appstream man-db dpkg-dev file lintian libxml2-utils
)

# To build and run the fuzzers by hand (not part of the test command); they live among the
# tests, which the fuzz build configures too.
CRUMLET_FUZZ_PACKAGES=(
    "${CRUMLET_TEST_PACKAGES[@]}"
    clang-14 libclang-rt-14-dev
)

# To run the game by hand under the desktops people use (tests/desktop/desktops_by_hand.sh):
# two Wayland compositors, KWin with the title bar style it draws, and two X11 window managers.
CRUMLET_DESKTOP_PACKAGES=(
    "${CRUMLET_TEST_PACKAGES[@]}"
    mutter kwin-wayland kwin-style-breeze xfwm4 openbox wmctrl dbus-daemon dbus-bin
    # mutter takes keys from outside through its remote desktop interface on the desktop bus.
    python3-gi
)

# To run the test command in a fresh root of a Debian release (scripts/test-on-debian).
CRUMLET_RELEASE_TEST_PACKAGES=(mmdebstrap debian-archive-keyring git)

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
    "${sudo[@]}" apt-get update || return 1
    # A name this release's apt does not know (packages are named differently from one Debian
    # release to the next) stops everything before a single package is installed.
    local pkg candidate unknown=()
    for pkg in "${missing[@]}"; do
        candidate=$(apt-cache policy "$pkg" 2>/dev/null | sed -n 's/^ *Candidate: //p')
        [ -n "$candidate" ] && [ "$candidate" != "(none)" ] || unknown+=("$pkg")
    done
    if [ ${#unknown[@]} -gt 0 ]; then
        echo "Not available from the apt sources of $(crumlet_release_name): ${unknown[*]}; nothing was installed." >&2
        return 1
    fi
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
        "${missing[@]}" || return 1
    mapfile -t missing < <(crumlet_missing_packages "$@")
    if [ ${#missing[@]} -gt 0 ]; then
        echo "apt-get finished, yet these packages are still not installed: ${missing[*]}" >&2
        return 1
    fi
}
