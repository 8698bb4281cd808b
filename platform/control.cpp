/*
 * Ties a control to its form. Construction points the canvas at the form's framebuffer, sends its
 * damage reports to the form and registers the control there. The size and place setters funnel
 * into SetBounds, which marks both rectangles for paint and re-aims the canvas.
 */
#include "control.h"

#include <stdexcept>

#include "form.h"

namespace {

TPixelBuffer& FramebufferOf(TForm* parent) {
    if (parent == nullptr) {
        throw std::invalid_argument("a control needs the form it stands on");
    }
    return parent->Framebuffer();
}

} // namespace

TControl::TControl(TForm* parent)
    : TComponent(parent), parent_(parent), canvas_(FramebufferOf(parent)) {
    canvas_.SetDamageListener([this](const TRect& damaged) { parent_->Damaged(damaged); });
    parent_->AddControl(this);
    AimCanvas(bounds_);
}

TControl::~TControl() {
    parent_->RemoveControl(this);
}

void TControl::SetLeft(int left) {
    SetBounds(bounds_.Offset(left - bounds_.Left, 0));
}

void TControl::SetTop(int top) {
    SetBounds(bounds_.Offset(0, top - bounds_.Top));
}

void TControl::SetWidth(int width) {
    SetBounds(TRect{bounds_.Left, bounds_.Top, bounds_.Left + width, bounds_.Bottom});
}

void TControl::SetHeight(int height) {
    SetBounds(TRect{bounds_.Left, bounds_.Top, bounds_.Right, bounds_.Top + height});
}

void TControl::Invalidate() {
    parent_->Invalidate(bounds_);
}

void TControl::PaintClipped(const TRect& clip) {
    // The origin stays at the control's corner; only the clip shrinks for this one Paint.
    AimCanvas(bounds_.Intersect(clip));
    Paint();
    AimCanvas(bounds_);
}

void TControl::SetBounds(const TRect& bounds) {
    if (bounds == bounds_) {
        return;
    }
    // Marks the old rectangle while bounds_ still holds it; the call below marks the new one.
    // Without this the control's old picture would stay behind.
    Invalidate();
    bounds_ = bounds;
    AimCanvas(bounds_);
    Invalidate();
}

void TControl::AimCanvas(const TRect& clip) {
    canvas_.SetOrigin(TPoint{bounds_.Left, bounds_.Top});
    canvas_.SetClipRect(clip);
}
