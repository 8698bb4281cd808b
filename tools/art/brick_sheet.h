#pragma once

#include "indexed_image.h"

// The brick sheet WELL_BRICKS: six bricks, the capsule's two halves and the face's six tiles on
// a 16-pixel grid in the top-left corner, magenta everywhere else.
TIndexedImage MakeBrickSheet();
