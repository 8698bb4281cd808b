// A window that sits idle but for an 800 ms timer that rewrites a caption, as the game's window
// does between key presses. The idle script measures what it costs.
#include <exception>
#include <iostream>
#include <string>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/sdl/sdl_program.h"
#include "platform/timer.h"

// The members stay null until a form built from the description has its objects tied to them
// through Bindings().
class TIdleForm : public TForm {
public:
    TLabel* Ticks = nullptr;
    TTimer* Timer1 = nullptr;
    int Count = 0;

    // Count goes up before it is shown, so the first tick turns the caption from '0' to '1'.
    void Timer1Timer(TObject*) { Ticks->SetCaption(std::to_string(++Count)); }

    // The strings must match IdleDescription: the object names Ticks and Timer1, and the OnTimer
    // value Timer1Timer. Rename one and the other has to follow.
    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{
            "TIdleForm",
            {Field("Ticks", &TIdleForm::Ticks), Field("Timer1", &TIdleForm::Timer1)},
            {Handler("Timer1Timer", &TIdleForm::Timer1Timer)}};
        return bindings;
    }
};

constexpr const char* IdleDescription = R"(object IdleForm: TIdleForm
  Caption = 'Idle'
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 353
  ClientHeight = 412
  object Ticks: TLabel
    Left = 48
    Top = 232
    Width = 97
    Height = 13
    Caption = '0'
    AutoSize = False
  end
  object Timer1: TTimer
    Interval = 800
    OnTimer = Timer1Timer
  end
end
)";

TIdleForm* IdleForm = nullptr;

int main() {
    try {
        // Declared before the application, so it is destroyed after the application that was
        // handed a reference to it.
        const std::unique_ptr<TBackend> sdl = MakeSdlBackend();
        TApplication application;
        application.InstallBackend(*sdl);
        Application->Initialize();
        Application->SetTitle("Crumlet idle");
        Application->CreateForm(IdleForm, "TIDLEFORM", IdleDescription);
        Application->Run();
        return 0;
    } catch (const std::exception& error) {
        // A standard exception from setup or from the run ends here, as a message and exit status
        // 1.
        std::cerr << "idle_window: " << error.what() << std::endl;
        return 1;
    }
}
