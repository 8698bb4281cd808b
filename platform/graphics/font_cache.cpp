/*
 * Opens fonts on demand and keeps each one until the cache is destroyed, so callers borrow a
 * reference and never close it.
 */
#include "font_cache.h"

#include <string>

#include "resources.h"

TFontCache::TFontCache() {
    if (TTF_Init() != 0) {
        throw EResourceError(std::string("the font library cannot start: ") + TTF_GetError());
    }
}

TFontCache::~TFontCache() {
    // The fonts must close while the library still runs; left to the member's own destructor, they
    // would close after TTF_Quit.
    fonts_.clear();
    TTF_Quit();
}

TFontCache& TFontCache::Shared() {
    static TFontCache cache;
    return cache;
}

TTF_Font& TFontCache::Font(const TFontChoice& choice) {
    if (auto found = fonts_.find(choice); found != fonts_.end()) {
        return *found->second;
    }
    const std::span<const std::byte> bytes = FindResource(choice.Resource, TResourceKind::Font);
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to the library, which closes it even when opening fails.
    std::unique_ptr<TTF_Font, TFontCloser> font(TTF_OpenFontRW(stream, 1, choice.PixelSize));
    if (!font) {
        throw EResourceError("the font resource '" + std::string(choice.Resource) +
                             "' cannot be opened at " + std::to_string(choice.PixelSize) +
                             " pixels: " + TTF_GetError());
    }
    if (choice.Italic) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_ITALIC);
    }
    TTF_Font& opened = *font;
    fonts_.emplace(choice, std::move(font));
    return opened;
}
