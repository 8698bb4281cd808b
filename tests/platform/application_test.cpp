/*
 * Drives the global Application through a headless session, from creating forms to ending the
 * loop, and checks what the forms were told. SetUp makes two forms from text descriptions, the
 * main one first. Their create, destroy and key handlers append to one shared log, which many of
 * the tests compare, whole or by its last entry. The last two tests stand outside the fixture: one
 * has a session without forms, the other an application without a backend.
 */
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "headless_fixture.h"
#include "platform/form_bindings.h"
#include "platform/timer.h"

namespace {

// Shared by both forms and by successive tests, so the fixture empties it before it creates any
// form.
std::vector<std::string> Events;

} // namespace

// Two window classes of the test's own, with globals as the game keeps them.
class TMainForm : public TForm {
public:
    // Runs inside the key handler, after the key is logged, so a test can close a form or throw
    // from there. Left empty, the handler only logs.
    std::function<void()> DuringKey;

    void FormCreate(TObject*);
    void FormDestroy(TObject*) { Events.push_back("destroy " + Name); }
    void FormKeyDown(TObject*, WORD& key, TShiftState) {
        Events.push_back("key " + std::to_string(key));
        if (DuringKey) {
            DuringKey();
        }
    }

    // The side window is of a class of its own, bound to the same handlers.
    static TFormBindings BindingsNamed(std::string className) {
        // The empty list is for bound controls, of which these forms have none. The handlers are
        // members of TMainForm, which TSideForm inherits, so both classes can use the same table.
        return TFormBindings{std::move(className),
                             {},
                             {Handler("FormCreate", &TMainForm::FormCreate),
                              Handler("FormDestroy", &TMainForm::FormDestroy),
                              Handler("FormKeyDown", &TMainForm::FormKeyDown)}};
    }
    static const TFormBindings& Bindings() {
        static const TFormBindings bindings = BindingsNamed("TMainForm");
        return bindings;
    }
};

class TSideForm : public TMainForm {
public:
    // Hides the inherited function, whose table carries the name TMainForm, while the side form's
    // description names TSideForm.
    static const TFormBindings& Bindings() {
        static const TFormBindings bindings = BindingsNamed("TSideForm");
        return bindings;
    }
};

TMainForm* MainForm = nullptr;
TSideForm* SideForm = nullptr;

// The global already holds the form while its OnCreate runs.
void TMainForm::FormCreate(TObject*) {
    // A form that neither global points to yet is logged with " unseen", so comparing the log with
    // a plain "create MainForm" also proves that the global was set in time.
    Events.push_back("create " + Name + (MainForm == this || SideForm == this ? "" : " unseen"));
}

namespace {

constexpr std::string_view MainDescription = R"(object MainForm: TMainForm
  Caption = 'Main window'
  BorderStyle = bsDialog
  Position = poScreenCenter
  ClientWidth = 64
  ClientHeight = 48
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnKeyDown = FormKeyDown
end
)";

constexpr std::string_view SideDescription = R"(object SideForm: TSideForm
  Caption = 'Side window'
  Left = 504
  Top = 342
  ClientWidth = 30
  ClientHeight = 20
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  OnKeyDown = FormKeyDown
end
)";

class ApplicationTest : public ::testing::Test {
protected:
    // The order matters: the log is emptied before the forms write to it, and MainForm is created
    // first because the first form made becomes the main form.
    void SetUp() override {
        Events.clear();
        Application->Initialize();
        Application->SetTitle("Crumlet test");
        Application->CreateForm(MainForm, "TMAINFORM", MainDescription);
        Application->CreateForm(SideForm, "TSIDEFORM", SideDescription);
    }

    // As a member it is constructed before SetUp runs, where Initialize needs a backend to be in
    // place already.
    THeadlessSession Session;
};

using Log = std::vector<std::string>;

TEST_F(ApplicationTest, TheFirstFormMadeIsTheMainFormAndOnlyItIsShown) {
    EXPECT_EQ(Events, (Log{"create MainForm", "create SideForm"}));
    EXPECT_EQ(Application->MainForm(), MainForm);
    EXPECT_EQ(Session.Backend().Title(), "Crumlet test");
    // Creating the forms opens no window; that waits for Start.
    EXPECT_EQ(Session.Backend().WindowsOpened(), 0);

    Session.Start();
    EXPECT_EQ(Session.Backend().WindowsOpened(), 1);
    EXPECT_TRUE(MainForm->Visible());
    EXPECT_FALSE(SideForm->Visible());
    const TWindowRequest& request = Session.MainWindow().Request();
    EXPECT_EQ(request.Caption, "Main window");
    EXPECT_EQ(request.ClientWidth, 64);
    EXPECT_EQ(request.ClientHeight, 48);
    EXPECT_EQ(request.BorderStyle, bsDialog);
    EXPECT_EQ(request.Position, poScreenCenter);

    MainForm->SetCaption("Renamed");
    EXPECT_EQ(Session.MainWindow().Caption(), "Renamed");
}

TEST_F(ApplicationTest, ClosingTheMainWindowEndsRunAtOnceAndFreesEveryFormLastFirst) {
    // Neither key may reach a form: the first names no window, and the second is queued behind the
    // close. Either would show as "key 32" or "key 37" in the log.
    Session.Backend().Post(TKeyDownEvent{nullptr, VK_SPACE, {}});
    Application->ShowMainForm();
    Session.Backend().Post(TCloseEvent{MainForm->Window()});
    Session.Backend().Post(TKeyDownEvent{MainForm->Window(), VK_LEFT, {}});
    Application->Run();
    EXPECT_EQ(Events,
              (Log{"create MainForm", "create SideForm", "destroy SideForm", "destroy MainForm"}));
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationTest, AHandlerThatClosesItsOwnMainWindowIsSurvived) {
    MainForm->DuringKey = [] {
        MainForm->Close();
    };
    Application->ShowMainForm();
    // VK_DOWN is 40 and VK_UP is 38. The first key closes the form from inside its own handler, so
    // the second, still queued, must leave no "key 38".
    Session.Backend().Post(TKeyDownEvent{MainForm->Window(), VK_DOWN, {}});
    Session.Backend().Post(TKeyDownEvent{MainForm->Window(), VK_UP, {}});
    Application->Run();
    EXPECT_EQ(Events, (Log{"create MainForm", "create SideForm", "key 40", "destroy SideForm",
                           "destroy MainForm"}));
}

TEST_F(ApplicationTest, AnErrorInAHandlerEndsRunClosingEveryWindowFirst) {
    MainForm->DuringKey = [] {
        throw std::runtime_error("the handler failed");
    };
    Application->ShowMainForm();
    Session.Backend().Post(TKeyDownEvent{MainForm->Window(), VK_DOWN, {}});
    // The exception reaches the caller of Run, yet both destroy lines are in the log by then, and
    // the queued work ended with the failing key.
    EXPECT_THROW(Application->Run(), std::runtime_error);
    EXPECT_EQ(Events, (Log{"create MainForm", "create SideForm", "key 40", "destroy SideForm",
                           "destroy MainForm"}));
}

// The program shows one window: closing any window it shows ends the loop.
TEST_F(ApplicationTest, AnyWindowThatClosesItselfEndsTheLoop) {
    Session.Start();
    SideForm->Show();
    SideForm->DuringKey = [] {
        SideForm->Close();
    };
    Session.Backend().Post(TKeyDownEvent{SideForm->Window(), VK_DOWN, {}});
    // Would log "key 38" after "key 40" if the loop went on once the side window had closed.
    Session.Backend().Post(TKeyDownEvent{MainForm->Window(), VK_UP, {}});
    Session.ProcessMessages();
    EXPECT_FALSE(Session.Running());
    EXPECT_EQ(Events.back(), "key 40");
}

TEST_F(ApplicationTest, TheWindowManagersCloseEndsTheSession) {
    Session.Start();
    Session.CloseMainWindow();
    EXPECT_FALSE(Session.Running());
    Session.KeyDown(VK_SPACE);
    // The last entry still dates from SetUp, so the key sent after the close reached no handler.
    EXPECT_EQ(Events.back(), "create SideForm");
}

TEST_F(ApplicationTest, SystemTimeRunsOnTheVirtualClockAcrossMidnight) {
    using namespace std::chrono_literals;
    Session.Start();
    Session.SetTimeOfDay(23h + 59min + 59s + 900ms);
    TSystemTime time;
    GetSystemTime(&time);
    EXPECT_EQ(time, 23h + 59min + 59s + 900ms);
    // 23:59:59.900 plus 250 ms is 24:00:00.150, which wraps to 150 ms past midnight.
    Session.AdvanceTime(250);
    GetSystemTime(&time);
    EXPECT_EQ(time, 150ms);
    // 3,661,001 ms is 1 h 1 min 1 s and 1 ms, added to the 150 ms already on the clock.
    Session.AdvanceTime(3'600'000 + 61'001);
    GetSystemTime(&time);
    EXPECT_EQ(time, 1h + 1min + 1s + 151ms);

    EXPECT_THROW(GetSystemTime(nullptr), std::invalid_argument);
    // A time of day runs from 0 up to but not including 24 h, so both ends are tried just outside.
    EXPECT_THROW(Session.SetTimeOfDay(24h), std::invalid_argument);
    EXPECT_THROW(Session.SetTimeOfDay(-1ms), std::invalid_argument);
}

TEST_F(ApplicationTest, AFormThatFailsToReadLeavesNothingBehind) {
    TSideForm* broken = nullptr;
    // The description lacks its closing "end", so reading fails. The caller's pointer must then
    // stay null and the main form stay as it was.
    EXPECT_THROW(Application->CreateForm(broken, "TBROKEN", "object SideForm: TSideForm\n"),
                 EDescriptionError);
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(Application->MainForm(), MainForm);
}

TEST(ApplicationWithoutForms, RefusesToShowNothing) {
    THeadlessSession session;
    EXPECT_THROW(session.Start(), std::logic_error);
    EXPECT_THROW(session.KeyDown(VK_SPACE), std::logic_error);
}

// The framework never picks a window system itself: a program that installed none hears so
// instead of getting a real window behind its back.
TEST(ApplicationWithoutABackend, SaysSoInsteadOfOpeningARealWindow) {
    // An application of the test's own, since the global one may have been given a backend by a
    // session.
    TApplication application;
    EXPECT_THROW(application.Backend(), std::logic_error);
    EXPECT_THROW(application.Initialize(), std::logic_error);
}

} // namespace
