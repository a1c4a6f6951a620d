#!/usr/bin/env bash
# Builds a Release tree of its own (build-bench) and prints the benchmark table: each figure
# beside its baseline, measured in the same run, as markdown. Arguments go to the bench
# (for example --runs 15). Needs the packages scripts/setup.sh installs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench --parallel 4 --target practice practice-bench practice-bench-anchor \
    practice-bench-peak practice-coursec >/dev/null
exec build-bench/bench/practice-bench --app build-bench/src/practice \
    --anchor build-bench/bench/practice-bench-anchor \
    --coursec build-bench/tools/coursec/practice-coursec "$@"
