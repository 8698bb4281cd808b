/*
 * Checks the lookup of files embedded in the program, from a form, a bitmap and two fonts to the
 * errors for names that are not there. Text turns a found span into a string and ErrorOf turns a
 * failed lookup into its message, so the tests can compare either as plain text.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "fixtures/windows_images.h"
#include "platform/resources/resources.h"

namespace {

std::string Text(std::span<const std::byte> bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// An exception of another type passes through and fails the test. A lookup that succeeds gives "no
// error", which matches none of the expected messages.
std::string ErrorOf(std::string_view name, TResourceKind kind) {
    try {
        FindResource(name, kind);
    } catch (const EResourceError& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(FindResource, GivesTheEmbeddedFileByteForByte) {
    EXPECT_EQ(Text(FindResource("TFORMSAMPLE", TResourceKind::Form)),
              "object FormSample: TFormSample\n  Caption = 'Sample'\nend\n");
    const std::vector<std::byte> written = IndexedBitmapFile(SamplePicture(7, 5, 17));
    const std::span<const std::byte> embedded = FindResource("INDEXED", TResourceKind::Bitmap);
    // Giving both ends of both ranges compares the lengths too, so a file cut short fails instead
    // of matching as a prefix.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), written.begin(), written.end()));
}

TEST(FindResource, EveryProgramCarriesTheFonts) {
    for (const char* name : {"LIBERATION_SANS", "LIBERATION_SANS_BOLD"}) {
        const std::span<const std::byte> font = FindResource(name, TResourceKind::Font);
        // The test must stop here on a shorter span, because first(4) needs four bytes.
        ASSERT_GE(font.size(), 4u) << name;
        // A TrueType file starts with the version 1.0 tag.
        EXPECT_EQ(Text(font.first(4)), std::string("\0\1\0\0", 4)) << name;
    }
}

TEST(FindResource, NamesTheResourceAndKindThatAreMissing) {
    struct Case {
        std::string_view Name;
        TResourceKind Kind;
        std::string Expected;
    };
    // A name held under another kind gets a message naming that kind. Lookup minds upper and lower
    // case, so "indexed" counts as absent although "INDEXED" is there.
    const Case cases[] = {
        {"WELL_BRICKS", TResourceKind::Bitmap,
         "the bitmap resource 'WELL_BRICKS' is missing: the program was built without it"},
        {"TFORMSAMPLE", TResourceKind::Bitmap,
         "the bitmap resource 'TFORMSAMPLE' is missing: the program holds 'TFORMSAMPLE' as a "
         "form resource"},
        {"INDEXED", TResourceKind::Icon,
         "the icon resource 'INDEXED' is missing: the program holds 'INDEXED' as a bitmap "
         "resource"},
        {"indexed", TResourceKind::Bitmap,
         "the bitmap resource 'indexed' is missing: the program was built without it"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.Name, c.Kind), c.Expected);
    }
}
