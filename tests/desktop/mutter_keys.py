#!/usr/bin/python3
"""Presses keys in a running mutter through its remote desktop interface on the session bus,
as a remote desktop client would: mutter_keys.py KEY... where a KEY is an X keysym in hex, or
several joined by '+', held down together (0xffeb+0xff52 for Super and Up). The session the
interface hands out lives only as long as the connection that asked for it, so one process
does it all."""
import sys
import time

from gi.repository import Gio, GLib

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"


def call(bus, path, interface, method, parameters=None):
    return bus.call_sync(BUS_NAME, path, interface, method, parameters, None,
                         Gio.DBusCallFlags.NONE, 5000, None)


def main():
    if len(sys.argv) < 2:
        print("usage: mutter_keys.py KEYSYM[+KEYSYM...]...", file=sys.stderr)
        return 2
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session = call(bus, "/org/gnome/Mutter/RemoteDesktop", BUS_NAME, "CreateSession")[0]
    interface = BUS_NAME + ".Session"
    call(bus, session, interface, "Start")
    # mutter makes the session's keyboard on its first key, and a client binds a new keyboard
    # only once it reads mutter's word of it, which a game asleep until its next drop tick
    # (800 ms at level 1) does late: keys pressed before then reach nobody. A Shift, which
    # changes nothing, makes the keyboard.
    shift = 0xffe1
    for pressed in (True, False):
        call(bus, session, interface, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (shift, pressed)))
    time.sleep(2)
    for chord in sys.argv[1:]:
        keys = [int(key, 16) for key in chord.split("+")]
        for key in keys:
            call(bus, session, interface, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (key, True)))
        for key in reversed(keys):
            call(bus, session, interface, "NotifyKeyboardKeysym", GLib.Variant("(ub)", (key, False)))
        time.sleep(0.2)
    call(bus, session, interface, "Stop")
    return 0


if __name__ == "__main__":
    sys.exit(main())
