/*
 * Checks what the game shows and holds right after start-up, and how it ends. Each test first
 * calls Start with the kind of the first piece, because the form variables and the session's
 * window are read only after that. Expected pictures are cut or loaded from the program's
 * resources and compared pixel by pixel with the image list or the session's screen. Time moves
 * only where a test advances the session's clock, so the other tests see the game before its first
 * tick.
 */
#include <gtest/gtest.h>

#include "crumlet_fixture.h"
#include "platform/application.h"
#include "platform/graphics/bitmap.h"
#include "sheet_tiles.h"
#include "tests/platform/graphics/pattern.h"

namespace {

class StartUpTest : public CrumletTest {};

TEST_F(StartUpTest, ShowsAWholeFirstGameBeforeTheFirstTick) {
    Start(PieceKind::S);

    EXPECT_EQ(FormCrumlet->CurrCol, 4);
    EXPECT_EQ(FormCrumlet->CurrRow, 1);
    // A piece is already falling here, yet the grid is blank: the falling piece is not stored in
    // Well.
    EXPECT_EQ(FormCrumlet->Well, WellGrid{});
    EXPECT_TRUE(ScreenShowsModel(Session));
    EXPECT_EQ(FormCrumlet->lblScore->Caption(), "0");
    EXPECT_EQ(FormCrumlet->lblLevel->Caption(), "1");
    EXPECT_EQ(FormCrumlet->TimerDrop->Interval(), 800u);

    EXPECT_EQ(Session.Backend().Title(), "Crumlet-32");
    EXPECT_EQ(Session.Backend().Icon().Width, 48);
    const TWindowRequest& window = Session.MainWindow().Request();
    EXPECT_EQ(window.Caption, "Crumlet-32 v1.0");
    EXPECT_EQ(window.ClientWidth, 353);
    EXPECT_EQ(window.ClientHeight, 412);
    EXPECT_EQ(window.BorderStyle, bsDialog);
    EXPECT_EQ(window.Position, poScreenCenter);
}

TEST_F(StartUpTest, CutsOneMaskedImagePerBrickCodeFromTheSheet) {
    Start(PieceKind::Z);
    const TImageList& images = *FormCrumlet->BrickImages;
    // Asserted before the loop, which asks for an image by every code up to CapsuleBottom.
    ASSERT_EQ(images.Count(), 15);
    for (BrickCode code = 0; code <= CapsuleBottom; ++code) {
        const TSheetTile& tile = SheetTile(code);
        const TShownImage shown = ShowImage(images, code);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Magenta only marks a hole on the sheet, so such a pixel is tested for
                // transparency and its colour is not compared.
                if (tile.IsSeeThrough(x, y)) {
                    ASSERT_TRUE(shown.Transparent(x, y))
                        << "image " << int{code} << " at (" << x << ", " << y << ")";
                } else {
                    ASSERT_TRUE(shown.Opaque(x, y) && shown.Colour(x, y) == tile.At(x, y))
                        << "image " << int{code} << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// Shape1 is two pixels larger than the well on every side, and only its pen shows.
TEST_F(StartUpTest, FramesTheWellInBlackTwoPixelsWide) {
    Start(PieceKind::I);
    // Covers x 153 to 346 and y 6 to 329. Taking two pixels off each side leaves the well, x 155
    // to 344 and y 8 to 327.
    const TRect frame = TRect::FromSize(153, 6, 194, 324);
    for (int y = frame.Top; y < frame.Bottom; ++y) {
        for (int x = frame.Left; x < frame.Right; ++x) {
            const bool onFrame = x < frame.Left + 2 || x >= frame.Right - 2 || y < frame.Top + 2 ||
                                 y >= frame.Bottom - 2;
            if (onFrame) {
                ASSERT_EQ(Session.Pixel(x, y), clBlack) << "frame pixel (" << x << ", " << y << ")";
            }
        }
    }
    // Columns 152 and 347 are the first ones outside the frame, so a pen drawn too wide would show
    // here.
    EXPECT_EQ(Session.Pixel(152, 100), clBtnFace);
    EXPECT_EQ(Session.Pixel(347, 100), clBtnFace);
}

TEST_F(StartUpTest, DrawsTheTitlePictureAtItsPlace) {
    Start(PieceKind::O);
    TBitmap title;
    title.LoadFromResourceName(HInstance, "TITLE");
    // The loops run to the picture's own size, so an empty picture would pass without one
    // comparison if the size were not asserted first.
    ASSERT_EQ(title.Width(), 141);
    ASSERT_EQ(title.Height(), 70);
    for (int y = 0; y < title.Height(); ++y) {
        for (int x = 0; x < title.Width(); ++x) {
            ASSERT_EQ(Session.Pixel(8 + x, 6 + y), title.Pixels().Pixel(x, y))
                << "title pixel (" << x << ", " << y << ")";
        }
    }
}

TEST_F(StartUpTest, MakesTheHelpWindowHiddenWithTheInstructionsAndNeverShowsIt) {
    Start(PieceKind::L);
    // Must stop the test on null, since the table below reads the labels through FormHelp.
    ASSERT_NE(FormHelp, nullptr);
    EXPECT_EQ(FormHelp->Caption(), "Help with Crumlet-32");
    struct TLine {
        const TLabel* Label;
        const char* Caption;
        int Top;
    };
    for (const TLine& line : {TLine{FormHelp->Label2, "Left/Right arrows move.", 8},
                              TLine{FormHelp->Label3, "Space/up rotates.", 24},
                              TLine{FormHelp->Label4, "Down arrow drops.", 36}}) {
        EXPECT_EQ(line.Label->Caption(), line.Caption);
        EXPECT_EQ(line.Label->Left(), 8);
        EXPECT_EQ(line.Label->Top(), line.Top);
    }

    Keys({VK_SPACE, VK_LEFT, VK_RIGHT, VK_DOWN, VK_F1, VK_RETURN, VK_ESCAPE, 'H'});
    Session.Click(250, 100);
    // Long enough for six beats of the starting 800 ms interval.
    Session.AdvanceTime(5000);
    EXPECT_FALSE(FormHelp->Visible());
    EXPECT_EQ(Session.Backend().WindowsOpened(), 1);
}

TEST_F(StartUpTest, ClosingTheWindowEndsTheGameAtOnce) {
    Start(PieceKind::Face);
    // Past the first tick at 800 ms, so the window closes in mid-game.
    Session.AdvanceTime(1000);
    Session.CloseMainWindow();
    EXPECT_FALSE(Session.Running());
}

// The form variables outlive the forms; once the application has freed them they must not
// point at freed memory.
TEST_F(StartUpTest, ShutdownSetsTheFormVariablesBackToNull) {
    Start(PieceKind::L);
    // Without these two checks the test would also pass if the variables had never been set.
    ASSERT_NE(FormCrumlet, nullptr);
    ASSERT_NE(FormHelp, nullptr);
    Application->Shutdown();
    EXPECT_EQ(FormCrumlet, nullptr);
    EXPECT_EQ(FormHelp, nullptr);
}

} // namespace
