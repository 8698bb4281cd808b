#include "read_description.h"

#include <map>

#include "component_classes.h"
#include "description_parser.h"
#include "form_properties.h"
#include "read_context.h"
#include "read_failure.h"

namespace {

void CheckClass(const TDescriptionObject& root, const TFormBindings& bindings) {
    if (root.ClassName != bindings.ClassName()) {
        throw TReadFailure{root.Line, "the description is of " + root.ClassName +
                                          ", but is read into a " + bindings.ClassName()};
    }
}

void ReadControl(const TDescriptionObject& object, const TReadContext& context) {
    const TFormBindings& bindings = context.Bindings();
    const TComponentClass* componentClass = FindComponentClass(object.ClassName);
    if (componentClass == nullptr) {
        throw TReadFailure{object.Line,
                           "unknown class '" + object.ClassName + "' for '" + object.Name + "'"};
    }
    const TFormBindings::TField* field = bindings.FindField(object.Name);
    if (field == nullptr) {
        throw TReadFailure{object.Line, "unknown field '" + object.Name + "': " +
                                            bindings.ClassName() + " declares no such field"};
    }
    if (!object.Children.empty()) {
        throw TReadFailure{object.Children.front().Line, "'" + object.Name + "' is a " +
                                                             object.ClassName +
                                                             " and cannot hold other objects"};
    }
    TComponent* component = componentClass->Create(context.Form());
    component->Name = object.Name;
    if (!field->Assign(context.Form(), *component)) {
        throw TReadFailure{object.Line, "field '" + object.Name + "' of " + bindings.ClassName() +
                                            " is a " + std::string(field->ClassName) + ", not a " +
                                            object.ClassName};
    }
    for (const TDescriptionProperty& property : object.Properties) {
        componentClass->SetProperty(*component, property, context);
    }
}

void Read(TForm& form, const TFormBindings& bindings, std::string_view text) {
    const TDescriptionObject root = ParseDescription(text);
    CheckClass(root, bindings);
    const TReadContext context(form, bindings);
    form.Name = root.Name;
    for (const TDescriptionProperty& property : root.Properties) {
        SetFormProperty(property, context);
    }
    std::map<std::string, int, std::less<>> seen;
    for (const TDescriptionObject& child : root.Children) {
        if (auto [earlier, fresh] = seen.emplace(child.Name, child.Line); !fresh) {
            throw TReadFailure{child.Line, "'" + child.Name + "' is named twice, first on line " +
                                               std::to_string(earlier->second)};
        }
        ReadControl(child, context);
    }
    for (const TFormBindings::TField& field : bindings.Fields()) {
        if (!field.Filled(form)) {
            throw TReadFailure{root.EndLine, "field '" + field.Name + "' (" +
                                                 std::string(field.ClassName) + ") of " +
                                                 bindings.ClassName() +
                                                 " has no object in the description"};
        }
    }
}

} // namespace

EDescriptionError::EDescriptionError(std::string_view description, int line,
                                     const std::string& message)
    : std::runtime_error(std::string(description) + ":" + std::to_string(line) + ": " + message),
      description_(description), line_(line) {}

void ReadDescription(TForm& form, const TFormBindings& bindings, std::string_view name,
                     std::string_view text) {
    try {
        Read(form, bindings, text);
    } catch (const TReadFailure& failure) {
        throw EDescriptionError(name, failure.Line, failure.Message);
    }
}
