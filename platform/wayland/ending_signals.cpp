/*
 * Turns ending signals into a flag and a byte on a pipe, through a handler that reaches both by
 * file-level variables; as objects would share these, only one may live at a time. The pipe is
 * made before the handlers are installed and closed after they are removed, so a signal finds it
 * open.
 */
#include "ending_signals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
// A signal handler may do little more than write; these are what it writes to.
volatile std::sig_atomic_t endRequested = 0;
int signalWriter = -1;

void OnEndingSignal(int) {
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    endRequested = 1;
    const char byte = 's';
    [[maybe_unused]] const ssize_t written = write(signalWriter, &byte, 1);
    errno = saved;
}

} // namespace

TEndingSignals::TEndingSignals() {
    int ends[2];
    // Non-blocking, so a full pipe makes the handler's write fail instead of hanging the program;
    // the flag is set by then.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe for signals: ") +
                                 std::strerror(errno));
    }
    reader_ = ends[0];
    signalWriter = ends[1];
    endRequested = 0;
    struct sigaction action{};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        struct sigaction before{};
        // Passing no new action only asks for the present one.
        sigaction(Signals[i], nullptr, &before);
        if (before.sa_handler != SIG_IGN) {
            sigaction(Signals[i], &action, nullptr);
            handled_[i] = true;
        }
    }
}

TEndingSignals::~TEndingSignals() {
    struct sigaction action{};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        if (handled_[i]) {
            sigaction(Signals[i], &action, nullptr);
        }
    }
    close(signalWriter);
    close(reader_);
    signalWriter = -1;
}

bool TEndingSignals::Requested() const {
    return endRequested != 0;
}
