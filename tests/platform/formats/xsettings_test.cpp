/*
 * Checks the XSettings parser against property bytes built by hand, then the double-click limits
 * taken from parsed settings. TPropertyBytes appends header, names and values in a chosen byte
 * order, and its methods return the builder so that calls chain in the order the bytes must have.
 * The header's count is given up front and is not tied to the settings appended, which lets tests
 * claim more settings than they write. Error tests compare message text, including byte offsets,
 * so a change to the layout or the wording shows up here.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/formats/xsettings.h"

namespace {

// Builds the property's bytes as a settings manager writes them, in either byte order.
class TPropertyBytes {
public:
    // Writes the 12-byte header: the byte order, 3 bytes of filler, a 4-byte number that no
    // expected result holds, and the count. The first setting therefore starts at byte 12.
    explicit TPropertyBytes(bool mostSignificantFirst, std::uint32_t count)
        : mostSignificantFirst_(mostSignificantFirst) {
        Card(mostSignificantFirst ? 1 : 0, 1);
        Card(0, 3);
        Card(42, 4);
        Card(count, 4);
    }

    // Appends the low size bytes of value, at most 4, in the chosen order. With value 0x1122 and
    // size 2, the shifts are 8 then 0 for most significant first, giving 11 22, and 0 then 8
    // otherwise, giving 22 11.
    TPropertyBytes& Card(std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            const std::size_t shift = 8 * (mostSignificantFirst_ ? size - 1 - i : i);
            bytes_.push_back(static_cast<unsigned char>(value >> shift));
        }
        return *this;
    }
    TPropertyBytes& Padded(const std::string& text) {
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        // Zero bytes fill the text up to a multiple of 4. Five characters get 3 more; the outer %
        // 4 makes a text of 8 get none instead of 4.
        bytes_.resize(bytes_.size() + (4 - text.size() % 4) % 4, 0);
        return *this;
    }
    // Writes what every kind of setting begins with. The length is that of the name without its
    // padding, and the 4 bytes after the name turn up in no expected setting, so the parser has to
    // step over them. For "Net/A" this comes to 1 + 1 + 2 + 8 + 4 = 16 bytes.
    TPropertyBytes& Head(std::uint32_t type, const std::string& name) {
        Card(type, 1).Card(0, 1).Card(static_cast<std::uint32_t>(name.size()), 2).Padded(name);
        return Card(7, 4);
    }
    TPropertyBytes& Integer(const std::string& name, std::int32_t value) {
        // The cast keeps the bit pattern of a negative number: -3 is written as 0xFFFFFFFD.
        return Head(0, name).Card(static_cast<std::uint32_t>(value), 4);
    }
    TPropertyBytes& String(const std::string& name, const std::string& value) {
        return Head(1, name).Card(static_cast<std::uint32_t>(value.size()), 4).Padded(value);
    }

    const std::vector<unsigned char>& Bytes() const { return bytes_; }

private:
    bool mostSignificantFirst_;
    std::vector<unsigned char> bytes_;
};

// Returns the parser's message, or a fixed text when it accepts the bytes, so that an unexpected
// success fails the comparison readably. Exceptions of other kinds pass through and fail the test.
std::string ErrorOf(const std::vector<unsigned char>& bytes) {
    try {
        ParseXSettings(bytes);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(XSettingsTest, ReadsEveryKindOfSettingInBothByteOrders) {
    for (const bool mostSignificantFirst : {false, true}) {
        TPropertyBytes property(mostSignificantFirst, 4);
        property.Integer("Net/DoubleClickTime", 250)
            .String("Net/ThemeName", "Plain")
            .Integer("Gtk/Offset", -3)
            .Head(2, "Net/Colour")
            .Card(0x1111, 2)
            .Card(0x2222, 2)
            .Card(0x3333, 2)
            .Card(0xFFFF, 2);
        const TXSettings expected{
            {"Net/DoubleClickTime", std::int32_t{250}},
            {"Net/ThemeName", std::string("Plain")},
            {"Gtk/Offset", std::int32_t{-3}},
            {"Net/Colour", TXSettingColor{{0x1111, 0x2222, 0x3333, 0xFFFF}}},
        };
        EXPECT_EQ(ParseXSettings(property.Bytes()), expected)
            << (mostSignificantFirst ? "most" : "least") << " significant byte first";
    }
    // A header alone with a count of 0 is valid and gives no settings.
    EXPECT_TRUE(ParseXSettings(TPropertyBytes(false, 0).Bytes()).empty());
}

TEST(XSettingsTest, BytesCutShortAnywhereAreAnErrorThatSaysWhere) {
    TPropertyBytes property(false, 2);
    property.String("Net/ThemeName", "Plain").Integer("Net/DoubleClickDistance", 8);
    const std::vector<unsigned char>& whole = property.Bytes();
    // Stops one byte short of the whole, so each cut lacks something, be it header, name, padding
    // or value.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::vector<unsigned char> cut(whole.begin(), whole.begin() + size);
        const std::string error = ErrorOf(cut);
        // The error names the byte where the missing part starts and what is left from there.
        const std::size_t at = error.rfind(" at byte ");
        ASSERT_NE(at, std::string::npos) << "cut to " << size << " bytes: " << error;
        // The marker " at byte " is 9 characters long, and rfind takes the last one because the
        // offset ends the message. For 44 bytes with the missing part at 44, what is left is 44 -
        // 44 = 0.
        const std::size_t where = std::stoul(error.substr(at + 9));
        EXPECT_LE(where, size) << error;
        EXPECT_NE(error.find("only " + std::to_string(size - where) + " are left"),
                  std::string::npos)
            << "cut to " << size << " bytes: " << error;
    }
    EXPECT_EQ(ErrorOf(TPropertyBytes(false, 2).Integer("Net/DoubleClickTime", 250).Bytes()),
              "the desktop's settings (XSettings, 44 bytes) are not readable: the type of "
              "setting 2 of 2 needs 1 byte, but only 0 are left at byte 44");
}

TEST(XSettingsTest, LengthsThatClaimMoreThanThereIsAreAnErrorThatNamesThem) {
    struct TCase {
        const char* Name;
        std::vector<unsigned char> Bytes;
        std::string Expected;
    };
    // Offsets follow from the layout: the header takes 12 bytes and an integer setting named
    // "Net/A" takes 16 + 4 = 20, so a second setting starts at 32. The string case also reaches
    // its data at 32, after a 16-byte head and a 4-byte length.
    const TCase cases[] = {
        {"a name longer than the rest",
         TPropertyBytes(false, 1).Card(0, 1).Card(0, 1).Card(0xFFFF, 2).Padded("Net/A").Bytes(),
         "the name of setting 1 of 1 needs 65535 bytes, but only 8 are left at byte 16"},
        {"a string longer than the rest",
         TPropertyBytes(true, 1).Head(1, "Net/A").Card(0xFFFFFFFF, 4).Padded("x").Bytes(),
         "the string of \"Net/A\" needs 4294967295 bytes, but only 4 are left at byte 32"},
        {"more settings than there are", TPropertyBytes(false, 1000000).Integer("Net/A", 1).Bytes(),
         "the type of setting 2 of 1000000 needs 1 byte, but only 0 are left at byte 32"},
        {"an unknown byte order",
         {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "the byte order is 2, neither 0 (least significant first) nor 1 (most significant "
         "first), at byte 0"},
        {"an unknown type", TPropertyBytes(false, 1).Head(3, "Net/A").Card(1, 4).Bytes(),
         "setting \"Net/A\" has type 3, not 0 (integer), 1 (string) or 2 (colour), at byte 12"},
        {"a setting twice",
         TPropertyBytes(false, 2).Integer("Net/A", 1).Integer("Net/A", 2).Bytes(),
         "setting \"Net/A\" comes a second time at byte 32"},
    };
    for (const TCase& c : cases) {
        const std::string error = ErrorOf(c.Bytes);
        EXPECT_NE(error.find(c.Expected), std::string::npos) << c.Name << ": " << error;
    }
}

TEST(XSettingsTest, TheDoubleClickLimitsAreTheDesktopsWhereItSetsThem) {
    // Each limit falls back by itself, to 400 ms or 5 pixels, when its setting is absent, and
    // other settings are ignored. A distance of 0 is allowed, while a time must be at least 1.
    EXPECT_EQ(DoubleClickLimitsOf({}), (TDoubleClickLimits{400, 5}));
    EXPECT_EQ(DoubleClickLimitsOf({{"Net/DoubleClickTime", std::int32_t{250}},
                                   {"Net/DoubleClickDistance", std::int32_t{0}}}),
              (TDoubleClickLimits{250, 0}));
    EXPECT_EQ(DoubleClickLimitsOf({{"Net/DoubleClickDistance", std::int32_t{12}},
                                   {"Net/CursorBlinkTime", std::int32_t{1200}}}),
              (TDoubleClickLimits{400, 12}));

    struct TBadCase {
        TXSettings Settings;
        const char* Expected;
    };
    const TBadCase bad[] = {
        {{{"Net/DoubleClickTime", std::string("fast")}},
         "the desktop's setting Net/DoubleClickTime is not a number"},
        {{{"Net/DoubleClickTime", std::int32_t{0}}},
         "the desktop's setting Net/DoubleClickTime is 0, less than 1"},
        {{{"Net/DoubleClickDistance", std::int32_t{-1}}},
         "the desktop's setting Net/DoubleClickDistance is -1, less than 0"},
        {{{"Net/DoubleClickDistance", TXSettingColor{}}},
         "the desktop's setting Net/DoubleClickDistance is not a number"},
    };
    for (const TBadCase& c : bad) {
        try {
            DoubleClickLimitsOf(c.Settings);
            // Without this, a bad setting that raised no error would pass unnoticed.
            ADD_FAILURE() << "no error for: " << c.Expected;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.Expected);
        }
    }
}
