#!/usr/bin/env bash
# Builds the dialog control's demo and runs it under a virtual X server,
# saving a picture of each dialog (and of the demo form) as PNG files.
#
#   bash scripts/cdg-screenshots.sh [FOLDER]    # default: build/cdg-screenshots
#
# BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="${BUILD_DIR:-build}"
out="${1:-$build/cdg-screenshots}"

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target cdg-demo -j"$(nproc)"
mkdir -p "$out"
rm -f "$out"/*.png

# The demo's own window picks up the virtual screen through the xcb platform.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/examples/cdg-demo/cdg-demo" --screenshots "$out"
ls -1 "$out"
