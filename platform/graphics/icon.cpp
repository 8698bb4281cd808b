#include "icon.h"

#include "icon_decoder.h"
#include "resources.h"

TIconImage LoadIconImage(std::string_view name, int size) {
    return DecodeIcon(name, FindResource(name, TResourceKind::Icon), size);
}
