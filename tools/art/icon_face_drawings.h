#pragma once

#include "text_art.h"

// The face drawn again by hand for the two smaller icon sizes, where shrinking the full drawing
// would blur its one-pixel lines.
TTextArt MediumIconFace();
TTextArt SmallIconFace();
