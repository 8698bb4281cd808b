#pragma once

#include <string>

#include "control.h"

// A line or a wrapped block of text on the form's colour. The label keeps the box it was given:
// its text is clipped to it, never the other way round.
class TLabel : public TControl {
public:
    using TControl::TControl;

    static constexpr std::string_view StaticClassName = "TLabel";
    std::string_view ClassName() const override { return StaticClassName; }

    const std::string& Caption() const { return caption_; }
    // A new caption is painted by the loop before it waits, or with the next Repaint.
    void SetCaption(std::string caption);

    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    // The font the label draws with: the form's while ParentFont is on.
    const TFont& Font() const;
    // Gives the label a font of its own, which turns ParentFont off.
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

protected:
    void Paint() override;

private:
    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool parentFont_ = true;
    TFont font_;
};
