#!/usr/bin/env bash
# Installs a build tree into a scratch folder, as a package would lay it out, and checks the
# game's icons there: the sizes it has, each PNG the size its folder names and drawn at that
# size (see icon_sizes), and the scalable and symbolic drawings well-formed SVG on their
# squares, the symbolic one in a single colour for the desktop to tint.
set -u
usage="usage: icon_check.sh BUILD_DIR ICON_SIZES"
build=${1:?$usage}
icon_sizes=${2:?$usage}

id=example.crumlet32.Crumlet32
source "$(dirname "$0")/../lib/tally.sh"

if ! DESTDIR="$work" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    echo "FAIL: the build tree does not install:"
    cat "$work/install.log"
    exit 1
fi
hicolor="$work/usr/share/icons/hicolor"
folders=$(cd "$hicolor" && echo *)
[ "$folders" = "128x128 16x16 256x256 32x32 48x48 scalable symbolic" ] ||
    fail "the icon theme has the folders $folders"

"$icon_sizes" "$hicolor" "$id" || fail "the PNG icons are not each drawn at their folder's size"

# Each drawing with the square its view box must be.
for drawing in "scalable/apps/$id.svg 0 0 48 48" "symbolic/apps/$id-symbolic.svg 0 0 16 16"; do
    read -r file box <<<"$drawing"
    svg="$hicolor/$file"
    if ! xmllint --noout "$svg"; then
        fail "$file is not well-formed XML"
        continue
    fi
    root=$(xmllint --xpath 'concat(namespace-uri(/*), " ", local-name(/*))' "$svg")
    [ "$root" = "http://www.w3.org/2000/svg svg" ] || fail "$file is no SVG drawing: $root"
    viewBox=$(xmllint --xpath 'string(/*/@viewBox)' "$svg")
    [ "$viewBox" = "$box" ] || fail "$file has the view box '$viewBox', not '$box'"
done

symbolic="$hicolor/symbolic/apps/$id-symbolic.svg"
colours=$(xmllint --xpath '//@fill | //@stroke' "$symbolic" 2>/dev/null |
    sed -E 's/^ *[a-z]+="([^"]*)"$/\1/' | grep -vx none | sort -u)
[ "$(wc -l <<<"$colours")" -eq 1 ] && [ -n "$colours" ] ||
    fail "the symbolic icon is painted in '$(tr '\n' ' ' <<<"$colours")', not one colour"

[ "$failures" -eq 0 ] && echo "icons: every size drawn at its size, both drawings on their squares"
exit $((failures > 0))
