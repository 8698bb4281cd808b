#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_fields.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_bindings.h"
#include "platform/timer.h"

namespace recording_windows {

using TCallLog = std::vector<std::string>;

// A null sender takes the same path as one that is no component, since dynamic_cast gives null for
// both.
inline std::string NameOf(TObject* sender) {
    auto* component = dynamic_cast<TComponent*>(sender);
    return component == nullptr ? "(no component)" : component->Name;
}

// The trailing comma after the last name is allowed in the braced list this expands into.
#define RECORDING_FIELD_POINTER(Class, Name) Name,
#define RECORDING_NOTIFY_HANDLER(Name)                                                             \
    void Name(TObject* sender) {                                                                   \
        Note(#Name, sender);                                                                       \
    }
// Adds the key's number to the note, so key 40 sent by the form gives "FormKeyDown FormCrumlet
// 40".
#define RECORDING_KEY_HANDLER(Name)                                                                \
    void Name(TObject* sender, WORD& key, TShiftState) {                                           \
        Note(#Name, sender, " " + std::to_string(key));                                            \
    }

// The two windows with the game's fields and handlers, whose handlers only note each call and
// its sender, so the descriptions are read and bound without the game. The note outlives the
// window, so OnDestroy can be seen too.
class TFormCrumlet : public TForm {
public:
    FORM_CRUMLET_CONTROLS(FORM_CONTROL_FIELD)

    std::shared_ptr<TCallLog> Calls = std::make_shared<TCallLog>();

    FORM_CRUMLET_HANDLERS(RECORDING_NOTIFY_HANDLER, RECORDING_KEY_HANDLER)

    std::vector<TComponent*> DeclaredFields() const {
        // Copies the pointers as they are at the time of the call, so a field that is not bound
        // yet shows up as null.
        return {FORM_CRUMLET_CONTROLS(RECORDING_FIELD_POINTER)};
    }

    static const TFormBindings& Bindings() {
        using Self = TFormCrumlet;
        // Built on the first call and kept until the program ends, so the returned reference stays
        // valid.
        static const TFormBindings bindings{
            "TFormCrumlet",
            {FORM_CRUMLET_CONTROLS(FORM_CONTROL_BINDING)},
            {FORM_CRUMLET_HANDLERS(FORM_HANDLER_BINDING, FORM_HANDLER_BINDING)}};
        return bindings;
    }

private:
    void Note(std::string_view handler, TObject* sender, const std::string& detail = "") {
        Calls->push_back(std::string(handler) + " " + NameOf(sender) + detail);
    }
};

class TFormHelp : public TForm {
public:
    FORM_HELP_CONTROLS(FORM_CONTROL_FIELD)

    std::vector<TComponent*> DeclaredFields() const {
        return {FORM_HELP_CONTROLS(RECORDING_FIELD_POINTER)};
    }

    static const TFormBindings& Bindings() {
        using Self = TFormHelp;
        // Binds controls alone; this window has no handlers to record.
        static const TFormBindings bindings{"TFormHelp",
                                            {FORM_HELP_CONTROLS(FORM_CONTROL_BINDING)}};
        return bindings;
    }
};

#undef RECORDING_FIELD_POINTER
#undef RECORDING_NOTIFY_HANDLER
#undef RECORDING_KEY_HANDLER

} // namespace recording_windows
