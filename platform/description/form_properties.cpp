/*
 * Applies one property of a description to the window that the read context refers to.
 * SetFormProperty first tries the table of the window's own properties, whose entries pair a name
 * with a function that converts the value and stores it in the form. If the table does not take
 * the property, it is tried as a font property, and if that fails too the read ends with a
 * TReadFailure. Adding a property of the window itself means adding an entry to the table.
 */
#include "form_properties.h"

#include <array>

#include "property_table.h"
#include "property_values.h"

namespace {

// A window is at most this big, and lies at most this far off the screen's origin.
constexpr int MaxClientSize = 4096;
constexpr int MaxPosition = 32767;

using TFormEntry = TPropertyEntry<TForm>;

// The functions capture nothing and get the form, the property and the context as arguments, which
// lets the table be a compile-time constant shared by all reads. Entries that need no handler
// leave the context unnamed.
constexpr std::array FormProperties{
    TFormEntry{"Left",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetLeft(IntegerValue(p, -MaxPosition, MaxPosition));
               }},
    TFormEntry{"Top",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetTop(IntegerValue(p, -MaxPosition, MaxPosition));
               }},
    TFormEntry{"Caption",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetCaption(StringValue(p));
               }},
    TFormEntry{"BorderStyle",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   // The list gives each name a description may use beside the enumerator it
                   // stands for. A new style needs a new pair here.
                   form.SetBorderStyle(EnumValue<TFormBorderStyle>(
                       p, {{"bsSingle", bsSingle}, {"bsDialog", bsDialog}}));
               }},
    TFormEntry{"Position",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetPosition(EnumValue<TPosition>(
                       p, {{"poDesigned", poDesigned}, {"poScreenCenter", poScreenCenter}}));
               }},
    TFormEntry{"ClientWidth",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetClientWidth(IntegerValue(p, 1, MaxClientSize));
               }},
    TFormEntry{"ClientHeight",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetClientHeight(IntegerValue(p, 1, MaxClientSize));
               }},
    TFormEntry{"Color",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.SetColor(ColourValue(p));
               }},
    TFormEntry{"PixelsPerInch",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   // Stored directly in the form, not through a setter. The range starts at 1
                   // here, whereas TextHeight below also admits 0.
                   form.PixelsPerInch = IntegerValue(p, 1, 1000);
               }},
    TFormEntry{"TextHeight",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext&) {
                   form.TextHeight = IntegerValue(p, 0, 1000);
               }},
    TFormEntry{"OnCreate",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext& context) {
                   form.OnCreate = context.NotifyHandler(p);
               }},
    TFormEntry{"OnDestroy",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext& context) {
                   form.OnDestroy = context.NotifyHandler(p);
               }},
    TFormEntry{"OnKeyDown",
               [](TForm& form, const TDescriptionProperty& p, const TReadContext& context) {
                   // Key events go through KeyHandler, unlike the two events above, which share
                   // NotifyHandler.
                   form.OnKeyDown = context.KeyHandler(p);
               }},
};

} // namespace

void SetFormProperty(const TDescriptionProperty& property, const TReadContext& context) {
    TForm& form = context.Form();
    if (SetFromTable<TForm>(FormProperties, form, property, context)) {
        return;
    }
    // Font settings are made on a local font and given to the form through SetFont only once
    // SetFontProperty reports success, so an unknown name never reaches SetFont.
    TFont font = form.Font();
    if (SetFontProperty(font, property)) {
        form.SetFont(font);
        return;
    }
    // Reached only when both lookups have declined the name. The message adds the class name from
    // the bindings, and the line is that of the property.
    throw TReadFailure{property.Line, "unknown property '" + property.Name + "' for " +
                                          context.Bindings().ClassName()};
}
