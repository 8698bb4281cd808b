#pragma once

#include "text_art.h"

// The capsule piece: an upright pill 9 × 24 pixels, light above and dark below, lit from the
// top-left like the bricks.
TTextArt CapsuleDrawing();
