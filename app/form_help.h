#pragma once

#include <string>
#include <string_view>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_bindings.h"
#include "window_fields.h"

// The help window with the three instruction lines. Start-up makes it, hidden, after the main
// window; nothing in the game shows it.
class TFormHelp : public TForm {
public:
    static constexpr std::string_view StaticClassName = "TFormHelp";
    std::string_view ClassName() const override { return StaticClassName; }

    static const TFormBindings& Bindings() {
        using Self = TFormHelp;
        static const TFormBindings bindings{std::string(StaticClassName),
                                            {FORM_HELP_CONTROLS(FORM_CONTROL_BINDING)}};
        return bindings;
    }

    FORM_HELP_CONTROLS(FORM_CONTROL_FIELD)
};

inline TFormHelp* FormHelp = nullptr;
