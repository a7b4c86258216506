// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Error.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

/// An error of the table engine: its message, and its result code for callers that explain
/// some errors better themselves.
/// A stored value as a whole number: 0 when empty, nothing when it holds text that is none.
std::optional<int> IntegerOfValue(const QVariant& value);
/// A stored value as text: "" when empty, numbers in decimal.
QString TextOfValue(const QVariant& value);

class TEngineError : public VoriziError
{
public:
    /// An error with the engine's message and result code.
    TEngineError(const QString& text, int code) : VoriziError(text), code_(code) {}
    /// The engine's primary result code (SQLITE_NOTADB, SQLITE_CORRUPT ...).
    int Code() const { return code_; }

private:
    int code_;
};

/// One prepared statement in use: bind, step, read; handed back to its connection's cache
/// (reset, bindings cleared) when it goes out of scope.
class TStatement
{
public:
    /// Wraps a statement of `db`; an owned one is finalized at the end, a cached one reset.
    TStatement(sqlite3* db, sqlite3_stmt* statement, bool owned);
    /// Takes the statement over from `other`.
    TStatement(TStatement&& other) noexcept;
    TStatement(const TStatement&) = delete;
    TStatement& operator=(const TStatement&) = delete;
    TStatement& operator=(TStatement&&) = delete;
    ~TStatement();

    /// Binds a value to the 1-based parameter: null, an integer or a text (as UTF-8).
    void Bind(int index, const QVariant& value);
    /// Advances to the next result row: true on a row, false when done; an engine error is
    /// raised with the engine's message.
    bool Step();
    /// Number of result columns.
    int ColumnCount() const;
    /// Name of a result column (its alias when it has one).
    QString ColumnName(int column) const;
    /// Value of a column of the current row: null, an integer or a text.
    QVariant Value(int column) const;
    /// Integer value of a column of the current row.
    qint64 Integer(int column) const;
    /// Whether the statement only reads.
    bool ReadOnly() const;
    /// Whether the text held no statement at all (only blanks or comments).
    bool Empty() const { return statement_ == nullptr; }

private:
    sqlite3* db_;
    sqlite3_stmt* statement_;
    bool owned_;
};

/// A connection to one SQLite database with a cache of its prepared statements, so that the
/// texts a cursor or the opponent sends again and again are compiled once.
class TConnection
{
public:
    /// Opens the database file (or ":memory:") with the given sqlite3_open_v2 flags; on
    /// failure Db() stays null and OpenError() tells why.
    TConnection(const QString& fileName, int flags);
    ~TConnection();
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    /// The underlying handle; null when opening failed.
    sqlite3* Db() const { return db_; }
    /// Why opening failed, in the engine's words.
    QString OpenError() const { return openError_; }
    /// The engine's message for its last error.
    QString ErrorText() const;
    /// A statement for the text, compiled once and kept; raises the engine's message when the
    /// text does not compile. `tail` receives whatever follows the first statement.
    TStatement Prepare(const QByteArray& sql, QByteArray* tail = nullptr);
    /// Row id of the row the last insert stored.
    qint64 LastInsertRowId() const;
    /// Rows changed by the last insert, update or delete.
    int Changes() const;
    /// Runs statements that return nothing the caller needs (schema, settings).
    void Execute(const QByteArray& sql);

private:
    sqlite3* db_ = nullptr;
    QString openError_;
    struct TCached
    {
        sqlite3_stmt* statement;
        QByteArray tail;
    };
    QHash<QByteArray, TCached> cache_;
};

/// A table or field name quoted for a statement.
QByteArray QuoteIdentifier(const char* name);

/// The engine's error as the game shows it.
[[noreturn]] void ThrowEngineError(sqlite3* db);
