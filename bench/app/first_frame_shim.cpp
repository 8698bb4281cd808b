// Preloaded into a program under measurement: writes the wall-clock time, in nanoseconds, at
// which the program's first frame reached the window system into the file that
// CRUMLET_FIRST_FRAME_FILE names. The frame counts once SDL has handed it over, so the time
// is taken after the real call returns.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>

namespace {

void NoteFirstFrame() {
    static bool noted = false;
    if (noted) {
        return;
    }
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const char* path = std::getenv("CRUMLET_FIRST_FRAME_FILE");
    if (path == nullptr) {
        std::fprintf(stderr, "first frame shim: CRUMLET_FIRST_FRAME_FILE is not set\n");
        return;
    }
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        std::fprintf(stderr, "first frame shim: cannot write %s\n", path);
        return;
    }
    std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fclose(file);
}

template <class TFunction>
TFunction Real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "first frame shim: SDL has no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<TFunction>(symbol);
}

} // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = real(window);
    NoteFirstFrame();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real =
        Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, count);
    NoteFirstFrame();
    return result;
}
