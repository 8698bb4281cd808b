#include "ending_signals.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};
// A signal handler may do little more than write; these are what it writes to.
volatile std::sig_atomic_t endRequested = 0;
int signalWriter = -1;

extern "C" void OnEndingSignal(int) {
    const int saved = errno;
    endRequested = 1;
    const char byte = TEndingSignals::SignalByte;
    [[maybe_unused]] const ssize_t written = write(signalWriter, &byte, 1);
    errno = saved;
}

} // namespace

TEndingSignals::TEndingSignals() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe for signals: ") +
                                 std::strerror(errno));
    }
    reader_ = ends[0];
    signalWriter = ends[1];
    // A handler must never wait for a full pipe; one byte waiting is enough to wake the loop.
    fcntl(signalWriter, F_SETFL, O_NONBLOCK);
    endRequested = 0;
    struct sigaction action{};
    action.sa_handler = OnEndingSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        sigaction(Signals[i], nullptr, &replaced_[i]);
        if (Signals[i] == SIGTERM || replaced_[i].sa_handler != SIG_IGN) {
            sigaction(Signals[i], &action, nullptr);
        }
    }
}

TEndingSignals::~TEndingSignals() {
    for (std::size_t i = 0; i < std::size(Signals); ++i) {
        sigaction(Signals[i], &replaced_[i], nullptr);
    }
    close(signalWriter);
    close(reader_);
    signalWriter = -1;
}

bool TEndingSignals::Requested() {
    return endRequested != 0;
}

void TEndingSignals::WakeReader() const {
    const char stop = 'q';
    [[maybe_unused]] const ssize_t written = write(signalWriter, &stop, 1);
}
