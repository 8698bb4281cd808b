/*
 * Both lookups are linear searches that return the first entry with an equal name, or null when
 * there is none. The pointer leads into the vector, so changing the vector can invalidate it.
 */
#include "form_bindings.h"

#include <algorithm>

const TFormBindings::TField* TFormBindings::FindField(std::string_view name) const {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [name](const TField& field) { return field.Name == name; });
    return it == fields_.end() ? nullptr : &*it;
}

const TFormBindings::THandler* TFormBindings::FindHandler(std::string_view name) const {
    auto it = std::find_if(handlers_.begin(), handlers_.end(),
                           [name](const THandler& handler) { return handler.Name == name; });
    return it == handlers_.end() ? nullptr : &*it;
}
