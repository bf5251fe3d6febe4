#!/usr/bin/env bash
# Builds the Debian packages from a Release build without tests, benchmarks
# and examples, in build-package/, and puts them into FOLDER (packages/ when
# not given). What each package holds: packaging/DebianPackages.cmake.
#
#   bash scripts/package.sh [FOLDER]
set -euo pipefail
REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$(realpath -m "${1:-$REPO_ROOT/packages}")"
build="$REPO_ROOT/build-package"

cmake -S "$REPO_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$build" -j"$(nproc)"
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out")
rm -rf "$out/_CPack_Packages"

for deb in "$out"/*.deb; do
    dpkg-deb -W --showformat='${Package} ${Version}: Depends: ${Depends}\n' "$deb"
done
