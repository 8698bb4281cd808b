#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <ranges>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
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

// The kinds of event that OnEvent reads off the wire: a person's input, and the messages, state
// changes and destructions of windows.
constexpr int GuardedEvents[] = {KeyPress,       KeyRelease,   ButtonPress, ButtonRelease,
                                 MotionNotify,   EnterNotify,  LeaveNotify, ClientMessage,
                                 PropertyNotify, DestroyNotify};

// Longer than SDL's own delay for a lost focus, 200 ms.
constexpr std::chrono::milliseconds FollowUpDelay{250};

struct TGuard {
    Display* Connection = nullptr;
    // Xlib's own readers of the events the guard reads first, by event type.
    TWireToEvent Readers[LASTEvent]{};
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

// Whether the program is ending, as the guard knows it.
bool Ending() {
    return guard.CloseAsked || TEndingSignals::Requested();
}

// A request to close a window (WM_DELETE_WINDOW), as window managers send it.
bool IsCloseRequest(const XEvent& event) {
    const XClientMessageEvent& message = event.xclient;
    return event.type == ClientMessage && message.message_type == guard.Protocols &&
           message.format == 32 && static_cast<Atom>(message.data.l[0]) == guard.DeleteWindow;
}

// Reads the events the guard sees first. It runs inside Xlib with the connection locked, so it
// makes no requests of its own; returning False leaves an event out of the queue. Xlib calls it
// for the guarded connection alone. Xlib's own reader reads each event first.
Bool OnEvent(Display* display, XEvent* event, xEvent* wire) {
    if (!guard.Readers[wire->u.u.type & 0x7f](display, event, wire)) {
        return False;
    }
    switch (event->type) {
    case ClientMessage:
        if (IsCloseRequest(*event) && watchedWindows.contains(event->xclient.window)) {
            guard.CloseAsked = true;
        }
        return std::ranges::find(guard.DropMessages, event->xclient.message_type) ==
               guard.DropMessages.end();
    case PropertyNotify:
        if (event->xproperty.atom == guard.WindowState &&
            watchedWindows.contains(event->xproperty.window)) {
            guard.HeldStates.push_back(*event);
            return False;
        }
        return True;
    case DestroyNotify:
        if (watchedWindows.contains(event->xdestroywindow.window)) {
            destroyedWindows.insert(event->xdestroywindow.window);
        }
        return True;
    default:
        return !Ending();
    }
}

// Xlib queues every event of an extension that reads its own, so the input extension's are
// stopped differently: once the program is ending, the extension's reader is taken away, and
// Xlib drops what no one reads. The events already read give back their data, as does this one,
// and SDL, which can no longer claim any, passes them by.
Bool OnXInputEvent(Display* display, XGenericEventCookie* cookie, xEvent* wire) {
    const Bool read = guard.XInputEvents(display, cookie, wire);
    if (!Ending()) {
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

// Whether the window's state is absent or a list of atoms, as SDL reads it.
bool StateReadable(unsigned long window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int got = XGetWindowProperty(guard.Connection, window, guard.WindowState, 0, 0, False,
                                       AnyPropertyType, &type, &format, &count, &after, &data);
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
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

void LetX11WindowGo(const TX11Window& window, bool lastWindow) {
    Display* display = window.Display;
    // SDL waits for the window's unmapping, which is told to the window's structure watchers.
    XSelectInput(display, window.Window, StructureNotifyMask);
    if (guard.XInputEvents != nullptr) {
        XIEventMask none[] = {{XIAllMasterDevices, 0, nullptr}, {XIAllDevices, 0, nullptr}};
        XISelectEvents(display, window.Window, none, 1);
        if (lastWindow) {
            XISelectEvents(display, DefaultRootWindow(display), none, 2);
        }
    }
    if (X11WindowWasDestroyed(window.Window)) {
        XEvent unmapped{};
        unmapped.xunmap.type = UnmapNotify;
        unmapped.xunmap.display = display;
        unmapped.xunmap.event = window.Window;
        unmapped.xunmap.window = window.Window;
        XPutBackEvent(display, &unmapped);
    }
    ForgetX11Window(window.Window);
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
    for (const int type : GuardedEvents) {
        guard.Readers[type] = XESetWireToEvent(display, type, OnEvent);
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
}

void CheckHeldX11Events() {
    std::vector<XEvent> held = std::exchange(guard.HeldStates, {});
    // Put back last first, so that they stand at the head of the queue in their own order.
    for (XEvent& event : std::views::reverse(held)) {
        if (StateReadable(event.xproperty.window)) {
            XPutBackEvent(guard.Connection, &event);
        } else if (!guard.StateTold) {
            guard.StateTold = true;
            std::fprintf(stderr,
                         "%s: ignored the window state (_NET_WM_STATE) that another program "
                         "set: it is not a list of atoms\n",
                         program_invocation_short_name);
        }
    }
}

unsigned long TX11Wait::TakeCloseRequest() {
    XEvent event;
    const auto isClose = [](Display*, XEvent* queued, XPointer) -> Bool {
        return IsCloseRequest(*queued);
    };
    return XCheckIfEvent(display_, &event, isClose, nullptr) ? event.xclient.window : 0;
}

TX11Wait::TWake TX11Wait::Wait(std::optional<std::uint64_t> timeoutMs) {
    // Events can already have left the connection: a present waits for the server's answer,
    // and Xlib keeps what came before it. Asking also sends what is still buffered.
    if (XPending(display_) > 0) {
        followUp_ = TClock::now() + FollowUpDelay;
        CheckHeldX11Events();
        return TWake::Input;
    }
    const TClock::time_point now = TClock::now();
    std::optional<TClock::time_point> until;
    if (timeoutMs) {
        until = now + std::chrono::milliseconds(*timeoutMs);
    }
    const bool followingUp = followUp_ && (!until || *followUp_ <= *until);
    if (followingUp) {
        until = followUp_;
    }
    int timeout = -1;
    if (until) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - now).count();
        timeout = static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
    }
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {signalReader_, POLLIN, 0}};
    const int ready = poll(watched, 2, timeout);
    if (ready < 0) {
        if (errno == EINTR) {
            return TWake::Signal;
        }
        throw std::runtime_error(std::string("cannot wait for the X server: ") +
                                 std::strerror(errno));
    }
    if ((watched[1].revents & POLLIN) != 0) {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = read(signalReader_, &byte, 1);
        return TWake::Signal;
    }
    if (ready == 0 && !followingUp) {
        return TWake::Timeout;
    }
    followUp_ = ready == 0 ? std::nullopt : std::optional(TClock::now() + FollowUpDelay);
    CheckHeldX11Events();
    return TWake::Input;
}
