/*
 * Checks that a form keeps its own pixel size while its window shows each form pixel as a block of
 * scale x scale. The fixture sets the scale, makes the form and starts the session; tests then
 * compare the window's image with the form's framebuffer, or press at window pixels and look at
 * which control logged a click. The remaining tests call the scaling functions directly with
 * tables of worked cases: choosing a scale, fitting and placing a window, mapping points back and
 * copying pixels.
 */
#include <limits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/scale/display_scale.h"

namespace {

// The shared form, with a box that paints a picture a shifted block would spoil.
class TScaledForm : public TTestForm {
public:
    // The blue part of every pixel the box paints. Changing it makes a repaint visible without
    // moving anything.
    std::uint8_t Shade = 0;

    // Every pixel of the box gets a colour of its own, so a block shifted by one shows.
    void BoxPaint(TObject*) {
        TCanvas& canvas = Box->Canvas();
        for (int y = 0; y < Box->Height(); ++y) {
            for (int x = 0; x < Box->Width(); ++x) {
                // The largest coordinate is 19, and 19 * 12 is 228, so no value wraps past 255 and
                // no two pixels share a colour.
                canvas.Brush.Color = RGB(static_cast<std::uint8_t>(x * 12),
                                         static_cast<std::uint8_t>(y * 12), Shade);
                canvas.FillRect(TRect{x, y, x + 1, y + 1});
            }
        }
    }

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TScaledForm",
            {Field("Box", &TScaledForm::Box), Field("Other", &TScaledForm::Other)},
            {Handler("BoxPaint", &TScaledForm::BoxPaint),
             Handler("BoxClick", &TScaledForm::BoxClick),
             Handler("OtherClick", &TScaledForm::OtherClick)}};
        return bindings;
    }
};

// Box covers form pixels 0 to 19 each way, from the window's corner; Other 24 to 33 across and
// 4 to 13 down.
constexpr std::string_view ScaledDescription = R"(object ScaledForm: TScaledForm
  ClientWidth = 40
  ClientHeight = 30
  object Box: TPaintBox
    Width = 20
    Height = 20
    OnClick = BoxClick
    OnPaint = BoxPaint
  end
  object Other: TPaintBox
    Left = 24
    Top = 4
    Width = 10
    Height = 10
    OnClick = OtherClick
  end
end
)";

class ScaledWindowTest : public HeadlessTest {
protected:
    // Null until StartAt has run, which each test must call before it uses the form.
    TScaledForm* Form = nullptr;

    void StartAt(int scale) {
        // The scale has to be set before Start opens the window, since the backend refuses to
        // change it afterwards.
        Session.Backend().SetDisplayScale(scale);
        Form = Make<TScaledForm>(ScaledDescription);
        Session.Start();
    }

    // Every form pixel must show as a scale x scale block of the window's image.
    void ExpectBlocks(int scale) {
        const TPixelBuffer& image = Session.MainWindow().Image();
        ASSERT_EQ(image.Width(), 40 * scale);
        ASSERT_EQ(image.Height(), 30 * scale);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                // Division finds the form pixel behind a window pixel: at scale 3, window columns
                // 15 to 17 all show form column 5. Asserting stops at the first wrong pixel
                // instead of reporting thousands, but leaves only this helper, not the test that
                // called it.
                ASSERT_EQ(image.Pixel(x, y), Session.Pixel(x / scale, y / scale))
                    << "window pixel " << x << ", " << y;
            }
        }
    }
};

class EachScale : public ScaledWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(EachScale, EveryFormPixelBecomesABlockOfTheScale) {
    const int scale = GetParam();
    StartAt(scale);
    EXPECT_EQ(Session.MainWindow().Scale(), scale);
    EXPECT_EQ(Session.MainWindow().Request().ClientWidth, 40) << "the form keeps its own size";
    EXPECT_EQ(Session.Framebuffer().Width(), 40) << "the form keeps drawing at its own size";
    ExpectBlocks(scale);

    // A repaint of the box alone reaches the image in its place, and only the box is sent.
    Session.TakePresented();
    // The call above discards what the first paint presented, so the list taken after this repaint
    // holds the repaint alone.
    Form->Shade = 200;
    Form->Box->Repaint();
    const std::vector<TRect> presented = Session.TakePresented();
    ASSERT_FALSE(presented.empty());
    for (const TRect& rect : presented) {
        // A rectangle equals its intersection with the box only when it lies wholly inside it.
        EXPECT_EQ(rect.Intersect(Form->Box->BoundsRect()), rect);
    }
    // Proves the new shade reached the framebuffer. Without this, a repaint that did nothing would
    // leave framebuffer and image equally stale, and the block check would still pass.
    ASSERT_EQ(Session.Pixel(5, 5).B, 200);
    ExpectBlocks(scale);
}

INSTANTIATE_TEST_SUITE_P(DisplayScale, EachScale, ::testing::Values(1, 2, 3));

TEST_F(ScaledWindowTest, AClickAtScaledPixelsReachesTheControlBeneath) {
    StartAt(2);
    // Press and release are in window pixels, at twice the form's coordinates; Clicks is the whole
    // log expected after the pair.
    struct TCase {
        TPoint Press;
        TPoint Release;
        std::vector<std::string> Clicks;
    };
    // Halving gives the form pixel: 39 becomes 19, the box's last, while 48 and 67 become 24 and
    // 33, the first and last columns of Other, and 68 becomes 34, just past it.
    const std::vector<TCase> cases = {
        {{0, 0}, {0, 0}, {"box"}},
        {{39, 39}, {39, 39}, {"box"}},
        // Form pixel 20 lies just outside the box.
        {{40, 10}, {40, 10}, {}},
        {{48, 8}, {48, 8}, {"other"}},
        {{67, 27}, {67, 27}, {"other"}},
        {{68, 27}, {68, 27}, {}},
        // Released a window pixel left of the window: outside the box, not in its first column.
        {{10, 10}, {-1, 10}, {}},
        {{10, 10}, {10, -1}, {}},
        // Pressed in the box, released at the box's far pixel: still inside.
        {{10, 10}, {39, 0}, {"box"}},
    };
    for (const TCase& c : cases) {
        // All cases share one form, so clicks from the case before must go first.
        Form->Log.clear();
        Session.Press(c.Press.X, c.Press.Y);
        Session.Release(c.Release.X, c.Release.Y);
        EXPECT_EQ(Form->Log, c.Clicks) << "pressed at " << c.Press.X << ", " << c.Press.Y
                                       << ", released at " << c.Release.X << ", " << c.Release.Y;
    }
}

TEST_F(ScaledWindowTest, TheScaleIsAWholeNumberSetBeforeAnyWindowOpens) {
    EXPECT_THROW(Session.Backend().SetDisplayScale(0), std::invalid_argument);
    EXPECT_THROW(Session.Backend().SetDisplayScale(-2), std::invalid_argument);
    StartAt(2);
    // Once the window is open even a valid scale is refused, and the refusal leaves the old one in
    // force.
    EXPECT_THROW(Session.Backend().SetDisplayScale(1), std::logic_error);
    EXPECT_EQ(Session.MainWindow().Scale(), 2);
}

TEST(DisplayScaleFor, GivesWholeScalesFromTheDensity) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // 96 dpi counts as scale 1. Fractions drop, so 144 gives 1 and 280 gives 2, but a density just
    // short of a whole step is taken as that step: 191 gives 2 where 189 does not. Zero, negative
    // and non-finite densities fall back to 1, and large finite ones stop at 8.
    const std::vector<std::pair<double, int>> cases = {
        {0, 1},   {-192, 1}, {nan, 1}, {infinity, 1}, {72, 1},    {96, 1},
        {144, 1}, {189, 1},  {191, 2}, {192, 2},      {193, 2},   {280, 2},
        {288, 3}, {384, 4},  {768, 8}, {2000, 8},     {1e300, 8},
    };
    for (const auto& [dpi, scale] : cases) {
        EXPECT_EQ(DisplayScaleFor(dpi), scale) << dpi << " dpi";
    }
}

// At scale 2 the 353 x 412 area needs 706 x 824, which fits a screen of exactly that size and
// drops to 1 when one column is missing. Scale 3 needs 1059 x 1236, too tall for 1000 rows, so 2
// is used. The result never falls below 1, even for an empty screen.
TEST(ScaleThatFits, StepsDownUntilTheWindowFitsTheScreen) {
    // The main window's client area on screens of several sizes.
    const std::vector<std::tuple<int, TRect, int>> cases = {
        {2, TRect{0, 0, 1600, 1200}, 2}, {2, TRect{0, 0, 706, 824}, 2},
        {2, TRect{0, 0, 705, 824}, 1},   {2, TRect{0, 0, 1024, 768}, 1},
        {3, TRect{0, 0, 1600, 1000}, 2}, {4, TRect{0, 28, 3840, 2160}, 4},
        {1, TRect{0, 0, 200, 100}, 1},   {3, TRect{0, 0, 0, 0}, 1},
    };
    for (const auto& [asked, screen, fits] : cases) {
        EXPECT_EQ(ScaleThatFits(asked, 353, 412, screen), fits)
            << "scale " << asked << " on " << screen.Width() << " x " << screen.Height();
    }
}

// Each axis is placed by itself within the usable area. With rows 28 to 768 the top is 28 + (740 -
// 412) / 2 = 192, and with columns 64 to 1024 the left is 64 + (960 - 353) / 2 = 367, the half
// pixel dropped. An axis that is too short starts at the area's own edge.
TEST(WindowPlace, CentresAWindowThatFitsAndPinsOneThatDoesNotToTheTopLeft) {
    // The main window's client area on screens and usable areas of several sizes.
    const std::vector<std::tuple<TRect, TPoint>> cases = {
        {TRect{0, 0, 1024, 768}, {335, 178}}, {TRect{0, 28, 1024, 768}, {335, 192}},
        {TRect{0, 0, 353, 412}, {0, 0}},      {TRect{0, 0, 320, 240}, {0, 0}},
        {TRect{0, 24, 320, 240}, {0, 24}},    {TRect{0, 0, 320, 1000}, {0, 294}},
        {TRect{64, 0, 1024, 300}, {367, 0}},
    };
    for (const auto& [area, place] : cases) {
        EXPECT_EQ(WindowPlace(353, 412, area), place)
            << "usable area " << area.Left << ", " << area.Top << ", " << area.Right << ", "
            << area.Bottom;
    }
}

// A place moves only as far as it must. On 800 x 600 the left becomes 800 - 376 = 424, while the
// top stays at 342, as 342 + 256 = 598 still fits. If the window is larger than the area, the top
// left edge wins over the bottom right.
TEST(DesignedPlace, KeepsTheWindowWhollyOnTheScreenOrPinsItToTheTopLeft) {
    // A window of 376 x 256 designed at several places, on screens of several sizes.
    const std::vector<std::tuple<TPoint, TRect, TPoint>> cases = {
        {{504, 342}, TRect{0, 0, 1024, 768}, {504, 342}},
        {{504, 342}, TRect{0, 0, 800, 600}, {424, 342}},
        {{504, 342}, TRect{0, 28, 800, 500}, {424, 244}},
        {{504, 342}, TRect{0, 0, 320, 240}, {0, 0}},
        {{-50, -20}, TRect{0, 24, 1024, 768}, {0, 24}},
        {{900, 10}, TRect{64, 0, 1024, 768}, {648, 10}},
    };
    for (const auto& [designed, area, place] : cases) {
        EXPECT_EQ(DesignedPlace(designed, 376, 256, area), place)
            << "designed at " << designed.X << ", " << designed.Y << " on usable area " << area.Left
            << ", " << area.Top << ", " << area.Right << ", " << area.Bottom;
    }
}

// Plain integer division would turn -1 / 2 into 0 and so put a point left of the window into its
// first column. Rounding down gives -1, and -3 at scale 2 gives -2; exact multiples such as -3 at
// scale 3 stay exact.
TEST(FormPointOf, RoundsTowardsTheWindowsTopLeft) {
    const std::vector<std::tuple<TPoint, int, TPoint>> cases = {
        {{0, 0}, 1, {0, 0}},   {{-1, 7}, 1, {-1, 7}}, {{0, 0}, 2, {0, 0}},
        {{1, 1}, 2, {0, 0}},   {{2, 3}, 2, {1, 1}},   {{-1, -2}, 2, {-1, -1}},
        {{-3, 5}, 2, {-2, 2}}, {{8, -4}, 3, {2, -2}}, {{-3, -4}, 3, {-1, -2}},
    };
    for (const auto& [window, scale, form] : cases) {
        EXPECT_EQ(FormPointOf(window, scale), form)
            << window.X << ", " << window.Y << " at scale " << scale;
    }
}

// A 4 x 3 framebuffer at scale 2 needs exactly 8 x 6, so an image one row short is refused, as is
// the 8 x 6 one at scale 3, which needs 12 x 9.
TEST(ScalePixels, RefusesAnImageOfTheWrongSizeOrAScaleBelowOne) {
    const TPixelBuffer framebuffer(4, 3);
    TPixelBuffer image(8, 6);
    TPixelBuffer wrong(8, 5);
    EXPECT_THROW(ScalePixels(framebuffer, framebuffer.Bounds(), 2, wrong), std::invalid_argument);
    EXPECT_THROW(ScalePixels(framebuffer, framebuffer.Bounds(), 3, image), std::invalid_argument);
    EXPECT_THROW(ScalePixels(framebuffer, framebuffer.Bounds(), 0, image), std::invalid_argument);
    // A rectangle reaching past the framebuffer on every side is accepted, unlike a wrong image
    // size.
    EXPECT_NO_THROW(ScalePixels(framebuffer, TRect{-5, -5, 50, 50}, 2, image));
}

} // namespace
