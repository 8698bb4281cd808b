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
#include "resources/resources.h"
#include "timer.h"

// The program's one application: it owns the forms, runs the message loop and holds the
// backend that stands for the window system. Whoever runs the program makes it (main, or a
// headless session) and it ends with them, shutting down first: nothing of the window system
// is left to the teardown of static objects, which may run after the window system is gone.
// While it lives, the global Application points to it.
class TApplication {
public:
    // Throws std::logic_error when another application is alive.
    TApplication();
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Chooses the real window system unless a backend is installed already, and gives it the
    // program's icon, the icon resource MAINICON, when the executable has one. Opens no window.
    void Initialize();

    const std::string& Title() const { return title_; }
    // The name the desktop knows the program by (its task bar entry, its window class).
    void SetTitle(std::string title);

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

    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and delivers messages until it is closed; then frees every form,
    // raising OnDestroy, and lets the window system go. An exception from a handler ends the
    // loop the same way and then goes on to the caller.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // While a batch of input is being delivered, which the loop presents once when it ends.
    bool DeliveringInput() const { return deliveringInput_; }

    // The steps of Run, for whoever drives the loop by hand (the headless session).
    void ShowMainForm();
    // Delivers every message that is due now, one at a time, without waiting: a batch of input
    // first, then paint, then timer ticks; the drawing of a batch's handlers is handed to the
    // window system when the batch ends, before the next paint or tick.
    void ProcessMessages();
    // Waits for the next input or the next due tick, then delivers what is due.
    void HandleMessage();
    // Frees every form, last made first, raising OnDestroy on each, and lets the backend go.
    void Shutdown();

    // The window system, kept alive by the caller until Shutdown: main installs the SDL one, a
    // test the headless one. Backend() throws std::logic_error while none is installed.
    void InstallBackend(TBackend& backend);
    TBackend& Backend();
    std::uint64_t Milliseconds() { return Backend().Milliseconds(); }
    TTimerSchedule& Timers() { return timers_; }

private:
    void AdoptForm(std::unique_ptr<TForm> form);
    void ForgetOnFree(const TForm* form, std::function<void()> forget);
    void ShowIcon();
    void Dispatch(const TBackendEvent& event);
    TForm* FormOf(const TNativeWindow* window) const;
    void PresentChanges();
    bool PaintInvalid();
    // ProcessMessages, told whether to ask for input first and whether the caller waits next.
    void DeliverDue(bool askForInput, bool waitFollows);
    // Delivers first, when there is one, and then what the backend has waiting, up to a batch,
    // and presents it; says whether anything was delivered.
    bool DeliverInput(std::optional<TBackendEvent> first);
    // After DeliverDue has left nothing due: waits for the next input or tick, then delivers
    // what is due.
    void WaitThenDeliver(bool waitFollows);

    std::string title_;
    std::vector<std::unique_ptr<TForm>> forms_;
    // What clears a form variable filled in by CreateForm, by form.
    std::vector<std::pair<const TForm*, std::function<void()>>> forgetters_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool deliveringInput_ = false;
    TTimerSchedule timers_;
    TBackend* backend_ = nullptr;
};

extern TApplication* Application;

// The resource name of a form class: its name in capitals.
std::string DescriptionNameOf(std::string_view className);

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference) {
    const std::string name = DescriptionNameOf(TFormClass::Bindings().ClassName());
    const std::span<const std::byte> bytes = FindResource(name, TResourceKind::Form);
    CreateForm(reference, name,
               std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    ForgetOnFree(reference, [&reference] { reference = nullptr; });
}

template <class TFormClass>
void TApplication::CreateForm(TFormClass*& reference, std::string_view name,
                              std::string_view text) {
    auto form = std::make_unique<TFormClass>();
    reference = form.get();
    try {
        ReadDescription(*form, TFormClass::Bindings(), name, text);
        form->DoCreate();
    } catch (...) {
        reference = nullptr;
        throw;
    }
    AdoptForm(std::move(form));
}
