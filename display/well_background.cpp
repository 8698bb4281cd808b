/*
 * Loads the well's wall picture and hands its ownership to the caller.
 */
#include "well_background.h"

std::unique_ptr<TBitmap> LoadWellBackground() {
    auto background = std::make_unique<TBitmap>();
    background->LoadFromResourceName(HInstance, "BACK_1");
    return background;
}
