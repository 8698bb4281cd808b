// Preloaded into a program under measurement: times the SDL and SDL_ttf calls it makes on its
// way to the first frame, by kind, and writes one line per kind (milliseconds spent inside, and
// how many calls) to the file that CRUMLET_START_UP_FILE names, once the first frame has been
// handed to the window system. CRUMLET_LAUNCH_NS, the wall-clock time at which the program was
// launched, lets it also note how long loading took before any constructor of this shim ran.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <SDL_syswm.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

namespace {

// The values index both tallies and StepNames, and StepCount sizes the two arrays, so it must stay
// last.
enum TStep {
    VideoStart,
    WindowCreation,
    WindowShowing,
    WindowOther,
    FontOpening,
    TextMeasuring,
    TextRendering,
    BitmapDecoding,
    WindowSurface,
    Presenting,
    StepCount
};

// The names stand in the order of TStep. A step added there needs its name at the same place here,
// or the report labels the times wrongly.
constexpr const char* StepNames[StepCount] = {
    "video start (SDL_Init, SDL_InitSubSystem)",
    "window creation (SDL_CreateWindow)",
    "window showing, up to the map (SDL_ShowWindow)",
    "window icon, display queries, WM info",
    "font opening (TTF_Init, TTF_OpenFont*)",
    "text measuring (TTF_SizeUTF8, TTF_FontHeight)",
    "text rendering (TTF_RenderUTF8_Solid)",
    "bitmap decoding (SDL_LoadBMP_RW, SDL_ConvertSurfaceFormat)",
    "window surface (SDL_GetWindowSurface)",
    "present (SDL_UpdateWindowSurface*)",
};

struct TTally {
    long long Nanoseconds = 0;
    int Calls = 0;
};

// The wrappers add to these until the first report, after which they stay as they are.
TTally tallies[StepCount];
// This is constant-initialised, so no later initialiser can overwrite what NoteLoaded stores.
long long loadedAt = 0;
bool reported = false;

// The wall clock is used because CRUMLET_LAUNCH_NS was taken outside this process, and the two are
// subtracted from each other.
long long Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// The loader runs this before main, once the libraries are mapped and relocated. It marks the
// border between loading time and the program's own time.
__attribute__((constructor)) void NoteLoaded() {
    loadedAt = Now();
}

// Writes the report at the first presented frame and does nothing on later calls. The loading
// time, the steps and the remainder add up to the last line. With loading done at 40 ms, the frame
// at 240 ms and 150 ms inside the timed calls, the remainder is 240 - 40 - 150 = 50 ms.
void Report(long long frameAt) {
    if (reported) {
        return;
    }
    // The flag is set before anything can fail, so an unset variable or an unwritable file is
    // reported once and not again at each frame. It also stops Tally.
    reported = true;
    const char* path = std::getenv("CRUMLET_START_UP_FILE");
    const char* launch = std::getenv("CRUMLET_LAUNCH_NS");
    if (path == nullptr || launch == nullptr) {
        std::fprintf(stderr,
                     "start-up shim: CRUMLET_START_UP_FILE or CRUMLET_LAUNCH_NS is unset\n");
        return;
    }
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) {
        std::fprintf(stderr, "start-up shim: cannot write %s\n", path);
        return;
    }
    const long long launchedAt = std::atoll(launch);
    long long inside = 0;
    std::fprintf(file, "%.3f 1 loading and relocation, up to the first constructor\n",
                 (loadedAt - launchedAt) / 1e6);
    for (int step = 0; step < StepCount; ++step) {
        std::fprintf(file, "%.3f %d %s\n", tallies[step].Nanoseconds / 1e6, tallies[step].Calls,
                     StepNames[step]);
        inside += tallies[step].Nanoseconds;
    }
    // Whatever the wrappers did not time ends up here, including library calls that have no
    // wrapper and the shim's own overhead.
    std::fprintf(file, "%.3f 1 the program's own code and everything else\n",
                 (frameAt - loadedAt - inside) / 1e6);
    std::fprintf(file, "%.3f 1 launch to the first frame\n", (frameAt - launchedAt) / 1e6);
    std::fclose(file);
}

// RTLD_NEXT searches the libraries that come after this one. A plain lookup could find the wrapper
// itself, which would then call itself without end. A missing symbol aborts, as the wrapper would
// have nothing to call.
template <class TFunction>
TFunction Real(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "start-up shim: there is no %s\n", name);
        std::abort();
    }
    return reinterpret_cast<TFunction>(symbol);
}

// Adds the time since start to the step, until the first frame is out.
void Tally(TStep step, long long start) {
    // Calls after the first frame still go through the wrappers, but they no longer count.
    if (!reported) {
        tallies[step].Nanoseconds += Now() - start;
        ++tallies[step].Calls;
    }
}

} // namespace

// Each wrapper calls the real function and adds its time to the step.
#define CRUMLET_TIMED(step, result, name, parameters, arguments)                                   \
    extern "C" result name parameters {                                                            \
        static const auto real = Real<result(*) parameters>(#name);                                \
        const long long start = Now();                                                             \
        result value = real(arguments);                                                            \
        Tally(step, start);                                                                        \
        return value;                                                                              \
    }

// Commas separate macro arguments, so a call with several arguments is wrapped in this to reach
// CRUMLET_TIMED as one. It expands to the bare list inside the real call.
#define CRUMLET_ARGS(...) __VA_ARGS__

// The first argument chooses the report line, and several functions may share one. The parameters
// must match the library's declaration, since they also form the type through which the real
// function is called.
CRUMLET_TIMED(VideoStart, int, SDL_Init, (Uint32 flags), flags)
CRUMLET_TIMED(VideoStart, int, SDL_InitSubSystem, (Uint32 flags), flags)
CRUMLET_TIMED(WindowCreation, SDL_Window*, SDL_CreateWindow,
              (const char* title, int x, int y, int w, int h, Uint32 flags),
              CRUMLET_ARGS(title, x, y, w, h, flags))
CRUMLET_TIMED(WindowOther, int, SDL_GetWindowDisplayIndex, (SDL_Window * window), window)
CRUMLET_TIMED(WindowOther, int, SDL_GetDisplayUsableBounds, (int index, SDL_Rect* rect),
              CRUMLET_ARGS(index, rect))
CRUMLET_TIMED(WindowOther, int, SDL_GetDisplayDPI,
              (int index, float* diagonal, float* horizontal, float* vertical),
              CRUMLET_ARGS(index, diagonal, horizontal, vertical))
CRUMLET_TIMED(WindowOther, SDL_bool, SDL_GetWindowWMInfo,
              (SDL_Window * window, SDL_SysWMinfo* info), CRUMLET_ARGS(window, info))
CRUMLET_TIMED(FontOpening, int, TTF_Init, (), )
CRUMLET_TIMED(FontOpening, TTF_Font*, TTF_OpenFont, (const char* file, int size),
              CRUMLET_ARGS(file, size))
CRUMLET_TIMED(FontOpening, TTF_Font*, TTF_OpenFontRW, (SDL_RWops * source, int close, int size),
              CRUMLET_ARGS(source, close, size))
CRUMLET_TIMED(TextMeasuring, int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h),
              CRUMLET_ARGS(font, text, w, h))
CRUMLET_TIMED(TextMeasuring, int, TTF_FontHeight, (const TTF_Font* font), font)
CRUMLET_TIMED(TextRendering, SDL_Surface*, TTF_RenderUTF8_Solid,
              (TTF_Font * font, const char* text, SDL_Color colour),
              CRUMLET_ARGS(font, text, colour))
CRUMLET_TIMED(BitmapDecoding, SDL_Surface*, SDL_LoadBMP_RW, (SDL_RWops * source, int close),
              CRUMLET_ARGS(source, close))
CRUMLET_TIMED(BitmapDecoding, SDL_Surface*, SDL_ConvertSurfaceFormat,
              (SDL_Surface * surface, Uint32 format, Uint32 flags),
              CRUMLET_ARGS(surface, format, flags))
CRUMLET_TIMED(WindowSurface, SDL_Surface*, SDL_GetWindowSurface, (SDL_Window * window), window)

extern "C" void SDL_ShowWindow(SDL_Window* window) {
    // Written out by hand because CRUMLET_TIMED stores a result and this function returns none. As
    // in the macro, the real function is looked up before the clock is read, so the first call is
    // not charged for the lookup.
    static const auto real = Real<void (*)(SDL_Window*)>("SDL_ShowWindow");
    const long long start = Now();
    real(window);
    Tally(WindowShowing, start);
}

// This also returns nothing, so it is written out too. Its time joins the display queries under
// WindowOther.
extern "C" void SDL_SetWindowIcon(SDL_Window* window, SDL_Surface* icon) {
    static const auto real = Real<void (*)(SDL_Window*, SDL_Surface*)>("SDL_SetWindowIcon");
    const long long start = Now();
    real(window, icon);
    Tally(WindowOther, start);
}

// The first frame is out once the real call returns.
extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const long long start = Now();
    const int result = real(window);
    // The tally must come before the report. Report sets the flag that makes Tally ignore further
    // calls, and it writes the tallies out at once, so in the other order the first present would
    // be missing from its own line.
    Tally(Presenting, start);
    Report(Now());
    return result;
}

// A program may present by rectangles instead. Whichever of the two present calls returns first
// ends the measurement, and the later ones only pass through.
extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto real =
        Real<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const long long start = Now();
    const int result = real(window, rects, count);
    Tally(Presenting, start);
    // The time is read anew here, so the launch-to-frame figure includes the present itself.
    Report(Now());
    return result;
}
