#pragma once

#include <vector>

#include "indexed_image.h"
#include "platform/graphics/pixel_buffer.h"
#include "vector_drawing.h"

struct TGamePictures {
    TIndexedImage Sheet;
    TIndexedImage Background;
    TIndexedImage Title;
    std::vector<TIndexedImage> Icon;
    TVectorDrawing ScalableIcon;
    TVectorDrawing SymbolicIcon;
};

// One picture that shows every picture of the game at its own size and four times enlarged,
// each with its name, on a neutral grey, and the icon's pixel sizes beside its scalable and
// symbolic drawings at the sizes desktops show them: for reviewing the art at a glance.
TPixelBuffer MakePicturesOverview(const TGamePictures& pictures);
