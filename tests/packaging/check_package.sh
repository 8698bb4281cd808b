#!/usr/bin/env bash
# Builds the Debian package from a build tree with cpack, as a packager would, and checks it:
# its control fields and library dependencies, that it holds exactly the game's files with
# Debian's owners and modes, that the files agree with each other, and that the game unpacked
# from it starts and closes. Run on an X server of its own (tests/lib/with_xvfb.sh).
set -u
usage="usage: check_package.sh BUILD_DIR VERSION CHECK_GAME_WINDOW SEND_WM_DELETE WINDOW_PIXELS"
build=${1:?$usage}
version=${2:?$usage}
check_game_window=${3:?$usage}
send_wm_delete=${4:?$usage}
window_pixels=${5:?$usage}

id=example.crumlet32.Crumlet32
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

started=$(date +%s%N)
if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    echo "FAIL: cpack could not build the package:"
    cat "$work/cpack.log"
    exit 1
fi
echo "cpack took $((($(date +%s%N) - started) / 1000000)) ms"
deb="$work/out/crumlet-32_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: cpack made no $(basename "$deb"): $(ls "$work/out")"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = crumlet-32 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\.example\>$ ]] ||
    fail "Maintainer is not a name and an address under .example: $(field Maintainer)"
depends=$(field Depends)
needed=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/ .*//')
for library in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libx11-6; do
    grep -qxF "$library" <<<"$needed" || fail "Depends lacks $library: $depends"
done
# The game decodes its pictures with SDL alone; the image library is for tests and tools.
! grep -qxF libsdl2-image-2.0-0 <<<"$needed" || fail "Depends names libsdl2-image-2.0-0: $depends"
summary=$(field Description | head -n1)
[[ "$summary" =~ ^[a-z][^.]*[^.]$ ]] || fail "the summary line is not Debian's style: $summary"

# Every file with its mode and owner; the folders only as folders Debian would make.
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $1, $2, $6}' <<<"$listing" | sort)
expected=$(sort <<EOF_FILES
-rw-r--r-- root/root ./usr/share/applications/$id.desktop
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/256x256/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/$id.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/$id.png
-rw-r--r-- root/root ./usr/share/man/man6/crumlet-32.6.gz
-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml
-rwxr-xr-x root/root ./usr/bin/crumlet-32
EOF_FILES
)
[ "$files" = "$expected" ] ||
    fail "the package holds"$'\n'"$files"$'\n'"instead of"$'\n'"$expected"
folders=$(awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root") {print}' <<<"$listing")
[ -z "$folders" ] || fail "folders that are not root's and 755:"$'\n'"$folders"

root="$work/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: the package does not unpack"; exit 1; }
for size in 16 32 48 256; do
    kind=$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png")
    [[ "$kind" == "PNG image data, $size x $size, 8-bit/color RGBA"* ]] ||
        fail "the ${size}x$size icon is $kind"
done
kind=$(file -b "$root/usr/share/man/man6/crumlet-32.6.gz")
[[ "$kind" == "gzip compressed data, max compression"* ]] || fail "the manual page is $kind"
zcat "$root/usr/share/man/man6/crumlet-32.6.gz" | head -n1 | grep -q '^\.TH CRUMLET-32 6 ' ||
    fail "the manual page does not begin with its heading"
kind=$(file -b "$root/usr/bin/crumlet-32")
[[ "$kind" == ELF*", stripped" ]] || fail "the program is not a stripped executable: $kind"

entry="$root/usr/share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
grep -qx "Exec=crumlet-32" "$entry" || fail "the desktop entry does not start crumlet-32"
grep -qx "Icon=$id" "$entry" || fail "the desktop entry's icon is not the installed $id"
grep -qx "StartupWMClass=Crumlet-32" "$entry" ||
    fail "the desktop entry does not match the window class Crumlet-32"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo does not launch the installed desktop entry"

"$check_game_window" "$root/usr/bin/crumlet-32" "$send_wm_delete" "$window_pixels" 1 \
    "$work/screenshot.png" || fail "the game from the package did not run as it should"

[ "$failures" -eq 0 ] && echo "package: fields, dependencies, files, modes and the game all as expected"
exit $((failures > 0))
