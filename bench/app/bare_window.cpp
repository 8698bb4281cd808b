// The bare window of bare_window.c as a C++ program writes it: the same libraries, window, frame
// and waiting, with the SDL objects held by owning handles, failures thrown as exceptions and
// reported on the standard error stream. It so carries what any C++ program carries and the
// C program does not: the C++ runtime (libstdc++ and libgcc_s, their relocation and the set-up
// of the standard streams). It is the floor for the game, which is a C++ program too;
// bare_window.c is the floor without a runtime.
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

template <auto Free>
struct TFree {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};
using TWindow = std::unique_ptr<SDL_Window, TFree<SDL_DestroyWindow>>;
using TFont = std::unique_ptr<TTF_Font, TFree<TTF_CloseFont>>;
using TSurface = std::unique_ptr<SDL_Surface, TFree<SDL_FreeSurface>>;

// SDL's video and the font library, started in the order the C window starts them.
class TLibraries {
public:
    TLibraries() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            Fail("cannot reach the window system");
        }
        // The plain framebuffer exists on X11 only; elsewhere SDL's own choice is all there is.
        if (std::string(SDL_GetCurrentVideoDriver()) == "x11") {
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
        if (TTF_Init() != 0) {
            SDL_Quit();
            Fail("cannot start the font library");
        }
    }
    ~TLibraries() {
        TTF_Quit();
        SDL_Quit();
    }
    TLibraries(const TLibraries&) = delete;
    TLibraries& operator=(const TLibraries&) = delete;
};

void DrawFrame(SDL_Window* window, TTF_Font* font) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == nullptr) {
        Fail("cannot draw the frame");
    }
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0xd4, 0xd0, 0xc8));
    const TSurface text(
        TTF_RenderUTF8_Solid(font, "Left/Right arrows move.", SDL_Color{0, 0, 0, 255}));
    if (!text) {
        Fail("cannot draw the frame");
    }
    SDL_Rect place{8, 296, text->w, text->h};
    SDL_BlitSurface(text.get(), nullptr, screen, &place);
    if (SDL_UpdateWindowSurface(window) != 0) {
        Fail("cannot draw the frame");
    }
}

void Run() {
    const TLibraries libraries;
    const TFont font(TTF_OpenFont(CRUMLET_BARE_FONT, 10));
    if (!font) {
        Fail("cannot open the font " CRUMLET_BARE_FONT);
    }
    const TWindow window(SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 353, 412, 0));
    if (!window) {
        Fail("cannot open the window");
    }
    DrawFrame(window.get(), font.get());
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            DrawFrame(window.get(), font.get());
        }
    }
}

} // namespace

int main() {
    try {
        Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bare window: " << error.what() << '\n';
        return 1;
    }
}
