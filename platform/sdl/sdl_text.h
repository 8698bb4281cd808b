#pragma once

#include "../graphics/services.h"

// Text through SDL_ttf: the faces open from the embedded font resources on first use, and stay
// open to the end of the program. The first use starts the font library and the end of the
// program stops it, so nothing stays allocated at exit.
TTextService& SdlText();
