#pragma once

#include <gtest/gtest.h>

#include "app/form_crumlet.h"
#include "platform/graphics/pixel_buffer.h"
#include "platform/headless/headless_session.h"

// Where the well and the preview stand on the main window, in window pixels.
inline constexpr TRect WellOnWindow = TRect::FromSize(155, 8, 190, 320);
inline constexpr TRect PreviewOnWindow = TRect::FromSize(32, 112, 97, 97);

// The brick's picture drawn by the test's own rule: every pixel that is not magenta on the
// sheet replaces the target's, clipped to the target.
void DrawTile(TPixelBuffer& target, int x, int y, BrickCode code);

// What a full repaint draws from the model of the window: the well (background, settled
// bricks, falling piece) and the preview (button face, next piece one cell in).
TPixelBuffer WellFromModel(const TFormCrumlet& form);
TPixelBuffer PreviewFromModel(const TFormCrumlet& form);

// Whether the main window's well and preview show exactly what a full repaint of the model
// would draw; a failure names the first pixel that differs and its cell.
::testing::AssertionResult ScreenShowsModel(const THeadlessSession& session);
