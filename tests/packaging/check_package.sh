#!/usr/bin/env bash
# Builds the Debian package from a build tree with cpack, as a packager would, and checks it:
# lintian finds nothing to say about it, even pedantically; its control fields and library
# dependencies; that it holds exactly the game's files with Debian's owners and modes; that the
# files agree with each other and with the source tree's licence; and that the game unpacked
# from it starts and closes. Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: check_package.sh BUILD_DIR VERSION CHECK_GAME_WINDOW SEND_WM_DELETE WINDOW_PIXELS"
build=${1:?$usage}
version=${2:?$usage}
check_game_window=${3:?$usage}
send_wm_delete=${4:?$usage}
window_pixels=${5:?$usage}

id=example.crumlet32.Crumlet32
source=$(dirname "$0")/../..
source "$(dirname "$0")/../lib/tally.sh"

started=$(date +%s%N)
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    echo "FAIL: cpack could not build the package:"
    cat "$work/cpack.log"
    exit 1
fi
echo "cpack took $((($(date +%s%N) - started) / 1000000)) ms"
deb="$work/out/crumlet-32_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb"): $(ls "$work/out")"; exit 1; }

# Every tag down to the pedantic ones fails the test: the hardening and the stripped .comment
# section, for one, are only ever reported as information. A build with the sanitizers has no
# checked string and memory calls, as the sanitizers check those calls themselves: that one tag
# is let through, in whatever class a lintian version files it (information in 2.116,
# experimental in 2.143).
allowed='^$'
grep -qx 'CRUMLET_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" &&
    allowed='^[A-Z]: crumlet-32: hardening-no-fortify-functions \[usr/games/crumlet-32\]$'
lintian --allow-root --fail-on none --pedantic --display-info --display-experimental "$deb" \
    >"$work/lintian.log" 2>&1 ||
    fail "lintian could not check the package:"$'\n'"$(cat "$work/lintian.log")"
tags=$(grep -v -e "$allowed" "$work/lintian.log")
[ -z "$tags" ] || fail "lintian has something to say about the package:"$'\n'"$tags"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = crumlet-32 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\.example\>$ ]] ||
    fail "Maintainer is not a name and an address under .example: $(field Maintainer)"
homepage=$(sed -n 's|^ *<url type="homepage">\(.*\)</url>$|\1|p' \
    "$source/packaging/$id.metainfo.xml")
[ -n "$homepage" ] && [ "$(field Homepage)" = "$homepage" ] ||
    fail "Homepage is $(field Homepage), the metainfo's is $homepage"
depends=$(field Depends)
needed=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/ .*//')
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libx11-6 libxi6 libwayland-client0 \
    libwayland-cursor0 libxkbcommon0; do
    grep -qxF "$library" <<<"$needed" || fail "Depends lacks $library: $depends"
done
# The game decodes its pictures with SDL alone; the image library is for tests and tools. On
# Wayland it draws its own title bar where the compositor draws none.
for library in libsdl2-image-2.0-0 libdecor-0-0; do
    ! grep -qxF "$library" <<<"$needed" || fail "Depends names $library: $depends"
done
summary=$(field Description | head -n1)
[[ "$summary" =~ ^[a-z][^.]*[^.]$ ]] || fail "the summary line is not Debian's style: $summary"

# Every file with its mode and owner; the folders only as folders Debian would make.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $1, $2, $6}' <<<"$listing" | sort)
expected=$(sort <<EOF_FILES
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/icons/hicolor/128x128/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/$id.svg
-rw-r--r-- root/root ./usr/share/icons/hicolor/symbolic/apps/$id-symbolic.svg
-rw-r--r-- root/root ./usr/share/man/man6/crumlet-32.6.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rw-r--r-- root/root ./usr/share/doc/crumlet-32/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/crumlet-32/copyright
-rwxr-xr-x root/root ./usr/games/crumlet-32
EOF_FILES
)
[ "$files" = "$expected" ] ||
    fail "the package holds"$'\n'"$files"$'\n'"instead of"$'\n'"$expected"
folders=$(awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") {print}' <<<"$listing")
[ -z "$folders" ] || fail "folders that are not root's and 755:"$'\n'"$folders"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: the package does not unpack"; exit 1; }
for size in 16 32 48 128 256; do
    kind=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
    [[ "$kind" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
        fail "the ${size}x$size icon is $kind"
done
kind=$(file -b "$root/usr/share/man/man6/crumlet-32.6.gz")
[[ "$kind" == "gzip compressed data, max compression"* ]] || fail "the manual page is $kind"
zcat "$root/usr/share/man/man6/crumlet-32.6.gz" | head -n1 | grep -q '^\.TH CRUMLET-32 6 ' ||
    fail "the manual page does not begin with its heading"
kind=$(file -b "$root/usr/games/crumlet-32")
[[ "$kind" == ELF*", stripped" ]] || fail "the program is not a stripped executable: $kind"

doc="$root/usr/share/doc/crumlet-32"
changed=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changed" = "$version" ] || fail "the changelog's newest entry is for $changed, not $version"
changer=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Maintainer)
[ "$changer" = "$(field Maintainer)" ] ||
    fail "the changelog is signed by $changer, the package's Maintainer is $(field Maintainer)"
grep -qx "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    "$doc/copyright" || fail "the copyright file is not in Debian's machine-readable form"
# The copyright file's MIT text is the source tree's LICENSE, word for word.
expat=$(awk -v RS= '/^License: Expat\n/' "$doc/copyright" | sed '1d; s/^ //; s/^\.$//')
licence=$(sed -n '/^Permission is hereby granted/,$p' "$source/LICENSE")
[ -n "$licence" ] && [ "$expat" = "$licence" ] ||
    fail "the copyright file's Expat licence is not the text of LICENSE"
grep -q "^License: OFL-1.1$" "$doc/copyright" &&
    grep -q "SIL OPEN FONT LICENSE Version 1.1" "$doc/copyright" ||
    fail "the copyright file does not carry the embedded font's licence"

entry="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
grep -qx "Exec=crumlet-32" "$entry" || fail "the desktop entry does not start crumlet-32"
# The menu, the software centre and the manual page name the one program the package holds,
# which a user's PATH finds in /usr/games.
synopsis=$(zcat "$root/usr/share/man/man6/crumlet-32.6.gz" | sed -n '/^\.SH SYNOPSIS/{n;p;q}')
[[ "$synopsis" =~ ^\.B\ crumlet-32(\ |$) ]] ||
    fail "the manual page's synopsis is not crumlet-32: $synopsis"
grep -q "<binary>crumlet-32</binary>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not provide the program crumlet-32"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not the installed $id"
grep -qx "StartupWMClass=Crumlet-32" "$entry" ||
    fail "the desktop entry does not match the window class Crumlet-32"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch the installed desktop entry"

"$check_game_window" "$root/usr/games/crumlet-32" "$send_wm_delete" "$window_pixels" 1 \
    "$work/screenshot.png" || fail "the game from the package did not run as it should"

[ "$failures" -eq 0 ] && echo "package: lintian, fields, dependencies, files, modes, licences and the game all as expected"
exit $((failures > 0))
