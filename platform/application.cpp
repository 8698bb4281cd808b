#include "application.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "graphics/services.h"
#include "timer.h"

namespace {

constexpr std::string_view IconName = "MAINICON";
// The largest of the icon's sizes: the desktop scales down more gracefully than up.
constexpr int IconSize = 48;
// The most input events delivered between two looks at the timer, and presented together:
// enough that a present's round trip is a small share of a flood, few enough that a tick is
// late by no more than a few milliseconds of handlers.
constexpr int InputBatch = 1024;

// Marks a batch of input as under way while it lives, also when a handler throws out of it.
class TBatch {
public:
    explicit TBatch(bool& underWay) : underWay_(underWay) { underWay_ = true; }
    ~TBatch() { underWay_ = false; }
    TBatch(const TBatch&) = delete;
    TBatch& operator=(const TBatch&) = delete;

private:
    bool& underWay_;
};

} // namespace

TApplication* Application = nullptr;

std::string DescriptionNameOf(std::string_view className) {
    std::string name(className);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

TApplication::TApplication() {
    if (Application != nullptr) {
        throw std::logic_error("a second application was made while the first one lives");
    }
    Application = this;
}

TApplication::~TApplication() {
    Shutdown();
    Application = nullptr;
}

void TApplication::Initialize() {
    TBackend& backend = Backend();
    // A missing icon is allowed; an icon that is there but broken is an error.
    std::span<const std::byte> icon;
    try {
        icon = FindResource(IconName, TResourceKind::Icon);
    } catch (const EResourceError&) {
        return;
    }
    backend.SetApplicationIcon(DecodeIcon(IconName, icon, IconSize));
}

void TApplication::SetTitle(std::string title) {
    title_ = std::move(title);
    Backend().SetApplicationTitle(title_);
}

void TApplication::InstallBackend(TBackend& backend) {
    backend_ = &backend;
}

TBackend& TApplication::Backend() {
    if (backend_ == nullptr) {
        throw std::logic_error("no backend is installed: main installs one before it starts the "
                               "application, a test through its headless session");
    }
    return *backend_;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

void TApplication::ForgetOnFree(const TForm* form, std::function<void()> forget) {
    forgetters_.emplace_back(form, std::move(forget));
}

void TApplication::Run() {
    try {
        ShowMainForm();
        DeliverDue(true, true);
        while (!terminated_) {
            WaitThenDeliver(true);
        }
    } catch (...) {
        // A handler's error ends the program; its windows still close and hear of it first.
        Shutdown();
        throw;
    }
    Shutdown();
}

void TApplication::ShowMainForm() {
    if (mainForm_ == nullptr) {
        throw std::logic_error("the application has no form to show; create one first");
    }
    mainForm_->Show();
}

void TApplication::ProcessMessages() {
    DeliverDue(true, false);
}

void TApplication::HandleMessage() {
    ProcessMessages();
    if (!terminated_) {
        WaitThenDeliver(false);
    }
}

// Asking the window system for input costs a round of its event handling each time, so it is
// not asked again where the answer cannot have changed: just after a wait that came back with
// nothing, and after a tick when the wait that follows asks first anyway. Input comes in bounded
// batches, and a due paint or tick is looked at between them, so a flood of input from another
// program neither starves the timer nor holds back what the window system says about closing.
void TApplication::DeliverDue(bool askForInput, bool waitFollows) {
    while (!terminated_) {
        const bool delivered = askForInput && DeliverInput(std::nullopt);
        askForInput = true;
        if (terminated_) {
            return;
        }
        const bool painted = PaintInvalid();
        if (painted) {
            PresentChanges();
        }
        if (TTimer* timer = timers_.TakeDue(Milliseconds())) {
            timer->Tick();
            PresentChanges();
            const std::optional<std::uint64_t> due = timers_.NextDue();
            askForInput = !waitFollows || (due && *due <= Milliseconds());
            continue;
        }
        if (!delivered && !painted) {
            return;
        }
    }
}

// Presenting costs a round trip to the window system, so a batch is presented once, when it
// ends: every handler's drawing still reaches the screen before the loop waits or ticks again.
bool TApplication::DeliverInput(std::optional<TBackendEvent> first) {
    const TBatch batch(deliveringInput_);
    int delivered = 0;
    if (first) {
        Dispatch(*first);
        ++delivered;
    }
    while (delivered < InputBatch && !terminated_) {
        std::optional<TBackendEvent> event = Backend().PollEvent();
        if (!event) {
            break;
        }
        Dispatch(*event);
        ++delivered;
    }
    if (delivered > 0) {
        PresentChanges();
    }
    return delivered > 0;
}

void TApplication::WaitThenDeliver(bool waitFollows) {
    std::optional<std::uint64_t> timeout;
    if (std::optional<std::uint64_t> due = timers_.NextDue()) {
        const std::uint64_t now = Milliseconds();
        timeout = *due > now ? *due - now : 0;
    }
    std::optional<TBackendEvent> event = Backend().WaitEvent(timeout);
    const bool gotInput = event.has_value();
    if (gotInput) {
        DeliverInput(std::move(event));
    }
    DeliverDue(gotInput, waitFollows);
}

void TApplication::Shutdown() {
    // Forms are freed last made first, and each hears of it while it is still whole.
    while (!forms_.empty()) {
        std::unique_ptr<TForm> form = std::move(forms_.back());
        forms_.pop_back();
        form->DoDestroy();
        const TForm* freed = form.get();
        form.reset();
        for (auto& [owner, forget] : forgetters_) {
            if (owner == freed) {
                forget();
            }
        }
    }
    forgetters_.clear();
    mainForm_ = nullptr;
    terminated_ = false;
    timers_.Clear();
    title_.clear();
    backend_ = nullptr;
}

void TApplication::Dispatch(const TBackendEvent& event) {
    struct TDispatcher {
        TApplication& App;

        void operator()(const TKeyDownEvent& key) const {
            if (TForm* form = App.FormOf(key.Window)) {
                form->KeyDown(key.Key, key.Shift);
            }
        }
        void operator()(const TMouseDownEvent& press) const {
            if (TForm* form = App.FormOf(press.Window)) {
                form->MouseDown(press.Button, press.Position, press.DoubleClick);
            }
        }
        void operator()(const TMouseUpEvent& release) const {
            if (TForm* form = App.FormOf(release.Window)) {
                form->MouseUp(release.Button, release.Position);
            }
        }
        void operator()(const TCloseEvent& close) const {
            if (TForm* form = App.FormOf(close.Window)) {
                form->Close();
            }
        }
        void operator()(const TExposeEvent& expose) const {
            if (TForm* form = App.FormOf(expose.Window)) {
                form->Expose(expose.Area);
            }
        }
        void operator()(const TQuitEvent&) const { App.Terminate(); }
    };
    std::visit(TDispatcher{*this}, event);
}

TForm* TApplication::FormOf(const TNativeWindow* window) const {
    if (window == nullptr) {
        return nullptr;
    }
    for (const std::unique_ptr<TForm>& form : forms_) {
        if (form->Window() == window) {
            return form.get();
        }
    }
    return nullptr;
}

// By index: a paint handler may create a form, which grows the list under the loop.
void TApplication::PresentChanges() {
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        forms_[i]->PresentChanges();
    }
}

bool TApplication::PaintInvalid() {
    bool painted = false;
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        painted = forms_[i]->PaintInvalid() || painted;
    }
    return painted;
}
