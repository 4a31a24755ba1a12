#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times harzel-cli --batch over 10^6 generated cases and prints cases a second.
# Usage: bench/batch-throughput.sh build/cli/harzel-cli [cases]
set -euo pipefail
cli=${1:?the path of harzel-cli}
cases=${2:-1000000}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/generate-batch-cases.py" "$cases" > "$work/cases.jsonl"
start=$(date +%s.%N)
"$cli" --batch < "$work/cases.jsonl" > "$work/results.jsonl"
end=$(date +%s.%N)
lines=$(wc -l < "$work/results.jsonl")
awk -v n="$lines" -v s="$start" -v e="$end" -v cores="$(nproc)" \
    'BEGIN { printf "%d cases in %.2f s: %.0f cases a second (one thread, %d cores on the machine)\n", n, e - s, n / (e - s), cores }'
