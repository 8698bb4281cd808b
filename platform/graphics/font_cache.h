#pragma once

#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "font_choice.h"

// The open fonts, one per face, size and slant, opened from the embedded font resources on
// first use. The first use starts the font library and the end of the program stops it, so
// nothing stays allocated at exit.
class TFontCache {
public:
    TFontCache(const TFontCache&) = delete;
    TFontCache& operator=(const TFontCache&) = delete;
    ~TFontCache();

    static TFontCache& Shared();

    // Throws EResourceError when the face is missing from the program or cannot be opened.
    TTF_Font& Font(const TFontChoice& choice);

private:
    TFontCache();

    struct TFontCloser {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };

    std::map<TFontChoice, std::unique_ptr<TTF_Font, TFontCloser>> fonts_;
};
