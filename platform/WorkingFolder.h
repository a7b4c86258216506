// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// The folder of the current user alone that holds the working folders of the game's running
/// copies: $XDG_RUNTIME_DIR/vorizi/ when the desktop gives the user a runtime folder, else
/// vorizi-<user number>/ in TMPDIR (or /tmp). A folder of that name that is a link, belongs to
/// somebody else or lets others in is never used: a new one with a unique name is made
/// instead. Ends in '/'; empty when no such folder can be made.
QString TempFolderPath();

/// The working folder of one running copy of the game (the board table lives there): made
/// new in `TempFolderPath()` for every copy, so that two copies never share a board, held by
/// a lock while the copy runs and removed with its files when the object goes. Folders that
/// copies which ended without tidying up left behind are removed when a new one is made.
class TWorkingFolder
{
public:
    /// Makes the folder; raises VoriziError (in Czech) when none can be made.
    TWorkingFolder();
    ~TWorkingFolder();
    TWorkingFolder(const TWorkingFolder&) = delete;
    TWorkingFolder& operator=(const TWorkingFolder&) = delete;

    /// Full path, ending in '/'.
    QString Path() const { return path_; }

    /// How old an unlocked folder must be before it counts as left behind: a copy that has
    /// just made its folder holds no lock on it for a moment.
    static constexpr int kStaleSeconds = 60;

private:
    QString path_;
    QString oneOffFolder_; // the user folder, when it was made for this copy alone
    int lock_ = -1;
};
