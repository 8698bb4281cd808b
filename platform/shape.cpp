/*
 * Setters store their value and call Invalidate even when it is unchanged; Paint hands pen and
 * brush to the canvas before drawing.
 */
#include "shape.h"

void TShape::SetShape(TShapeType shape) {
    shape_ = shape;
    Invalidate();
}

void TShape::SetPen(const TPen& pen) {
    pen_ = pen;
    Invalidate();
}

void TShape::SetBrush(const TBrush& brush) {
    brush_ = brush;
    Invalidate();
}

void TShape::Paint() {
    TCanvas& canvas = Canvas();
    canvas.Pen = pen_;
    canvas.Brush = brush_;
    canvas.Rectangle(0, 0, Width(), Height());
}
