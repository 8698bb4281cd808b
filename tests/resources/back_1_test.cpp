/*
 * Measures the well's background picture in horizontal bands, by mean colour and by how much the
 * brightness varies within a band. The picture is decoded once for the suite and the tests only
 * read it, so their order does not matter. The limits describe a look rather than exact pixels,
 * which leaves room to redraw the picture within them.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/graphics/services.h"
#include "resource_path.h"

namespace {

struct TAverage {
    double R = 0;
    double G = 0;
    double B = 0;
    // Spread of the brightness about its mean: how much texture the band shows.
    double Spread = 0;
};

// Takes the rows from top up to but not including bottom. The range must hold at least one row,
// since the sums are divided by the pixel count.
TAverage AverageOfRows(const TPixelBuffer& picture, int top, int bottom) {
    TAverage average;
    double brightnessSum = 0;
    double brightnessSquares = 0;
    const double count = static_cast<double>(picture.Width() * (bottom - top));
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const TColor colour = picture.Pixel(x, y);
            average.R += colour.R / count;
            average.G += colour.G / count;
            average.B += colour.B / count;
            const double brightness = (colour.R + colour.G + colour.B) / 3.0;
            brightnessSum += brightness;
            brightnessSquares += brightness * brightness;
        }
    }
    const double mean = brightnessSum / count;
    // Standard deviation, as the mean of the squares less the square of the mean. With half the
    // pixels at 100 and half at 110, that is 11050 - 11025 = 25, a spread of 5.
    average.Spread = std::sqrt(brightnessSquares / count - mean * mean);
    return average;
}

class WellBackground : public testing::Test {
protected:
    static void SetUpTestSuite() { Picture = DecodeBitmap("BACK_1", ResourceBytes("BACK_1.bmp")); }
    static inline TPixelBuffer Picture;
};

// Only the top 320 rows are ever seen in the well.
constexpr int VisibleRows = 320;
// Divides the 320 visible rows into ten whole bands, the last starting at row 288.
constexpr int Band = 32;

TEST_F(WellBackground, ShadesFromPalePeachAtTheTopToDeepOrangeAtTheBottom) {
    const TAverage top = AverageOfRows(Picture, 0, Band);
    const TAverage bottom = AverageOfRows(Picture, VisibleRows - Band, VisibleRows);

    EXPECT_GT(top.R, 230);
    EXPECT_GT(top.G, 195);
    EXPECT_GT(top.B, 150);
    EXPECT_GT(top.R, top.G);
    EXPECT_GT(top.G, top.B);

    EXPECT_GT(bottom.R, 200);
    EXPECT_GT(bottom.G, 90);
    EXPECT_LT(bottom.G, 160);
    EXPECT_LT(bottom.B, 80);

    // The margin is on the sum of three channels, so it averages 50 a channel.
    EXPECT_GT(top.R + top.G + top.B, bottom.R + bottom.G + bottom.B + 150)
        << "much paler at the top";
}

TEST_F(WellBackground, DarkensStepByStepDownTheWell) {
    // Above the 255 an 8-bit channel can reach, so the first band passes; after that, equal greens
    // fail.
    double previousGreen = 256;
    for (int top = 0; top + Band <= VisibleRows; top += Band) {
        const TAverage band = AverageOfRows(Picture, top, top + Band);
        EXPECT_LT(band.G, previousGreen) << "band from row " << top;
        previousGreen = band.G;
    }
}

TEST_F(WellBackground, TextureIsVisibleButSubtle) {
    for (int top = 0; top + Band <= VisibleRows; top += Band) {
        const TAverage band = AverageOfRows(Picture, top, top + Band);
        EXPECT_GT(band.Spread, 3) << "band from row " << top << " shows a wall, not a flat fill";
        EXPECT_LT(band.Spread, 16)
            << "band from row " << top << " is too busy for the bricks falling over it";
    }
}

} // namespace
