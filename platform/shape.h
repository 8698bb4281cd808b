#pragma once

#include "control.h"

enum TShapeType { stRectangle };

// A rectangle outlined in the pen, Pen.Width pixels inside its box, and filled with the brush.
class TShape : public TControl {
public:
    using TControl::TControl;

    static constexpr std::string_view StaticClassName = "TShape";
    std::string_view ClassName() const override { return StaticClassName; }

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape);
    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& pen);
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush);

protected:
    void Paint() override;

private:
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};
