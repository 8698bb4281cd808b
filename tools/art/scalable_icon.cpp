/*
 * Builds the icon's face twice as vector shapes: a detailed one on a 48-unit square and a
 * one-colour one on a 16-unit grid. The detailed face is assembled by helpers that append to one
 * shape list, and it counts on later shapes covering earlier ones, so both the order of the
 * helpers and the order inside them matter. Its coordinates are given in face units and pass
 * through TSide, which places them on the square and mirrors the right half. The symbolic face
 * uses its grid directly and cuts its openings out instead of painting over them.
 */
#include "scalable_icon.h"

#include "face_drawing.h"

namespace {

constexpr TRgb LightGrey{200, 200, 200};
constexpr TRgb MidGrey{140, 140, 140};
constexpr TRgb DarkGrey{80, 80, 80};
constexpr TRgb SymbolicInk{46, 52, 54};

constexpr double IconSide = 48;
// The face stands in the middle of the square as in the 48-pixel picture; its own units are
// that picture's pixels, so a line drawn through a pixel's centre one unit wide covers it.
constexpr double FaceLeft = (IconSide - FaceWidth) / 2;
// The axis of the mirror: a point at x has its twin at 33 - x, so 4.5 pairs with 28.5.
constexpr double FaceMiddle = 16.5;
constexpr double Line = 1;

// Places the face's points on the square, for the left half of a part as drawn or mirrored to
// the right.
struct TSide {
    double Sign = 1;
    // Only x is mapped, as the face starts at the top of the square and y needs no shift. Sign
    // turns the distance from the middle round for the right half.
    double X(double x) const { return FaceLeft + FaceMiddle + Sign * (x - FaceMiddle); }
};
constexpr TSide Left{1};
constexpr TSide Right{-1};

// The empty stroke means no line is drawn, for parts whose edge is covered by or merges with a
// neighbour.
TShape Filled(TPath outline, TRgb fill) {
    return {std::move(outline), fill, std::nullopt};
}

TShape Outlined(TPath outline, TRgb fill, double width = Line) {
    return {std::move(outline), fill, Black, width};
}

TShape Stroked(TPath outline, TRgb colour, double width = Line) {
    return {std::move(outline), std::nullopt, colour, width};
}

// Expects x already mapped through TSide, unlike the points written out in the helpers. Being
// symmetric, the ellipse itself needs no mirroring.
TPath Ellipse(double x, double cy, double rx, double ry) {
    // The control points that make four cubic curves a close circle.
    constexpr double k = 0.5523;
    return TPath()
        .MoveTo(x + rx, cy)
        .CurveTo(x + rx, cy + k * ry, x + k * rx, cy + ry, x, cy + ry)
        .CurveTo(x - k * rx, cy + ry, x - rx, cy + k * ry, x - rx, cy)
        .CurveTo(x - rx, cy - k * ry, x - k * rx, cy - ry, x, cy - ry)
        .CurveTo(x + k * rx, cy - ry, x + rx, cy - k * ry, x + rx, cy)
        .Close();
}

void AddShirtAndNeck(std::vector<TShape>& shapes) {
    const TSide l = Left;
    const TSide r = Right;
    // The path stays open and ends at 49, below the 48-unit square, so the shirt runs off the
    // lower edge without a line across it.
    shapes.push_back(Outlined(TPath()
                                  .MoveTo(l.X(4.5), 49)
                                  .LineTo(l.X(4.6), 46)
                                  .CurveTo(l.X(4.9), 43.6, l.X(7.6), 41.5, l.X(11), 41.5)
                                  .LineTo(r.X(11), 41.5)
                                  .CurveTo(r.X(7.6), 41.5, r.X(4.9), 43.6, r.X(4.6), 46)
                                  .LineTo(r.X(4.5), 49),
                              White));
    // Reaches down to 42.2 to hide the collar line, which is centred on 41.5 and ends at 42, where
    // the neck passes in front of it. It has no outline, so that only the sides get lines, further
    // down.
    shapes.push_back(Filled(TPath()
                                .MoveTo(l.X(12.5), 36)
                                .LineTo(r.X(12.5), 36)
                                .LineTo(r.X(12.5), 42.2)
                                .LineTo(l.X(12.5), 42.2)
                                .Close(),
                            White));
    // The chin's shadow on the neck.
    shapes.push_back(Filled(TPath()
                                .MoveTo(l.X(13), 38)
                                .LineTo(r.X(13), 38)
                                .LineTo(r.X(13), 40)
                                .CurveTo(r.X(14.5), 39.6, l.X(14.5), 39.6, l.X(13), 40)
                                .Close(),
                            LightGrey));
    for (TSide side : {Left, Right}) {
        shapes.push_back(
            Stroked(TPath().MoveTo(side.X(12.5), 36).LineTo(side.X(12.5), 41.8), Black));
    }
    // The bow tie: two wings pointing in at a knot.
    for (TSide side : {Left, Right}) {
        // Both wings have their tip at 16.5, the middle, so they meet beneath the knot.
        shapes.push_back({TPath()
                              .MoveTo(side.X(16.5), 45.5)
                              .LineTo(side.X(12.3), 43.3)
                              .CurveTo(side.X(11.9), 44.8, side.X(11.9), 46.2, side.X(12.3), 47.7)
                              .Close(),
                          Black, Black, 0.7});
    }
    // The white line round the knot is what separates it from the wings, which are black as well.
    shapes.push_back({TPath()
                          .MoveTo(l.X(15.2), 44.2)
                          .LineTo(r.X(15.2), 44.2)
                          .LineTo(r.X(15.2), 46.8)
                          .LineTo(l.X(15.2), 46.8)
                          .Close(),
                      Black, White, 0.45});
}

void AddHead(std::vector<TShape>& shapes) {
    const TSide l = Left;
    const TSide r = Right;
    for (TSide side : {Left, Right}) {
        // The ear is an open path whose ends at 7.2 lie inside the head's edge at 6.5. The head is
        // added afterwards and hides them, so the ear seems to grow out from behind it. The ear's
        // top line covers 13 to 14 and so begins where the sideburn ends.
        shapes.push_back(
            Outlined(TPath()
                         .MoveTo(side.X(7.2), 13.5)
                         .LineTo(side.X(5.2), 13.5)
                         .CurveTo(side.X(4.1), 13.5, side.X(3.5), 14.4, side.X(3.5), 15.5)
                         .LineTo(side.X(3.5), 17.5)
                         .CurveTo(side.X(3.5), 18.7, side.X(4.1), 19.5, side.X(5.2), 19.5)
                         .LineTo(side.X(7.2), 19.5),
                     White));
        shapes.push_back(
            Stroked(TPath()
                        .MoveTo(side.X(5.7), 15.1)
                        .CurveTo(side.X(4.9), 15.7, side.X(4.9), 17.3, side.X(5.7), 17.9),
                    LightGrey, 0.9));
    }
    shapes.push_back(Outlined(TPath()
                                  .MoveTo(l.X(6.5), 9)
                                  .LineTo(l.X(6.5), 30.5)
                                  .CurveTo(l.X(6.5), 35.5, l.X(10), 38.5, l.X(14), 38.5)
                                  .LineTo(r.X(14), 38.5)
                                  .CurveTo(r.X(10), 38.5, r.X(6.5), 35.5, r.X(6.5), 30.5)
                                  .LineTo(r.X(6.5), 9)
                                  .Close(),
                              White));
    // The slicked hair, down to the sideburns, and the two arcs of its shine.
    shapes.push_back(Filled(TPath()
                                .MoveTo(l.X(8), 13)
                                .LineTo(l.X(6), 13)
                                .CurveTo(l.X(5.4), 13, l.X(5), 12.5, l.X(5), 12)
                                .LineTo(l.X(5), 6)
                                .CurveTo(l.X(5), 2.4, l.X(10), 0, l.X(16.5), 0)
                                .CurveTo(r.X(10), 0, r.X(5), 2.4, r.X(5), 6)
                                .LineTo(r.X(5), 12)
                                .CurveTo(r.X(5), 12.5, r.X(5.4), 13, r.X(6), 13)
                                .LineTo(r.X(8), 13)
                                .LineTo(r.X(8), 11)
                                .CurveTo(r.X(8), 9, r.X(11.5), 7.8, r.X(16.5), 7.8)
                                .CurveTo(l.X(11.5), 7.8, l.X(8), 9, l.X(8), 11)
                                .Close(),
                            Black));
    // The shine uses the left mapping alone and runs past the middle to 20.2. Mirroring it would
    // light the head from both sides.
    shapes.push_back(Stroked(TPath()
                                 .MoveTo(l.X(7.8), 6.8)
                                 .CurveTo(l.X(8.8), 4, l.X(11.6), 2.5, l.X(15), 2.4)
                                 .CurveTo(l.X(17), 2.4, l.X(18.8), 2.8, l.X(20.2), 3.6),
                             White, 0.75));
    shapes.push_back(Stroked(TPath()
                                 .MoveTo(l.X(10.8), 7.2)
                                 .CurveTo(l.X(11.6), 5.6, l.X(13.4), 4.7, l.X(15.6), 4.8)
                                 .CurveTo(l.X(16.6), 4.8, l.X(17.4), 5, l.X(18), 5.3),
                             White, 0.75));
    for (TSide side : {Left, Right}) {
        shapes.push_back(
            Stroked(TPath()
                        .MoveTo(side.X(9.4), 11.7)
                        .CurveTo(side.X(9.9), 10.7, side.X(11.1), 10.4, side.X(13.6), 10.5),
                    Black));
        // White, pupil and glint are stacked in this order, each one covering part of the one
        // before.
        shapes.push_back(Outlined(Ellipse(side.X(11), 16.5, 2.5, 3), White));
        shapes.push_back(Filled(Ellipse(side.X(11), 17, 1.15, 1.25), Black));
        // The 0.4 is subtracted after the mapping, so the glint sits to the left in both eyes.
        // Inside the call to X it would be mirrored, and the eyes would seem lit from opposite
        // sides.
        shapes.push_back(Filled(Ellipse(side.X(11) - 0.4, 16.5, 0.35, 0.35), White));
    }
    // The round nose, lit from the upper left.
    shapes.push_back(Filled(Ellipse(l.X(16.5), 21.5, 3, 2), LightGrey));
    shapes.push_back(Filled(Ellipse(l.X(15.5), 20.9, 1.6, 1.05), White));
    // The outline comes last because the highlight reaches left to 13.9 and would otherwise paint
    // over the inner edge of the line.
    shapes.push_back(Stroked(Ellipse(l.X(16.5), 21.5, 3, 2), Black));
}

void AddGrin(std::vector<TShape>& shapes) {
    const TSide l = Left;
    const TSide r = Right;
    // Kept open and used twice: a closed copy makes the dark mouth, and the open one is drawn
    // again once the teeth and tongue are in.
    TPath lowerLip = TPath()
                         .MoveTo(l.X(9), 25.5)
                         .CurveTo(l.X(9), 30, l.X(12), 32.5, l.X(16.5), 32.5)
                         .CurveTo(r.X(12), 32.5, r.X(9), 30, r.X(9), 25.5);
    TPath mouth = lowerLip;
    shapes.push_back(Outlined(mouth.Close(), Black));
    // The teeth start at 26, where the mouth's upper line, centred on 25.5, ends.
    shapes.push_back(Filled(TPath()
                                .MoveTo(l.X(9.5), 26)
                                .LineTo(r.X(9.5), 26)
                                .LineTo(r.X(9.6), 27.3)
                                .CurveTo(r.X(9.65), 27.8, r.X(9.9), 28, r.X(10.4), 28)
                                .LineTo(l.X(10.4), 28)
                                .CurveTo(l.X(9.9), 28, l.X(9.65), 27.8, l.X(9.6), 27.3)
                                .Close(),
                            White));
    // These three positions are already symmetric about 16.5, so the left mapping serves for all
    // of them. The lines mark only the lower edge of the teeth, from 27.1 to 28.
    for (double x : {12.5, 16.5, 20.5}) {
        shapes.push_back(Stroked(TPath().MoveTo(l.X(x), 27.1).LineTo(l.X(x), 28), LightGrey, 0.5));
    }
    shapes.push_back(Filled(TPath()
                                .MoveTo(l.X(13.2), 32)
                                .CurveTo(l.X(13.2), 30.2, l.X(14.6), 29.2, l.X(16.5), 29.2)
                                .CurveTo(r.X(14.6), 29.2, r.X(13.2), 30.2, r.X(13.2), 32)
                                .Close(),
                            LightGrey));
    // Covers the lower corners of the tongue, which reach into the lip line. This is the last use
    // of the path, so it can be moved.
    shapes.push_back(Stroked(std::move(lowerLip), Black));
    shapes.push_back(Stroked(TPath()
                                 .MoveTo(l.X(8.3), 23.2)
                                 .CurveTo(l.X(8.8), 24.8, l.X(9.8), 25.5, l.X(11.5), 25.5)
                                 .LineTo(r.X(11.5), 25.5)
                                 .CurveTo(r.X(9.8), 25.5, r.X(8.8), 24.8, r.X(8.3), 23.2),
                             Black));
}

// Only the left mapping is used, as the pipe hangs on one side. The parts go in from back to
// front: smoke, stem, bowl, opening and shine.
void AddPipe(std::vector<TShape>& shapes) {
    const TSide l = Left;
    shapes.push_back(Stroked(TPath()
                                 .MoveTo(l.X(3.3), 30.6)
                                 .CurveTo(l.X(2.3), 29.6, l.X(2.4), 28.6, l.X(3), 27.6)
                                 .CurveTo(l.X(3.8), 26.4, l.X(3.6), 25.2, l.X(2.4), 24.2)
                                 .CurveTo(l.X(1.2), 23.2, l.X(1.4), 22.2, l.X(2.6), 21.2),
                             MidGrey, 0.9));
    // Starts at 5.4, inside the bowl that is drawn over it next, and ends at the edge of the
    // mouth, so neither end shows a gap.
    shapes.push_back(Stroked(
        TPath().MoveTo(l.X(5.4), 32.6).CurveTo(l.X(7.2), 32.4, l.X(8), 30.8, l.X(9.6), 29.4), Black,
        1.5));
    shapes.push_back({TPath()
                          .MoveTo(l.X(0.3), 32)
                          .LineTo(l.X(6.2), 32)
                          .LineTo(l.X(6.2), 35)
                          .CurveTo(l.X(6.2), 37.5, l.X(4.8), 39, l.X(3.25), 39)
                          .CurveTo(l.X(1.7), 39, l.X(0.3), 37.5, l.X(0.3), 35)
                          .Close(),
                      Black, Black, 0.6});
    // Three nested ellipses make the opening: a black rim slightly wider than the bowl's path, a
    // grey inside, and a darker patch set a little to the right.
    shapes.push_back(Filled(Ellipse(l.X(3.25), 32, 3.05, 1.15), Black));
    shapes.push_back(Filled(Ellipse(l.X(3.25), 32, 2.2, 0.7), MidGrey));
    shapes.push_back(Filled(Ellipse(l.X(3.4), 32.1, 1.3, 0.4), DarkGrey));
    shapes.push_back(Stroked(
        TPath().MoveTo(l.X(1.4), 34.2).CurveTo(l.X(1.2), 35.2, l.X(1.3), 36.1, l.X(1.8), 36.9),
        White, 0.8));
}

// A ribbon of even width about a mostly upright curve, for a line the panels can tint.
TPath Ribbon(const std::vector<TPathPoint>& curve, double width) {
    TPath ribbon;
    ribbon.MoveTo(curve[0].X - width / 2, curve[0].Y);
    // Down the left edge in the given order; seven points give two pieces, starting at indices 1
    // and 4.
    for (std::size_t i = 1; i + 2 < curve.size(); i += 3) {
        ribbon.CurveTo(curve[i].X - width / 2, curve[i].Y, curve[i + 1].X - width / 2,
                       curve[i + 1].Y, curve[i + 2].X - width / 2, curve[i + 2].Y);
    }
    ribbon.LineTo(curve.back().X + width / 2, curve.back().Y);
    // Back along the right edge. The pieces are taken in reverse and the two control points of
    // each change places, so that the edge retraces the same curve. The index stops at 0 and does
    // not wrap below it.
    for (std::size_t i = curve.size() - 1; i >= 3; i -= 3) {
        ribbon.CurveTo(curve[i - 1].X + width / 2, curve[i - 1].Y, curve[i - 2].X + width / 2,
                       curve[i - 2].Y, curve[i - 3].X + width / 2, curve[i - 3].Y);
    }
    return ribbon.Close();
}

} // namespace

TVectorDrawing MakeScalableIcon() {
    TVectorDrawing icon{IconSide, {}};
    // The head must follow the neck, whose top it covers from 36 down to the chin, and the pipe
    // must follow the grin, because its stem lies over the lip.
    AddShirtAndNeck(icon.Shapes);
    AddHead(icon.Shapes);
    AddGrin(icon.Shapes);
    AddPipe(icon.Shapes);
    return icon;
}

TVectorDrawing MakeSymbolicIcon() {
    TVectorDrawing icon{16, {}};
    // Everything shares one ink, so nothing can be painted over in another colour. Openings need
    // the even-odd rule: the inner outlines run in the same direction as the outer ones, and a
    // non-zero winding rule would fill them.
    const auto add = [&](TPath outline, bool evenOdd = false) {
        icon.Shapes.push_back({std::move(outline), SymbolicInk, std::nullopt, 1, evenOdd});
    };
    // Laid on the 16-pixel grid, every line and every gap a whole pixel, so that the panel's
    // size stays sharp. The hair and the outline of the face are one shape with the face cut
    // out; the face keeps to the right, clear of the pipe.
    add(TPath()
            .MoveTo(4, 11)
            .LineTo(4, 3.5)
            .CurveTo(4, 1.4, 6.4, 0, 9.5, 0)
            .CurveTo(12.6, 0, 15, 1.4, 15, 3.5)
            .LineTo(15, 11)
            .CurveTo(15, 13.8, 12.8, 16, 10, 16)
            .LineTo(9, 16)
            .CurveTo(6.2, 16, 4, 13.8, 4, 11)
            .Close()
            .MoveTo(5, 4.5)
            .CurveTo(5, 3.6, 7, 3, 9.5, 3)
            .CurveTo(12, 3, 14, 3.6, 14, 4.5)
            .LineTo(14, 11)
            .CurveTo(14, 13.2, 12.2, 15, 10, 15)
            .LineTo(9, 15)
            .CurveTo(6.8, 15, 5, 13.2, 5, 11)
            .Close(),
        true);
    for (double x : {7, 11}) {
        // Widens each brow outwards from its eye: the eye at 7 to 8 gets a brow from 6 to 8, the
        // one at 11 to 12 a brow from 11 to 13. Both pairs mirror about 9.5, the middle of this
        // face.
        const double browLeft = x < 9 ? x - 1 : x;
        add(TPath()
                .MoveTo(browLeft, 5)
                .LineTo(browLeft + 2, 5)
                .LineTo(browLeft + 2, 6)
                .LineTo(browLeft, 6)
                .Close());
        // The control points overshoot on purpose: with ends at 7.5 and controls at 6.8 the curve
        // peaks near 7, and the lower one near 9, so the eye is about two units tall.
        add(TPath()
                .MoveTo(x, 7.5)
                .CurveTo(x, 6.8, x + 1, 6.8, x + 1, 7.5)
                .LineTo(x + 1, 8.5)
                .CurveTo(x + 1, 9.2, x, 9.2, x, 8.5)
                .Close());
    }
    // The grin, its corners turned up, with the row of teeth cut out of it.
    add(TPath()
            .MoveTo(6, 9.2)
            .CurveTo(6.1, 9.8, 6.4, 10, 7, 10)
            .LineTo(12, 10)
            .CurveTo(12.6, 10, 12.9, 9.8, 13, 9.2)
            .LineTo(13, 11.5)
            .CurveTo(13, 12.4, 12.4, 13, 11.5, 13)
            .LineTo(7.5, 13)
            .CurveTo(6.6, 13, 6, 12.4, 6, 11.5)
            .Close()
            .MoveTo(7, 11)
            .LineTo(12, 11)
            .LineTo(12, 12)
            .LineTo(7, 12)
            .Close(),
        true);
    // The pipe: the bowl, its stem into the corner of the mouth, and a curl of smoke.
    add(TPath()
            .MoveTo(0, 11)
            .LineTo(6, 11)
            .LineTo(6, 12)
            .LineTo(3, 12)
            .LineTo(3, 13.5)
            .CurveTo(3, 14.4, 2.4, 15, 1.5, 15)
            .CurveTo(0.6, 15, 0, 14.4, 0, 13.5)
            .Close());
    // At width 1 the first point, 1.5, spreads to 1 and 2. The curl starts at 10, one unit above
    // the bowl's top at 11, which keeps a clear gap between them.
    add(Ribbon({{1.5, 10}, {0.8, 9.3}, {0.8, 8.5}, {1.5, 7.8}, {2.2, 7.1}, {2.2, 6.3}, {1.5, 5.6}},
               1));
    return icon;
}
