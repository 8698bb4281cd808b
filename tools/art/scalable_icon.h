#pragma once

#include "vector_drawing.h"

// The program's icon as smooth shapes for the sizes a desktop draws large: the face of the
// 48 x 48 picture, line for line, on a square of 48 units.
TVectorDrawing MakeScalableIcon();

// The face for panels, in one colour on a square of 16 units: hair, outline, eyes, grin and
// pipe as solid shapes the desktop tints to its own text colour.
TVectorDrawing MakeSymbolicIcon();
