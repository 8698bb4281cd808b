#pragma once

#include <vector>

#include "indexed_image.h"
#include "rgb_image.h"

struct TGamePictures {
    TIndexedImage Sheet;
    TIndexedImage Background;
    TIndexedImage Title;
    std::vector<TIndexedImage> Icon;
};

// One picture that shows every picture of the game at its own size and four times enlarged,
// each with its name, on a neutral grey: for reviewing the art at a glance.
TRgbImage MakePicturesOverview(const TGamePictures& pictures);
