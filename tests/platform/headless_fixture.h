#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/headless/headless_session.h"

// The window most tests need: a paint box and a second one beside it that say when they are
// clicked, and a key handler that keeps every key and then does what the test asks, as a game
// handler acts in the middle of the loop. A test that needs more derives from it, adds its own
// controls and handlers, and lists the bindings of its class.
class TTestForm : public TForm {
public:
    struct TKey {
        WORD Key;
        TShiftState Shift;
        friend bool operator==(const TKey&, const TKey&) = default;
    };

    TPaintBox* Box = nullptr;
    TPaintBox* Other = nullptr;
    std::vector<std::string> Log;
    std::vector<TKey> Keys;
    std::function<void()> DuringKey;

    void BoxClick(TObject* sender) { Log.push_back(sender == Box ? "box" : "wrong sender"); }
    void OtherClick(TObject*) { Log.push_back("other"); }
    void FormKeyDown(TObject* sender, WORD& key, TShiftState shift) {
        EXPECT_EQ(sender, this);
        Keys.push_back(TKey{key, shift});
        if (DuringKey) {
            DuringKey();
        }
    }

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TTestForm",
            {Field("Box", &TTestForm::Box), Field("Other", &TTestForm::Other)},
            {Handler("BoxClick", &TTestForm::BoxClick),
             Handler("OtherClick", &TTestForm::OtherClick),
             Handler("FormKeyDown", &TTestForm::FormKeyDown)}};
        return bindings;
    }
};

// A headless session per test, and a way to make a form of the test's own straight from
// description text, as the application would from a resource.
class HeadlessTest : public ::testing::Test {
protected:
    template <class TFormClass>
    TFormClass* Make(std::string_view description) {
        TFormClass* form = nullptr;
        Application->CreateForm(form, "TTESTFORM", description);
        return form;
    }

    THeadlessSession Session;
};
