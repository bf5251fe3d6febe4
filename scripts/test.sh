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

if scripts/mariadb-private.sh start >/dev/null; then
    server_env="$(scripts/mariadb-private.sh env)"
    eval "$server_env"
elif [[ "${CI:-}" == true ]]; then
    # In CI a missing server would silently turn the database tests into skips.
    echo "test: the private MariaDB server did not start" >&2
    exit 1
else
    echo "test: the private MariaDB server did not start; database tests will be skipped" >&2
fi

if scripts/cups-private.sh start >/dev/null; then
    print_env="$(scripts/cups-private.sh env)"
    eval "$print_env"
elif [[ "${CI:-}" == true ]]; then
    # Likewise the printer tests would turn into skips.
    echo "test: the private print system did not start" >&2
    exit 1
else
    echo "test: the private print system did not start; printer tests will be skipped" >&2
fi

export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir build --output-on-failure || status=$?
exit "$status"
