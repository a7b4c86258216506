// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The table store: cursors on the board and media list tables, and the opponent's queries.
#include "platform/Error.h"
#include "tables/Query.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"
#include "support/DamagedTables.h"
#include "support/FileBytes.h"
#include "support/KilledWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <sqlite3.h>

using TableAction = std::function<void(TTable&)>;
Q_DECLARE_METATYPE(TableAction)

namespace {

// Pair numbers of a 12-card board by position 1 to 12.
const QList<int> kBoard12 = {3, 1, 5, 2, 1, 4, 6, 3, 2, 5, 6, 4};

QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const VoriziError& error) {
        return error.Text();
    }
    return QString();
}

// Runs statements on a file through a connection of its own, beside the game's.
QStringList RawQuery(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QStringList rows;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql,
            [](void* out, int count, char** values, char**) {
                QStringList row;
                for (int i = 0; i < count; ++i)
                    row << QString::fromUtf8(values[i] ? values[i] : "NULL");
                static_cast<QStringList*>(out)->append(row.join(QLatin1Char(' ')));
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(db);
    return rows;
}

// Every visible row, each as its fields joined by spaces.
template <class TCursor> QStringList RowsOf(TCursor& cursor, const QStringList& fields)
{
    QStringList rows;
    for (cursor.First(); !cursor.Eof(); cursor.Next()) {
        QStringList values;
        for (const QString& field : fields)
            values << cursor.FieldAsString(field);
        rows << values.join(QLatin1Char(' '));
    }
    return rows;
}

// Empties the board and refills it, one posted row per position, as a deal does.
void Deal(TTable& hra, const QList<int>& pairs)
{
    hra.First();
    while (!hra.Eof())
        hra.Delete();
    for (int i = 0; i < pairs.size(); ++i) {
        hra.Insert();
        hra.SetField(QStringLiteral("CISLO_PARU"), pairs[i]);
        hra.SetField(QStringLiteral("CISLO_PORADI"), i + 1);
        hra.SetField(QStringLiteral("HRAC"), 0);
        hra.SetField(QStringLiteral("POCET_OTOC"), 0);
        hra.SetField(QStringLiteral("UHADNUTA"), 0);
        hra.Post();
    }
}

void Mark(TTable& hra, int pair, int position, int turns, int found)
{
    QVERIFY(hra.FindKey(pair, position));
    hra.Edit();
    hra.SetField(QStringLiteral("POCET_OTOC"), turns);
    hra.SetField(QStringLiteral("UHADNUTA"), found);
    hra.Post();
}

// The 12-card board of the query tests. Pair 1 seen 3 and 4 times, pair 2 seen 3 and 3
// times, pair 3 found, pair 5 seen once on one card, pairs 4 and 6 never seen.
void CraftBoard(TTable& hra)
{
    Deal(hra, kBoard12);
    Mark(hra, 1, 2, 3, 0);
    Mark(hra, 1, 5, 4, 0);
    Mark(hra, 2, 4, 3, 0);
    Mark(hra, 2, 9, 3, 0);
    Mark(hra, 3, 1, 5, 1);
    Mark(hra, 3, 8, 5, 1);
    Mark(hra, 5, 3, 1, 0);
}

void AddMedia(TTable& pisne, int list, int number, const QString& name)
{
    pisne.Insert();
    pisne.SetField(QStringLiteral("SADA"), list);
    pisne.SetField(QStringLiteral("CISLO"), number);
    pisne.SetField(QStringLiteral("CESTA"), QStringLiteral("/home/eva/Obrázky/"));
    pisne.SetField(QStringLiteral("NAZEV"), name);
    pisne.SetField(QStringLiteral("ADRESAR"), QStringLiteral("VLASTNI"));
    pisne.SetField(QStringLiteral("OZN"), 1);
    pisne.Post();
}

// Pictures 1 to 4 with songs between them, in the order a user might have built them.
void FillMedia(TTable& pisne)
{
    AddMedia(pisne, 0, 1, QStringLiteral("pes.jpg"));
    AddMedia(pisne, 100, 1, QStringLiteral("Ovečka.mp3"));
    AddMedia(pisne, 0, 2, QStringLiteral("kočka.jpg"));
    AddMedia(pisne, 100, 2, QStringLiteral("Koleda.mp3"));
    AddMedia(pisne, 0, 3, QStringLiteral("žirafa.jpg"));
    AddMedia(pisne, 0, 4, QStringLiteral("slon.jpg"));
    AddMedia(pisne, 100, 3, QStringLiteral("Beránek.mp3"));
}

} // namespace

class TestTables : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString Folder() const { return dir_->path() + QLatin1Char('/'); }
    QString HraPath() const { return Folder() + QStringLiteral("hra.dat"); }
    QString PisnePath() const { return Folder() + QStringLiteral("pisne.dat"); }
    // The board as the opponent names it: the working folder, "HRA.DAT", in double quotes.
    QString BoardReference() const
    {
        return QLatin1Char('"') + Folder() + QStringLiteral("HRA.DAT\"");
    }
    static void CreateAndOpen(TTable& table)
    {
        if (!table.Exists())
            table.CreateTable();
        table.Open();
    }

private slots:
    void init();
    void cleanup() { dir_.reset(); }

    // Creating and opening.
    void createLeavesOnlyTheNamedFile_data();
    void createLeavesOnlyTheNamedFile();
    void createNeverReplacesAFile();
    void openingAMissingFileFails();
    void damagedFileIsRefusedAndLeftAlone_data();
    void damagedFileIsRefusedAndLeftAlone();
    void unreadableFileIsRefused();

    // The board table.
    void emptyingAnEmptyBoardThenDealing();
    void rowsComeInIndexOrder();
    void rangeYieldsThePairLowerPositionFirst();
    void findKey_data();
    void findKey();
    void editThenCancelKeepsTheRow();
    void failedPostIsCancelledAndPlayGoesOn_data();
    void failedPostIsCancelledAndPlayGoesOn();
    void damagedWorkingTableIsMadeAnew_data();
    void damagedWorkingTableIsMadeAnew();
    void misuseRaisesClearErrors_data();
    void misuseRaisesClearErrors();

    // The media list table.
    void mediaRowsComeInInsertionOrder();
    void deleteStandsOnTheFollowingRow_data();
    void deleteStandsOnTheFollowingRow();
    void locateAndFilter_data();
    void locateAndFilter();
    void badFilterTextIsRefused_data();
    void badFilterTextIsRefused();
    void textsAreCutToTheirFieldLength_data();
    void textsAreCutToTheirFieldLength();
    void textsAreStoredAsUtf8();
    void twoCursorsSeeEachOthersChanges();

    // Durability.
    void postIsCommittedWhenItReturns_data();
    void postIsCommittedWhenItReturns();
    void killedWhilePostingLosesAtMostOneRow_data();
    void killedWhilePostingLosesAtMostOneRow();

    // The opponent's statements.
    void statementShapes_data();
    void statementShapes();
    void freshBoardRemembersNoPair_data();
    void freshBoardRemembersNoPair();
    void countAfterADealIsZero();
    void statementSpellings_data();
    void statementSpellings();
    void boardPathIgnoresLetterCase_data();
    void boardPathIgnoresLetterCase();
    void queryFailures_data();
    void queryFailures();
    void querySeesRowsPostedBeforeItOpened();
    void changingTheTextClosesTheQuery();
};

void TestTables::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void TestTables::createLeavesOnlyTheNamedFile_data()
{
    QTest::addColumn<bool>("board");
    QTest::newRow("board table") << true;
    QTest::newRow("media list") << false;
}

void TestTables::createLeavesOnlyTheNamedFile()
{
    QFETCH(bool, board);
    TTable table(board ? HraTable() : PisneTable(), board ? HraPath() : PisnePath());
    QVERIFY(!table.Exists());
    table.CreateTable();
    QVERIFY(table.Exists());
    const QString expected = board ? QStringLiteral("hra.dat") : QStringLiteral("pisne.dat");
    QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList{expected});
    table.Open();
    QVERIFY(table.Bof());
    QVERIFY(table.Eof());
    QCOMPARE(table.RecordCount(), 0);
}

void TestTables::createNeverReplacesAFile()
{
    const QByteArray precious = "seznam písní, který si uživatel uložil sám\n";
    WriteBytes(PisnePath(), precious);
    TTable pisne(PisneTable(), PisnePath());
    const QString error = ErrorOf([&] { pisne.CreateTable(); });
    QVERIFY2(error.contains(QStringLiteral("už existuje")), qPrintable(error));
    QVERIFY2(error.contains(PisnePath()), qPrintable(error));
    QCOMPARE(ReadBytes(PisnePath()), precious);
}

void TestTables::openingAMissingFileFails()
{
    TTable hra(HraTable(), HraPath());
    const QString error = ErrorOf([&] { hra.Open(); });
    QCOMPARE(error, QStringLiteral("Tabulka %1 neexistuje.").arg(HraPath()));
    QVERIFY(!hra.Active());
    QVERIFY(!QFile::exists(HraPath()));
}

void TestTables::damagedFileIsRefusedAndLeftAlone_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("expected");
    QTest::newRow("text file") << "text"
                               << "není tabulkou hry";
    QTest::newRow("empty file") << "empty"
                                << "neobsahuje tabulku „hra“";
    QTest::newRow("database of another program") << "foreign"
                                                 << "neobsahuje tabulku „hra“";
    QTest::newRow("table cut short") << "truncated"
                                     << "je poškozená";
    QTest::newRow("page overwritten") << "scribbled"
                                      << "je poškozená";
}

void TestTables::damagedFileIsRefusedAndLeftAlone()
{
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    if (damage == QLatin1String("text")) {
        WriteBytes(HraPath(), "CISLO_PARU;CISLO_PORADI\r\n1;1\r\n1;2\r\n");
    } else if (damage == QLatin1String("empty")) {
        WriteBytes(HraPath(), QByteArray());
    } else if (damage == QLatin1String("foreign")) {
        RawQuery(HraPath(),
                 "CREATE TABLE recepty (nazev TEXT); INSERT INTO recepty VALUES ('bábovka')");
        QCOMPARE(RawQuery(HraPath(), "SELECT count(*) FROM recepty"), QStringList{"1"});
    } else {
        {
            TTable hra(HraTable(), HraPath());
            CreateAndOpen(hra);
            QList<int> pairs;
            for (int pair = 1; pair <= 200; ++pair)
                pairs << pair << pair;
            Deal(hra, pairs);
        }
        QByteArray bytes = ReadBytes(HraPath());
        QVERIFY(bytes.size() > 4 * 4096);
        if (damage == QLatin1String("truncated"))
            bytes.truncate(2 * 4096);
        else
            bytes.replace(3 * 4096, 4096, QByteArray(4096, '\x5a'));
        WriteBytes(HraPath(), bytes);
    }
    const QByteArray before = ReadBytes(HraPath());

    TTable hra(HraTable(), HraPath());
    const QString error = ErrorOf([&] { hra.Open(); });
    QVERIFY2(error.contains(expected), qPrintable(error));
    QVERIFY2(error.contains(HraPath()), qPrintable(error));
    QVERIFY(!hra.Active());
    QCOMPARE(ReadBytes(HraPath()), before);
    // A query cannot reach the refused file either.
    TQuery q1;
    q1.AddLine(QStringLiteral("select count(POCET_OTOC) as POC from ") + BoardReference());
    QVERIFY(ErrorOf([&] { q1.Open(); }).contains(QStringLiteral("není otevřená")));
}

void TestTables::unreadableFileIsRefused()
{
    if (geteuid() == 0)
        QSKIP("root reads a file whatever its permissions, so an unreadable file cannot be made");
    {
        TTable pisne(PisneTable(), PisnePath());
        CreateAndOpen(pisne);
        FillMedia(pisne);
    }
    const QByteArray before = ReadBytes(PisnePath());
    QVERIFY(QFile::setPermissions(PisnePath(), QFileDevice::WriteOwner));
    TTable pisne(PisneTable(), PisnePath());
    const QString error = ErrorOf([&] { pisne.Open(); });
    QFile::setPermissions(PisnePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY2(error.startsWith(QStringLiteral("Tabulku %1 nelze otevřít").arg(PisnePath())),
             qPrintable(error));
    QCOMPARE(ReadBytes(PisnePath()), before);
}

void TestTables::emptyingAnEmptyBoardThenDealing()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    hra.First();
    QVERIFY(hra.Bof() && hra.Eof());
    QCOMPARE(ErrorOf([&] { Deal(hra, kBoard12); }), QString());
    QCOMPARE(hra.RecordCount(), 12);
    QCOMPARE(RowsOf(hra, {QStringLiteral("CISLO_PORADI")}).size(), 12);
    // A second deal replaces the board instead of adding to it.
    Deal(hra, {2, 1, 1, 2});
    QCOMPARE(RowsOf(hra, {QStringLiteral("CISLO_PARU"), QStringLiteral("CISLO_PORADI")}),
             QStringList({"1 2", "1 3", "2 1", "2 4"}));
}

void TestTables::rowsComeInIndexOrder()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    const QStringList expected = {"1 2", "1 5",  "2 4", "2 9",  "3 1", "3 8",
                                  "4 6", "4 12", "5 3", "5 10", "6 7", "6 11"};
    QCOMPARE(RowsOf(hra, {QStringLiteral("CISLO_PARU"), QStringLiteral("CISLO_PORADI")}), expected);
    // The same order after the file is closed and opened again at the next start.
    hra.Close();
    hra.Open();
    QCOMPARE(RowsOf(hra, {QStringLiteral("CISLO_PARU"), QStringLiteral("CISLO_PORADI")}), expected);
}

void TestTables::rangeYieldsThePairLowerPositionFirst()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    const QStringList fields = {QStringLiteral("CISLO_PORADI"), QStringLiteral("UHADNUTA")};
    hra.SetRange(4);
    QCOMPARE(hra.RecordCount(), 2);
    QCOMPARE(RowsOf(hra, fields), QStringList({"6 0", "12 0"}));
    hra.CancelRange();
    Mark(hra, 4, 12, 1, 1);
    Mark(hra, 4, 6, 2, 1);
    hra.SetRange(4);
    QCOMPARE(RowsOf(hra, fields), QStringList({"6 1", "12 1"}));
    hra.SetRange(7);
    QVERIFY(hra.Bof() && hra.Eof());
    hra.CancelRange();
    QCOMPARE(hra.RecordCount(), 12);
}

void TestTables::findKey_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("standsOn");
    // Before each search the cursor stands on position 9.
    QTest::newRow("card on the board") << 4 << 12 << true << 12;
    QTest::newRow("pair elsewhere") << 4 << 7 << false << 9;
    QTest::newRow("no such pair") << 13 << 1 << false << 9;
}

void TestTables::findKey()
{
    QFETCH(int, pair);
    QFETCH(int, position);
    QFETCH(bool, found);
    QFETCH(int, standsOn);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    QVERIFY(hra.FindKey(2, 9));
    QCOMPARE(hra.FindKey(pair, position), found);
    QCOMPARE(hra.FieldAsInteger(QStringLiteral("CISLO_PORADI")), standsOn);
}

void TestTables::editThenCancelKeepsTheRow()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    const QStringList fields = {QStringLiteral("CISLO_PORADI"), QStringLiteral("HRAC"),
                                QStringLiteral("POCET_OTOC")};
    QVERIFY(hra.FindKey(5, 10));
    hra.Edit();
    hra.SetField(QStringLiteral("HRAC"), 2);
    hra.SetField(QStringLiteral("POCET_OTOC"), 1);
    QCOMPARE(hra.FieldAsInteger(QStringLiteral("HRAC")), 2);
    hra.Cancel();
    QCOMPARE(hra.FieldAsInteger(QStringLiteral("HRAC")), 0);
    hra.SetRange(5);
    QCOMPARE(RowsOf(hra, fields), QStringList({"3 0 0", "10 0 0"}));
    QVERIFY(hra.FindKey(5, 10));
    hra.Edit();
    hra.SetField(QStringLiteral("HRAC"), 2);
    hra.SetField(QStringLiteral("POCET_OTOC"), 1);
    hra.Post();
    QCOMPARE(hra.FieldAsInteger(QStringLiteral("CISLO_PORADI")), 10);
    QCOMPARE(RowsOf(hra, fields), QStringList({"3 0 0", "10 2 1"}));
}

void TestTables::damagedWorkingTableIsMadeAnew_data()
{
    AddTableDamageRows();
}

void TestTables::damagedWorkingTableIsMadeAnew()
{
    QFETCH(QString, damage);
    MakeDamagedTable(HraPath(), HraTable(), damage);
    TTable hra(HraTable(), HraPath());
    OpenWorkingTable(hra); // the board holds nothing of the family's: no question, no error
    QVERIFY(hra.Active());
    QCOMPARE(hra.RecordCount(), 0);
    Deal(hra, {1, 2, 2, 1});
    QCOMPARE(hra.RecordCount(), 4);
    QVERIFY(QFileInfo(HraPath()).isFile());
}

void TestTables::failedPostIsCancelledAndPlayGoesOn_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new row without its pair number")
        << "missing"
        << "NOT NULL constraint failed: hra.CISLO_PARU";
    QTest::newRow("new row with a key already taken")
        << "duplicate insert"
        << "UNIQUE constraint failed: hra.CISLO_PARU, hra.CISLO_PORADI";
    QTest::newRow("changed row onto a key already taken")
        << "duplicate edit"
        << "UNIQUE constraint failed: hra.CISLO_PARU, hra.CISLO_PORADI";
}

void TestTables::failedPostIsCancelledAndPlayGoesOn()
{
    QFETCH(QString, failure);
    QFETCH(QString, expected);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, {1, 2, 2, 1});
    // The game's own index lets a key repeat; a stricter one, added from outside, does not.
    RawQuery(HraPath(), "CREATE UNIQUE INDEX strict_key ON hra (CISLO_PARU, CISLO_PORADI)");
    const QStringList fields = {QStringLiteral("CISLO_PARU"), QStringLiteral("CISLO_PORADI")};
    const QStringList before = {"1 1", "1 4", "2 2", "2 3"};

    if (failure == QLatin1String("duplicate edit")) {
        QVERIFY(hra.FindKey(2, 3));
        hra.Edit();
        hra.SetField(QStringLiteral("CISLO_PORADI"), 2);
    } else {
        hra.Insert();
        if (failure == QLatin1String("duplicate insert"))
            hra.SetField(QStringLiteral("CISLO_PARU"), 1);
        hra.SetField(QStringLiteral("CISLO_PORADI"), 4);
    }
    // In Czech, naming the file; the engine's words only as the detail.
    QCOMPARE(ErrorOf([&] { hra.Post(); }),
             QStringLiteral("Do tabulky %1 nelze zapisovat. (Podrobnosti: %2)")
                 .arg(HraPath(), expected));
    QVERIFY(hra.State() != TTableState::Browse);
    hra.Cancel();
    QCOMPARE(hra.State(), TTableState::Browse);
    QCOMPARE(RowsOf(hra, fields), before);

    hra.Insert();
    hra.SetField(QStringLiteral("CISLO_PARU"), 3);
    hra.SetField(QStringLiteral("CISLO_PORADI"), 5);
    hra.Post();
    QCOMPARE(RowsOf(hra, fields), QStringList({"1 1", "1 4", "2 2", "2 3", "3 5"}));
}

void TestTables::misuseRaisesClearErrors_data()
{
    QTest::addColumn<TableAction>("action");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reading a field the table lacks")
        << TableAction([](TTable& t) { t.FieldAsInteger(QStringLiteral("POCET")); })
        << "nemá pole „POCET“";
    QTest::newRow("setting the insertion number") << TableAction([](TTable& t) {
        t.Insert();
        t.SetField(QStringLiteral("PORCIS"), 7);
    }) << "čísluje tabulka sama";
    QTest::newRow("setting a field while browsing")
        << TableAction([](TTable& t) { t.SetField(QStringLiteral("HRAC"), 1); })
        << "nevkládá ani neupravuje";
    QTest::newRow("word into an integer field") << TableAction([](TTable& t) {
        t.Insert();
        t.SetField(QStringLiteral("HRAC"), QStringLiteral("dva"));
    }) << "„dva“ není celé číslo pro pole HRAC";
    QTest::newRow("moving with a row pending") << TableAction([](TTable& t) {
        t.Edit();
        t.Next();
    }) << "má neuložený řádek";
    QTest::newRow("posting with nothing pending")
        << TableAction([](TTable& t) { t.Post(); }) << "nemá žádný nový ani upravený řádek";
    QTest::newRow("using a closed table") << TableAction([](TTable& t) {
        t.Close();
        t.First();
    }) << "není otevřená";
    QTest::newRow("locating by one field")
        << TableAction([](TTable& t) { t.Locate(QStringLiteral("CISLO_PARU"), 1, 1); })
        << "čekám dvě pole";
}

void TestTables::misuseRaisesClearErrors()
{
    QFETCH(TableAction, action);
    QFETCH(QString, expected);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, {1, 1});
    const QString error = ErrorOf([&] { action(hra); });
    QVERIFY2(error.contains(expected), qPrintable(error));
}

void TestTables::mediaRowsComeInInsertionOrder()
{
    TTable pisne(PisneTable(), PisnePath());
    CreateAndOpen(pisne);
    FillMedia(pisne);
    const QStringList expected = {"0 1 pes.jpg",      "100 1 Ovečka.mp3", "0 2 kočka.jpg",
                                  "100 2 Koleda.mp3", "0 3 žirafa.jpg",   "0 4 slon.jpg",
                                  "100 3 Beránek.mp3"};
    const QStringList fields = {QStringLiteral("SADA"), QStringLiteral("CISLO"),
                                QStringLiteral("NAZEV")};
    QCOMPARE(RowsOf(pisne, fields), expected);
    pisne.Close();
    pisne.Open();
    QCOMPARE(RowsOf(pisne, fields), expected);
}

void TestTables::deleteStandsOnTheFollowingRow_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("standsOn");
    QTest::addColumn<bool>("eof");
    QTest::addColumn<QStringList>("remaining");
    // The cursor shows the pictures only (filter SADA=0); songs lie between them.
    QTest::newRow("first row") << 0 << 2 << false << QStringList({"1 2", "1 3", "1 4"});
    QTest::newRow("row before a song") << 1 << 3 << false << QStringList({"1 1", "1 3", "1 4"});
    QTest::newRow("last row") << 3 << 3 << true << QStringList({"1 1", "1 2", "1 3"});
}

void TestTables::deleteStandsOnTheFollowingRow()
{
    QFETCH(int, steps);
    QFETCH(int, standsOn);
    QFETCH(bool, eof);
    QFETCH(QStringList, remaining);
    TTable pisne(PisneTable(), PisnePath());
    CreateAndOpen(pisne);
    FillMedia(pisne);
    pisne.SetFilter(QStringLiteral("SADA=0"));
    pisne.SetFiltered(true);
    for (int i = 0; i < steps; ++i)
        pisne.Next();
    pisne.Delete();
    QCOMPARE(pisne.Eof(), eof);
    QCOMPARE(pisne.FieldAsInteger(QStringLiteral("CISLO")), standsOn);
    QCOMPARE(pisne.RecordCount(), 3);
    QCOMPARE(RowsOf(pisne, {QStringLiteral("OZN"), QStringLiteral("CISLO")}), remaining);
    pisne.SetFilter(QStringLiteral("SADA=100"));
    QCOMPARE(pisne.RecordCount(), 3);
}

void TestTables::locateAndFilter_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("found");
    QTest::newRow("third picture, song filter set but off")
        << "SADA=100" << false << 0 << 3 << 7 << "žirafa.jpg";
    QTest::newRow("third picture, picture filter on")
        << "SADA=0" << true << 0 << 3 << 4 << "žirafa.jpg";
    QTest::newRow("third picture, song filter on") << "SADA=100" << true << 0 << 3 << 3 << "";
    QTest::newRow("second song, spaced filter on")
        << " sada = 100 " << true << 100 << 2 << 3 << "Koleda.mp3";
    QTest::newRow("fifth picture") << "SADA=0" << true << 0 << 5 << 4 << "";
}

void TestTables::locateAndFilter()
{
    QFETCH(QString, filter);
    QFETCH(bool, filtered);
    QFETCH(int, list);
    QFETCH(int, number);
    QFETCH(int, count);
    QFETCH(QString, found);
    TTable pisne(PisneTable(), PisnePath());
    CreateAndOpen(pisne);
    FillMedia(pisne);
    pisne.SetFilter(filter);
    pisne.SetFiltered(filtered);
    QCOMPARE(pisne.RecordCount(), count);
    pisne.Next();
    const QString before = pisne.FieldAsString(QStringLiteral("NAZEV"));
    QCOMPARE(pisne.Locate(QStringLiteral("SADA;CISLO"), list, number), !found.isEmpty());
    QCOMPARE(pisne.FieldAsString(QStringLiteral("NAZEV")), found.isEmpty() ? before : found);
}

void TestTables::badFilterTextIsRefused_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expected");
    const QString shape = QStringLiteral("má mít tvar POLE=celé číslo");
    QTest::newRow("comparison other than equality") << "SADA>0" << shape;
    QTest::newRow("word as value") << "SADA=nula" << shape;
    QTest::newRow("no value") << "SADA=" << shape;
    QTest::newRow("no field") << "=0" << shape;
    QTest::newRow("two conditions") << "SADA=0 or SADA=100" << shape;
    QTest::newRow("quoted value") << "SADA='0'" << shape;
    QTest::newRow("value beyond 32 bits") << "SADA=4294967296" << shape;
    QTest::newRow("unknown field") << "SERIE=0"
                                   << "tabulka nemá pole SERIE";
    QTest::newRow("text field") << "NAZEV=1"
                                << "pole NAZEV není číselné";
}

void TestTables::badFilterTextIsRefused()
{
    QFETCH(QString, filter);
    QFETCH(QString, expected);
    TTable pisne(PisneTable(), PisnePath());
    CreateAndOpen(pisne);
    FillMedia(pisne);
    pisne.SetFilter(QStringLiteral("SADA=100"));
    pisne.SetFiltered(true);
    const QString error = ErrorOf([&] { pisne.SetFilter(filter); });
    QVERIFY2(error.contains(expected), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("„%1“").arg(filter)), qPrintable(error));
    // The refused text changes nothing: the songs stay the visible rows.
    QCOMPARE(pisne.Filter(), QStringLiteral("SADA=100"));
    QCOMPARE(RowsOf(pisne, {QStringLiteral("SADA"), QStringLiteral("CISLO")}),
             QStringList({"100 1", "100 2", "100 3"}));
}

void TestTables::textsAreCutToTheirFieldLength_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::newRow("folder of 230 characters") << "CESTA" << 230 << 200;
    QTest::newRow("file name of 230 characters") << "NAZEV" << 230 << 200;
    QTest::newRow("file name of exactly 200") << "NAZEV" << 200 << 200;
    QTest::newRow("origin of 230 characters") << "ADRESAR" << 230 << 100;
    QTest::newRow("short reserved text") << "R4" << 12 << 10;
}

void TestTables::textsAreCutToTheirFieldLength()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    QFETCH(int, kept);
    // Czech letters take two bytes in UTF-8 and one character each; a character outside the
    // basic plane counts once too.
    std::u32string characters;
    while (characters.size() < size_t(length))
        characters += U"Žluťoučký kůň/\U0001F3B5";
    characters.resize(size_t(length));
    const QString text = QString::fromStdU32String(characters);
    TTable pisne(PisneTable(), PisnePath());
    CreateAndOpen(pisne);
    pisne.Insert();
    pisne.SetField(QStringLiteral("SADA"), 0);
    pisne.SetField(field, text);
    pisne.Post();
    pisne.Close();
    pisne.Open();
    const QString stored = pisne.FieldAsString(field);
    QCOMPARE(stored.toUcs4().size(), kept);
    QVERIFY(text.startsWith(stored));
}

void TestTables::textsAreStoredAsUtf8()
{
    TTable pisne(PisneTable(), PisnePath());
    CreateAndOpen(pisne);
    pisne.Insert();
    pisne.SetField(QStringLiteral("NAZEV"), QStringLiteral("Píseň"));
    pisne.Post();
    QCOMPARE(RawQuery(PisnePath(), "SELECT hex(NAZEV) FROM pisne"), QStringList{"50C3AD7365C588"});
}

void TestTables::twoCursorsSeeEachOthersChanges()
{
    TTable mainWindow(PisneTable(), PisnePath());
    CreateAndOpen(mainWindow);
    FillMedia(mainWindow);
    mainWindow.SetFilter(QStringLiteral("SADA=0"));
    mainWindow.SetFiltered(true);
    QCOMPARE(mainWindow.RecordCount(), 4);

    // The settings dialog rewrites the picture list with a cursor of its own.
    {
        TTable dialog(PisneTable(), PisnePath());
        dialog.Open();
        dialog.SetFilter(QStringLiteral("SADA=0"));
        dialog.SetFiltered(true);
        while (!dialog.Eof())
            dialog.Delete();
        AddMedia(dialog, 0, 1, QStringLiteral("zebra.png"));
        AddMedia(dialog, 0, 2, QStringLiteral("lev.png"));
    }
    const QStringList fields = {QStringLiteral("CISLO"), QStringLiteral("NAZEV")};
    mainWindow.SetFilter(QStringLiteral("SADA=0"));
    mainWindow.First();
    QCOMPARE(mainWindow.RecordCount(), 2);
    QCOMPARE(RowsOf(mainWindow, fields), QStringList({"1 zebra.png", "2 lev.png"}));

    // And the other way round, while both stay open.
    TTable dialog(PisneTable(), PisnePath());
    dialog.Open();
    dialog.SetFilter(QStringLiteral("SADA=100"));
    dialog.SetFiltered(true);
    mainWindow.SetFilter(QStringLiteral("SADA=100"));
    mainWindow.Delete();
    AddMedia(mainWindow, 100, 4, QStringLiteral("Vánoce.mp3"));
    dialog.SetFilter(QStringLiteral("SADA=100"));
    dialog.First();
    QCOMPARE(RowsOf(dialog, fields),
             QStringList({"2 Koleda.mp3", "3 Beránek.mp3", "4 Vánoce.mp3"}));
}

void TestTables::postIsCommittedWhenItReturns_data()
{
    QTest::addColumn<bool>("board");
    QTest::newRow("board table") << true;
    QTest::newRow("media list") << false;
}

void TestTables::postIsCommittedWhenItReturns()
{
    QFETCH(bool, board);
    const QString path = board ? HraPath() : PisnePath();
    TTable table(board ? HraTable() : PisneTable(), path);
    CreateAndOpen(table);
    const char* count = board ? "SELECT count(*) FROM hra" : "SELECT count(*) FROM pisne";
    for (int i = 1; i <= 3; ++i) {
        table.Insert();
        table.SetField(board ? QStringLiteral("CISLO_PARU") : QStringLiteral("SADA"), 1);
        table.SetField(board ? QStringLiteral("CISLO_PORADI") : QStringLiteral("CISLO"), i);
        table.Post();
        // Another connection sees the row while the cursor is still open.
        QCOMPARE(RawQuery(path, count), QStringList{QString::number(i)});
    }
}

void TestTables::killedWhilePostingLosesAtMostOneRow_data()
{
    QTest::addColumn<bool>("board");
    QTest::newRow("board table") << true;
    QTest::newRow("media list") << false;
}

void TestTables::killedWhilePostingLosesAtMostOneRow()
{
    QFETCH(bool, board);
    const TTableDef& definition = board ? HraTable() : PisneTable();
    const QString path = board ? HraPath() : PisnePath();
    const QString first = board ? QStringLiteral("CISLO_PARU") : QStringLiteral("SADA");
    const QString second = board ? QStringLiteral("CISLO_PORADI") : QStringLiteral("CISLO");
    TTable(definition, path).CreateTable();

    // Rows posted one after another until the posting process is killed.
    std::unique_ptr<TTable> writer; // opened in the posting process
    const int confirmed = WritesBeforeKill(
        [&](int i) {
            if (!writer) {
                writer = std::make_unique<TTable>(definition, path);
                writer->Open();
            }
            writer->Insert();
            writer->SetField(first, 1);
            writer->SetField(second, i);
            writer->Post();
        },
        40);
    QVERIFY(confirmed >= 40);

    TTable table(definition, path);
    QCOMPARE(ErrorOf([&] { table.Open(); }), QString());
    QVERIFY2(
        table.RecordCount() == confirmed || table.RecordCount() == confirmed + 1,
        qPrintable(
            QStringLiteral("%1 rows after %2 reported").arg(table.RecordCount()).arg(confirmed)));
}

void TestTables::statementShapes_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("expected");
    const QString summary = QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, "
                                           "MIN(POCET_OTOC) as POCMIN, MAX(UHADNUTA) as UH from "
                                           "%BOARD% ");
    const QString unseenPairs = QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, "
                                               "MIN(CISLO_PORADI) as PORADI, MAX(UHADNUTA) as UH "
                                               "from %BOARD% ");
    const QString cards =
        QStringLiteral("select CISLO_PARU, CISLO_PORADI, POCET_OTOC, UHADNUTA from %BOARD% ");
    const QString groupBy = QStringLiteral("GROUP BY CISLO_PARU  ");
    const QString orderBy = QStringLiteral("ORDER BY CISLO_PARU ");
    const QStringList pairFields = {"CISLO_PARU", "POC1", "POCMIN", "UH"};
    const QStringList cardFields = {"CISLO_PARU", "CISLO_PORADI", "POCET_OTOC", "UHADNUTA"};

    QTest::newRow("level 1 remembers pair 1 only")
        << QStringList({summary, groupBy, "HAVING POCMIN>2 and POC1>=7 and UH=0", orderBy})
        << pairFields << QStringList({"1 7 3 0"});
    QTest::newRow("level 2 remembers pairs 1 and 2")
        << QStringList({summary, groupBy, "HAVING POCMIN>1 and POC1>=4 and UH=0", orderBy})
        << pairFields << QStringList({"1 7 3 0", "2 6 3 0"});
    QTest::newRow("level 3 remembers pairs 1 and 2")
        << QStringList({summary, groupBy, "HAVING POCMIN>0 and POC1>=2 and UH=0", orderBy})
        << pairFields << QStringList({"1 7 3 0", "2 6 3 0"});
    QTest::newRow("level 2 partner of pair 2")
        << QStringList({summary, groupBy, "HAVING POCMIN>0 and POC1>=3  and UH=0 and CISLO_PARU=2",
                        orderBy})
        << pairFields << QStringList({"2 6 3 0"});
    QTest::newRow("level 1 partner of pair 2 turned six times together")
        << QStringList({summary, groupBy, "HAVING POCMIN>1 and POC1>=6  and UH=0 and CISLO_PARU=2",
                        orderBy})
        << pairFields << QStringList({"2 6 3 0"});
    QTest::newRow("level 3 partner of half-seen pair 5")
        << QStringList({summary, groupBy, "HAVING POCMIN>0 and POC1>=2  and UH=0 and CISLO_PARU=5",
                        orderBy})
        << pairFields << QStringList();
    QTest::newRow("level 3 partner of found pair 3")
        << QStringList({summary, groupBy, "HAVING POCMIN>0 and POC1>=2  and UH=0 and CISLO_PARU=3",
                        orderBy})
        << pairFields << QStringList();
    QTest::newRow("seen-card count")
        << QStringList({"select count(POCET_OTOC) as POC from %BOARD% where POCET_OTOC>0"})
        << QStringList({"POC"}) << QStringList({"7"});
    QTest::newRow("unseen pairs") << QStringList(
                                         {unseenPairs, groupBy, "HAVING POC1=0 and UH=0", orderBy})
                                  << QStringList({"CISLO_PARU", "POC1", "PORADI", "UH"})
                                  << QStringList({"4 0 6 0", "6 0 7 0"});
    QTest::newRow("unseen cards") << QStringList({cards, "where POCET_OTOC=0 and UHADNUTA=0"})
                                  << cardFields
                                  << QStringList({"4 6 0 0", "6 7 0 0", "5 10 0 0", "6 11 0 0",
                                                  "4 12 0 0"});
    QTest::newRow("seen cards other than the first card")
        << QStringList({cards, "where POCET_OTOC>0 and UHADNUTA=0 and CISLO_PORADI<>2"})
        << cardFields << QStringList({"5 3 1 0", "2 4 3 0", "1 5 4 0", "2 9 3 0"});
}

void TestTables::statementShapes()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    CraftBoard(hra);
    TQuery q1;
    for (const QString& line : lines)
        q1.AddLine(QString(line).replace(QStringLiteral("%BOARD%"), BoardReference()));
    q1.Open();
    QCOMPARE(q1.RecordCount(), expected.size());
    QCOMPARE(q1.Bof(), true);
    QCOMPARE(q1.Eof(), expected.isEmpty());
    QCOMPARE(RowsOf(q1, fields), expected);
}

void TestTables::freshBoardRemembersNoPair_data()
{
    QTest::addColumn<QString>("having");
    QTest::newRow("level 1") << "HAVING POCMIN>2 and POC1>=7 and UH=0";
    QTest::newRow("level 2") << "HAVING POCMIN>1 and POC1>=4 and UH=0";
    QTest::newRow("level 3") << "HAVING POCMIN>0 and POC1>=2 and UH=0";
}

void TestTables::freshBoardRemembersNoPair()
{
    QFETCH(QString, having);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    TQuery q1;
    q1.AddLine(QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(POCET_OTOC) as "
                              "POCMIN, MAX(UHADNUTA) as UH from ") +
               BoardReference() + QLatin1Char(' '));
    q1.AddLine(QStringLiteral("GROUP BY CISLO_PARU  "));
    q1.AddLine(having);
    q1.AddLine(QStringLiteral("ORDER BY CISLO_PARU "));
    q1.Open();
    QCOMPARE(q1.RecordCount(), 0);
    QVERIFY(q1.Bof() && q1.Eof());
}

void TestTables::countAfterADealIsZero()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    CraftBoard(hra);
    Deal(hra, kBoard12);
    TQuery q1;
    q1.AddLine(QStringLiteral("select count(POCET_OTOC) as POC from ") + BoardReference() +
               QStringLiteral(" where POCET_OTOC>0"));
    q1.Open();
    QCOMPARE(q1.RecordCount(), 1);
    QCOMPARE(q1.FieldAsInteger(QStringLiteral("POC")), 0);
}

void TestTables::statementSpellings_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("keywords in small letters")
        << QStringList({"select cislo_paru, sum(pocet_otoc) as poc1, min(pocet_otoc) as pocmin, "
                        "max(uhadnuta) as uh from %BOARD%",
                        "group by cislo_paru", "having pocmin>1 and poc1>=4 and uh=0",
                        "order by cislo_paru"})
        << QStringList({"1", "2"});
    QTest::newRow("keywords in capitals")
        << QStringList({"SELECT CISLO_PARU, SUM(POCET_OTOC) AS POC1, MIN(POCET_OTOC) AS POCMIN, "
                        "MAX(UHADNUTA) AS UH FROM %BOARD%",
                        "GROUP BY CISLO_PARU", "HAVING POCMIN>1 AND POC1>=4 AND UH=0",
                        "ORDER BY CISLO_PARU"})
        << QStringList({"1", "2"});
    QTest::newRow("two spaces between words")
        << QStringList({"select  CISLO_PARU,  sum(POCET_OTOC)  as  POC1,  MIN(POCET_OTOC)  as  "
                        "POCMIN,  MAX(UHADNUTA)  as  UH  from  %BOARD%",
                        "GROUP  BY  CISLO_PARU", "HAVING  POCMIN>1  and  POC1>=4  and  UH=0",
                        "ORDER  BY  CISLO_PARU"})
        << QStringList({"1", "2"});
    QTest::newRow("spaces at line ends")
        << QStringList({"select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(POCET_OTOC) as POCMIN, "
                        "MAX(UHADNUTA) as UH from %BOARD%   ",
                        "GROUP BY CISLO_PARU   ", "HAVING POCMIN>1 and POC1>=4 and UH=0   ",
                        "ORDER BY CISLO_PARU   "})
        << QStringList({"1", "2"});
    QTest::newRow("count over no rows")
        << QStringList({"select count(POCET_OTOC) as POC from %BOARD% where POCET_OTOC>5"})
        << QStringList({"0"});
}

void TestTables::statementSpellings()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    CraftBoard(hra);
    TQuery q1;
    for (const QString& line : lines)
        q1.AddLine(QString(line).replace(QStringLiteral("%BOARD%"), BoardReference()));
    q1.Open();
    // The first column, whatever its name.
    const QString first = lines.front().contains(QStringLiteral("count"))
                              ? QStringLiteral("POC")
                              : QStringLiteral("CISLO_PARU");
    QCOMPARE(RowsOf(q1, {first}), expected);
}

void TestTables::boardPathIgnoresLetterCase_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("folderInCapitals");
    QTest::newRow("file name as created") << "hra.dat" << false;
    QTest::newRow("file name in capitals") << "HRA.DAT" << false;
    QTest::newRow("file name mixed") << "Hra.Dat" << false;
    QTest::newRow("whole path in capitals") << "HRA.DAT" << true;
}

void TestTables::boardPathIgnoresLetterCase()
{
    QFETCH(QString, fileName);
    QFETCH(bool, folderInCapitals);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    CraftBoard(hra);
    const QString folder = folderInCapitals ? Folder().toUpper() : Folder();
    TQuery q1;
    q1.AddLine(QStringLiteral("select count(POCET_OTOC) as POC from \"") + folder + fileName +
               QStringLiteral("\" where POCET_OTOC>0"));
    q1.Open();
    QCOMPARE(q1.FieldAsInteger(QStringLiteral("POC")), 7);
}

void TestTables::queryFailures_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unknown table file")
        << "select count(POCET_OTOC) as POC from \"%FOLDER%NOPE.DAT\""
        << "Dotaz čte tabulku „%FOLDER%NOPE.DAT“, která není otevřená.";
    QTest::newRow("board of another folder")
        << "select count(POCET_OTOC) as POC from \"/nikde/lot/HRA.DAT\""
        << "Dotaz čte tabulku „/nikde/lot/HRA.DAT“, která není otevřená.";
    QTest::newRow("not SQL") << "vyber všechny karty"
                             << "near \"vyber\": syntax error";
    QTest::newRow("unknown field") << "select POCET from %BOARD%"
                                   << "no such column: POCET";
    QTest::newRow("unclosed quote") << "select count(*) as POC from \"%FOLDER%HRA.DAT"
                                    << "unrecognized token";
    QTest::newRow("no statement") << "  "
                                  << "Dotaz neobsahuje žádný příkaz.";
    QTest::newRow("two statements") << "select 1; select 2"
                                    << "Dotaz smí obsahovat jen jeden příkaz.";
    QTest::newRow("statement that deletes") << "delete from %BOARD%"
                                            << "Dotaz smí tabulky jen číst, ne měnit.";
}

void TestTables::queryFailures()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    const auto place = [&](QString s) {
        return s.replace(QStringLiteral("%BOARD%"), BoardReference())
            .replace(QStringLiteral("%FOLDER%"), Folder());
    };
    TQuery q1;
    q1.AddLine(place(text));
    const QString error = ErrorOf([&] { q1.Open(); });
    QVERIFY2(error.contains(place(expected)), qPrintable(error));
    QVERIFY(!q1.Active());
    QCOMPARE(hra.RecordCount(), 12);
    // The query is usable again with a good text.
    q1.ClearSQL();
    q1.AddLine(QStringLiteral("select count(*) as POC from ") + BoardReference());
    q1.Open();
    QCOMPARE(q1.FieldAsInteger(QStringLiteral("POC")), 12);
}

void TestTables::querySeesRowsPostedBeforeItOpened()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, {1, 1});
    TQuery q1;
    q1.AddLine(QStringLiteral("select CISLO_PARU, CISLO_PORADI, POCET_OTOC, UHADNUTA from ") +
               BoardReference() + QLatin1Char(' '));
    q1.AddLine(QStringLiteral("where POCET_OTOC>0 and UHADNUTA=0 and CISLO_PORADI<>0"));
    q1.Open();
    QCOMPARE(q1.RecordCount(), 0);
    Mark(hra, 1, 2, 1, 0);
    hra.Insert();
    hra.SetField(QStringLiteral("CISLO_PARU"), 2);
    hra.SetField(QStringLiteral("CISLO_PORADI"), 3);
    hra.SetField(QStringLiteral("POCET_OTOC"), 4);
    hra.SetField(QStringLiteral("UHADNUTA"), 0);
    hra.Post();
    // The open result stays as it was read; the next opening sees both posts.
    QCOMPARE(q1.RecordCount(), 0);
    q1.Close();
    q1.Open();
    QCOMPARE(RowsOf(q1, {QStringLiteral("CISLO_PORADI"), QStringLiteral("POCET_OTOC")}),
             QStringList({"2 1", "3 4"}));
}

void TestTables::changingTheTextClosesTheQuery()
{
    TTable hra(HraTable(), HraPath());
    CreateAndOpen(hra);
    Deal(hra, kBoard12);
    TQuery q1;
    q1.AddLine(QStringLiteral("select count(POCET_OTOC) as POC from ") + BoardReference());
    q1.Open();
    QVERIFY(q1.Active());
    q1.AddLine(QStringLiteral("where POCET_OTOC>0"));
    QVERIFY(!q1.Active());
    QCOMPARE(ErrorOf([&] { q1.FieldAsInteger(QStringLiteral("POC")); }),
             QStringLiteral("Dotaz není otevřený."));
    QCOMPARE(q1.Text(), QStringLiteral("select count(POCET_OTOC) as POC from ") + BoardReference() +
                            QStringLiteral("\nwhere POCET_OTOC>0"));
    q1.Open();
    QCOMPARE(q1.FieldAsInteger(QStringLiteral("POC")), 0);
    q1.ClearSQL();
    QVERIFY(!q1.Active());
    QVERIFY(q1.SQL().isEmpty());
}

QTEST_GUILESS_MAIN(TestTables)
#include "test_tables.moc"
