#!/usr/bin/env bash
# Validates the software-centre metadata pedantically and checks that it agrees with the menu
# entry and the README: the same categories, and a screenshot that is the README's picture as the
# project's site serves it. The validator may say only what is listed here, with the reason.
set -u
usage="usage: check_metainfo.sh METAINFO DESKTOP_ENTRY README"
metainfo=${1:?$usage}
entry=${2:?$usage}
readme=${3:?$usage}
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# The id is the project's placeholder domain reversed, whose top-level domain no validator knows,
# and its last part is written as the program's name is, in capitals.
expected_notes='cid-maybe-not-rdns
cid-contains-uppercase-letter'
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1)
status=$?
echo "$report"
[ "$status" -eq 0 ] || fail "appstreamcli finds the metadata invalid"
notes=$(sed -n 's/^[EWIP]: [^ ]* \([a-z0-9-]*\) .*/\1/p' <<<"$report" | sort)
[ "$notes" = "$(sort <<<"$expected_notes")" ] ||
    fail "appstreamcli says"$'\n'"$notes"$'\n'"where only"$'\n'"$expected_notes"$'\n'"is expected"

categories=$(sed -n 's|^ *<category>\(.*\)</category>$|\1;|p' "$metainfo" | tr -d '\n')
[ "Categories=$categories" = "$(grep '^Categories=' "$entry")" ] ||
    fail "the metainfo's categories $categories are not the menu entry's $(grep '^Categories=' "$entry")"

homepage=$(sed -n 's|^ *<url type="homepage">\(.*\)</url>$|\1|p' "$metainfo")
screenshot=$(sed -n 's|^ *<image type="source"[^>]*>\(.*\)</image>$|\1|p' "$metainfo")
picture=${screenshot#"$homepage"}
[ -n "$homepage" ] && [ "$picture" != "$screenshot" ] ||
    fail "the screenshot $screenshot is not on the homepage $homepage"
grep -qF "]($picture)" "$readme" || fail "the README does not show the screenshot $picture"
size=$(sed -n 's|^ *<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*|\1 x \2|p' "$metainfo")
[[ -n "$size" && "$(file -b "$(dirname "$readme")/$picture")" == "PNG image data, $size,"* ]] ||
    fail "$picture is not a PNG picture of the metainfo's $size in the source tree"

[ "$failures" -eq 0 ] && echo "metainfo: valid but for the explained notes, and agrees with the menu entry and the README"
exit $((failures > 0))
