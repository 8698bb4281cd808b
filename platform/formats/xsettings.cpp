/*
 * Turns the bytes of an XSettings property into a map of typed values, and takes the double-click
 * limits from such a map. TSettingsReader moves one offset forward, so its calls must follow the
 * layout, and the byte order must be set before any wider number is read. ParseXSettings drives it
 * and leaves each value to ReadValue. A fault ends the parse with an exception, so no partial map
 * is returned.
 */
#include "xsettings.h"

#include <stdexcept>

namespace {

constexpr std::string_view DoubleClickTime = "Net/DoubleClickTime";
constexpr std::string_view DoubleClickDistance = "Net/DoubleClickDistance";

// Takes the property apart front to back; every read first checks that the bytes are there.
class TSettingsReader {
public:
    explicit TSettingsReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    std::size_t Offset() const { return offset_; }
    void SetMostSignificantFirst(bool first) { mostSignificantFirst_ = first; }

    // Gathers the value from its highest byte down: 01 02 gives 0x0102 with the most significant
    // byte first and 0x0201 otherwise. More than four bytes would push the upper ones out of the
    // result.
    std::uint32_t Unsigned(std::size_t size, std::string_view what) {
        Need(size, what);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t byte = mostSignificantFirst_ ? i : size - 1 - i;
            value = value << 8 | bytes_[offset_ + byte];
        }
        offset_ += size;
        return value;
    }

    // Strings are padded to a whole number of four-byte units.
    std::string Text(std::uint64_t length, const std::string& what) {
        // Checked before the string is built, so a false length cannot cause a huge allocation.
        Need(length, what);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
        // A length of 5 gives (4 - 1) % 4 = 3. The outer remainder turns the 4 that a length of 8
        // would give into 0.
        const std::uint64_t padding = (4 - length % 4) % 4;
        offset_ += length;
        Need(padding, "the padding after " + what);
        offset_ += padding;
        return text;
    }

    [[noreturn]] void Fail(std::size_t at, const std::string& problem) const {
        throw std::runtime_error(
            "the desktop's settings (XSettings, " + std::to_string(bytes_.size()) +
            " bytes) are not readable: " + problem + " at byte " + std::to_string(at));
    }

private:
    void Need(std::uint64_t size, std::string_view what) const {
        // The offset grows only by amounts that have passed this test, so it stays within the
        // bytes and the subtraction cannot wrap.
        if (size > bytes_.size() - offset_) {
            Fail(offset_, std::string(what) + " needs " + std::to_string(size) +
                              (size == 1 ? " byte" : " bytes") + ", but only " +
                              std::to_string(bytes_.size() - offset_) + " are left");
        }
    }

    std::span<const unsigned char> bytes_;
    std::size_t offset_ = 0;
    bool mostSignificantFirst_ = false;
};

// `at` is where the setting begins, so an unknown type is reported at its type byte and not where
// reading has got to.
TXSettingValue ReadValue(TSettingsReader& reader, std::uint32_t type, const std::string& name,
                         std::size_t at) {
    const std::string of = " of \"" + name + "\"";
    switch (type) {
    case 0:
        // The cast keeps the bit pattern, so four FF bytes become -1.
        return static_cast<std::int32_t>(reader.Unsigned(4, "the integer" + of));
    case 1: {
        const std::uint32_t length = reader.Unsigned(4, "the length of the string" + of);
        return reader.Text(length, "the string" + of);
    }
    case 2: {
        TXSettingColor color;
        for (std::uint16_t& channel : color) {
            channel = static_cast<std::uint16_t>(reader.Unsigned(2, "the colour" + of));
        }
        return color;
    }
    default:
        reader.Fail(at, "setting \"" + name + "\" has type " + std::to_string(type) +
                            ", not 0 (integer), 1 (string) or 2 (colour),");
    }
}

// Only a missing setting yields the fallback, which is not compared with `least`. A setting that
// is present but of another type or too small throws.
std::int32_t IntegerSetting(const TXSettings& settings, std::string_view name,
                            std::int32_t fallback, std::int32_t least) {
    const auto it = settings.find(std::string(name));
    if (it == settings.end()) {
        return fallback;
    }
    const std::int32_t* value = std::get_if<std::int32_t>(&it->second);
    if (value == nullptr) {
        throw std::runtime_error("the desktop's setting " + std::string(name) + " is not a number");
    }
    if (*value < least) {
        throw std::runtime_error("the desktop's setting " + std::string(name) + " is " +
                                 std::to_string(*value) + ", less than " + std::to_string(least));
    }
    return *value;
}

} // namespace

TXSettings ParseXSettings(std::span<const unsigned char> bytes) {
    TSettingsReader reader(bytes);
    // A single byte reads the same in either order, so this works before the order is known.
    const std::uint32_t order = reader.Unsigned(1, "the byte order");
    if (order > 1) {
        reader.Fail(0, "the byte order is " + std::to_string(order) +
                           ", neither 0 (least significant first) nor 1 (most significant first),");
    }
    reader.SetMostSignificantFirst(order == 1);
    reader.Unsigned(3, "the unused bytes after the byte order");
    reader.Unsigned(4, "the serial");
    const std::uint32_t count = reader.Unsigned(4, "the number of settings");
    TXSettings settings;
    // Nothing is reserved for the count, so one that is too large simply fails at the first read
    // past the end.
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = reader.Offset();
        const std::string which =
            "setting " + std::to_string(i + 1) + " of " + std::to_string(count);
        const std::uint32_t type = reader.Unsigned(1, "the type of " + which);
        reader.Unsigned(1, "the unused byte of " + which);
        const std::uint32_t length = reader.Unsigned(2, "the name length of " + which);
        std::string name = reader.Text(length, "the name of " + which);
        reader.Unsigned(4, "the serial of \"" + name + "\"");
        TXSettingValue value = ReadValue(reader, type, name, at);
        // The name is copied into the map, not moved, because the message below still needs it.
        // emplace keeps the first value of a repeated name and returns false.
        if (!settings.emplace(name, std::move(value)).second) {
            reader.Fail(at, "setting \"" + name + "\" comes a second time");
        }
    }
    return settings;
}

TDoubleClickLimits DoubleClickLimitsOf(const TXSettings& settings) {
    // Made with the conventional limits, each kept where the desktop sets none.
    TDoubleClickLimits limits;
    // The minimum of 1 rules out negative times, which would become huge in the unsigned cast. A
    // distance may be 0.
    limits.Milliseconds = static_cast<std::uint64_t>(IntegerSetting(
        settings, DoubleClickTime, static_cast<std::int32_t>(limits.Milliseconds), 1));
    limits.Distance = IntegerSetting(settings, DoubleClickDistance, limits.Distance, 0);
    return limits;
}
