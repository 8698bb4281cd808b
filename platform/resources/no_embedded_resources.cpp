#include "embedded_resources.h"

// Weak, so that the table generated into an executable replaces it at link time.
[[gnu::weak]] std::span<const TEmbeddedResource> EmbeddedResources() {
    return {};
}
