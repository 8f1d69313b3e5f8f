#!/usr/bin/env bash
# zelovit-advise from start to the printed table, the worked example over the
# whole catalogue: the mean wall time of one run over many. Target: 5 ms.
# usage: bench/advise_process.sh [build dir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-500}
program="$build/cli/advise/zelovit-advise"
args=(--b=0,2 --supply=310 --freq=50 --load=12:2 --load=5:1 --load=24:0,5)
"$program" "${args[@]}" >/dev/null  # warm the page cache
start=$(date +%s%N)
for ((i = 0; i < runs; i++)); do "$program" "${args[@]}" >/dev/null; done
end=$(date +%s%N)
awk -v n="$runs" -v ns=$((end - start)) 'BEGIN { printf "%d runs: %.2f ms a run, start to printed table\n", n, ns / n / 1e6 }'
