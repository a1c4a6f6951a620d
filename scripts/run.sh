#!/usr/bin/env bash
# Installs what is missing, builds the app (not the tests), then starts it on the bundled course.
# Arguments go to the app (for example --data-dir DIR, --content FILE or --verbose).
set -euo pipefail
cd "$(dirname "$0")/.."
echo "Building the app (build/src/practice; the tests are left out, scripts/test.sh builds them)..."
scripts/setup.sh practice
echo "Starting the app; its log is practice.log in its data folder (--verbose shows it here too)."
exec build/src/practice "$@"
