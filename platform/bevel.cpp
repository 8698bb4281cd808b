#include "bevel.h"

namespace {

// One-pixel lines along the top and left edges in one colour, then along the bottom and right
// edges in the other, which wins the two corners they share.
void Edge(TCanvas& canvas, const TRect& box, TColor topLeft, TColor bottomRight) {
    canvas.Brush.Color = topLeft;
    canvas.FillRect(TRect{box.Left, box.Top, box.Right, box.Top + 1});
    canvas.FillRect(TRect{box.Left, box.Top, box.Left + 1, box.Bottom});
    canvas.Brush.Color = bottomRight;
    canvas.FillRect(TRect{box.Left + 1, box.Bottom - 1, box.Right, box.Bottom});
    canvas.FillRect(TRect{box.Right - 1, box.Top + 1, box.Right, box.Bottom});
}

void Outline(TCanvas& canvas, const TRect& box, TColor colour) {
    Edge(canvas, box, colour, colour);
}

} // namespace

void TBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    Invalidate();
}

void TBevel::Paint() {
    TCanvas& canvas = Canvas();
    const TColor dark = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor light = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const TRect box{0, 0, Width(), Height()};
    if (shape_ == bsBox) {
        Edge(canvas, box, dark, light);
        return;
    }
    // The groove: a dark outline one pixel up and left of a light one.
    Outline(canvas, TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}, dark);
    Outline(canvas, TRect{box.Left + 1, box.Top + 1, box.Right, box.Bottom}, light);
}
