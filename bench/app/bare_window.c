/* The least a window of the game's size can be on SDL2 and SDL2_ttf: one frame with a line of
 * text, presented through the window surface as the game's window is (the plain framebuffer on
 * X11), then nothing but waiting for events. Written in C, so that it carries no C++ runtime;
 * bare_window.cpp is the same window written as a C++ program. The comparison scripts measure
 * the game against both. */
#include <SDL.h>
#include <SDL_ttf.h>
#include <stdio.h>

static int Fail(const char* what) {
    fprintf(stderr, "bare window: %s: %s\n", what, SDL_GetError());
    return 1;
}

static int DrawFrame(SDL_Window* window, TTF_Font* font) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (screen == NULL) {
        return 0;
    }
    SDL_FillRect(screen, NULL, SDL_MapRGB(screen->format, 0xd4, 0xd0, 0xc8));
    const SDL_Color black = {0, 0, 0, 255};
    SDL_Surface* text = TTF_RenderUTF8_Solid(font, "Left/Right arrows move.", black);
    if (text == NULL) {
        return 0;
    }
    SDL_Rect place = {8, 296, text->w, text->h};
    SDL_BlitSurface(text, NULL, screen, &place);
    SDL_FreeSurface(text);
    return SDL_UpdateWindowSurface(window) == 0;
}

int main(void) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        return Fail("cannot reach the window system");
    }
    /* The plain framebuffer exists on X11 only; elsewhere SDL's own choice is all there is. */
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (TTF_Init() != 0) {
        return Fail("cannot start the font library");
    }
    TTF_Font* font = TTF_OpenFont(CRUMLET_BARE_FONT, 10);
    if (font == NULL) {
        return Fail("cannot open the font " CRUMLET_BARE_FONT);
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 353, 412, 0);
    if (window == NULL) {
        return Fail("cannot open the window");
    }
    if (!DrawFrame(window, font)) {
        return Fail("cannot draw the frame");
    }
    SDL_Event event;
    while (SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED &&
            !DrawFrame(window, font)) {
            return Fail("cannot draw the frame again");
        }
    }
    SDL_DestroyWindow(window);
    TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
