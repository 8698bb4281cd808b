/*
 * Setters that change the label's look mark it with Invalidate; Paint then fills the box with the
 * form's colour and draws the caption over it.
 */
#include "label.h"

#include "form.h"

void TLabel::SetCaption(std::string caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = std::move(caption);
    Invalidate();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    Invalidate();
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    Invalidate();
}

const TFont& TLabel::Font() const {
    return parentFont_ ? Parent()->Font() : font_;
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    parentFont_ = false;
    Invalidate();
}

void TLabel::SetParentFont(bool parentFont) {
    // Only the switch from on to off copies the form's font, so the label keeps its look and a
    // font of its own is not overwritten.
    if (!parentFont && parentFont_) {
        font_ = Parent()->Font();
    }
    parentFont_ = parentFont;
    Invalidate();
}

void TLabel::Paint() {
    TCanvas& canvas = Canvas();
    const TRect box{0, 0, Width(), Height()};
    canvas.Brush.Color = Parent()->Color();
    canvas.FillRect(box);
    canvas.Font = Font();
    canvas.TextRect(box, caption_, alignment_, wordWrap_);
}
