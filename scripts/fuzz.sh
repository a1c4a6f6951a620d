#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer and runs each for SECONDS (default
# 30), starting from the app's own inputs. Where clang or its libFuzzer runtime is missing it
# says so and stops without failing. A finding is kept in build-fuzz/findings/ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"

if ! command -v clang++ >/dev/null; then
    echo "fuzz: skipped, clang++ is not installed"
    exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$work/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" 2>/dev/null; then
    echo "fuzz: skipped, clang has no libFuzzer runtime (Debian: libclang-rt-14-dev)"
    exit 0
fi

scripts/setup.sh
# Warnings are the main build's business; this build looks for faults the inputs reach.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
    -DPRACTICE_FUZZ=ON -DPRACTICE_BUILD_TESTS=OFF -DPRACTICE_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build-fuzz --target fuzz --parallel "$(nproc)"

declare -A seeds=(
    [FuzzCourseParser]="tests/fixtures/basic/*.level content/tour-course/*.level"
    [FuzzLanguagePack]="content/language.xml"
    [FuzzFeed]="fuzz/seeds/FuzzFeed/*"
    [FuzzContentEncoding]="fuzz/seeds/FuzzContentEncoding/*"
)
mkdir -p build-fuzz/findings
failed=0
for target in FuzzCourseParser FuzzLanguagePack FuzzFeed FuzzContentEncoding; do
    corpus="$work/$target"
    mkdir -p "$corpus"
    # shellcheck disable=SC2086 # the seed patterns are globs
    cp ${seeds[$target]} "$corpus/"
    log="$work/$target.log"
    # Qt keeps some allocations until exit on purpose; leaks are not what this looks for.
    if ASAN_OPTIONS=detect_leaks=0 "build-fuzz/fuzz/$target" -max_total_time="$seconds" \
        -artifact_prefix="build-fuzz/findings/$target-" "$corpus" >"$log" 2>&1; then
        echo "fuzz: $target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log")"
    else
        tail -n 60 "$log"
        echo "fuzz: $target FAILED; the input is in build-fuzz/findings/"
        failed=1
    fi
done
exit "$failed"
