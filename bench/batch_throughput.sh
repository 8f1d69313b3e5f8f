#!/usr/bin/env bash
# zelovit-batch over a file of 1,000,000 designs: designs per second.
# usage: bench/batch_throughput.sh [build dir]
[[ ${1:-} == --help ]] && { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; exit 0; }
set -euo pipefail
build=${1:-build/release}
file=$(mktemp)
trap 'rm -f "$file"' EXIT
# A sweep of cores and frequencies around the worked example, both verdicts.
awk 'BEGIN { srand(1); for (i = 0; i < 1000000; i++)
  printf "0.2\t12\t5\t24\t310\t%d\t%d\t%g\t2\t1\t0.5\t%d\n", 16 + i % 40, 10 + i % 12, 4.5 + (i % 9), 20 + i % 80 }' >"$file"
start=$(date +%s.%N)
"$build/cli/zelovit-batch" --separator=. "$file" >/dev/null
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" 'BEGIN { printf "1000000 designs in %.3f s: %.0f designs/s\n", e - s, 1000000 / (e - s) }'
