# Sourced by the scripts that need an X display: start_virtual_display starts
# Xvfb on a display number that the server itself finds free (-displayfd:
# it takes the number's lock and says which, so two scripts starting at once
# never pick the same one), exports DISPLAY and remembers the process id so
# that stop_virtual_display ends exactly that process. VIRTUAL_SCREEN sets
# the screen's size and depth (default 1280x1024x24).
virtual_display_pid=""

start_virtual_display() {
    local fifo number=""
    fifo=$(mktemp -u "${TMPDIR:-/tmp}/promptwright-display.XXXXXX")
    mkfifo -m 600 "$fifo" || return 1
    # Xvfb writes the display number to descriptor 3 once it accepts
    # connections, and closes it.
    Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    virtual_display_pid=$!
    read -r -t 30 number <"$fifo" || true
    rm -f "$fifo"
    if [[ "$number" =~ ^[0-9]+$ ]]; then
        export DISPLAY=":$number"
        return 0
    fi
    stop_virtual_display
    echo "could not start a virtual display" >&2
    return 1
}

stop_virtual_display() {
    if [ -n "$virtual_display_pid" ]; then
        kill "$virtual_display_pid" 2>/dev/null || true
        wait "$virtual_display_pid" 2>/dev/null || true
        virtual_display_pid=""
    fi
}
