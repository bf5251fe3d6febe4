#!/usr/bin/env bash
# Orvelin run as a user runs it, with a real LibreOffice Calc, on the
# virtual screen scripts/with-window-manager.sh gives:
#
#   orvelin-tests.sh ORVELIN ADAPTER PENDRIX REGISTER-TOOL WORKBOOK
#
# Each case has a home folder, class registry and program folder of its
# own, no session bus, and ends every LibreOffice it started by process id.
set -uo pipefail

orvelin="$1" adapter="$2" pendrix="$3" register="$4" workbook="$5"
failures=0
scratch=""
orvelin_pid=""

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/office-processes.sh"

# wait_for SECONDS COMMAND...: until the command succeeds or time is up.
wait_for() {
    local seconds="$1"
    shift
    for _ in $(seq $((seconds * 4))); do
        "$@" && return 0
        sleep 0.25
    done
    return 1
}

window_named() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
form_shown() { xdotool search --onlyvisible --pid "$orvelin_pid" --name '^Form1$' >/dev/null 2>&1; }
office_count() { office_pids | while read -r pid; do [[ "$(cat /proc/"$pid"/comm)" == soffice.bin ]] && echo; done | wc -l; }

begin_case() {
    echo "== $1"
    scratch="$(mktemp -d)"
    export HOME="$scratch/home" AUTOMATION_REGISTRY="$scratch/registry"
    export DBUS_SESSION_BUS_ADDRESS=disabled: SAL_USE_VCLPLUGIN=gen
    unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR UserInstallation
    mkdir -p "$HOME" "$scratch/program"
    cp "$orvelin" "$scratch/program/"
    "$register" "$adapter" "$pendrix" >/dev/null || fail "the libraries could not be registered"
}

end_case() {
    [[ -n "$orvelin_pid" ]] && kill -KILL "$orvelin_pid" 2>/dev/null
    orvelin_pid=""
    end_office
    rm -rf "$scratch"
}

# start_orvelin [env NAME=VALUE...]: runs the program from its folder.
start_orvelin() {
    "$@" "$scratch/program/Orvelin" >"$scratch/orvelin.log" 2>&1 &
    orvelin_pid=$!
    wait_for 150 form_shown || fail "Form1 did not appear"
}

# Closes Form1 as a user does, through the window manager; the program
# must end with it.
close_form() {
    local window
    window="$(xdotool search --onlyvisible --pid "$orvelin_pid" --name '^Form1$' | head -n 1)"
    xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
    wait_for 30 eval '! kill -0 "$orvelin_pid" 2>/dev/null' || fail "Orvelin did not end when Form1 closed"
    wait "$orvelin_pid" 2>/dev/null
    local status=$?
    [[ $status == 0 ]] || fail "Orvelin ended with status $status: $(cat "$scratch/orvelin.log")"
    orvelin_pid=""
}

begin_case "a running LibreOffice gets the workbook, and no second one starts"
cp "$workbook" "$scratch/program/"
setsid soffice --norestore --nologo --calc >/dev/null 2>&1 &
wait_for 120 eval '[[ $(office_count) == 1 ]] && window_named "LibreOffice Calc"' || fail "LibreOffice did not start"
running="$(office_pids)"
start_orvelin
wait_for 60 window_named 'Prueba\.xls' || fail "the workbook is not shown"
[[ "$(office_count)" == 1 ]] || fail "a second LibreOffice started"
close_form
[[ "$(office_pids)" == "$running" ]] || fail "the running LibreOffice did not stay as it was"
end_case

begin_case "none running: one starts, shows the workbook and outlives the program"
cp "$workbook" "$scratch/program/"
start_orvelin
wait_for 60 window_named 'Prueba\.xls' || fail "the workbook is not shown"
[[ "$(office_count)" == 1 ]] || fail "not exactly one LibreOffice runs"
close_form
sleep 2
[[ "$(office_count)" == 1 ]] || fail "LibreOffice ended with the program"
end_case

begin_case "the workbook missing: the spreadsheet application is shown without it"
start_orvelin
wait_for 60 window_named 'LibreOffice Calc' || fail "the spreadsheet application is not shown"
window_named 'Prueba\.xls' && fail "a workbook that does not exist is shown"
close_form
end_case

begin_case "no LibreOffice at all: Form1 still appears"
cp "$workbook" "$scratch/program/"
start_orvelin env PATH="$scratch/no-office"
[[ -z "$(office_pids)" ]] || fail "a LibreOffice runs"
close_form
end_case

echo "$failures failure(s)"
[[ $failures == 0 ]]
