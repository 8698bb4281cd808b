/*
 * Builds a text picture of forms that can be compared with a stored copy. DumpWindows writes a
 * header and calls DumpWindow for each form; DumpWindow writes the form's own line, one line for
 * each entry of Components(), and a closing line from Controls(). The helpers above them turn
 * single values into text and use dynamic_cast to find out which kind of component they hold. They
 * share no state and only read the forms, so the text depends on nothing but the values the forms
 * report.
 */
#include "window_dump.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/timer.h"

namespace {

std::string ColourText(TColor colour) {
    return "RGB(" + std::to_string(colour.R) + "," + std::to_string(colour.G) + "," +
           std::to_string(colour.B) + ")";
}

// Only the bold and italic bits are read. With both set the styles read [fsBold,fsItalic]; with
// neither, the brackets stay and are empty.
std::string FontText(const TFont& font) {
    std::string styles;
    if ((font.Style & fsBold) != 0) {
        styles += "fsBold";
    }
    if ((font.Style & fsItalic) != 0) {
        // The comma is needed only when fsBold was written first, so italic alone gives no leading
        // comma.
        styles += styles.empty() ? "fsItalic" : ",fsItalic";
    }
    return "'" + font.Name + "' " + std::to_string(font.Height) + " " + ColourText(font.Color) +
           " [" + styles + "]";
}

std::string_view AlignmentText(TAlignment alignment) {
    switch (alignment) {
    case taLeftJustify:
        return "taLeftJustify";
    case taRightJustify:
        return "taRightJustify";
    case taCenter:
        return "taCenter";
    }
    // Reached when the value is none of the three above, so that an unexpected alignment shows up
    // in the dump as text.
    return "(no alignment)";
}

// A setting that is off is written out too: OnOff("AutoSize", false) gives "AutoSize off". A
// change in either direction therefore shows as a changed word.
std::string OnOff(std::string_view setting, bool on) {
    return std::string(setting) + (on ? " on" : " off");
}

// The settings of each kind of control as one line, so a row of the table reads like the
// description and a mismatch shows the whole control. An empty font means ParentFont.
std::string LabelSettings(std::string_view caption, TAlignment alignment, bool autoSize,
                          bool wordWrap, const std::optional<TFont>& ownFont = std::nullopt) {
    return "'" + std::string(caption) + "' " + std::string(AlignmentText(alignment)) + ", " +
           OnOff("AutoSize", autoSize) + ", " + OnOff("WordWrap", wordWrap) + ", " +
           (ownFont ? "font " + FontText(*ownFont) : "ParentFont");
}

std::string ShapeSettings(const TPen& pen, const TBrush& brush) {
    return "stRectangle, pen " + ColourText(pen.Color) + " width " + std::to_string(pen.Width) +
           ", brush " + ColourText(brush.Color);
}

// Each value is a choice of two: a shape other than bsBox reads bsFrame, and a style other than
// bsLowered reads bsRaised.
std::string BevelSettings(TBevelShape shape, TBevelStyle style) {
    return std::string(shape == bsBox ? "bsBox" : "bsFrame") + ", " +
           (style == bsLowered ? "bsLowered" : "bsRaised");
}

std::string TimerSettings(std::uint32_t interval, bool enabled) {
    return "Interval " + std::to_string(interval) + ", " + OnOff("Enabled", enabled);
}

// The casts are tried in turn and the first that fits decides the text. A component of another
// kind, such as a paint box, gives an empty string, which DumpWindow takes to mean that the
// settings part is left out.
std::string SettingsOf(const TComponent& component) {
    if (const auto* label = dynamic_cast<const TLabel*>(&component)) {
        // With ParentFont set, the label's font is not read at all, so an inherited font is not
        // listed as if it were the label's own.
        return LabelSettings(
            label->Caption(), label->Alignment(), label->AutoSize(), label->WordWrap(),
            label->ParentFont() ? std::nullopt : std::optional<TFont>(label->Font()));
    }
    if (const auto* shape = dynamic_cast<const TShape*>(&component)) {
        return ShapeSettings(shape->Pen(), shape->Brush());
    }
    if (const auto* bevel = dynamic_cast<const TBevel*>(&component)) {
        return BevelSettings(bevel->Shape(), bevel->Style());
    }
    if (const auto* timer = dynamic_cast<const TTimer*>(&component)) {
        return TimerSettings(timer->Interval(), timer->Enabled());
    }
    return "";
}

// Names the handlers that are set, in the fixed order of the checks below, not in the order they
// were bound. It serves the form itself as well as its components. A kind without a branch here
// gives an empty string, and its line ends in "events []".
std::string EventsOf(const TComponent& component) {
    // The views point at string literals, which outlive the vector.
    std::vector<std::string_view> bound;
    if (const auto* form = dynamic_cast<const TForm*>(&component)) {
        if (form->OnCreate) {
            bound.push_back("OnCreate");
        }
        if (form->OnDestroy) {
            bound.push_back("OnDestroy");
        }
        if (form->OnKeyDown) {
            bound.push_back("OnKeyDown");
        }
    } else if (const auto* box = dynamic_cast<const TPaintBox*>(&component)) {
        if (box->OnClick) {
            bound.push_back("OnClick");
        }
        if (box->OnPaint) {
            bound.push_back("OnPaint");
        }
    } else if (const auto* timer = dynamic_cast<const TTimer*>(&component)) {
        if (timer->OnTimer()) {
            bound.push_back("OnTimer");
        }
    }
    std::string text;
    for (std::string_view event : bound) {
        // Every name but the first gets a space in front: OnClick and OnPaint become "OnClick
        // OnPaint".
        text += text.empty() ? std::string(event) : " " + std::string(event);
    }
    return text;
}

// Position first, then size: left 10, top 20, width 30 and height 40 read "10,20 30x40".
std::string BoundsText(const TRect& bounds) {
    return std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) + " " +
           std::to_string(bounds.Width()) + "x" + std::to_string(bounds.Height());
}

std::string_view BorderStyleText(TFormBorderStyle style) {
    return style == bsDialog ? "bsDialog" : "bsSingle";
}

std::string_view PositionText(TPosition position) {
    return position == poScreenCenter ? "poScreenCenter" : "poDesigned";
}

// A component may have no owner, so the pointer is tested before its name is read.
std::string OwnerText(const TComponent& component) {
    return component.Owner() == nullptr ? "(none)" : component.Owner()->Name;
}

} // namespace

// Nothing is sorted here: the lines follow the order in which the form hands out its lists, so
// swapping two components or two controls changes the dump even when their properties stay the
// same.
std::string DumpWindow(const TForm& form) {
    // Left and Top are kept even where the window is centred, and then not used.
    std::string dump = form.Name + ": caption '" + form.Caption() + "', " +
                       std::string(BorderStyleText(form.BorderStyle())) + ", " +
                       std::string(PositionText(form.Position())) + ", left " +
                       std::to_string(form.Left()) + ", top " + std::to_string(form.Top()) +
                       ", client " + std::to_string(form.ClientWidth()) + "x" +
                       std::to_string(form.ClientHeight()) + ", colour " +
                       ColourText(form.Color()) + ", font " + FontText(form.Font()) + ", " +
                       std::to_string(form.PixelsPerInch) + " ppi, text height " +
                       std::to_string(form.TextHeight) + "; events [" + EventsOf(form) + "]\n";
    for (const TComponent* component : form.Components()) {
        dump += "  " + component->Name + ": " + std::string(component->ClassName()) + ", owner " +
                OwnerText(*component);
        // A timer has no place on the window.
        if (const auto* control = dynamic_cast<const TControl*>(component)) {
            // The parent is written apart from the owner because the two can differ; it may also
            // be null.
            dump += ", parent " +
                    (control->Parent() == nullptr ? "(none)" : control->Parent()->Name) + ", at " +
                    BoundsText(control->BoundsRect());
        }
        // Testing for empty text keeps a stray ", " out of the lines of components that have no
        // settings.
        const std::string settings = SettingsOf(*component);
        if (!settings.empty()) {
            dump += ", " + settings;
        }
        dump += "; events [" + EventsOf(*component) + "]\n";
    }
    dump += "  paint order:";
    // Each name brings its own leading space, so a form without controls ends in "paint order:"
    // with nothing after it.
    for (const TControl* control : form.Controls()) {
        dump += " " + control->Name;
    }
    return dump + "\n";
}

// The header is part of the returned text, so rewording it changes the golden file as well. Each
// window is set off by a blank line, and the forms keep the order of the list. Each pointer must
// point at a living form.
std::string DumpWindows(std::initializer_list<const TForm*> forms) {
    std::string dump =
        "# The game's windows as the reader makes them from their descriptions. After a change\n"
        "# to a description, make this file again from the source folder with\n"
        "#   build/dev/tests/resources/dump_window_descriptions "
        "> tests/resources/window_descriptions.golden\n"
        "# and read the difference before committing it.\n";
    for (const TForm* form : forms) {
        dump += "\n" + DumpWindow(*form);
    }
    return dump;
}
