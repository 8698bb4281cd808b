#include <array>
#include <stdexcept>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/sdl/x11.h"
#include "x11_wait_client.h"

namespace {

using TWake = TX11Wait::TWake;

// The two ends of a pipe, as the signals have one.
struct TPipe {
    TPipe() {
        if (pipe2(Ends.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe");
        }
    }
    ~TPipe() {
        close(Ends[0]);
        close(Ends[1]);
    }
    TPipe(const TPipe&) = delete;
    TPipe& operator=(const TPipe&) = delete;

    std::array<int, 2> Ends{};
};

// The wait on a connection of the test's own, with the signal pipe beside it.
class X11WaitTest : public testing::Test {
protected:
    TWaitClient client_;
    TPipe signals_;
    TX11Wait wait_{client_.Display(), signals_.Ends[0]};
};

TEST_F(X11WaitTest, SleepsThroughTheTimeoutWhenNothingComes) {
    EXPECT_EQ(wait_.Wait(50), TWake::Timeout);
}

// A present waits for the server's answer, and the events the server sent before it are then
// already off the connection: the wait must see them, and not sleep on a quiet socket.
TEST_F(X11WaitTest, WakesForEventsAlreadyReadAndFollowsUpOnce) {
    client_.ChangeAndSync();
    EXPECT_EQ(wait_.Wait(5000), TWake::Input) << "an event read during a present went unseen";
    client_.TakeEvents();
    EXPECT_EQ(wait_.Wait(5000), TWake::Input) << "no follow-up round after input";
    EXPECT_EQ(wait_.Wait(50), TWake::Timeout) << "more than one follow-up";
}

TEST_F(X11WaitTest, ASignalWakesItOnceAndIsTakenOut) {
    ASSERT_EQ(write(signals_.Ends[1], "s", 1), 1);
    EXPECT_EQ(wait_.Wait(std::nullopt), TWake::Signal);
    EXPECT_EQ(wait_.Wait(50), TWake::Timeout) << "the signal's byte was left in the pipe";
}

} // namespace
