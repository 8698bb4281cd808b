#!/usr/bin/env bash
# Run by hand where KWin is installed (kwin-wayland, kwin-style-breeze): the game under KWin's
# virtual output at a fractional scale of 1.5. KWin draws the title bar (xdg-decoration, server
# side), so the game makes no title bar of its own; the compositor's preferred scale of 1.5 is
# drawn at 2, in buffers of 706 x 824 shown at 353 x 412 through the viewport; SIGTERM ends the game
# with status 0 and nothing on standard error but the protocol's log. KWin's file capability
# stops a root session from starting it, so a copy without it runs.
#
#   tests/desktop/wayland_kwin_check.sh build/dev/app/crumlet-32
set -u
game=${1:?usage: wayland_kwin_check.sh GAME}
command -v kwin_wayland >/dev/null || { echo "wayland_kwin_check: kwin_wayland is not installed" >&2; exit 2; }
source "$(dirname "$0")/../lib/tally.sh"
export LSAN_OPTIONS=suppressions=$(cd "$(dirname "$0")" && pwd)/wayland_leaks.supp:print_suppressions=0
kwin=
pid=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$kwin" ] && kill "$kwin" 2>/dev/null
    rm -rf "$work"' EXIT
mkdir "$work/bin" && cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
dbus-run-session "$work/bin/kwin_wayland" --virtual --socket crumlet-kwin --width 1024 \
    --height 768 --scale 1.5 >"$work/kwin.log" 2>&1 &
kwin=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/crumlet-kwin" ] && break
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/crumlet-kwin" ] || { echo "FAIL: KWin did not start: $(tail -n5 "$work/kwin.log")"; exit 1; }

env --default-signal -u DISPLAY WAYLAND_DISPLAY=crumlet-kwin WAYLAND_DEBUG=client "$game" \
    >"$work/out" 2>"$work/err" &
pid=$!
sleep 3
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "expected status 0 after SIGTERM, saw $status"
# Newer Wayland libraries name the queue and write # for @.
id='[@#][0-9]+'
expect_log() {
    grep -Eq -- "$1" "$work/err" || fail "expected the protocol log to show $2"
}
expect_log "-> zxdg_toplevel_decoration_v1$id\\.set_mode\\(2\\)" "server-side decorations asked for"
expect_log "zxdg_toplevel_decoration_v1$id\\.configure\\(2\\)" "KWin granting server-side decorations"
grep -Eq -- "-> wl_subcompositor$id\\.get_subsurface\\(" "$work/err" &&
    fail "expected no title bar of the game's own under KWin"
expect_log "wp_fractional_scale_v1$id\\.preferred_scale\\(180\\)" "KWin's preferred scale of 1.5"
expect_log "create_buffer\\(new id wl_buffer$id, 0, 706, 824, 2824, 1\\)" "buffers drawn at scale 2"
expect_log "-> wp_viewport$id\\.set_destination\\(353, 412\\)" "the viewport showing them at 353 x 412"
grep -Ev '^\[ *[0-9.:]+\] ' "$work/err" >"$work/errors"
[ -s "$work/errors" ] && fail "expected nothing but the protocol's log on standard error: $(cat "$work/errors")"
[ "$failures" -eq 0 ] && echo "KWin: server-side title bar, fractional scale 1.5 drawn at 2, SIGTERM with status 0"
exit $((failures > 0))
