#include "form_crumlet.h"

#include <string>

#include "display/painting.h"
#include "platform/application.h"
#include "platform/virtual_keys.h"

TFormCrumlet* FormCrumlet = nullptr;

TFormCrumlet::TFormCrumlet() : TGame(*this, *this) {}

const TFormBindings& TFormCrumlet::Bindings() {
    using Self = TFormCrumlet;
    static const TFormBindings bindings{
        std::string(StaticClassName),
        {FORM_CRUMLET_CONTROLS(FORM_CONTROL_BINDING)},
        {FORM_CRUMLET_HANDLERS(FORM_HANDLER_BINDING, FORM_HANDLER_BINDING)}};
    return bindings;
}

// The window is still hidden, so the first game is set up without anything showing; the
// first paint of the window shows it whole.
void TFormCrumlet::FormCreate(TObject*) {
    BrickImages = CutBrickImages();
    WellBackground = LoadWellBackground();
    ResetGame();
}

void TFormCrumlet::FormDestroy(TObject*) {
    BrickImages.reset();
    WellBackground.reset();
}

// Five keys steer the game; Page Up, Page Down, End and Home, though their codes lie among
// them, do nothing, like every other key. Shift, Ctrl and Alt are not read, so a key acts the
// same with them held, and the key is left as it came.
void TFormCrumlet::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    switch (Key) {
    case VK_SPACE:
    case VK_UP:
        BtnSpinClick();
        break;
    case VK_LEFT:
        BtnLeftClick();
        break;
    case VK_RIGHT:
        BtnRightClick();
        break;
    case VK_DOWN:
        BtnDownClick();
        break;
    default:
        break;
    }
}

// A click drops the piece one row, as Down does; the paint box fires it only for a left press
// and release both inside the well, and not for the second press of a double click.
void TFormCrumlet::PBWellClick(TObject*) {
    DownCurrPiece();
}

void TFormCrumlet::TimerDropTimer(TObject*) {
    TimerDropTimer();
}

TTimeOfDay TFormCrumlet::UtcTimeOfDay() {
    TSystemTime now;
    GetSystemTime(&now);
    return TimeOfDayAt(now);
}

void TFormCrumlet::PBWellPaint(TObject*) {
    PaintWellContents(PBWell->Canvas(), Pictures(), Well);
    DrawCurrPiece();
}

void TFormCrumlet::PBNextPiecePaint(TObject*) {
    PaintPreview(PBNextPiece->Canvas(), PBNextPiece->Width(), PBNextPiece->Height(), *BrickImages,
                 NextPiece);
}

void TFormCrumlet::PBTitlePaint(TObject*) {
    PaintTitle(PBTitle->Canvas());
}

void TFormCrumlet::DrawCurrPiece() {
    DrawPieceOnWell(PBWell->Canvas(), *BrickImages, CurrPiece, CurrCol, CurrRow);
}

void TFormCrumlet::EraseCurrPiece() {
    ErasePieceBox(PBWell->Canvas(), Pictures(), Well, CurrCol, CurrRow);
}

// A repaint runs the box's paint handler before it returns, so the rules go on with the screen
// showing the model.
void TFormCrumlet::RepaintWell() {
    PBWell->Repaint();
}

void TFormCrumlet::RepaintPreview() {
    PBNextPiece->Repaint();
}

// New captions are painted by the loop before it waits, or with the next repaint.
void TFormCrumlet::SetScoreCaption(std::string_view text) {
    lblScore->SetCaption(std::string(text));
}

void TFormCrumlet::SetLevelCaption(std::string_view text) {
    lblLevel->SetCaption(std::string(text));
}

void TFormCrumlet::SetDropInterval(int milliseconds) {
    TimerDrop->SetInterval(static_cast<std::uint32_t>(milliseconds));
}

TWellPictures TFormCrumlet::Pictures() const {
    return TWellPictures{*BrickImages, *WellBackground};
}
