#!/bin/sh
# Installs the Debian packages the project needs (only those that are
# missing; as root, or through sudo) and builds everything into build/.
# clang and its libFuzzer runtime build the fuzz targets.
set -eu

packages="g++ make cmake pkg-config libfmt-dev libcli11-dev libgtest-dev libgmock-dev \
qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n xvfb xauth xdotool \
libbenchmark-dev libmpfr-dev qt6-base-dev qpdf poppler-utils fonts-dejavu-core fonts-urw-base35 \
librsvg2-bin libxml2-utils libboost-dev libpolyclipping-dev strace tzdata python3-numpy python3-pil clang-14 libclang-rt-14-dev \
emscripten node-acorn libfast-float-dev chromium chromium-driver python3-selenium firefox-esr \
inkscape python3-ezdxf python3-fonttools"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    elif command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "prepare.sh: these Debian packages are missing:$missing" >&2
        echo "prepare.sh: installing them needs root, and sudo is not installed; run as root:" >&2
        echo "    apt-get install --no-install-recommends$missing" >&2
        echo "prepare.sh: or run this script as root (su -c '$0')." >&2
        exit 1
    fi
    echo "Installing:$missing"
    # sudo resets the environment: the setting goes through env.
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

root=$(cd "$(dirname "$0")/.." && pwd)
# The web page first: the native build registers its browser tests when it is there.
"$root/scripts/build-web.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DTESSARINDOL_WERROR=ON
cmake --build "$root/build" -j "$(nproc)"
