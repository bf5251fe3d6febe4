#!/usr/bin/env bash
# Runs Orvelin as a user does, on a virtual screen managed by a real window
# manager (scripts/with-window-manager.sh), and saves a screenshot of the
# whole screen once Form1 and the workbook in LibreOffice Calc are shown:
#
#   bash scripts/orvelin-screenshot.sh [OUT.png]     (default build/orvelin.png)
#
# It runs under a home folder (so a LibreOffice profile) and a class
# registry of its own, with no session bus, and ends the LibreOffice it
# started by process id. BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="$(realpath -m "${BUILD_DIR:-build}")"
out="$(realpath -m "${1:-$build/orvelin.png}")"

if [[ "${ORVELIN_ON_SCREEN:-}" != 1 ]]; then
    cmake -S . -B "$build" >/dev/null
    cmake --build "$build" --target Orvelin CalcAutomation Pendrix tasquel-register -j"$(nproc)"
    ORVELIN_ON_SCREEN=1 BUILD_DIR="$build" exec bash scripts/with-window-manager.sh bash "$0" "$out"
fi

# On the managed screen from here.
source scripts/office-processes.sh
scratch="$(mktemp -d)"
orvelin=""
cleanup() {
    [[ -n "$orvelin" ]] && kill "$orvelin" 2>/dev/null
    end_office
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch" AUTOMATION_REGISTRY="$scratch/registry"
export DBUS_SESSION_BUS_ADDRESS=disabled: SAL_USE_VCLPLUGIN=gen
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR UserInstallation

"$build/tools/register/tasquel-register" "$build/startup/libCalcAutomation.so" "$build/libPendrix.so" >/dev/null
"$build/startup/Orvelin" >"$scratch/orvelin.log" 2>&1 &
orvelin=$!
timeout 150 xdotool search --sync --onlyvisible --name '^Form1$' >/dev/null
timeout 60 xdotool search --sync --onlyvisible --name 'Prueba\.xls' >/dev/null
# Form1 in front of the workbook, and both painted.
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Form1$' | head -n 1)"
sleep 3
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out"
echo "$out"
