#include "wall_background.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "random.h"
#include "value_noise.h"

namespace {

constexpr int Width = 190;
constexpr int Height = 330;
constexpr std::uint64_t Seed = 0xC0FFEE32;

constexpr TRgb TopColour{255, 226, 196};
constexpr TRgb BottomColour{236, 118, 26};

// Colours are a grid of gradient steps down the wall times brightness steps of the relief,
// which together fill the 256-entry table.
constexpr int GradientSteps = 16;
constexpr int BrightnessSteps = 16;
constexpr double DarkestBrightness = 0.80;
constexpr double BrightestBrightness = 1.10;

constexpr int MortarWidth = 2;
// How far the bevel of a brick reaches in from its edge, in pixels.
constexpr double BevelDepth = 2.5;

struct TCourse {
    int Top;
    int Bottom;
    std::vector<int> Joints;
};

// Courses of varying height, each with its own run of brick lengths, so that no two rows of the
// wall line up.
std::vector<TCourse> LayCourses(TRandom& random) {
    std::vector<TCourse> courses;
    for (int top = -random.Between(2, 8); top < Height;) {
        TCourse course{top, top + random.Between(14, 22), {}};
        for (int joint = -random.Between(0, 30); joint < Width + 50;
             joint += random.Between(20, 46)) {
            course.Joints.push_back(joint);
        }
        courses.push_back(course);
        top = course.Bottom;
    }
    return courses;
}

struct TSpot {
    double Depth;
    int Brick;
};

// How deep inside its brick a point of the wall lies (0 or less is mortar), and which brick.
TSpot SpotAt(const std::vector<TCourse>& courses, double x, double y) {
    for (std::size_t row = 0; row < courses.size(); ++row) {
        const TCourse& course = courses[row];
        if (y < course.Top || y >= course.Bottom) {
            continue;
        }
        for (std::size_t i = 0; i + 1 < course.Joints.size(); ++i) {
            const int left = course.Joints[i];
            const int right = course.Joints[i + 1];
            if (x < left || x >= right) {
                continue;
            }
            const double depth = std::min({y - course.Top - MortarWidth, course.Bottom - y,
                                           x - left - MortarWidth, right - x});
            return {depth, static_cast<int>(row * 64 + i)};
        }
    }
    return {0.0, -1};
}

double Smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The wall's surface: how high each point stands, and how much lighter or darker its brick is
// than the rest, since no two bricks come out of the kiln alike.
struct TRelief {
    std::vector<double> Height;
    std::vector<double> Tone;
};

// Bricks stand out of the mortar with rounded edges, and their faces are uneven.
TRelief ReliefOf(const std::vector<TCourse>& courses) {
    const auto size = static_cast<std::size_t>(Width * Height);
    TRelief relief{std::vector<double>(size), std::vector<double>(size)};
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Warping where the point is looked up makes the brick edges wander a little.
            const double wx = x + 2.4 * (ValueNoise(x, y, 7.0, Seed + 1) - 0.5);
            const double wy = y + 2.4 * (ValueNoise(x, y, 7.0, Seed + 2) - 0.5);
            const TSpot spot = SpotAt(courses, wx, wy);
            const auto at = static_cast<std::size_t>(y * Width + x);
            relief.Height[at] = -0.15 + 0.1 * ValueNoise(x, y, 3.0, Seed + 3);
            if (spot.Depth > 0) {
                const double bump =
                    0.25 * ValueNoise(x, y, 9.0, Seed + 4) + 0.12 * ValueNoise(x, y, 2.5, Seed + 5);
                relief.Height[at] = Smooth(spot.Depth / BevelDepth) * (0.8 + bump);
                relief.Tone[at] = 0.05 * (LatticeValue(spot.Brick, 0, Seed + 6) - 0.5);
            }
        }
    }
    return relief;
}

double HeightAt(const std::vector<double>& height, int x, int y) {
    x = std::clamp(x, 0, Width - 1);
    y = std::clamp(y, 0, Height - 1);
    return height[static_cast<std::size_t>(y * Width + x)];
}

// Lit from the top-left like the bricks that fall over it: slopes facing up or left are
// brighter, slopes facing down or right darker.
double BrightnessAt(const TRelief& relief, int x, int y) {
    const std::vector<double>& height = relief.Height;
    const double slopeX = (HeightAt(height, x + 1, y) - HeightAt(height, x - 1, y)) / 2;
    const double slopeY = (HeightAt(height, x, y + 1) - HeightAt(height, x, y - 1)) / 2;
    const double lighting = 0.24 * (slopeX + slopeY);
    const double recess = HeightAt(height, x, y) < 0 ? -0.06 : 0.0;
    return 1.0 + lighting + recess + relief.Tone[static_cast<std::size_t>(y * Width + x)];
}

std::uint8_t Channel(double from, double to, double t, double brightness) {
    return static_cast<std::uint8_t>(
        std::lround(std::clamp((from + (to - from) * t) * brightness, 0.0, 255.0)));
}

TRgb GridColour(int gradientStep, int brightnessStep) {
    const double t = static_cast<double>(gradientStep) / (GradientSteps - 1);
    const double brightness = DarkestBrightness + (BrightestBrightness - DarkestBrightness) *
                                                      brightnessStep / (BrightnessSteps - 1);
    return {Channel(TopColour.R, BottomColour.R, t, brightness),
            Channel(TopColour.G, BottomColour.G, t, brightness),
            Channel(TopColour.B, BottomColour.B, t, brightness)};
}

// Rounds a position on a grid of steps, up or down by chance in proportion to how near it
// lies, which hides the steps under a fine grain.
int DitheredStep(double position, int steps, TRandom& random) {
    const double scaled = std::clamp(position, 0.0, 1.0) * (steps - 1);
    const double below = std::floor(scaled);
    const int step = static_cast<int>(below) + (random.Unit() < scaled - below ? 1 : 0);
    return std::min(step, steps - 1);
}

} // namespace

TIndexedImage MakeWallBackground() {
    TRandom random(Seed);
    const std::vector<TCourse> courses = LayCourses(random);
    const TRelief relief = ReliefOf(courses);
    TIndexedImage wall("BACK_1", Width, Height, 256, GridColour(0, BrightnessSteps / 2));
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double t = static_cast<double>(y) / (Height - 1);
            const double brightness = BrightnessAt(relief, x, y);
            const double level =
                (brightness - DarkestBrightness) / (BrightestBrightness - DarkestBrightness);
            wall.Set(x, y,
                     GridColour(DitheredStep(t, GradientSteps, random),
                                DitheredStep(level, BrightnessSteps, random)));
        }
    }
    return wall;
}
