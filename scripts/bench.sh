#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program of bench/, then prints one table:
# each goal's figure, the baseline measured in the same run, their ratio and whether the goal
# is met. Benchmarks build their own data sets in a scratch folder under the build tree.
# Usage: scripts/bench.sh   (BENCH_JOBS sets the build's parallel jobs, 3 by default)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${BENCH_JOBS:-3}"

cd "$ROOT"
cmake --preset release >/dev/null
PROGRAMS=(bench_start bench_open bench_progress bench_import bench_print bench_list)
KNOWN="$(ninja -C build/release -t targets all 2>/dev/null)"
TARGETS=()
for p in "${PROGRAMS[@]}"; do
    if grep -q "^$p:" <<<"$KNOWN"; then
        TARGETS+=("$p")
    fi
done
cmake --build --preset release -j "$JOBS" --target "${TARGETS[@]}"

SCRATCH="$ROOT/build/release/bench-data"
mkdir -p "$SCRATCH"
RESULTS="$(mktemp)"
trap 'rm -f "$RESULTS"' EXIT
for p in "${TARGETS[@]}"; do
    echo "running $p..." >&2
    if ! (cd "$SCRATCH" && QT_QPA_PLATFORM=offscreen "$ROOT/build/release/bin/$p") >>"$RESULTS"; then
        printf 'BENCH\t%s\tfailed\t-\t-\t-\tNOT MET\n' "$p" >>"$RESULTS"
    fi
done

printf '\n| operation | figure (median) | baseline (median) | ratio | goal | |\n'
printf '|---|---|---|---|---|---|\n'
grep '^BENCH' "$RESULTS" | cut -f2- | awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }'
! grep -q 'NOT MET' "$RESULTS"
