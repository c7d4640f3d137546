#!/bin/sh
# Builds the web page into build/web/: index.html, app.js, zip.js, style.css
# and kit_module.js (the kit's core compiled to WebAssembly with em++, the
# module embedded in the script), and places.js and places_module.js (the
# largest towns and their search, loaded when the town field is used). Needs the Debian packages emscripten,
# node-acorn, libfmt-dev and libfast-float-dev (scripts/prepare.sh installs
# them). The page works opened from disk or served by any static host.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
work="$root/build/web-build"
out="$root/build/web"

# em++ runs its tools under node and keeps a cache in HOME.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
if [ -z "${HOME:-}" ] || [ ! -w "${HOME:-/nonexistent}" ]; then
    HOME="$root/build/web-home"
    mkdir -p "$HOME"
    export HOME
fi

emcmake cmake -S "$root" -B "$work" -DCMAKE_BUILD_TYPE=Release -DTESSARINDOL_WERROR=ON \
    -DTESSARINDOL_WEB_OUTPUT_DIR="$out" >/dev/null
cmake --build "$work" -j 2 --target tessarindol_web
echo "$out/index.html"
