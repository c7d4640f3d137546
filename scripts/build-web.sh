#!/bin/sh
# Builds the web page into build/web/: index.html, style.css, the page's
# scripts (app.js and those index.html names; instrument*.js),
# kit_preview_module.js (what the first preview needs) and kit_module.js (the
# whole kit, loaded just after it): the kit's core compiled to WebAssembly
# with em++, each module compressed inside its script
# (tools/pack_web_module.py); and places.js and places_module.js (the
# largest towns and their search, loaded
# when the town field is used). Needs the Debian packages emscripten,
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

# Built for size (-Oz) and optimised across the libraries at the link (-flto):
# the page waits for the module before its first preview.
emcmake cmake -S "$root" -B "$work" -DCMAKE_BUILD_TYPE=Release -DTESSARINDOL_WERROR=ON \
    -DCMAKE_CXX_FLAGS_RELEASE="-Oz -flto -DNDEBUG" -DTESSARINDOL_WEB_OUTPUT_DIR="$out" \
    ${CCACHE_DIR:+-DCMAKE_CXX_COMPILER_LAUNCHER=ccache} >/dev/null
cmake --build "$work" -j 2 --target tessarindol_web_page
echo "$out/index.html"
