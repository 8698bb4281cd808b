#pragma once

#include "control.h"
#include "events.h"

// A drawing area whose OnPaint handler paints the whole box afresh.
class TPaintBox : public TControl {
public:
    using TControl::TControl;

    static constexpr std::string_view StaticClassName = "TPaintBox";
    std::string_view ClassName() const override { return StaticClassName; }

    TNotifyEvent OnPaint;
    TNotifyEvent OnClick;

    // Once the window is shown, paints the box before returning: the form's background in the
    // box's rectangle, every control there in creation order (the box's OnPaint among them),
    // and whatever else of the window was waiting to be painted; then it reaches the screen.
    // Before the window is first shown it does nothing.
    void Repaint();

    void Click() override;

protected:
    void Paint() override;
};
