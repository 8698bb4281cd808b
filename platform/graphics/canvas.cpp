#include "canvas.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "bitmap.h"

namespace {

// Past this many pieces a region is kept as one rectangle: presenting or painting a few extra
// pixels is cheaper than tracking many small ones.
constexpr std::size_t MaxRects = 16;

TRect Around(const TRect& a, const TRect& b) {
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// Whether the rectangle around the two is exactly the two: they overlap, or they lie side by
// side along the whole of a common edge (the cells of a row, the rows of a block).
bool Joins(const TRect& a, const TRect& b) {
    if (!a.Intersect(b).IsEmpty()) {
        return true;
    }
    const bool sameRows = a.Top == b.Top && a.Bottom == b.Bottom;
    const bool sameColumns = a.Left == b.Left && a.Right == b.Right;
    return (sameRows && (a.Right == b.Left || b.Right == a.Left)) ||
           (sameColumns && (a.Bottom == b.Top || b.Bottom == a.Top));
}

void Fill(TPixelBuffer& target, const TRect& rect, TColor colour) {
    const std::uint32_t packed = TPixelBuffer::Pack(colour);
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        std::fill_n(target.Row(y) + rect.Left, rect.Width(), packed);
    }
}

} // namespace

void TRegion::Add(const TRect& rect) {
    if (rect.IsEmpty()) {
        return;
    }
    TRect merged = rect;
    const auto joinsMerged = [&merged](const TRect& r) {
        return Joins(r, merged);
    };
    // Each rectangle taken in grows the merged one, which may then join one it did not before.
    for (auto joined = std::ranges::find_if(Rects, joinsMerged); joined != Rects.end();
         joined = std::ranges::find_if(Rects, joinsMerged)) {
        merged = Around(merged, *joined);
        Rects.erase(joined);
    }
    Rects.push_back(merged);
    if (Rects.size() > MaxRects) {
        Rects.assign(1, std::accumulate(Rects.begin(), Rects.end(), Rects.front(), Around));
    }
}

TCanvas::TCanvas(TPixelBuffer& target) : target_(target), clip_(target.Bounds()) {}

void TCanvas::SetClipRect(const TRect& clip) {
    clip_ = clip.Intersect(target_.Bounds());
}

TRect TCanvas::Visible(const TRect& canvasRect) const {
    return canvasRect.Offset(origin_.X, origin_.Y).Intersect(clip_).Intersect(target_.Bounds());
}

void TCanvas::Damaged(const TRect& targetRect) {
    if (damage_ != nullptr) {
        damage_->Add(targetRect);
    }
}

void TCanvas::FillRect(const TRect& rect) {
    const TRect visible = Visible(rect);
    if (visible.IsEmpty()) {
        return;
    }
    Fill(target_, visible, Brush.Color);
    Damaged(visible);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    const TRect visible = Visible(TRect{left, top, right, bottom});
    if (visible.IsEmpty()) {
        return;
    }
    // The pen's band lies inside the rectangle; a pen too wide for it leaves no inside.
    const int pen = std::max(1, Pen.Width);
    Fill(target_, visible, Pen.Color);
    const TRect inside = Visible(TRect{left + pen, top + pen, right - pen, bottom - pen});
    if (!inside.IsEmpty()) {
        Fill(target_, inside, Brush.Color);
    }
    Damaged(visible);
}

// The rows run bottom-up when a buffer copies onto a lower part of itself, so an overlapping
// copy reads every row before overwriting it.
void TCanvas::CopyBlock(const TPixelBuffer& source, const TRect& block, TPoint shift) {
    const TRect visible =
        block.Offset(shift.X, shift.Y).Intersect(clip_).Intersect(target_.Bounds());
    if (visible.IsEmpty()) {
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(visible.Width()) * sizeof(std::uint32_t);
    const bool upwards = &target_ == &source && shift.Y > 0;
    for (int i = 0; i < visible.Height(); ++i) {
        const int y = visible.Top + (upwards ? visible.Height() - 1 - i : i);
        std::memmove(target_.Row(y) + visible.Left,
                     source.Row(y - shift.Y) + visible.Left - shift.X, rowBytes);
    }
    Damaged(visible);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    CopyBlock(bitmap.Pixels(), bitmap.Pixels().Bounds(), TPoint{x + origin_.X, y + origin_.Y});
}

bool BitBlt(HDC target, int x, int y, int w, int h, const TCanvas* source, int sx, int sy,
            TRasterOp rop) {
    if (rop != SRCCOPY) {
        std::ostringstream name;
        name << std::hex << std::showbase << rop;
        throw std::invalid_argument("BitBlt draws only SRCCOPY, not raster operation " +
                                    name.str());
    }
    if (target == nullptr || source == nullptr) {
        return false;
    }
    // The source block, cut to the pixels the source really has, in source pixels.
    const TPoint from{sx + source->origin_.X, sy + source->origin_.Y};
    const TRect block = TRect::FromSize(from.X, from.Y, w, h).Intersect(source->target_.Bounds());
    target->CopyBlock(source->target_, block,
                      TPoint{x + target->origin_.X - from.X, y + target->origin_.Y - from.Y});
    return true;
}
