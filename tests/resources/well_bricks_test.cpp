/*
 * Checks the sheet of 16 x 16 tiles from which the well is drawn: six bricks, a capsule of two
 * tiles, six face tiles, and magenta everywhere else. The sheet is decoded once and shared, and
 * the tests look at it through At and MagentaIn in sheet coordinates. Exact colours are held at a
 * few chosen pixels, while the shading is tested by order and averages.
 */
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/graphics/services.h"
#include "resource_path.h"

namespace {

constexpr TColor Magenta{255, 0, 255};
constexpr TColor White{255, 255, 255};
constexpr TColor Black{0, 0, 0};
constexpr TColor NearBlack{8, 0, 8};

std::string Describe(TColor colour) {
    return "(" + std::to_string(colour.R) + ", " + std::to_string(colour.G) + ", " +
           std::to_string(colour.B) + ")";
}

class WellBricks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Sheet = DecodeBitmap("WELL_BRICKS", ResourceBytes("WELL_BRICKS.bmp"));
    }

    static TColor At(int x, int y) { return Sheet.Pixel(x, y); }

    // Counts the background pixels of the tile whose top-left corner is given, from 0 for a full
    // tile to 256 for an empty one.
    static int MagentaIn(int left, int top) {
        int count = 0;
        for (int y = top; y < top + 16; ++y) {
            for (int x = left; x < left + 16; ++x) {
                count += At(x, y) == Magenta ? 1 : 0;
            }
        }
        return count;
    }

    static inline TPixelBuffer Sheet;
};

// X and Y are the tile's top-left corner on the sheet; Centre is the colour at (8, 8) inside the
// tile and Deepest the one at (14, 14).
struct TBrick {
    const char* Name;
    int X;
    int Y;
    TColor Centre;
    TColor Deepest;
};

constexpr std::array<TBrick, 6> Bricks = {{
    {"grey", 0, 0, {189, 189, 189}, {140, 140, 140}},
    {"orange", 16, 0, {239, 173, 123}, {222, 107, 16}},
    {"red", 32, 0, {255, 123, 123}, {255, 8, 8}},
    {"green", 0, 16, {165, 214, 140}, {82, 173, 33}},
    {"blue", 16, 16, {132, 132, 255}, {33, 33, 255}},
    {"brown", 32, 16, {173, 148, 123}, {107, 49, 8}},
}};

TEST_F(WellBricks, EachBrickIsAnOpaqueGradientBetweenALitAndAShadedEdge) {
    for (const TBrick& brick : Bricks) {
        SCOPED_TRACE(brick.Name);
        const auto px = [&](int x, int y) {
            return At(brick.X + x, brick.Y + y);
        };
        EXPECT_EQ(MagentaIn(brick.X, brick.Y), 0);
        int nearBlack = 0;
        for (int i = 0; i < 16; ++i) {
            // Stops before 15 because the corners (15, 0) and (0, 15) belong to the dark right and
            // bottom edges.
            if (i < 15) {
                EXPECT_EQ(px(i, 0), White) << "top row, x " << i;
                EXPECT_EQ(px(0, i), White) << "left column, y " << i;
            }
            // Corner (15, 15) is looked at twice when i is 15, which does no harm as the count is
            // only compared with 0.
            for (const TColor dark : {px(15, i), px(i, 15)}) {
                EXPECT_TRUE(dark == Black || dark == NearBlack) << Describe(dark) << " at " << i;
                nearBlack += dark == NearBlack ? 1 : 0;
            }
        }
        EXPECT_GT(nearBlack, 0) << "some of the dark line is the near-black (8, 0, 8)";
        EXPECT_EQ(px(8, 8), brick.Centre) << Describe(px(8, 8));
        EXPECT_EQ(px(14, 14), brick.Deepest) << Describe(px(14, 14));
        const TColor lightest = px(1, 1);
        EXPECT_TRUE(lightest.R > 220 && lightest.G > 220 && lightest.B > 220)
            << "almost white at the top-left, not " << Describe(lightest);
    }
}

TEST_F(WellBricks, EachBrickDarkensTowardsItsBottomRight) {
    const auto brightness = [](TColor c) {
        return c.R + c.G + c.B;
    };
    for (const TBrick& brick : Bricks) {
        SCOPED_TRACE(brick.Name);
        // Leaves out the one-pixel edges, whose white and black lines are no part of the gradient.
        for (int y = 1; y < 15; ++y) {
            for (int x = 1; x < 15; ++x) {
                const TColor here = At(brick.X + x, brick.Y + y);
                // Column 14 is the last inside the edge, so it has no right neighbour to compare
                // with. Equal neighbours pass, since the gradient may move in steps.
                if (x < 14) {
                    EXPECT_GE(brightness(here), brightness(At(brick.X + x + 1, brick.Y + y)))
                        << "at (" << x << ", " << y << ")";
                }
                if (y < 14) {
                    EXPECT_GE(brightness(here), brightness(At(brick.X + x, brick.Y + y + 1)))
                        << "at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

TEST_F(WellBricks, CapsuleStandsUprightInItsTwoTiles) {
    // Leaves 256 - 202 = 54 capsule pixels in the upper tile and 256 - 130 = 126 in the lower one.
    EXPECT_EQ(MagentaIn(48, 0), 202);
    EXPECT_EQ(MagentaIn(48, 16), 130);

    // Starts with the bounds inside out, so the first capsule pixel sets all four.
    int left = 64, right = -1, top = 32, bottom = -1;
    long upperSum = 0, lowerSum = 0;
    int upperCount = 0, lowerCount = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 48; x < 64; ++x) {
            const TColor colour = At(x, y);
            if (colour == Magenta) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            (y < 20 ? upperSum : lowerSum) += colour.R + colour.G + colour.B;
            // Row 20 splits the capsule's rows 8 to 31 into two halves of 12.
            ++(y < 20 ? upperCount : lowerCount);
        }
    }
    EXPECT_EQ(left, 51);
    EXPECT_EQ(right, 59);
    EXPECT_EQ(top, 8);
    EXPECT_EQ(bottom, 31);
    // Stops the test before the divisions below could divide by zero.
    ASSERT_GT(upperCount, 0);
    ASSERT_GT(lowerCount, 0);
    // The sums add up three channels, so the limits are tripled too: a mean of 150 a channel is
    // 450 here.
    EXPECT_GT(upperSum / upperCount, 3 * 150) << "white to light grey above";
    EXPECT_LT(lowerSum / lowerCount, 3 * 110) << "dark grey below";
}

TEST_F(WellBricks, FaceTilesAreBlackAndWhiteDrawingsOnMagenta) {
    for (const int x : {0, 16}) {
        for (const int y : {32, 48, 64}) {
            SCOPED_TRACE("face tile at (" + std::to_string(x) + ", " + std::to_string(y) + ")");
            const int magenta = MagentaIn(x, y);
            // The six tiles hold different parts of the face, so a range is held: between 88 and
            // 203 of the 256 pixels are drawn.
            EXPECT_GE(magenta, 53);
            EXPECT_LE(magenta, 168);
            for (int py = y; py < y + 16; ++py) {
                for (int px = x; px < x + 16; ++px) {
                    const TColor colour = At(px, py);
                    EXPECT_TRUE(colour == Magenta || (colour.R == colour.G && colour.G == colour.B))
                        << Describe(colour) << " at (" << px << ", " << py << ")";
                }
            }
        }
    }
}

TEST_F(WellBricks, EverythingOutsideTheFourteenTilesIsMagenta) {
    const auto inATile = [](int x, int y) {
        // Four columns by two rows make eight tiles here, and two columns by three rows make the
        // six face tiles below.
        const bool bricksAndCapsule = x < 64 && y < 32;
        const bool face = x < 32 && y >= 32 && y < 80;
        return bricksAndCapsule || face;
    };
    int stray = 0;
    for (int y = 0; y < Sheet.Height(); ++y) {
        for (int x = 0; x < Sheet.Width(); ++x) {
            if (!inATile(x, y) && !(At(x, y) == Magenta)) {
                ADD_FAILURE() << Describe(At(x, y)) << " at (" << x << ", " << y << ")";
                // Gives up after ten reports, so that a wholly different sheet does not flood the
                // output.
                if (++stray == 10) {
                    return;
                }
            }
        }
    }
}

} // namespace
