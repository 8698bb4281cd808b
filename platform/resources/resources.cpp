/*
 * Finds a file carried in the executable by walking the table from EmbeddedResources and comparing
 * name and kind, and turns a miss into an EResourceError.
 */
#include "resources.h"

// Weak, so that the table generated into an executable replaces it at link time.
[[gnu::weak]] std::span<const TEmbeddedResource> EmbeddedResources() {
    // With an empty table, every FindResource call ends in its last throw.
    return {};
}

namespace {

// "bitmap", "icon", "form" or "font", for messages.
std::string ResourceKindName(TResourceKind kind) {
    switch (kind) {
    case TResourceKind::Bitmap:
        return "bitmap";
    case TResourceKind::Icon:
        return "icon";
    case TResourceKind::Form:
        return "form";
    case TResourceKind::Font:
        return "font";
    }
    return "unknown";
}

} // namespace

std::span<const std::byte> FindResource(std::string_view name, TResourceKind kind) {
    // Remembers a resource of the right name but another kind, so asking for a Bitmap stored as an
    // Icon reports the kind mismatch instead of an absent file.
    const TEmbeddedResource* sameName = nullptr;
    for (const TEmbeddedResource& resource : EmbeddedResources()) {
        if (resource.Name == name) {
            if (resource.Kind == kind) {
                return resource.Bytes;
            }
            sameName = &resource;
        }
    }
    // Built after the loop, so a successful lookup formats no text.
    const std::string wanted = ResourceKindName(kind) + " resource '" + std::string(name) + "'";
    if (sameName != nullptr) {
        throw EResourceError("the " + wanted + " is missing: the program holds '" +
                             std::string(name) + "' as a " + ResourceKindName(sameName->Kind) +
                             " resource");
    }
    throw EResourceError("the " + wanted + " is missing: the program was built without it");
}
