#!/usr/bin/env bash
# One small run of tasquel-bench's structure update against the test server:
# the settings, every table of figures and no failures. Times are not
# checked.
#   small-run.sh PATH/TO/tasquel-bench
set -euo pipefail
bench="$1"
database=tq_bench_small_run

if [[ -z "${TASQUEL_TEST_ODBC:-}" ]]; then
    if [[ "${CI:-}" == true ]]; then
        echo "FAIL: TASQUEL_TEST_ODBC is not set: the private server is not running" >&2
        exit 1
    fi
    echo "SKIP: TASQUEL_TEST_ODBC is not set: start scripts/mariadb-private.sh"
    exit 77
fi

folder="$(mktemp -d)"
cleanup() {
    rm -rf "$folder"
    [[ -n "${TASQUEL_TEST_SOCKET:-}" ]] &&
        mariadb --no-defaults --socket="$TASQUEL_TEST_SOCKET" -uroot -e "DROP DATABASE IF EXISTS $database" || true
}
trap cleanup EXIT

"$bench" --tables 4,8 --rounds 2 --skip-cut --database "$database" >"$folder/out" 2>"$folder/err" || {
    cat "$folder/err" >&2
    exit 1
}
out="$(<"$folder/out")"

expect() {
    grep -Eq -- "$1" <<<"$out" || {
        echo "FAIL: no line matching '$1' in:" >&2
        echo "$out" >&2
        exit 1
    }
}
expect '^Machine \([0-9]+ cores\) load before: '
expect '^  server [0-9]+\.[0-9]+'
expect '^  innodb_flush_log_at_trx_commit=[0-9] sync_binlog=[0-9]+ .*innodb_flush_method=[A-Za-z_]+ innodb_doublewrite=[01]'
expect '^  data folder .* on .* \((disk|memory)\)$'
# Two rounds of each scenario at both sizes, none failed; every round of
# the unchanged scenario started from the first version, so that it altered
# nothing, and the all-changed one altered every table.
for tables in 4 8; do
    expect "^ +$tables  fresh +2 +[0-9]+ +0 +$tables +[0-9]+ +0 "
    expect "^ +$tables  unchanged +2 +[0-9]+ +0 +$((2 * tables)) +[0-9]+ +0 "
    expect "^ +$tables  all changed +2 +[0-9]+ +[1-9][0-9]* +$((2 * tables)) +[0-9]+ +0 "
    expect "^ +$tables +[0-9]+\.[0-9]+ +[0-9]+\.[0-9]+ +[0-9]+\.[0-9]+$"
done
expect '^Ours ÷ replay'
expect 'grow with the square of the table count'
if grep -q '^Failures in' <<<"$out"; then
    echo "FAIL: the run had failures:" >&2
    echo "$out" >&2
    exit 1
fi
echo "PASS"
