#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Generates a GEDCOM file of a million persons as a genealogy program exports
# it, and one as lean as files come (names, sexes, dates and links only), and
# prints for each the time and peak memory of reading it: inside one process
# (harzel-gedcom-reading) and as harzel-cli --gedcom lists the persons
# (/usr/bin/time's maximum resident set), where the file is within the
# command line's limit.
# Usage: bench/gedcom-reading.sh build-bench [persons]
set -euo pipefail
build=${1:?the build folder, configured with -DHARZEL_BUILD_BENCHMARKS=ON}
persons=${2:-1000000}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for kind in export lean; do
    file="$work/$kind.ged"
    python3 "$here/generate-gedcom.py" "$persons" "$([[ $kind == lean ]] && echo lean || true)" >"$file"
    size=$(stat -c %s "$file")
    echo "== $kind: $persons persons, $((size / 1000000)) MB"
    "$build/bench/harzel-gedcom-reading" "$file"
    # The command line reads no GEDCOM file above its limit (harzel/InputFile.h).
    if ((size > 64 * 1024 * 1024)); then
        echo "harzel-cli --gedcom: not read, above its 64 MiB limit (a lean file of 400000 persons is within it)"
        continue
    fi
    /usr/bin/time -f "%e %M" -o "$work/time" "$build/cli/harzel-cli" --gedcom "$file" >/dev/null
    read -r seconds kilobytes <"$work/time"
    awk -v s="$seconds" -v k="$kilobytes" -v f="$size" \
        'BEGIN { printf "harzel-cli --gedcom: %.2f s, peak %.1f MB (%.2f x the file)\n", s, k / 1000, k * 1000 / f }'
done
