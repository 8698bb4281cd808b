/*
 * Measures and draws text with fonts that are opened once for each choice and then reused. SdlText
 * builds the one service on its first call, which starts SDL_ttf. Face looks a choice up, opens it
 * from its font resource when it is new, and hands out a reference to the cached face, which then
 * does the measuring and drawing. The faces depend on the running library, so they are closed
 * before it stops.
 */
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL_ttf.h>

#include "../resources/resources.h"
#include "sdl_services.h"
#include "sdl_surface.h"

namespace {

struct TFontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

class TSdlFace : public TFontFace {
public:
    explicit TSdlFace(std::unique_ptr<TTF_Font, TFontCloser> font) : font_(std::move(font)) {}

    int Height() override { return TTF_FontHeight(font_.get()); }

    int Width(std::string_view text) override {
        const std::string line(text);
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(font_.get(), line.c_str(), &width, &height) != 0) {
            throw std::invalid_argument("the text '" + line +
                                        "' cannot be measured: " + TTF_GetError());
        }
        return width;
    }

    TTextLine Draw(std::string_view text) override {
        if (text.empty()) {
            return TTextLine{};
        }
        const std::string line(text);
        // Makes an 8-bit surface whose bytes are 0 off the glyphs and 1 on them, ready to be
        // copied as coverage.
        const TSurface glyphs(
            TTF_RenderUTF8_Solid(font_.get(), line.c_str(), SDL_Color{0, 0, 0, 255}));
        if (!glyphs) {
            throw std::invalid_argument("the text '" + line +
                                        "' cannot be drawn: " + TTF_GetError());
        }
        TTextLine drawn{glyphs->w, glyphs->h, {}};
        drawn.Coverage.resize(static_cast<std::size_t>(glyphs->w) *
                              static_cast<std::size_t>(glyphs->h));
        const auto* base = static_cast<const std::uint8_t*>(glyphs->pixels);
        // The surface's rows may be padded to pitch bytes while Coverage packs them at the width,
        // so each is copied alone.
        for (int y = 0; y < glyphs->h; ++y) {
            std::memcpy(drawn.Coverage.data() + static_cast<std::size_t>(y) * glyphs->w,
                        base + y * glyphs->pitch, static_cast<std::size_t>(glyphs->w));
        }
        return drawn;
    }

private:
    std::unique_ptr<TTF_Font, TFontCloser> font_;
};

class TSdlText : public TTextService {
public:
    TSdlText() {
        if (TTF_Init() != 0) {
            throw EResourceError(std::string("the font library cannot start: ") + TTF_GetError());
        }
    }
    TSdlText(const TSdlText&) = delete;
    TSdlText& operator=(const TSdlText&) = delete;
    ~TSdlText() override {
        // Without this the member map would be destroyed after TTF_Quit, and its fonts closed too
        // late.
        faces_.clear();
        TTF_Quit();
    }

    TFontFace& Face(const TFontChoice& choice) override {
        if (auto found = faces_.find(choice); found != faces_.end()) {
            return found->second;
        }
        const std::span<const std::byte> bytes = FindResource(choice.Resource, TResourceKind::Font);
        // The font reads from these bytes for as long as it is open, and the 1 hands it the stream
        // to close.
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        std::unique_ptr<TTF_Font, TFontCloser> font(TTF_OpenFontRW(stream, 1, choice.PixelSize));
        if (!font) {
            throw EResourceError("the font resource '" + std::string(choice.Resource) +
                                 "' cannot be opened at " + std::to_string(choice.PixelSize) +
                                 " pixels: " + TTF_GetError());
        }
        // Set before the face is cached, as later calls return it untouched.
        if (choice.Italic) {
            TTF_SetFontStyle(font.get(), TTF_STYLE_ITALIC);
        }
        return faces_.emplace(choice, TSdlFace(std::move(font))).first->second;
    }

private:
    std::map<TFontChoice, TSdlFace> faces_;
};

} // namespace

TTextService& SdlText() {
    static TSdlText text;
    return text;
}
