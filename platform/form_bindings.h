#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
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
class TFormBindings {
public:
    struct TField {
        std::string Name;
        std::string_view ClassName;
        // Stores the component in the field; false when it is not of the field's class.
        std::function<bool(TForm&, TComponent&)> Assign;
        std::function<bool(const TForm&)> Filled;
    };

    using TNotifyMaker = std::function<TNotifyEvent(TForm&)>;
    using TKeyMaker = std::function<TKeyEvent(TForm&)>;
    struct THandler {
        std::string Name;
        std::variant<TNotifyMaker, TKeyMaker> Make;
    };

    TFormBindings(std::string className, std::initializer_list<TField> fields,
                  std::initializer_list<THandler> handlers = {})
        : className_(std::move(className)), fields_(fields), handlers_(handlers) {}

    const std::string& ClassName() const { return className_; }
    const std::vector<TField>& Fields() const { return fields_; }
    const TField* FindField(std::string_view name) const {
        auto it = std::find_if(fields_.begin(), fields_.end(),
                               [name](const TField& field) { return field.Name == name; });
        return it == fields_.end() ? nullptr : &*it;
    }
    const THandler* FindHandler(std::string_view name) const {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [name](const THandler& handler) { return handler.Name == name; });
        return it == handlers_.end() ? nullptr : &*it;
    }

private:
    std::string className_;
    std::vector<TField> fields_;
    std::vector<THandler> handlers_;
};

namespace form_bindings_detail {

template <class TOwner>
TOwner& OwnerOf(TForm& form) {
    auto* owner = dynamic_cast<TOwner*>(&form);
    if (owner == nullptr) {
        throw std::logic_error("a binding table was used on the form '" + form.Name +
                               "', which is not of the class it was declared for");
    }
    return *owner;
}

} // namespace form_bindings_detail

// The field Member of TOwner receives the control of that name.
template <class TOwner, class TComponentClass>
TFormBindings::TField Field(std::string name, TComponentClass* TOwner::* member) {
    return TFormBindings::TField{
        std::move(name), TComponentClass::StaticClassName,
        [member](TForm& form, TComponent& component) {
            auto* typed = dynamic_cast<TComponentClass*>(&component);
            if (typed == nullptr) {
                return false;
            }
            form_bindings_detail::OwnerOf<TOwner>(form).*member = typed;
            return true;
        },
        [member](const TForm& form) {
            return form_bindings_detail::OwnerOf<TOwner>(const_cast<TForm&>(form)).*member !=
                   nullptr;
        }};
}

// A method that handles notify events (OnCreate, OnPaint, OnClick, OnTimer...).
template <class TOwner>
TFormBindings::THandler Handler(std::string name, void (TOwner::*method)(TObject*)) {
    return TFormBindings::THandler{
        std::move(name), TFormBindings::TNotifyMaker([method](TForm& form) -> TNotifyEvent {
            TOwner* owner = &form_bindings_detail::OwnerOf<TOwner>(form);
            return [owner, method](TObject* sender) {
                (owner->*method)(sender);
            };
        })};
}

// A method that handles key events (OnKeyDown).
template <class TOwner>
TFormBindings::THandler Handler(std::string name,
                                void (TOwner::*method)(TObject*, WORD&, TShiftState)) {
    return TFormBindings::THandler{
        std::move(name), TFormBindings::TKeyMaker([method](TForm& form) -> TKeyEvent {
            TOwner* owner = &form_bindings_detail::OwnerOf<TOwner>(form);
            return [owner, method](TObject* sender, WORD& key, TShiftState shift) {
                (owner->*method)(sender, key, shift);
            };
        })};
}
