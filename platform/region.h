#pragma once

#include <vector>

#include "graphics/graphics.h"

// A set of pixels kept as a few rectangles that do not overlap. Overlapping rectangles are
// merged into the rectangle around them, which paints a little more but paints each pixel once.
class TRegion {
public:
    void Add(const TRect& rect);
    bool Empty() const { return rects_.empty(); }
    // The rectangles, leaving the region empty.
    std::vector<TRect> Take();

private:
    std::vector<TRect> rects_;
};
