#include "region.h"

#include <algorithm>
#include <utility>

namespace {

// Past this many pieces a region is kept as one rectangle: presenting or painting a few extra
// pixels is cheaper than tracking many small ones.
constexpr std::size_t MaxRects = 16;

TRect Around(const TRect& a, const TRect& b) {
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

} // namespace

void TRegion::Add(const TRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    TRect merged = rect;
    bool grew = true;
    while (grew) {
        grew = false;
        for (auto it = rects_.begin(); it != rects_.end(); ++it) {
            if (!it->Intersect(merged).IsEmpty()) {
                merged = Around(merged, *it);
                rects_.erase(it);
                grew = true;
                break;
            }
        }
    }
    rects_.push_back(merged);
    if (rects_.size() > MaxRects) {
        TRect all = rects_.front();
        for (const TRect& r : rects_) {
            all = Around(all, r);
        }
        rects_.assign(1, all);
    }
}

std::vector<TRect> TRegion::Take() {
    return std::exchange(rects_, {});
}
