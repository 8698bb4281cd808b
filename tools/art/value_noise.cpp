/*
 * Blends the random values at the four lattice corners around a point, first along x on two edges
 * and then along y between them. Each corner's value comes from a generator seeded with its
 * position, so nothing is stored between calls.
 */
#include "value_noise.h"

#include <cmath>

#include "random.h"

double LatticeValue(int x, int y, std::uint64_t seed) {
    const auto ux = static_cast<std::uint64_t>(static_cast<std::uint32_t>(x));
    const auto uy = static_cast<std::uint64_t>(static_cast<std::uint32_t>(y));
    TRandom random(seed ^ (ux << 32) ^ (uy * 0x9E3779B1ull));
    return random.Unit();
}

double ValueNoise(double x, double y, double spacing, std::uint64_t seed) {
    const double gx = x / spacing;
    const double gy = y / spacing;
    // Unlike a plain cast, floor puts -0.5 in cell -1, which keeps the fractions below from going
    // negative.
    const double fx = std::floor(gx);
    const double fy = std::floor(gy);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    auto smooth = [](double t) {
        // The slope is zero at both ends, so neighbouring cells join without a crease.
        return t * t * (3 - 2 * t);
    };
    const double tx = smooth(gx - fx);
    const double ty = smooth(gy - fy);
    const double top = LatticeValue(ix, iy, seed) +
                       (LatticeValue(ix + 1, iy, seed) - LatticeValue(ix, iy, seed)) * tx;
    const double bottom =
        LatticeValue(ix, iy + 1, seed) +
        (LatticeValue(ix + 1, iy + 1, seed) - LatticeValue(ix, iy + 1, seed)) * tx;
    return top + (bottom - top) * ty;
}
