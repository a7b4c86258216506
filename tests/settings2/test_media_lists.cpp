// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The family's own lists without a window: how they are stored, how a game picks from them,
// and the preview size rule.
#include "look/PictureFile.h"
#include "platform/Error.h"
#include "settings/MediaLists.h"
#include "settings/NastavF.h"
#include "settings/Preview.h"
#include "support/TestFolders.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using Entries = std::vector<TMediaEntry>;
// Registers the vector of entries and SettingsCounts with Qt's meta-type system, so that
// QTest::addColumn and QFETCH can carry them as data-driven columns.
Q_DECLARE_METATYPE(Entries)
Q_DECLARE_METATYPE(SettingsCounts)

namespace {

// One stored row, as the test writes it out: list, number, folder, name, origin, mark.
using Row = QStringList;

// A media table of the test's own in a temporary folder.
class Pisne
{
public:
    // The table path is built from dir. This works only because dir is declared above table and so
    // is constructed first. CreateTable must run before Open because the temporary folder starts
    // empty.
    Pisne() : table(PisneTable(), dir.path() + QStringLiteral("/pisne.dat"))
    {
        table.CreateTable();
        table.Open();
    }

    // Each call appends one row between Insert and Post, with the origin column always VLASTNI.
    // The mark is stored as given, so a test can write values other than 0 and 1, as
    // loadReadsOneList does with 7.
    void Add(int set, int number, const QString& folder, const QString& name, int mark)
    {
        table.Insert();
        table.SetField(QStringLiteral("SADA"), set);
        table.SetField(QStringLiteral("CISLO"), number);
        table.SetField(QStringLiteral("CESTA"), folder);
        table.SetField(QStringLiteral("NAZEV"), name);
        table.SetField(QStringLiteral("ADRESAR"), QStringLiteral("VLASTNI"));
        table.SetField(QStringLiteral("OZN"), mark);
        table.Post();
    }

    // Pictures /photos/p1.jpg … /photos/pN.jpg, numbered 1..N, with the given marks.
    void AddPictures(int count, int marked = 0)
    {
        // Numbers run from 1, and the first marked pictures get mark 1 while the rest get 0. For
        // example, AddPictures(4, 2) marks p1 and p2 only.
        for (int i = 1; i <= count; ++i)
            Add(kOwnPictureSet, i, QStringLiteral("/photos/"), QStringLiteral("p%1.jpg").arg(i),
                i <= marked ? 1 : 0);
    }

    // Reads every row of every list in table order, each field as text, so saved numbers and marks
    // compare as strings such as "0" and "1".
    QList<Row> Rows()
    {
        QList<Row> rows;
        // Filtering is switched off first because the code under test filters by list, and a
        // filter left on would hide rows of the other list from the comparison.
        table.SetFiltered(false);
        table.First();
        while (!table.Eof()) {
            Row row;
            for (const char* field : {"SADA", "CISLO", "CESTA", "NAZEV", "ADRESAR", "OZN"})
                row << table.FieldAsString(QLatin1String(field));
            rows << row;
            table.Next();
        }
        return rows;
    }

    // Members are built in declaration order and destroyed in reverse. So the folder exists while
    // the table is created, and it is removed only after the table is gone.
    QTemporaryDir dir;
    TTable table;
};

// Builds expected paths in the exact form AddPictures stores, so Pictures({1, 3}) gives
// /photos/p1.jpg and /photos/p3.jpg.
QStringList Pictures(std::initializer_list<int> numbers)
{
    QStringList paths;
    for (int n : numbers)
        paths << QStringLiteral("/photos/p%1.jpg").arg(n);
    return paths;
}

} // namespace

class TestMediaLists : public QObject
{
    Q_OBJECT
private slots:
    void pathParts_data();
    void pathParts();
    void storablePaths_data();
    void storablePaths();
    void chooseInOrder_data();
    void chooseInOrder();
    void chooseAtRandom();
    void markedEntries_data();
    void markedEntries();
    void builtInSongs();
    void autoPickInOrder_data();
    void autoPickInOrder();
    void autoPickAtRandom();
    void filterOffAfterwards_data();
    void filterOffAfterwards();
    void filterOffAfterFailure();
    void saveReplacesOneList_data();
    void saveReplacesOneList();
    void loadReadsOneList();
    void previewSize_data();
    void previewSize();
    void dialogHeight_data();
    void dialogHeight();
    void numberBoxValue_data();
    void numberBoxValue();
    void checks_data();
    void checks();
    void unreadablePictures_data();
    void unreadablePictures();
};

void TestMediaLists::pathParts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    // The folder part keeps its trailing slash, so folder plus name rebuilds the path, and a path
    // with no slash yields an empty folder.
    QTest::newRow("photo") << "/home/eva/Obrázky/babička.jpg"
                           << "/home/eva/Obrázky/"
                           << "babička.jpg";
    QTest::newRow("at the root") << "/pes.png"
                                 << "/"
                                 << "pes.png";
    QTest::newRow("colon is part of a name on Linux") << "/home/eva/a:b.jpg"
                                                      << "/home/eva/"
                                                      << "a:b.jpg";
    QTest::newRow("no folder") << "pes.png"
                               << ""
                               << "pes.png";
}

void TestMediaLists::pathParts()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QCOMPARE(FolderOfPath(path), folder);
    QCOMPARE(NameOfPath(path), name);
}

void TestMediaLists::storablePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("storable");
    // One slash, 198 letters and one slash make a folder part of exactly 200 characters; 199
    // letters make 201.
    const QString folder200 = QLatin1Char('/') + QString(198, QLatin1Char('f')) + QLatin1Char('/');
    QTest::newRow("ordinary") << "/home/eva/pes.jpg" << true;
    QTest::newRow("folder of exactly 200") << folder200 + QStringLiteral("pes.jpg") << true;
    QTest::newRow("folder of 201")
        << QLatin1Char('/') + QString(199, QLatin1Char('f')) + QStringLiteral("/pes.jpg") << false;
    // The name limit is counted on the name alone: 196 letters plus ".jpg" is 200 characters and
    // 197 letters is 201, while the short folder /a/ stays within its own limit.
    QTest::newRow("name of exactly 200") << "/a/" + QString(196, QLatin1Char('n')) + ".jpg" << true;
    QTest::newRow("name of 201") << "/a/" + QString(197, QLatin1Char('n')) + ".jpg" << false;
}

void TestMediaLists::storablePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, storable);
    QCOMPARE(StorableMediaPath(path), storable);
}

void TestMediaLists::chooseInOrder_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("need");
    QTest::addColumn<QList<int>>("numbers");
    // With 6 pairs, 8 entries are still taken as numbers 1 to 6 in order, while 9 entries in
    // chooseAtRandom are drawn at random. Short lists still yield 1 to need, even numbers past the
    // last entry, and zero pairs yield nothing.
    QTest::newRow("8 entries for 12 cards: 6 < 6 is false")
        << 8 << 6 << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("exactly as many as pairs") << 6 << 6 << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("fewer entries than pairs") << 3 << 6 << QList<int>{1, 2, 3, 4, 5, 6};
    QTest::newRow("empty list") << 0 << 2 << QList<int>{1, 2};
    QTest::newRow("no pairs") << 9 << 0 << QList<int>{};
}

void TestMediaLists::chooseInOrder()
{
    QFETCH(int, entries);
    QFETCH(int, need);
    QFETCH(QList<int>, numbers);
    // A fixed seed keeps the run repeatable, and the in-order rows must give the listed result
    // whatever the generator produces.
    QRandomGenerator random(7);
    QCOMPARE(ChooseEntryNumbers(entries, need, random), numbers);
}

void TestMediaLists::chooseAtRandom()
{
    // 9 entries for 12 cards: 6 < 7, so six distinct numbers are drawn.
    QSet<int> everSeen;
    // A set of ordered lists, so two draws of the same numbers in another order count as
    // different.
    QSet<QList<int>> orders;
    // Sixty seeds are tried. Every draw must hold six distinct numbers within 1 to 9, all nine
    // must appear across draws, and more than 30 distinct ordered lists must occur, so both the
    // choice and its order vary.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        QRandomGenerator random(seed);
        const QList<int> numbers = ChooseEntryNumbers(9, 6, random);
        QCOMPARE(numbers.size(), 6);
        QCOMPARE(QSet<int>(numbers.begin(), numbers.end()).size(), 6);
        for (int k : numbers) {
            QVERIFY2(k >= 1 && k <= 9, qPrintable(QString::number(k)));
            everSeen << k;
        }
        orders << numbers;
    }
    QCOMPARE(everSeen, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY2(orders.size() > 30, "the choice hardly changes from game to game");
}

void TestMediaLists::markedEntries_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<int>("songSource");
    QTest::addColumn<QStringList>("files");
    // In the picture game the song source makes no difference, while in the sound game with source
    // 1 the marked own songs are returned.
    QTest::newRow("picture game: marked pictures in list order")
        << true << 1 << QStringList{"/photos/p1.jpg", "/photos/p3.jpg"};
    QTest::newRow("picture game whatever the song source")
        << true << 0 << QStringList{"/photos/p1.jpg", "/photos/p3.jpg"};
    QTest::newRow("sound game with own songs: marked songs")
        << false << 1 << QStringList{"/music/b.mp3", "/music/c.wav"};
}

void TestMediaLists::markedEntries()
{
    QFETCH(bool, pictureGame);
    QFETCH(int, songSource);
    QFETCH(QStringList, files);
    Pisne pisne;
    // Picture and song rows are interleaved, so the result shows that each list is read on its own
    // in number order, with the unmarked p2 and a.mp3 left out.
    pisne.Add(kOwnSongSet, 1, "/music/", "a.mp3", 0);
    pisne.Add(kOwnPictureSet, 1, "/photos/", "p1.jpg", 1);
    pisne.Add(kOwnPictureSet, 2, "/photos/", "p2.jpg", 0);
    pisne.Add(kOwnSongSet, 2, "/music/", "b.mp3", 1);
    pisne.Add(kOwnPictureSet, 3, "/photos/", "p3.jpg", 1);
    pisne.Add(kOwnSongSet, 3, "/music/", "c.wav", 1);
    QRandomGenerator random(1);
    // Auto-pick of the other kind changes nothing.
    QCOMPARE(BuildOwnMediaList(pisne.table, pictureGame, 12, !pictureGame, pictureGame, songSource,
                               "/opt/vorizi/", random),
             files);
}

void TestMediaLists::builtInSongs()
{
    Pisne pisne;
    pisne.Add(kOwnSongSet, 1, "/music/", "a.mp3", 1);
    QRandomGenerator random(1);
    const QStringList expected = {"/opt/vorizi/audio/a1.mp3", "/opt/vorizi/audio/a2.mp3",
                                  "/opt/vorizi/audio/a3.mp3", "/opt/vorizi/audio/a4.mp3",
                                  "/opt/vorizi/audio/a5.mp3", "/opt/vorizi/audio/a6.mp3",
                                  "/opt/vorizi/audio/a7.mp3", "/opt/vorizi/audio/a8.mp3",
                                  "/opt/vorizi/audio/a9.mp3", "/opt/vorizi/audio/a10.mp3"};
    // With song source 0 and auto-pick of songs, the sound game gets ten files a1 to a10 under the
    // base folder's audio subfolder, and the marked own song is not used. The count stays ten
    // although 12 cards need only six pairs.
    QCOMPARE(BuildOwnMediaList(pisne.table, false, 12, false, true, 0, "/opt/vorizi/", random),
             expected);
}

void TestMediaLists::autoPickInOrder_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("cards");
    QTest::addColumn<QStringList>("files");
    // 12 cards need six pairs, so of 8 pictures the first six by number are used. 5 pictures give
    // all five with no error, although one pair is missing.
    QTest::newRow("8 pictures for 12 cards: the first six")
        << 8 << 12 << Pictures({1, 2, 3, 4, 5, 6});
    QTest::newRow("5 pictures for 12 cards: what there is, one short")
        << 5 << 12 << Pictures({1, 2, 3, 4, 5});
    QTest::newRow("no pictures") << 0 << 12 << QStringList{};
}

void TestMediaLists::autoPickInOrder()
{
    QFETCH(int, pictures);
    QFETCH(int, cards);
    QFETCH(QStringList, files);
    Pisne pisne;
    pisne.AddPictures(pictures, 0);
    QRandomGenerator random(3);
    QCOMPARE(BuildOwnMediaList(pisne.table, true, cards, true, false, 1, "/opt/vorizi/", random),
             files);
}

void TestMediaLists::autoPickAtRandom()
{
    Pisne pisne;
    pisne.AddPictures(9, 2); // the marks do not count when auto-pick is on
    const QStringList all = Pictures({1, 2, 3, 4, 5, 6, 7, 8, 9});
    QSet<QStringList> choices;
    // Over twenty seeds, every result has six distinct files out of the nine, and more than ten
    // distinct ordered results must appear.
    for (quint32 seed = 1; seed <= 20; ++seed) {
        QRandomGenerator random(seed);
        const QStringList files =
            BuildOwnMediaList(pisne.table, true, 12, true, false, 1, "/opt/vorizi/", random);
        QCOMPARE(files.size(), 6);
        QCOMPARE(QSet<QString>(files.begin(), files.end()).size(), 6);
        for (const QString& file : files)
            QVERIFY2(all.contains(file), qPrintable(file));
        choices << files;
    }
    QVERIFY2(choices.size() > 10, "the pictures hardly change from game to game");
}

void TestMediaLists::filterOffAfterwards_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<bool>("autoPick");
    // Each combination of game kind and auto-pick is run, because each takes its own path through
    // the filtered table.
    QTest::newRow("marked pictures") << true << false;
    QTest::newRow("auto-picked pictures") << true << true;
    QTest::newRow("marked songs") << false << false;
    QTest::newRow("auto-picked songs") << false << true;
}

void TestMediaLists::filterOffAfterwards()
{
    QFETCH(bool, pictureGame);
    QFETCH(bool, autoPick);
    Pisne pisne;
    pisne.AddPictures(4, 2);
    pisne.Add(kOwnSongSet, 1, "/music/", "a.mp3", 1);
    QRandomGenerator random(5);
    // Afterwards the whole table must be visible again: 4 pictures plus 1 song make a RecordCount
    // of 5.
    BuildOwnMediaList(pisne.table, pictureGame, 12, autoPick, autoPick, 1, "/opt/", random);
    QVERIFY(!pisne.table.Filtered());
    QCOMPARE(pisne.table.RecordCount(), 5);
}

void TestMediaLists::filterOffAfterFailure()
{
    Pisne pisne;
    pisne.AddPictures(4, 2);
    // Closing the table makes BuildOwnMediaList fail, so this checks that VoriziError is thrown
    // and that the filter is still switched off on that path.
    pisne.table.Close();
    QRandomGenerator random(5);
    QVERIFY_THROWS_EXCEPTION(
        VoriziError, BuildOwnMediaList(pisne.table, true, 12, false, false, 1, "/opt/", random));
    QVERIFY(!pisne.table.Filtered());
    // Reopening shows that all four rows remain, so the failed call removed nothing.
    pisne.table.Open();
    QCOMPARE(pisne.table.RecordCount(), 4);
}

void TestMediaLists::saveReplacesOneList_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QList<Row>>("rows");
    // In these expectations rows with set 0 are pictures and rows with set 100 are songs; this is
    // the song row that saveReplacesOneList adds before saving.
    const Row song{"100", "1", "/music/", "a.mp3", "VLASTNI", "1"};
    // Saving the song list deletes only the old song row. The new rows follow the pictures in
    // table order, each path split into folder and name and each flag stored as 1 or 0.
    QTest::newRow("two songs replace one, pictures stay")
        << kOwnSongSet
        << Entries{{"/home/eva/Hudba/ukolébavka.mp3", true}, {"/home/eva/pes.wav", false}}
        << QList<Row>{{"0", "1", "/photos/", "p1.jpg", "VLASTNI", "1"},
                      {"0", "2", "/photos/", "p2.jpg", "VLASTNI", "0"},
                      {"100", "1", "/home/eva/Hudba/", "ukolébavka.mp3", "VLASTNI", "1"},
                      {"100", "2", "/home/eva/", "pes.wav", "VLASTNI", "0"}};
    QTest::newRow("an empty picture list leaves no picture row")
        << kOwnPictureSet << Entries{} << QList<Row>{song};
    // Numbers follow the order of the given entries, so p2 given first becomes number 1 and p1
    // becomes number 2.
    QTest::newRow("renumbered from 1 without gaps")
        << kOwnPictureSet << Entries{{"/photos/p2.jpg", true}, {"/photos/p1.jpg", false}}
        << QList<Row>{song,
                      {"0", "1", "/photos/", "p2.jpg", "VLASTNI", "1"},
                      {"0", "2", "/photos/", "p1.jpg", "VLASTNI", "0"}};
}

void TestMediaLists::saveReplacesOneList()
{
    QFETCH(int, set);
    QFETCH(Entries, entries);
    QFETCH(QList<Row>, rows);
    Pisne pisne;
    pisne.AddPictures(2, 1);
    pisne.Add(kOwnSongSet, 1, "/music/", "a.mp3", 1);
    // Every row starts from the same table: pictures p1 (marked) and p2, then one marked song.
    SaveMediaList(pisne.table, set, entries);
    QVERIFY(!pisne.table.Filtered());
    QCOMPARE(pisne.Rows(), rows);
}

void TestMediaLists::loadReadsOneList()
{
    Pisne pisne;
    pisne.Add(kOwnPictureSet, 1, "/photos/", "p1.jpg", 0);
    pisne.Add(kOwnSongSet, 1, "/music/", "a.mp3", 1);
    pisne.Add(kOwnPictureSet, 2, "/photos/", "p2.jpg", 1);
    pisne.Add(kOwnPictureSet, 3, "/photos/", "p3.jpg", 7); // only 1 counts as marked
    // Each load returns only its own list, in number order, joining folder and name back into one
    // path.
    QCOMPARE(
        LoadMediaList(pisne.table, kOwnPictureSet),
        (Entries{{"/photos/p1.jpg", false}, {"/photos/p2.jpg", true}, {"/photos/p3.jpg", false}}));
    QCOMPARE(LoadMediaList(pisne.table, kOwnSongSet), (Entries{{"/music/a.mp3", true}}));
    QVERIFY(!pisne.table.Filtered());
}

void TestMediaLists::previewSize_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QSize>("preview");
    // Expected sizes are fixed outputs of PreviewSize. For example, 3000 x 4000 on 768 keeps its
    // 3:4 shape at 576 x 768, since 3000 × 768 / 4000 = 576.
    QTest::newRow("landscape 800 x 600 on 768") << QSize(800, 600) << 768 << QSize(600, 450);
    QTest::newRow("portrait 600 x 900 on 768") << QSize(600, 900) << 768 << QSize(512, 768);
    // A small square is not enlarged, and the 900 row gives the same 600 x 450 as on 768, so a
    // taller screen does not grow that preview.
    QTest::newRow("square 300 x 300 on 768") << QSize(300, 300) << 768 << QSize(300, 300);
    QTest::newRow("20-megapixel photo on 768") << QSize(5472, 3648) << 768 << QSize(768, 512);
    QTest::newRow("tall photo on 768") << QSize(3000, 4000) << 768 << QSize(576, 768);
    // The height is held at 1 instead of shrinking to 0, so the preview can still be clicked.
    QTest::newRow("a sliver keeps one pixel to click") << QSize(10000, 10) << 768 << QSize(10, 1);
    QTest::newRow("landscape 800 x 600 on 900") << QSize(800, 600) << 900 << QSize(600, 450);
}

void TestMediaLists::previewSize()
{
    QFETCH(QSize, picture);
    QFETCH(int, screenHeight);
    QFETCH(QSize, preview);
    QCOMPARE(PreviewSize(picture, screenHeight), preview);
}

void TestMediaLists::dialogHeight_data()
{
    QTest::addColumn<int>("available");
    QTest::addColumn<int>("height");
    // The rows agree with the available height minus 40, capped at 742 and raised to at least 550.
    // So 768 − 40 = 728 and 728 − 40 = 688, while 900 − 40 = 860 is capped to 742.
    QTest::newRow("large screen: as designed") << 1040 << 742;
    QTest::newRow("900-pixel screen") << 900 << 742;
    QTest::newRow("768-pixel screen") << 768 << 728;
    QTest::newRow("768 with a panel of 40") << 728 << 688;
    QTest::newRow("tiny screen: never below 550") << 480 << 550;
}

void TestMediaLists::dialogHeight()
{
    QFETCH(int, available);
    QFETCH(int, height);
    QCOMPARE(SettingsDialogHeight(available), height);
}

void TestMediaLists::numberBoxValue_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("in range") << 2 << 30 << "12" << 12;
    // Text below the minimum and empty text both give the minimum, so "0" with a range of 2 to 30
    // yields 2.
    QTest::newRow("below the minimum") << 2 << 30 << "0" << 2;
    QTest::newRow("empty counts as the minimum") << 2 << 30 << "" << 2;
    QTest::newRow("picture delay of 1") << 1 << 30 << "1" << 1;
}

void TestMediaLists::numberBoxValue()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, text);
    QFETCH(int, value);
    QSpinBox box;
    box.setRange(minimum, maximum);
    // The box starts at its maximum, so a result equal to the minimum cannot come from a leftover
    // value.
    box.setValue(maximum);
    // Text is written straight into the spin box's child QLineEdit, so NumberBoxValue meets the
    // raw text, including empty and out-of-range input.
    auto* edit = box.findChild<QLineEdit*>();
    QVERIFY(edit);
    edit->setText(text);
    QCOMPARE(NumberBoxValue(&box), value);
}

void TestMediaLists::checks_data()
{
    QTest::addColumn<SettingsCounts>("counts");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("focus");
    const QString fewPictures =
        QStringLiteral("Počet označených obrázků je menší než vybraný počet kartiček.");
    const QString picturesDiffer = QStringLiteral("Počet vybraných obrázků v seznamu je různý od "
                                                  "vybraného počtu kartiček a jeho rozmístění.");
    const QString fewSongs =
        QStringLiteral("Počet vybraných písní v seznamu je menší než vybraný počet kartiček.");
    const QString songsDiffer = QStringLiteral("Počet vybraných písní v seznamu je různý od "
                                               "vybraného počtu kartiček a jeho rozmístění.");
    // soundGame, pictureCards, autoPickPictures, pictures, markedPictures,
    // songCards, autoPickSongs, songs, markedSongs
    QTest::newRow("pictures first, songs later")
        << SettingsCounts{true, 12, true, 5, 0, 12, true, 1, 0} << fewPictures << 1;
    // 2 marked pictures differ from the 6 pairs needed, and this is reported ahead of the equally
    // wrong single marked song.
    QTest::newRow("marked pictures differ before songs")
        << SettingsCounts{true, 12, false, 10, 2, 12, false, 5, 1} << picturesDiffer << 1;
    // 20 song cards need 10 pairs but only 9 songs exist, and auto-picked songs are checked even
    // though soundGame is false.
    QTest::newRow("too few songs to pick from")
        << SettingsCounts{false, 12, false, 0, 0, 20, true, 9, 0} << fewSongs << 2;
    QTest::newRow("marked songs differ in the sound game")
        << SettingsCounts{true, 12, false, 0, 0, 12, false, 5, 1} << songsDiffer << 2;
    // Marked songs are checked only when soundGame is true, so counts that warn in the sound game
    // pass here.
    QTest::newRow("marked songs do not matter in the picture game")
        << SettingsCounts{false, 12, false, 0, 0, 12, false, 5, 1} << QString() << 0;
    // 16 picture cards need 8 pairs and 8 pictures are marked, while 12 song cards need 6 pairs
    // and 6 songs are there to auto-pick.
    QTest::newRow("all fits") << SettingsCounts{true, 16, false, 10, 8, 12, true, 6, 0} << QString()
                              << 0;
}

void TestMediaLists::checks()
{
    QFETCH(SettingsCounts, counts);
    QFETCH(QString, warning);
    QFETCH(int, focus);
    const SettingsCheck check = CheckSettingsCounts(counts);
    QCOMPARE(check.warning, warning);
    // check.focus is converted to int so the rows can give the focus as a plain number.
    QCOMPARE(int(check.focus), focus);
}

void TestMediaLists::unreadablePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // The start of a placeable Windows metafile and of an enhanced metafile: Qt on Debian has
    // no reader for either.
    QTest::newRow("metafile .wmf")
        << "kresba.wmf" << QByteArray::fromHex("d7cdc69a0000000000000a000a00600000000000");
    QTest::newRow("enhanced metafile .emf")
        << "kresba.emf"
        << QByteArray::fromHex("0100000084000000000000000000000064000000") + QByteArray(" EMF", 4) +
               QByteArray(100, '\0');
    // Besides the two metafile formats, a JPEG that cannot be decoded, text under an image
    // extension and an empty file must all fail as well.
    QTest::newRow("damaged JPEG") << "pes.jpg"
                                  << QByteArray::fromHex("ffd8ffe000104a464946") +
                                         QByteArray(50, 'x');
    QTest::newRow("text named .png") << "pes.png" << QByteArray("not a picture at all");
    QTest::newRow("empty .bmp") << "prazdny.bmp" << QByteArray();
}

void TestMediaLists::unreadablePictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    // Each row writes its bytes to a file of the given name, extension included, in a fresh
    // temporary folder that is removed afterwards.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Loading must throw VoriziError for every row rather than return a picture.
    QVERIFY_THROWS_EXCEPTION(VoriziError, LoadPictureFile(path, QSize(100, 100)));
}

QTEST_MAIN(TestMediaLists)
#include "test_media_lists.moc"
