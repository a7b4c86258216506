// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// The computer opponent's level travels inside its player name: "PC" + the level's suffix.

/// Caption of a level in the dialogs' level lists ("Amatér" … "Podvodník"); empty outside 0..4.
QString LevelCaption(int level);

/// "PC" followed by the level's suffix; just "PC" for a level outside 0..4.
QString ComputerPlayerName(int level);

/// The level a player name carries; 0 when it carries none.
int LevelFromName(const QString& name);
