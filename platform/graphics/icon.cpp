/*
 * Looks up an icon's bytes by name and decodes one size.
 */
#include "icon.h"

#include "../resources/resources.h"
#include "services.h"

TIconImage LoadIconImage(std::string_view name, int size) {
    return DecodeIcon(name, FindResource(name, TResourceKind::Icon), size);
}
