#!/usr/bin/env bash
# Builds the dialog control's demo and runs it on a virtual screen under a
# real window manager (scripts/with-window-manager.sh), saving a picture of
# each dialog (and of the demo form) as PNG files, as users see them: with
# the manager's frame and title bar. The print dialog lists the printers
# of the private print system (scripts/cups-private.sh), started here and
# stopped again unless it was already running. The icon picker is shown on
# openbox's picture (icon.png), the about box with the demo's texts and
# this machine's system (about.png). The restart and shut-down dialogs
# (restart.png, shutdown.png) are cancelled; the demo runs on a private
# message bus (scripts/private-bus.sh) with the login manager's stand-in, so
# that nothing can reach the machine's.
#
#   bash scripts/cdg-screenshots.sh [FOLDER]    # default: build/cdg-screenshots
#
# BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

build="${BUILD_DIR:-build}"
out="${1:-$build/cdg-screenshots}"

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target cdg-demo login1-double udisks2-double -j"$(nproc)"
mkdir -p "$out"
rm -f "$out"/*.png

print_system_was_running=false
scripts/cups-private.sh status >/dev/null 2>&1 && print_system_was_running=true
trap '$print_system_was_running || scripts/cups-private.sh stop >/dev/null || true' EXIT
scripts/cups-private.sh start >/dev/null
eval "$(scripts/cups-private.sh env)"

# The stand-ins note what they are asked; the format dialog is shown on a
# 16 GB stick of theirs and closed without formatting.
calls="$(mktemp)"
formats="$(mktemp)"
drives="$(mktemp)"
trap 'rm -f "$calls" "$formats" "$drives"; $print_system_was_running || scripts/cups-private.sh stop >/dev/null || true' EXIT
printf '%s\n' 'drive usb removable media-removable vendor=Demo model=USB%20Stick' \
    'block sdb1 drive=usb partition size=16008609792 label=DEMO type=vfat' >"$drives"
bash scripts/private-bus.sh --service "$build/tests/system/login1-double" --record "$calls" -- \
    --service "$build/tests/system/udisks2-double" "$drives" "$formats" -- \
    bash scripts/with-window-manager.sh "$build/examples/cdg-demo/cdg-demo" --screenshots "$out"
ls -1 "$out"
