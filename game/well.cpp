/*
 * Tests and removes rows of the settled bricks, editing the grid in place.
 */
#include "well.h"

bool IsFullRow(const WellGrid& well, int row) {
    for (int col = 1; col <= WellColumns; ++col) {
        if (!IsOrdinaryBrick(well(col, row))) {
            return false;
        }
    }
    return true;
}

void RemoveRow(WellGrid& well, int row) {
    // Works upwards so that each row is read before it is overwritten: removing row 5 copies 4
    // into 5, then 3 into 4.
    for (int target = row; target >= 2; --target) {
        for (int col = 1; col <= WellColumns; ++col) {
            well(col, target) = well(col, target - 1);
        }
    }
    for (int col = 1; col <= WellColumns; ++col) {
        well(col, 1) = NoBrick;
    }
}
