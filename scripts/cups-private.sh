#!/usr/bin/env bash
# A private print system for the tests and the demo: a scheduler of its own
# that listens only on a Unix socket in its folder and holds a few test
# queues that print to /dev/null. The machine's own scheduler, queues and
# configuration are never read or changed.
#
#   scripts/cups-private.sh start    # start (or reuse) and add the test queues
#   scripts/cups-private.sh stop
#   scripts/cups-private.sh status   # exit 0 running, 3 stopped
#   eval "$(scripts/cups-private.sh env)"   # CUPS_SERVER for Qt and libcups
#
# Everything lives in build/cups/ (or $PENDRIX_CUPS_DIR): the configuration,
# spool, cache, state, logs, pid and socket. PENDRIX_CUPS_PRINTERS=none
# starts a scheduler without any queue, to try a machine with no printer.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/private-service.sh
source "$REPO_ROOT/scripts/private-service.sh"
CUPS_DIR="${PENDRIX_CUPS_DIR:-$REPO_ROOT/build/cups}"
PRINTERS="${PENDRIX_CUPS_PRINTERS:-test}"
DUPLEX_PPD="$REPO_ROOT/tests/fixtures/duplex-printer.ppd"
START_TIMEOUT=30
# The most copies a job may ask for; small, so that a refusal can be tried.
MAX_COPIES=99

# name|device|model ("raw" or a PPD). The scheduler lists them sorted by name.
TEST_QUEUES=(
    "Oficina|file:/dev/null|raw"
    "etiquetas_almacen|file:/dev/null|raw"
    "Impresora_de_red_planta_baja_SN000123456|file:/dev/null|raw"
    "Duplex_Laser|file:/dev/null|$DUPLEX_PPD"
    "Principal|file:/dev/null|raw"
)
DEFAULT_QUEUE=Principal

die() { echo "cups-private: $*" >&2; exit 1; }

init_paths() {
    mkdir -p "$CUPS_DIR"
    CUPS_DIR="$(cd "$CUPS_DIR" && pwd)"
    SOCKET="$CUPS_DIR/cups.sock"
    PID_FILE="$CUPS_DIR/pid"
    LOG_DIR="$CUPS_DIR/log"
    # The kernel limits Unix socket paths to 108 bytes.
    ((${#SOCKET} < 100)) || die "socket path too long: $SOCKET (set PENDRIX_CUPS_DIR to a shorter folder)"
}

# Every client program of this script talks to the private scheduler only.
client() { CUPS_SERVER="$SOCKET" "$@"; }

scheduler_pid() {
    local pid
    [[ -s "$PID_FILE" ]] || return 1
    pid="$(<"$PID_FILE")"
    is_process_of "$pid" cupsd || return 1
    echo "$pid"
}

# lpstat speaks the user's language; its answer is matched in English.
answers() { client env LC_ALL=C timeout 5 lpstat -r 2>/dev/null | grep -q 'is running'; }

is_running() { scheduler_pid >/dev/null && answers; }

# The scheduler runs as the calling user, whose group administers it.
# Filters (never needed: the queues print to /dev/null) run as that user
# too, except under root, where the scheduler insists on an unprivileged one.
filter_user() {
    if (($(id -u) == 0)); then
        echo "User lp"
        echo "Group lp"
    else
        echo "User $(id -un)"
        echo "Group $(id -gn)"
    fi
}

write_configuration() {
    mkdir -p "$CUPS_DIR"/{spool/tmp,cache,state,log,ppd,ssl}
    chmod 700 "$CUPS_DIR/spool/tmp"
    cat >"$CUPS_DIR/cups-files.conf" <<EOF
$(filter_user)
SystemGroup $(id -gn)
ServerRoot $CUPS_DIR
RequestRoot $CUPS_DIR/spool
TempDir $CUPS_DIR/spool/tmp
CacheDir $CUPS_DIR/cache
StateDir $CUPS_DIR/state
ServerBin /usr/lib/cups
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
AccessLog $LOG_DIR/access_log
ErrorLog $LOG_DIR/error_log
PageLog $LOG_DIR/page_log
Printcap $CUPS_DIR/printcap
FileDevice Yes
Sandboxing Relaxed
EOF
    cat >"$CUPS_DIR/cupsd.conf" <<EOF
Listen $SOCKET
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel warn
MaxCopies $MAX_COPIES
PreserveJobHistory No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    AuthType None
    Order deny,allow
  </Limit>
</Policy>
EOF
}

# Returns 0 once the scheduler answers, 1 if it died, 2 on timeout.
launch_scheduler() {
    local pid i
    rm -f "$PID_FILE" "$SOCKET"
    # setsid: the scheduler outlives this script and ignores the terminal's
    # Ctrl-C; -f keeps it in the foreground so $! is its pid.
    setsid cupsd -f -c "$CUPS_DIR/cupsd.conf" -s "$CUPS_DIR/cups-files.conf" \
        </dev/null >>"$LOG_DIR/cupsd.out" 2>&1 &
    pid=$!
    echo "$pid" >"$PID_FILE"
    for ((i = 0; i < START_TIMEOUT * 4; i++)); do
        pid_alive "$pid" || return 1
        answers && return 0
        sleep 0.25
    done
    kill "$pid" 2>/dev/null || true
    return 2
}

add_queue() {
    local name="$1" device="$2" model="$3"
    if [[ "$model" == raw ]]; then
        client lpadmin -p "$name" -v "$device" -E
    else
        client lpadmin -p "$name" -v "$device" -P "$model" -E
    fi
}

# Idempotent: queues that are there are set up again the same way.
add_test_queues() {
    [[ "$PRINTERS" == none ]] && return 0
    local entry name device model
    for entry in "${TEST_QUEUES[@]}"; do
        IFS='|' read -r name device model <<<"$entry"
        add_queue "$name" "$device" "$model" 2>>"$LOG_DIR/lpadmin.log" \
            || die "could not add the queue $name (see $LOG_DIR/lpadmin.log)"
    done
    client lpadmin -d "$DEFAULT_QUEUE" 2>>"$LOG_DIR/lpadmin.log" || die "could not make $DEFAULT_QUEUE the default"
}

cmd_start() {
    if ! is_running; then
        scheduler_pid >/dev/null && cmd_stop
        write_configuration
        local rc=0
        launch_scheduler || rc=$?
        if ((rc != 0)); then
            tail -n 20 "$LOG_DIR/error_log" "$LOG_DIR/cupsd.out" >&2 2>/dev/null || true
            ((rc == 2)) && die "scheduler did not answer within ${START_TIMEOUT}s (logs: $LOG_DIR)"
            die "scheduler failed to start (logs: $LOG_DIR)"
        fi
        add_test_queues
    fi
    echo "$SOCKET"
}

cmd_stop() {
    local pid i
    if ! pid="$(scheduler_pid)"; then
        echo "cups-private: not running" >&2
        rm -f "$PID_FILE"
        return 0
    fi
    kill "$pid" 2>/dev/null || true
    for ((i = 0; i < START_TIMEOUT * 4; i++)); do
        pid_alive "$pid" || { rm -f "$PID_FILE"; echo "cups-private: stopped" >&2; return 0; }
        sleep 0.25
    done
    echo "cups-private: pid $pid did not stop, killing it" >&2
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$PID_FILE"
}

cmd_status() {
    if is_running; then
        echo "running (pid $(scheduler_pid), socket $SOCKET)"
    else
        echo "stopped"
        return 3
    fi
}

cmd_env() {
    is_running || die "scheduler not running (run: $0 start)"
    echo "export CUPS_SERVER=$(shell_quote "$SOCKET")"
}

main() {
    case "${1:-}" in
        start | stop | status | env) init_paths; "cmd_$1" ;;
        *) echo "usage: $0 start|stop|status|env" >&2; return 2 ;;
    esac
}

main "$@"
