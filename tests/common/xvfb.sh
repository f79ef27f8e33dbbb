# Sourced by the tests that run a program in a real X window.
#
# start_xvfb FOLDER: an X server of its own, on the display number Xvfb picks
# and writes into FOLDER/display once it accepts connections; exports DISPLAY
# and leaves the server's pid in $xvfb. On failure it prints the server's log
# and returns 1, and the caller says how the test fails.
start_xvfb() {
    local folder=$1
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$folder/display" 2>"$folder/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s $folder/display ]] && break
        kill -0 "$xvfb" 2>/dev/null || break
        sleep 0.1
    done
    if [[ ! -s $folder/display ]]; then
        cat "$folder/xvfb.log"
        return 1
    fi
    export DISPLAY=:$(head -n1 "$folder/display")
}
