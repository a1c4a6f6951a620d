#!/usr/bin/env bash
# Installs the Debian 12 packages the app needs (only when some are missing) and builds it:
# everything, or only the targets named (scripts/setup.sh practice builds the app alone).
set -euo pipefail
cd "$(dirname "$0")/.."

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
mapfile -t packages < <(grep -v '^\s*\(#\|$\)' scripts/packages.txt)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm comes with Debian's nodejs as a package of its own, and inside the nodejs of other builds,
# where Debian's npm would not install beside it: it is installed only when missing.
if ! command -v npm >/dev/null; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
fi
# The reference scheduler the memory model's test compares with, at the version its lock file
# pins.
if [ ! -d tests/reference/node_modules/ts-fsrs ] ||
    [ tests/reference/package-lock.json -nt tests/reference/node_modules/ts-fsrs ]; then
    npm ci --prefix tests/reference --no-audit --no-fund --loglevel=error
fi

build_type="${PRACTICE_BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
cmake --build build --parallel "$(nproc)" ${1:+--target "$@"}
