#include "form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "loop.h"

namespace {

TPixelBuffer& FramebufferOf(TForm* parent) {
    if (parent == nullptr) {
        throw std::invalid_argument("a control needs the form it stands on");
    }
    return parent->Framebuffer();
}

} // namespace

TForm::TForm(TComponent* owner) : TComponent(owner), canvas_(framebuffer_) {
    canvas_.SetDamageRegion(&changed_);
}

void TForm::SetCaption(std::string caption) {
    request_.Caption = std::move(caption);
    if (window_) {
        window_->SetCaption(request_.Caption);
    }
}

void TForm::Resize(int width, int height) {
    if (width == ClientWidth() && height == ClientHeight()) {
        return;
    }
    if (window_) {
        throw std::logic_error("the window '" + Name + "' is shown and cannot change its size");
    }
    if (width < 0 || height < 0) {
        throw std::invalid_argument("the window '" + Name + "' cannot be " + std::to_string(width) +
                                    " x " + std::to_string(height));
    }
    request_.ClientWidth = width;
    request_.ClientHeight = height;
}

void TForm::SetColor(TColor color) {
    request_.Color = color;
    Invalidate();
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    Invalidate();
}

void TForm::Show() {
    if (window_) {
        return;
    }
    if (ClientRect().IsEmpty()) {
        throw std::logic_error("the window '" + Name + "' has no client size to show");
    }
    window_ = Loop().Backend().OpenWindow(request_);
    window_->Form = this;
    AllocateFramebuffer();
    Update();
}

// Until now every canvas of the form clipped to an empty buffer, so nothing drawn while hidden
// landed anywhere; from here on each clips to the real client area. All of it needs paint, so
// its new pixels are painted before anything presents them. Where the window lends its own
// pixels, the form draws straight into them and keeps none.
void TForm::AllocateFramebuffer() {
    if (const std::optional<TLentPixels> lent =
            window_->LendPixels(ClientWidth(), ClientHeight())) {
        framebuffer_.Borrow(lent->Pixels, lent->Width, lent->Height);
    } else {
        framebuffer_.Resize(ClientWidth(), ClientHeight());
    }
    canvas_.SetClipRect(ClientRect());
    for (TControl* control : controls_) {
        control->FramebufferResized();
    }
    Invalidate();
}

void TForm::Close() {
    Loop().Terminated = true;
}

TMessageLoop& TForm::Loop() const {
    if (loop_ == nullptr) {
        throw std::logic_error("the window '" + Name + "' was not made by an application");
    }
    return *loop_;
}

void TForm::Invalidate(const TRect& rect) {
    if (window_) {
        invalid_.Add(rect.Intersect(ClientRect()));
    }
}

void TForm::Expose(const TRect& area) {
    if (!window_) {
        return;
    }
    if (framebuffer_.Bounds() != ClientRect()) {
        AllocateFramebuffer();
        return;
    }
    changed_.Add(area.Intersect(ClientRect()));
}

void TForm::Update() {
    PaintInvalid();
    if (!Loop().DeliveringInput) {
        PresentChanges();
    }
}

void TForm::MouseDown(TMouseButton button, TPoint position, bool doubleClick) {
    if (button != TMouseButton::Left) {
        return;
    }
    captured_ = ControlAt(position);
    // The second press of a double click is a double click, not a click.
    clickArmed_ = !doubleClick;
}

void TForm::MouseUp(TMouseButton button, TPoint position) {
    if (button != TMouseButton::Left) {
        return;
    }
    TControl* pressed = std::exchange(captured_, nullptr);
    if (pressed != nullptr && clickArmed_ && pressed->BoundsRect().Contains(position)) {
        pressed->Click();
    }
    clickArmed_ = false;
}

bool TForm::PaintInvalid() {
    if (!window_) {
        return false;
    }
    for (TControl* control : controls_) {
        control->InvalidateIfChanged();
    }
    const std::vector<TRect> rects = std::exchange(invalid_.Rects, {});
    for (const TRect& rect : rects) {
        Paint(rect);
    }
    return !rects.empty();
}

void TForm::PresentChanges() {
    if (!window_ || changed_.Rects.empty()) {
        return;
    }
    if (!window_->Present(framebuffer_, std::exchange(changed_.Rects, {}))) {
        // The pixels drawn into went with the window system's old ones: none is read again.
        framebuffer_ = TPixelBuffer();
        AllocateFramebuffer();
    }
}

void TForm::RemoveControl(TControl* control) {
    std::erase(controls_, control);
    if (captured_ == control) {
        captured_ = nullptr;
    }
}

// Background first, then every control that reaches into the rectangle, in creation order,
// each clipped to the rectangle, so later controls lie over earlier ones.
void TForm::Paint(const TRect& rect) {
    canvas_.SetClipRect(rect);
    canvas_.Brush.Color = request_.Color;
    canvas_.FillRect(rect);
    canvas_.SetClipRect(ClientRect());
    // A handler may add or remove controls while painting; walk a copy of the list.
    const std::vector<TControl*> controls = controls_;
    for (TControl* control : controls) {
        if (std::ranges::find(controls_, control) != controls_.end() &&
            !control->BoundsRect().Intersect(rect).IsEmpty()) {
            control->PaintClipped(rect);
        }
    }
}

TControl* TForm::ControlAt(TPoint position) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        if ((*it)->BoundsRect().Contains(position)) {
            return *it;
        }
    }
    return nullptr;
}

TControl::TControl(TForm* parent)
    : TComponent(parent), parent_(parent), canvas_(FramebufferOf(parent)) {
    canvas_.SetDamageRegion(&parent_->changed_);
    parent_->AddControl(this);
    AimCanvas(bounds_);
}

void TControl::PaintClipped(const TRect& clip) {
    AimCanvas(bounds_.Intersect(clip));
    Paint();
    AimCanvas(bounds_);
}

void TControl::SetBounds(const TRect& bounds) {
    if (bounds == bounds_) {
        return;
    }
    Invalidate();
    bounds_ = bounds;
    AimCanvas(bounds_);
    Invalidate();
}

void TControl::AimCanvas(const TRect& clip) {
    canvas_.SetOrigin(TPoint{bounds_.Left, bounds_.Top});
    canvas_.SetClipRect(clip);
}
