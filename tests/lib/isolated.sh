#!/usr/bin/env bash
# isolated.sh COMMAND [ARGUMENTS...]: runs the command in network and mount namespaces of its
# own, with an empty /tmp/.X11-unix of its own. X servers listen on abstract sockets, which
# belong to a network namespace, and on files in that folder, so the servers a test starts
# there can be reached by its own programs only, whatever display numbers other tests' servers
# pick, take or give up at the same moment. Without namespaces (a user who may not make them)
# the command runs as it is. Exits with the command's status.
set -u
[ $# -gt 0 ] || { echo "usage: isolated.sh COMMAND [ARGUMENTS...]"; exit 2; }
export CRUMLET_X_ISOLATED=1
# A server also compiles its keymap into a file named after its display in /var/lib/xkb, which
# servers of the same number in other tests' namespaces would write at the same moment; that
# folder is the test's own too. The loopback device comes up, so that a display on localhost is
# refused as it would be. The servers' lock files stay in the machine's /tmp, where they would
# only stand in other tests' way: in there CRUMLET_X_PRIVATE tells xvfb.sh that its servers
# need none.
private_x_folder='mount -t tmpfs -o mode=1777 tmpfs /tmp/.X11-unix &&
    mount -t tmpfs tmpfs /var/lib/xkb && ip link set lo up && CRUMLET_X_PRIVATE=1 exec "$@"'
mkdir -p /tmp/.X11-unix /var/lib/xkb 2>/dev/null
# The programs a test starts keep their per-user files (Mesa's shader cache, fontconfig's cache,
# settings) in a home of the test's own, which goes with it: the user's own home stays as it
# was, and in a user namespace, where the user is root, no program reaches for root's.
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CACHE_HOME=$home/.cache XDG_CONFIG_HOME=$home/.config \
    XDG_DATA_HOME=$home/.local/share XDG_STATE_HOME=$home/.local/state
for namespaces in "--net --mount" "--user --map-root-user --net --mount"; do
    # shellcheck disable=SC2086
    if unshare $namespaces --propagation private bash -c "$private_x_folder" isolated true \
        2>/dev/null; then
        # shellcheck disable=SC2086
        unshare $namespaces --propagation private bash -c "$private_x_folder" isolated "$@"
        exit
    fi
done
"$@"
