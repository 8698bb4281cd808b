#pragma once

#include <string_view>

#include "platform/form.h"
#include "platform/form_bindings.h"
#include "platform/label.h"

// The help window with the three instruction lines. Start-up makes it, hidden, after the main
// window; nothing in the game shows it.
class TFormHelp : public TForm {
public:
    static constexpr std::string_view StaticClassName = "TFormHelp";
    std::string_view ClassName() const override { return StaticClassName; }
    static const TFormBindings& Bindings();

    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
};

extern TFormHelp* FormHelp;
