#include <gtest/gtest.h>

#include "platform/sdl/x11_errors.h"
#include "x11_error_requests.h"

// Errors about a vanished window no longer reach the handler that was there before; any other
// error still does. A vanished window that the program still shows is remembered as destroyed.
TEST(OwnX11Errors, PassesOverGoneWindowsOnlyAndNoticesAShownOneGone) {
    TErrorRequests requests;
    OwnX11Errors();

    requests.SendToGoneWindow();
    EXPECT_TRUE(requests.TakeErrorsSeen().empty()) << "a gone window's error went through";
    EXPECT_FALSE(X11WindowDestroyed()) << "a window the program never showed counted as its own";
    requests.AskForGoneAtom();
    EXPECT_EQ(requests.TakeErrorsSeen(), std::vector<int>{TErrorRequests::BadAtomCode});

    // Installing again keeps the handler from before, rather than handing errors to itself.
    OwnX11Errors();
    requests.AskForGoneAtom();
    EXPECT_EQ(requests.TakeErrorsSeen(), std::vector<int>{TErrorRequests::BadAtomCode});

    WatchX11Window(TErrorRequests::GoneWindowId);
    requests.SendToGoneWindow();
    EXPECT_TRUE(requests.TakeErrorsSeen().empty()) << "a shown window's error went through";
    EXPECT_TRUE(X11WindowDestroyed()) << "a shown window that vanished went unnoticed";
    ForgetX11Window(TErrorRequests::GoneWindowId);
}
