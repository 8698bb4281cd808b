/*
 * Paints a form with a shape, three bevels and a right-aligned label in a headless session, then
 * checks single pixels of the result against positions worked out from the description. The form
 * is white, so a white pixel means that nothing was drawn there or that a control painted the
 * form's colour. The last test writes the framebuffer as a PNG and reads back its first bytes.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "headless_fixture.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "tools/picture_files/picture_files.h"

namespace {

class TDecorForm : public TForm {
public:
    TShape* Frame = nullptr;
    TBevel* Groove = nullptr;
    TBevel* Ridge = nullptr;
    TBevel* Rule = nullptr;
    TLabel* Right = nullptr;

    static const TFormBindings& Bindings() {
        // Each control named in the description is paired with the member that will point to it.
        // No handlers are listed, as the form has none.
        static const TFormBindings bindings{
            "TDecorForm",
            {Field("Frame", &TDecorForm::Frame), Field("Groove", &TDecorForm::Groove),
             Field("Ridge", &TDecorForm::Ridge), Field("Rule", &TDecorForm::Rule),
             Field("Right", &TDecorForm::Right)}};
        return bindings;
    }
};

constexpr std::string_view DecorDescription = R"(object DecorForm: TDecorForm
  ClientWidth = 100
  ClientHeight = 60
  Color = clWhite
  object Frame: TShape
    Left = 0
    Top = 0
    Width = 10
    Height = 8
    Pen.Width = 2
    Brush.Color = clBtnFace
  end
  object Groove: TBevel
    Left = 20
    Top = 0
    Width = 10
    Height = 10
    Shape = bsFrame
  end
  object Ridge: TBevel
    Left = 40
    Top = 0
    Width = 10
    Height = 10
    Shape = bsFrame
    Style = bsRaised
  end
  object Rule: TBevel
    Left = 60
    Top = 0
    Width = 30
    Height = 2
  end
  object Right: TLabel
    Left = 0
    Top = 20
    Width = 100
    Height = 13
    Caption = 'Score'
    Alignment = taRightJustify
    Font.Color = clBlack
  end
end
)";

class DecorationTest : public HeadlessTest {
protected:
    void SetUp() override {
        Make<TDecorForm>(DecorDescription);
        Session.Start();
    }
};

TEST_F(DecorationTest, AShapeIsOutlinedInsideItsBoxInThePenAndFilledWithTheBrush) {
    // The pen is 2 wide and the box 10 x 8, so the outline takes columns 0, 1, 8 and 9 and rows 0,
    // 1, 6 and 7. The brush fills columns 2 to 7 and rows 2 to 5. Column 10 is the first outside
    // the box.
    EXPECT_EQ(Session.Pixel(0, 0), clBlack);
    EXPECT_EQ(Session.Pixel(1, 1), clBlack);
    EXPECT_EQ(Session.Pixel(9, 7), clBlack);
    EXPECT_EQ(Session.Pixel(8, 6), clBlack);
    EXPECT_EQ(Session.Pixel(2, 2), clBtnFace);
    EXPECT_EQ(Session.Pixel(7, 5), clBtnFace);
    EXPECT_EQ(Session.Pixel(10, 0), clWhite);
}

// A lowered frame is a groove: dark outside on the top and left, light inside, and the other
// way round on the bottom and right; a raised one is the reverse.
TEST_F(DecorationTest, FramesAreEtchedGroovesOrRidges) {
    struct TProbe {
        int X, Y;
        TColor Lowered;
    };
    // Offsets within a 10 x 10 bevel. Along row 5 a lowered frame reads shadow at 0, highlight at
    // 1, shadow at 8 and highlight at 9.
    const TProbe probes[] = {
        {0, 0, clBtnShadow},    {0, 5, clBtnShadow},    {5, 0, clBtnShadow}, {1, 1, clBtnHighlight},
        {1, 5, clBtnHighlight}, {5, 1, clBtnHighlight}, {8, 5, clBtnShadow}, {9, 5, clBtnHighlight},
        {5, 8, clBtnShadow},    {5, 9, clBtnHighlight},
    };
    for (const TProbe& probe : probes) {
        // One table serves both bevels: Groove starts at column 20 and Ridge at column 40, and the
        // raised style swaps the two colours.
        const TColor raised = probe.Lowered == clBtnShadow ? clBtnHighlight : clBtnShadow;
        EXPECT_EQ(Session.Pixel(20 + probe.X, probe.Y), probe.Lowered)
            << "lowered at " << probe.X << "," << probe.Y;
        EXPECT_EQ(Session.Pixel(40 + probe.X, probe.Y), raised)
            << "raised at " << probe.X << "," << probe.Y;
    }
    EXPECT_EQ(Session.Pixel(25, 5), clWhite) << "a frame leaves its inside alone";
}

TEST_F(DecorationTest, ALoweredBoxTwoPixelsHighIsARuleDarkOverLight) {
    // The rule covers columns 60 to 89. Its two end columns are left out, because the sides of the
    // box fall there and can differ from the long edges.
    for (int x = 61; x < 89; ++x) {
        EXPECT_EQ(Session.Pixel(x, 0), clBtnShadow) << x;
        EXPECT_EQ(Session.Pixel(x, 1), clBtnHighlight) << x;
    }
}

TEST_F(DecorationTest, ALabelPaintsTheFormColourBehindItsAlignedText) {
    // Starts one past the last column, so a label that paints no text leaves it at 100 and fails
    // the second check below. Rows 20 to 32 are the label's own.
    int leftmostInk = 100;
    for (int y = 20; y < 33; ++y) {
        for (int x = 0; x < 100; ++x) {
            const TColor pixel = Session.Pixel(x, y);
            if (pixel != clWhite) {
                leftmostInk = std::min(leftmostInk, x);
            }
        }
    }
    EXPECT_GT(leftmostInk, 60) << "right-justified text starts on the left";
    EXPECT_LT(leftmostInk, 100);
}

// The picture a person looks at when an end-to-end test fails: a PNG of the whole client area.
TEST_F(DecorationTest, TheFramebufferCanBeSavedAsAPng) {
    // The process id keeps test runs at the same time from writing each other's file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("crumlet-framebuffer-" + std::to_string(getpid()) + ".png");
    WritePng(Session.Framebuffer(), file.string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks, so a failing assertion leaves no file behind.
    std::filesystem::remove(file);

    // The signature takes 8 bytes, the chunk's length and type 4 each, and width and height 4
    // each, 24 in all. Stopping here on a short file keeps the substr calls below within range.
    // The expected 0x64 and 0x3c are the form's 100 x 60.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // The header chunk's width and height, big-endian.
    EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\0\x64\0\0\0\x3c", 8));
    // The parent folder does not exist, so the file cannot be opened and the failure must surface
    // as an exception.
    const std::filesystem::path nowhere = file.parent_path() / "crumlet-no-such-folder" / "x.png";
    EXPECT_THROW(WritePng(Session.Framebuffer(), nowhere.string()), std::runtime_error);
}

} // namespace
