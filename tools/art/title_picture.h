#pragma once

#include "indexed_image.h"

// The title picture TITLE: the game's name in bold white capitals, "CRUMLET" over "-32", with a
// soft shadow, on black with a faint dark speckle. Seventeen colours.
TIndexedImage MakeTitlePicture();
