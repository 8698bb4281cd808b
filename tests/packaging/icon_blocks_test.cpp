#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "icon_blocks.h"

namespace {

// Six by six pixels, every one different but for a transparent one, its colour channels left
// over from drawing.
TIconImage Distinct() {
    TIconImage image{6, 6, {}};
    for (std::uint32_t i = 0; i < 36; ++i) {
        image.Pixels.push_back(0xFF000000 | (i * 0x070503));
    }
    image.Pixels[7] = 0x00123456;
    return image;
}

// Each pixel of the image repeated as a factor x factor block, as the old large icon was made.
TIconImage Blocks(const TIconImage& small, int factor) {
    TIconImage large{small.Width * factor, small.Height * factor, {}};
    for (int y = 0; y < large.Height; ++y) {
        for (int x = 0; x < large.Width; ++x) {
            large.Pixels.push_back(small.Pixels[(y / factor) * small.Width + x / factor]);
        }
    }
    return large;
}

} // namespace

TEST(EnlargementFactor, FindsTheBlocksOfANearestNeighbourEnlargement) {
    TIconImage oneTransparentBlock = Blocks(Distinct(), 2);
    // Transparent pixels of other colour channels within the transparent block.
    oneTransparentBlock.Pixels[2 * 12 + 2] = 0x00FFFFFF;
    oneTransparentBlock.Pixels[3 * 12 + 3] = 0x00000000;
    TIconImage oneSoftPixel = Blocks(Distinct(), 8);
    oneSoftPixel.Pixels[20 * 48 + 13] = 0xFF808080;
    TIconImage oneSoftPixelInFour = Blocks(Distinct(), 4);
    oneSoftPixelInFour.Pixels[5 * 24 + 10] ^= 0x00010000;
    const TIconImage uniform{4, 4, std::vector<std::uint32_t>(16, 0xFF112233)};

    struct TCase {
        std::string Name;
        TIconImage Image;
        std::optional<int> Factor;
    };
    const std::vector<TCase> cases = {
        {"the pixels themselves", Distinct(), std::nullopt},
        {"enlarged 2 times", Blocks(Distinct(), 2), 2},
        {"enlarged 3 times", Blocks(Distinct(), 3), 3},
        {"enlarged 8 times", Blocks(Distinct(), 8), 8},
        {"enlarged 2 times, transparent in any colour", oneTransparentBlock, 2},
        {"enlarged 8 times with one pixel smoothed", oneSoftPixel, std::nullopt},
        {"enlarged 4 times with one colour off by one", oneSoftPixelInFour, std::nullopt},
        {"one colour all over", uniform, 4},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(EnlargementFactor(c.Image), c.Factor) << c.Name;
    }
}
