#pragma once

#include <span>

#include "text_art.h"

inline constexpr int FaceWidth = 32;
inline constexpr int FaceHeight = 48;

// The face piece: the game's mascot, two tiles wide and three tall, on the mask colour.
TTextArt FaceDrawing();

// The colours of the face, shared by its smaller drawings for the icon.
std::span<const TLegendEntry> FaceLegend();
