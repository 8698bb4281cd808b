/*
 * Paints tiles with magenta at known pixels, adds them to a TImageList with clFuchsia as the mask
 * colour, and checks what drawing them shows. One test looks at an image over black and over white
 * through ShowImage; another draws over a pattern, which must survive beneath the masked pixels.
 * The last one covers refusals: std::invalid_argument for sizes that do not fit, std::out_of_range
 * for an index outside the list.
 */
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "pattern.h"
#include "platform/graphics/image_list.h"

namespace {

using TPixels = std::set<std::pair<int, int>>;

// A 16 x 16 tile of distinct colours with magenta at the given pixels. Near-magenta colours
// sit beside them to show that only the exact colour is masked.
void PaintTile(TBitmap& tile, const TPixels& magenta) {
    tile.SetWidth(16);
    tile.SetHeight(16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Red runs from 64 to 79 here, while the pattern of the 40 x 40 target stops at 39, so
            // tile and background cannot be confused.
            TColor colour = PatternColour(64 + x, 128 + y);
            // Magenta is tested first, so a pixel such as (0, 15) is masked although column 0
            // otherwise gets a near-magenta colour.
            if (magenta.contains({x, y})) {
                colour = clFuchsia;
            } else if (x == 0) {
                colour = RGB(255, 0, 254);
            } else if (x == 1) {
                colour = RGB(254, 0, 255);
            }
            tile.Canvas().Brush.Color = colour;
            tile.Canvas().FillRect(TRect::FromSize(x, y, 1, 1));
        }
    }
}

// Three corners are masked and (0, 0) is not, so a mask that is shifted or mirrored does not
// match.
const TPixels SomeMagenta{{3, 3}, {4, 3}, {15, 0}, {0, 15}, {8, 8}, {15, 15}};

} // namespace

TEST(TImageList, MasksExactlyTheMaskColour) {
    TBitmap tile;
    PaintTile(tile, SomeMagenta);
    const std::unique_ptr<TImageList> images = TImageList::CreateSize(16, 16);
    EXPECT_EQ(images->AddMasked(tile, clFuchsia), 0);
    // The same tile added again becomes a second image with the next index.
    EXPECT_EQ(images->AddMasked(tile, clFuchsia), 1);
    ASSERT_EQ(images->Count(), 2);
    const TShownImage shown = ShowImage(*images, 1);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            if (SomeMagenta.contains({x, y})) {
                EXPECT_TRUE(shown.Transparent(x, y)) << x << ", " << y;
            } else {
                EXPECT_TRUE(shown.Opaque(x, y)) << x << ", " << y;
                EXPECT_EQ(shown.Colour(x, y), tile.Pixels().Pixel(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(TImageList, DrawingLeavesThePictureBeneathAtExactlyTheMaskedPixels) {
    // The empty set gives a tile without masked pixels, all 256 of which have to show.
    for (const TPixels& magenta : {SomeMagenta, TPixels{}}) {
        TBitmap tile;
        PaintTile(tile, magenta);
        const std::unique_ptr<TImageList> images = TImageList::CreateSize(16, 16);
        images->AddMasked(tile, clFuchsia);
        TPixelBuffer target = Pattern(40, 40);
        TCanvas canvas(target);
        canvas.SetOrigin(TPoint{3, 5});

        images->Draw(canvas, 10, 7, 0);
        const TPixelBuffer once = target;
        // A draw that mixed the tile with what lies beneath, by XOR for example, would give
        // another result the second time.
        images->Draw(canvas, 10, 7, 0);

        EXPECT_TRUE(SamePixels(target, once)) << "drawing twice differs from drawing once";
        int covered = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                // Takes off origin and position: 3 + 10 = 13 across, and 5 + 7 = 12 down.
                const int tx = x - 13;
                const int ty = y - 12;
                const bool onTile = tx >= 0 && tx < 16 && ty >= 0 && ty < 16;
                const bool shows = onTile && !magenta.contains({tx, ty});
                covered += shows ? 1 : 0;
                EXPECT_EQ(target.Pixel(x, y),
                          shows ? tile.Pixels().Pixel(tx, ty) : PatternColour(x, y))
                    << x << ", " << y;
            }
        }
        // 250 for the six pixels of SomeMagenta, 256 for the empty set.
        EXPECT_EQ(covered, 256 - static_cast<int>(magenta.size()));
    }
}

TEST(TImageList, RefusesWhatItCannotHold) {
    EXPECT_THROW(TImageList::CreateSize(0, 16), std::invalid_argument);
    const std::unique_ptr<TImageList> images = TImageList::CreateSize(16, 16);
    TBitmap small;
    small.SetWidth(16);
    small.SetHeight(15);
    EXPECT_THROW(images->AddMasked(small, clFuchsia), std::invalid_argument);
    small.SetHeight(16);
    // The list now holds exactly one image, so index 1 below is the first past the end.
    images->AddMasked(small, clFuchsia);
    TPixelBuffer target(16, 16);
    TCanvas canvas(target);
    EXPECT_THROW(images->Draw(canvas, 0, 0, 1), std::out_of_range);
    EXPECT_THROW(images->Draw(canvas, 0, 0, -1), std::out_of_range);
}
