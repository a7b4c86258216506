// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// [0] is read by the event loop, [1] written by the handler; -1 while no object holds them.
int signalSockets[2] = {-1, -1};

// Runs at any moment on the interrupted thread: only write() is safe here, and it never
// blocks (a full socket already holds a request to end).
void WakeEventLoop(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
    errno = savedErrno;
}

bool IsIgnored(const SignalAction& action)
{
    return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_IGN;
}
} // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent)
{
    if (signalSockets[0] >= 0)
        return; // another object holds the handlers
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::ReadSignals);

    SignalAction action{};
    action.sa_handler = WakeEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART; // the rest of the program never sees an interrupted call
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, nullptr, &previousInt_);
    handlesInt_ = !IsIgnored(previousInt_);
    if (handlesInt_)
        sigaction(SIGINT, &action, nullptr);
    installed_ = true;
}

TTerminationSignals::~TTerminationSignals()
{
    if (!installed_)
        return;
    // The handlers go before the socket they write to.
    sigaction(SIGTERM, &previousTerm_, nullptr);
    if (handlesInt_)
        sigaction(SIGINT, &previousInt_, nullptr);
    delete notifier_;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void TTerminationSignals::ReadSignals()
{
    char buffer[16];
    bool received = false;
    for (;;) {
        const ssize_t count = ::read(signalSockets[0], buffer, sizeof buffer);
        if (count > 0)
            received = true;
        else if (!(count < 0 && errno == EINTR))
            break;
    }
    if (!received)
        return;
    requested_ = true;
    // Ends the main loop and every nested one; a dialog opened after this returns at once.
    QCoreApplication::exit(0);
}

int ExecMainWindow(QWidget& window, const TTerminationSignals& termination)
{
    // A signal during start-up (a message shown before the window was up) has already ended
    // the loops that ran then; the main loop must not start after it.
    const int code = termination.Requested() ? 0 : QCoreApplication::exec();
    // Closed here, after every handler that was waiting on a dialog has returned, so that none
    // of them finds the window's tables already closed.
    if (termination.Requested() && window.isVisible())
        window.close();
    return code;
}
