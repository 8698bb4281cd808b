#pragma once

#include <memory>

#include "platform/graphics/image_list.h"

// One 16 x 16 image per brick code, 0 to 14, cut from the brick sheet WELL_BRICKS with magenta
// as the see-through colour. Image 0 repeats the grey brick so that every index is the code it
// shows; it is never drawn.
std::unique_ptr<TImageList> CutBrickImages();
