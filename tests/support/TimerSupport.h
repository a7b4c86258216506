// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Timer.h"

/// Runs a timer's handler the way the timer would when its interval runs out; does nothing
/// and returns false when the timer is not enabled.
inline bool FireTimer(TTimer& timer)
{
    if (!timer.Enabled())
        return false;
    timer.Elapse();
    return true;
}
