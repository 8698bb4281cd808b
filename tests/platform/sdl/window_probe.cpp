// A small program of the tests' own on the real backend: it opens one window from its embedded
// description and says on standard output what reached it, so a script can drive it from
// outside the way a user would.
#include <exception>
#include <iostream>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form_bindings.h"
#include "platform/sdl/sdl_program.h"

class TProbeForm : public TForm {
public:
    TPaintBox* Box = nullptr;

    void FormKeyDown(TObject*, WORD& key, TShiftState shift) {
        std::cout << "key " << key << (shift.Contains(ssShift) ? " shift" : "")
                  << (shift.Contains(ssCtrl) ? " ctrl" : "")
                  << (shift.Contains(ssAlt) ? " alt" : "") << std::endl;
    }
    void BoxClick(TObject*) { std::cout << "click" << std::endl; }
    void BoxPaint(TObject*) {
        Box->Canvas().Brush.Color = clBlack;
        Box->Canvas().FillRect(TRect{0, 0, Box->Width(), Box->Height()});
    }

    static const TFormBindings& Bindings() {
        static const TFormBindings bindings{"TProbeForm",
                                            {Field("Box", &TProbeForm::Box)},
                                            {Handler("FormKeyDown", &TProbeForm::FormKeyDown),
                                             Handler("BoxClick", &TProbeForm::BoxClick),
                                             Handler("BoxPaint", &TProbeForm::BoxPaint)}};
        return bindings;
    }
};

TProbeForm* ProbeForm = nullptr;

int main() {
    try {
        const std::unique_ptr<TBackend> sdl = MakeSdlBackend();
        TApplication application;
        application.InstallBackend(*sdl);
        Application->Initialize();
        Application->SetTitle("Crumlet Probe");
        Application->CreateForm(ProbeForm);
        Application->Run();
        std::cout << "closed" << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "window_probe: " << error.what() << std::endl;
        return 1;
    }
}
