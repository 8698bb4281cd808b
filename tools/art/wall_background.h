#pragma once

#include "indexed_image.h"

// The well background BACK_1: a wall of irregular, softly embossed bricks, pale peach at the
// top shading to deep orange at the bottom.
TIndexedImage MakeWallBackground();
