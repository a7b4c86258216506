// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/Error.h" // every failure below is raised as a VoriziError
#include "tables/TableDefs.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class TTableFile;

/// What a cursor is doing: closed, moving over rows, or filling a new or changed row.
enum class TTableState
{
    Inactive,
    Browse,
    Insert,
    Edit
};

/// A cursor on one table file: visits the rows (in index order, or in insertion order when
/// the table has no index), restricted by a range or a filter, and inserts, changes and
/// deletes rows. Every cursor and query on the same file shares one connection.
class TTable
{
public:
    /// A closed cursor on the table file at `filePath`, of the table `definition` describes.
    TTable(const TTableDef& definition, const QString& filePath);
    ~TTable();
    TTable(const TTable&) = delete;
    TTable& operator=(const TTable&) = delete;

    /// Full path of the table file.
    QString FileName() const { return filePath_; }
    /// Whether the table file exists under exactly its name.
    bool Exists() const;
    /// Creates the table file from the definition; an existing file is never replaced.
    void CreateTable();

    /// Opens the table and stands on its first row.
    void Open();
    /// Releases the table; an unposted insert or edit is discarded.
    void Close();
    /// Whether the cursor is open.
    bool Active() const { return state_ != TTableState::Inactive; }
    /// Whether the cursor is closed, browsing, inserting or editing.
    TTableState State() const { return state_; }

    /// Reads the visible rows afresh and stands on the first.
    void First();
    /// Moves to the following row; past the last row Eof() turns true.
    void Next();
    /// True when Next() has passed the last row, or when no row is visible.
    bool Eof() const { return eof_; }
    /// True while the cursor stands on the first row (after First()), or when no row is visible.
    bool Bof() const { return bof_; }

    /// Removes the current row; the cursor then stands on the following row, or at the end.
    void Delete();
    /// Starts a new row with every field empty; Post() stores it.
    void Insert();
    /// Starts changing the current row; Post() stores it.
    void Edit();
    /// Stores the new or changed row and stands on it. On failure the engine's message is
    /// raised and the row stays pending until Cancel().
    void Post();
    /// Discards the pending new or changed row.
    void Cancel();

    /// A field of the current row (of the pending row while inserting or editing) as an
    /// integer; an empty field reads 0.
    int FieldAsInteger(const QString& name) const;
    /// A field of the current row (of the pending row while inserting or editing) as text; an
    /// empty field reads "".
    QString FieldAsString(const QString& name) const;
    /// Sets an integer field of the pending row (text fields get the number as text).
    void SetField(const QString& name, int value);
    /// Sets a field of the pending row; text is cut to the field's length in characters.
    void SetField(const QString& name, const QString& value);

    /// Stands on the first row whose leading index fields are `pair` and `position`; answers
    /// whether there is one (the cursor stays where it was when not).
    bool FindKey(int pair, int position);
    /// Restricts the cursor to the rows whose leading index field is `pair` and stands on the
    /// first of them.
    void SetRange(int pair);
    /// Makes all rows visible again and stands on the first.
    void CancelRange();

    /// Sets the filter text "FIELD=integer" ("" for none); takes effect while filtering is on.
    void SetFilter(const QString& text);
    /// The filter text.
    QString Filter() const { return filterText_; }
    /// Turns filtering on or off; an open cursor then stands on its first row.
    void SetFiltered(bool on);
    /// Whether filtering is on.
    bool Filtered() const { return filtered_; }

    /// Number of rows visible to the cursor.
    int RecordCount() const;
    /// Stands on the first visible row whose two fields named in `fieldNames` ("SADA;CISLO")
    /// equal the two values; answers whether there is one (the cursor stays when not).
    bool Locate(const QString& fieldNames, int value1, int value2);

private:
    // A visible row: its order key (index fields, then row id) and its row id.
    struct TRowRef
    {
        std::array<qint64, 4> key;
        qint64 rowId;
    };
    struct TCondition
    {
        int field;
        qint64 value;
    };

    void CheckActive() const;
    void CheckBrowse() const;
    int FieldIndex(const QString& name) const;
    int PendingField(const QString& name) const;
    QVariant FieldValue(const QString& name) const;
    std::vector<TCondition> Visibility() const;
    bool IsVisible(const std::vector<QVariant>& row) const;
    TRowRef RefOf(const std::vector<QVariant>& row, qint64 rowId) const;
    void Reload();
    void ReadRowList();
    QByteArray RowsSql(const std::vector<TCondition>& conditions, bool firstOnly) const;
    std::optional<qint64> FindRow(std::vector<TCondition> conditions);
    std::optional<qint64> FirstRowWhere(std::vector<TCondition> conditions);
    bool StandOnRow(qint64 rowId);
    void StandOnRowOrFirst(std::optional<qint64> rowId);
    std::optional<qint64> CurrentRowId() const;
    [[noreturn]] void Fail(const QString& text) const;
    bool LoadRow(qint64 rowId, std::vector<QVariant>& into);
    bool ReadRow(qint64 rowId, std::vector<QVariant>& into);
    bool SettleForward(size_t index);
    void SettleAtEnd();
    void PlaceRow(const TRowRef& ref);

    const TTableDef& definition_;
    QString filePath_;
    std::vector<int> indexColumns_;
    int autoIncColumn_ = -1;
    QByteArray selectRowSql_;
    QByteArray insertSql_;
    QByteArray updateSql_;
    QByteArray deleteSql_;
    std::shared_ptr<TTableFile> file_;
    TTableState state_ = TTableState::Inactive;
    std::vector<TRowRef> rows_;
    size_t position_ = 0;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<QVariant> current_;
    std::vector<QVariant> pending_;
    QString filterText_;
    std::optional<TCondition> filter_;
    bool filtered_ = false;
    std::optional<qint64> range_;
};

/// Opens a table that holds only working data (the board): a missing file is created, and
/// one that cannot be opened (damaged, of another program, a folder) is removed and made anew.
void OpenWorkingTable(TTable& table);
