/*
 * Keeps outlines as lists of steps and turns them either into SVG text or into blended pixels. For
 * pixels, DrawVector flattens each outline into straight pieces, scales them to a grid finer than
 * the pixels, marks the covered samples in a TCoverage, and has Paint mix the colour in by the
 * share covered. Both outputs take shapes in list order, fill before stroke, so later shapes lie
 * on top. Curves must be flattened before scaling, which keeps their pieces the same at every
 * size.
 */
#include "vector_drawing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Each pixel is sampled on a grid of this many points across and down.
constexpr int Samples = 6;
// Every curve is drawn as this many straight pieces, at every size alike.
constexpr int CurvePieces = 32;

// Writes at most three decimals without trailing zeros: 12.5 becomes "12.500" and then "12.5". A
// tiny negative such as -0.0001 rounds to minus zero, which is replaced by 0.0 so that "-0" is not
// written.
std::string Number(double value) {
    std::array<char, 32> text{};
    const double rounded = std::round(value * 1000) / 1000;
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), rounded == 0 ? 0.0 : rounded,
                      std::chars_format::fixed, 3);
    // The conversion fails when the digits do not fit the 32 characters, as with a huge value.
    if (error != std::errc()) {
        throw std::runtime_error("cannot write the number " + std::to_string(value));
    }
    std::string number(text.data(), end);
    // The three decimals guarantee a point, so the erasing stops there and leaves the zeros of
    // whole numbers alone: "10.000" becomes "10." and then "10".
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.') {
        number.pop_back();
    }
    return number;
}

std::string Colour(TRgb colour) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text = "#";
    for (std::uint8_t part : {colour.R, colour.G, colour.B}) {
        // The high digit comes first: 92 is 5 * 16 + 12, written "5c".
        text += digits[part / 16];
        text += digits[part % 16];
    }
    return text;
}

// Which of the picture's samples a shape covers, within the box of samples it can reach.
class TCoverage {
public:
    // The bounds are in samples, with right and bottom exclusive. Reversed bounds give an empty
    // box, on which filling and stroking do nothing.
    TCoverage(int left, int top, int right, int bottom)
        : left_(left), top_(top), width_(std::max(0, right - left)),
          height_(std::max(0, bottom - top)),
          covered_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), false) {}

    // Samples inside the outline by the non-zero or the even-odd rule; the outline's parts are
    // closed whether or not they were.
    void Fill(const std::vector<std::vector<TPathPoint>>& parts, bool evenOdd) {
        std::vector<std::pair<double, int>> crossings;
        for (int row = 0; row < height_; ++row) {
            // Rows are tested at the centres of their samples, hence the half.
            const double y = top_ + row + 0.5;
            crossings.clear();
            for (const std::vector<TPathPoint>& part : parts) {
                for (std::size_t i = 0; i < part.size(); ++i) {
                    const TPathPoint a = part[i];
                    const TPathPoint b = part[(i + 1) % part.size()];
                    // Counting an end on the line as above it makes a corner there count once
                    // where the outline passes through. Level edges are skipped, so the division
                    // below never has a zero divisor.
                    if ((a.Y <= y) != (b.Y <= y)) {
                        crossings.emplace_back(a.X + (y - a.Y) / (b.Y - a.Y) * (b.X - a.X),
                                               b.Y > a.Y ? 1 : -1);
                    }
                }
            }
            // The spans below need the crossings from left to right; those at the same X enclose
            // nothing, so their order does not matter.
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                // For a square inside another, both drawn the same way round, the directions along
                // a row are 1, 1, -1, -1. The non-zero sums 1, 2, 1 fill all three spans, while
                // the even-odd counts 1, 2, 3 leave the middle one as a hole.
                winding += evenOdd ? 1 : crossings[i].second;
                if (evenOdd ? winding % 2 != 0 : winding != 0) {
                    Span(row, crossings[i].first, crossings[i + 1].first);
                }
            }
        }
    }

    // Samples within half the width of the outline's pieces.
    void Stroke(const std::vector<std::vector<TPathPoint>>& parts, double width) {
        const double reach = width / 2;
        for (const std::vector<TPathPoint>& part : parts) {
            for (std::size_t i = 0; i < part.size(); ++i) {
                const TPathPoint a = part[i];
                // The last point is paired with itself, so an open part stays open and a part of a
                // single point still leaves a round dot.
                const TPathPoint b = part[std::min(i + 1, part.size() - 1)];
                // Only samples in the box around the piece, widened by the reach and clipped to
                // the coverage, are measured.
                const int firstColumn =
                    std::max(0, static_cast<int>(std::floor(std::min(a.X, b.X) - reach)) - left_);
                const int lastColumn = std::min(
                    width_ - 1, static_cast<int>(std::ceil(std::max(a.X, b.X) + reach)) - left_);
                const int firstRow =
                    std::max(0, static_cast<int>(std::floor(std::min(a.Y, b.Y) - reach)) - top_);
                const int lastRow = std::min(
                    height_ - 1, static_cast<int>(std::ceil(std::max(a.Y, b.Y) + reach)) - top_);
                const double dx = b.X - a.X;
                const double dy = b.Y - a.Y;
                // This is the squared length, which is what the projection below divides by.
                const double length = dx * dx + dy * dy;
                for (int row = firstRow; row <= lastRow; ++row) {
                    for (int column = firstColumn; column <= lastColumn; ++column) {
                        const double px = left_ + column + 0.5;
                        const double py = top_ + row + 0.5;
                        // The nearest point of the piece, as a fraction from a to b. Clamping it
                        // to the ends makes caps and joins round, matching the attributes
                        // EncodeSvg writes.
                        const double along =
                            length > 0
                                ? std::clamp(((px - a.X) * dx + (py - a.Y) * dy) / length, 0.0, 1.0)
                                : 0.0;
                        const double ex = px - (a.X + along * dx);
                        const double ey = py - (a.Y + along * dy);
                        if (ex * ex + ey * ey <= reach * reach) {
                            covered_[Offset(column, row)] = true;
                        }
                    }
                }
            }
        }
    }

    // The pixels the box of samples touches, as [first, last) in each direction.
    int FirstPixelX() const { return left_ / Samples; }
    int FirstPixelY() const { return top_ / Samples; }
    // Rounds up so that a partly touched pixel is included: an end at sample 13 gives (13 + 5) / 6
    // = 3, so pixel 2 is the last.
    int EndPixelX() const { return (left_ + width_ + Samples - 1) / Samples; }
    int EndPixelY() const { return (top_ + height_ + Samples - 1) / Samples; }

    // The share of the pixel's samples covered, out of Samples * Samples.
    int Count(int pixelX, int pixelY) const {
        int count = 0;
        for (int sy = 0; sy < Samples; ++sy) {
            for (int sx = 0; sx < Samples; ++sx) {
                const int column = pixelX * Samples + sx - left_;
                const int row = pixelY * Samples + sy - top_;
                // A pixel at the edge of the box can have samples outside it; those count as
                // uncovered.
                if (column >= 0 && row >= 0 && column < width_ && row < height_ &&
                    covered_[Offset(column, row)]) {
                    ++count;
                }
            }
        }
        return count;
    }

private:
    std::size_t Offset(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(column);
    }

    // The samples whose centres lie between the two crossings of a row.
    void Span(int row, double from, double to) {
        // A sample is covered when its centre is at or after the first crossing and before the
        // second. With left_ at 0, a span from 1.2 to 4.5 covers columns 1 to 3; the centre at 4.5
        // is left to the next span, so spans that meet do not share samples.
        const int first = std::max(0, static_cast<int>(std::ceil(from - 0.5)) - left_);
        const int last = std::min(width_ - 1, static_cast<int>(std::ceil(to - 0.5)) - 1 - left_);
        for (int column = first; column <= last; ++column) {
            covered_[Offset(column, row)] = true;
        }
    }

    int left_;
    int top_;
    int width_;
    int height_;
    // One flag a sample, row after row, indexed through Offset.
    std::vector<bool> covered_;
};

TRgb Blend(TRgb under, TRgb over, int count) {
    constexpr int all = Samples * Samples;
    const auto mix = [&](std::uint8_t a, std::uint8_t b) {
        // Adding half the divisor rounds to nearest: 18 of 36 samples of 255 over 0 give (4590 +
        // 18) / 36 = 128. A count of 36 gives exactly the upper colour.
        return static_cast<std::uint8_t>((a * (all - count) + b * count + all / 2) / all);
    };
    return {mix(under.R, over.R), mix(under.G, over.G), mix(under.B, over.B)};
}

void Paint(TPixelBuffer& target, int x, int y, const TCoverage& coverage, TRgb colour) {
    for (int py = coverage.FirstPixelY(); py < coverage.EndPixelY(); ++py) {
        for (int px = coverage.FirstPixelX(); px < coverage.EndPixelX(); ++px) {
            const int count = coverage.Count(px, py);
            // Pixels without a covered sample are neither read nor written.
            if (count > 0) {
                target.SetPixel(x + px, y + py, Blend(target.Pixel(x + px, y + py), colour, count));
            }
        }
    }
}

} // namespace

TPath& TPath::MoveTo(double x, double y) {
    steps_.push_back({EStep::Move, {{x, y}}});
    return *this;
}

TPath& TPath::LineTo(double x, double y) {
    steps_.push_back({EStep::Line, {{x, y}}});
    return *this;
}

TPath& TPath::CurveTo(double x1, double y1, double x2, double y2, double x, double y) {
    steps_.push_back({EStep::Curve, {{x1, y1}, {x2, y2}, {x, y}}});
    return *this;
}

TPath& TPath::Close() {
    // Close carries no point; Flattened takes the start of the current part instead.
    steps_.push_back({EStep::Close, {}});
    return *this;
}

std::string TPath::Data() const {
    std::string data;
    for (const TStep& step : steps_) {
        if (!data.empty()) {
            data += ' ';
        }
        data += step.Kind == EStep::Move    ? "M"
                : step.Kind == EStep::Line  ? "L"
                : step.Kind == EStep::Curve ? "C"
                                            : "Z";
        for (const TPathPoint& point : step.Points) {
            data += Number(point.X) + ' ' + Number(point.Y) + ' ';
        }
        // Each point leaves a space behind it, dropped here because the next step adds its own. A
        // move to (1, 2.5) and a close give "M1 2.5 Z".
        if (data.back() == ' ') {
            data.pop_back();
        }
    }
    return data;
}

std::vector<std::vector<TPathPoint>> TPath::Flattened() const {
    std::vector<std::vector<TPathPoint>> parts;
    for (const TStep& step : steps_) {
        if (step.Kind == EStep::Move) {
            parts.push_back({step.Points[0]});
            continue;
        }
        // Lines, curves and closes all continue from an earlier point, so there must be a part to
        // continue.
        if (parts.empty()) {
            throw std::logic_error("a path must begin with a move, not " + Data());
        }
        std::vector<TPathPoint>& part = parts.back();
        if (step.Kind == EStep::Line) {
            part.push_back(step.Points[0]);
        } else if (step.Kind == EStep::Curve) {
            const TPathPoint p0 = part.back();
            const TPathPoint p1 = step.Points[0];
            const TPathPoint p2 = step.Points[1];
            const TPathPoint p3 = step.Points[2];
            // Starts at 1 because p0 is already in the part. The last piece has t = 1 and u = 0,
            // so it ends exactly on p3.
            for (int i = 1; i <= CurvePieces; ++i) {
                const double t = static_cast<double>(i) / CurvePieces;
                const double u = 1 - t;
                const double a = u * u * u;
                const double b = 3 * u * u * t;
                const double c = 3 * u * t * t;
                const double d = t * t * t;
                part.push_back({a * p0.X + b * p1.X + c * p2.X + d * p3.X,
                                a * p0.Y + b * p1.Y + c * p2.Y + d * p3.Y});
            }
        } else {
            // Repeating the first point gives Stroke its closing piece, and a step after the close
            // goes on from there, as in SVG.
            part.push_back(part.front());
        }
    }
    return parts;
}

std::vector<std::uint8_t> EncodeSvg(const TVectorDrawing& drawing) {
    const std::string side = Number(drawing.Side);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                       side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + ' ' + side +
                       "\">\n";
    for (const TShape& shape : drawing.Shapes) {
        text += "  <path d=\"" + shape.Outline.Data() + "\" fill=\"" +
                (shape.Fill ? Colour(*shape.Fill) : "none") + '"';
        // Non-zero is the default rule in SVG, so only the other one is written.
        if (shape.EvenOdd) {
            text += " fill-rule=\"evenodd\"";
        }
        if (shape.Stroke) {
            text += " stroke=\"" + Colour(*shape.Stroke) + "\" stroke-width=\"" +
                    Number(shape.StrokeWidth) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
        }
        text += "/>\n";
    }
    text += "</svg>\n";
    return {text.begin(), text.end()};
}

void DrawVector(TPixelBuffer& target, int x, int y, const TVectorDrawing& drawing, int pixels) {
    // Samples per drawing unit: a side of 48 drawn at 16 pixels gives 16 * 6 / 48 = 2. The side
    // must not be zero.
    const double scale = pixels * Samples / drawing.Side;
    for (const TShape& shape : drawing.Shapes) {
        std::vector<std::vector<TPathPoint>> parts = shape.Outline.Flattened();
        double left = pixels * Samples;
        double top = left;
        double right = 0;
        double bottom = 0;
        for (std::vector<TPathPoint>& part : parts) {
            for (TPathPoint& point : part) {
                point = {point.X * scale, point.Y * scale};
                left = std::min(left, point.X);
                top = std::min(top, point.Y);
                right = std::max(right, point.X);
                bottom = std::max(bottom, point.Y);
            }
        }
        // The box must hold half the stroke on each side of the outline, plus a sample to spare
        // for rounding.
        const double reach = shape.Stroke ? shape.StrokeWidth * scale / 2 + 1 : 1;
        const auto clampSide = [&](double value) {
            // Whatever lies outside the drawing's square is cut off here. It also keeps the box
            // from going negative, which the rounding in FirstPixelX and EndPixelX depends on.
            return std::clamp(static_cast<int>(std::floor(value)), 0, pixels * Samples);
        };
        const int boxLeft = clampSide(left - reach);
        const int boxTop = clampSide(top - reach);
        const int boxRight = clampSide(right + reach + 1);
        const int boxBottom = clampSide(bottom + reach + 1);
        if (shape.Fill) {
            TCoverage coverage(boxLeft, boxTop, boxRight, boxBottom);
            coverage.Fill(parts, shape.EvenOdd);
            Paint(target, x, y, coverage, *shape.Fill);
        }
        if (shape.Stroke) {
            // The stroke gets a coverage of its own because it is blended over the finished fill;
            // its inner half hides the fill's edge.
            TCoverage coverage(boxLeft, boxTop, boxRight, boxBottom);
            // The points are already in samples, so the width has to be scaled as well.
            coverage.Stroke(parts, shape.StrokeWidth * scale);
            Paint(target, x, y, coverage, *shape.Stroke);
        }
    }
}
