#include <string>

#include "canvas.h"
#include "services.h"

int TCanvas::TextHeight(std::string_view) {
    return FaceHeight(OpenFontFace(ChooseFont(Font)));
}

// The face is looked up once for all the lines, and an aligned line is placed by the width it
// was drawn at rather than measured a second time.
void TCanvas::TextRect(const TRect& box, std::string_view text, TAlignment alignment,
                       bool wordWrap) {
    TFontFace& face = OpenFontFace(ChooseFont(Font));
    const TRect clip = Visible(box);
    const std::vector<std::string> lines =
        wordWrap ? WrapText(text, box.Width(),
                            [&face](std::string_view line) { return MeasureText(face, line); })
                 : std::vector<std::string>{std::string(text)};
    const int lineHeight = FaceHeight(face);
    int top = box.Top;
    for (const std::string& line : lines) {
        const TTextLine drawn = DrawText(face, line);
        int left = box.Left;
        if (alignment != taLeftJustify) {
            const int spare = box.Width() - drawn.Width;
            left += alignment == taCenter ? spare / 2 : spare;
        }
        DrawTextLine(drawn, TPoint{left, top}, clip);
        top += lineHeight;
    }
}

// Glyphs are drawn without anti-aliasing, so a pixel is either the font colour or left alone:
// the text stays crisp on any background.
void TCanvas::DrawTextLine(const TTextLine& line, TPoint topLeft, const TRect& clip) {
    const TRect placed =
        TRect::FromSize(topLeft.X + origin_.X, topLeft.Y + origin_.Y, line.Width, line.Height);
    const TRect visible = placed.Intersect(clip);
    if (visible.IsEmpty()) {
        return;
    }
    const std::uint32_t colour = TPixelBuffer::Pack(Font.Color);
    for (int y = visible.Top; y < visible.Bottom; ++y) {
        const std::uint8_t* source =
            line.Coverage.data() + static_cast<std::size_t>(y - placed.Top) * line.Width;
        std::uint32_t* target = target_.Row(y);
        for (int x = visible.Left; x < visible.Right; ++x) {
            if (source[x - placed.Left] != 0) {
                target[x] = colour;
            }
        }
    }
    Damaged(visible);
}

std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure) {
    std::vector<std::string> lines;
    std::size_t lineStart = 0;
    std::size_t lineEnd = std::string_view::npos;
    std::size_t wordStart = text.find_first_not_of(' ');
    while (wordStart != std::string_view::npos) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        if (lineEnd != std::string_view::npos &&
            measure(text.substr(lineStart, wordEnd - lineStart)) > width) {
            lines.emplace_back(text.substr(lineStart, lineEnd - lineStart));
            lineStart = wordStart;
        }
        lineEnd = wordEnd;
        wordStart = text.find_first_not_of(' ', wordEnd);
    }
    // A text without a word leaves lineEnd at npos, and its one line is the whole text.
    lines.emplace_back(text.substr(lineStart, lineEnd - lineStart));
    return lines;
}
