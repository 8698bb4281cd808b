#pragma once

// The controls a window description can place on a form: the label, shape, bevel and paint box
// the game's windows are made of.

#include <string>
#include <utility>

#include "events.h"
#include "form.h"
#include "graphics/graphics.h"

// A line or a wrapped block of text on the form's colour. The label keeps the box it was given:
// its text is clipped to it, never the other way round.
class TLabel : public TControl {
public:
    using TControl::TControl;

    static constexpr std::string_view StaticClassName = "TLabel";
    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return caption_; }
    // A new caption is painted by the loop before it waits, or with the next Repaint; one that
    // is back to the caption on the screen by then paints nothing.
    void SetCaption(std::string caption) { caption_ = std::move(caption); }

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment) { Change(alignment_, alignment); }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap) { Change(wordWrap_, wordWrap); }

    // The font the label draws with: the form's while ParentFont is on.
    const TFont& Font() const { return parentFont_ ? Parent()->Font() : font_; }
    // Gives the label a font of its own, which turns ParentFont off.
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    void InvalidateIfChanged() override;

protected:
    void Paint() override;

private:
    std::string caption_;
    // The caption the framebuffer holds, or is about to once the form paints what is invalid.
    std::string shownCaption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool parentFont_ = true;
    TFont font_;
};

enum TShapeType { stRectangle };

// A rectangle outlined in the pen, Pen.Width pixels inside its box, and filled with the brush.
class TShape : public TControl {
public:
    using TControl::TControl;

    static constexpr std::string_view StaticClassName = "TShape";
    std::string_view ClassName() const override { return StaticClassName; }

    TShapeType Shape() const { return shape_; }
    void SetShape(TShapeType shape) { Change(shape_, shape); }
    const TPen& Pen() const { return pen_; }
    void SetPen(const TPen& pen) { Change(pen_, pen); }
    const TBrush& Brush() const { return brush_; }
    void SetBrush(const TBrush& brush) { Change(brush_, brush); }

protected:
    void Paint() override;

private:
    TShapeType shape_ = stRectangle;
    TPen pen_;
    TBrush brush_;
};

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
    void SetShape(TBevelShape shape) { Change(shape_, shape); }
    TBevelStyle Style() const { return style_; }
    void SetStyle(TBevelStyle style) { Change(style_, style); }

protected:
    void Paint() override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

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

    void Click() override { Raise(OnClick, this); }

protected:
    void Paint() override;
};
