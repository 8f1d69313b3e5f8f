#!/usr/bin/env bash
# zelovit-advise's outputs as they were before the advice's files were
# rearranged: each CASE.args (one argument a line, run in this folder) gives
# CASE.out byte for byte, with exit status 0 and nothing on stderr.
# usage: unchanged_test.sh ADVISE...   (after its emulator when cross-built)
set -u
here=$(cd "$(dirname "$0")/unchanged" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
cases=0
cd "$here" || exit 1
for args_file in *.args; do
  name=${args_file%.args}
  mapfile -t args <"$args_file"
  "$@" "${args[@]}" >"$tmp/$name.out" 2>"$tmp/$name.err"
  status=$?
  cases=$((cases + 1))
  if [[ $status != 0 || -s $tmp/$name.err ]]; then
    echo "FAIL: $name: exit status $status"
    cat "$tmp/$name.err"
    failures=$((failures + 1))
  elif ! cmp -s "$name.out" "$tmp/$name.out"; then
    echo "FAIL: $name: the output differs"
    diff -u "$name.out" "$tmp/$name.out" | head -40
    failures=$((failures + 1))
  fi
done
echo "$cases cases, $failures failed"
[[ $cases -gt 0 && $failures == 0 ]]
