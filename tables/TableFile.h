// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "tables/Sqlite.h"
#include "tables/TableDefs.h"

#include <QString>
#include <memory>

/// One table file open in this process. Every cursor and query on the file shares it, so
/// what one of them posts the others see at once.
class TTableFile
{
public:
    /// The open file at the path, opened and checked first when nobody has it open yet.
    /// Raises an error when it is missing, cannot be read, is not a table of this game or
    /// holds another table than `definition`.
    static std::shared_ptr<TTableFile> Acquire(const QString& path, const TTableDef& definition);
    /// The open table file that a path names, letter case disregarded; null when none does.
    static std::shared_ptr<TTableFile> FindOpen(const QString& path);
    /// Creates the file with an empty table from the definition. An existing file is never
    /// replaced: that raises an error and leaves it untouched.
    static void Create(const QString& path, const TTableDef& definition);

    ~TTableFile();
    TTableFile(const TTableFile&) = delete;
    TTableFile& operator=(const TTableFile&) = delete;

    /// The connection to the file.
    TConnection& Connection() { return connection_; }
    /// The table definition the file was opened with.
    const TTableDef& Definition() const { return definition_; }
    /// The table's name inside the file, quoted for a statement.
    QByteArray QuotedName() const;

private:
    TTableFile(const QString& path, const QString& canonicalPath, const TTableDef& definition);
    void Check();
    void ApplyDurability();

    QString path_;
    QString canonicalPath_;
    const TTableDef& definition_;
    TConnection connection_;
};
