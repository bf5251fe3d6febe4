#!/usr/bin/env bash
# Installs what the suite needs (Debian 12, as root), registers the MariaDB
# ODBC connector under the driver name "MySQL" and builds into build/.
#
#   bash scripts/setup.sh             # install what is missing, then build
#   bash scripts/setup.sh --no-build  # install and register only
#
# Other scripts may source this file and call the functions one by one.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

PACKAGES=(
    cmake g++ make pkg-config dpkg-dev file
    qt6-base-dev libqt6svg6
    cups cups-client libcups2-dev
    dbus
    qt6-tools-dev designer-qt6 qt6-documentation-tools
    unixodbc unixodbc-dev odbc-mariadb libsqliteodbc
    mariadb-server mariadb-client
    googletest libgtest-dev
    xvfb xauth fonts-dejavu-core x11-apps x11-utils netpbm
    openbox xdotool
    libreoffice-calc libreoffice-dev
    locales
    doxygen
)

# Prints the packages of PACKAGES that are not installed, one a line.
missing_packages() {
    local p
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$p"
    done
}

# apt-get update is slow, so it only runs when something is really missing.
install_packages() {
    local missing
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "setup: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Connection strings in existing databases and tools say DRIVER={MySQL};
# the installed runtime package runs the same script after installing.
register_odbc_driver() {
    sh "$REPO_ROOT/packaging/register-odbc-driver.sh"
}

build() {
    cmake -S "$REPO_ROOT" -B "$REPO_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$REPO_ROOT/build" -j"$(nproc)"
}

main() {
    local do_build=1 arg
    for arg in "$@"; do
        case "$arg" in
            --no-build) do_build=0 ;;
            *) echo "usage: $0 [--no-build]" >&2; return 2 ;;
        esac
    done
    cd "$REPO_ROOT"
    install_packages
    register_odbc_driver
    if ((do_build)); then
        build
    fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
    main "$@"
fi
