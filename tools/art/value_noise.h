#pragma once

#include <cstdint>

// Smooth noise in [0, 1) over the plane, the same for the same seed on every run: random values
// on a lattice of the given spacing, blended smoothly in between.
double ValueNoise(double x, double y, double spacing, std::uint64_t seed);

// An independent random value in [0, 1) for each whole point and seed.
double LatticeValue(int x, int y, std::uint64_t seed);
