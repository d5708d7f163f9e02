#include "TerminationWatch.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr int WatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] written by the handler, [1] read in the event loop.
int pipeEnds[2] = {-1, -1};

// Only async-signal-safe calls here: one byte, the signal number, down the pipe.
void onSignal(int number) {
    const unsigned char byte = static_cast<unsigned char>(number);
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}

void setHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : WatchedSignals)
        sigaction(number, &action, nullptr);
}
} // namespace

TTerminationWatch::TTerminationWatch(QObject* parent) : QObject(parent) {
    if (pipeEnds[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
        pipeEnds[0] = pipeEnds[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        unsigned char byte = 0;
        while (::read(pipeEnds[1], &byte, 1) == 1)
            emit TerminationRequested(byte);
    });
    setHandler(onSignal);
}

TTerminationWatch::~TTerminationWatch() {
    if (!notifier_) return;
    setHandler(SIG_DFL);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

bool TTerminationWatch::IsActive() const {
    return notifier_ != nullptr;
}
