// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QUrl>
#include <functional>

/// Opens a file, a web address or a mailto address with the program the desktop has for it,
/// without waiting. The result is not reported.
void ShellOpen(const QString& target);

/// The address the desktop is asked to open for a target.
QUrl ShellUrl(const QString& target);

/// For tests: targets go to this function instead of the desktop (empty restores the desktop).
void SetShellRecorder(std::function<void(const QString&)> recorder);

/// The application's title: the caption of the error box. (Not Qt's display name, which the
/// desktop would append to every dialog's caption.)
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

/// The application's help file, registered at start-up.
void SetApplicationHelpFile(const QString& fileName);
QString ApplicationHelpFile();
