#!/usr/bin/env bash
# Sets everything up, then starts the app on the bundled course. Arguments go to the app
# (for example --data-dir DIR or --content FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/src/practice "$@"
