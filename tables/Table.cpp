// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Table.h"

#include "platform/Error.h"
#include "tables/TableFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>

namespace {

// Cut to `size` characters, counting a character outside the basic plane as one.
QString CutToLength(const QString& text, int size)
{
    // Comparing UTF-16 units first is enough whenever they fit, since a text never has more
    // characters than units.
    if (text.size() <= size)
        return text;
    // A text with characters outside the basic plane can have more units than `size` and still
    // fit: with size 3, "a😀b" is four units but three characters, so it comes back whole at the
    // next check.
    QList<uint> characters = text.toUcs4();
    if (characters.size() <= size)
        return text;
    // Keeps the first `size` characters, so a surrogate pair is never split in half.
    characters.resize(size);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), size);
}

// The engine speaks English and of itself; the family reads a Czech sentence that names the
// file, with the engine's words as the detail.
QString EngineErrorText(const QString& file, bool writing, const TEngineError& error)
{
    QString text;
    // Code() holds only the primary result code, because extended codes are masked down when the
    // error is raised, so each case here also covers its extended variants.
    switch (error.Code()) {
    case SQLITE_READONLY:
    case SQLITE_PERM:
        text = QCoreApplication::translate(
            "Tables", "Do tabulky %1 nelze zapisovat: soubor je jen pro čtení, nebo "
                      "patří jinému uživateli.");
        break;
    case SQLITE_FULL:
        text =
            QCoreApplication::translate("Tables", "Tabulku %1 nelze uložit: na disku není místo.");
        break;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        text = QCoreApplication::translate("Tables", "Tabulka %1 je poškozená.");
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        text = QCoreApplication::translate("Tables", "Tabulku %1 právě používá jiný program.");
        break;
    default:
        // Any other code gets a sentence chosen by the kind of work that failed, so a caller's
        // `writing` flag decides between "cannot write" and "cannot read".
        text = writing ? QCoreApplication::translate("Tables", "Do tabulky %1 nelze zapisovat.")
                       : QCoreApplication::translate("Tables", "Tabulku %1 nelze přečíst.");
    }
    // The engine's own message follows in brackets as the detail, after the file's path has been
    // put into the sentence.
    return text.arg(file) +
           QCoreApplication::translate("Tables", " (Podrobnosti: %1)").arg(error.Text());
}

// Runs `work` and returns whatever it returns, void included. Only TEngineError is reworded; a
// VoriziError raised inside, such as a missing field, passes through unchanged.
template <typename Work> auto InCzech(const QString& file, bool writing, Work work)
{
    try {
        return work();
    } catch (const TEngineError& error) {
        throw VoriziError(EngineErrorText(file, writing, error));
    }
}

} // namespace

// First tries to create the table when no plain file is there, then to open it. Any VoriziError
// from those steps means the working file is discarded and made again.
void OpenWorkingTable(TTable& table)
{
    try {
        if (!table.Exists())
            table.CreateTable();
        table.Open();
        return;
    } catch (const VoriziError&) {
        // Damaged, foreign, a folder: the working data is rebuilt anyway, so it goes.
    }
    // Closing first drops this table's hold on the file before it is deleted.
    table.Close();
    const QString path = table.FileName();
    const QFileInfo info(path);
    // A symlink to a folder is removed as a link by QFile::remove, so the folder it points to is
    // left alone.
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    // Stale write-ahead, shared-memory and journal files are removed as well, so none of them is
    // applied to the newly created file.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
    // This second attempt is not guarded: if creating or opening fails again, the error reaches
    // the caller.
    table.CreateTable();
    table.Open();
}

TTable::TTable(const TTableDef& definition, const QString& filePath)
    : definition_(definition), filePath_(filePath)
{
    const auto& fields = definition_.fields;
    // Maps each index field name to its position in `fields`; RowsSql, RefOf and the key searches
    // read the index through these positions.
    for (const char* name : definition_.indexFields) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const TFieldDef& field) {
            return qstrcmp(field.name, name) == 0;
        });
        indexColumns_.push_back(int(found - fields.begin()));
    }
    QByteArray columns;
    QByteArray insertColumns;
    QByteArray insertValues;
    QByteArray assignments;
    int parameter = 0;
    // The auto-increment column is read by the select but left out of insert and update, and
    // parameters are numbered only for the other columns. With fields A (AutoInc), B and C, this
    // gives insert "(B, C) VALUES (?1, ?2)" and update "SET B = ?1, C = ?2 WHERE rowid = ?3".
    for (size_t i = 0; i < fields.size(); ++i) {
        const QByteArray name = QuoteIdentifier(fields[i].name);
        columns += (i ? ", " : "") + name;
        if (fields[i].type == TFieldType::AutoInc) {
            autoIncColumn_ = int(i);
            continue;
        }
        const QByteArray slot = "?" + QByteArray::number(++parameter);
        insertColumns += (insertColumns.isEmpty() ? "" : ", ") + name;
        insertValues += (insertValues.isEmpty() ? "" : ", ") + slot;
        assignments += (assignments.isEmpty() ? "" : ", ") + name + " = " + slot;
    }
    const QByteArray table = QuoteIdentifier(definition_.name);
    // The select lists the columns in definition order, so ReadRow can take result column i as
    // field i.
    selectRowSql_ = "SELECT " + columns + " FROM " + table + " WHERE rowid = ?1";
    insertSql_ = "INSERT INTO " + table + " (" + insertColumns + ") VALUES (" + insertValues + ")";
    updateSql_ = "UPDATE " + table + " SET " + assignments + " WHERE rowid = ?" +
                 QByteArray::number(parameter + 1);
    deleteSql_ = "DELETE FROM " + table + " WHERE rowid = ?1";
}

TTable::~TTable()
{
    Close();
}

void TTable::Fail(const QString& text) const
{
    throw VoriziError(text.arg(filePath_));
}

bool TTable::Exists() const
{
    const QFileInfo info(filePath_);
    return info.exists() && info.isFile();
}

void TTable::CreateTable()
{
    if (Active())
        Fail(QCoreApplication::translate("Tables", "Tabulku %1 nelze vytvořit: je otevřená."));
    TTableFile::Create(filePath_, definition_);
}

// Opening an open table does nothing. First() runs the same state checks and reload as any later
// First(). If it fails, Close() resets everything so the table is not left half open with a file
// attached.
void TTable::Open()
{
    if (Active())
        return;
    file_ = TTableFile::Acquire(filePath_, definition_);
    state_ = TTableState::Browse;
    range_.reset();
    try {
        First();
    } catch (...) {
        Close();
        throw;
    }
}

// Resets every cursor field, so a later Open() starts from an empty row list with no range.
void TTable::Close()
{
    state_ = TTableState::Inactive;
    rows_.clear();
    current_.clear();
    pending_.clear();
    range_.reset();
    position_ = 0;
    bof_ = eof_ = true;
    file_.reset();
}

void TTable::CheckActive() const
{
    if (!Active())
        Fail(QCoreApplication::translate("Tables", "Tabulka %1 není otevřená."));
}

void TTable::CheckBrowse() const
{
    CheckActive();
    if (state_ != TTableState::Browse)
        Fail(QCoreApplication::translate(
            "Tables", "Tabulka %1 má neuložený řádek: nejdřív ho uložte, nebo zrušte."));
}

int TTable::FieldIndex(const QString& name) const
{
    const auto& fields = definition_.fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (name.compare(QLatin1String(fields[i].name), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    throw VoriziError(
        QCoreApplication::translate("Tables", "Tabulka %1 nemá pole „%2“.").arg(filePath_, name));
}

// The filter counts only while filtering is switched on and a filter was parsed. The range applies
// to the first index column. The order matters: callers bind values by their position in this
// vector.
std::vector<TTable::TCondition> TTable::Visibility() const
{
    std::vector<TCondition> conditions;
    if (filtered_ && filter_)
        conditions.push_back(*filter_);
    if (range_)
        conditions.push_back({indexColumns_.front(), *range_});
    return conditions;
}

bool TTable::IsVisible(const std::vector<QVariant>& row) const
{
    for (const TCondition& condition : Visibility()) {
        const QVariant& value = row[size_t(condition.field)];
        // An empty field never matches a condition, just as "= ?" never matches NULL in the query.
        if (value.isNull() || value.toLongLong() != condition.value)
            return false;
    }
    return true;
}

TTable::TRowRef TTable::RefOf(const std::vector<QVariant>& row, qint64 rowId) const
{
    // Key slots for missing index columns stay 0 and the last slot holds the row id, so keys of
    // two different rows never compare equal.
    TRowRef ref{{0, 0, 0, rowId}, rowId};
    for (size_t i = 0; i < indexColumns_.size(); ++i)
        ref.key[i] = row[size_t(indexColumns_[i])].toLongLong();
    return ref;
}

// Selects the index columns and then the rowid, in that order. For index (PAIR, POS) and a range
// of 3 it builds: SELECT "PAIR", "POS", rowid FROM "table" WHERE "PAIR" = ?1 ORDER BY "PAIR",
// "POS", rowid.
QByteArray TTable::RowsSql(const std::vector<TCondition>& conditions, bool firstOnly) const
{
    QByteArray keyColumns;
    for (int column : indexColumns_)
        keyColumns += QuoteIdentifier(definition_.fields[size_t(column)].name) + ", ";
    keyColumns += "rowid";
    QByteArray sql = "SELECT " + keyColumns + " FROM " + QuoteIdentifier(definition_.name);
    for (size_t i = 0; i < conditions.size(); ++i) {
        sql += i ? " AND " : " WHERE ";
        sql += QuoteIdentifier(definition_.fields[size_t(conditions[i].field)].name) + " = ?" +
               QByteArray::number(qulonglong(i + 1));
    }
    // This order must match TRowRef key comparison: PlaceRow inserts into the list by key and
    // relies on both orders agreeing.
    sql += " ORDER BY " + keyColumns;
    if (firstOnly)
        sql += " LIMIT 1";
    return sql;
}

void TTable::Reload()
{
    InCzech(filePath_, false, [this] { ReadRowList(); });
}

// Replaces the whole row list with the visible rows' keys and row ids. Only keys are read here;
// each row's fields are loaded one at a time as the cursor stands on it.
void TTable::ReadRowList()
{
    const std::vector<TCondition> conditions = Visibility();
    TStatement statement = file_->Connection().Prepare(RowsSql(conditions, false));
    for (size_t i = 0; i < conditions.size(); ++i)
        statement.Bind(int(i + 1), conditions[i].value);
    const size_t keyCount = indexColumns_.size();
    rows_.clear();
    while (statement.Step()) {
        TRowRef ref{{0, 0, 0, 0}, statement.Integer(int(keyCount))};
        for (size_t i = 0; i < keyCount; ++i)
            ref.key[i] = statement.Integer(int(i));
        // Fills the last key slot with the row id so this key matches the one RefOf builds.
        ref.key[3] = ref.rowId;
        rows_.push_back(ref);
    }
}

std::optional<qint64> TTable::FindRow(std::vector<TCondition> conditions)
{
    return InCzech(filePath_, false, [&] { return FirstRowWhere(std::move(conditions)); });
}

// The caller's conditions are bound first and the visibility conditions after them. LIMIT 1
// together with the key order yields the matching row with the smallest key.
std::optional<qint64> TTable::FirstRowWhere(std::vector<TCondition> conditions)
{
    const std::vector<TCondition> visibility = Visibility();
    conditions.insert(conditions.end(), visibility.begin(), visibility.end());
    TStatement statement = file_->Connection().Prepare(RowsSql(conditions, true));
    for (size_t i = 0; i < conditions.size(); ++i)
        statement.Bind(int(i + 1), conditions[i].value);
    if (!statement.Step())
        return std::nullopt;
    return statement.Integer(int(indexColumns_.size()));
}

bool TTable::LoadRow(qint64 rowId, std::vector<QVariant>& into)
{
    return InCzech(filePath_, false, [&] { return ReadRow(rowId, into); });
}

// Returns false and leaves `into` as it was when the row id is no longer stored.
bool TTable::ReadRow(qint64 rowId, std::vector<QVariant>& into)
{
    TStatement statement = file_->Connection().Prepare(selectRowSql_);
    statement.Bind(1, rowId);
    if (!statement.Step())
        return false;
    std::vector<QVariant> row(definition_.fields.size());
    for (size_t i = 0; i < row.size(); ++i)
        row[i] = statement.Value(int(i));
    into = std::move(row);
    return true;
}

// Stands on the row at `index`, or the first one after it that still exists: another cursor
// may have deleted rows since this one read the list.
bool TTable::SettleForward(size_t index)
{
    // An entry whose row has vanished is erased, and the loop tries the same index again, which
    // now holds the following entry. Callers set bof_ and eof_ themselves.
    while (index < rows_.size()) {
        if (LoadRow(rows_[index].rowId, current_)) {
            position_ = index;
            return true;
        }
        rows_.erase(rows_.begin() + qsizetype(index));
    }
    return false;
}

// Stands on the last row that still exists, with eof_ set. If every row has gone, the cursor
// becomes empty.
void TTable::SettleAtEnd()
{
    while (!rows_.empty()) {
        const size_t last = rows_.size() - 1;
        if (LoadRow(rows_[last].rowId, current_)) {
            position_ = last;
            bof_ = false;
            eof_ = true;
            return;
        }
        rows_.pop_back();
    }
    position_ = 0;
    current_.clear();
    bof_ = eof_ = true;
}

std::optional<qint64> TTable::CurrentRowId() const
{
    // A position past the list's end counts as no row.
    if (rows_.empty() || position_ >= rows_.size())
        return std::nullopt;
    return rows_[position_].rowId;
}

bool TTable::StandOnRow(qint64 rowId)
{
    const auto found = std::find_if(rows_.begin(), rows_.end(),
                                    [&](const TRowRef& ref) { return ref.rowId == rowId; });
    // The row must be both in the list, so it is visible, and still stored.
    if (found == rows_.end() || !LoadRow(rowId, current_))
        return false;
    position_ = size_t(found - rows_.begin());
    bof_ = eof_ = false;
    return true;
}

// Falls back to the first existing row when `rowId` is missing or gone; bof_ is set in both
// outcomes of the fallback.
void TTable::StandOnRowOrFirst(std::optional<qint64> rowId)
{
    if (rowId && StandOnRow(*rowId))
        return;
    bof_ = true;
    eof_ = !SettleForward(0);
    if (eof_)
        current_.clear();
}

void TTable::PlaceRow(const TRowRef& ref)
{
    // lower_bound by key keeps the list sorted, so a posted row lands where a reload would put it.
    const auto at =
        std::lower_bound(rows_.begin(), rows_.end(), ref,
                         [](const TRowRef& a, const TRowRef& b) { return a.key < b.key; });
    const auto placed = rows_.insert(at, ref);
    position_ = size_t(placed - rows_.begin());
    bof_ = eof_ = false;
}

void TTable::First()
{
    CheckBrowse();
    Reload();
    StandOnRowOrFirst(std::nullopt);
}

// When no later row exists, the position and current_ stay on the last row read, and only eof_
// turns true.
void TTable::Next()
{
    CheckBrowse();
    if (eof_)
        return;
    bof_ = false;
    if (!SettleForward(position_ + 1))
        eof_ = true;
}

void TTable::Delete()
{
    CheckBrowse();
    const std::optional<qint64> rowId = CurrentRowId();
    if (!rowId)
        Fail(QCoreApplication::translate("Tables", "Tabulka %1 je prázdná: není co smazat."));
    // Errors from the delete are worded as write failures.
    InCzech(filePath_, true, [&] {
        TStatement statement = file_->Connection().Prepare(deleteSql_);
        statement.Bind(1, *rowId);
        statement.Step();
    });
    // After the entry is erased, position_ points at the row that followed. If there is none, the
    // cursor falls back to the new last row, with eof_ set.
    rows_.erase(rows_.begin() + qsizetype(position_));
    bof_ = false;
    if (SettleForward(position_))
        eof_ = false;
    else
        SettleAtEnd();
}

void TTable::Insert()
{
    CheckBrowse();
    // A new row starts with every field null, so reading one before it is set gives 0 or "".
    pending_.assign(definition_.fields.size(), QVariant());
    state_ = TTableState::Insert;
}

void TTable::Edit()
{
    CheckBrowse();
    const std::optional<qint64> rowId = CurrentRowId();
    if (!rowId)
        Fail(QCoreApplication::translate("Tables", "Tabulka %1 je prázdná: není co upravit."));
    // The row as stored now, not as the cursor last read it.
    if (!LoadRow(*rowId, pending_))
        Fail(QCoreApplication::translate("Tables", "Řádek tabulky %1 mezitím někdo smazal."));
    state_ = TTableState::Edit;
}

// Needs Insert or Edit state. The row id being edited is taken before any change, because the
// update binds it as its last parameter.
void TTable::Post()
{
    CheckActive();
    if (state_ == TTableState::Browse)
        Fail(QCoreApplication::translate(
            "Tables", "Tabulka %1 nemá žádný nový ani upravený řádek k uložení."));
    TConnection& connection = file_->Connection();
    const bool inserting = state_ == TTableState::Insert;
    const std::optional<qint64> editedRowId = CurrentRowId();
    InCzech(filePath_, true, [&] {
        TStatement statement = connection.Prepare(inserting ? insertSql_ : updateSql_);
        int parameter = 0;
        // Parameters are bound in field order, skipping the auto-increment column, which is the
        // same numbering the constructor gave the insert and update texts.
        for (size_t i = 0; i < pending_.size(); ++i) {
            if (int(i) != autoIncColumn_)
                statement.Bind(++parameter, pending_[i]);
        }
        if (!inserting)
            statement.Bind(parameter + 1, *editedRowId);
        statement.Step();
    });
    // An update that changed nothing means the row was deleted since Edit(). The table then stays
    // in Edit state with its pending values intact.
    if (!inserting && connection.Changes() == 0)
        Fail(QCoreApplication::translate("Tables", "Řádek tabulky %1 mezitím někdo smazal."));
    const qint64 rowId = inserting ? connection.LastInsertRowId() : *editedRowId;
    // The auto-increment field is given the row id, so it reads back as stored without reloading
    // the row.
    if (autoIncColumn_ >= 0)
        pending_[size_t(autoIncColumn_)] = rowId;
    // The edited row's entry is removed and placed again by its new key, because its index fields
    // may have changed.
    if (!inserting)
        rows_.erase(rows_.begin() + qsizetype(position_));
    // A posted row that falls outside the filter or range is not shown. After an edit the cursor
    // moves to the following row, or to the last row. After an insert it stays where it was.
    if (IsVisible(pending_)) {
        PlaceRow(RefOf(pending_, rowId));
        current_ = std::move(pending_);
    } else if (!inserting && !SettleForward(position_)) {
        SettleAtEnd();
    }
    pending_.clear();
    state_ = TTableState::Browse;
}

// Does nothing outside Insert and Edit, so calling it in any state is harmless.
void TTable::Cancel()
{
    if (state_ != TTableState::Insert && state_ != TTableState::Edit)
        return;
    pending_.clear();
    state_ = TTableState::Browse;
}

QVariant TTable::FieldValue(const QString& name) const
{
    CheckActive();
    const int index = FieldIndex(name);
    // While inserting or editing, fields read the pending row, not the row the cursor stands on.
    const std::vector<QVariant>& row = state_ == TTableState::Browse ? current_ : pending_;
    return row.empty() ? QVariant() : row[size_t(index)];
}

int TTable::FieldAsInteger(const QString& name) const
{
    const QVariant value = FieldValue(name);
    if (const auto number = IntegerOfValue(value))
        return *number;
    // Only a text that does not parse as a whole number gets here. An empty field already reads as
    // 0.
    throw VoriziError(
        QCoreApplication::translate("Tables", "Pole %1 tabulky %2 neobsahuje celé číslo, ale „%3“.")
            .arg(name, filePath_, value.toString()));
}

QString TTable::FieldAsString(const QString& name) const
{
    return TextOfValue(FieldValue(name));
}

// Returns the index of a field that may be set, after checking the state, the name and that the
// field is not numbered by the table itself.
int TTable::PendingField(const QString& name) const
{
    CheckActive();
    if (state_ != TTableState::Insert && state_ != TTableState::Edit)
        Fail(QCoreApplication::translate(
            "Tables", "Tabulka %1 nevkládá ani neupravuje řádek: pole nelze nastavit."));
    const int index = FieldIndex(name);
    if (definition_.fields[size_t(index)].type == TFieldType::AutoInc)
        throw VoriziError(
            QCoreApplication::translate("Tables", "Pole %1 tabulky %2 čísluje tabulka sama.")
                .arg(name, filePath_));
    return index;
}

void TTable::SetField(const QString& name, int value)
{
    const int index = PendingField(name);
    const TFieldDef& field = definition_.fields[size_t(index)];
    // A number put into a text field is stored as its decimal text and cut to the field's size:
    // 123 in a field of size 2 becomes "12".
    if (field.type == TFieldType::Text)
        pending_[size_t(index)] = CutToLength(QString::number(value), field.size);
    else
        pending_[size_t(index)] = qint64(value);
}

void TTable::SetField(const QString& name, const QString& value)
{
    const int index = PendingField(name);
    const TFieldDef& field = definition_.fields[size_t(index)];
    if (field.type == TFieldType::Text) {
        pending_[size_t(index)] = CutToLength(value, field.size);
        return;
    }
    // Integer fields take only text that parses as a whole number once blanks are trimmed. "12a",
    // or a number too large for int, is refused.
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    if (!ok)
        throw VoriziError(QCoreApplication::translate("Tables", "„%1“ není celé číslo pro pole %2.")
                              .arg(value, name));
    pending_[size_t(index)] = qint64(number);
}

// Finds a row by the first two index columns within the current filter and range. The list is
// reloaded first so rows added by other cursors are found. On a miss the cursor returns to its
// previous row, or to the first row.
bool TTable::FindKey(int pair, int position)
{
    CheckBrowse();
    if (indexColumns_.size() < 2)
        Fail(QCoreApplication::translate("Tables",
                                         "Tabulka %1 nemá index, podle kterého by šlo hledat."));
    const std::optional<qint64> previous = CurrentRowId();
    Reload();
    const std::optional<qint64> found =
        FindRow({{indexColumns_[0], pair}, {indexColumns_[1], position}});
    if (found && StandOnRow(*found))
        return true;
    StandOnRowOrFirst(previous);
    return false;
}

void TTable::SetRange(int pair)
{
    CheckBrowse();
    if (indexColumns_.empty())
        Fail(QCoreApplication::translate("Tables",
                                         "Tabulka %1 nemá index, na který by šlo omezit."));
    // The range limits the first index column only, and First() reloads the list to match it.
    range_ = pair;
    First();
}

void TTable::CancelRange()
{
    CheckBrowse();
    range_.reset();
    First();
}

// Accepts only NAME=integer, such as "SADA = -2", and only on an Integer field. Every check runs
// before any state changes, so a rejected filter leaves the old one in place. Empty text clears
// the filter.
void TTable::SetFilter(const QString& text)
{
    std::optional<TCondition> condition;
    if (!text.trimmed().isEmpty()) {
        static const QRegularExpression pattern(
            QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*([-+]?[0-9]+)\\s*$"));
        const QRegularExpressionMatch match = pattern.match(text);
        bool ok = match.hasMatch();
        const int value = ok ? match.captured(2).toInt(&ok) : 0;
        if (!ok)
            throw VoriziError(
                QCoreApplication::translate(
                    "Tables", "Filtr „%1“ tabulky %2 nelze použít: má mít tvar POLE=celé číslo, "
                              "například SADA=0.")
                    .arg(text, filePath_));
        const auto& fields = definition_.fields;
        const auto named = std::find_if(fields.begin(), fields.end(), [&](const TFieldDef& f) {
            return match.captured(1).compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0;
        });
        if (named == fields.end())
            throw VoriziError(
                QCoreApplication::translate(
                    "Tables", "Filtr „%1“ tabulky %2 nelze použít: tabulka nemá pole %3.")
                    .arg(text, filePath_, match.captured(1)));
        const int field = int(named - fields.begin());
        if (named->type != TFieldType::Integer)
            throw VoriziError(
                QCoreApplication::translate(
                    "Tables", "Filtr „%1“ tabulky %2 nelze použít: pole %3 není číselné.")
                    .arg(text, filePath_, match.captured(1)));
        condition = TCondition{field, value};
    }
    // Changing the filter changes the visible rows only while filtering is on, so only then must
    // the cursor be browsing and reload its rows.
    if (Active() && filtered_)
        CheckBrowse();
    filterText_ = text;
    filter_ = condition;
    if (Active() && filtered_)
        First();
}

// Switching the filter on or off reloads the rows of an open table.
void TTable::SetFiltered(bool on)
{
    if (Active())
        CheckBrowse();
    filtered_ = on;
    if (Active())
        First();
}

int TTable::RecordCount() const
{
    CheckActive();
    // Counts the entries of the last read list, less any rows found gone since then.
    return int(rows_.size());
}

bool TTable::Locate(const QString& fieldNames, int value1, int value2)
{
    CheckBrowse();
    // The field names come as exactly two names separated by a semicolon, such as "PAIR;POS". Each
    // name is matched in any letter case.
    const QStringList names = fieldNames.split(QLatin1Char(';'));
    if (names.size() != 2)
        throw VoriziError(
            QCoreApplication::translate(
                "Tables", "Hledání v tabulce %1 podle „%2“: čekám dvě pole oddělená středníkem.")
                .arg(filePath_, fieldNames));
    const int field1 = FieldIndex(names[0].trimmed());
    const int field2 = FieldIndex(names[1].trimmed());
    const std::optional<qint64> previous = CurrentRowId();
    Reload();
    // The search also keeps within the current filter and range. On a miss the cursor returns to
    // the row it stood on before the reload, or to the first row.
    const std::optional<qint64> found = FindRow({{field1, value1}, {field2, value2}});
    if (found && StandOnRow(*found))
        return true;
    StandOnRowOrFirst(previous);
    return false;
}
