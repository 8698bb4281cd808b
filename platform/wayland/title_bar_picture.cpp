#include "title_bar_picture.h"

#include <stdexcept>
#include <string>

#include "../graphics/canvas.h"
#include "../scale/display_scale.h"

namespace {

// The caption in the bar's colours: white on navy for the window with the focus, light grey on
// grey for one without.
constexpr TColor ActiveBar{0x00, 0x00, 0x80};
constexpr TColor InactiveBar{0x80, 0x80, 0x80};
constexpr TColor ActiveCaption{0xFF, 0xFF, 0xFF};
constexpr TColor InactiveCaption{0xC0, 0xC0, 0xC0};
constexpr TColor ButtonFace{0xC0, 0xC0, 0xC0};
constexpr TColor ButtonLight{0xFF, 0xFF, 0xFF};
constexpr TColor ButtonShadow{0x80, 0x80, 0x80};
constexpr TColor ButtonDark{0x00, 0x00, 0x00};

constexpr int CaptionLeft = 4;
constexpr int CloseBoxWidth = 16;
constexpr int CloseBoxHeight = 14;
constexpr int CloseBoxMargin = 2;
// The cross on the close box: two strokes of two pixels across an 8 x 7 block.
constexpr int CrossWidth = 8;
constexpr int CrossHeight = 7;

// The one place the bar draws text: the game's canvas, in the face its windows use for bold
// text, the caption's height scaled with the bar.
void DrawCaption(TPixelBuffer& picture, const TRect& box, std::string_view caption, TColor colour,
                 int scale) {
    TCanvas canvas(picture);
    canvas.Font = TFont{"MS Sans Serif", -11 * scale, colour, fsBold};
    const int top = box.Top + (box.Height() - canvas.TextHeight(caption)) / 2;
    canvas.TextRect(TRect{box.Left, top, box.Right, box.Bottom}, caption, taLeftJustify, false);
}

} // namespace

TRect CloseBoxOf(int width) {
    return TRect::FromSize(width - CloseBoxMargin - CloseBoxWidth,
                           (TitleBarHeight - CloseBoxHeight) / 2, CloseBoxWidth, CloseBoxHeight);
}

void PaintTitleBar(TPixelBuffer& picture, int scale, std::string_view caption, bool active) {
    if (scale < 1 || picture.Width() % scale != 0 || picture.Height() != TitleBarHeight * scale) {
        throw std::invalid_argument("a title bar at scale " + std::to_string(scale) +
                                    " cannot be painted into a picture of " +
                                    std::to_string(picture.Width()) + " x " +
                                    std::to_string(picture.Height()) + " pixels");
    }
    const int width = picture.Width() / scale;
    TCanvas canvas(picture);
    const auto fill = [&](const TRect& rect, TColor colour) {
        canvas.Brush.Color = colour;
        canvas.FillRect(ScaledRect(rect, scale));
    };
    fill(TRect{0, 0, width, TitleBarHeight}, active ? ActiveBar : InactiveBar);
    const TRect box = CloseBoxOf(width);
    DrawCaption(picture,
                ScaledRect(TRect{CaptionLeft, 0, box.Left - CaptionLeft, TitleBarHeight}, scale),
                caption, active ? ActiveCaption : InactiveCaption, scale);
    // A raised button: light above and to the left, dark below and to the right.
    fill(box, ButtonDark);
    fill(TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}, ButtonLight);
    fill(TRect{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1}, ButtonShadow);
    fill(TRect{box.Left + 1, box.Top + 1, box.Right - 2, box.Bottom - 2}, ButtonFace);
    const int crossLeft = box.Left + (box.Width() - CrossWidth) / 2;
    const int crossTop = box.Top + (box.Height() - CrossHeight) / 2;
    for (int row = 0; row < CrossHeight; ++row) {
        const int falling = crossLeft + row * (CrossWidth - 2) / (CrossHeight - 1);
        const int rising = crossLeft + CrossWidth - 2 - (falling - crossLeft);
        fill(TRect::FromSize(falling, crossTop + row, 2, 1), ButtonDark);
        fill(TRect::FromSize(rising, crossTop + row, 2, 1), ButtonDark);
    }
}
