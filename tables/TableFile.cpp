// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tables/TableFile.h"

#include "platform/AtomicFile.h"
#include "platform/Error.h"
#include "platform/PathCase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

struct TOpenFile
{
    QString path;
    QString canonicalPath;
    std::weak_ptr<TTableFile> file;
};

// The table files open in this process; a file leaves when its last cursor lets go.
std::vector<TOpenFile>& OpenFiles()
{
    static std::vector<TOpenFile> files;
    std::erase_if(files, [](const TOpenFile& entry) { return entry.file.expired(); });
    return files;
}

QString AbsolutePath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray CreateStatements(const TTableDef& definition)
{
    QByteArray columns;
    for (const TFieldDef& field : definition.fields) {
        if (!columns.isEmpty())
            columns += ", ";
        columns += QuoteIdentifier(field.name);
        switch (field.type) {
        case TFieldType::Integer:
            columns += " INTEGER";
            break;
        case TFieldType::AutoInc:
            // The row id itself, so the engine numbers rows and never hands a number out twice.
            columns += " INTEGER PRIMARY KEY AUTOINCREMENT";
            break;
        case TFieldType::Text:
            columns += " VARCHAR(" + QByteArray::number(field.size) + ')';
            break;
        }
        if (field.required)
            columns += " NOT NULL";
    }
    QByteArray sql = "CREATE TABLE " + QuoteIdentifier(definition.name) + " (" + columns + ");";
    if (!definition.indexFields.empty()) {
        QByteArray indexColumns;
        for (const char* field : definition.indexFields)
            indexColumns += (indexColumns.isEmpty() ? "" : ", ") + QuoteIdentifier(field);
        sql += "CREATE UNIQUE INDEX " +
               QuoteIdentifier((QByteArray(definition.name) + "_primary").data()) + " ON " +
               QuoteIdentifier(definition.name) + " (" + indexColumns + ");";
    }
    return sql;
}

void SetDurability(TConnection& connection, const TTableDef& definition)
{
    if (definition.scratch) {
        // The board is rebuilt every deal: commits go to the write-ahead log without waiting
        // for the disk, yet a killed program never leaves a half-written table behind.
        connection.Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                           "PRAGMA journal_size_limit=1048576;");
    } else {
        // The user's lists: every post is on the disk before it returns.
        connection.Execute("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;");
    }
}

} // namespace

TTableFile::TTableFile(const QString& path, const QString& canonicalPath,
                       const TTableDef& definition)
    : path_(path), canonicalPath_(canonicalPath), definition_(definition),
      connection_(path, kOpenFlags)
{
}

TTableFile::~TTableFile() = default;

QByteArray TTableFile::QuotedName() const
{
    return QuoteIdentifier(definition_.name);
}

std::shared_ptr<TTableFile> TTableFile::Acquire(const QString& path, const TTableDef& definition)
{
    const QString absolute = AbsolutePath(path);
    const QFileInfo info(absolute);
    if (!info.exists())
        throw VoriziError(
            QCoreApplication::translate("Tables", "Tabulka %1 neexistuje.").arg(absolute));
    if (!info.isFile())
        throw VoriziError(
            QCoreApplication::translate("Tables", "Tabulku %1 nelze otevřít: není to soubor.")
                .arg(absolute));
    const QString canonical = info.canonicalFilePath();
    for (const TOpenFile& entry : OpenFiles()) {
        if (entry.canonicalPath != canonical)
            continue;
        std::shared_ptr<TTableFile> file = entry.file.lock();
        if (qstrcmp(file->definition_.name, definition.name) != 0)
            throw VoriziError(
                QCoreApplication::translate("Tables", "Soubor %1 je už otevřený jako tabulka „%2“.")
                    .arg(absolute, QString::fromUtf8(file->definition_.name)));
        return file;
    }
    std::shared_ptr<TTableFile> file(new TTableFile(absolute, canonical, definition));
    if (!file->connection_.Db())
        throw VoriziError(QCoreApplication::translate("Tables", "Tabulku %1 nelze otevřít: %2")
                              .arg(absolute, file->connection_.OpenError()));
    file->Check();
    file->ApplyDurability();
    OpenFiles().push_back({absolute, canonical, file});
    return file;
}

void TTableFile::Check()
{
    const auto fail = [&](const TEngineError& error) {
        switch (error.Code()) {
        case SQLITE_NOTADB:
            throw VoriziError(
                QCoreApplication::translate("Tables", "Soubor %1 není tabulkou hry (%2).")
                    .arg(path_, error.Text()));
        case SQLITE_CORRUPT:
            throw VoriziError(QCoreApplication::translate("Tables", "Tabulka %1 je poškozená (%2).")
                                  .arg(path_, error.Text()));
        default:
            throw VoriziError(QCoreApplication::translate("Tables", "Tabulku %1 nelze přečíst: %2")
                                  .arg(path_, error.Text()));
        }
    };
    QStringList columns;
    try {
        TStatement statement = connection_.Prepare("SELECT name FROM pragma_table_info(?1)");
        statement.Bind(1, QString::fromUtf8(definition_.name));
        while (statement.Step())
            columns << statement.Value(0).toString();
    } catch (const TEngineError& error) {
        fail(error);
    }
    bool same = columns.size() == qsizetype(definition_.fields.size());
    for (qsizetype i = 0; same && i < columns.size(); ++i)
        same = columns[i].compare(QLatin1String(definition_.fields[size_t(i)].name),
                                  Qt::CaseInsensitive) == 0;
    if (!same)
        throw VoriziError(
            QCoreApplication::translate("Tables", "Soubor %1 neobsahuje tabulku „%2“ této hry.")
                .arg(path_, QString::fromUtf8(definition_.name)));
    // A file cut short still shows its schema; only reading every page tells.
    QString verdict;
    try {
        TStatement statement = connection_.Prepare("PRAGMA quick_check");
        if (statement.Step())
            verdict = statement.Value(0).toString();
    } catch (const TEngineError& error) {
        fail(error);
    }
    if (verdict != QLatin1String("ok"))
        throw VoriziError(QCoreApplication::translate("Tables", "Tabulka %1 je poškozená (%2).")
                              .arg(path_, verdict));
}

void TTableFile::ApplyDurability()
{
    try {
        SetDurability(connection_, definition_);
    } catch (const VoriziError&) {
        // A file we may only read keeps its journal as it is; any post then reports why.
    }
}

std::shared_ptr<TTableFile> TTableFile::FindOpen(const QString& path)
{
    const QString absolute = AbsolutePath(path);
    const std::vector<TOpenFile>& files = OpenFiles();
    // The exact name wins, so that two open files differing only in case stay apart.
    for (const TOpenFile& entry : files) {
        if (entry.path == absolute || entry.canonicalPath == absolute)
            return entry.file.lock();
    }
    for (const TOpenFile& entry : files) {
        if (entry.path.compare(absolute, Qt::CaseInsensitive) == 0 ||
            entry.canonicalPath.compare(absolute, Qt::CaseInsensitive) == 0)
            return entry.file.lock();
    }
    // Another spelling of the folder, through a link or in another case.
    const QString resolved = QFileInfo(ResolvePathIgnoringCase(absolute)).canonicalFilePath();
    for (const TOpenFile& entry : files) {
        if (!resolved.isEmpty() && entry.canonicalPath == resolved)
            return entry.file.lock();
    }
    return nullptr;
}

void TTableFile::Create(const QString& path, const TTableDef& definition)
{
    const QString absolute = AbsolutePath(path);
    const QFileInfo info(absolute);
    if (info.exists() || info.isSymLink())
        throw VoriziError(
            QCoreApplication::translate("Tables", "Tabulku %1 nelze vytvořit: soubor už existuje.")
                .arg(absolute));
    // Built under a passing name and renamed when complete, so the table's own name never
    // holds a half-made file, whenever the program stops. An empty file is what the engine
    // takes for a new database.
    TAtomicFile building(absolute);
    if (!building.Close())
        throw VoriziError(QCoreApplication::translate("Tables", "Tabulku %1 nelze vytvořit: %2")
                              .arg(absolute, building.Error()));
    try {
        TConnection connection(building.PassingPath(), kOpenFlags);
        if (!connection.Db())
            throw VoriziError(connection.OpenError());
        connection.Execute(CreateStatements(definition));
        SetDurability(connection, definition);
    } catch (const VoriziError& error) {
        throw VoriziError(QCoreApplication::translate("Tables", "Tabulku %1 nelze vytvořit: %2")
                              .arg(absolute, error.Text()));
    }
    // Renaming never replaces a file that appeared under the name meanwhile.
    if (!building.MoveToFreeName())
        throw VoriziError(
            QCoreApplication::translate("Tables", "Tabulku %1 nelze vytvořit: soubor už existuje.")
                .arg(absolute));
}
