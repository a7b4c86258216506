// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Dealing a board: the grid, the pair numbers, the board table and the badges after a deal.
#include "app/Lot.h"
#include "app/func.h"
#include "game/Deal.h"
#include "look/frmGrafika.h"
#include "score/frmScore.h"
#include "support/GameSupport.h"
#include "support/TestFolders.h"
#include "tables/Query.h"
#include "tables/Table.h"

#include <QLabel>
#include <QMap>
#include <QTest>

namespace {
// How many cards carry each pair number.
QMap<int, int> PairCounts(const TLotF& window)
{
    // In a correct deal every pair number lies on exactly two cards. The map counts the cards
    // carrying each number.
    QMap<int, int> counts;
    for (int i = 1; i <= window.CardCount; ++i)
        ++counts[window.PairOfCard[size_t(i)]];
    return counts;
}

QList<int> Board(const TLotF& window)
{
    // The pair numbers in position order, used to compare two deals.
    QList<int> pairs;
    for (int i = 1; i <= window.CardCount; ++i)
        pairs << window.PairOfCard[size_t(i)];
    return pairs;
}
} // namespace

class TestDeal : public QObject {
    Q_OBJECT
private slots:
    void firstCardOfEachLayout_data();
    void firstCardOfEachLayout();
    void pairNumbers_data();
    void pairNumbers();
    void twoDealsDiffer();
    void boardTableMirrorsTheDeal();
    void stateAfterADeal();
    void levelFourPacesTheComputerAt100ms();
    void badgesAfterDealAndMisses_data();
    void badgesAfterDealAndMisses();
    void badgesKeepTheirDistanceFromTheBottom();
    void startUpLeavesAnEmptyBoard();
    void stripPositionFromABadgeClick_data();
    void stripPositionFromABadgeClick();
};

// Each row gives a layout and the expected top-left corners of its first and last cards in the
// designed window. Layouts 0 to 7 hold 12, 16, 20, 30, 36, 40, 48 and 56 cards.
void TestDeal::firstCardOfEachLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    QTest::newRow("12") << 0 << QPoint(229, 175) << QPoint(514, 365);
    QTest::newRow("16") << 1 << QPoint(229, 175) << QPoint(514, 460);
    QTest::newRow("20") << 2 << QPoint(181, 127) << QPoint(561, 412);
    QTest::newRow("30") << 3 << QPoint(132, 78) << QPoint(607, 458);
    QTest::newRow("36") << 4 << QPoint(132, 68) << QPoint(607, 543);
    QTest::newRow("40") << 5 << QPoint(35, 106) << QPoint(700, 486);
    QTest::newRow("48") << 6 << QPoint(35, 61) << QPoint(700, 536);
    QTest::newRow("56") << 7 << QPoint(35, 16) << QPoint(700, 586);
}

void TestDeal::firstCardOfEachLayout()
{
    QFETCH(int, layout);
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The positions hold only for the designed frame of 855 × 799, so the size is checked first.
    QCOMPARE(window.frameGeometry().size(), QSize(855, 799));
    DealForPeople(window, layout, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QCOMPARE(window.CardImage[1]->pos(), first);
    // CardImage is indexed from 1, so CardCount is the index of the last card.
    QCOMPARE(window.CardImage[size_t(window.CardCount)]->pos(), last);
    QCOMPARE(window.CardImage[1]->size(), QSize(90, 90));
    QVERIFY(window.CardImage[1]->isVisible());
}

// Each row gives the game kind, picture set and layout, the range pair numbers come from, and how
// many different pairs lie on the board.
void TestDeal::pairNumbers_data()
{
    QTest::addColumn<bool>("pictureGame");
    QTest::addColumn<bool>("settingsGame");
    QTest::addColumn<int>("pictureSet");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pool");     // pair numbers come from 1..pool
    QTest::addColumn<int>("distinct"); // how many different pairs lie on the board
    // 12 cards need 6 pairs, drawn from the set's 18.
    QTest::newRow("12 cards of the Christmas set") << true << false << 2 << 0 << 18 << 6;
    QTest::newRow("36 cards of the Easter set: all 18") << true << false << 3 << 4 << 18 << 18;
    QTest::newRow("56 cards of set 0: all 28") << true << false << 0 << 7 << 28 << 28;
    // Set 99 shows the 28 pictures of set 0, and 48 cards use 24 of them.
    QTest::newRow("set 99 shows set 0") << true << false << 99 << 6 << 28 << 24;
    QTest::newRow("20-card sound game: all ten songs") << false << false << 0 << 2 << 10 << 10;
    QTest::newRow("16-card settings game: 1 to 8") << true << true << 0 << 1 << 8 << 8;
}

void TestDeal::pairNumbers()
{
    QFETCH(bool, pictureGame);
    QFETCH(bool, settingsGame);
    QFETCH(int, pictureSet);
    QFETCH(int, layout);
    QFETCH(int, pool);
    QFETCH(int, distinct);
    TestFolders folders;
    TLotF window;
    window.PictureSet = pictureSet;
    window.SettingsGame = settingsGame;
    window.PictureGame = pictureGame;
    window.PlayerCount = 2;
    window.DealBoard(layout, true);
    const QMap<int, int> counts = PairCounts(window);
    QCOMPARE(counts.size(), distinct);
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        QVERIFY2(it.key() >= 1 && it.key() <= pool, qPrintable(QString::number(it.key())));
        QCOMPARE(it.value(), 2);
    }
    // Built-in pictures of the set in use fill the face pictures; a sound game has none.
    const int faces = pictureGame ? (pictureSet >= 1 && pictureSet <= 3 ? 18 : 28) : 0;
    for (int n = 1; n <= 56; ++n)
        QCOMPARE(window.FacePicture[size_t(n)] != nullptr, n <= faces);
    // For set 99, picture 28 is the same pixmap as Frame1's Image28, matched by cache key.
    if (pictureSet == 99)
        QCOMPARE(window.FacePicture[28]->Picture().cacheKey(),
                 window.Frame1->Picture(QStringLiteral("Image28")).cacheKey());
}

void TestDeal::twoDealsDiffer()
{
    TestFolders folders;
    TLotF window;
    // The board is dealt twice. The test relies on the shuffle giving a different order of the 56
    // cards.
    DealForPeople(window, 7, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    const QList<int> first = Board(window);
    DealForPeople(window, 7, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QVERIFY(Board(window) != first);
}

void TestDeal::boardTableMirrorsTheDeal()
{
    TestFolders folders;
    TLotF window;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    TTable& table = *window.tblHra;
    QCOMPARE(table.RecordCount(), 12);
    QList<int> positions;
    // Rows come back in table order rather than position order, hence the sort below.
    for (table.First(); !table.Eof(); table.Next()) {
        const int position = table.FieldAsInteger(QStringLiteral("CISLO_PORADI"));
        positions << position;
        // Each row's pair must match PairOfCard for the same position, and no card has been
        // turned, found or claimed by a player.
        QCOMPARE(table.FieldAsInteger(QStringLiteral("CISLO_PARU")),
                 window.PairOfCard[size_t(position)]);
        QCOMPARE(table.FieldAsInteger(QStringLiteral("HRAC")), 0);
        QCOMPARE(table.FieldAsInteger(QStringLiteral("POCET_OTOC")), 0);
        QCOMPARE(table.FieldAsInteger(QStringLiteral("UHADNUTA")), 0);
    }
    std::sort(positions.begin(), positions.end());
    QCOMPARE(positions, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Nothing turned yet: the opponent's count of turned cards reads 0.
    window.Q1->AddLine(QStringLiteral("select count(POCET_OTOC) as POC from \"") +
                       window.TempFolder + QStringLiteral("HRA.DAT\" where POCET_OTOC>0"));
    window.Q1->Open();
    QCOMPARE(window.Q1->FieldAsInteger(QStringLiteral("POC")), 0);
    window.Q1->Close();
    // A deal of a smaller board empties the table first.
    DealForPeople(window, 7, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    DealForPeople(window, 1, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    // 16 rows after a 56-card deal shows that no rows of the larger board remain.
    QCOMPARE(table.RecordCount(), 16);
}

void TestDeal::stateAfterADeal()
{
    TestFolders folders;
    TLotF window;
    DealForPeople(window, 2, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    // These are leftovers from a game in play: scores, a first card, the lock, a running
    // evaluation timer and a Tag of 2. The next deal must clear all of them.
    window.Score = {0, 3, 4, 0, 0};
    window.FirstCard = 5;
    window.ClickLock = true;
    window.Timer2Karta->SetEnabled(true);
    window.TimerPC->Tag = 2;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    QVERIFY(window.GameInProgress);
    QVERIFY(window.BoardBuilt);
    QVERIFY(!window.ClickLock);
    QCOMPARE(window.CurrentPlayer, 1);
    QCOMPARE(window.FirstCard, 0);
    QCOMPARE(window.SecondCard, 0);
    QCOMPARE(window.PairsFound, 0);
    QCOMPARE(window.Score[1], 0);
    QCOMPARE(window.Score[2], 0);
    QCOMPARE(window.TimerPC->Tag, 0);
    QVERIFY(!window.Timer2Karta->Enabled());
    QCOMPARE(window.CardCount, 12);
    QCOMPARE(window.ColumnCount, 4);
    for (int i = 1; i <= 12; ++i) {
        // Each card's Tag is its position, and each card shows imgKarta's picture.
        QCOMPARE(window.CardImage[size_t(i)]->Tag, i);
        QCOMPARE(window.CardImage[size_t(i)]->Picture().cacheKey(),
                 window.imgKarta->Picture().cacheKey());
    }
    // Slots beyond the 12 dealt cards are null, so the 20 cards of the previous deal are not kept.
    for (int i = 13; i <= 56; ++i)
        QVERIFY(!window.CardImage[size_t(i)]);
}

void TestDeal::levelFourPacesTheComputerAt100ms()
{
    TestFolders folders;
    TLotF window;
    // Both intervals are set to 3000 before the deals. Level 3 leaves them as they are, while
    // level 4 sets them to 100.
    window.TimerPC->SetInterval(3000);
    window.TimerPC2->SetInterval(3000);
    window.Level = 3;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("PC-profesionál")}, true);
    QCOMPARE(window.TimerPC->Interval(), 3000);
    window.Level = 4;
    DealForPeople(window, 0, {QStringLiteral("Eva"), QStringLiteral("PC-podvodník")}, true);
    QCOMPARE(window.TimerPC->Interval(), 100);
    QCOMPARE(window.TimerPC2->Interval(), 100);
}

void TestDeal::badgesAfterDealAndMisses_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<int>("misses");
    QTest::addColumn<int>("onTurn");
    // A miss passes the turn to the next seat and wraps after the last one: with 2 players 1 → 2 →
    // 1, with 3 players 1 → 2 → 3 → 1.
    QTest::newRow("3 players, dealt") << 3 << 0 << 1;
    QTest::newRow("2 players, one miss") << 2 << 1 << 2;
    QTest::newRow("2 players, a miss by player 2 goes back to 1") << 2 << 2 << 1;
    QTest::newRow("3 players, a miss by player 3 goes back to 1") << 3 << 3 << 1;
}

void TestDeal::badgesAfterDealAndMisses()
{
    QFETCH(int, players);
    QFETCH(int, misses);
    QFETCH(int, onTurn);
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList names = QStringList{QStringLiteral("Eva"), QStringLiteral("Adam"),
                                          QStringLiteral("Šimon")}
                                  .mid(0, players);
    DealForPeople(window, 0, names, true);
    for (int miss = 0; miss < misses; ++miss) {
        // TwoDifferentCards gives two positions of different pairs, so the clicks make a miss.
        // Calling Timer2KartaTimer directly evaluates the miss without waiting.
        const auto [a, b] = TwoDifferentCards(window);
        window.Image1Click(window.CardImage[size_t(a)]);
        window.Image1Click(window.CardImage[size_t(b)]);
        window.Timer2KartaTimer();
    }
    QCOMPARE(window.CurrentPlayer, onTurn);
    // All four seats are checked, and only the first players of them have a badge.
    for (int p = 1; p <= 4; ++p) {
        TfrmScoreF* badge = window.Badge[size_t(p)];
        QCOMPARE(badge != nullptr, p <= players);
        if (!badge)
            continue;
        // Badges step 211 pixels to the right starting at x = 211 − 206 = 5. They sit 116 pixels
        // above the bottom of the 799-pixel frame, at y = 683.
        QCOMPARE(badge->pos(), QPoint(211 * p - 206, 799 - 116));
        QCOMPARE(badge->lblJmeno->text(), names[p - 1]);
        QCOMPARE(badge->lblUhod->text(), QStringLiteral("0"));
        // The player on turn gets imgHracAkt's picture and a 20-point name at y = 13. The others
        // get imgHrac, 14 points and y = 17.
        const bool marked = p == onTurn;
        QCOMPARE(badge->Image1->Picture().cacheKey(),
                 (marked ? window.imgHracAkt : window.imgHrac)->Picture().cacheKey());
        QCOMPARE(badge->lblJmeno->font().pointSize(), marked ? 20 : 14);
        QCOMPARE(badge->lblJmeno->y(), marked ? 13 : 17);
    }
}

void TestDeal::badgesKeepTheirDistanceFromTheBottom()
{
    TestFolders folders;
    TLotF window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    DealForPeople(window, 7, {QStringLiteral("Eva"), QStringLiteral("Adam")}, true);
    const QPoint card = window.CardImage[56]->pos();
    // The window grows 80 pixels taller. Badges keep their distance from the bottom and move down
    // all 80, while the card grid moves down half of that, 40.
    window.resize(window.size() + QSize(0, 80));
    QTRY_COMPARE(window.Badge[2]->pos(), QPoint(216, 799 - 116 + 80));
    QCOMPARE(window.CardImage[56]->pos(), card + QPoint(0, 40));
}

void TestDeal::startUpLeavesAnEmptyBoard()
{
    TestFolders folders;
    TLotF window;
    // Right after construction no game is running and no badge exists.
    QVERIFY(!window.GameInProgress);
    for (TfrmScoreF* badge : window.Badge)
        QVERIFY(!badge);
    // The hidden board of start-up: twelve invisible cards and twelve rows.
    QCOMPARE(window.CardCount, 12);
    for (int i = 1; i <= 12; ++i)
        QVERIFY(window.CardImage[size_t(i)] && !window.CardImage[size_t(i)]->isVisible());
    QCOMPARE(window.tblHra->RecordCount(), 12);
}

void TestDeal::stripPositionFromABadgeClick_data()
{
    // Each row gives a cursor on a 1366 × 768 screen, the number of found pairs, and the expected
    // top-left corner of the strip.
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("found");
    QTest::addColumn<QPoint>("strip");
    // A screen of 1366 x 768.
    QTest::newRow("middle of the screen") << QPoint(600, 700) << 3 << QPoint(500, 540);
    // Near the left edge x is held at 50, and with 12 pairs the top is 474 instead of 540.
    QTest::newRow("12 pairs near the left edge: x = 50") << QPoint(30, 700) << 12
                                                          << QPoint(50, 474);
    // Near the right edge x is pulled back to 576 instead of following the cursor.
    QTest::newRow("7 pairs near the right edge") << QPoint(1300, 700) << 7 << QPoint(576, 540);
    QTest::newRow("high up: stays where it is") << QPoint(400, 300) << 9 << QPoint(300, 140);
}

void TestDeal::stripPositionFromABadgeClick()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, found);
    QFETCH(QPoint, strip);
    // The screen size is passed in as an argument, so the placement is tested without a real
    // screen.
    QCOMPARE(FoundPairsStripPosition(cursor, QSize(1366, 768), found), strip);
}

QTEST_MAIN(TestDeal)
#include "test_deal.moc"
