#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics.h"
#include "pixel_buffer.h"

class TBitmap;
class TCanvas;
struct TTextLine;

struct TBrush {
    TColor Color = clWhite;
};

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

enum TFontStyle : unsigned { fsBold = 1u << 0, fsItalic = 1u << 1 };
using TFontStyles = unsigned;

// Height is in pixels; a negative height is the character height without internal leading,
// as window descriptions give it (-11 is the usual 8 point text at 96 dpi).
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TColor Color = clWindowText;
    TFontStyles Style = 0;

    friend bool operator==(const TFont&, const TFont&) = default;
};

// What waits for paint or for the screen: a set of pixels kept as a few rectangles
// that do not overlap. Overlapping rectangles are merged into the rectangle around them, which
// paints a little more but paints each pixel once; rectangles that lie side by side along a whole
// edge join into one, so a block drawn cell by cell reaches the screen as one rectangle.
// Whoever paints or presents the rectangles takes them straight out of Rects.
struct TRegion {
    void Add(const TRect& rect);

    std::vector<TRect> Rects;
};

// The handle that BitBlt takes: the canvas itself.
using HDC = TCanvas*;

// BitBlt's raster operation, by its Windows value; an exact copy is the only one drawn.
using TRasterOp = std::uint32_t;
inline constexpr TRasterOp SRCCOPY = 0x00CC0020;

// Draws into a pixel buffer through an origin and a clip rectangle. A control's canvas draws
// into its window's framebuffer with the control's top-left corner as origin and the control's
// rectangle as clip, so nothing a control draws can land outside it.
class TCanvas {
public:
    explicit TCanvas(TPixelBuffer& target);

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Origin and clip are in pixels of the target buffer. The clip never reaches beyond the
    // buffer, whatever is asked.
    void SetOrigin(TPoint origin) { origin_ = origin; }
    void SetClipRect(const TRect& clip);

    // Every rectangle that a drawing call changes (already clipped, in target pixels) is added
    // to the region, so a window presents only what changed; none, and nothing is noted.
    void SetDamageRegion(TRegion* damage) { damage_ = damage; }

    // All coordinates below are canvas coordinates: relative to the origin.
    void FillRect(const TRect& rect);
    // The outline in the pen (Pen.Width pixels, at least one, inside the rectangle), the inside
    // filled with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    // An opaque copy of the whole bitmap with its top-left pixel at (x, y).
    void Draw(int x, int y, const TBitmap& bitmap);

    // Text laid out inside the box: one line aligned as asked, or word-wrapped lines.
    void TextRect(const TRect& box, std::string_view text, TAlignment alignment, bool wordWrap);
    int TextHeight(std::string_view text);

    HDC Handle() { return this; }
    const TCanvas* Handle() const { return this; }

private:
    friend bool BitBlt(HDC, int, int, int, int, const TCanvas*, int, int, TRasterOp);
    friend class TImageList;
    // The part of a canvas rectangle that drawing may touch, in target pixels.
    TRect Visible(const TRect& canvasRect) const;
    void Damaged(const TRect& targetRect);
    // Copies the block of source pixels, moved by shift into target pixels, as far as it lands
    // inside the clip.
    void CopyBlock(const TPixelBuffer& source, const TRect& block, TPoint shift);
    // One drawn line of text with its top-left at a canvas point, clipped to a visible target
    // rectangle.
    void DrawTextLine(const TTextLine& line, TPoint topLeft, const TRect& clip);

    TPixelBuffer& target_;
    TPoint origin_;
    TRect clip_;
    TRegion* damage_ = nullptr;
};

// Breaks text at spaces into lines no wider than width, as measured; a word wider than the
// box stands alone on its line. The spaces at a break are dropped.
std::vector<std::string> WrapText(std::string_view text, int width,
                                  const std::function<int(std::string_view)>& measure);

// An exact copy of a w x h block from (sx, sy) of the source canvas to (x, y) of the target,
// clipped to the target's clip rectangle; pixels outside the source are not copied. Returns
// false only for a null handle; throws std::invalid_argument for a raster operation other
// than SRCCOPY.
bool BitBlt(HDC target, int x, int y, int w, int h, const TCanvas* source, int sx, int sy,
            TRasterOp rop);
