#include <stdexcept>
#include <string>

#include "canvas.h"
#include "font_cache.h"
#include "sdl_surface.h"
#include "text_wrap.h"

namespace {

TTF_Font& FontOf(const TFont& font) {
    return TFontCache::Shared().Font(ChooseFont(font));
}

int Width(TTF_Font& font, const std::string& text) {
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(&font, text.c_str(), &width, &height) != 0) {
        throw std::invalid_argument("the text '" + text +
                                    "' cannot be measured: " + TTF_GetError());
    }
    return width;
}

} // namespace

int TCanvas::TextWidth(std::string_view text) {
    return Width(FontOf(Font), std::string(text));
}

int TCanvas::TextHeight(std::string_view) {
    return TTF_FontHeight(&FontOf(Font));
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    DrawTextLine(TPoint{x, y}, std::string(text), clip_);
}

void TCanvas::TextRect(const TRect& box, std::string_view text, TAlignment alignment,
                       bool wordWrap) {
    TTF_Font& font = FontOf(Font);
    const TRect clip = Visible(box);
    const std::vector<std::string> lines =
        wordWrap
            ? WrapText(text, box.Width(),
                       [&font](std::string_view line) { return Width(font, std::string(line)); })
            : std::vector<std::string>{std::string(text)};
    const int lineHeight = TTF_FontHeight(&font);
    int top = box.Top;
    for (const std::string& line : lines) {
        int left = box.Left;
        if (alignment != taLeftJustify) {
            const int spare = box.Width() - Width(font, line);
            left += alignment == taCenter ? spare / 2 : spare;
        }
        DrawTextLine(TPoint{left, top}, line, clip);
        top += lineHeight;
    }
}

// Glyphs are rendered without anti-aliasing, so a pixel is either the font colour or left
// alone: the text stays crisp on any background.
void TCanvas::DrawTextLine(TPoint topLeft, const std::string& text, const TRect& clip) {
    if (text.empty()) {
        return;
    }
    const TSurface glyphs(
        TTF_RenderUTF8_Solid(&FontOf(Font), text.c_str(), SDL_Color{0, 0, 0, 255}));
    if (!glyphs) {
        throw std::invalid_argument("the text '" + text + "' cannot be drawn: " + TTF_GetError());
    }
    const TRect placed =
        TRect::FromSize(topLeft.X + origin_.X, topLeft.Y + origin_.Y, glyphs->w, glyphs->h);
    const TRect visible = placed.Intersect(clip).Intersect(target_.Bounds());
    if (visible.IsEmpty()) {
        return;
    }
    const std::uint32_t colour = TPixelBuffer::Pack(Font.Color);
    const auto* base = static_cast<const std::uint8_t*>(glyphs->pixels);
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        const std::uint8_t* source = base + (y - placed.Top) * glyphs->pitch;
        std::uint32_t* target = target_.Row(y);
        for (int x = visible.Left; x < visible.Right; ++x) {
            if (source[x - placed.Left] != 0) {
                target[x] = colour;
            }
        }
    }
    Damaged(visible);
}
