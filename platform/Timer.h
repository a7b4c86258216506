// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

/// A timer that fires once per enabling. Enabling a running timer changes nothing; disabling
/// stops it; a new interval restarts a running timer. The handler runs inside the error guard.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* parent = nullptr, int interval = 1000);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int interval);
    /// Milliseconds until the handler runs, 0 when it is due; -1 while the timer is not
    /// counting (disabled, elapsed, or without an interval). Tests read it instead of waiting.
    int RemainingTime() const { return timer_.remainingTime(); }
    int Tag = 0;
    std::function<void()> OnTimer;

    /// What happens when the interval has run out: the timer becomes disabled and the handler
    /// runs. Tests call it instead of waiting.
    void Elapse();

private:
    void Restart();

    QTimer timer_;
    bool enabled_ = false;
    int interval_ = 1000;
};
