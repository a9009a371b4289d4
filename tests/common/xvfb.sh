# shellcheck shell=bash
# Sourced by the checks that run the real program: start_xvfb WORK starts a private X server,
# exports DISPLAY, and stops the server when the calling shell exits. WORK is a scratch folder
# of the caller's, which is removed then too.
start_xvfb() {
    local work=$1
    # Xvfb picks a free display itself and tells its number on a pipe once it takes clients;
    # -noreset keeps it from restarting, and refusing clients, whenever its last client leaves.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    trap 'kill $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    export XDG_RUNTIME_DIR=$work
}

# wait_for_window PID: prints the id of the first visible window of that process, or fails.
wait_for_window() {
    local pid=$1 window=""
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
