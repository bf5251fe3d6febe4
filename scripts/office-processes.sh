# Sourced: the LibreOffice processes that run with the current $HOME (and so
# with the profile in it), for scripts and tests that start LibreOffice
# under a home folder of their own and must end exactly what they started.

# office_pids: their process ids, one a line (the launcher and the office).
office_pids() {
    local dir
    for dir in /proc/[0-9]*; do
        case "$(cat "$dir/comm" 2>/dev/null)" in
        soffice.bin | oosplash) ;;
        *) continue ;;
        esac
        { tr "\0" "\n" <"$dir/environ"; } 2>/dev/null | grep -qx "HOME=$HOME" && echo "${dir#/proc/}"
    done
}

# end_office: ends them by process id, killing what is left after 10 s.
end_office() {
    local pid
    for pid in $(office_pids); do kill "$pid" 2>/dev/null; done
    for _ in $(seq 100); do
        [[ -z "$(office_pids)" ]] && return 0
        sleep 0.1
    done
    for pid in $(office_pids); do kill -KILL "$pid" 2>/dev/null; done
}
