#!/usr/bin/env bash
# Every C++ file of the tree as the root .clang-format lays it out: a file
# clang-format would change fails, with the lines it would change.
# usage: format_test.sh CLANG_FORMAT SOURCE_DIR
set -euo pipefail
clang_format=$1
cd "$2"
mapfile -d '' files < <(find engine advice cli ui app resources tests bench fuzz \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
((${#files[@]} > 0)) || { echo "no C++ files under $2"; exit 1; }
echo "${#files[@]} files"
"$clang_format" --dry-run -Werror "${files[@]}"
