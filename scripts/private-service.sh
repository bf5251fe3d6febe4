# Shared by the scripts that run private servers (sourced, not run).

# kill -0 is not enough: a killed server can linger as a zombie until it is
# reaped, and after a reboot the pid may belong to some other program.
pid_alive() {
    local stat
    stat="$(cat "/proc/$1/stat" 2>/dev/null)" || return 1
    stat="${stat##*) }"
    [[ "${stat:0:1}" != Z ]]
}

# Whether pid $1 is a live process of the program $2.
is_process_of() {
    [[ "$(cat "/proc/$1/comm" 2>/dev/null)" == "$2" ]] && pid_alive "$1"
}

shell_quote() { printf "'%s'" "${1//\'/\'\\\'\'}"; }
