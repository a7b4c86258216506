// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// The existing file or folder that a path names when letter case is disregarded: the path
/// as it is when it exists, else the first entry matching each part; the path unchanged when
/// nothing matches.
QString ResolvePathIgnoringCase(const QString& path);

/// Whether a file exists under the path when letter case is disregarded.
bool FileExistsIgnoringCase(const QString& path);
