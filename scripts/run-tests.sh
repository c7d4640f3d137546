#!/bin/sh
# Set-up, build, and every test.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/prepare.sh"
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"
