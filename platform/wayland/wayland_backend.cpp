/*
 * Runs the connection to a Wayland compositor and turns its traffic into the program's events.
 * Start binds the globals in two round trips; Global makes the input from the seat and records the
 * outputs. After that PollEvent and WaitEvent ask Next for an event and, when there is none, call
 * Exchange, which sends requests, sleeps and dispatches what has come, so that handlers can post
 * to queue_. Faults that handlers record with Fail are thrown by RethrowFault after the dispatch.
 * Windows are held as plain pointers, so a window must be forgotten here before it is gone.
 */
#include "wayland_backend.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

#include <fractional-scale-v1.h>
#include <poll.h>
#include <unistd.h>
#include <viewporter.h>
#include <wayland-client.h>
#include <xdg-decoration-unstable-v1.h>
#include <xdg-shell.h>

#include "wayland_input.h"
#include "wayland_window.h"

namespace {

// The versions whose requests and events we use; a compositor may offer newer ones.
constexpr std::uint32_t CompositorVersion = 4; // damage_buffer
constexpr std::uint32_t WindowManagerVersion = 5;
constexpr std::uint32_t SeatVersion = 5;
constexpr std::uint32_t OutputVersion = 2; // scale

// The Wayland library's own complaint about a fatal protocol error, which names the error in
// words; the backend prints it in its own line instead of letting the library write to stderr.
std::string lastLibraryMessage;

// Keeps the latest message only, cut to 511 characters. Line ends are stripped because
// ThrowConnectionFault puts the text in brackets within its own line.
void KeepLibraryMessage(const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    lastLibraryMessage = text;
    while (!lastLibraryMessage.empty() && lastLibraryMessage.back() == '\n') {
        lastLibraryMessage.pop_back();
    }
}

// Listeners are filled field by field, here and beside: newer Wayland libraries add events at
// their end, which stay empty, as the versions bound here never send them.
const xdg_wm_base_listener WindowManagerListener = [] {
    xdg_wm_base_listener listener{};
    // The pong must carry the ping's serial; a compositor may treat a client that does not answer
    // as hung.
    listener.ping = [](void*, xdg_wm_base* base, std::uint32_t serial) {
        xdg_wm_base_pong(base, serial);
    };
    return listener;
}();

} // namespace

TWaylandBackend::TWaylandBackend(wl_display* display, std::string displayName)
    : display_(display), displayName_(std::move(displayName)) {
    // The destructor does not run when a constructor throws, so what Start had already bound, and
    // the connection, are released here.
    try {
        Start();
    } catch (...) {
        Release();
        throw;
    }
}

void TWaylandBackend::Start() {
    wl_log_set_handler_client(KeepLibraryMessage);
    static const wl_registry_listener registryListener = [] {
        wl_registry_listener listener{};
        listener.global = Global;
        listener.global_remove = GlobalRemove;
        return listener;
    }();
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &registryListener, this);
    // The globals first, then what binding them told: the outputs' scales, the seat's abilities.
    for (int round = 0; round < 2; ++round) {
        if (wl_display_roundtrip(display_) < 0) {
            ThrowConnectionFault();
        }
        // Global runs inside the round trip and can only record its fault, which surfaces here
        // before the next round.
        RethrowFault();
    }
    // Checked only after both rounds, because the compositor may announce its globals in any
    // order. The optional ones are not checked and stay null.
    const auto require = [this](const void* global, const char* name) {
        if (global == nullptr) {
            throw std::runtime_error("the Wayland compositor \"" + displayName_ + "\" offers no " +
                                     name + ", which a window needs");
        }
    };
    require(globals_.Compositor, "wl_compositor of version 4 or later");
    require(globals_.Shm, "wl_shm");
    require(globals_.WindowManager, "xdg_wm_base");
}

TWaylandBackend::~TWaylandBackend() {
    Release();
}

// The input and the bound objects go while the connection is still open, since each of them
// belongs to it. The windows are not destroyed here: windows_ does not own them.
void TWaylandBackend::Release() {
    input_.reset();
    for (const auto& [output, _] : outputs_) {
        wl_output_destroy(output);
    }
    if (globals_.FractionalScale != nullptr) {
        wp_fractional_scale_manager_v1_destroy(globals_.FractionalScale);
    }
    if (globals_.Viewporter != nullptr) {
        wp_viewporter_destroy(globals_.Viewporter);
    }
    if (globals_.ServerDecorations != nullptr) {
        zxdg_decoration_manager_v1_destroy(globals_.ServerDecorations);
    }
    if (globals_.Subcompositor != nullptr) {
        wl_subcompositor_destroy(globals_.Subcompositor);
    }
    if (globals_.WindowManager != nullptr) {
        xdg_wm_base_destroy(globals_.WindowManager);
    }
    if (globals_.Shm != nullptr) {
        wl_shm_destroy(globals_.Shm);
    }
    if (globals_.Compositor != nullptr) {
        wl_compositor_destroy(globals_.Compositor);
    }
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
}

// Called for each global the compositor announces, at the start or later. The first of a kind is
// kept and further ones are passed over, except for outputs, which are all recorded.
void TWaylandBackend::Global(void* data, wl_registry* registry, std::uint32_t name,
                             const char* interface, std::uint32_t version) {
    auto& self = *static_cast<TWaylandBackend*>(data);
    TWaylandGlobals& globals = self.globals_;
    const std::string_view offered = interface;
    const auto bind = [&](const wl_interface* kind, std::uint32_t wanted) {
        // Binding a version above the offered one is a protocol error, so the lower of the two is
        // taken: an xdg_wm_base offered at 3 is bound at 3, one offered at 6 is bound at 5.
        return wl_registry_bind(registry, name, kind, std::min(version, wanted));
    };
    try {
        // An older wl_compositor is passed over, which leaves the pointer null and makes Start
        // report the version it needs.
        if (offered == wl_compositor_interface.name && version >= CompositorVersion &&
            globals.Compositor == nullptr) {
            globals.Compositor =
                static_cast<wl_compositor*>(bind(&wl_compositor_interface, CompositorVersion));
        } else if (offered == wl_shm_interface.name && globals.Shm == nullptr) {
            globals.Shm = static_cast<wl_shm*>(bind(&wl_shm_interface, 1));
        } else if (offered == xdg_wm_base_interface.name && globals.WindowManager == nullptr) {
            globals.WindowManager =
                static_cast<xdg_wm_base*>(bind(&xdg_wm_base_interface, WindowManagerVersion));
            xdg_wm_base_add_listener(globals.WindowManager, &WindowManagerListener, nullptr);
        } else if (offered == wl_subcompositor_interface.name && globals.Subcompositor == nullptr) {
            globals.Subcompositor =
                static_cast<wl_subcompositor*>(bind(&wl_subcompositor_interface, 1));
        } else if (offered == zxdg_decoration_manager_v1_interface.name &&
                   globals.ServerDecorations == nullptr) {
            globals.ServerDecorations = static_cast<zxdg_decoration_manager_v1*>(
                bind(&zxdg_decoration_manager_v1_interface, 1));
        } else if (offered == wp_viewporter_interface.name && globals.Viewporter == nullptr) {
            globals.Viewporter = static_cast<wp_viewporter*>(bind(&wp_viewporter_interface, 1));
        } else if (offered == wp_fractional_scale_manager_v1_interface.name &&
                   globals.FractionalScale == nullptr) {
            globals.FractionalScale = static_cast<wp_fractional_scale_manager_v1*>(
                bind(&wp_fractional_scale_manager_v1_interface, 1));
        } else if (offered == wl_seat_interface.name && !self.input_) {
            // The game has one player: the first seat's keyboard and pointer are theirs.
            self.input_ = std::make_unique<TWaylandInput>(
                self, static_cast<wl_seat*>(bind(&wl_seat_interface, SeatVersion)));
        } else if (offered == wl_output_interface.name && version >= OutputVersion) {
            static const wl_output_listener outputListener = [] {
                wl_output_listener listener{};
                // The library aborts on an event whose handler is null, so events of no interest
                // here still get an empty one.
                listener.geometry = [](void*, wl_output*, std::int32_t, std::int32_t, std::int32_t,
                                       std::int32_t, std::int32_t, const char*, const char*,
                                       std::int32_t) {
                };
                listener.mode = [](void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t,
                                   std::int32_t) {
                };
                // Ends a batch of changes to an output, so the windows look at their scale once,
                // after the new value is stored.
                listener.done = [](void* data, wl_output*) {
                    static_cast<TWaylandBackend*>(data)->OutputsChanged();
                };
                // Only stores the value, held to at least 1, because sizes are multiplied by it;
                // the done event passes it on.
                listener.scale = [](void* data, wl_output* output, std::int32_t scale) {
                    auto& self = *static_cast<TWaylandBackend*>(data);
                    self.outputs_[output].Scale = std::max(1, scale);
                };
                listener.name = [](void*, wl_output*, const char*) {
                };
                listener.description = [](void*, wl_output*, const char*) {
                };
                return listener;
            }();
            auto* output = static_cast<wl_output*>(bind(&wl_output_interface, OutputVersion));
            // The scale stands at 1 until the compositor tells another. The global's number is
            // kept because GlobalRemove is given nothing else to find the output by.
            self.outputs_[output] = TOutput{name, 1};
            wl_output_add_listener(output, &outputListener, &self);
        }
    } catch (...) {
        self.Fail(std::current_exception());
    }
}

// Only outputs are looked for; the number of another global matches nothing. The windows leave the
// output before its proxy is destroyed, so that none keeps a dangling pointer, and the entry is
// gone before they work out their scale again. The return matters too: the erased iterator must
// not be advanced.
void TWaylandBackend::GlobalRemove(void* data, wl_registry*, std::uint32_t name) {
    auto& self = *static_cast<TWaylandBackend*>(data);
    for (auto it = self.outputs_.begin(); it != self.outputs_.end(); ++it) {
        if (it->second.Name == name) {
            for (const auto& [_, window] : self.windows_) {
                window->LeaveOutput(it->first);
            }
            wl_output_destroy(it->first);
            self.outputs_.erase(it);
            self.OutputsChanged();
            return;
        }
    }
}

int TWaylandBackend::OutputScale(wl_output* output) const {
    const auto it = outputs_.find(output);
    return it == outputs_.end() ? 1 : it->second.Scale;
}

void TWaylandBackend::OutputsChanged() {
    try {
        for (const auto& [_, window] : windows_) {
            window->ScaleMayHaveChanged();
        }
    } catch (...) {
        Fail(std::current_exception());
    }
}

// The first fault wins. Later ones are dropped until RethrowFault has emptied the slot, so the
// message tells of what went wrong first.
void TWaylandBackend::Fail(std::exception_ptr fault) {
    if (!fault_) {
        fault_ = fault;
    }
}

void TWaylandBackend::Fail(const std::string& what) {
    Fail(std::make_exception_ptr(std::runtime_error(what)));
}

void TWaylandBackend::RethrowFault() {
    if (fault_) {
        // The slot is emptied before the throw, so one fault is not thrown twice.
        std::rethrow_exception(std::exchange(fault_, nullptr));
    }
}

// Null for a surface that was never added or is already forgotten, so callers must check.
TWaylandWindow* TWaylandBackend::WindowOf(wl_surface* surface) const {
    const auto it = windows_.find(surface);
    return it == windows_.end() ? nullptr : it->second;
}

// Entries are matched by window, not by surface, since one window may have two: its own and its
// title bar's. The queue is purged as well, or Next would later hand out an event with a pointer
// to a window that is gone.
void TWaylandBackend::ForgetWindow(const TWaylandWindow* window) {
    std::erase_if(windows_, [window](const auto& entry) { return entry.second == window; });
    if (input_) {
        input_->ForgetWindow(window);
    }
    std::erase_if(queue_, [window](const TBackendEvent& event) {
        return std::visit(
            [window](const auto& e) {
                // Decided at compile time for each event type: one without a Window member
                // concerns no single window and stays in the queue.
                if constexpr (requires { e.Window; }) {
                    return e.Window == window;
                } else {
                    return false;
                }
            },
            event);
    });
}

// EPROTO is how the library marks a protocol error, and only then are there an interface and a
// code to name. The interface may still be null, hence the fallback. Any other error, such as a
// closed socket, gets the plain line at the end.
void TWaylandBackend::ThrowConnectionFault() {
    const int error = wl_display_get_error(display_);
    if (error == EPROTO) {
        const wl_interface* interface = nullptr;
        std::uint32_t id = 0;
        const std::uint32_t code = wl_display_get_protocol_error(display_, &interface, &id);
        std::string what = "the Wayland compositor \"" + displayName_ +
                           "\" ended the connection for a protocol error: " +
                           (interface != nullptr ? interface->name : "an unknown interface") +
                           " error " + std::to_string(code);
        if (!lastLibraryMessage.empty()) {
            what += " (" + lastLibraryMessage + ")";
        }
        throw std::runtime_error(what);
    }
    throw std::runtime_error("lost the connection to the Wayland compositor \"" + displayName_ +
                             "\"");
}

std::unique_ptr<TNativeWindow> TWaylandBackend::OpenWindow(const TWindowRequest& request) {
    auto window = std::make_unique<TWaylandWindow>(*this, request);
    // The window's constructor may have met a dead connection or recorded a fault. The connection
    // is asked first, as its error gives the fuller message; on either throw the unique_ptr
    // destroys the window.
    if (wl_display_get_error(display_) != 0) {
        ThrowConnectionFault();
    }
    RethrowFault();
    return window;
}

// The order is the priority: an ending signal overtakes everything queued, and a key repeat comes
// only when the queue is empty. Repeats are made on demand and not queued, so a slow program does
// not gather a backlog of them here.
std::optional<TBackendEvent> TWaylandBackend::Next() {
    if (signals_.Requested()) {
        return TQuitEvent{};
    }
    if (!queue_.empty()) {
        TBackendEvent event = queue_.front();
        queue_.pop_front();
        return event;
    }
    if (input_) {
        if (std::optional<TBackendEvent> repeat = input_->DueRepeat(Milliseconds())) {
            return repeat;
        }
    }
    return std::nullopt;
}

std::optional<TBackendEvent> TWaylandBackend::PollEvent() {
    if (std::optional<TBackendEvent> event = Next()) {
        return event;
    }
    // A deadline of now becomes a poll timeout of 0, so this collects what has already come
    // without sleeping.
    Exchange(Milliseconds());
    return Next();
}

std::optional<TBackendEvent> TWaylandBackend::WaitEvent(std::optional<std::uint64_t> timeoutMs) {
    const std::uint64_t start = Milliseconds();
    std::optional<std::uint64_t> deadline;
    if (timeoutMs) {
        // Capped so the sum cannot wrap: with start at 1,000 and a timeout of UINT64_MAX, the
        // deadline is UINT64_MAX and not 999, which would already have passed.
        deadline = start + std::min<std::uint64_t>(*timeoutMs, UINT64_MAX - start);
    }
    for (;;) {
        // Asked before the deadline is checked, so an event that came in during the last sleep is
        // still returned.
        if (std::optional<TBackendEvent> event = Next()) {
            return event;
        }
        const std::uint64_t now = Milliseconds();
        if (deadline && now >= *deadline) {
            return std::nullopt;
        }
        std::optional<std::uint64_t> wakeAt = deadline;
        if (const std::optional<std::uint64_t> repeat =
                input_ ? input_->NextRepeat() : std::nullopt) {
            // Wakes for whichever comes first. With a deadline of 5,000 and a repeat due at 4,200
            // the sleep ends at 4,200, and the next turn of the loop gets the repeat from Next.
            wakeAt = wakeAt ? std::min(*wakeAt, *repeat) : *repeat;
        }
        Exchange(wakeAt);
    }
}

// The Wayland library's way for a loop of its own: announce the read, send what is queued,
// sleep in poll, then read, or cancel the read when the wake was for something else.
void TWaylandBackend::Exchange(std::optional<std::uint64_t> deadline) {
    // A read cannot be announced while events already read still wait for their handlers, so those
    // are dispatched until it succeeds. From here on each way out must either read or cancel.
    while (wl_display_prepare_read(display_) != 0) {
        if (wl_display_dispatch_pending(display_) < 0) {
            ThrowConnectionFault();
        }
        RethrowFault();
    }
    // The handlers just run may have posted events; sleeping now would hold them back.
    if (!queue_.empty()) {
        wl_display_cancel_read(display_);
        return;
    }
    bool sendLater = false;
    if (wl_display_flush(display_) < 0) {
        // EAGAIN means the socket is full, not broken. Poll then also watches for room to write,
        // and the rest is sent by the flush of a later Exchange.
        if (errno != EAGAIN) {
            wl_display_cancel_read(display_);
            ThrowConnectionFault();
        }
        sendLater = true;
    }
    int timeout = -1;
    if (deadline) {
        const std::uint64_t now = Milliseconds();
        // A deadline already past gives 0, and none leaves -1, which sleeps without limit. A wait
        // longer than INT_MAX ms is cut short, and the loop in WaitEvent sleeps again for what
        // remains.
        timeout = static_cast<int>(
            std::min<std::uint64_t>(*deadline > now ? *deadline - now : 0, INT_MAX));
    }
    pollfd watched[] = {
        {wl_display_get_fd(display_), static_cast<short>(POLLIN | (sendLater ? POLLOUT : 0)), 0},
        {signals_.Reader(), POLLIN, 0}};
    const int ready = poll(watched, 2, timeout);
    // A sleep broken off by a signal is no fault: it goes on to cancel the read, and the caller
    // asks Next again.
    if (ready < 0 && errno != EINTR) {
        // Saved first, because the cancel may change errno.
        const int error = errno;
        wl_display_cancel_read(display_);
        throw std::runtime_error(std::string("cannot wait for the Wayland compositor: ") +
                                 std::strerror(error));
    }
    // An error or hang-up also goes to the read, which then fails and reports the lost connection;
    // merely cancelling would let each following poll wake at once.
    if (ready > 0 && (watched[0].revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
        if (wl_display_read_events(display_) < 0) {
            ThrowConnectionFault();
        }
    } else {
        wl_display_cancel_read(display_);
    }
    // Takes a byte out of the pipe so that it does not wake the next poll as well. Its value is
    // ignored, since Next learns of the signal from signals_.
    if (ready > 0 && (watched[1].revents & POLLIN) != 0) {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = read(signals_.Reader(), &byte, 1);
    }
    // The read only sorts events into the library's queue; their handlers run here, and what they
    // post is there for the caller's next call of Next.
    if (wl_display_dispatch_pending(display_) < 0) {
        ThrowConnectionFault();
    }
    RethrowFault();
}
