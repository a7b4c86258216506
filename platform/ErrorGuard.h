// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <functional>

class QWidget;

/// Runs one event handler; an error escaping it is shown in the standard error box and the
/// rest of the handler is skipped. Returns false when an error was shown.
bool Guarded(const std::function<void()>& handler);

/// Shows an error text the way an escaped error is shown.
void ReportError(const QString& text);

/// Where error texts go instead of a message box (tests); an empty function restores the box.
void SetErrorSink(std::function<void(const QString&)> sink);
