# shellcheck shell=bash disable=SC2034 # exit_status is for the checks that source this
# Sourced by the checks that are shell scripts. fail MESSAGE ends the check with a FAIL line.

# The checks read the program's English words, whatever the locale they run in; a check of
# another language sets its own.
export LANGUAGE='' LC_ALL=C.UTF-8
fail() { echo "FAIL: $*" >&2; exit 1; }

# at_exit COMMAND: runs COMMAND, a line of shell, when the check ends, however it ends; the last
# one added runs first, so that what started last stops first.
exit_actions=()
at_exit() {
    exit_actions=("$1" "${exit_actions[@]}")
    trap run_exit_actions EXIT
}
run_exit_actions() {
    local action
    for action in "${exit_actions[@]}"; do eval "$action" || true; done
}

# wait_for_exit PID: waits up to twenty seconds for the process, a child of the calling shell,
# to end, and sets exit_status; fails, and kills it, when it does not end.
wait_for_exit() {
    local pid=$1
    for _ in $(seq 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        return 1
    fi
    exit_status=0
    wait "$pid" || exit_status=$?
}
