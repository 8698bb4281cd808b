#include <string>

#include "display/painting.h"
#include "form_crumlet.h"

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
