#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend.h"
#include "component.h"
#include "events.h"
#include "graphics/canvas.h"
#include "graphics/pixel_buffer.h"

class TControl;
class TMessageLoop;

// A top-level window: its windowless controls paint into one framebuffer of the client size,
// which the window system gets rectangle by rectangle as it changes. A form is hidden until it
// is shown; until then nothing it draws is visible and it paints nothing.
class TForm : public TComponent {
public:
    explicit TForm(TComponent* owner = nullptr);
    // The controls point at the framebuffer and the control list, so they go first.
    ~TForm() override { DestroyComponents(); }

    static constexpr std::string_view StaticClassName = "TForm";
    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return request_.Caption; }
    void SetCaption(std::string caption);
    TFormBorderStyle BorderStyle() const { return request_.BorderStyle; }
    void SetBorderStyle(TFormBorderStyle style) { request_.BorderStyle = style; }
    TPosition Position() const { return request_.Position; }
    void SetPosition(TPosition position) { request_.Position = position; }
    // The window's place on the screen when Position is poDesigned.
    int Left() const { return request_.Left; }
    void SetLeft(int left) { request_.Left = left; }
    int Top() const { return request_.Top; }
    void SetTop(int top) { request_.Top = top; }

    int ClientWidth() const { return request_.ClientWidth; }
    int ClientHeight() const { return request_.ClientHeight; }
    // The window has a fixed size, so the client size can only change before it is shown;
    // later it throws std::logic_error.
    void SetClientWidth(int width) { Resize(width, ClientHeight()); }
    void SetClientHeight(int height) { Resize(ClientWidth(), height); }
    TRect ClientRect() const { return TRect{0, 0, request_.ClientWidth, request_.ClientHeight}; }

    TColor Color() const { return request_.Color; }
    void SetColor(TColor color);
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // The resolution and text height the layout was made for; kept, not used to scale.
    int PixelsPerInch = 96;
    int TextHeight = 13;

    // Raised by the application: OnCreate once after the description is read, OnDestroy once
    // before the form is freed (never from the destructor, when the derived form is already gone).
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;

    bool Visible() const { return window_ != nullptr; }
    // Opens the window and paints it whole.
    void Show();
    // Ends the loop: the program shows one window, and closing it ends the program.
    void Close();
    // The loop that runs the form, which the application hands it when it makes it. Throws
    // std::logic_error for a form that no application made.
    TMessageLoop& Loop() const;

    // The controls in creation order, which is the order they are painted in.
    const std::vector<TControl*>& Controls() const { return controls_; }
    // Empty until the form is first shown.
    const TPixelBuffer& Framebuffer() const { return framebuffer_; }
    TPixelBuffer& Framebuffer() { return framebuffer_; }

    // Marks part of the client area (form pixels) as needing paint, once the window is shown.
    void Invalidate(const TRect& rect);
    void Invalidate() { Invalidate(ClientRect()); }
    // Paints every part that needs paint, now, and hands the changes to the window system; in
    // the middle of a batch of input that is left to the batch's end, so that a flood of input
    // does not wait behind a present's round trip at every landing piece.
    void Update();

    // What the application's loop delivers to the form; keys go straight to OnKeyDown.
    void MouseDown(TMouseButton button, TPoint position, bool doubleClick);
    void MouseUp(TMouseButton button, TPoint position);
    // The window system lost these pixels (form coordinates): the framebuffer still holds them,
    // so they are presented again as they are, without painting; only a framebuffer that no
    // longer covers the client area is painted afresh.
    void Expose(const TRect& area);
    // Paints what needs paint; false when nothing did.
    bool PaintInvalid();
    // Hands the window system every rectangle drawn since the last time.
    void PresentChanges();
    TNativeWindow* Window() const { return window_.get(); }

private:
    friend class TApplication;
    friend class TControl;
    void AddControl(TControl* control) { controls_.push_back(control); }
    void RemoveControl(TControl* control);
    void Resize(int width, int height);
    void AllocateFramebuffer();
    void Paint(const TRect& rect);
    TControl* ControlAt(TPoint position) const;

    TMessageLoop* loop_ = nullptr;
    // The caption, client size, border, place and colour the window is opened with.
    TWindowRequest request_;
    TFont font_;
    // Stays empty until the window is first shown, so a form that is never shown (the help
    // window) never holds a client area's worth of pixels.
    TPixelBuffer framebuffer_;
    TCanvas canvas_;
    std::vector<TControl*> controls_;
    TRegion invalid_;
    TRegion changed_;
    std::unique_ptr<TNativeWindow> window_;

    TControl* captured_ = nullptr;
    bool clickArmed_ = false;
};

// A windowless control: a rectangle of its form that paints itself into the form's
// framebuffer. Its canvas has the control's top-left corner as origin and the control's
// rectangle as clip, so nothing it draws lands outside it.
class TControl : public TComponent {
public:
    explicit TControl(TForm* parent);
    ~TControl() override { parent_->RemoveControl(this); }

    static constexpr std::string_view StaticClassName = "TControl";
    std::string_view ClassName() const override { return StaticClassName; }

    TForm* Parent() const { return parent_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetLeft(int left) { SetBounds(bounds_.Offset(left - bounds_.Left, 0)); }
    void SetTop(int top) { SetBounds(bounds_.Offset(0, top - bounds_.Top)); }
    void SetWidth(int width) {
        SetBounds(TRect{bounds_.Left, bounds_.Top, bounds_.Left + width, bounds_.Bottom});
    }
    void SetHeight(int height) {
        SetBounds(TRect{bounds_.Left, bounds_.Top, bounds_.Right, bounds_.Top + height});
    }
    // In pixels of the form's client area.
    TRect BoundsRect() const { return bounds_; }

    TCanvas& Canvas() { return canvas_; }
    // The form calls this when its framebuffer changed size, which moves the canvas's limits.
    void FramebufferResized() { AimCanvas(bounds_); }

    // Marks the control's rectangle as needing paint; the loop paints it before it waits.
    void Invalidate() { parent_->Invalidate(bounds_); }

    // Paints the control with drawing clipped to clip (form pixels) as well as to itself.
    void PaintClipped(const TRect& clip);
    // The form calls this just before it paints: a control whose looks changed since it was
    // last painted marks itself as needing paint.
    virtual void InvalidateIfChanged() {}

    // A left click that was pressed and released inside the control.
    virtual void Click() {}

protected:
    virtual void Paint() = 0;
    // Gives one of the control's looks a new value, which needs paint.
    template <class T>
    void Change(T& look, const T& value) {
        look = value;
        Invalidate();
    }

private:
    void SetBounds(const TRect& bounds);
    void AimCanvas(const TRect& clip);

    TForm* parent_;
    TRect bounds_;
    TCanvas canvas_;
};
