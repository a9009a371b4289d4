#!/usr/bin/env bash
# check-wayland.sh GAME: runs the real program natively on Wayland, under a headless weston of
# its own, and reads the protocol that it speaks (WAYLAND_DEBUG=1): its window's title is
# Glorvane, its app id the desktop entry's, and its size fixed, the least size the same as the
# most. SIGTERM, as at the end of a session, then ends it with status 0.
set -euo pipefail
game=$(readlink -f "$1")
work=$(mktemp -d)
. "$(dirname "$0")/../common/checks.sh"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --use-pixman --socket=glorvane-check --width=1024 \
    --height=768 --idle-time=0 >"$work/weston.log" 2>&1 &
weston=$!
pid=
trap 'kill $pid $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/glorvane-check" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/glorvane-check" ] || { cat "$work/weston.log"; fail "weston did not start"; }

mkdir "$work/game"
printf 'Abba, cab!\n' >"$work/game/tags.txt"
(cd "$work/game" && exec env -u DISPLAY WAYLAND_DISPLAY=glorvane-check QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=1 "$game") >"$work/game.log" 2>&1 &
pid=$!
for _ in $(seq 100); do
    grep -q 'xdg_toplevel@[0-9]*\.set_max_size' "$work/game.log" && break
    kill -0 "$pid" 2>/dev/null || { cat "$work/game.log"; fail "the game ended"; }
    sleep 0.1
done
# The requests of the game's toplevel, e.g. -> xdg_toplevel@15.set_title("Glorvane").
said() {
    grep -o "xdg_toplevel@[0-9]*\.$1([^)]*)" "$work/game.log" | tail -n 1 | sed 's/.*(\(.*\))/\1/' ||
        true
}
[ "$(said set_title)" = '"Glorvane"' ] || fail "the title is $(said set_title)"
[ "$(said set_app_id)" = '"org.glorvane.glorvane"' ] || fail "the app id is $(said set_app_id)"
least=$(said set_min_size) most=$(said set_max_size)
[ -n "$least" ] && [ "$least" = "$most" ] || fail "the size is not fixed: $least to $most"
[[ $least == "727, "* ]] || fail "the window is not 727 pixels wide: $least"
echo "on Wayland: title Glorvane, app id org.glorvane.glorvane, fixed size $least"

kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM did not end the program"
[ "$exit_status" = 0 ] ||
    { tail -n 20 "$work/game.log"; fail "the program ended with status $exit_status"; }
echo "SIGTERM ends it with status 0"
