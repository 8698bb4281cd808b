#pragma once

#include "brick_grid.h"

inline constexpr int WellColumns = 12;
inline constexpr int WellRows = 20;

// The settled bricks. The falling piece is never written here until it lands.
using WellGrid = TBrickGrid<WellColumns, WellRows>;
