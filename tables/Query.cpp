// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/Query.h"

#include "platform/Error.h"
#include "tables/TableFile.h"

#include <QCoreApplication>
#include <memory>
#include <sqlite3.h>

namespace {

// A table named in a statement by a double-quoted file path after FROM or JOIN.
struct TTableReference
{
    // start and length span the whole quoted name, both quotes included, so replacing that span
    // swaps the entire token; path holds the name with each doubled quote made single.
    qsizetype start;
    qsizetype length;
    QString path;
};

bool IsWordCharacter(QChar c)
{
    // Only these characters make up a bare word such as FROM or JOIN.
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Where a comment or a quoted text starting at `i` ends; `i` itself when none starts there.
qsizetype SkipCommentOrText(const QString& sql, qsizetype i)
{
    const qsizetype n = sql.size();
    // A line comment ends just after its newline, or at the end of the text when no newline
    // follows.
    if (sql.mid(i, 2) == QLatin1String("--")) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? n : end + 1;
    }
    // An unclosed block comment swallows the rest of the text.
    if (sql.mid(i, 2) == QLatin1String("/*")) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? n : end + 2;
    }
    // A doubled quote inside a text stands for one quote: in 'a''b' the pair at 2 and 3 is passed
    // over, and the scan returns 6, just after the closing quote at 5.
    if (i < n && sql[i] == QLatin1Char('\'')) {
        for (qsizetype j = i + 1; j < n; ++j) {
            if (sql[j] != QLatin1Char('\''))
                continue;
            if (j + 1 < n && sql[j + 1] == QLatin1Char('\''))
                ++j;
            else
                return j + 1;
        }
        // An unclosed text runs to the end.
        return n;
    }
    return i;
}

// The double-quoted names that stand where a table goes. Texts and comments are skipped, so a
// quote inside them is no table.
std::vector<TTableReference> FindTableReferences(const QString& sql)
{
    // lastWord is the bare word seen last. A quoted name counts as a table only when FROM or JOIN
    // comes right before it, with nothing but blanks or comments in between.
    std::vector<TTableReference> references;
    QString lastWord;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        const qsizetype skipped = SkipCommentOrText(sql, i);
        if (skipped != i) {
            if (sql[i] == QLatin1Char('\''))
                lastWord.clear();
            i = skipped;
            continue;
        }
        // Inside a quoted name a doubled quote stands for one quote character.
        if (c == QLatin1Char('"')) {
            QString name;
            qsizetype j = i + 1;
            for (; j < n; ++j) {
                if (sql[j] == QLatin1Char('"')) {
                    if (j + 1 < n && sql[j + 1] == QLatin1Char('"')) {
                        name += QLatin1Char('"');
                        ++j;
                        continue;
                    }
                    break;
                }
                name += sql[j];
            }
            // An unclosed quote is left for the engine to refuse, never taken as a table.
            const bool closed = j < n;
            const qsizetype end = closed ? j + 1 : n;
            // Both keywords count, so SELECT * FROM "a.db" JOIN "a.db" yields two references.
            if (closed && (lastWord.compare(QLatin1String("from"), Qt::CaseInsensitive) == 0 ||
                           lastWord.compare(QLatin1String("join"), Qt::CaseInsensitive) == 0))
                references.push_back({i, end - i, name});
            // A second quoted name straight after the first, such as an alias, is never taken as a
            // table.
            lastWord.clear();
            i = end;
            continue;
        }
        if (IsWordCharacter(c)) {
            qsizetype j = i;
            while (j < n && IsWordCharacter(sql[j]))
                ++j;
            lastWord = sql.mid(i, j - i);
            i = j;
            continue;
        }
        // Any other character clears the word: in FROM t, "x" the comma comes between FROM and
        // "x", so "x" is not taken.
        lastWord.clear();
        ++i;
    }
    return references;
}

// Whether what follows a statement is only blanks, semicolons and comments.
bool NothingMore(const QString& tail)
{
    qsizetype i = 0;
    while (i < tail.size()) {
        if (tail[i].isSpace() || tail[i] == QLatin1Char(';')) {
            ++i;
            continue;
        }
        const qsizetype skipped = SkipCommentOrText(tail, i);
        // A text or any other character left after the statement counts as a second statement.
        if (skipped == i || tail[i] == QLatin1Char('\''))
            return false;
        i = skipped;
    }
    return true;
}

// Statements that name no table file still go to the engine, which judges their text.
TConnection& TablelessConnection()
{
    // It is opened on the first call and then shared by every query that names no table file.
    static TConnection connection(QStringLiteral(":memory:"),
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY | SQLITE_OPEN_NOMUTEX);
    return connection;
}

} // namespace

void TQuery::ClearSQL()
{
    // Changing the text closes the query, so its results always belong to the text that produced
    // them.
    Close();
    lines_.clear();
}

void TQuery::AddLine(const QString& line)
{
    // Each added line closes the query, like ClearSQL does.
    Close();
    lines_.append(line);
}

void TQuery::Open()
{
    // An open query keeps its rows; to run it again it must be closed first, or its text changed.
    if (active_)
        return;
    QString text = Text();
    const std::vector<TTableReference> references = FindTableReferences(text);
    std::shared_ptr<TTableFile> file;
    // Every quoted table must name one and the same table file, already open. With no references,
    // file stays null, and the replacement loop below does not run.
    for (const TTableReference& reference : references) {
        std::shared_ptr<TTableFile> named = TTableFile::FindOpen(reference.path);
        if (!named)
            throw VoriziError(QCoreApplication::translate(
                                  "Tables", "Dotaz čte tabulku „%1“, která není otevřená.")
                                  .arg(reference.path));
        if (file && named != file)
            throw VoriziError(QCoreApplication::translate(
                "Tables", "Dotaz smí číst jen z jednoho souboru tabulky."));
        file = std::move(named);
    }
    // From the end, so that the earlier places stay where they were found.
    for (auto it = references.rbegin(); it != references.rend(); ++it)
        text.replace(it->start, it->length, QString::fromUtf8(file->QuotedName()));

    // A query that names a file runs on that file's own connection.
    TConnection& connection = file ? file->Connection() : TablelessConnection();
    if (!connection.Db())
        throw VoriziError(connection.OpenError());
    QByteArray tail;
    // Only the first statement is compiled; tail receives whatever text follows it.
    TStatement statement = connection.Prepare(text.toUtf8(), &tail);
    // A text holding only blanks or comments compiles to no statement.
    if (statement.Empty())
        throw VoriziError(QCoreApplication::translate("Tables", "Dotaz neobsahuje žádný příkaz."));
    if (!NothingMore(QString::fromUtf8(tail)))
        throw VoriziError(
            QCoreApplication::translate("Tables", "Dotaz smí obsahovat jen jeden příkaz."));
    if (!statement.ReadOnly())
        throw VoriziError(
            QCoreApplication::translate("Tables", "Dotaz smí tabulky jen číst, ne měnit."));

    // All rows are read into memory at once, so the cursor methods below never touch the engine.
    QStringList columns;
    for (int i = 0; i < statement.ColumnCount(); ++i)
        columns << statement.ColumnName(i);
    std::vector<std::vector<QVariant>> rows;
    while (statement.Step()) {
        std::vector<QVariant> row(size_t(columns.size()));
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = statement.Value(int(i));
        rows.push_back(std::move(row));
    }
    // The results replace the fields and active_ turns true only after every row was read, so a
    // throw on the way leaves the query closed.
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    active_ = true;
    First();
}

void TQuery::Close()
{
    active_ = false;
    columns_.clear();
    rows_.clear();
    position_ = 0;
    // A closed query reads as both before the first row and past the last.
    bof_ = eof_ = true;
}

void TQuery::First()
{
    if (!active_)
        throw VoriziError(QCoreApplication::translate("Tables", "Dotaz není otevřený."));
    position_ = 0;
    bof_ = true;
    // With no rows eof_ is true at once.
    eof_ = rows_.empty();
}

void TQuery::Next()
{
    if (!active_)
        throw VoriziError(QCoreApplication::translate("Tables", "Dotaz není otevřený."));
    if (eof_)
        return;
    bof_ = false;
    // On the last row Next only sets eof_ and leaves position_ in place. With two rows, First
    // gives position 0, Next gives 1, and the next Next sets eof_ while position_ stays 1.
    if (position_ + 1 < rows_.size())
        ++position_;
    else
        eof_ = true;
}

QVariant TQuery::FieldValue(const QString& name) const
{
    if (!active_)
        throw VoriziError(QCoreApplication::translate("Tables", "Dotaz není otevřený."));
    qsizetype column = 0;
    // Names match regardless of case; when two columns share a name, the first one wins.
    while (column < columns_.size() && columns_[column].compare(name, Qt::CaseInsensitive) != 0)
        ++column;
    if (column == columns_.size())
        throw VoriziError(
            QCoreApplication::translate("Tables", "Výsledek dotazu nemá pole „%1“.").arg(name));
    // With no rows a known field yields an empty value instead of an error.
    if (rows_.empty())
        return QVariant();
    // After the end is passed, position_ still points at the last row, so its values are returned.
    return rows_[position_][size_t(column)];
}

int TQuery::FieldAsInteger(const QString& name) const
{
    const QVariant value = FieldValue(name);
    // Any value that gives no whole number raises an error quoting the field name and the value's
    // text.
    if (const auto number = IntegerOfValue(value))
        return *number;
    throw VoriziError(QCoreApplication::translate(
                          "Tables", "Pole %1 výsledku dotazu neobsahuje celé číslo, ale „%2“.")
                          .arg(name, value.toString()));
}

QString TQuery::FieldAsString(const QString& name) const
{
    return TextOfValue(FieldValue(name));
}

int TQuery::RecordCount() const
{
    if (!active_)
        throw VoriziError(QCoreApplication::translate("Tables", "Dotaz není otevřený."));
    // This counts the rows read at Open, not the rows still ahead of the cursor.
    return int(rows_.size());
}
