#include <gtest/gtest.h>

#include "platform/sdl/x11_errors.h"
#include "x11_error_requests.h"

// Errors about a vanished window no longer reach the handler that was there before; any other
// error still does, and undoing puts that handler back for every error.
TEST(TolerateGoneWindows, PassesOverGoneWindowsOnly) {
    TErrorRequests requests;
    TolerateGoneWindows();

    requests.SendToGoneWindow();
    EXPECT_TRUE(requests.TakeErrorsSeen().empty()) << "a gone window's error went through";
    requests.AskForGoneAtom();
    EXPECT_EQ(requests.TakeErrorsSeen(), std::vector<int>{TErrorRequests::BadAtomCode});

    StopToleratingGoneWindows();
    requests.SendToGoneWindow();
    EXPECT_EQ(requests.TakeErrorsSeen(), std::vector<int>{TErrorRequests::BadWindowCode});
}
