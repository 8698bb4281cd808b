// The game on Wayland with a watch on the keys it gets: every key-down that the Wayland backend
// hands the game, its press or a repeat, is written to standard error as a line "key-down CODE"
// of its own, with the virtual-key code, at the moment the game takes it. With WAYLAND_DEBUG set,
// those lines stand between the protocol's own, so a test reads in one log how many turns a held
// key made between its press and its release, and whether any came after the window lost the
// keyboard, however the compositor's frames merged the pictures of those turns. It runs as the
// game runs: on the compositor that WAYLAND_DISPLAY names, until its window closes or a signal
// ends it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include <wayland-client.h>

#include "app/start_up.h"
#include "platform/application.h"
#include "platform/wayland/wayland_backend.h"

namespace {

class TWatchedBackend : public TBackend {
public:
    explicit TWatchedBackend(TBackend& backend) : backend_(backend) {}

    std::uint64_t Milliseconds() override { return backend_.Milliseconds(); }
    TSystemTime UtcTimeOfDay() override { return backend_.UtcTimeOfDay(); }
    void SetApplicationTitle(std::string_view title) override {
        backend_.SetApplicationTitle(title);
    }
    void SetApplicationIcon(const TIconImage& icon) override { backend_.SetApplicationIcon(icon); }
    std::unique_ptr<TNativeWindow> OpenWindow(const TWindowRequest& request) override {
        return backend_.OpenWindow(request);
    }
    std::optional<TBackendEvent> PollEvent() override { return Watched(backend_.PollEvent()); }
    std::optional<TBackendEvent> WaitEvent(std::optional<std::uint64_t> timeoutMs) override {
        return Watched(backend_.WaitEvent(timeoutMs));
    }

private:
    static std::optional<TBackendEvent> Watched(std::optional<TBackendEvent> event) {
        if (event) {
            if (const auto* key = std::get_if<TKeyDownEvent>(&*event)) {
                std::fprintf(stderr, "key-down %u\n", static_cast<unsigned>(key->Key));
            }
        }
        return event;
    }

    TBackend& backend_;
};

} // namespace

int main() {
    try {
        wl_display* display = wl_display_connect(nullptr);
        if (display == nullptr) {
            std::fprintf(stderr, "wayland_key_watch: cannot connect to the Wayland display\n");
            return EXIT_FAILURE;
        }
        const char* name = std::getenv("WAYLAND_DISPLAY");
        TWaylandBackend backend(display, name != nullptr ? name : "wayland-0");
        TWatchedBackend watched(backend);
        TApplication application;
        application.InstallBackend(watched);
        SetUpApplication();
        application.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wayland_key_watch: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
