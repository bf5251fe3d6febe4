#!/bin/sh
# Registers MariaDB Connector/ODBC under the driver name "MySQL" unless that
# name is known already: connection strings in existing databases and tools
# say DRIVER={MySQL}, and Debian registers the connector only as
# "MariaDB Unicode".
#
# Run by scripts/setup.sh and by the runtime package's post-install step.
# unixODBC's ODBCSYSINI chooses the odbcinst.ini it works on.
set -eu

if odbcinst -q -d -n MySQL >/dev/null 2>&1; then
    exit 0
fi

lib="$(ls /usr/lib/*/odbc/libmaodbc.so 2>/dev/null | head -n 1)"
if [ -z "$lib" ]; then
    echo "register-odbc-driver: MariaDB Connector/ODBC (libmaodbc.so) not found" >&2
    exit 1
fi

entry="$(mktemp)"
trap 'rm -f "$entry"' EXIT
cat >"$entry" <<END
[MySQL]
Description=MariaDB Connector/ODBC registered under the MySQL name
Driver=$lib
Threading=0
END
odbcinst -i -d -f "$entry" >/dev/null
echo "register-odbc-driver: registered ODBC driver MySQL -> $lib" >&2
