#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions a batch line costs under callgrind, for the four kinds of line
# of batch-throughput.sh. The program runs over N and over 2N lines; the
# difference, divided by N, leaves out what starting the program costs.
# Usage: bench/batch-instructions.sh build/cli/harzel-cli [N]
set -euo pipefail
cli=${1:?the path of harzel-cli}
lines=${2:-20000}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The instructions of one run of the batch over the input.
instructions() {
    local input=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$cli" "$@" \
        <"$input" >/dev/null 2>"$work/valgrind.log"
    sed -n 's/^summary: //p' "$work/callgrind.out"
}

runs=(
    "settled|settled|--batch"
    "settled, explained|settled|--batch --explain"
    "refused|refused|--batch"
    "with deductions|deductions|--batch"
)
for run in "${runs[@]}"; do
    IFS='|' read -r name kind options <<<"$run"
    python3 "$here/generate-batch-cases.py" "$((2 * lines))" "$kind" >"$work/double.jsonl"
    head -n "$lines" "$work/double.jsonl" >"$work/single.jsonl"
    # shellcheck disable=SC2086 # the options are words
    single=$(instructions "$work/single.jsonl" $options)
    # shellcheck disable=SC2086
    double=$(instructions "$work/double.jsonl" $options)
    awk -v name="$name" -v n="$lines" -v a="$single" -v b="$double" \
        'BEGIN { printf "%-20s %8.0f instructions a line\n", name, (b - a) / n }'
done
