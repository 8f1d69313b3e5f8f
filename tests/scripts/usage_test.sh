#!/usr/bin/env bash
# Every script answers --help with its usage line, every command of README.md's
# set-up block runs (to --help, since each would otherwise start something long),
# and the image script, run as its usage says, writes the images that are committed.
set -euo pipefail
cd "$(dirname "$0")/../.."
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for script in scripts/* bench/*.sh; do
  [[ -x $script ]] || continue
  if ! out=$("$script" --help 2>&1); then
    fail "$script --help exits non-zero"
  elif ! grep -q "^usage: $script\b" <<<"$out"; then
    fail "$script --help shows no 'usage: $script' line"
  fi
done

# The fenced block under "## Set-up": one command a line, comments after '#'.
setup=$(awk '/^## Set-up/ { in_section = 1; next }
             /^## / { in_section = 0 }
             in_section && /^```/ { in_block = !in_block; next }
             in_section && in_block { sub(/#.*/, ""); if (NF) print }' README.md)
[[ -n $setup ]] || fail "README.md has no set-up block"
while read -r command; do
  [[ -x ${command%% *} ]] || { fail "README set-up command '$command' is not an executable script"; continue; }
  $command --help >/dev/null || fail "README set-up command '$command' fails"
  echo "ok: $command --help"
done <<<"$setup"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
scripts/draw_images.py "$out"
for image in "$out"/*; do
  cmp -s "$image" "resources/$(basename "$image")" || fail "scripts/draw_images.py writes another $(basename "$image")"
done

((failed == 0)) && echo "1 passed, 0 failed" || exit 1
