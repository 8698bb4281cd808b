#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// Files from resources/ travel inside the executable, looked up by name and kind.
enum class TResourceKind { Bitmap, Icon, Form, Font };

class EResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "bitmap", "icon", "form" or "font", for messages.
std::string_view ResourceKindName(TResourceKind kind);

// The bytes of the named resource. Throws EResourceError naming the resource and its kind when
// the executable holds no such resource.
std::span<const std::byte> FindResource(std::string_view name, TResourceKind kind);
