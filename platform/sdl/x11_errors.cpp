#include <cerrno>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/extensions/XInput2.h>
#include <unistd.h>
// Xlibint.h's min and max macros would break the standard headers that x11.h includes.
#undef min
#undef max

#include "../ending_signals.h"
#include "x11.h"

namespace {

// Xlib takes plain functions without a context, so what they need is kept here.
std::set<unsigned long> watchedWindows;
std::set<unsigned long> destroyedWindows;
// The kinds of error already told, by error and request.
std::set<std::pair<int, int>> errorsTold;

// What the request that failed is called, as Xlib's error database names it.
std::string RequestName(Display* display, const XErrorEvent& error) {
    char name[80] = "";
    XGetErrorDatabaseText(display, "XRequest", std::to_string(error.request_code).c_str(), "", name,
                          sizeof name);
    std::string request = name;
    if (request.starts_with("X_")) {
        request.erase(0, 2);
    }
    if (request.empty()) {
        request = "request " + std::to_string(error.request_code) + "." +
                  std::to_string(error.minor_code);
    }
    return request;
}

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) {
        if (watchedWindows.contains(error->resourceid)) {
            destroyedWindows.insert(error->resourceid);
        }
        return 0;
    }
    if (errorsTold.emplace(error->error_code, error->request_code).second) {
        char text[120] = "";
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "%s: ignored an X error: %s in %s\n", program_invocation_short_name,
                     text, RequestName(display, *error).c_str());
    }
    return 0;
}

// Xlib calls exit() if this returns, so it never does.
[[noreturn]] int OnXConnectionLost(Display* display) {
    std::fprintf(stderr, "%s: lost the connection to the X server on display \"%s\"\n",
                 program_invocation_short_name, DisplayString(display));
    _exit(1);
}

using TWireToEvent = Bool (*)(Display*, XEvent*, xEvent*);
using TWireToCookie = Bool (*)(Display*, XGenericEventCookie*, xEvent*);

// The kinds of event that carry a person's input, each read off the wire by OnInput.
constexpr int InputEvents[] = {KeyPress,     KeyRelease,  ButtonPress, ButtonRelease,
                               MotionNotify, EnterNotify, LeaveNotify};

struct TGuard {
    Display* Connection = nullptr;
    // Xlib's own readers of the input events, by event type.
    TWireToEvent Inputs[LASTEvent]{};
    TWireToEvent ClientMessages = nullptr;
    TWireToEvent PropertyChanges = nullptr;
    TWireToEvent Destructions = nullptr;
    std::vector<Atom> DropMessages;
    Atom Protocols = None;
    Atom DeleteWindow = None;
    // Whether a watched window was asked to close.
    bool CloseAsked = false;
    // The input extension's opcode and its reader of events, where the extension is in use.
    int XInput = 0;
    TWireToCookie XInputEvents = nullptr;
    Atom WindowState = None;
    // Changes of a window's state that wait for CheckHeldX11Events, oldest first.
    std::vector<XEvent> HeldStates;
    bool StateTold = false;
};
TGuard guard;

// Whether the program is ending, as the guard of this connection knows it.
bool Ending(Display* display) {
    return display == guard.Connection && (guard.CloseAsked || TEndingSignals::Requested());
}

// These run inside Xlib with the connection locked, so they make no requests of their own;
// returning False leaves an event out of the queue.
Bool OnInput(Display* display, XEvent* event, xEvent* wire) {
    return guard.Inputs[wire->u.u.type & 0x7f](display, event, wire) && !Ending(display);
}

// Xlib queues every event of an extension that reads its own, so the input extension's are
// stopped differently: once the program is ending, the extension's reader is taken away, and
// Xlib drops what no one reads. The events already read give back their data, as does this one,
// and SDL, which can no longer claim any, passes them by.
Bool OnXInputEvent(Display* display, XGenericEventCookie* cookie, xEvent* wire) {
    const Bool read = guard.XInputEvents(display, cookie, wire);
    if (!Ending(display)) {
        return read;
    }
    display->generic_event_vec[guard.XInput & 0x7f] = nullptr;
    for (_XQEvent* queued = display->head; queued != nullptr; queued = queued->next) {
        XGenericEventCookie& waiting = queued->event.xcookie;
        if (waiting.type == GenericEvent && waiting.extension == guard.XInput) {
            XFree(waiting.data);
            waiting.data = nullptr;
        }
    }
    XFree(cookie->data);
    cookie->data = nullptr;
    return read;
}

Bool OnClientMessage(Display* display, XEvent* event, xEvent* wire) {
    if (!guard.ClientMessages(display, event, wire)) {
        return False;
    }
    const XClientMessageEvent& message = event->xclient;
    if (display == guard.Connection && message.message_type == guard.Protocols &&
        message.format == 32 && static_cast<Atom>(message.data.l[0]) == guard.DeleteWindow &&
        watchedWindows.contains(message.window)) {
        guard.CloseAsked = true;
    }
    for (const Atom drop : guard.DropMessages) {
        if (event->xclient.message_type == drop) {
            return False;
        }
    }
    return True;
}

Bool OnPropertyChange(Display* display, XEvent* event, xEvent* wire) {
    if (!guard.PropertyChanges(display, event, wire)) {
        return False;
    }
    if (display == guard.Connection && event->xproperty.atom == guard.WindowState &&
        watchedWindows.contains(event->xproperty.window)) {
        guard.HeldStates.push_back(*event);
        return False;
    }
    return True;
}

Bool OnDestruction(Display* display, XEvent* event, xEvent* wire) {
    if (!guard.Destructions(display, event, wire)) {
        return False;
    }
    if (display == guard.Connection && watchedWindows.contains(event->xdestroywindow.window)) {
        destroyedWindows.insert(event->xdestroywindow.window);
    }
    return True;
}

// Whether the window's state is absent or a list of atoms, as SDL reads it.
bool StateReadable(Display* display, unsigned long window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(display, window, guard.WindowState, 0, 0, False,
                                       AnyPropertyType, &type, &format, &count, &after, &data);
    if (data != nullptr) {
        XFree(data);
    }
    // A window gone meanwhile has no state to read; its destruction is told on its own.
    return got != Success || type == None || (type == XA_ATOM && format == 32);
}

} // namespace

void OwnX11Errors() {
    XSetErrorHandler(OnXError);
    XSetIOErrorHandler(OnXConnectionLost);
}

void WatchX11Window(unsigned long window) {
    watchedWindows.insert(window);
}

void ForgetX11Window(unsigned long window) {
    watchedWindows.erase(window);
    destroyedWindows.erase(window);
}

bool X11WindowDestroyed() {
    return !destroyedWindows.empty();
}

bool X11WindowWasDestroyed(unsigned long window) {
    return destroyedWindows.contains(window);
}

void StopX11Input(Display* display, unsigned long window, bool lastWindow) {
    // SDL waits for the window's unmapping, which is told to the window's structure watchers.
    XSelectInput(display, window, StructureNotifyMask);
    if (display != guard.Connection || guard.XInputEvents == nullptr) {
        return;
    }
    XIEventMask none[] = {{XIAllMasterDevices, 0, nullptr}, {XIAllDevices, 0, nullptr}};
    XISelectEvents(display, window, none, 1);
    if (lastWindow) {
        XISelectEvents(display, DefaultRootWindow(display), none, 2);
    }
}

void ReleaseDestroyedX11Window(Display* display, unsigned long window) {
    if (!X11WindowWasDestroyed(window)) {
        return;
    }
    XEvent unmapped{};
    unmapped.xunmap.type = UnmapNotify;
    unmapped.xunmap.display = display;
    unmapped.xunmap.event = window;
    unmapped.xunmap.window = window;
    XPutBackEvent(display, &unmapped);
}

void GuardX11Connection(Display* display) {
    if (guard.Connection != nullptr) {
        return;
    }
    guard.Connection = display;
    for (const char* name : {"XdndEnter", "XdndPosition", "XdndLeave", "XdndDrop"}) {
        guard.DropMessages.push_back(XInternAtom(display, name, False));
    }
    guard.Protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    guard.DeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    guard.WindowState = XInternAtom(display, "_NET_WM_STATE", False);
    for (const int type : InputEvents) {
        guard.Inputs[type] = XESetWireToEvent(display, type, OnInput);
    }
    int firstEvent = 0;
    int firstError = 0;
    if (XQueryExtension(display, "XInputExtension", &guard.XInput, &firstEvent, &firstError)) {
        guard.XInputEvents = XESetWireToEventCookie(display, guard.XInput, OnXInputEvent);
        if (guard.XInputEvents == nullptr) {
            // The extension is there, but no one reads its events.
            XESetWireToEventCookie(display, guard.XInput, nullptr);
        }
    }
    guard.ClientMessages = XESetWireToEvent(display, ClientMessage, OnClientMessage);
    guard.PropertyChanges = XESetWireToEvent(display, PropertyNotify, OnPropertyChange);
    guard.Destructions = XESetWireToEvent(display, DestroyNotify, OnDestruction);
}

void CheckHeldX11Events(Display* display) {
    if (display != guard.Connection || guard.HeldStates.empty()) {
        return;
    }
    std::vector<XEvent> held = std::move(guard.HeldStates);
    guard.HeldStates.clear();
    // Put back last first, so that they stand at the head of the queue in their own order.
    for (auto event = held.rbegin(); event != held.rend(); ++event) {
        if (StateReadable(display, event->xproperty.window)) {
            XPutBackEvent(display, &*event);
        } else if (!guard.StateTold) {
            guard.StateTold = true;
            std::fprintf(stderr,
                         "%s: ignored the window state (_NET_WM_STATE) that another program "
                         "set: it is not a list of atoms\n",
                         program_invocation_short_name);
        }
    }
}
