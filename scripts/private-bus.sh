#!/usr/bin/env bash
# Runs a command with a message bus of its own (dbus-daemon) in place of
# both the system and the session bus, so that whatever the command asks of
# the system's services (restart, shut down, format a drive) reaches test
# services of ours, or nothing, and never the machine. Test services given
# with --service are started on the bus first, each up to a lone "--", and
# waited for until they own a name there; all of them and the bus are
# stopped when the command ends.
#
#   bash scripts/private-bus.sh [--service PROGRAM [ARG]... --]... COMMAND [ARG]...
#
# Example: the dialog demo with the login manager's stand-in, which notes
# what it is asked in /tmp/login1-calls:
#   bash scripts/private-bus.sh --service build/tests/system/login1-double --record /tmp/login1-calls -- \
#       build/examples/cdg-demo/cdg-demo
#
# The command's exit status is the script's.
set -uo pipefail

work="$(mktemp -d)"
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "private-bus.sh: $*" >&2
    exit 1
}

# Whether `$1` holds until `$2` tenths of a second have passed.
wait_for() {
    local _
    for _ in $(seq "$2"); do
        eval "$1" && return 0
        sleep 0.1
    done
    return 1
}

well_known_names() {
    dbus-send --bus="$address" --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.ListNames 2>/dev/null | tr -s ' ' '\n' | grep -v '^:' | grep -c '\.'
}

dbus-daemon --session --nofork --nopidfile --print-address=1 --address="unix:path=$work/bus" >"$work/address" 2>"$work/daemon.log" &
pids+=($!)
wait_for '[[ -s "$work/address" ]]' 100 || fail "dbus-daemon did not start: $(cat "$work/daemon.log")"
address="$(head -n1 "$work/address")"
export DBUS_SYSTEM_BUS_ADDRESS="$address" DBUS_SESSION_BUS_ADDRESS="$address"

while [[ "${1:-}" == --service ]]; do
    shift
    service=()
    while [[ $# -gt 0 && "$1" != -- ]]; do
        service+=("$1")
        shift
    done
    [[ $# -gt 0 && ${#service[@]} -gt 0 ]] || fail "--service PROGRAM [ARG]... must end with --"
    shift
    names="$(well_known_names)"
    "${service[@]}" &
    pid=$!
    pids+=("$pid")
    # Up when a new name is owned; a service that ended without one failed.
    wait_for '[[ "$(well_known_names)" -gt "$names" ]] || ! kill -0 "$pid" 2>/dev/null' 100
    [[ "$(well_known_names)" -gt "$names" ]] || fail "${service[0]} did not take a name on the bus"
done

[[ $# -gt 0 ]] || fail "no command given"
"$@"
