#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "../graphics/icon.h"

// Decodes the size x size image of an icon file, the bytes of the named icon resource. Throws
// EResourceError naming the resource and the fault.
TIconImage DecodeIcon(std::string_view name, std::span<const std::byte> bytes, int size);
