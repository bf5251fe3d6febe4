#!/usr/bin/env bash
# Installs and builds everything, makes sure the private MariaDB server runs,
# and runs tasquel-bench against it. A server this script had to start is
# stopped again at the end; one that was already running is left running.
#
#   bash scripts/bench.sh                        # default sizes
#   bash scripts/bench.sh --tables 10,100 ...    # arguments go to tasquel-bench
#                                                # (see build/benchmarks/tasquel-bench --help)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The build's output goes to stderr, so that stdout holds only the figures.
bash scripts/setup.sh >&2

if ! bash scripts/mariadb-private.sh status >/dev/null 2>&1; then
    trap 'bash scripts/mariadb-private.sh stop || true' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
fi
bash scripts/mariadb-private.sh start >/dev/null
server_env="$(bash scripts/mariadb-private.sh env)"
eval "$server_env"

build/benchmarks/tasquel-bench "$@"
