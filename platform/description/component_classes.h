#pragma once

#include <string_view>

#include "../component.h"
#include "../form.h"
#include "description_tree.h"
#include "read_context.h"

// The kinds of component a description can place on a window, and what each lets it set.
struct TComponentClass {
    std::string_view Name;
    TComponent* (*Create)(TForm& form);
    // Throws TReadFailure for a property the class lacks or a value it cannot take.
    void (*SetProperty)(TComponent& component, const TDescriptionProperty& property,
                        const TReadContext& context);
};

// Null for a class no description can name.
const TComponentClass* FindComponentClass(std::string_view name);
