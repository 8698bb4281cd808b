/*
 * Resolves the method name written for an event property into an event bound to the form being
 * read. Both public lookups go through Find, which settles that the name exists among the
 * bindings; they then check that its maker is of the kind the event needs and call it with the
 * form. A failure at either step throws TReadFailure with the property's line.
 */
#include "read_context.h"

#include "read_failure.h"

namespace {

constexpr const char* NotifyShape = "a notify handler (Sender)";
constexpr const char* KeyShape = "a key handler (Sender, Key, Shift)";

} // namespace

// The result refers to the entry the bindings returned, not to a copy, and the null check must
// come before it is dereferenced.
const TFormBindings::THandler& TReadContext::Find(const TDescriptionProperty& property) const {
    if (property.Value.Kind != TDescriptionValue::TKind::Identifier) {
        throw TReadFailure{property.Line, "'" + property.Name + "' names a method of " +
                                              bindings_.ClassName() + ", written as a name"};
    }
    const TFormBindings::THandler* handler = bindings_.FindHandler(property.Value.Text);
    if (handler == nullptr) {
        throw TReadFailure{property.Line, "unknown handler '" + property.Value.Text + "' for '" +
                                              property.Name + "': " + bindings_.ClassName() +
                                              " binds no method of that name"};
    }
    return *handler;
}

TNotifyEvent TReadContext::NotifyHandler(const TDescriptionProperty& property) const {
    const TFormBindings::THandler& handler = Find(property);
    // get_if gives null when Make holds another alternative. The message below then calls the
    // handler a key handler, so a third kind of maker would need its own wording here and in
    // KeyHandler.
    if (const auto* make = std::get_if<TFormBindings::TNotifyMaker>(&handler.Make)) {
        return (*make)(form_);
    }
    throw TReadFailure{property.Line, "'" + property.Name + "' needs " + NotifyShape + ", but '" +
                                          handler.Name + "' is " + KeyShape};
}

TKeyEvent TReadContext::KeyHandler(const TDescriptionProperty& property) const {
    const TFormBindings::THandler& handler = Find(property);
    if (const auto* make = std::get_if<TFormBindings::TKeyMaker>(&handler.Make)) {
        return (*make)(form_);
    }
    throw TReadFailure{property.Line, "'" + property.Name + "' needs " + KeyShape + ", but '" +
                                          handler.Name + "' is " + NotifyShape};
}
