#!/usr/bin/env bash
# Formats the manual page as man would for a reader and fails on any complaint of the
# formatter: an unknown macro, a line it cannot break, a character it cannot show.
set -u
page=${1:?usage: check_man_page.sh PAGE}
[ -s "$page" ] || { echo "FAIL: there is no manual page at $page"; exit 1; }
complaints=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
    man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$complaints" ]; then
    echo "FAIL: the formatter complains about $page:"
    echo "$complaints"
    exit 1
fi
echo "the manual page formats cleanly"
