#pragma once

#include <string_view>

#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/timer.h"

// The window class that fuzzed descriptions are read into: one field of each kind and a
// handler of each shape, so a description can get as far as binding everything.
class TFuzzForm : public TForm {
public:
    TShape* Shape1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TPaintBox* Box = nullptr;
    TLabel* Label1 = nullptr;
    TTimer* Timer1 = nullptr;

    void FormCreate(TObject*) {}
    void BoxPaint(TObject*) {
        Box->Canvas().Brush.Color = clBlack;
        Box->Canvas().FillRect(TRect{-5, -5, Box->Width() + 5, Box->Height() + 5});
    }
    void FormKeyDown(TObject*, WORD&, TShiftState) {}

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TFuzzForm",
            {Field("Shape1", &TFuzzForm::Shape1), Field("Bevel1", &TFuzzForm::Bevel1),
             Field("Box", &TFuzzForm::Box), Field("Label1", &TFuzzForm::Label1),
             Field("Timer1", &TFuzzForm::Timer1)},
            {Handler("FormCreate", &TFuzzForm::FormCreate),
             Handler("BoxPaint", &TFuzzForm::BoxPaint),
             Handler("FormKeyDown", &TFuzzForm::FormKeyDown)}};
        return bindings;
    }
};

// Reads the text into a fresh form and, when it reads and is of a modest size, shows and
// paints it. Returns false when the description was refused with its error.
bool ReadFuzzedDescription(std::string_view text);
