// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The computer opponent in the window: the statements it sends, its turn through the timers,
// and whole games against it through the real handlers. How each level chooses its cards is
// tested without a window in test_game_rules.
#include "app/Lot.h"
#include "game/BoardTable.h"
#include "game/Strategies.h"
#include "support/GameSupport.h"
#include "support/ModalDriver.h"
#include "support/TestFolders.h"
#include "support/TimerSupport.h"
#include "tables/Table.h"

#include <QLabel>
#include <QSet>
#include <QTest>

namespace {
// A board whose cards, turn counts and found pairs are written out by the test.
struct Board {
    QList<int> pairs; // pair number at positions 1..n
    QList<int> turns; // how often each card was turned
    QSet<int> found;  // pairs already found
};

// Twelve cards, pairs side by side: positions 1-2 hold pair 1, 3-4 pair 2 … 11-12 pair 6.
QList<int> SideBySide(int cards)
{
    QList<int> pairs;
    // Integer halving pairs neighbours: i = 1 and 2 give 1, i = 3 and 4 give 2, and so on up to
    // cards / 2.
    for (int i = 1; i <= cards; ++i)
        pairs << (i + 1) / 2;
    return pairs;
}

// Deals a game against the computer, then lays the crafted board over it.
void Lay(TLotF& window, int level, const Board& board)
{
    // Seats the computer second and sets the level before DealBoard, so the deal uses these
    // settings.
    window.AgainstComputer = true;
    window.PictureGame = true;
    window.PlayerCount = 2;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("PC"), {}, {}};
    window.Level = level;
    // A list of 12 pairs deals layout 0. Any other length deals layout 2, and the crafted pairs
    // are then laid over that deal position by position.
    window.DealBoard(board.pairs.size() == 12 ? 0 : 2, true);
    TTable& table = *window.tblHra;
    // The dealt rows are dropped, so the table ends up with only the crafted rows added below, one
    // per position.
    EmptyBoardTable(table);
    for (int i = 1; i <= board.pairs.size(); ++i) {
        // board.pairs is indexed from 0, while positions count from 1.
        const int pair = board.pairs[i - 1];
        const bool found = board.found.contains(pair);
        window.PairOfCard[size_t(i)] = pair;
        // Found pairs are marked in the game state and hidden on screen, so the window and the
        // table agree on what is still on the board.
        window.Game.SetFound(i, found);
        window.CardImage[size_t(i)]->setVisible(!found);
        // turns.value returns 0 past the end of the list, so an empty turns list means no card has
        // been turned. Inside this void helper, a failing QVERIFY only returns from the helper.
        QVERIFY(AddBoardRow(table, {pair, i, 0, board.turns.value(i - 1), found}));
    }
}

} // namespace

class TestComputer : public DialogTest {
    Q_OBJECT
private slots:
    void statementTexts();
    void computerTurnThroughItsTimers();
    void computerFindsTheLastPair();
    void wholeGamesAgainstEveryLevel_data();
    void wholeGamesAgainstEveryLevel();
    void levelFourPacingLastsOneGame();
};

void TestComputer::statementTexts()
{
    // The path is only text inside the statements. Nothing is opened.
    const QString board = QStringLiteral("\"/tmp/lot/HRA.DAT\"");
    // Statements are compared as exact strings, including their double spaces, so any change in
    // spacing fails these checks.
    QCOMPARE(Strategy::PairSummary(board, Strategy::FirstCardHaving(1)),
             (QStringList{"select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(POCET_OTOC) as POCMIN, "
                          "MAX(UHADNUTA) as UH from \"/tmp/lot/HRA.DAT\" ",
                          "GROUP BY CISLO_PARU  ", "HAVING POCMIN>2 and POC1>=7 and UH=0",
                          "ORDER BY CISLO_PARU "}));
    // Level by level, both thresholds drop: the minimum turns per card must exceed 2, 1 and 0, and
    // the sum of turns must be at least 7, 4 and 2.
    QCOMPARE(Strategy::FirstCardHaving(2), QStringLiteral("HAVING POCMIN>1 and POC1>=4 and UH=0"));
    QCOMPARE(Strategy::FirstCardHaving(3), QStringLiteral("HAVING POCMIN>0 and POC1>=2 and UH=0"));
    QCOMPARE(Strategy::SecondCardHaving(1, 12),
             QStringLiteral("HAVING POCMIN>1 and POC1>=6  and UH=0 and CISLO_PARU=12"));
    QCOMPARE(Strategy::SecondCardHaving(2, 3),
             QStringLiteral("HAVING POCMIN>0 and POC1>=3  and UH=0 and CISLO_PARU=3"));
    QCOMPARE(Strategy::SecondCardHaving(3, 28),
             QStringLiteral("HAVING POCMIN>0 and POC1>=2  and UH=0 and CISLO_PARU=28"));
    QCOMPARE(Strategy::SeenCardCount(board),
             QStringList{"select count(POCET_OTOC) as POC from \"/tmp/lot/HRA.DAT\" where "
                         "POCET_OTOC>0"});
    QCOMPARE(Strategy::UnseenPairs(board),
             (QStringList{"select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(CISLO_PORADI) as "
                          "PORADI, MAX(UHADNUTA) as UH from \"/tmp/lot/HRA.DAT\" ",
                          "GROUP BY CISLO_PARU  ", "HAVING POC1=0 and UH=0",
                          "ORDER BY CISLO_PARU "}));
    QCOMPARE(Strategy::UnseenCards(board),
             (QStringList{"select CISLO_PARU, CISLO_PORADI, POCET_OTOC, UHADNUTA from "
                          "\"/tmp/lot/HRA.DAT\" ",
                          "where POCET_OTOC=0 and UHADNUTA=0"}));
    QCOMPARE(Strategy::SeenCardsBesides(board, 7),
             (QStringList{"select CISLO_PARU, CISLO_PORADI, POCET_OTOC, UHADNUTA from "
                          "\"/tmp/lot/HRA.DAT\" ",
                          "where POCET_OTOC>0 and UHADNUTA=0 and CISLO_PORADI<>7"}));
}

void TestComputer::computerTurnThroughItsTimers()
{
    TestFolders folders;
    TLotF window;
    Lay(window, 4, {SideBySide(12), {}, {}});
    // Eva misses: the lock stays, the turn passes to the computer and its timer starts.
    window.Image1Click(window.CardImage[1]);
    // Cards 1 and 3 hold pairs 1 and 2, so this is a miss.
    window.Image1Click(window.CardImage[3]);
    QVERIFY(window.ClickLock);
    // Firing the evaluation timer ends the miss and hands the turn to seat 2. TimerPC's Tag reads
    // 1 before the computer's first card.
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.CurrentPlayer, 2);
    QCOMPARE(window.TimerPC->Tag, 1);
    window.Image1Click(window.CardImage[5]); // ignored while the computer plays
    // FirstCard is still 0, which shows the click was ignored.
    QCOMPARE(window.FirstCard, 0);
    QVERIFY(FireTimer(*window.TimerPC));
    // The computer's first card is 1. Its second, from TimerPC2, is the neighbour 2, which
    // completes pair 1 on the side-by-side board.
    QCOMPARE(window.FirstCard, 1);
    QVERIFY(window.TimerPC2->Enabled());
    QVERIFY(FireTimer(*window.TimerPC2));
    QCOMPARE(window.SecondCard, 2);
    // After both cards the Tag moves to 2 and the evaluation timer runs, as it does after a
    // human's second card.
    QCOMPARE(window.TimerPC->Tag, 2);
    QVERIFY(window.Timer2Karta->Enabled());
    // The table saw the computer's cards as player 2's.
    QVERIFY(window.tblHra->FindKey(1, 2));
    // The table row for card 1 records the computer's seat, 2, in HRAC.
    QCOMPARE(window.tblHra->FieldAsInteger(QStringLiteral("HRAC")), 2);
    // A pair: the computer plays on.
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.Score[2], 1);
    QVERIFY(window.ClickLock);
    QVERIFY(window.TimerPC->Enabled());
}

void TestComputer::computerFindsTheLastPair()
{
    TestFolders folders;
    TLotF window;
    // Pairs 1 to 5 are marked found, which leaves only cards 11 and 12 on the board.
    Lay(window, 4, {SideBySide(12), {}, {1, 2, 3, 4, 5}});
    // The state is set by hand as if the turn had just passed to the computer: lock on, Tag 1,
    // TimerPC running.
    window.PairsFound = 5;
    window.Score = {0, 2, 3, 0, 0};
    window.CurrentPlayer = 2;
    window.ClickLock = true;
    window.TimerPC->Tag = 1;
    window.TimerPC->SetEnabled(true);
    QStringList places;
    // Registered before the timers fire, the handler reads the L1 label of the dialog opened at
    // the end of the game and closes it.
    OnNextModal([&](QWidget* dialog) {
        places << dialog->findChild<QLabel*>(QStringLiteral("L1"))->text();
        CloseBox(dialog);
    });
    QVERIFY(FireTimer(*window.TimerPC));
    QVERIFY(FireTimer(*window.TimerPC2));
    QVERIFY(FireTimer(*window.Timer2Karta));
    // The computer started with 3 and adds the last pair, so it finishes with 4.
    QCOMPARE(places, QStringList{QStringLiteral("PC (4)")});
    QVERIFY(!window.GameInProgress);
    // Once the game has ended, no timer may still be running.
    for (TTimer* timer : {window.Timer1Audio, window.Timer2Karta, window.TimerPC, window.TimerPC2})
        QVERIFY(!timer->Enabled());
}

void TestComputer::wholeGamesAgainstEveryLevel_data()
{
    QTest::addColumn<int>("level");
    for (int level = 0; level <= 4; ++level)
        QTest::newRow(qPrintable(QString::number(level))) << level;
}

void TestComputer::wholeGamesAgainstEveryLevel()
{
    QFETCH(int, level);
    TestFolders folders;
    TLotF window;
    window.AgainstComputer = true;
    window.PictureGame = true;
    window.PlayerCount = 2;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("PC"), {}, {}};
    window.Level = level;
    // Layout 0 has 12 cards, or 6 pairs.
    window.DealBoard(0, true);
    bool announced = false;
    OnNextModal([&](QWidget* dialog) {
        announced = true;
        CloseBox(dialog);
    });
    // Eva always turns the first two cards on the board; the timers run as they would.
    for (int step = 0; step < 2000 && window.GameInProgress; ++step) {
        // || short-circuits, so at most one timer fires per step. The human clicks only when no
        // timer fires.
        if (FireTimer(*window.Timer2Karta) || FireTimer(*window.TimerPC) ||
            FireTimer(*window.TimerPC2))
            continue;
        // With no timer pending the board must be unlocked. Otherwise the clicks would be ignored
        // and the loop would run to its cap of 2000 steps.
        QVERIFY(!window.ClickLock);
        int clicked = 0;
        // Clicks the first two cards still on the board, which may or may not be a pair.
        for (int i = 1; i <= window.CardCount && clicked < 2; ++i)
            if (window.Game.OnBoard(i)) {
                window.Image1Click(window.CardImage[size_t(i)]);
                ++clicked;
            }
    }
    QVERIFY(!window.GameInProgress);
    // QTRY_VERIFY gives the end-of-game dialog time to appear.
    QTRY_VERIFY(announced);
    // Each of the 6 pairs must have been scored by one of the two players.
    QCOMPARE(window.Score[1] + window.Score[2], 6);
    for (TTimer* timer : {window.Timer1Audio, window.Timer2Karta, window.TimerPC, window.TimerPC2})
        QVERIFY(!timer->Enabled());
}

void TestComputer::levelFourPacingLastsOneGame()
{
    TestFolders folders;
    // The seat names in the ini decide the level of the game the action deals. This ini yields
    // level 4, and the one written below yields level 0.
    folders.WriteIni("[Hraci]\r\nHracPC1=Eva\r\nHracPC2=PC-podvodn\xEDk\r\n"
                     "[Obrazkove]\r\nDelkaOtoc=2\r\n");
    TLotF window;
    // Presses Panel2 in the dialog that the layout action opens.
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
    window.LayoutAction(QStringLiteral("act_obr_PC_12"))->trigger();
    QCOMPARE(window.Level, 4);
    // Level 4 runs both computer timers at 100 ms.
    QCOMPARE(window.TimerPC->Interval(), 100);
    QCOMPARE(window.TimerPC2->Interval(), 100);
    QCOMPARE(window.Timer2Karta->Interval(), 2000); // the evaluation still waits in full
    folders.WriteIni("[Hraci]\r\nHracPC1=Eva\r\nHracPC2=PC-amat\xE9r\r\n"
                     "[Obrazkove]\r\nDelkaOtoc=2\r\n");
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
    window.LayoutAction(QStringLiteral("act_obr_PC_12"))->trigger();
    QCOMPARE(window.Level, 0);
    // At level 0, with DelkaOtoc=2, the computer timers run at the same 2000 ms as the evaluation
    // timer.
    QCOMPARE(window.TimerPC->Interval(), 2000);
    QCOMPARE(window.TimerPC2->Interval(), 2000);
}

QTEST_MAIN(TestComputer)
#include "test_computer.moc"
