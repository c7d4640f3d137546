#!/bin/sh
# Set-up, build, and a kit for the default latitude (51.1 degrees north) in kit/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/prepare.sh"
mkdir -p "$root/kit"
"$root/build/bin/tessarindol" -o "$root/kit" "$@"
