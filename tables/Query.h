// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Error.h" // every failure below is raised as a VoriziError

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

/// A read-only SQL query over the open table files. Its text is built line by line; a table
/// is named by its file's full path in double quotes, matched to an open table file without
/// regard to letter case. Opening runs the text and keeps the whole result for reading.
class TQuery
{
public:
    /// The lines of the text.
    const QStringList& SQL() const { return lines_; }
    /// Removes every line; an open query is closed first.
    void ClearSQL();
    /// Appends a line; an open query is closed first.
    void AddLine(const QString& line);
    /// The lines joined with line breaks, as the engine gets them.
    QString Text() const { return lines_.join(QLatin1Char('\n')); }

    /// Runs the text and stands on the first result row. Raises the engine's message when the
    /// text is not SQL, and an error when it names a table file that is not open, holds more
    /// than one statement or would change data.
    void Open();
    /// Drops the result.
    void Close();
    /// Whether a result is open.
    bool Active() const { return active_; }

    /// Stands on the first result row.
    void First();
    /// Moves to the following row; past the last row Eof() turns true.
    void Next();
    /// True when Next() has passed the last row, or when the result has no row.
    bool Eof() const { return eof_; }
    /// True while standing on the first row (after First()), or when the result has no row.
    bool Bof() const { return bof_; }
    /// A result field (by its name or alias, any case) of the current row as an integer; an
    /// empty field reads 0.
    int FieldAsInteger(const QString& name) const;
    /// A result field of the current row as text; an empty field reads "".
    QString FieldAsString(const QString& name) const;
    /// Number of result rows.
    int RecordCount() const;

private:
    QVariant FieldValue(const QString& name) const;

    QStringList lines_;
    bool active_ = false;
    QStringList columns_;
    std::vector<std::vector<QVariant>> rows_;
    size_t position_ = 0;
    bool bof_ = true;
    bool eof_ = true;
};
