// Preloaded into a program under measurement: writes the wall-clock time, in nanoseconds, at
// which the program's first frame reached the window system into the file that
// CRUMLET_FIRST_FRAME_FILE names. The frame counts once SDL has handed it over, or on Wayland
// once a surface has been committed with a shared-memory buffer of the window's size (353 x 412
// or a multiple, not a title bar's or a pointer's) attached, so the time is taken after the
// real call returns.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <wayland-client-core.h>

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

// Every Wayland request goes through this one variadic call. Its arguments are read by the
// request's signature, as the library itself reads them, and handed on as an array.
extern "C" wl_proxy* wl_proxy_marshal_flags(wl_proxy* proxy, uint32_t opcode,
                                            const wl_interface* interface, uint32_t version,
                                            uint32_t flags, ...) {
    static const auto real =
        Real<wl_proxy* (*)(wl_proxy*, uint32_t, const wl_interface*, uint32_t, uint32_t,
                           wl_argument*)>("wl_proxy_marshal_array_flags");
    // A proxy starts with the object it stands for, and an object with its interface.
    const wl_interface* kind = *reinterpret_cast<const wl_interface* const*>(proxy);
    const char* signature = kind->methods[opcode].signature;
    constexpr int MaxArguments = 20;
    wl_argument arguments[MaxArguments] = {};
    va_list list;
    va_start(list, flags);
    int count = 0;
    for (const char* c = signature; *c != '\0' && count < MaxArguments; ++c) {
        switch (*c) {
        case 'i':
        case 'h':
            arguments[count++].i = va_arg(list, int32_t);
            break;
        case 'u':
            arguments[count++].u = va_arg(list, uint32_t);
            break;
        case 'f':
            arguments[count++].f = va_arg(list, wl_fixed_t);
            break;
        case 's':
            arguments[count++].s = va_arg(list, const char*);
            break;
        case 'o':
        case 'n':
            arguments[count++].o = va_arg(list, wl_object*);
            break;
        case 'a':
            arguments[count++].a = va_arg(list, wl_array*);
            break;
        default:
            break;
        }
    }
    va_end(list);
    // The window's buffers, and the surface one of them was attached to.
    static const void* windowBuffers[8] = {};
    static int windowBufferCount = 0;
    static const wl_proxy* windowSurface = nullptr;
    const bool surface = std::strcmp(kind->name, "wl_surface") == 0;
    // wl_surface's requests: attach is the second, commit the seventh.
    if (surface && opcode == 1) {
        for (int i = 0; i < windowBufferCount; ++i) {
            if (arguments[0].o == windowBuffers[i]) {
                windowSurface = proxy;
            }
        }
    }
    wl_proxy* made = real(proxy, opcode, interface, version, flags, arguments);
    // wl_shm_pool.create_buffer: new id, offset, width, height, stride, format.
    if (std::strcmp(kind->name, "wl_shm_pool") == 0 && opcode == 0 && arguments[2].i > 0 &&
        arguments[2].i % 353 == 0 && arguments[3].i * 353 == arguments[2].i * 412 &&
        windowBufferCount < 8) {
        windowBuffers[windowBufferCount++] = made;
    }
    if (surface && opcode == 6 && proxy == windowSurface) {
        NoteFirstFrame();
    }
    return made;
}
