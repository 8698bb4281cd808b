#include <string>

#include <gtest/gtest.h>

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
