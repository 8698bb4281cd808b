#pragma once

// Installs the process's one set of SDL services for the graphics: text through SDL_ttf and
// bitmaps and icons through SDL's loaders. They need none of SDL's video, so the headless
// backend uses them too and draws the same pixels as the real window. Calling it again changes
// nothing.
void InstallSdlServices();
