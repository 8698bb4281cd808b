#include "paint_box.h"

#include "form.h"

void TPaintBox::Repaint() {
    Invalidate();
    Parent()->Update();
}

void TPaintBox::Click() {
    // A copy, so a handler that rebinds the event does not pull the code from under itself.
    if (TNotifyEvent handler = OnClick) {
        handler(this);
    }
}

void TPaintBox::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Font = Parent()->Font();
    canvas.Brush.Color = Parent()->Color();
    if (TNotifyEvent handler = OnPaint) {
        handler(this);
    }
}
