#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/pixel_buffer.h"
#include "rgb.h"

struct TPathPoint {
    double X = 0;
    double Y = 0;
};

// An outline of straight lines and cubic curves, in the drawing's own units.
class TPath {
public:
    TPath& MoveTo(double x, double y);
    TPath& LineTo(double x, double y);
    TPath& CurveTo(double x1, double y1, double x2, double y2, double x, double y);
    TPath& Close();

    // The outline as SVG path data.
    std::string Data() const;
    // The outline as straight pieces, one list of points for each part it was started with
    // MoveTo; a closed part ends where it began.
    std::vector<std::vector<TPathPoint>> Flattened() const;

private:
    enum class EStep { Move, Line, Curve, Close };
    struct TStep {
        EStep Kind;
        std::vector<TPathPoint> Points;
    };
    std::vector<TStep> steps_;
};

// One shape of a drawing: its inside filled, its outline stroked with round ends and corners,
// or both, the stroke over the fill.
struct TShape {
    TPath Outline;
    std::optional<TRgb> Fill;
    std::optional<TRgb> Stroke;
    double StrokeWidth = 1;
    // A fill by the even-odd rule, so that a part inside another cuts a hole in it.
    bool EvenOdd = false;
};

// A drawing made of shapes, painted in order on a transparent square of Side x Side units.
struct TVectorDrawing {
    double Side = 0;
    std::vector<TShape> Shapes;
};

// The drawing as an SVG file, its view box the square of Side units.
std::vector<std::uint8_t> EncodeSvg(const TVectorDrawing& drawing);

// Paints the drawing, enlarged to pixels x pixels, over the picture with its top-left corner at
// (x, y), its edges smoothed by sampling every pixel many times.
void DrawVector(TPixelBuffer& target, int x, int y, const TVectorDrawing& drawing, int pixels);
