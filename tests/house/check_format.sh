#!/usr/bin/env bash
# Every C++ file of the project keeps the layout of .clang-format, as clang-format 19 lays it
# out: versions differ in how they lay out the same code, and 19 is in every Debian we build on.
set -u
root=${1:?usage: check_format.sh SOURCE_DIR}
cd "$root" || exit 2
mapfile -t files < <(find app bench display game platform tests tools \
    -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ ${#files[@]} -gt 0 ] || { echo "format: no C++ files found"; exit 1; }
if clang-format-19 --dry-run --Werror "${files[@]}"; then
    echo "format: ${#files[@]} files follow .clang-format"
else
    echo "format: run clang-format-19 -i on the files above"
    exit 1
fi
