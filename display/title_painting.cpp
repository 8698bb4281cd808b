/*
 * Loads the title picture from the program's resources and draws it.
 */
#include "title_painting.h"

#include "platform/graphics/bitmap.h"

void PaintTitle(TCanvas& canvas) {
    TBitmap title;
    title.LoadFromResourceName(HInstance, "TITLE");
    canvas.Draw(0, 0, title);
}
