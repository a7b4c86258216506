// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A writer killed in the middle of its work, for tests of what a file keeps after a crash.
#include <functional>

/// Runs `write(1)`, `write(2)`, … in a child process, which reports each call that returned;
/// kills the child with SIGKILL once at least `atLeast` writes were reported, and returns the
/// number of the last write the child reported, or -1 when no child could be started. The
/// write numbered one higher may have been cut off anywhere.
int WritesBeforeKill(const std::function<void(int)>& write, int atLeast);
