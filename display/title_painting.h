#pragma once

#include "platform/graphics/canvas.h"

// Draws the title picture TITLE at the canvas's origin. It is read from the executable on every
// paint and let go at once, so nothing is held between paints.
void PaintTitle(TCanvas& canvas);
