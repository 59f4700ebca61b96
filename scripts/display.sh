# Sourced by the scripts that need an X display: start_virtual_display starts
# Xvfb on a free display number, exports DISPLAY and remembers the process id
# so that stop_virtual_display ends exactly that process.
virtual_display_pid=""

start_virtual_display() {
    local n
    for n in $(seq 90 160); do
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        virtual_display_pid=$!
        local _
        for _ in $(seq 1 200); do
            [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
            kill -0 "$virtual_display_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill "$virtual_display_pid" 2>/dev/null || true
        virtual_display_pid=""
    done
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
