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

void TApplication::Run() {
    try {
        ShowMainForm();
        DeliverDue(true, true);
        while (!loop_.Terminated) {
            std::optional<std::uint64_t> timeout;
            if (std::optional<std::uint64_t> due = loop_.Timers.NextDue()) {
                const std::uint64_t now = Milliseconds();
                timeout = *due > now ? *due - now : 0;
            }
            std::optional<TBackendEvent> event = Backend().WaitEvent(timeout);
            const bool gotInput = event.has_value();
            if (gotInput) {
                DeliverInput(std::move(event));
            }
            DeliverDue(gotInput, true);
        }
    } catch (...) {
        // A handler's error ends the program; its windows still close and hear of it first.
        Shutdown();
        throw;
    }
    Shutdown();
}

void TApplication::ShowMainForm() {
    if (MainForm() == nullptr) {
        throw std::logic_error("the application has no form to show; create one first");
    }
    MainForm()->Show();
}

// Asking the window system for input costs a round of its event handling each time, so it is
// not asked again where the answer cannot have changed: just after a wait that came back with
// nothing, and after a tick when Run's wait that follows asks first anyway. Input comes in bounded
// batches, and a due paint or tick is looked at between them, so a flood of input from another
// program neither starves the timer nor holds back what the window system says about closing.
void TApplication::DeliverDue(bool askForInput, bool waitFollows) {
    while (!loop_.Terminated) {
        const bool delivered = askForInput && DeliverInput(std::nullopt);
        askForInput = true;
        if (loop_.Terminated) {
            return;
        }
        const bool painted = PaintInvalid();
        if (painted) {
            PresentChanges();
        }
        if (TTimer* timer = loop_.Timers.TakeDue(Milliseconds())) {
            timer->Tick();
            PresentChanges();
            const std::optional<std::uint64_t> due = loop_.Timers.NextDue();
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
    const TBatch batch(loop_.DeliveringInput);
    int delivered = 0;
    std::optional<TBackendEvent> event = first ? std::move(first) : Backend().PollEvent();
    while (event) {
        Dispatch(*event);
        if (++delivered == InputBatch || loop_.Terminated) {
            break;
        }
        event = Backend().PollEvent();
    }
    if (delivered > 0) {
        PresentChanges();
    }
    return delivered > 0;
}

void TApplication::Shutdown() {
    // Forms are freed last made first, and each hears of it while it is still whole.
    while (!forms_.empty()) {
        TOwnedForm owned = std::move(forms_.back());
        forms_.pop_back();
        Raise(owned.Form->OnDestroy, owned.Form.get());
        owned.Form.reset();
        if (owned.Forget) {
            owned.Forget();
        }
    }
    loop_ = TMessageLoop();
}

// A key goes straight to the form's handler, with a copy of the key to change: nothing reads it
// back. An event for a window no form shows any more is dropped.
void TApplication::Dispatch(const TBackendEvent& event) {
    const auto formOf = [](const TNativeWindow* window) {
        return window != nullptr ? window->Form : nullptr;
    };
    if (const auto* key = std::get_if<TKeyDownEvent>(&event)) {
        TForm* form = formOf(key->Window);
        if (TKeyEvent handler = form != nullptr ? form->OnKeyDown : nullptr) {
            WORD code = key->Key;
            handler(form, code, key->Shift);
        }
    } else if (const auto* press = std::get_if<TMouseDownEvent>(&event)) {
        if (TForm* form = formOf(press->Window)) {
            form->MouseDown(press->Button, press->Position, press->DoubleClick);
        }
    } else if (const auto* release = std::get_if<TMouseUpEvent>(&event)) {
        if (TForm* form = formOf(release->Window)) {
            form->MouseUp(release->Button, release->Position);
        }
    } else if (const auto* close = std::get_if<TCloseEvent>(&event)) {
        if (TForm* form = formOf(close->Window)) {
            form->Close();
        }
    } else if (const auto* expose = std::get_if<TExposeEvent>(&event)) {
        if (TForm* form = formOf(expose->Window)) {
            form->Expose(expose->Area);
        }
    } else {
        loop_.Terminated = true;
    }
}

// By index: a paint handler may create a form, which grows the list under the loop.
void TApplication::PresentChanges() {
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        forms_[i].Form->PresentChanges();
    }
}

bool TApplication::PaintInvalid() {
    bool painted = false;
    for (std::size_t i = 0; i < forms_.size(); ++i) {
        painted = forms_[i].Form->PaintInvalid() || painted;
    }
    return painted;
}

void GetSystemTime(TSystemTime* time) {
    if (time == nullptr) {
        throw std::invalid_argument("GetSystemTime needs somewhere to put the time");
    }
    *time = Application->Backend().UtcTimeOfDay();
}
