#!/usr/bin/env bash
# Every C++ file of the project keeps the layout of .clang-format.
set -u
root=${1:?usage: check_format.sh SOURCE_DIR}
cd "$root" || exit 2
mapfile -t files < <(find app bench display game platform tests tools \
    -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ ${#files[@]} -gt 0 ] || { echo "format: no C++ files found"; exit 1; }
if clang-format --dry-run --Werror "${files[@]}"; then
    echo "format: ${#files[@]} files follow .clang-format"
else
    echo "format: run clang-format -i on the files above"
    exit 1
fi
