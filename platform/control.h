#pragma once

#include "component.h"
#include "graphics/canvas.h"
#include "graphics/graphics.h"

class TForm;

// A windowless control: a rectangle of its form that paints itself into the form's
// framebuffer. Its canvas has the control's top-left corner as origin and the control's
// rectangle as clip, so nothing it draws lands outside it.
class TControl : public TComponent {
public:
    explicit TControl(TForm* parent);
    ~TControl() override;

    static constexpr std::string_view StaticClassName = "TControl";
    std::string_view ClassName() const override { return StaticClassName; }

    TForm* Parent() const { return parent_; }

    int Left() const { return bounds_.Left; }
    int Top() const { return bounds_.Top; }
    int Width() const { return bounds_.Width(); }
    int Height() const { return bounds_.Height(); }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    // In pixels of the form's client area.
    TRect BoundsRect() const { return bounds_; }

    TCanvas& Canvas() { return canvas_; }
    // The form calls this when its framebuffer changed size, which moves the canvas's limits.
    void FramebufferResized() { AimCanvas(bounds_); }

    // Marks the control's rectangle as needing paint; the loop paints it before it waits.
    void Invalidate();

    // Paints the control with drawing clipped to clip (form pixels) as well as to itself.
    void PaintClipped(const TRect& clip);

    // A left click that was pressed and released inside the control.
    virtual void Click() {}

protected:
    virtual void Paint() = 0;

private:
    void SetBounds(const TRect& bounds);
    void AimCanvas(const TRect& clip);

    TForm* parent_;
    TRect bounds_;
    TCanvas canvas_;
};
