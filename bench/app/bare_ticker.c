/* The least a playing window of the game's size can cost on SDL2: the bare window's frame, and
 * on a fixed beat a box of the game's piece box size moved down by one cell, with just the
 * rectangle around its old and new place presented, as the game's drop tick does. Its processor
 * time is the floor of the game's at the same pace. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 353, kHeight = 412, kBoxWidth = 64, kBoxHeight = 80, kStep = 16 };

static int Fail(const char* what) {
    fprintf(stderr, "bare ticker: %s: %s\n", what, SDL_GetError());
    return 1;
}

static Uint32 Background(const SDL_Surface* screen) {
    return SDL_MapRGB(screen->format, 0xd4, 0xd0, 0xc8);
}

static Uint32 BoxColour(const SDL_Surface* screen) {
    return SDL_MapRGB(screen->format, 0x80, 0x00, 0x00);
}

static int DrawFrame(SDL_Window* window, const SDL_Rect* box) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == NULL) {
        return 0;
    }
    SDL_FillRect(screen, NULL, Background(screen));
    SDL_FillRect(screen, box, BoxColour(screen));
    return SDL_UpdateWindowSurface(window) == 0;
}

static int MoveBox(SDL_Window* window, SDL_Rect* box) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == NULL) {
        return 0;
    }
    const SDL_Rect old = *box;
    box->y += kStep;
    if (box->y + kBoxHeight > kHeight) {
        box->y = 0;
    }
    SDL_FillRect(screen, &old, Background(screen));
    SDL_FillRect(screen, box, BoxColour(screen));
    SDL_Rect changed;
    SDL_UnionRect(&old, box, &changed);
    return SDL_UpdateWindowSurfaceRects(window, &changed, 1) == 0;
}

int main(int argc, char** argv) {
    char* end = NULL;
    const long beat = argc == 2 ? strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || end == argv[1] || *end != '\0' || beat < 1 || beat > 60000) {
        fprintf(stderr, "usage: bench_bare_ticker BEAT_MS (milliseconds between two moves, "
                        "1 to 60000)\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail("cannot reach the window system");
    }
    /* The plain framebuffer exists on X11 only; elsewhere SDL's own choice is all there is. */
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_Window* window = SDL_CreateWindow("Bare ticker", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
    if (window == NULL) {
        return Fail("cannot open the window");
    }
    SDL_Rect box = {(kWidth - kBoxWidth) / 2, 0, kBoxWidth, kBoxHeight};
    if (!DrawFrame(window, &box)) {
        return Fail("cannot draw the frame");
    }
    /* Each beat is due a whole interval after the one before, not after the last wake-up, so
     * that late wake-ups do not slow the pace. */
    Uint64 next = SDL_GetTicks64() + (Uint64)beat;
    for (;;) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= next) {
            if (!MoveBox(window, &box)) {
                return Fail("cannot move the box");
            }
            next += (Uint64)beat;
            continue;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, (int)(next - now)) == 0) {
            continue;
        }
        if (event.type == SDL_QUIT) {
            break;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED &&
            !DrawFrame(window, &box)) {
            return Fail("cannot draw the frame again");
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
