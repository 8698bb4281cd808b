#pragma once

#include <memory>
#include <string_view>

#include "display/well_painting.h"
#include "game/game.h"
#include "platform/bevel.h"
#include "platform/form.h"
#include "platform/form_bindings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/label.h"
#include "platform/paint_box.h"
#include "platform/shape.h"
#include "platform/timer.h"

// The main window. It is the game: the rules' state and operations come from TGame, and the
// window gives them a screen (the well, the preview, the two labels and the drop timer) and a
// clock. Every control is made from the window description TFORMCRUMLET.
class TFormCrumlet : public TForm, private TGameScreen, private TGameClock, public TGame {
public:
    TFormCrumlet();

    static constexpr std::string_view StaticClassName = "TFormCrumlet";
    std::string_view ClassName() const override { return StaticClassName; }
    static const TFormBindings& Bindings();

    TPaintBox* PBWell = nullptr;
    TPaintBox* PBNextPiece = nullptr;
    TBevel* Bevel2 = nullptr;
    TTimer* TimerDrop = nullptr;
    TPaintBox* PBTitle = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* lblScore = nullptr;
    TLabel* lblLevel = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel3 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;

    // Made by FormCreate and let go by FormDestroy.
    std::unique_ptr<TImageList> BrickImages;
    std::unique_ptr<TBitmap> WellBackground;

    void FormCreate(TObject* Sender);
    void FormDestroy(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void PBWellClick(TObject* Sender);
    void PBWellPaint(TObject* Sender);
    void PBNextPiecePaint(TObject* Sender);
    void PBTitlePaint(TObject* Sender);
    void TimerDropTimer(TObject* Sender);

    // The player's moves, named like button clicks; the sender is ignored.
    void BtnLeftClick(TObject* Sender);
    void BtnRightClick(TObject* Sender);
    void BtnSpinClick(TObject* Sender);
    void BtnDownClick(TObject* Sender);

    // Straight onto the well, at once: the falling piece, and the 4 x 4 box under it restored.
    void DrawCurrPiece() override;
    void EraseCurrPiece() override;

private:
    void RepaintWell() override;
    void RepaintPreview() override;
    void SetScoreCaption(std::string_view text) override;
    void SetLevelCaption(std::string_view text) override;
    void SetDropInterval(int milliseconds) override;
    TTimeOfDay UtcTimeOfDay() override;

    TWellPictures Pictures() const;
};

extern TFormCrumlet* FormCrumlet;
