#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers with clang and libFuzzer in build-fuzz, then runs each
# over its seed corpus followed by SECONDS (default 60) of new inputs. A crash,
# a leak, a hang, a broken check or a fuzzer that no longer builds against the
# program ends the script with a failure; what libFuzzer found is kept in
# build-fuzz/artifacts.
#   tools/run-fuzzers.sh [SECONDS]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds="${1:-60}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DHARZEL_BUILD_FUZZERS=ON -DHARZEL_BUILD_UI=OFF -DHARZEL_BUILD_TESTS=OFF -DHARZEL_MAN_PAGES=OFF
cmake --build build-fuzz

mkdir -p build-fuzz/artifacts
declare -A options=(
    [conversion]=""
    [amount]=""
    [calculation]="-timeout=1"
    [batch]="-timeout=2 -max_len=2048"
    [gedcom]="-timeout=2 -max_len=8192"
    [family_document]="-timeout=2 -max_len=4096"
)
for name in conversion amount calculation batch gedcom family_document; do
    # New inputs go to a corpus of this run only; the seeds stay as shipped.
    corpus="build-fuzz/corpus-$name"
    mkdir -p "$corpus"
    echo "== ${name}_fuzzer: seeds, then ${seconds} s of new inputs"
    # shellcheck disable=SC2086 # the options are words of their own
    build-fuzz/fuzz/${name}_fuzzer ${options[$name]} -max_total_time="$seconds" \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/${name}-" \
        "$corpus" "fuzz/seeds/$name"
done
