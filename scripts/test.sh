#!/usr/bin/env bash
# Installs and builds everything, starts the private MariaDB server and the
# private print system and runs all tests against them; both are stopped
# again however the run ends.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh

trap 'scripts/cups-private.sh stop || true; scripts/mariadb-private.sh stop || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts a private server and exports its environment. In CI a server that
# does not start fails the run: its tests would otherwise silently turn into
# skips.
start_private() {
    local script="$1" what="$2" tests="$3" env
    if "scripts/$script" start >/dev/null; then
        env="$("scripts/$script" env)"
        eval "$env"
    elif [[ "${CI:-}" == true ]]; then
        echo "test: the $what did not start" >&2
        exit 1
    else
        echo "test: the $what did not start; $tests tests will be skipped" >&2
    fi
}

start_private mariadb-private.sh "private MariaDB server" database
start_private cups-private.sh "private print system" printer

export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure || status=$?
exit "$status"
