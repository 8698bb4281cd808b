#!/usr/bin/env bash
# with_xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENTS...]: runs the command with DISPLAY set
# to a bare X server of its own, which ends with it; exits with the command's status.
set -u
[ -n "${CRUMLET_X_ISOLATED:-}" ] || exec "$(dirname "$0")/isolated.sh" "$0" "$@"
server=()
if [ "${1:-}" = -s ]; then
    read -ra server <<<"$2"
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: with_xvfb.sh [-s \"SERVER ARGUMENTS\"] COMMAND [ARGUMENTS...]"; exit 2; }
source "$(dirname "$0")/xvfb.sh"
xvfb_start "${server[@]}" || exit 1
trap xvfb_stop EXIT
"$@"
