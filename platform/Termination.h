// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>

#include <csignal>

class QSocketNotifier;
class QWidget;

using SignalAction = struct sigaction;

/// Turns SIGTERM and SIGINT into an orderly end: the handler only writes a byte to a socket
/// pair, and the event loop reads it and ends every running event loop, the nested ones of
/// modal dialogs too. One object at a time; it puts the previous handlers back when it
/// goes. An interrupt the program was started with ignored (a shell's background job) stays
/// ignored.
class TTerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

    /// True once a signal has asked the program to end.
    bool Requested() const { return requested_; }

private:
    void ReadSignals();

    QSocketNotifier* notifier_ = nullptr;
    SignalAction previousTerm_{};
    SignalAction previousInt_{};
    bool handlesInt_ = false;
    bool installed_ = false; // false when the system refused the socket pair
    bool requested_ = false;
};

/// Runs the application's event loop for its one main window until the window is closed or a
/// termination signal arrives. After a signal the window is closed as its close box closes it
/// (its closing code runs, nothing is asked), once every dialog has unwound. Returns the code
/// of the event loop, 0 after a signal.
int ExecMainWindow(QWidget& window, const TTerminationSignals& termination);
