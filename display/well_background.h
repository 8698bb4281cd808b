#pragma once

#include <memory>

#include "platform/graphics/bitmap.h"

// The brick-wall picture BACK_1 behind the well, 190 x 330; only its top 320 rows ever show.
std::unique_ptr<TBitmap> LoadWellBackground();
