#!/usr/bin/env bash
# Installs what the project needs, builds tasquel-bench and runs its structure update
# twice, against a private MariaDB server that syncs to disk as a server
# normally does and against one that never syncs (TASQUEL_DB_FSYNC=0), then
# the script cutting and the statement conversion once. Each server has a
# folder of its own, apart from the tests' server; a server this script had
# to start is stopped again at the end, one that was already running is left
# running.
#
#   bash scripts/bench.sh                        # default sizes
#   bash scripts/bench.sh --tables 10,100 ...    # arguments go to tasquel-bench
#                                                # (see build/benchmarks/tasquel-bench --help)
#
#   TASQUEL_BENCH_SERVERS="fsync"                # only one of the two servers
#   TASQUEL_BENCH_FSYNC_DIR, TASQUEL_BENCH_NOFSYNC_DIR   # their folders
#                                                # (default build/mariadb-bench-fsync, -nofsync)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

SERVERS="${TASQUEL_BENCH_SERVERS:-fsync nofsync}"
FSYNC_DIR="${TASQUEL_BENCH_FSYNC_DIR:-build/mariadb-bench-fsync}"
NOFSYNC_DIR="${TASQUEL_BENCH_NOFSYNC_DIR:-build/mariadb-bench-nofsync}"
BENCH=build/benchmarks/tasquel-bench

has_argument() {
    local wanted="$1" argument
    shift
    for argument in "$@"; do
        [[ "$argument" == "$wanted" ]] && return 0
    done
    return 1
}

# The build's output goes to stderr, so that stdout holds only the figures.
bash scripts/setup.sh --no-build >&2
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
cmake --build build -j"$(nproc)" --target tasquel-bench >&2

if has_argument --help "$@" || has_argument -h "$@"; then
    exec "$BENCH" --help
fi

outputs="$(mktemp -d)"
started=()
measured=()
stop_started() {
    local dir
    for dir in "${started[@]}"; do
        TASQUEL_DB_DIR="$dir" bash scripts/mariadb-private.sh stop || true
    done
    rm -rf "$outputs"
}
trap stop_started EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Starts (or reuses) the server of folder $1 with TASQUEL_DB_FSYNC=$2.
start_server() {
    local dir="$1" fsync="$2"
    if ! TASQUEL_DB_DIR="$dir" bash scripts/mariadb-private.sh status >/dev/null 2>&1; then
        started+=("$dir")
    fi
    TASQUEL_DB_DIR="$dir" TASQUEL_DB_FSYNC="$fsync" bash scripts/mariadb-private.sh start >/dev/null
}

# The structure update against one server; the heading names the server, the
# figures print its settings.
run_updates() {
    local name="$1" dir="$2" fsync="$3" env
    shift 3
    start_server "$dir" "$fsync"
    env="$(TASQUEL_DB_DIR="$dir" bash scripts/mariadb-private.sh env)"
    echo
    echo "=== Server $name"
    (eval "$env" && "$BENCH" --skip-cut "$@") | tee "$outputs/$name"
    measured+=("$name")
}

# Each server's settings and its table of ours ÷ replay, together at the end.
print_summary() {
    local name output
    echo
    echo "=== Summary: ours ÷ replay, medians of wall time"
    for name in "${measured[@]}"; do
        output="$outputs/$name"
        echo
        echo "Server $name:"
        grep -E '^  (innodb_flush|data folder)' "$output"
        awk '/^Ours ÷ replay/ { shown = 1; next } shown && /^$/ { exit } shown' "$output"
    done
}

if ! has_argument --skip-update "$@"; then
    for server in $SERVERS; do
        case "$server" in
            fsync) run_updates "with fsync" "$FSYNC_DIR" 1 "$@" ;;
            nofsync) run_updates "without fsync" "$NOFSYNC_DIR" 0 "$@" ;;
            *) echo "bench: unknown server '$server' in TASQUEL_BENCH_SERVERS (fsync, nofsync)" >&2; exit 2 ;;
        esac
    done
fi
if ! has_argument --skip-cut "$@"; then
    echo
    echo "=== Script cutting and statement conversion (no server)"
    "$BENCH" --skip-update "$@"
fi
if ((${#measured[@]})); then
    print_summary
fi
