#!/usr/bin/env bash
# Builds the release preset and runs every benchmark program of bench/, then prints one table:
# each goal's figure, the baseline measured in the same run, their ratio and whether the goal
# is met. Benchmarks build their own data sets in a scratch folder under the build tree.
#
# Wall time on a shared machine moves with the neighbours' load, so each program also runs
# once under callgrind, which counts the instructions of each side the same on every run; the
# table shows those counts and their ratio beside the medians of wall time, and a ratio goal is
# judged on the counts.
#
# Usage: scripts/bench.sh   (BENCH_JOBS sets the build's parallel jobs, 3 by default;
#                            BENCH_COUNT=0 leaves the instruction counts out)
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${BENCH_JOBS:-3}"
COUNT="${BENCH_COUNT:-1}"
if [[ "$COUNT" != 0 ]] && ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed: no instruction counts" >&2
    COUNT=0
fi

cd "$ROOT"
cmake --preset release >/dev/null
PROGRAMS=(bench_start bench_editor bench_import bench_forms_print bench_list)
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
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
RESULTS="$WORK/results"
COUNTS="$WORK/counts"
touch "$RESULTS" "$COUNTS"
for p in "${TARGETS[@]}"; do
    echo "running $p..." >&2
    if ! (cd "$SCRATCH" && QT_QPA_PLATFORM=offscreen "$ROOT/build/release/bin/$p") >>"$RESULTS"; then
        printf 'BENCH\t%s\tfailed\t-\t-\t-\tNOT MET\n' "$p" >>"$RESULTS"
    fi
done

# One run of each under callgrind. Each program dumps the counts of what it measured, named
# "figure|<operation>" or "baseline|<operation>"; its children are followed, as the start is
# counted in a child process.
if [[ "$COUNT" != 0 ]]; then
    for p in "${TARGETS[@]}"; do
        echo "counting the instructions of $p..." >&2
        OUT="$WORK/callgrind-$p"
        mkdir -p "$OUT"
        if ! (cd "$SCRATCH" && QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind \
                --trace-children=yes --dump-instr=no --dump-line=no \
                --callgrind-out-file="$OUT/out.%p" "$ROOT/build/release/bin/$p") \
                >/dev/null 2>"$OUT/log"; then
            echo "$p failed under callgrind (see its log below)" >&2
            tail -5 "$OUT/log" >&2
            printf 'BENCH\t%s, counted\tfailed\t-\t-\t-\tNOT MET\n' "$p" >>"$RESULTS"
        fi
        # A dump's file names its trigger on the "desc: Trigger:" line and its count of
        # instructions on the "summary:" line.
        for f in "$OUT"/out.*; do
            [[ -e "$f" ]] || continue
            awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); label = $0 }
                 /^summary: / { total = $2 }
                 END { if (label != "") printf "%s\t%s\n", label, total }' "$f" >>"$COUNTS"
        done
    done
fi

# Millions of instructions of one side of an operation, or "-".
instructions() {
    awk -F'\t' -v key="$1|$2" '$1 == key { printf "%.1f M", $2 / 1e6; found = 1 }
                                END { if (!found) printf "-" }' "$COUNTS"
}
instructionRatio() {
    awk -F'\t' -v f="figure|$1" -v b="baseline|$1" '$1 == f { fig = $2 } $1 == b { base = $2 }
        END { if (fig && base) printf "%.2f x", fig / base; else printf "-" }' "$COUNTS"
}

# A ratio goal is judged on the instruction ratio when the instructions were counted (the
# same on every run, whatever the machine's load), else on the wall-time medians; other goals
# (memory) on the program's own figures.
judged() {
    local operation="$1" goal="$2" met="$3" ratio
    ratio="$(instructionRatio "$operation")"
    if [[ "$goal" =~ ^\<=\ ([0-9.]+)\ x$ && "$ratio" != "-" ]]; then
        awk -v r="${ratio% x}" -v g="${BASH_REMATCH[1]}" 'BEGIN { print (r <= g ? "met" : "NOT MET") }'
    else
        echo "$met"
    fi
}

TABLE="$WORK/table"
printf '\n| operation | figure (median) | baseline (median) | ratio | goal | | instructions: figure | baseline | ratio |\n' >"$TABLE"
printf '|---|---|---|---|---|---|---|---|---|\n' >>"$TABLE"
while IFS=$'\t' read -r _ operation figure baseline ratio goal met; do
    printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$operation" "$figure" "$baseline" \
        "$ratio" "$goal" "$(judged "$operation" "$goal" "$met")" "$(instructions figure "$operation")" \
        "$(instructions baseline "$operation")" "$(instructionRatio "$operation")"
done < <(grep '^BENCH' "$RESULTS") >>"$TABLE"
cat "$TABLE"
printf '\nLoad average at the end: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
# A program that failed (its work not done) shows "failed" and fails the run, as a goal not met.
! grep -q 'NOT MET' "$TABLE"
