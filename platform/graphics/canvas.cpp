#include "canvas.h"

#include <algorithm>
#include <cstring>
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

// Copies the block of source pixels whose top-left is `from` to the target rectangle `to`;
// both lie inside their buffers. The rows run bottom-up when a buffer copies onto a lower part
// of itself, so an overlapping copy reads every row before overwriting it.
void CopyBlock(TPixelBuffer& target, const TRect& to, const TPixelBuffer& source, TPoint from) {
    const std::size_t rowBytes = static_cast<std::size_t>(to.Width()) * sizeof(std::uint32_t);
    const bool upwards = &target == &source && to.Top > from.Y;
    for (int i = 0; i < to.Height(); ++i) {
        const int row = upwards ? to.Height() - 1 - i : i;
        std::memmove(target.Row(to.Top + row) + to.Left, source.Row(from.Y + row) + from.X,
                     rowBytes);
    }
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
        for (auto it = Rects.begin(); it != Rects.end(); ++it) {
            if (Joins(*it, merged)) {
                merged = Around(merged, *it);
                Rects.erase(it);
                grew = true;
                break;
            }
        }
    }
    Rects.push_back(merged);
    if (Rects.size() > MaxRects) {
        TRect all = Rects.front();
        for (const TRect& r : Rects) {
            all = Around(all, r);
        }
        Rects.assign(1, all);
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

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
    const TPixelBuffer& source = bitmap.Pixels();
    const TRect placed = TRect::FromSize(x, y, source.Width(), source.Height());
    const TRect visible = Visible(placed);
    if (visible.IsEmpty()) {
        return;
    }
    const TRect whole = placed.Offset(origin_.X, origin_.Y);
    CopyBlock(target_, visible, source, TPoint{visible.Left - whole.Left, visible.Top - whole.Top});
    Damaged(visible);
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
    // Where the source block would land, cut to the pixels the source really has.
    const TRect sourceBlock = TRect::FromSize(sx + source->origin_.X, sy + source->origin_.Y, w, h)
                                  .Intersect(source->target_.Bounds());
    const int dx = x + target->origin_.X - (sx + source->origin_.X);
    const int dy = y + target->origin_.Y - (sy + source->origin_.Y);
    const TRect visible =
        sourceBlock.Offset(dx, dy).Intersect(target->clip_).Intersect(target->target_.Bounds());
    if (visible.IsEmpty()) {
        return true;
    }
    CopyBlock(target->target_, visible, source->target_,
              TPoint{visible.Left - dx, visible.Top - dy});
    target->Damaged(visible);
    return true;
}
