#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "component.h"
#include "events.h"
#include "form.h"

// How a window description reaches into a form class: the fields that receive its controls
// and the methods that handle its events, by the names the description uses. Each entry keeps
// the C++ type it was declared with, so a description that gives a field the wrong kind of
// control, or an event the wrong kind of handler, is refused instead of miscast.
struct TFormBindings {
    struct TField {
        std::string Name;
        std::string_view ClassName;
        // Stores the component in the field; false when it is not of the field's class.
        std::function<bool(TForm&, TComponent&)> Assign;
    };

    // Makes the event that calls the method on the given form.
    template <class TEvent>
    using TMaker = std::function<TEvent(TForm&)>;
    struct THandler {
        std::string Name;
        std::variant<TMaker<TNotifyEvent>, TMaker<TKeyEvent>> Make;
    };
    // What each kind of handler takes, for messages, in the order of Make's kinds.
    static constexpr const char* Kinds[] = {"a notify handler (Sender)",
                                            "a key handler (Sender, Key, Shift)"};

    std::string ClassName;
    std::vector<TField> Fields;
    // A form class that handles no events leaves these out.
    std::vector<THandler> Handlers{};
};

namespace form_bindings_detail {

// The form as the class the binding was declared for.
template <class TOwner>
TOwner& OwnerOf(TForm& form) {
    if (auto* owner = dynamic_cast<TOwner*>(&form)) {
        return *owner;
    }
    throw std::logic_error("a binding table was used on the form '" + form.Name +
                           "', which is not of the class it was declared for");
}

template <class TEvent, class TOwner, class TMethod>
TFormBindings::THandler Bind(std::string name, TMethod method) {
    return {std::move(name), TFormBindings::TMaker<TEvent>([method](TForm& form) -> TEvent {
                return std::bind_front(method, &OwnerOf<TOwner>(form));
            })};
}

} // namespace form_bindings_detail

// The field Member of TOwner receives the control of that name.
template <class TOwner, class TComponentClass>
TFormBindings::TField Field(std::string name, TComponentClass* TOwner::* member) {
    return {std::move(name), TComponentClass::StaticClassName,
            [member](TForm& form, TComponent& component) {
                auto* typed = dynamic_cast<TComponentClass*>(&component);
                if (typed != nullptr) {
                    form_bindings_detail::OwnerOf<TOwner>(form).*member = typed;
                }
                return typed != nullptr;
            }};
}

// A method that handles notify events (OnCreate, OnPaint, OnClick, OnTimer...) or key events
// (OnKeyDown). The kind is named, not deduced, so that a method of the same name with other
// arguments is passed over.
template <class TOwner>
TFormBindings::THandler Handler(std::string name, void (TOwner::*method)(TObject*)) {
    return form_bindings_detail::Bind<TNotifyEvent, TOwner>(std::move(name), method);
}
template <class TOwner>
TFormBindings::THandler Handler(std::string name,
                                void (TOwner::*method)(TObject*, WORD&, TShiftState)) {
    return form_bindings_detail::Bind<TKeyEvent, TOwner>(std::move(name), method);
}
