/*
 * Tests how a form and its controls get onto the screen, in two stages: controls draw into the
 * form's framebuffer, and the loop then presents the changed rectangles to the window. PaintTest
 * makes the form but leaves it hidden, and Session.Start shows it. Tests that need code to run in
 * the middle of a batch of input put it in DuringKey and send a key. Paint counts, stray pixels
 * written past the canvas and the session's record of presented rectangles tell a repaint, a
 * present and an untouched area apart.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/graphics/bitmap.h"

namespace {

constexpr TColor Green = RGB(0, 160, 0);
constexpr TColor Yellow = RGB(255, 255, 0);

// The shared form, with shapes beneath and over its box, and a label beside.
class TPaintForm : public TTestForm {
public:
    TShape* Under = nullptr;
    TShape* Over = nullptr;
    TLabel* Note = nullptr;
    // Counts the runs of the box's paint handler, so a test can tell a repaint from a mere
    // present. The first show brings it to 1.
    int Paints = 0;
    // The framebuffer pixel at the box's top left corner as the handler starts, before the fill
    // covers it. It shows whether the control beneath was painted first.
    TColor SeenBeneath;

    // Paints the whole box green, and tries to paint far beyond it.
    void BoxPaint(TObject*) {
        ++Paints;
        TCanvas& canvas = Box->Canvas();
        SeenBeneath = Framebuffer().Pixel(Box->Left(), Box->Top());
        canvas.Brush.Color = Green;
        // The rectangle is in the box's own coordinates and overshoots its 20 x 20 area on all
        // four sides, so any fault in clipping colours pixels outside.
        canvas.FillRect(TRect{-10, -10, 100, 100});
    }

    // Hides the function of the same name in the base class, so the inherited Box and FormKeyDown
    // have to be listed again. Other is not bound and stays null, as the description holds no such
    // control.
    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TPaintForm",
            {Field("Under", &TPaintForm::Under), Field("Box", &TPaintForm::Box),
             Field("Over", &TPaintForm::Over), Field("Note", &TPaintForm::Note)},
            {Handler("BoxPaint", &TPaintForm::BoxPaint),
             Handler("FormKeyDown", &TPaintForm::FormKeyDown)}};
        return bindings;
    }
};

// Under fills 0..39 fuchsia; Box (10..29) lies on it; Over (25..34, 5..14) lies on Box; the label
// stands apart at the right.
constexpr std::string_view PaintDescription = R"(object PaintForm: TPaintForm
  ClientWidth = 80
  ClientHeight = 40
  OnKeyDown = FormKeyDown
  object Under: TShape
    Width = 40
    Height = 40
    Pen.Color = clFuchsia
    Brush.Color = clFuchsia
  end
  object Box: TPaintBox
    Left = 10
    Top = 10
    Width = 20
    Height = 20
    OnPaint = BoxPaint
  end
  object Over: TShape
    Left = 25
    Top = 5
    Width = 10
    Height = 10
    Pen.Color = clBtnShadow
    Brush.Color = clBtnShadow
  end
  object Note: TLabel
    Left = 45
    Top = 2
    Width = 20
    Height = 13
    Font.Color = clBlack
  end
end
)";

class PaintTest : public HeadlessTest {
protected:
    TPaintForm* Form = nullptr;

    // The session is not started here, because some tests need to draw while the form is still
    // hidden.
    void SetUp() override { Form = Make<TPaintForm>(PaintDescription); }

    // How many pixels of the rectangle differ from the form's colour.
    int Inked(const TRect& rect) const {
        int inked = 0;
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            for (int x = rect.Left; x < rect.Right; ++x) {
                inked += Form->Framebuffer().Pixel(x, y) != clBtnFace ? 1 : 0;
            }
        }
        return inked;
    }

    // Writes into the framebuffer without going through a canvas, so nothing is marked for
    // painting or presenting. No control is white in the description, so a white pixel that
    // survives shows that its place was not repainted.
    void Scribble(int x, int y) { Form->Framebuffer().SetPixel(x, y, clWhite); }

    // Must match the label in the description: 45 + 20 gives the right side 65 and 2 + 13 the
    // bottom 15.
    const TRect NoteBox{45, 2, 65, 15};
};

TEST_F(PaintTest, AHiddenFormHoldsNoPixelsAndWhatItsControlsDrawGoesNowhere) {
    EXPECT_TRUE(Form->Framebuffer().Bounds().IsEmpty());

    TBitmap stamp;
    stamp.SetWidth(8);
    stamp.SetHeight(8);
    // Goes through the different ways of drawing, and copies in both directions, while the box has
    // no pixels to draw on.
    TCanvas& canvas = Form->Box->Canvas();
    canvas.Brush.Color = Yellow;
    canvas.FillRect(TRect{0, 0, 20, 20});
    canvas.Rectangle(2, 2, 18, 18);
    canvas.Draw(4, 4, stamp);
    canvas.TextRect(TRect{1, 1, 20, 20}, "hidden", taLeftJustify, false);
    BitBlt(canvas.Handle(), 0, 0, 10, 10, stamp.Canvas().Handle(), 0, 0, SRCCOPY);
    BitBlt(stamp.Canvas().Handle(), 0, 0, 8, 8, canvas.Handle(), 0, 0, SRCCOPY);
    Form->Box->Repaint();
    Form->Note->SetCaption("early");

    EXPECT_EQ(Form->Paints, 0);
    EXPECT_TRUE(Form->Framebuffer().Bounds().IsEmpty());
    EXPECT_EQ(stamp.Pixels().Pixel(0, 0), clBlack) << "a hidden box gave up pixels it lacks";
}

TEST_F(PaintTest, TheFirstShowAfterHiddenDrawingPaintsTheWholeWindowAfresh) {
    Form->Box->Canvas().Brush.Color = Yellow;
    Form->Box->Canvas().FillRect(TRect{0, 0, 20, 20});
    Form->Note->SetCaption("early");
    Session.Start();

    ASSERT_EQ(Form->Framebuffer().Bounds(), Form->ClientRect());
    // These repeat the places in the description. They are tested from the topmost down, so 27,
    // 12, which lies in all three, is expected in the colour of Over.
    const TRect under{0, 0, 40, 40};
    const TRect box{10, 10, 30, 30};
    const TRect over{25, 5, 35, 15};
    for (int y = 0; y < Form->ClientHeight(); ++y) {
        for (int x = 0; x < Form->ClientWidth(); ++x) {
            const TPoint at{x, y};
            // Which pixels the caption inks depends on the font, so the label's box is left out
            // here and checked below for having some ink.
            if (NoteBox.Contains(at)) {
                continue;
            }
            const TColor expected = over.Contains(at)    ? clBtnShadow
                                    : box.Contains(at)   ? Green
                                    : under.Contains(at) ? clFuchsia
                                                         : clBtnFace;
            ASSERT_EQ(Session.Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(Inked(NoteBox), 0) << "the caption set while hidden was not painted";
    // The drawing and the caption from before the show must not add a second paint or a second
    // present.
    EXPECT_EQ(Form->Paints, 1);
    const std::vector<TRect> presented = Session.TakePresented();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented.front(), Form->ClientRect());

    // Each control now draws on the whole of its box and nothing else, none still on the
    // empty buffer of the hidden form.
    std::uint8_t shade = 0;
    for (TControl* control : Form->Controls()) {
        // Taken afresh for each control, so that only the fill of this one counts as a change.
        const TPixelBuffer before = Form->Framebuffer();
        // A new shade for each control matters where they overlap: filling Box in the colour just
        // given to Under would change nothing and look like a missing fill.
        control->Canvas().Brush.Color = RGB(255, 255, ++shade);
        // Reaches past the window's 80 x 40 pixels from every control's position, so what limits
        // the fill is the control's own box.
        control->Canvas().FillRect(TRect{-100, -100, 100, 100});
        for (int y = 0; y < Form->ClientHeight(); ++y) {
            for (int x = 0; x < Form->ClientWidth(); ++x) {
                const bool changed = Form->Framebuffer().Pixel(x, y) != before.Pixel(x, y);
                ASSERT_EQ(changed, control->BoundsRect().Contains(TPoint{x, y}))
                    << control->Name << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(PaintTest, TheFirstShowPaintsEveryControlInCreationOrderClippedToItself) {
    Session.Start();
    EXPECT_EQ(Form->Paints, 1);
    // Fuchsia here means that Under, created first, was already painted when the box's handler
    // began.
    EXPECT_EQ(Form->SeenBeneath, clFuchsia);
    EXPECT_EQ(Session.Pixel(70, 30), clBtnFace);
    EXPECT_EQ(Session.Pixel(2, 2), clFuchsia);
    // The pixels 9, 9 and 30, 30 touch the box diagonally from outside, while 10, 10 and 29, 29
    // are its first and last pixels.
    EXPECT_EQ(Session.Pixel(9, 9), clFuchsia) << "the box drew outside itself";
    EXPECT_EQ(Session.Pixel(30, 30), clFuchsia) << "the box drew outside itself";
    EXPECT_EQ(Session.Pixel(10, 10), Green);
    EXPECT_EQ(Session.Pixel(29, 29), Green);
    EXPECT_EQ(Session.Pixel(27, 12), clBtnShadow) << "a later control lies over an earlier one";
    const std::vector<TRect> presented = Session.TakePresented();
    ASSERT_FALSE(presented.empty());
    EXPECT_EQ(presented.front(), Form->ClientRect());
}

TEST_F(PaintTest, RepaintPaintsBackgroundControlsBeneathAndTheBoxBeforeItReturns) {
    Session.Start();
    Form->DuringKey = [this] {
        // The three marks stand for three outcomes: 5, 5 lies outside the box and must survive,
        // 10, 10 must turn green again, and 27, 12 lies under Over, which must be painted again on
        // top of the box.
        Scribble(5, 5);
        Scribble(10, 10);
        Scribble(27, 12);
        Form->Box->Canvas().Brush.Color = clWhite;
        Form->Box->Canvas().FillRect(TRect{0, 0, 20, 20});
        // Empties the record of the first show, so that what is found after Repaint comes from
        // this batch.
        Session.TakePresented();

        Form->Box->Repaint();

        // Checked inside the key handler, before the loop goes on, which proves that Repaint
        // itself ran the paint handler.
        EXPECT_EQ(Form->Paints, 2);
        EXPECT_EQ(Form->SeenBeneath, clFuchsia) << "the control beneath was not painted first";
        EXPECT_EQ(Form->Framebuffer().Pixel(10, 10), Green);
        EXPECT_EQ(Form->Framebuffer().Pixel(27, 12), clBtnShadow);
        EXPECT_EQ(Form->Framebuffer().Pixel(5, 5), clWhite) << "painted beyond the box";
        EXPECT_TRUE(Session.TakePresented().empty())
            << "presented in the middle of a batch of input, not once at its end";
    };
    Session.KeyDown(VK_SPACE);
    EXPECT_EQ(Form->Paints, 2) << "the loop painted the box again";
    // The batch's one present carries the repainted box before the loop waits again.
    const TRect box = Form->Box->BoundsRect();
    // Adds up how much of the box's 20 x 20 = 400 pixels was presented, since it may arrive in
    // several rectangles.
    int covered = 0;
    for (const TRect& rect : Session.TakePresented()) {
        const TRect shared = rect.Intersect(box);
        // Each side is held at 0 separately: for a rectangle that misses the box, two negative
        // sides would otherwise multiply to a positive area.
        covered += std::max(0, shared.Width()) * std::max(0, shared.Height());
    }
    EXPECT_EQ(covered, box.Width() * box.Height()) << "the repaint did not reach the screen";
}

TEST_F(PaintTest, ANewCaptionIsPaintedByTheLoopBeforeItWaits) {
    Session.Start();
    // The description gives the label no caption, so any ink found later comes from the text set
    // below.
    EXPECT_EQ(Inked(NoteBox), 0);
    Form->DuringKey = [this] {
        // Too long for the label's 20 pixels, so it also tests clipping at column 65.
        Form->Note->SetCaption("WWWWWWWWWW");
        EXPECT_EQ(Inked(NoteBox), 0) << "painted at once";
    };
    Session.KeyDown(VK_SPACE);
    EXPECT_GT(Inked(NoteBox), 0);
    EXPECT_EQ(Inked(TRect{65, 0, 80, 40}), 0) << "the text ran out of its box";
    EXPECT_EQ(Form->Paints, 1) << "the caption repainted the far-off box";
}

TEST_F(PaintTest, ANewCaptionIsPaintedTogetherWithTheNextRepaint) {
    Session.Start();
    Form->Note->SetCaption("WWWW");
    // Lets the loop paint the first caption, so there is ink for the empty one to remove.
    Session.ProcessMessages();
    ASSERT_GT(Inked(NoteBox), 0);
    Form->DuringKey = [this] {
        Form->Note->SetCaption("");
        Form->Box->Repaint();
        // The label is far from the box, yet its waiting change must be painted by the box's
        // Repaint and not left for the loop.
        EXPECT_EQ(Inked(NoteBox), 0);
    };
    Session.KeyDown(VK_SPACE);
}

// The game sets the level's caption on every drop tick, passing through the lower levels'
// captions on its way to the one already shown; none of that may reach the screen.
TEST_F(PaintTest, ACaptionThatEndsAsTheOneShownPaintsNothing) {
    Session.Start();
    Form->Note->SetCaption("5");
    Session.ProcessMessages();
    const std::vector<std::vector<std::string>> cases = {{"5"}, {"2", "3", "4", "5"}};
    for (const std::vector<std::string>& captions : cases) {
        // A mark inside the label's box: had the label been painted again, its background would
        // have covered it.
        Scribble(46, 3);
        // Holding the captions by reference is fine because the key is sent within the same turn
        // of the loop. The next turn replaces the handler.
        Form->DuringKey = [this, &captions] {
            for (const std::string& caption : captions) {
                Form->Note->SetCaption(caption);
            }
        };
        // Drops what the earlier painting presented, so the record must stay empty through the key
        // below.
        Session.TakePresented();
        Session.KeyDown(VK_SPACE);
        EXPECT_TRUE(Session.TakePresented().empty())
            << "setting " << captions.size() << " captions presented something";
        EXPECT_EQ(Form->Framebuffer().Pixel(46, 3), clWhite)
            << "setting " << captions.size() << " captions repainted the label";
        EXPECT_EQ(Form->Note->Caption(), "5");
    }
}

TEST_F(PaintTest, DrawingFromAHandlerIsClippedAndOnlyItsRectangleIsPresented) {
    Session.Start();
    Form->DuringKey = [this] {
        Form->Box->Canvas().Brush.Color = Yellow;
        // Clipping cuts -5..4 down to 0..4 in the box's coordinates, and the box's offset of 10
        // turns that into 10..14 in the window, the rectangle expected below.
        Form->Box->Canvas().FillRect(TRect{-5, -5, 4, 4});
    };
    Session.TakePresented();
    Session.KeyDown(VK_SPACE);
    EXPECT_EQ(Session.Pixel(10, 10), Yellow);
    EXPECT_EQ(Session.Pixel(13, 13), Yellow);
    EXPECT_EQ(Session.Pixel(9, 9), clFuchsia);
    const std::vector<TRect> rects = Session.TakePresented();
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects.back(), (TRect{10, 10, 14, 14}));
}

TEST_F(PaintTest, AControlFreedEarlyLeavesItsFormAndItsPaintOrder) {
    Session.Start();
    // Deleting the control takes it out of the form's lists, leaving three of four. The form's own
    // pointer is not cleared by that, so the test sets it to null.
    delete Form->Over;
    Form->Over = nullptr;
    EXPECT_EQ(Form->Controls().size(), 3u);
    EXPECT_EQ(Form->Components().size(), 3u);
    Form->Invalidate();
    Session.ProcessMessages();
    // This pixel lay under Over before, so with Over gone the box shows through.
    EXPECT_EQ(Session.Pixel(27, 12), Green);
}

TEST_F(PaintTest, AnExposePresentsTheStoredPixelsAndRunsNoPaintHandler) {
    Session.Start();
    // Two marks that are in the framebuffer but not yet on the screen: 70, 30 lies in the
    // rectangle exposed below and 12, 12 does not.
    Scribble(12, 12);
    Scribble(70, 30);
    const THeadlessWindow& window = Session.MainWindow();
    Session.TakePresented();
    Session.Expose(TRect{60, 20, 80, 40});
    EXPECT_EQ(Form->Paints, 1) << "an expose ran the paint handler";
    EXPECT_EQ(Session.Pixel(70, 30), clWhite) << "an expose painted over the stored pixels";
    const std::vector<TRect> presented = Session.TakePresented();
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented.back(), (TRect{60, 20, 80, 40}));
    // The window's image holds what was presented. It takes up the mark in the exposed part and
    // still shows green at 12, 12, although the framebuffer is white there.
    EXPECT_EQ(window.Image().Pixel(70, 30), clWhite);
    EXPECT_EQ(window.Image().Pixel(12, 12), Green) << "presented beyond what was exposed";

    // Larger than the window, so the present must be cut to the client area. It also brings the
    // mark at 12, 12 to the screen, after which image and framebuffer agree everywhere.
    Session.Expose(TRect{0, 0, 1000, 1000});
    EXPECT_EQ(Form->Paints, 1);
    const std::vector<TRect> whole = Session.TakePresented();
    ASSERT_FALSE(whole.empty());
    EXPECT_EQ(whole.back(), Form->ClientRect());
    for (int y = 0; y < Form->ClientHeight(); ++y) {
        for (int x = 0; x < Form->ClientWidth(); ++x) {
            ASSERT_EQ(window.Image().Pixel(x, y), Session.Pixel(x, y)) << "at " << x << ", " << y;
        }
    }
}

TEST(HeadlessWindow, KeepsABoundedRecordOfWhatWasPresentedUntilItIsTaken) {
    THeadlessWindow window(TWindowRequest{"record", 8, 8}, 1);
    const TPixelBuffer framebuffer(8, 8);
    const std::vector<TRect> many(THeadlessWindow::MaxPresentedRecord, TRect{1, 2, 3, 4});
    // Fills the record exactly to its limit, which must still be handed over complete.
    window.Present(framebuffer, many);
    EXPECT_EQ(window.TakePresented(), many);
    EXPECT_TRUE(window.TakePresented().empty()) << "taking the record did not forget it";

    window.Present(framebuffer, many);
    // One rectangle more than the record can hold. Taking it then throws, because a test reading a
    // shortened record could draw wrong conclusions.
    window.Present(framebuffer, std::vector<TRect>{TRect{0, 0, 8, 8}});
    EXPECT_THROW(window.TakePresented(), std::logic_error) << "an incomplete record was handed on";
    // The failed take has also cleared the record, so recording starts anew.
    window.Present(framebuffer, std::vector<TRect>{TRect{0, 0, 8, 8}});
    EXPECT_EQ(window.TakePresented(), (std::vector<TRect>{TRect{0, 0, 8, 8}}));
}

TEST_F(PaintTest, AnExposeOfALostFramebufferPaintsTheWholeWindowAfresh) {
    Session.Start();
    // Stands in for losing the pixels: an empty buffer no longer matches the client area, so the
    // stored picture cannot be presented.
    Form->Framebuffer().Resize(0, 0);
    Session.Expose(TRect{60, 20, 80, 40});
    // The first show made 1. Although a 20 x 20 corner is exposed, the whole window has to be
    // painted, as nothing is left of the rest.
    EXPECT_EQ(Form->Paints, 2);
    ASSERT_EQ(Form->Framebuffer().Bounds(), Form->ClientRect());
    EXPECT_EQ(Session.Pixel(12, 12), Green);
    EXPECT_EQ(Session.Pixel(70, 30), clBtnFace);
    const std::vector<TRect> presented = Session.TakePresented();
    ASSERT_FALSE(presented.empty());
    EXPECT_EQ(presented.back(), Form->ClientRect());
}

// A control that moved while the framebuffer was lost aimed its canvas at no pixels. The expose
// that makes the framebuffer afresh aims every canvas at the new one, so a key handler in the
// same batch draws there at once, before the loop paints the window.
TEST_F(PaintTest, AKeyHandlerAfterAnExposeThatRemadeTheFramebufferDrawsIntoIt) {
    Session.Start();
    Form->Framebuffer().Resize(0, 0);
    // Moving away and back leaves the box where it was, but both moves happen while there is no
    // buffer to aim its canvas at.
    Form->Box->SetLeft(11);
    Form->Box->SetLeft(10);
    TColor drawn = clBlack;
    Form->DuringKey = [this, &drawn] {
        TCanvas& canvas = Form->Box->Canvas();
        canvas.Brush.Color = Yellow;
        canvas.FillRect(TRect{0, 0, 4, 4});
        // Read inside the handler, because the later paint of the window covers the yellow with
        // green. The point 12, 12 is 2, 2 in the box, within the filled 4 x 4 pixels.
        drawn = Form->Framebuffer().Pixel(12, 12);
    };
    // Post queues the expose without running the loop, so the key sent next is handled in the same
    // batch, after the expose and before the painting.
    Session.Backend().Post(TExposeEvent{Form->Window(), Form->ClientRect()});
    Session.KeyDown(VK_LEFT);
    ASSERT_EQ(Form->Keys.size(), 1u);
    EXPECT_EQ(drawn, Yellow);
}

} // namespace

// What a region hands on after the rectangles were added in order: side by side along a whole
// edge joins exactly, overlap takes the rectangle around, anything else stays apart.
TEST(Region, JoinsOnlyWhereTheRectangleAroundAddsNoPixel) {
    struct TCase {
        const char* What;
        std::vector<TRect> Added;
        std::vector<TRect> Kept;
    };
    // In the first case the cells of the left column join to {0, 0, 16, 32}. The third cell meets
    // half of that edge and stays apart until the fourth completes the right column. The two
    // columns then share a whole edge, so a joined rectangle has to be tried against the others
    // again.
    const TCase cases[] = {
        {"a 2 x 2 block drawn cell by cell, by columns",
         {{0, 0, 16, 16}, {0, 16, 16, 32}, {16, 0, 32, 16}, {16, 16, 32, 32}},
         {{0, 0, 32, 32}}},
        {"cells of a row, right to left", {{32, 0, 48, 16}, {16, 0, 32, 16}}, {{16, 0, 48, 16}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 20, 12}}, {{0, 0, 20, 12}}},
        {"side by side, of other heights",
         {{0, 0, 10, 10}, {10, 0, 20, 5}},
         {{0, 0, 10, 10}, {10, 0, 20, 5}}},
        {"corner to corner",
         {{0, 0, 10, 10}, {10, 10, 20, 20}},
         {{0, 0, 10, 10}, {10, 10, 20, 20}}},
        {"a gap of one pixel",
         {{0, 0, 10, 10}, {11, 0, 20, 10}},
         {{0, 0, 10, 10}, {11, 0, 20, 10}}},
    };
    for (const TCase& c : cases) {
        TRegion region;
        for (const TRect& rect : c.Added) {
            region.Add(rect);
        }
        EXPECT_EQ(region.Rects, c.Kept) << c.What;
    }
}

// Where the window lends its own pixels the form draws straight into them. When the window system
// replaces them, what was drawn there is gone: the form takes the new ones, or pixels of its own
// where the new ones are not lent, and paints them whole without reading the old.
TEST_F(PaintTest, AFormDrawsIntoLentPixelsAndPaintsNewOnesWholeWhenTheyAreReplaced) {
    // Set before Start, so that the form draws into the window's pixels from its first show.
    Session.Backend().SetLendsPixels(true);
    Session.Start();
    THeadlessWindow& window = Session.MainWindow();
    ASSERT_TRUE(Form->Framebuffer().Borrowed());
    // Equal row addresses show that both buffers are the same memory, where equal colours would
    // also fit a copy.
    EXPECT_EQ(Form->Framebuffer().Row(0), window.Image().Row(0));
    EXPECT_EQ(window.Image().Pixel(12, 12), Green);

    Form->DuringKey = [this] {
        Form->Box->Canvas().Brush.Color = Yellow;
        Form->Box->Canvas().FillRect(TRect{0, 0, 4, 4});
    };
    int paints = Form->Paints;
    // Lending comes first because the second turn needs a form that still borrows, to test the
    // change to pixels of its own.
    for (const bool keepsLending : {true, false}) {
        Session.TakePresented();
        window.ReplacePixels(keepsLending);
        // The key makes the handler draw yellow over 12, 12 in the same batch. Finding green there
        // afterwards shows that the whole window was painted after the handler.
        Session.KeyDown(VK_SPACE);
        EXPECT_EQ(Form->Framebuffer().Borrowed(), keepsLending);
        if (keepsLending) {
            EXPECT_EQ(Form->Framebuffer().Row(0), window.Image().Row(0))
                << "the form went on drawing into pixels that were let go";
        }
        // Exactly one more paint for each replacement: none would leave the new pixels unfilled,
        // and two would be wasted work.
        EXPECT_EQ(Form->Paints, ++paints);
        const std::vector<TRect> presented = Session.TakePresented();
        ASSERT_FALSE(presented.empty());
        EXPECT_EQ(presented.back(), Form->ClientRect());
        // One point each from Box, Under and Over, read from the window's image, so they hold
        // whether the form draws there directly or presents from its own buffer.
        EXPECT_EQ(window.Image().Pixel(12, 12), Green);
        EXPECT_EQ(window.Image().Pixel(2, 2), clFuchsia);
        EXPECT_EQ(window.Image().Pixel(30, 8), clBtnShadow);
    }
}
