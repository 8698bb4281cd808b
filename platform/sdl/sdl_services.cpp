// The graphics' text and pictures (graphics/services.h), through SDL_ttf and SDL's bitmap
// loader. The font library starts with the first face and stops at exit, so nothing stays
// allocated.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "../formats/picture_headers.h"
#include "../graphics/services.h"
#include "../resources/resources.h"

namespace {

using TSurface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using TOpenFont = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;

} // namespace

// One open font at one pixel size and style. The italic style is set on the font itself, so
// upright and italic need separate faces.
struct TFontFace {
    TOpenFont Font;
};

namespace {

class TFontLibrary {
public:
    TFontLibrary() {
        if (TTF_Init() != 0) {
            throw EResourceError(std::string("the font library cannot start: ") + TTF_GetError());
        }
    }
    TFontLibrary(const TFontLibrary&) = delete;
    TFontLibrary& operator=(const TFontLibrary&) = delete;
    // The faces go first: the map would otherwise be destroyed after this body, closing its fonts
    // when TTF_Quit had already run.
    ~TFontLibrary() {
        Faces.clear();
        TTF_Quit();
    }

    // A map's elements stay where they are as others are added, so the references OpenFontFace
    // hands out hold until exit.
    std::map<TFontChoice, TFontFace> Faces;
};

// Decodes a bitmap file whose headers were already checked against its data; subject names it
// in errors ("bitmap resource 'TITLE': it", "... the 16 x 16 image").
TPixelBuffer DecodeCheckedBitmap(std::span<const std::byte> bytes, const std::string& subject) {
    // The stream reads the bytes in place, and the 1 below has SDL close it whether or not the
    // decoding succeeds.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const TSurface decoded(SDL_LoadBMP_RW(stream, 1));
    if (!decoded) {
        throw EResourceError(subject + " cannot be decoded (" + SDL_GetError() + ")");
    }
    // Whatever depth or palette the file has, a pixel becomes one 32-bit word here, which the row
    // loop relies on.
    const TSurface converted(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_XRGB8888, 0));
    if (!converted) {
        throw EResourceError(subject + " cannot be converted (" + SDL_GetError() + ")");
    }
    TPixelBuffer pixels(converted->w, converted->h);
    const auto* base = static_cast<const std::uint8_t*>(converted->pixels);
    // Rows are found by pitch, counted in bytes, as SDL may pad them. The mask clears the unused
    // top byte: 0xFF102030 becomes 0x00102030.
    for (int y = 0; y < converted->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(base + y * converted->pitch);
        std::transform(row, row + converted->w, pixels.Row(y),
                       [](std::uint32_t pixel) { return pixel & 0x00FFFFFF; });
    }
    return pixels;
}

} // namespace

TFontFace& OpenFontFace(const TFontChoice& choice) {
    // Built on the first call; when TTF_Init fails the constructor throws, and the next call tries
    // again.
    static TFontLibrary library;
    if (auto found = library.Faces.find(choice); found != library.Faces.end()) {
        return found->second;
    }
    const std::span<const std::byte> bytes = FindResource(choice.Resource, TResourceKind::Font);
    // SDL_ttf goes on reading glyphs from this stream while the font is open, so the resource's
    // bytes must outlive the face.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TOpenFont font(TTF_OpenFontRW(stream, 1, choice.PixelSize));
    if (!font) {
        throw EResourceError("the font resource '" + std::string(choice.Resource) +
                             "' cannot be opened at " + std::to_string(choice.PixelSize) +
                             " pixels: " + TTF_GetError());
    }
    if (choice.Italic) {
        TTF_SetFontStyle(font.get(), TTF_STYLE_ITALIC);
    }
    return library.Faces.emplace(choice, TFontFace{std::move(font)}).first->second;
}

int FaceHeight(TFontFace& face) {
    return TTF_FontHeight(face.Font.get());
}

int MeasureText(TFontFace& face, std::string_view text) {
    // SDL_ttf wants a terminated string, which a view need not be; a null byte inside the text
    // ends it early.
    const std::string line(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(face.Font.get(), line.c_str(), &width, &height) != 0) {
        throw std::invalid_argument("the text '" + line +
                                    "' cannot be measured: " + TTF_GetError());
    }
    return width;
}

TTextLine DrawText(TFontFace& face, std::string_view text) {
    // SDL_ttf treats text of zero width as an error, so empty text gets an empty line instead.
    if (text.empty()) {
        return TTextLine{};
    }
    const std::string line(text);
    // Solid rendering gives one byte a pixel, 0 for background and 1 for glyph, so the bytes serve
    // as coverage unconverted.
    const TSurface glyphs(
        TTF_RenderUTF8_Solid(face.Font.get(), line.c_str(), SDL_Color{0, 0, 0, 255}));
    if (!glyphs) {
        throw std::invalid_argument("the text '" + line + "' cannot be drawn: " + TTF_GetError());
    }
    TTextLine drawn{glyphs->w, glyphs->h, {}};
    drawn.Coverage.resize(static_cast<std::size_t>(glyphs->w) *
                          static_cast<std::size_t>(glyphs->h));
    const auto* base = static_cast<const std::uint8_t*>(glyphs->pixels);
    // A row 13 pixels wide may take 16 bytes in the surface; Coverage packs it into 13, so row 2
    // starts at 26.
    for (int y = 0; y < glyphs->h; ++y) {
        std::memcpy(drawn.Coverage.data() + static_cast<std::size_t>(y) * glyphs->w,
                    base + y * glyphs->pitch, static_cast<std::size_t>(glyphs->w));
    }
    return drawn;
}

TPixelBuffer DecodeBitmap(std::string_view name, std::span<const std::byte> bytes) {
    const std::string what = "bitmap resource '" + std::string(name) + "'";
    ReadBitmapHeaders(bytes, what);
    return DecodeCheckedBitmap(bytes, what + ": it");
}

TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes, int size) {
    const TIconBitmap cut =
        CutOutIconImage(bytes, size, "icon resource '" + std::string(name) + "'");
    const TPixelBuffer pixels = DecodeCheckedBitmap(cut.Colours, cut.Subject);
    // The transform below takes Row(size) as the end of the pixels, which holds only at exactly
    // this height.
    if (pixels.Width() != size || pixels.Height() != size) {
        throw EResourceError(cut.Subject + " decodes to the wrong size");
    }
    TIconImage image{size, size, std::vector<std::uint32_t>(cut.Transparent.size())};
    std::transform(pixels.Row(0), pixels.Row(size), cut.Transparent.begin(), image.Pixels.begin(),
                   [](std::uint32_t pixel, bool transparent) {
                       // Decoded pixels have a zero top byte, so a transparent one keeps alpha 0,
                       // while an opaque 0x00102030 becomes 0xFF102030.
                       return transparent ? pixel : pixel | 0xFF000000;
                   });
    return image;
}
