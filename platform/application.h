#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend.h"
#include "description/read_description.h"
#include "form.h"
#include "loop.h"
#include "resources/resources.h"

// The program's one application: it owns the forms and runs the message loop on the backend
// that stands for the window system. Whoever runs the program makes it (main, or a headless
// session) and it ends with them, shutting down first: nothing of the window system is left to
// the teardown of static objects, which may run after the window system is gone. While it
// lives, the global Application points to it.
class TApplication {
public:
    // Throws std::logic_error when another application is alive.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Gives the installed backend the program's icon, the icon resource MAINICON, when the
    // executable has one. Opens no window; throws std::logic_error while no backend is installed.
    void Initialize();

    // The name the desktop knows the program by (its task bar entry, its window class).
    void SetTitle(std::string_view title) { Backend().SetApplicationTitle(title); }

    // Makes a form of the class and reads it from the window description named after the class
    // in capitals (TFormHelp reads TFORMHELP), storing it in reference before its OnCreate
    // runs, and setting reference back to null once the form is freed; so reference must
    // outlive the application, as the program's form variables do. The first form made becomes
    // the main form.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference);
    // The same from description text at hand; the name is what messages call it. Here
    // reference is only filled in, and may be a local variable.
    template <class TFormClass>
    void CreateForm(TFormClass*& reference, std::string_view name, std::string_view text);

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().Form.get(); }

    // Shows the main form and delivers messages until it is closed; then frees every form,
    // raising OnDestroy, and lets the window system go. An exception from a handler ends the
    // loop the same way and then goes on to the caller.
    void Run();
    bool Terminated() const { return loop_.Terminated; }

    // The steps of Run, for whoever drives the loop by hand (the headless session).
    void ShowMainForm();
    // Delivers every message that is due now, one at a time, without waiting: a batch of input
    // first, then paint, then timer ticks; the drawing of a batch's handlers is handed to the
    // window system when the batch ends, before the next paint or tick.
    void ProcessMessages() { DeliverDue(true, false); }
    // Frees every form, last made first, raising OnDestroy on each, and lets the backend go.
    void Shutdown();

    // The window system, kept alive by the caller until Shutdown: main installs the real one, a
    // test the headless one.
    void InstallBackend(TBackend& backend) { loop_.Install(&backend); }
    TBackend& Backend() const { return loop_.Backend(); }
    std::uint64_t Milliseconds() const { return Backend().Milliseconds(); }
    TTimerSchedule& Timers() { return loop_.Timers; }

private:
    struct TOwnedForm {
        std::unique_ptr<TForm> Form;
        // Clears the form variable that CreateForm filled in, once the form is freed.
        std::function<void()> Forget;
    };

    void Dispatch(const TBackendEvent& event);
    void PresentChanges();
    bool PaintInvalid();
    // ProcessMessages, told whether to ask for input first and whether the caller waits next.
    void DeliverDue(bool askForInput, bool waitFollows);
    // Delivers first, when there is one, and then what the backend has waiting, up to a batch,
    // and presents it; says whether anything was delivered.
    bool DeliverInput(std::optional<TBackendEvent> first);

    // Before the forms, which hold on to it to the end.
    TMessageLoop loop_;
    std::vector<TOwnedForm> forms_;
};

extern TApplication* Application;

// The UTC time of day on the clock of the window system in use: the real clock normally, the
// virtual one under the headless backend, so a scripted game is reproducible. Throws
// std::invalid_argument for a null pointer.
void GetSystemTime(TSystemTime* time);

// The resource name of a form class: its name in capitals.
std::string DescriptionNameOf(std::string_view className);

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference) {
    const std::string name = DescriptionNameOf(TFormClass::Bindings().ClassName);
    const std::span<const std::byte> bytes = FindResource(name, TResourceKind::Form);
    CreateForm(reference, name,
               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    forms_.back().Forget = [&reference] {
        reference = nullptr;
    };
}

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference, std::string_view name,
                              std::string_view text) {
    auto form = std::make_unique<TFormClass>();
    form->loop_ = &loop_;
    reference = form.get();
    try {
        ReadDescription(*form, TFormClass::Bindings(), name, text);
        Raise(form->OnCreate, form.get());
    } catch (...) {
        reference = nullptr;
        throw;
    }
    forms_.push_back(TOwnedForm{std::move(form), {}});
}
