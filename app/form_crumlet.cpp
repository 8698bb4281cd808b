#include "form_crumlet.h"

#include "display/brick_images.h"
#include "display/well_background.h"
#include "platform/system_time.h"

TFormCrumlet* FormCrumlet = nullptr;

TFormCrumlet::TFormCrumlet()
    : TGame(static_cast<TGameScreen&>(*this), static_cast<TGameClock&>(*this)) {}

const TFormBindings& TFormCrumlet::Bindings() {
    static const TFormBindings bindings{
        std::string(StaticClassName),
        {
            Field("PBWell", &TFormCrumlet::PBWell),
            Field("PBNextPiece", &TFormCrumlet::PBNextPiece),
            Field("Bevel2", &TFormCrumlet::Bevel2),
            Field("TimerDrop", &TFormCrumlet::TimerDrop),
            Field("PBTitle", &TFormCrumlet::PBTitle),
            Field("Shape1", &TFormCrumlet::Shape1),
            Field("Label1", &TFormCrumlet::Label1),
            Field("Label2", &TFormCrumlet::Label2),
            Field("Label3", &TFormCrumlet::Label3),
            Field("Label4", &TFormCrumlet::Label4),
            Field("Label5", &TFormCrumlet::Label5),
            Field("Label6", &TFormCrumlet::Label6),
            Field("lblScore", &TFormCrumlet::lblScore),
            Field("lblLevel", &TFormCrumlet::lblLevel),
            Field("Bevel1", &TFormCrumlet::Bevel1),
            Field("Bevel3", &TFormCrumlet::Bevel3),
            Field("Label7", &TFormCrumlet::Label7),
            Field("Label8", &TFormCrumlet::Label8),
            Field("Label9", &TFormCrumlet::Label9),
        },
        {
            Handler("FormCreate", &TFormCrumlet::FormCreate),
            Handler("FormDestroy", &TFormCrumlet::FormDestroy),
            Handler("FormKeyDown", &TFormCrumlet::FormKeyDown),
            Handler("PBWellClick", &TFormCrumlet::PBWellClick),
            Handler("PBWellPaint", &TFormCrumlet::PBWellPaint),
            Handler("PBNextPiecePaint", &TFormCrumlet::PBNextPiecePaint),
            Handler("PBTitlePaint", &TFormCrumlet::PBTitlePaint),
            Handler("TimerDropTimer", &TFormCrumlet::TimerDropTimer),
        }};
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

void TFormCrumlet::TimerDropTimer(TObject*) {
    TGame::TimerDropTimer();
}

TTimeOfDay TFormCrumlet::UtcTimeOfDay() {
    TSystemTime now;
    GetSystemTime(&now);
    return TTimeOfDay{now.wHour, now.wMinute, now.wSecond, now.wMilliseconds};
}
