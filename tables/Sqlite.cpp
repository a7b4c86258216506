// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Sqlite.h"

#include <sqlite3.h>

namespace {
// The texts the program sends are few; the cap only guards against unbounded growth.
constexpr qsizetype kCacheLimit = 128;
// How long a statement waits for another connection's lock on the same file before it fails.
constexpr int kBusyWaitMs = 3000;
} // namespace

QByteArray QuoteIdentifier(const char* name)
{
    return '"' + QByteArray(name).replace('"', "\"\"") + '"';
}

void ThrowEngineError(sqlite3* db)
{
    if (!db)
        throw TEngineError(QString::fromUtf8(sqlite3_errstr(SQLITE_NOMEM)), SQLITE_NOMEM);
    throw TEngineError(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_errcode(db) & 0xff);
}

TStatement::TStatement(sqlite3* db, sqlite3_stmt* statement, bool owned)
    : db_(db), statement_(statement), owned_(owned)
{
}

TStatement::TStatement(TStatement&& other) noexcept
    : db_(other.db_), statement_(other.statement_), owned_(other.owned_)
{
    other.statement_ = nullptr;
}

TStatement::~TStatement()
{
    if (!statement_)
        return;
    if (owned_) {
        sqlite3_finalize(statement_);
    } else {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

void TStatement::Bind(int index, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (value.isNull()) {
        rc = sqlite3_bind_null(statement_, index);
    } else if (value.typeId() == QMetaType::QString) {
        const QByteArray text = value.toString().toUtf8();
        rc = sqlite3_bind_text(statement_, index, text.constData(), int(text.size()),
                               SQLITE_TRANSIENT);
    } else {
        rc = sqlite3_bind_int64(statement_, index, value.toLongLong());
    }
    if (rc != SQLITE_OK)
        ThrowEngineError(db_);
}

bool TStatement::Step()
{
    if (!statement_)
        return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Keep the message before the statement is reset, which may replace it.
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(statement_);
    throw TEngineError(message, rc & 0xff);
}

int TStatement::ColumnCount() const
{
    return sqlite3_column_count(statement_);
}

QString TStatement::ColumnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(statement_, column));
}

QVariant TStatement::Value(int column) const
{
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER:
        return QVariant(sqlite3_column_int64(statement_, column));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement_, column));
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(statement_, column)));
    }
    }
}

qint64 TStatement::Integer(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

bool TStatement::ReadOnly() const
{
    return sqlite3_stmt_readonly(statement_) != 0;
}

TConnection::TConnection(const QString& fileName, int flags)
{
    const int rc = sqlite3_open_v2(fileName.toUtf8().constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        openError_ =
            db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_extended_result_codes(db_, 1);
    // The lists and the records are shared by every running copy of the game: a copy that finds
    // the file in the middle of another's write waits for it a moment instead of failing.
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // Files may come from anywhere: nothing stored in them gets to run with privileges.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
}

TConnection::~TConnection()
{
    for (const TCached& cached : std::as_const(cache_))
        sqlite3_finalize(cached.statement);
    if (db_)
        sqlite3_close_v2(db_);
}

QString TConnection::ErrorText() const
{
    return QString::fromUtf8(sqlite3_errmsg(db_));
}

TStatement TConnection::Prepare(const QByteArray& sql, QByteArray* tail)
{
    const auto found = cache_.constFind(sql);
    // A statement still stepping for another reader cannot be shared; compile it anew.
    if (found != cache_.constEnd() && !sqlite3_stmt_busy(found->statement)) {
        if (tail)
            *tail = found->tail;
        return TStatement(db_, found->statement, false);
    }
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.constData(), int(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, &rest);
    if (rc != SQLITE_OK)
        ThrowEngineError(db_);
    const QByteArray restText =
        rest ? QByteArray(rest, sql.constData() + sql.size() - rest) : QByteArray();
    if (tail)
        *tail = restText;
    // Past the cap a text is compiled for this one use: evicting could pull a statement from
    // under a reader that still holds it.
    if (!statement || found != cache_.constEnd() || cache_.size() >= kCacheLimit)
        return TStatement(db_, statement, true);
    cache_.insert(sql, TCached{statement, restText});
    return TStatement(db_, statement, false);
}

qint64 TConnection::LastInsertRowId() const
{
    return sqlite3_last_insert_rowid(db_);
}

int TConnection::Changes() const
{
    return sqlite3_changes(db_);
}

void TConnection::Execute(const QByteArray& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(db_));
        sqlite3_free(message);
        throw TEngineError(text, rc & 0xff);
    }
}

std::optional<int> IntegerOfValue(const QVariant& value)
{
    if (value.isNull())
        return 0;
    if (value.typeId() == QMetaType::QString) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(number) : std::nullopt;
    }
    return int(value.toLongLong());
}

QString TextOfValue(const QVariant& value)
{
    if (value.isNull())
        return QString();
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    if (value.typeId() == QMetaType::Double)
        return QString::number(value.toDouble());
    return QString::number(value.toLongLong());
}
