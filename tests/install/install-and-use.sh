#!/usr/bin/env bash
# Installs an already built tree into a scratch prefix, component by
# component as the packages take them, checks what landed where, and builds
# and runs tests/install/consumer against it twice: through find_package and
# through pkg-config. Exits non-zero at the first thing that is off.
#
#   install-and-use.sh BUILD_DIR [CMAKE]
set -euo pipefail

build="$(realpath "$1")"
cmake="${2:-cmake}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(cd "$here/../.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
prefix="$scratch/prefix"
# Only the installed tree may provide the libraries.
unset LD_LIBRARY_PATH

fail() {
    echo "install test: $*" >&2
    exit 1
}

# Runs a command quietly, showing its output only when it fails.
quietly() {
    local log="$scratch/command.log"
    "$@" >"$log" 2>&1 || { cat "$log" >&2; fail "failed: $*"; }
}

for component in tasquel-runtime tasquel-dev pendrix-runtime pendrix-dev automationclient-runtime automationclient-dev \
    tool orvelin; do
    quietly "$cmake" --install "$build" --prefix "$prefix" --component "$component"
done
# Every install rule belongs to a package.
quietly "$cmake" --install "$build" --prefix "$scratch/unspecified" --component Unspecified
[[ ! -e "$scratch/unspecified" ]] || fail "files installed outside any component: $(find "$scratch/unspecified" -type f)"

libdir="$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")"
for file in \
    "$libdir/libTasquel.so.1.0" "$libdir/libPendrix.so.10.0" "$libdir/libAutomationClient.so.1.0" \
    include/automation/ObjectFactory.h include/automation/StatusCodes.h \
    "$libdir/cmake/AutomationClient/AutomationClientConfig.cmake" "$libdir/pkgconfig/automationclient.pc" \
    include/tasquel/nkMySQL.h include/tasquel/TasquelExport.h include/pendrix/cdg.h \
    "$libdir/cmake/Tasquel/TasquelConfig.cmake" "$libdir/cmake/Tasquel/TasquelConfigVersion.cmake" \
    "$libdir/cmake/Pendrix/PendrixConfig.cmake" "$libdir/cmake/Pendrix/PendrixConfigVersion.cmake" \
    "$libdir/pkgconfig/tasquel.pc" "$libdir/pkgconfig/pendrix.pc" \
    bin/tasquel bin/tasquel-register share/man/man1/tasquel.1 share/bash-completion/completions/tasquel \
    share/tasquel/examples/ventas-v1.sql libexec/tasquel/register-odbc-driver \
    "$libdir/orvelin/Orvelin" "$libdir/orvelin/Prueba.xls" "$libdir/orvelin/libCalcAutomation.so"; do
    [[ -f "$prefix/$file" ]] || fail "$file not installed"
done
for link in libTasquel.so:libTasquel.so.1 libTasquel.so.1:libTasquel.so.1.0 \
            libPendrix.so:libPendrix.so.10 libPendrix.so.10:libPendrix.so.10.0 \
            libAutomationClient.so:libAutomationClient.so.1 libAutomationClient.so.1:libAutomationClient.so.1.0; do
    target="$(readlink "$prefix/$libdir/${link%%:*}")" || fail "${link%%:*} is not a link"
    [[ "$target" == "${link#*:}" ]] || fail "${link%%:*} points to $target"
done
[[ -z "$(find "$prefix/include" -type f ! -name '*.h')" ]] || fail "non-headers in include/"

# Installed package files must not point back into the source or build tree.
if grep -rlF -e "$source_dir" -e "$build" "$prefix/$libdir/cmake" "$prefix/$libdir/pkgconfig"; then
    fail "installed package files name the source or build tree"
fi

# The command finds its library through its run path, relative to itself.
readelf -d "$prefix/bin/tasquel" | grep -E 'R(UN)?PATH' | grep -qF "[\$ORIGIN/../$libdir]" \
    || fail "tasquel has no \$ORIGIN/../$libdir run path"
loaded="$(ldd "$prefix/bin/tasquel" | awk '$1 == "libTasquel.so.1" { print $3 }')"
[[ "$(realpath "$loaded")" == "$prefix/$libdir/libTasquel.so.1.0" ]] \
    || fail "installed tasquel loads libTasquel from '$loaded'"
quietly "$prefix/bin/tasquel" --version

# Orvelin is started through its link and finds the client library next to
# the installed libraries; the workbook lies in its real folder.
[[ "$(realpath "$prefix/bin/Orvelin")" == "$prefix/$libdir/orvelin/Orvelin" ]] || fail "bin/Orvelin is not a link to it"
loaded="$(ldd "$prefix/bin/Orvelin" | awk '$1 == "libAutomationClient.so.1" { print $3 }')"
[[ "$(realpath "$loaded")" == "$prefix/$libdir/libAutomationClient.so.1.0" ]] \
    || fail "installed Orvelin loads libAutomationClient from '$loaded'"

# The installed libraries register their classes with the installed command,
# into a registry of the test's own.
AUTOMATION_REGISTRY="$scratch/classes.ini" quietly "$prefix/bin/tasquel-register" \
    "$prefix/$libdir/libTasquel.so.1" "$prefix/$libdir/libPendrix.so.10" "$prefix/$libdir/orvelin/libCalcAutomation.so"
grep -qxF "Library=$prefix/$libdir/libPendrix.so.10" "$scratch/classes.ini" \
    || fail "tasquel-register did not register the installed libPendrix.so.10"
grep -qxF "Library=$prefix/$libdir/orvelin/libCalcAutomation.so" "$scratch/classes.ini" \
    || fail "tasquel-register did not register the installed spreadsheet adapter"

# The installed command creates the class by name from that registry,
# through the installed client library.
by_name="$(AUTOMATION_REGISTRY="$scratch/classes.ini" "$prefix/bin/tasquel" call --by-name GetToken 'a;b' ';' 2>&1)" \
    || fail "call --by-name: $by_name"
[[ "$by_name" == '{"args":{"bDejarBlancos":false,"sCar":";","sTexto":"b"},"result":"a"}' ]] \
    || fail "call --by-name printed $by_name"

# The driver registration adds the MySQL name once, in the odbcinst.ini
# that ODBCSYSINI points to.
mkdir "$scratch/odbc"
touch "$scratch/odbc/odbcinst.ini"
for run in 1 2; do
    ODBCSYSINI="$scratch/odbc" quietly "$prefix/libexec/tasquel/register-odbc-driver"
done
ODBCSYSINI="$scratch/odbc" odbcinst -q -d -n MySQL | grep -q '^Driver=.*/libmaodbc\.so$' \
    || fail "the MySQL driver was not registered"
[[ "$(grep -c '^\[MySQL\]' "$scratch/odbc/odbcinst.ini")" == 1 ]] || fail "the MySQL driver was registered twice"

# An outside CMake project: find_package, link, run.
quietly "$cmake" -S "$here/consumer" -B "$scratch/by-cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release
quietly "$cmake" --build "$scratch/by-cmake"
quietly "$scratch/by-cmake/consumer"

# The same program built with pkg-config's flags alone.
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
[[ "$(pkg-config --modversion tasquel)" == 1.0 ]] || fail "pkg-config gives tasquel $(pkg-config --modversion tasquel)"
[[ "$(pkg-config --modversion automationclient)" == 1.0 ]] || fail "pkg-config gives automationclient $(pkg-config --modversion automationclient)"
read -r -a flags <<<"$(pkg-config --cflags --libs tasquel pendrix)"
quietly g++ -std=c++20 "$here/consumer/main.cpp" -o "$scratch/by-pkg-config" "${flags[@]}" -Wl,-rpath,"$prefix/$libdir"
quietly "$scratch/by-pkg-config"

echo "install test: installed tree, find_package and pkg-config builds all work"
