// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// Folder of the running program file, ending in '/'.
QString ProgramFolder();
/// Folder of the game's own files that never change: the songs in audio/, the manual and its
/// pictures, the translations. The program folder when they lie beside it (a build, a portable
/// copy), else the shared folder of an installed game (/usr/share/games/vorizi/ beside
/// /usr/games/vorizi). Every reader of those files asks here.
QString GameFilesFolder();
/// The same decision for a given program folder (ending in '/').
QString GameFilesFolderFor(const QString& programFolder);
/// Folder that holds vorizi.ini; every reader and writer of the file asks here. The program
/// folder while it can be written and the game's files lie beside it, else
/// $XDG_CONFIG_HOME/vorizi/ (~/.config/vorizi/).
QString ConfigFolder();
/// Folder that holds the user's media list table pisne.dat: the program folder under the same
/// rule, else $XDG_DATA_HOME/vorizi/ (~/.local/share/vorizi/).
QString DataFolder();
/// Full path of vorizi.ini.
QString ConfigFilePath();

/// For tests only: makes the program folder another folder (an empty text restores it).
void SetProgramFolderForTests(const QString& folder);
