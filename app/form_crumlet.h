#pragma once

#include <memory>
#include <string_view>

#include "display/pictures.h"
#include "game/game.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/form_bindings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/timer.h"
#include "window_fields.h"

// The main window. It is the game: the rules' state and operations come from TGame, and the
// window is their screen (the well, the preview, the two labels and the drop timer) and clock.
// It stays the game rather than owning one because the game's names are the window's own
// (FormCrumlet->CurrCol, FormCrumlet->Well, BtnLeftClick...): an owned game would only put a
// second object between a key and its operation. The handlers call the operations directly,
// so a key reaches one in a single call. Every control is made from the window description
// TFORMCRUMLET.
class TFormCrumlet : public TForm, public TGame, private TGameScreen, private TGameClock {
public:
    TFormCrumlet();

    static constexpr std::string_view StaticClassName = "TFormCrumlet";
    std::string_view ClassName() const override { return StaticClassName; }
    static const TFormBindings& Bindings();

    FORM_CRUMLET_CONTROLS(FORM_CONTROL_FIELD)

    // Made by FormCreate and let go by FormDestroy.
    std::unique_ptr<TImageList> BrickImages;
    std::unique_ptr<TBitmap> WellBackground;

    FORM_CRUMLET_HANDLERS(FORM_NOTIFY_DECLARATION, FORM_KEY_DECLARATION)
    // The drop timer's handler shares its name with the game's tick, which it runs; both stay
    // callable on the window.
    using TGame::TimerDropTimer;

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
