#pragma once

#include "control.h"

enum TBevelShape { bsBox, bsFrame };
enum TBevelStyle { bsLowered, bsRaised };

// Etched lines in the button shadow and highlight colours. A frame is a groove around the box;
// a box is a sunken (or raised) edge, which at two pixels high reads as a rule.
class TBevel : public TControl {
public:
    using TControl::TControl;

    static constexpr std::string_view StaticClassName = "TBevel";
    std::string_view ClassName() const override { return StaticClassName; }

    TBevelShape Shape() const { return shape_; }
    void SetShape(TBevelShape shape);
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style);

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};
