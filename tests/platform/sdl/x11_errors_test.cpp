#include <string>

#include <gtest/gtest.h>

#include "guarded_clicks.h"
#include "platform/sdl/x11.h"
#include "x11_error_requests.h"

// Errors about a vanished window pass quietly; any other error ends nothing and is told once
// for its kind, never handed to Xlib's handler, which would end the program. A vanished window
// that the program still shows is remembered as destroyed.
TEST(OwnX11Errors, PassesOverGoneWindowsTellsOtherErrorsOnceAndNoticesAShownOneGone) {
    TErrorRequests requests;
    OwnX11Errors();

    testing::internal::CaptureStderr();
    requests.SendToGoneWindow();
    EXPECT_TRUE(requests.TakeErrorsSeen().empty()) << "a gone window's error went through";
    EXPECT_FALSE(X11WindowDestroyed()) << "a window the program never showed counted as its own";
    requests.AskForGoneAtom();
    requests.AskForGoneAtom();
    EXPECT_TRUE(requests.TakeErrorsSeen().empty()) << "an atom's error reached Xlib's handler";
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, std::string(program_invocation_short_name) +
                        ": ignored an X error: BadAtom (invalid Atom parameter) in GetAtomName\n");

    WatchX11Window(TErrorRequests::GoneWindowId);
    requests.SendToGoneWindow();
    EXPECT_TRUE(requests.TakeErrorsSeen().empty()) << "a shown window's error went through";
    EXPECT_TRUE(X11WindowDestroyed()) << "a shown window that vanished went unnoticed";
    ForgetX11Window(TErrorRequests::GoneWindowId);
}

// Once a shown window is asked to close, the program is ending: the clicks that follow, core and
// raw, are taken away as they are read, and the close itself still comes through.
TEST(GuardX11Connection, DropsAPersonsInputOnceAWindowIsAskedToClose) {
    TGuardedClicks clicks;
    const TGuardedClicks::TSeen before = clicks.Click(3);
    EXPECT_EQ(before.Buttons, 6) << "the guard took clicks away before the program was ending";
    EXPECT_GT(before.InputExtension, 0) << "the guard took raw clicks away too early";

    EXPECT_EQ(clicks.AskToClose().CloseRequests, 1) << "the close did not come through";
    const TGuardedClicks::TSeen after = clicks.Click(3);
    EXPECT_EQ(after.Buttons, 0) << "clicks came through after the close";
    EXPECT_EQ(after.InputExtension, 0) << "raw clicks came through after the close";
}
