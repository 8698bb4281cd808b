#include "form_crumlet.h"
#include "platform/virtual_keys.h"

// Five keys steer the game; Page Up, Page Down, End and Home, though their codes lie among
// them, do nothing, like every other key. Shift, Ctrl and Alt are not read, so a key acts the
// same with them held, and the key is left as it came for the window's own handling.
void TFormCrumlet::FormKeyDown(TObject*, WORD& Key, TShiftState) {
    switch (Key) {
    case VK_SPACE:
    case VK_UP:
        BtnSpinClick(this);
        break;
    case VK_LEFT:
        BtnLeftClick(this);
        break;
    case VK_RIGHT:
        BtnRightClick(this);
        break;
    case VK_DOWN:
        BtnDownClick(this);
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

void TFormCrumlet::BtnLeftClick(TObject*) {
    TGame::BtnLeftClick();
}

void TFormCrumlet::BtnRightClick(TObject*) {
    TGame::BtnRightClick();
}

void TFormCrumlet::BtnSpinClick(TObject*) {
    TGame::BtnSpinClick();
}

void TFormCrumlet::BtnDownClick(TObject*) {
    TGame::BtnDownClick();
}
