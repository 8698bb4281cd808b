#pragma once

#include "brick_grid.h"

inline constexpr int WellColumns = 12;
inline constexpr int WellRows = 20;

// The settled bricks. The falling piece is never written here until it lands.
using WellGrid = TBrickGrid<WellColumns, WellRows>;

// A row is full when all twelve cells hold ordinary bricks, of any mix; a face tile keeps it
// from ever being full.
bool IsFullRow(const WellGrid& well, int row);

// Takes the row out: every row above moves down one, and an empty row comes in at the top.
void RemoveRow(WellGrid& well, int row);
