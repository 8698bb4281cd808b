#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "../backend.h"
#include "../ending_signals.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_registry;
struct wl_shm;
struct wl_subcompositor;
struct wl_surface;
struct wp_fractional_scale_manager_v1;
struct wp_viewporter;
struct xdg_wm_base;
struct zxdg_decoration_manager_v1;

class TWaylandInput;
class TWaylandWindow;

// What the compositor offers that windows are made of; the optional ones are null where it
// offers none.
struct TWaylandGlobals {
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    xdg_wm_base* WindowManager = nullptr;
    wl_subcompositor* Subcompositor = nullptr;
    zxdg_decoration_manager_v1* ServerDecorations = nullptr;
    wp_viewporter* Viewporter = nullptr;
    wp_fractional_scale_manager_v1* FractionalScale = nullptr;
};

// The window system on Wayland, spoken to directly: the connection, the compositor's globals,
// the seat's keyboard and pointer, and a loop that sleeps in poll on the connection and on the
// pipe of the ending signals, with no thread of its own. Every fault of the connection, from
// the first request on, ends the program through an exception with one line about it.
class TWaylandBackend : public TBackend {
public:
    // Takes over a connection to the compositor that the person knows as displayName. Throws
    // std::runtime_error when the connection fails or the compositor lacks what a window needs.
    TWaylandBackend(wl_display* display, std::string displayName);
    ~TWaylandBackend() override;
    TWaylandBackend(const TWaylandBackend&) = delete;
    TWaylandBackend& operator=(const TWaylandBackend&) = delete;

    void SetApplicationTitle(std::string_view) override {}
    // Wayland has no request for a window's icon: the desktop finds it by the app id.
    void SetApplicationIcon(const TIconImage&) override {}
    std::unique_ptr<TNativeWindow> OpenWindow(const TWindowRequest& request) override;
    std::optional<TBackendEvent> PollEvent() override;
    std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) override;

    // For the windows and the input, from inside the connection's event handlers.
    const TWaylandGlobals& Globals() const { return globals_; }
    // The scale of an output, 1 for one the compositor has not described.
    int OutputScale(wl_output* output) const;
    void Post(const TBackendEvent& event) { queue_.push_back(event); }
    // A fault inside an event handler, which may not throw through the Wayland library: the
    // loop throws it once the handlers have returned.
    void Fail(std::exception_ptr fault);
    void Fail(const std::string& what);
    // The window that a surface belongs to: its own or its title bar's.
    TWaylandWindow* WindowOf(wl_surface* surface) const;
    void AddWindow(wl_surface* surface, TWaylandWindow* window) { windows_[surface] = window; }
    // Forgets a surface that goes while its window stays.
    void ForgetSurface(wl_surface* surface) { windows_.erase(surface); }
    // Forgets a window that closes, its surfaces and every event still queued for it.
    void ForgetWindow(const TWaylandWindow* window);

private:
    struct TOutput {
        std::uint32_t Name;
        int Scale;
    };

    // Binds the globals; throws when the compositor lacks one that a window needs.
    void Start();
    // Lets go of everything, the connection last.
    void Release();
    static void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
                       std::uint32_t version);
    static void GlobalRemove(void* data, wl_registry* registry, std::uint32_t name);
    void OutputsChanged();
    // Sends what is queued and reads and handles what has come, sleeping at most until the
    // deadline (on the steady clock, in ms; none: until something comes).
    void Exchange(std::optional<std::uint64_t> deadline);
    std::optional<TBackendEvent> Next();
    [[noreturn]] void ThrowConnectionFault();
    void RethrowFault();

    wl_display* display_;
    std::string displayName_;
    TEndingSignals signals_;
    wl_registry* registry_ = nullptr;
    TWaylandGlobals globals_;
    std::map<wl_output*, TOutput> outputs_;
    std::unique_ptr<TWaylandInput> input_;
    std::map<wl_surface*, TWaylandWindow*> windows_;
    std::deque<TBackendEvent> queue_;
    std::exception_ptr fault_;
};
