#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times harzel-cli --batch over generated cases and prints cases a second for
# four kinds of line: settled households, the same with --explain, refused
# lines and lines with deductions from the estate.
# Usage: bench/batch-throughput.sh build/cli/harzel-cli [cases]
set -euo pipefail
cli=${1:?the path of harzel-cli}
cases=${2:-1000000}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# kind of line, generator's kind, options of the batch
runs=(
    "settled|settled|--batch"
    "settled, explained|settled|--batch --explain"
    "refused|refused|--batch"
    "with deductions|deductions|--batch"
)
for run in "${runs[@]}"; do
    IFS='|' read -r name kind options <<<"$run"
    input="$work/$kind.jsonl"
    [[ -f $input ]] || python3 "$here/generate-batch-cases.py" "$cases" "$kind" >"$input"
    start=$(date +%s.%N)
    # shellcheck disable=SC2086 # the options are words
    "$cli" $options <"$input" >"$work/results.jsonl"
    end=$(date +%s.%N)
    lines=$(wc -l <"$work/results.jsonl")
    awk -v name="$name" -v n="$lines" -v s="$start" -v e="$end" \
        'BEGIN { printf "%-20s %d cases in %.2f s: %.0f cases a second\n", name, n, e - s, n / (e - s) }'
done
echo "(one thread, $(nproc) cores on the machine)"
