/*
 * Checks ScaleIcon on a six-pixel picture: each scaled pixel must equal the source pixel found by
 * dividing its coordinates by the factor, and factors below one must be refused.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "icon_scaling.h"

namespace {

// Three by two pixels, every one different, with a transparent one and a half-transparent one.
TIconImage SmallIcon() {
    return TIconImage{
        3, 2, {0xFF112233, 0x00000000, 0xFF445566, 0x80FFFFFF, 0xFF778899, 0xFFAABBCC}};
}

} // namespace

TEST(ScaleIcon, MakesEveryPixelABlockOfTheFactorsSize) {
    const TIconImage icon = SmallIcon();
    for (int factor : {1, 2, 8}) {
        const TIconImage scaled = ScaleIcon(icon, factor);
        // The sizes are asserted because the loops index Pixels by them, and a wrong size could
        // read past its end. At factor 8 the icon is 24 x 16, or 384 pixels.
        ASSERT_EQ(scaled.Width, 3 * factor);
        ASSERT_EQ(scaled.Height, 2 * factor);
        ASSERT_EQ(scaled.Pixels.size(), static_cast<std::size_t>(6 * factor * factor));
        for (int y = 0; y < scaled.Height; ++y) {
            for (int x = 0; x < scaled.Width; ++x) {
                EXPECT_EQ(scaled.Pixels[y * scaled.Width + x],
                          icon.Pixels[(y / factor) * icon.Width + x / factor])
                    << "factor " << factor << " at " << x << ", " << y;
            }
        }
    }
}

TEST(ScaleIcon, RefusesAFactorBelowOne) {
    for (int factor : {0, -2}) {
        try {
            ScaleIcon(SmallIcon(), factor);
            FAIL() << "the factor " << factor << " was taken";
        } catch (const std::invalid_argument& error) {
            // The message must name the refused factor.
            EXPECT_NE(std::string(error.what()).find(std::to_string(factor)), std::string::npos)
                << error.what();
        }
    }
}
