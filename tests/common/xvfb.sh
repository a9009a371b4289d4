# shellcheck shell=bash
# Sourced, after checks.sh, by the checks that run the real program: start_xvfb WORK starts a
# private X server, exports DISPLAY, and stops the server when the check ends (at_exit). WORK is
# a scratch folder of the caller's, which is removed then too.
start_xvfb() {
    local work=$1
    # Xvfb picks a free display itself and tells its number on a pipe once it takes clients;
    # -noreset keeps it from restarting, and refusing clients, whenever its last client leaves.
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    at_exit "kill $xvfb_pid 2>/dev/null; rm -rf $(printf %q "$work")"
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    export XDG_RUNTIME_DIR=$work
}

# windows_of PID: the ids of the process's visible windows, one a line.
windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null || true; }

# wait_for_window PID [EXCEPT]: prints the id of a visible window of that process other than the
# window EXCEPT (the game's, when a message box is awaited), waiting up to ten seconds; fails
# when none comes or the process ends.
wait_for_window() {
    local pid=$1 window=""
    for _ in $(seq 100); do
        window=$(windows_of "$pid" | grep -vx "${2:-none}" | head -n 1) || true
        [ -n "$window" ] && { echo "$window"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# wait_for_windows PID COUNT: waits up to five seconds for the process to show COUNT visible
# windows (1: its box gone); fails when it does not, or ends.
wait_for_windows() {
    for _ in $(seq 50); do
        [ "$(windows_of "$1" | wc -l)" = "$2" ] && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
