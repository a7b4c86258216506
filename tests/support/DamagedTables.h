// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

struct TTableDef;

/// The ways a table file is found damaged: "empty" (0 bytes), "text", "cut short" (a real
/// table with rows, cut after its first page), "another table" (a table file of another
/// table), "folder" (a folder under the file's name).
QStringList TableDamageKinds();
/// For a test's _data function: a column "damage" and a row for each kind of damage.
void AddTableDamageRows();
/// Puts a damaged table file of `definition` at `path`, damaged the named way.
void MakeDamagedTable(const QString& path, const TTableDef& definition, const QString& kind);
