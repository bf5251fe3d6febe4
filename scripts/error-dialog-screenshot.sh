#!/usr/bin/env bash
# Shows the error dialog for a sample failure on a virtual screen and saves
# a screenshot of it, so that a person can look at the dialog:
#
#   bash scripts/error-dialog-screenshot.sh [OUT.png]     (default build/error-dialog.png)
#
# The failure: a script whose second statement the server refuses, so the
# dialog lists the update and, nested in it, the refused statement.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

OUT="${1:-build/error-dialog.png}"
bash scripts/setup.sh >/dev/null

TASQUEL=build/tools/tasquel/tasquel
server_was_running=false
scripts/mariadb-private.sh status >/dev/null 2>&1 && server_was_running=true
work="$(mktemp -d)"
xvfb_pid=""
tasquel_pid=""
cleanup() {
    [[ -n "$tasquel_pid" ]] && kill "$tasquel_pid" 2>/dev/null || true
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
    $server_was_running || scripts/mariadb-private.sh stop >/dev/null || true
}
trap cleanup EXIT

ODBC="$(scripts/mariadb-private.sh start | tail -n 1)"

# A display number nobody uses.
display=99
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

printf -- '-- sample script\nCREATE TABLE tq_shot_ok (id INT);\n\n-- refused\nCREATE TABLE tq_shot_bad (id INT, nombre VARCHAR(20) DEFAULT 1 2 3);\n' >"$work/broken.sql"
"$TASQUEL" update --gui --odbc "$ODBC" "$work/broken.sql" >"$work/out.log" 2>&1 &
tasquel_pid=$!

# The dialog is up once its window, titled "Errores...", is mapped.
for _ in $(seq 200); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Errores..."' && break
    sleep 0.1
done
sleep 0.5
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$OUT"
echo "error dialog saved to $OUT"

MYSQL_PWD="$(<build/mariadb/password)" mariadb --no-defaults --protocol=TCP -h 127.0.0.1 \
    -P "$(<build/mariadb/port)" -u tasquel ventas -e 'DROP TABLE IF EXISTS tq_shot_ok' || true
