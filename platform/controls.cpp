#include "controls.h"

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

} // namespace

void TLabel::InvalidateIfChanged() {
    if (caption_ != shownCaption_) {
        shownCaption_ = caption_;
        Invalidate();
    }
}

void TLabel::SetFont(const TFont& font) {
    parentFont_ = false;
    Change(font_, font);
}

void TLabel::SetParentFont(bool parentFont) {
    if (!parentFont && parentFont_) {
        font_ = Parent()->Font();
    }
    Change(parentFont_, parentFont);
}

void TLabel::Paint() {
    TCanvas& canvas = Canvas();
    const TRect box{0, 0, Width(), Height()};
    canvas.Brush.Color = Parent()->Color();
    canvas.FillRect(box);
    canvas.Font = Font();
    canvas.TextRect(box, caption_, alignment_, wordWrap_);
}

void TShape::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Pen = pen_;
    canvas.Brush = brush_;
    canvas.Rectangle(0, 0, Width(), Height());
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
    Edge(canvas, TRect{box.Left, box.Top, box.Right - 1, box.Bottom - 1}, dark, dark);
    Edge(canvas, TRect{box.Left + 1, box.Top + 1, box.Right, box.Bottom}, light, light);
}

void TPaintBox::Repaint() {
    Invalidate();
    Parent()->Update();
}

void TPaintBox::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Font = Parent()->Font();
    canvas.Brush.Color = Parent()->Color();
    Raise(OnPaint, this);
}
