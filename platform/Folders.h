// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// Folder of the running program file, ending in '/'.
QString ProgramFolder();
/// Folder that holds vorizi.ini; every reader and writer of the file asks here. The program
/// folder while it can be written, else $XDG_CONFIG_HOME/vorizi/ (~/.config/vorizi/).
QString ConfigFolder();
/// Folder that holds the user's media list table pisne.dat: the program folder while it can be
/// written, else $XDG_DATA_HOME/vorizi/ (~/.local/share/vorizi/).
QString DataFolder();
/// Full path of vorizi.ini.
QString ConfigFilePath();

/// For tests only: makes the program folder another folder (an empty text restores it).
void SetProgramFolderForTests(const QString& folder);
