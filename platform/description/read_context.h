#pragma once

#include "../events.h"
#include "../form.h"
#include "../form_bindings.h"
#include "description_tree.h"

// What a property needs while a description is read into a form: the form, and its handlers.
class TReadContext {
public:
    TReadContext(TForm& form, const TFormBindings& bindings) : form_(form), bindings_(bindings) {}

    TForm& Form() const { return form_; }
    const TFormBindings& Bindings() const { return bindings_; }

    // The form's method named by an event property, of the kind that event needs.
    TNotifyEvent NotifyHandler(const TDescriptionProperty& property) const;
    TKeyEvent KeyHandler(const TDescriptionProperty& property) const;

private:
    const TFormBindings::THandler& Find(const TDescriptionProperty& property) const;

    TForm& form_;
    const TFormBindings& bindings_;
};
