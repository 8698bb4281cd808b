#pragma once

#include "description_tree.h"
#include "read_context.h"

// Sets a property of the window itself. Throws TReadFailure for a property a window lacks.
void SetFormProperty(const TDescriptionProperty& property, const TReadContext& context);
