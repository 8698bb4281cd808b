/*
 * Ties the help window's label fields by name to its description, in a table built once.
 */
#include "form_help.h"

#include <string>

TFormHelp* FormHelp = nullptr;

const TFormBindings& TFormHelp::Bindings() {
    using Self = TFormHelp;
    static const TFormBindings bindings{std::string(StaticClassName),
                                        {FORM_HELP_CONTROLS(FORM_CONTROL_BINDING)}};
    return bindings;
}
