#!/usr/bin/env bash
# A server started with TASQUEL_DB_FSYNC=0 runs in the folder it is given
# with every sync to disk turned off, refuses to be taken for a syncing
# server while it runs, and stops.
#   server-without-fsync.sh PATH/TO/mariadb-private.sh
set -euo pipefail
script="$1"
# shellcheck source=scripts/private-service.sh
source "$(dirname "$script")/private-service.sh"

# Short: the server's socket lives in it, and the kernel limits socket paths.
dir="$(mktemp -d /tmp/tq-nofsync-XXXXXX)"
export TASQUEL_DB_DIR="$dir"
cleanup() {
    bash "$script" stop >/dev/null 2>&1 || true
    rm -rf "$dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -f "$dir/error.log" ]] && tail -n 20 "$dir/error.log" >&2
    exit 1
}

TASQUEL_DB_FSYNC=0 bash "$script" start >/dev/null || fail "the server without fsync did not start"
settings="$(mariadb --no-defaults --socket="$dir/socket" -uroot --batch --skip-column-names -e \
    "SELECT @@innodb_flush_log_at_trx_commit, @@sync_binlog, @@innodb_flush_method, @@innodb_doublewrite,
            @@sync_frm, @@datadir")"
expected="$(printf '0\t0\tnosync\t0\t0\t%s/data/' "$dir")"
[[ "$settings" == "$expected" ]] || fail "settings: '$settings', expected '$expected'"

if TASQUEL_DB_FSYNC=1 bash "$script" start >/dev/null 2>&1; then
    fail "a start asking for fsync accepted the running server without it"
fi
[[ "$(TASQUEL_DB_FSYNC=0 bash "$script" start | tail -n 1)" == DRIVER=* ]] ||
    fail "a start asking for the same setting did not reuse the running server"

pid="$(<"$dir/pid")"
bash "$script" stop 2>/dev/null
if is_process_of "$pid" mariadbd; then
    fail "server $pid still runs after stop"
fi
status=0
bash "$script" status >/dev/null || status=$?
((status == 3)) || fail "status after stop: $status, expected 3"
echo "PASS"
