#pragma once

#include "../graphics/services.h"

// The SDL room's services for the graphics. They need none of SDL's video, so the headless
// backend uses them too and draws the same pixels as the real window.

// Text through SDL_ttf, one for the process: the faces open from the embedded font resources on
// first use and stay open; the font library starts with the first call and stops at exit, so
// nothing stays allocated.
TTextService& SdlText();

// Installs SdlText and SDL's bitmap and icon loaders as the graphics' services. Calling it again
// changes nothing.
void InstallSdlServices();
