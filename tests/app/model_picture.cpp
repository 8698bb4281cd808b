/*
 * Builds the picture the window ought to show from the form's model and compares the screen with
 * it pixel by pixel. The well and the preview are each drawn afresh into a buffer of their own,
 * with coordinates from the box's corner, and FirstDifference adds the box's place on the window
 * when it reads the screen. Nothing is kept between calls but the background bitmap, so a check
 * reflects the model at that moment.
 */
#include "model_picture.h"

#include <memory>
#include <sstream>
#include <string>

#include "platform/graphics/bitmap.h"
#include "sheet_tiles.h"

namespace {

// Loaded on the first call and kept until the program ends, because WellFromModel asks for it once
// per pixel, 60,800 times a picture.
const TBitmap& Background() {
    static const std::unique_ptr<TBitmap> background = [] {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->LoadFromResourceName(HInstance, "BACK_1");
        return bitmap;
    }();
    return *background;
}

std::string Describe(TColor colour) {
    return "RGB(" + std::to_string(colour.R) + ", " + std::to_string(colour.G) + ", " +
           std::to_string(colour.B) + ")";
}

// A box of the window and how its cells are numbered: well cells from 1 at the box's corner,
// preview cells from 0, since the preview's matrix cell 1 stands one cell in.
struct TBox {
    const char* Name;
    TRect OnWindow;
    // Added to a pixel's whole cells: pixel 20 is in cell 2 of the well but cell 1 of the preview.
    int CellAtCorner;
};

constexpr TBox WellBox{"well", WellOnWindow, 1};
constexpr TBox PreviewBox{"preview", PreviewOnWindow, 0};

// The first pixel of the box where the screen differs from the expected picture, if any.
std::string FirstDifference(const TPixelBuffer& screen, const TBox& box,
                            const TPixelBuffer& expected) {
    for (int y = 0; y < box.OnWindow.Height(); ++y) {
        for (int x = 0; x < box.OnWindow.Width(); ++x) {
            const TColor shown = screen.Pixel(box.OnWindow.Left + x, box.OnWindow.Top + y);
            const TColor wanted = expected.Pixel(x, y);
            if (shown != wanted) {
                std::ostringstream message;
                message << box.Name << " pixel (" << x << ", " << y << "), in cell ("
                        << x / 16 + box.CellAtCorner << ", " << y / 16 + box.CellAtCorner
                        << "), shows " << Describe(shown) << " where the model draws "
                        << Describe(wanted);
                return message.str();
            }
        }
    }
    return {};
}

} // namespace

void DrawTile(TPixelBuffer& target, int x, int y, BrickCode code) {
    const TSheetTile& tile = SheetTile(code);
    for (int ty = 0; ty < 16; ++ty) {
        for (int tx = 0; tx < 16; ++tx) {
            // Tested for each pixel, so a tile may hang over any edge: at x 176 in the 190-pixel
            // well, its last two columns are dropped.
            const bool inside =
                x + tx >= 0 && x + tx < target.Width() && y + ty >= 0 && y + ty < target.Height();
            if (inside && !tile.IsSeeThrough(tx, ty)) {
                target.SetPixel(x + tx, y + ty, tile.At(tx, ty));
            }
        }
    }
}

TPixelBuffer WellFromModel(const TFormCrumlet& form) {
    TPixelBuffer well(WellOnWindow.Width(), WellOnWindow.Height());
    for (int y = 0; y < well.Height(); ++y) {
        for (int x = 0; x < well.Width(); ++x) {
            well.SetPixel(x, y, Background().Pixels().Pixel(x, y));
        }
    }
    // The order of layers matters: see-through pixels show what was drawn before, so the falling
    // piece has to come last.
    for (int col = 1; col <= WellColumns; ++col) {
        for (int row = 1; row <= WellRows; ++row) {
            if (form.Well(col, row) != NoBrick) {
                DrawTile(well, 16 * (col - 1), 16 * (row - 1), form.Well(col, row));
            }
        }
    }
    // Both the piece's place and its matrix cells count from 1, hence the 2: matrix column 2 of a
    // piece at column 4 starts at pixel 64, the well's fifth column.
    ForEachBrick(form.CurrPiece, [&](int i, int j, BrickCode code) {
        DrawTile(well, 16 * (form.CurrCol + i - 2), 16 * (form.CurrRow + j - 2), code);
    });
    return well;
}

TPixelBuffer PreviewFromModel(const TFormCrumlet& form) {
    TPixelBuffer preview(PreviewOnWindow.Width(), PreviewOnWindow.Height(), clBtnFace);
    ForEachBrick(form.NextPiece,
                 [&](int i, int j, BrickCode code) { DrawTile(preview, 16 * i, 16 * j, code); });
    return preview;
}

::testing::AssertionResult ScreenShowsModel(const THeadlessSession& session) {
    const TPixelBuffer& screen = session.Framebuffer();
    std::string difference = FirstDifference(screen, WellBox, WellFromModel(*FormCrumlet));
    if (difference.empty()) {
        // Looked at only when the well matches, so a failure reports a single pixel.
        difference = FirstDifference(screen, PreviewBox, PreviewFromModel(*FormCrumlet));
    }
    if (!difference.empty()) {
        return ::testing::AssertionFailure() << difference;
    }
    return ::testing::AssertionSuccess();
}
