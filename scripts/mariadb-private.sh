#!/usr/bin/env bash
# A private MariaDB server for the tests and the demo, independent of any
# system-wide server and its configuration (every program gets --no-defaults).
#
#   scripts/mariadb-private.sh start    # start (or reuse); last line = ODBC string
#   scripts/mariadb-private.sh stop
#   scripts/mariadb-private.sh status   # exit 0 running, 3 stopped
#   eval "$(scripts/mariadb-private.sh env)"
#
# Everything lives in build/mariadb/ (or $TASQUEL_DB_DIR): data/, socket, pid,
# error.log, port, password, odbc (the connection string) and fsync.
#
# TASQUEL_DB_FSYNC=0 starts a server that never waits for the disk: commits,
# data pages and table definitions are written but not synced. It is for
# timing the server's own work apart from the storage's; its data survives a
# clean stop, not a crash of the machine. Give it a folder of its own.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/private-service.sh
source "$REPO_ROOT/scripts/private-service.sh"
DB_DIR="${TASQUEL_DB_DIR:-$REPO_ROOT/build/mariadb}"
# 0 makes a server that compares table names by case, to try what a user's
# own server may do; it must match the value the data folder was made with.
LOWER_CASE_TABLE_NAMES="${TASQUEL_DB_LOWER_CASE_TABLE_NAMES:-1}"
FSYNC="${TASQUEL_DB_FSYNC:-1}"
DB_USER=tasquel
DATABASES=(ventas ventas_test otra)
START_TIMEOUT=60

die() { echo "mariadb-private: $*" >&2; exit 1; }

init_paths() {
    mkdir -p "$DB_DIR"
    DB_DIR="$(cd "$DB_DIR" && pwd)"
    DATA_DIR="$DB_DIR/data"
    SOCKET="$DB_DIR/socket"
    PID_FILE="$DB_DIR/pid"
    LOG_FILE="$DB_DIR/error.log"  # without an extension mariadbd would append .err
    PORT_FILE="$DB_DIR/port"
    PASSWORD_FILE="$DB_DIR/password"
    ODBC_FILE="$DB_DIR/odbc"
    FSYNC_FILE="$DB_DIR/fsync"     # the TASQUEL_DB_FSYNC the running server was started with
    # The kernel limits Unix socket paths to 108 bytes.
    ((${#SOCKET} < 100)) || die "socket path too long: $SOCKET (set TASQUEL_DB_DIR to a shorter folder)"
}

admin() { mariadb-admin --no-defaults --socket="$SOCKET" -uroot "$@"; }

is_server_process() { is_process_of "$1" mariadbd; }

server_pid() {
    local pid
    [[ -s "$PID_FILE" ]] || return 1
    pid="$(<"$PID_FILE")"
    is_server_process "$pid" || return 1
    echo "$pid"
}

is_running() {
    server_pid >/dev/null && admin --connect-timeout=2 ping >/dev/null 2>&1
}

password() {
    if [[ ! -s "$PASSWORD_FILE" ]]; then
        # Alphanumeric only: the password goes into ODBC strings and shell quotes.
        (umask 077; head -c 48 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | cut -c1-20 >"$PASSWORD_FILE")
    fi
    chmod 600 "$PASSWORD_FILE"
    cat "$PASSWORD_FILE"
}

odbc_string() {
    echo "DRIVER={MySQL};SERVER=127.0.0.1;PORT=$(<"$PORT_FILE");DATABASE=ventas;UID=$DB_USER;PWD=$(password);"
}

# The library lower-cases identifiers it sends, so the server must compare
# table names case-insensitively; MariaDB refuses to start when the setting
# differs from the one the data folder was created with, hence both places.
# Several servers may be initialised at once (tests start servers of their
# own beside the shared one); a failed attempt is tried once more from an
# empty folder before giving up, and its error lines are shown.
install_db() {
    [[ -d "$DATA_DIR/mysql" ]] && return 0
    local attempt
    for attempt in 1 2; do
        rm -rf "$DATA_DIR" "$DB_DIR/tmp"
        mkdir -p "$DATA_DIR" "$DB_DIR/tmp"
        echo "mariadb-private: initialising $DATA_DIR" >&2
        if mariadb-install-db --no-defaults --datadir="$DATA_DIR" --tmpdir="$DB_DIR/tmp" \
            --auth-root-authentication-method=normal --skip-test-db \
            --lower-case-table-names="$LOWER_CASE_TABLE_NAMES" >"$DB_DIR/install.log" 2>&1; then
            return 0
        fi
        grep -i -m 10 -E 'error|warning' "$DB_DIR/install.log" >&2 || tail -n 20 "$DB_DIR/install.log" >&2
    done
    die "mariadb-install-db failed (see $DB_DIR/install.log)"
}

port_is_free() {
    ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# Prefers the previous port so the connection string stays the same across runs.
pick_port() {
    local port i
    if [[ -s "$PORT_FILE" ]] && port_is_free "$(<"$PORT_FILE")"; then
        cat "$PORT_FILE"
        return 0
    fi
    for i in {1..100}; do
        port=$((20000 + RANDOM % 40000))
        if port_is_free "$port"; then
            echo "$port"
            return 0
        fi
    done
    die "no free TCP port found"
}

# The server's options for TASQUEL_DB_FSYNC. Without a binary log sync_binlog
# changes nothing, but the setting is stated so that it reads the same
# wherever the figures are shown.
fsync_options() {
    case "$FSYNC" in
        1) ;;
        0) echo --innodb-flush-log-at-trx-commit=0 --sync-binlog=0 --skip-innodb-doublewrite \
               --innodb-flush-method=nosync --skip-sync-frm ;;
        *) die "TASQUEL_DB_FSYNC must be 0 or 1, not '$FSYNC'" ;;
    esac
}

# The TASQUEL_DB_FSYNC of the running server; servers started before the
# setting existed synced to disk.
running_fsync() {
    if [[ -s "$FSYNC_FILE" ]]; then cat "$FSYNC_FILE"; else echo 1; fi
}

# Returns 0 once the server answers, 1 if it died, 2 on timeout.
launch_server() {
    local port="$1" pid i
    local -a options
    read -r -a options <<<"$(fsync_options)"
    rm -f "$PID_FILE" "$SOCKET"
    # setsid: the server must outlive this script and ignore the terminal's
    # Ctrl-C; -w keeps $! alive exactly as long as the server, even if setsid
    # has to fork. mariadbd refuses to run as root unless --user says so.
    # A temporary folder of its own: servers of the same machine never meet
    # in /tmp.
    mkdir -p "$DB_DIR/tmp"
    setsid -w mariadbd --no-defaults --datadir="$DATA_DIR" --socket="$SOCKET" --tmpdir="$DB_DIR/tmp" \
        --pid-file="$PID_FILE" --port="$port" --bind-address=127.0.0.1 \
        --lower-case-table-names="$LOWER_CASE_TABLE_NAMES" --skip-name-resolve \
        --character-set-server=utf8mb4 --collation-server=utf8mb4_general_ci \
        --log-error="$LOG_FILE" --user="$(id -un)" "${options[@]}" \
        </dev/null >>"$LOG_FILE" 2>&1 &
    pid=$!
    echo "$FSYNC" >"$FSYNC_FILE"
    for ((i = 0; i < START_TIMEOUT * 2; i++)); do
        pid_alive "$pid" || return 1
        if admin --connect-timeout=2 ping >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.5
    done
    kill "$(cat "$PID_FILE" 2>/dev/null)" "$pid" 2>/dev/null || true
    return 2
}

start_server() {
    local port attempt rc
    install_db
    for attempt in 1 2 3; do
        port="$(pick_port)"
        echo "$port" >"$PORT_FILE"
        rc=0
        launch_server "$port" || rc=$?
        ((rc == 0)) && return 0
        # Another process may have taken the port between the check and the bind.
        if ((rc == 1)) && tail -n 5 "$LOG_FILE" | grep -q 'Address already in use'; then
            echo "mariadb-private: port $port was taken, trying another" >&2
            rm -f "$PORT_FILE"
            continue
        fi
        tail -n 20 "$LOG_FILE" >&2
        ((rc == 2)) && die "server did not answer within ${START_TIMEOUT}s (log: $LOG_FILE)"
        die "server failed to start (log: $LOG_FILE)"
    done
    die "server could not bind a TCP port after $attempt attempts (log: $LOG_FILE)"
}

# Runs on every start: it is idempotent and repairs a data folder whose
# password file was removed.
provision() {
    local pw host db sql=""
    pw="$(password)"
    for host in 127.0.0.1 localhost; do
        sql+="CREATE USER IF NOT EXISTS '$DB_USER'@'$host' IDENTIFIED BY '$pw';"
        sql+="ALTER USER '$DB_USER'@'$host' IDENTIFIED BY '$pw';"
        # Tests create and drop their own databases.
        sql+="GRANT ALL PRIVILEGES ON *.* TO '$DB_USER'@'$host';"
    done
    for db in "${DATABASES[@]}"; do
        sql+="CREATE DATABASE IF NOT EXISTS \`$db\` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;"
    done
    mariadb --no-defaults --socket="$SOCKET" -uroot -e "$sql"
}

cmd_start() {
    local pid
    if pid="$(server_pid)"; then
        # Already running (possibly still starting up): wait for it to answer.
        local i
        for ((i = 0; i < START_TIMEOUT * 2; i++)); do
            admin --connect-timeout=2 ping >/dev/null 2>&1 && break
            sleep 0.5
        done
        is_running || die "server pid $pid does not answer (log: $LOG_FILE)"
        # Asked for explicitly, the setting must be the one in effect: timings
        # taken on the other kind of server would be mislabelled.
        if [[ -n "${TASQUEL_DB_FSYNC:-}" && "$(running_fsync)" != "$FSYNC" ]]; then
            die "the server in $DB_DIR runs with TASQUEL_DB_FSYNC=$(running_fsync); stop it first"
        fi
    else
        start_server
        provision
    fi
    odbc_string >"$ODBC_FILE"
    cat "$ODBC_FILE"
}

cmd_stop() {
    local pid i
    if ! pid="$(server_pid)"; then
        echo "mariadb-private: not running" >&2
        rm -f "$PID_FILE"
        return 0
    fi
    admin shutdown >/dev/null 2>&1 || kill "$pid" 2>/dev/null || true
    for ((i = 0; i < START_TIMEOUT * 2; i++)); do
        is_server_process "$pid" || { echo "mariadb-private: stopped" >&2; return 0; }
        sleep 0.5
    done
    echo "mariadb-private: pid $pid did not stop, killing it" >&2
    kill -9 "$pid" 2>/dev/null || true
}

cmd_status() {
    if is_running; then
        echo "running (pid $(server_pid), port $(<"$PORT_FILE"), socket $SOCKET, fsync $(running_fsync))"
    else
        echo "stopped"
        return 3
    fi
}

cmd_env() {
    is_running || die "server not running (run: $0 start)"
    echo "export TASQUEL_TEST_ODBC=$(shell_quote "$(odbc_string)")"
    echo "export TASQUEL_TEST_SOCKET=$(shell_quote "$SOCKET")"
    echo "export TASQUEL_TEST_PORT=$(shell_quote "$(<"$PORT_FILE")")"
}

main() {
    case "${1:-}" in
        start | stop | status | env) fsync_options >/dev/null; init_paths; "cmd_$1" ;;
        *) echo "usage: $0 start|stop|status|env" >&2; return 2 ;;
    esac
}

main "$@"
