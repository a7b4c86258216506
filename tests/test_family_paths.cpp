// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The paths a family takes besides the happy one: a cancelled "Nová hra", pictures that cannot
// be shown, a damaged list table, two copies of the game at once.
#include "app/Lot.h"
#include "look/frmGrafika.h"
#include "platform/ErrorGuard.h"
#include "settings/MediaLists.h"
#include "support/DamagedTables.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {
const QByteArray kPeople = "[Hraci]\r\nHrac=Eva\r\nHrac1=Adam\r\n";

void ConfirmNaming()
{
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
}

void CancelNamingWithEscape()
{
    OnNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
}

// Arms the winners' announcement: its first place lands in `winner`.
void ExpectWinners(QString& winner)
{
    OnNextModal([&winner](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("ScoreF"));
        winner = dialog->findChild<QLabel*>(QStringLiteral("L1"))->text();
        CloseBox(dialog);
    });
}

// Clicks every pair still on the board, as a player who knows them all.
void FindAllPairs(TLotF& window)
{
    for (int p = 1; p <= window.CardCount; ++p) {
        if (window.Game.IsFound(p))
            continue;
        window.CardImage[size_t(p)]->Clicked();
        window.CardImage[size_t(PartnerOf(window, p))]->Clicked();
        QVERIFY(FireTimer(*window.Timer2Karta));
    }
}

std::vector<TMediaEntry> Marked(const QStringList& paths)
{
    std::vector<TMediaEntry> entries;
    for (const QString& path : paths)
        entries.push_back({path, true});
    return entries;
}

// What a file or folder holds, to tell that nothing touched it.
QByteArray Fingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "folder:" + QDir(path)
                               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                               .join(QLatin1Char(','))
                               .toUtf8();
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}
} // namespace

class TestFamilyPaths : public DialogTest
{
    Q_OBJECT
private slots:
    void cancelledNewGameLeavesTheGameAsItWas_data();
    void cancelledNewGameLeavesTheGameAsItWas();
    void picturesThatCannotBeShownStillMakeAGame();
    void damagedListTableLeavesTheGamePlayable_data();
    void damagedListTableLeavesTheGamePlayable();
    void twoCopiesNeverShareABoard();
};

void TestFamilyPaths::cancelledNewGameLeavesTheGameAsItWas_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<bool>("pictureGame");
    QTest::newRow("sound settings over a picture game")
        << QByteArray("[Vorizi]\r\nDruh=1\r\n[Audio]\r\nRozmisteni=2\r\n") << "act_obr_hrac_12"
        << true;
    QTest::newRow("36 cards in the settings over a game of 12")
        << QByteArray("[Obrazkove]\r\nRozmisteni=4\r\n") << "act_obr_hrac_12" << true;
    QTest::newRow("the computer in the settings over a game of people")
        << QByteArray("[Vorizi]\r\nProtiKomu=1\r\nObtiznost=2\r\n") << "act_obr_hrac_12" << true;
    QTest::newRow("picture settings over a sound game")
        << QByteArray("[Vorizi]\r\nDruh=0\r\n[Obrazkove]\r\nRozmisteni=1\r\n") << "act_zvuk_hrac_12"
        << false;
}

void TestFamilyPaths::cancelledNewGameLeavesTheGameAsItWas()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, menuItem);
    QFETCH(bool, pictureGame);
    TestFolders folders;
    CopyBuiltInSongs(folders.Program());
    folders.WriteIni(kPeople + settings);
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ConfirmNaming();
    window.LayoutAction(menuItem)->trigger();
    QCOMPARE(window.CardCount, 12);
    QCOMPARE(window.PictureGame, pictureGame);

    // Eva turns two cards that are no pair; the evaluation waits while she opens "Nová hra".
    const auto [a, b] = TwoDifferentCards(window);
    window.CardImage[size_t(a)]->Clicked();
    window.CardImage[size_t(b)]->Clicked();
    QVERIFY(window.Timer2Karta->Enabled());
    const int waitMs = window.Timer2Karta->Interval();
    CancelNamingWithEscape();
    window.Action1->trigger();

    QCOMPARE(window.PictureGame, pictureGame);
    QVERIFY(!window.SettingsGame);
    QVERIFY(!window.AgainstComputer);
    QCOMPARE(window.CardCount, 12);
    QCOMPARE(window.PlayerCount, 2);
    QCOMPARE(window.PlayerName[2], QStringLiteral("Adam"));
    QVERIFY(window.GameInProgress);
    QVERIFY(window.Timer2Karta->Enabled());
    QCOMPARE(window.Timer2Karta->Interval(), waitMs);

    // The game goes on to its end: the miss passes the turn, Adam finds every pair.
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.CurrentPlayer, 2);
    QString winner;
    ExpectWinners(winner);
    FindAllPairs(window);
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    QCOMPARE(window.Score[2], 6);
    QVERIFY(!window.GameInProgress);
    QTRY_COMPARE(winner, QStringLiteral("Adam (6)"));
    // A finished game: "Konec" closes without asking.
    window.Action3->trigger();
    QTRY_VERIFY(!window.isVisible());
}

void TestFamilyPaths::picturesThatCannotBeShownStillMakeAGame()
{
    TestFolders folders;
    folders.WriteIni(kPeople + "[Obrazkove]\r\nRozmisteni=1\r\nTyp=1\r\n");
    const QString own = folders.Program() + QStringLiteral("fotky/");
    QVERIFY(QDir().mkpath(own));
    QStringList files;
    for (int k = 1; k <= 4; ++k) {
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(k * 70, 180, 220));
        files << own + QStringLiteral("fotka %1.png").arg(k);
        QVERIFY(picture.save(files.last()));
    }
    const QString damaged = own + QStringLiteral("poškozená.jpg");
    const QString empty = own + QStringLiteral("prázdná.jpg");
    const QString folder = own + QStringLiteral("x.jpg");
    const QString deleted = own + QStringLiteral("smazaná.jpg");
    QFile damagedFile(damaged);
    QVERIFY(damagedFile.open(QIODevice::WriteOnly));
    damagedFile.write("\xFF\xD8\xFF\xE0 no picture follows");
    damagedFile.close();
    QFile emptyFile(empty);
    QVERIFY(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    QVERIFY(QDir().mkpath(folder));
    QFile(files[0]).copy(deleted);
    const QStringList unreadable = {damaged, empty, folder, deleted};
    files << unreadable;

    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SaveMediaList(*window.tblPisne, kOwnPictureSet, Marked(files));
    QVERIFY(QFile::remove(deleted)); // gone after it was chosen

    // One message at the deal names the four files and no other.
    QString told;
    ConfirmNaming();
    OnNextModal([&told](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            told += label->text();
        CloseBox(dialog);
    });
    window.Action1->trigger();
    QCOMPARE(window.CardCount, 16);
    QTRY_VERIFY(!told.isEmpty());
    for (const QString& file : unreadable)
        QVERIFY2(told.contains(file), qPrintable(told));
    for (int k = 0; k < 4; ++k)
        QVERIFY2(!told.contains(files[k]), qPrintable(told));

    // A card of an unreadable file turns up with a face of its own, not blank and not a back.
    const auto [bad, partner] = PositionsOfPair(window, 5);
    const int other = PositionsOfPair(window, 1).first;
    TImage* badCard = window.CardImage[size_t(bad)];
    const QRect cell = badCard->geometry();
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    badCard->Clicked();
    QCOMPARE(window.FirstCard, bad);
    QVERIFY(!badCard->Picture().isNull());
    QVERIFY(badCard->Picture().cacheKey() != window.imgKarta->Picture().cacheKey());
    QCOMPARE(badCard->geometry(), cell);
    window.CardImage[size_t(other)]->Clicked();
    QVERIFY(FireTimer(*window.Timer2Karta));
    // Turned back, it lies where it lay, and the turn passed on.
    QCOMPARE(badCard->geometry(), cell);
    QVERIFY(badCard->isVisible());
    QVERIFY(!window.Game.IsFound(bad));
    QCOMPARE(window.CurrentPlayer, 2);
    // Its pair is found like any other, and every pair to the announcement; no more messages.
    badCard->Clicked();
    window.CardImage[size_t(partner)]->Clicked();
    QVERIFY(FireTimer(*window.Timer2Karta));
    QVERIFY(window.Game.IsFound(bad));
    QCOMPARE(window.Score[2], 1);
    QString winner;
    ExpectWinners(winner);
    FindAllPairs(window);
    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    QCOMPARE(window.PairsFound, 8);
    QTRY_COMPARE(winner, QStringLiteral("Adam (8)"));
}

void TestFamilyPaths::damagedListTableLeavesTheGamePlayable_data()
{
    AddTableDamageRows();
}

void TestFamilyPaths::damagedListTableLeavesTheGamePlayable()
{
    QFETCH(QString, damage);
    TestFolders folders;
    CopyBuiltInSongs(folders.Program());
    folders.WriteIni(kPeople + "[Vorizi]\r\nDruh=1\r\n[Audio]\r\nRozmisteni=0\r\nTyp=0\r\n");
    const QString lists = folders.Program() + QStringLiteral("pisne.dat");
    MakeDamagedTable(lists, PisneTable(), damage);
    const QByteArray before = Fingerprint(lists);

    // Told once, in Czech, naming the file; nothing in the error box.
    QStringList errors;
    SetErrorSink([&](const QString& text) { errors << text; });
    QString told;
    OnNextModal([&told](QWidget* dialog) {
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            told += label->text();
        CloseBox(dialog);
    });
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(!told.isEmpty());
    QVERIFY2(told.contains(lists), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("nelze použít")), qPrintable(told));
    // The window is whole: themed, its board table open.
    QCOMPARE(window.Image1->Picture().cacheKey(),
             window.Frame1->Picture(QStringLiteral("imgPoz1")).cacheKey());
    QVERIFY(window.tblHra && window.tblHra->Active());

    // A menu game and a settings game with the built-in songs need no list.
    ConfirmNaming();
    window.LayoutAction(QStringLiteral("act_obr_hrac_16"))->trigger();
    QCOMPARE(window.CardCount, 16);
    QVERIFY(window.CardImage[16]->isVisible());
    ConfirmNaming();
    window.Action1->trigger();
    QVERIFY(window.SettingsGame);
    QVERIFY(!window.PictureGame);
    QCOMPARE(window.CardCount, 12);
    QCOMPARE(*window.MediaList, BuiltInSongList(folders.Program()));
    // The settings dialog (the game ended with "yes") says the lists cannot be used, and
    // still saves the settings.
    QString shown;
    OnNextModal([](QWidget* question) { Press(question, QStringLiteral("Panel1")); });
    OnNextModal([&shown](QWidget* dialog) {
        const auto* note = dialog->findChild<QLabel*>(QStringLiteral("lblSeznamy"));
        QVERIFY(note);
        shown = note->text();
        Press(dialog, QStringLiteral("Button1"));
    });
    window.Action2->trigger();
    QVERIFY2(shown.contains(lists), qPrintable(shown));
    QFile ini(folders.Ini());
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QVERIFY(ini.readAll().contains("ProtiKomu=")); // the dialog's keys were written

    SetErrorSink({});
    QCOMPARE(errors, QStringList());
    // The family's file is as it was.
    QCOMPARE(Fingerprint(lists), before);
}

void TestFamilyPaths::twoCopiesNeverShareABoard()
{
    TestFolders folders;
    auto first = std::make_unique<TLotF>();
    TLotF second;
    QVERIFY(first->TempFolder != second.TempFolder);
    DealForPeople(*first, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    DealForPeople(second, 0, {QStringLiteral("Jana"), QStringLiteral("Petr")}, true);
    const std::array<int, 57> secondPairs = second.PairOfCard;
    // The first copy deals again and plays a pair: the second copy's rows know nothing of it.
    DealForPeople(*first, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    const auto [a, b] = PositionsOfPair(*first, first->PairOfCard[1]);
    first->CardImage[size_t(a)]->Clicked();
    first->CardImage[size_t(b)]->Clicked();
    QVERIFY(FireTimer(*first->Timer2Karta));
    QCOMPARE(first->Score[1], 1);
    QCOMPARE(second.tblHra->RecordCount(), 12);
    second.tblHra->First();
    while (!second.tblHra->Eof()) {
        const int position = second.tblHra->FieldAsInteger(QStringLiteral("CISLO_PORADI"));
        QCOMPARE(second.tblHra->FieldAsInteger(QStringLiteral("CISLO_PARU")),
                 secondPairs[size_t(position)]);
        QCOMPARE(second.tblHra->FieldAsInteger(QStringLiteral("POCET_OTOC")), 0);
        QCOMPARE(second.tblHra->FieldAsInteger(QStringLiteral("UHADNUTA")), 0);
        second.tblHra->Next();
    }
    // A copy that ends takes its folder with it; the other's stays.
    const QString firstFolder = first->TempFolder;
    first.reset();
    QVERIFY(!QFileInfo::exists(firstFolder));
    QVERIFY(QFileInfo::exists(second.TempFolder + QStringLiteral("hra.dat")));
}

QTEST_MAIN(TestFamilyPaths)
#include "test_family_paths.moc"
