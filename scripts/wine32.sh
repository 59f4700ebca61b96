# Sourced by every script that runs Windows programs: whether this machine
# runs 32-bit Wine. The product is the 32-bit build; where 32-bit Wine cannot
# run (some machines execute no 32-bit x86 code at all), the 64-bit build of
# the same sources runs in its place, and the product is checked as a file.
# PROMPTWRIGHT_WINE32=no makes a machine that runs it behave as one that does
# not, so that both ways can be tried on one machine.

# Succeeds when 32-bit Wine starts here.
wine32_runs() {
    [ "${PROMPTWRIGHT_WINE32:-}" != no ] && /usr/lib/wine/wine --version >/dev/null 2>&1
}

# The preset whose programs run under Wine on this machine: win32 or win64.
runnable_windows_preset() {
    if wine32_runs; then echo win32; else echo win64; fi
}
