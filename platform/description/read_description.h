#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "../form_bindings.h"

// A window description that cannot be read. The message names the description and the line:
// "TFORMCRUMLET:12: unknown property 'Capton' for TLabel".
class EDescriptionError : public std::runtime_error {
public:
    EDescriptionError(std::string_view description, int line, const std::string& message);
};

// Reads the description into the form: the window's properties, then each control in order,
// created with its settings, stored in the form's field of its name, its events bound to the
// form's methods by name. The bindings are the form class's own table. Throws
// EDescriptionError for anything the description gets wrong, including a field the form
// declares that it leaves without a control. The name is what messages call the description.
void ReadDescription(TForm& form, const TFormBindings& bindings, std::string_view name,
                     std::string_view text);
