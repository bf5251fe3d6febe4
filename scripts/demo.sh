#!/usr/bin/env bash
# Installs and builds everything, starts the private MariaDB server and shows
# a few tasquel calls; the server is stopped again at the end.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh

TASQUEL=build/tools/tasquel/tasquel
[[ -x "$TASQUEL" ]] || { echo "demo: $TASQUEL was not built" >&2; exit 1; }

trap 'scripts/mariadb-private.sh stop || true' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

ODBC="$(scripts/mariadb-private.sh start | tail -n 1)"

# A failing call is part of what the demo shows, so carry on and report at the end.
failures=0
show() {
    local heading="$1" arg
    shift
    printf '\n== %s\n$ tasquel' "$heading"
    for arg; do
        if [[ "$arg" =~ ^[A-Za-z0-9_./=-]+$ ]]; then
            printf ' %s' "$arg"
        elif [[ "$arg" != *[\"\$\`\\!]* ]]; then
            printf ' "%s"' "$arg"
        else
            printf " '%s'" "${arg//\'/\'\\\'\'}"
        fi
    done
    printf '\n'
    "$TASQUEL" "$@" || { echo "(exit status $?)"; failures=$((failures + 1)); }
}

show "Tokens of a delimited string" call GetToken 'a;b;c' ';'
show "A value as SQL text" call Texto "It's"
show "One key of an ODBC connection string" call GetODBC DATABASE "$ODBC"
show "A statement converted for the server" \
    call CONVERTIRSQL "SELECT * FROM Clientes WHERE Nombre = 'Ana María'"
show "A statement run on the private server" call --odbc "$ODBC" CNNEXECUTE \
    'CREATE TABLE IF NOT EXISTS Clientes (id INT PRIMARY KEY, nombre VARCHAR(40))'
show "The table exists, whatever the case of its name" call --odbc "$ODBC" ExisteTabla clientes

((failures == 0))
