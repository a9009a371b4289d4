# shellcheck shell=bash disable=SC2034 # sway_socket, sway_ipc and weston_display are for the checks
# Sourced by the checks that run the real program under Wayland compositors of their own. Each
# function starts its compositor in the background, records its PID in `compositor_pids`, and
# fails the check when it does not come up; stop_compositors ends them all. WORK is the
# caller's scratch folder.

compositor_pids=()

stop_compositors() {
    local pid
    for pid in "${compositor_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${compositor_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    compositor_pids=()
}

# wait_for_socket PATH LOG: waits up to ten seconds for the socket to appear.
wait_for_socket() {
    for _ in $(seq 100); do
        [ -S "$1" ] && return 0
        sleep 0.1
    done
    cat "$2" >&2
    fail "no compositor socket $1"
}

# start_weston WORK NAME [OPTION...]: weston's headless backend (or, with --backend=..., another)
# on the socket NAME in WORK/runtime, which becomes XDG_RUNTIME_DIR. With --xwayland it also
# sets weston_display to the X display that it serves.
start_weston() {
    local work=$1 name=$2
    shift 2
    export XDG_RUNTIME_DIR=$work/runtime
    mkdir -p "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    local log=$work/weston-$name.log
    weston --backend=headless-backend.so --use-pixman --socket="$name" --idle-time=0 \
        --log="$log" "$@" >/dev/null 2>&1 &
    compositor_pids+=($!)
    wait_for_socket "$XDG_RUNTIME_DIR/$name" "$log"
    weston_display=
    if [[ " $* " == *" --xwayland "* ]]; then
        for _ in $(seq 100); do
            weston_display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log")
            [ -n "$weston_display" ] && break
            sleep 0.1
        done
        [ -n "$weston_display" ] || { cat "$log" >&2; fail "weston started no X server"; }
    fi
}

# start_sway WORK: sway's headless backend, as an unprivileged user when run as root (sway
# refuses root); sets sway_socket to its Wayland socket and sway_ipc to its command socket.
start_sway() {
    local work=$1 runtime=$1/sway-runtime
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x800\n' >"$work/sway.config"
    local as=()
    if [ "$(id -u)" = 0 ]; then
        chown 65534:65534 "$runtime"
        chmod 755 "$work"
        chmod 644 "$work/sway.config"
        as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    "${as[@]}" env -i HOME=/tmp XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless \
        WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 PATH=/usr/bin:/bin \
        sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
    compositor_pids+=($!)
    sway_socket=$runtime/wayland-1
    wait_for_socket "$sway_socket" "$work/sway.log"
    local socket
    for _ in $(seq 100); do
        for socket in "$runtime"/sway-ipc.*.sock; do
            [ -S "$socket" ] && { sway_ipc=$socket; return 0; }
        done
        sleep 0.1
    done
    fail "sway has no command socket"
}
