// The computer opponent: its card choices at each level, decided from the board table, and
// whole games against it through the real handlers.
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
    for (int i = 1; i <= cards; ++i)
        pairs << (i + 1) / 2;
    return pairs;
}

// Deals a game against the computer, then lays the crafted board over it.
void Lay(TLotF& window, int level, const Board& board)
{
    window.AgainstComputer = true;
    window.PictureGame = true;
    window.PlayerCount = 2;
    window.PlayerName = {QString(), QStringLiteral("Eva"), QStringLiteral("PC"), {}, {}};
    window.Level = level;
    window.DealBoard(board.pairs.size() == 12 ? 0 : 2, true);
    TTable& table = *window.tblHra;
    EmptyBoardTable(table);
    for (int i = 1; i <= board.pairs.size(); ++i) {
        const int pair = board.pairs[i - 1];
        const bool found = board.found.contains(pair);
        window.PairOfCard[size_t(i)] = pair;
        window.Game.SetFound(i, found);
        window.CardImage[size_t(i)]->setVisible(!found);
        QVERIFY(AddBoardRow(table, {pair, i, 0, int(board.turns.value(i - 1)), found}));
    }
}

QList<int> Turns(std::initializer_list<std::pair<int, int>> turned, int cards = 12)
{
    QList<int> turns(cards, 0);
    for (const auto& [position, count] : turned)
        turns[position - 1] = count;
    return turns;
}
} // namespace

class TestComputer : public DialogTest {
    Q_OBJECT
private slots:
    void statementTexts();
    void firstCard_data();
    void firstCard();
    void secondCard_data();
    void secondCard();
    void levelThreeSeenCardIsUniform();
    void randomCardFromADraw_data();
    void randomCardFromADraw();
    void randomCardsOfTheLastPair();
    void computerTurnThroughItsTimers();
    void computerFindsTheLastPair();
    void wholeGamesAgainstEveryLevel_data();
    void wholeGamesAgainstEveryLevel();
    void levelFourPacingLastsOneGame();
};

void TestComputer::statementTexts()
{
    const QString board = QStringLiteral("\"/tmp/lot/HRA.DAT\"");
    QCOMPARE(Strategy::PairSummary(board, Strategy::FirstCardHaving(1)),
             (QStringList{"select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(POCET_OTOC) as POCMIN, "
                          "MAX(UHADNUTA) as UH from \"/tmp/lot/HRA.DAT\" ",
                          "GROUP BY CISLO_PARU  ", "HAVING POCMIN>2 and POC1>=7 and UH=0",
                          "ORDER BY CISLO_PARU "}));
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

void TestComputer::firstCard_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("pairs");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QList<int>>("foundPairs");
    QTest::addColumn<int>("expected"); // 0: at random, not from memory
    const QList<int> twelve = SideBySide(12);
    const QList<int> twenty = SideBySide(20);
    QTest::newRow("level 1: nothing turned twice yet") << 1 << twelve << Turns({{1, 1}, {2, 1}})
                                                       << QList<int>{} << 0;
    QTest::newRow("level 1: 3 and 3 turns are not enough") << 1 << twelve
                                                           << Turns({{3, 3}, {4, 3}})
                                                           << QList<int>{} << 0;
    QTest::newRow("level 1: 3 and 4 turns are remembered") << 1 << twelve
                                                           << Turns({{3, 3}, {4, 4}})
                                                           << QList<int>{} << 3;
    QTest::newRow("level 2: 2 and 2 turns are remembered") << 2 << twelve
                                                           << Turns({{5, 2}, {6, 2}})
                                                           << QList<int>{} << 5;
    QTest::newRow("level 2: 1 and 5 turns are not") << 2 << twelve << Turns({{5, 1}, {6, 5}})
                                                    << QList<int>{} << 0;
    for (int level : {1, 2, 3})
        QTest::newRow(qPrintable(QStringLiteral("level %1: of pairs 4 and 9 the lower").arg(level)))
            << level << twenty << Turns({{17, 5}, {18, 5}, {7, 4}, {8, 4}}, 20) << QList<int>{}
            << 7;
    QTest::newRow("level 1: a found pair is never remembered")
        << 1 << twelve << Turns({{1, 5}, {2, 5}}) << QList<int>{1} << 0;
    QTest::newRow("level 3: 4 seen cards of 12: lower card of the first unseen pair")
        << 3 << twelve << Turns({{1, 1}, {3, 1}, {5, 1}, {7, 1}}) << QList<int>{} << 9;
    QTest::newRow("level 3: 5 seen cards of 12: the first unseen card")
        << 3 << twelve << Turns({{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}}) << QList<int>{} << 2;
    QTest::newRow("level 3: every card seen, a pair is remembered")
        << 3 << twelve
        << Turns({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1},
                  {10, 1}, {11, 1}, {12, 1}})
        << QList<int>{1} << 3;
    QTest::newRow("level 4: cards 1 to 3 found, takes 4")
        << 4 << QList<int>{1, 1, 2, 3, 3, 2, 4, 4, 5, 5, 6, 6} << QList<int>(12, 0)
        << QList<int>{1, 2} << 4;
}

void TestComputer::firstCard()
{
    QFETCH(int, level);
    QFETCH(QList<int>, pairs);
    QFETCH(QList<int>, turns);
    QFETCH(QList<int>, foundPairs);
    QFETCH(int, expected);
    TestFolders folders;
    TLotF window;
    Lay(window, level, {pairs, turns, QSet<int>(foundPairs.begin(), foundPairs.end())});
    QSet<int> chosen;
    for (int run = 0; run < 40; ++run) {
        window.FirstCard = 0;
        switch (level) {
        case 1:
            window.FirstCardLevel1();
            break;
        case 2:
            window.FirstCardLevel2();
            break;
        case 3:
            window.FirstCardLevel3();
            break;
        default:
            window.FirstCardLevel4();
        }
        QVERIFY(window.Game.OnBoard(window.FirstCard));
        chosen << window.FirstCard;
    }
    if (expected)
        QCOMPARE(chosen, QSet<int>{expected});
    else
        QVERIFY2(chosen.size() > 1, "chosen from memory, not at random");
}

void TestComputer::secondCard_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("turns"); // as recorded after the first card (position 1)
    QTest::addColumn<int>("expected");     // 0: at random
    // The first card is at position 1, its partner at 2.
    QTest::newRow("level 1: first turned now (1), partner 5 times") << 1 << Turns({{1, 1}, {2, 5}})
                                                                    << 0;
    QTest::newRow("level 1: first 2, partner 4: taken") << 1 << Turns({{1, 2}, {2, 4}}) << 2;
    QTest::newRow("level 2: first 1, partner 2: taken") << 2 << Turns({{1, 1}, {2, 2}}) << 2;
    QTest::newRow("level 2: first 1, partner 1: not") << 2 << Turns({{1, 1}, {2, 1}}) << 0;
    QTest::newRow("level 3: partner turned once before") << 3 << Turns({{1, 1}, {2, 1}}) << 2;
    QTest::newRow("level 4: partner never turned") << 4 << Turns({{1, 1}}) << 2;
    QTest::newRow("level 3: nothing else seen: random") << 3 << Turns({{1, 1}}) << 0;
}

void TestComputer::secondCard()
{
    QFETCH(int, level);
    QFETCH(QList<int>, turns);
    QFETCH(int, expected);
    TestFolders folders;
    TLotF window;
    Lay(window, level, {SideBySide(12), turns, {}});
    QSet<int> chosen;
    for (int run = 0; run < 40; ++run) {
        window.FirstCard = 1;
        window.SecondCard = 0;
        switch (level) {
        case 1:
            window.SecondCardLevel1();
            break;
        case 2:
            window.SecondCardLevel2();
            break;
        case 3:
            window.SecondCardLevel3();
            break;
        default:
            window.SecondCardLevel4();
        }
        QVERIFY(window.SecondCard != 1);
        QVERIFY(window.Game.OnBoard(window.SecondCard));
        chosen << window.SecondCard;
    }
    if (expected)
        QCOMPARE(chosen, QSet<int>{expected});
    else
        QVERIFY2(chosen.size() > 1, "the partner came from memory");
}

void TestComputer::levelThreeSeenCardIsUniform()
{
    TestFolders folders;
    TLotF window;
    // The first card's partner (2) was never turned; cards 5, 8 and 11 were.
    Lay(window, 3, {SideBySide(12), Turns({{1, 1}, {5, 1}, {8, 2}, {11, 1}}), {}});
    QMap<int, int> times;
    for (int run = 0; run < 600; ++run) {
        window.FirstCard = 1;
        window.SecondCardLevel3();
        ++times[window.SecondCard];
    }
    QCOMPARE(times.keys(), (QList<int>{5, 8, 11}));
    for (int count : times) // 200 expected each; far below 140 would not be uniform
        QVERIFY2(count > 140, qPrintable(QString::number(count)));
}

void TestComputer::randomCardFromADraw_data()
{
    QTest::addColumn<QList<int>>("foundPairs");
    QTest::addColumn<int>("firstCard");
    QTest::addColumn<int>("r");
    QTest::addColumn<bool>("forFirst");
    QTest::addColumn<int>("expected");
    QTest::newRow("first: the nearest card below the draw") << QList<int>{} << 0 << 7 << true << 6;
    QTest::newRow("first: drawn 1 with card 1 found: the lowest card")
        << QList<int>{1} << 0 << 1 << true << 3;
    QTest::newRow("first: drawn 1 with card 1 on the board") << QList<int>{} << 0 << 1 << true
                                                             << 1;
    QTest::newRow("first: nothing below, the nearest above") << QList<int>{1} << 0 << 2 << true
                                                             << 3;
    QTest::newRow("second: the nearest at or above") << QList<int>{} << 3 << 7 << false << 7;
    QTest::newRow("second: the first card is drawn again") << QList<int>{} << 7 << 7 << false
                                                           << 0;
    QTest::newRow("second: nothing at or above") << QList<int>{6} << 3 << 11 << false << 0;
}

void TestComputer::randomCardFromADraw()
{
    QFETCH(QList<int>, foundPairs);
    QFETCH(int, firstCard);
    QFETCH(int, r);
    QFETCH(bool, forFirst);
    QFETCH(int, expected);
    TestFolders folders;
    TLotF window;
    Lay(window, 0, {SideBySide(12), {}, QSet<int>(foundPairs.begin(), foundPairs.end())});
    window.FirstCard = firstCard;
    QCOMPARE(window.PickCardFromDraw(r, forFirst), expected);
}

void TestComputer::randomCardsOfTheLastPair()
{
    TestFolders folders;
    TLotF window;
    Lay(window, 0, {SideBySide(12), {}, {1, 2, 3, 5, 6}}); // only pair 4 (7 and 8) is left
    for (int run = 0; run < 30; ++run) {
        window.FirstCard = window.PickRandomCard(true);
        QVERIFY(window.FirstCard == 7 || window.FirstCard == 8);
        QCOMPARE(window.PickRandomCard(false), window.FirstCard == 7 ? 8 : 7);
    }
}

void TestComputer::computerTurnThroughItsTimers()
{
    TestFolders folders;
    TLotF window;
    Lay(window, 4, {SideBySide(12), {}, {}});
    // Eva misses: the lock stays, the turn passes to the computer and its timer starts.
    window.Image1Click(window.CardImage[1]);
    window.Image1Click(window.CardImage[3]);
    QVERIFY(window.ClickLock);
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(window.CurrentPlayer, 2);
    QCOMPARE(window.TimerPC->Tag, 1);
    window.Image1Click(window.CardImage[5]); // ignored while the computer plays
    QCOMPARE(window.FirstCard, 0);
    QVERIFY(FireTimer(*window.TimerPC));
    QCOMPARE(window.FirstCard, 1);
    QVERIFY(window.TimerPC2->Enabled());
    QVERIFY(FireTimer(*window.TimerPC2));
    QCOMPARE(window.SecondCard, 2);
    QCOMPARE(window.TimerPC->Tag, 2);
    QVERIFY(window.Timer2Karta->Enabled());
    // The table saw the computer's cards as player 2's.
    QVERIFY(window.tblHra->FindKey(1, 2));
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
    Lay(window, 4, {SideBySide(12), {}, {1, 2, 3, 4, 5}});
    window.PairsFound = 5;
    window.Score = {0, 2, 3, 0, 0};
    window.CurrentPlayer = 2;
    window.ClickLock = true;
    window.TimerPC->Tag = 1;
    window.TimerPC->SetEnabled(true);
    QStringList places;
    OnNextModal([&](QWidget* dialog) {
        places << dialog->findChild<QLabel*>(QStringLiteral("L1"))->text();
        CloseBox(dialog);
    });
    QVERIFY(FireTimer(*window.TimerPC));
    QVERIFY(FireTimer(*window.TimerPC2));
    QVERIFY(FireTimer(*window.Timer2Karta));
    QCOMPARE(places, QStringList{QStringLiteral("PC (4)")});
    QVERIFY(!window.GameInProgress);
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
    window.DealBoard(0, true);
    bool announced = false;
    OnNextModal([&](QWidget* dialog) {
        announced = true;
        CloseBox(dialog);
    });
    // Eva always turns the first two cards on the board; the timers run as they would.
    for (int step = 0; step < 2000 && window.GameInProgress; ++step) {
        if (FireTimer(*window.Timer2Karta) || FireTimer(*window.TimerPC) ||
            FireTimer(*window.TimerPC2))
            continue;
        QVERIFY(!window.ClickLock);
        int clicked = 0;
        for (int i = 1; i <= window.CardCount && clicked < 2; ++i)
            if (window.Game.OnBoard(i)) {
                window.Image1Click(window.CardImage[size_t(i)]);
                ++clicked;
            }
    }
    QVERIFY(!window.GameInProgress);
    QTRY_VERIFY(announced);
    QCOMPARE(window.Score[1] + window.Score[2], 6);
    for (TTimer* timer : {window.Timer1Audio, window.Timer2Karta, window.TimerPC, window.TimerPC2})
        QVERIFY(!timer->Enabled());
}

void TestComputer::levelFourPacingLastsOneGame()
{
    TestFolders folders;
    folders.WriteIni("[Hraci]\r\nHracPC1=Eva\r\nHracPC2=PC-podvodn\xEDk\r\n"
                     "[Obrazkove]\r\nDelkaOtoc=2\r\n");
    TLotF window;
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
    window.LayoutAction(QStringLiteral("act_obr_PC_12"))->trigger();
    QCOMPARE(window.Level, 4);
    QCOMPARE(window.TimerPC->Interval(), 100);
    QCOMPARE(window.TimerPC2->Interval(), 100);
    QCOMPARE(window.Timer2Karta->Interval(), 2000); // the evaluation still waits in full
    folders.WriteIni("[Hraci]\r\nHracPC1=Eva\r\nHracPC2=PC-amat\xE9r\r\n"
                     "[Obrazkove]\r\nDelkaOtoc=2\r\n");
    OnNextModal([](QWidget* dialog) { Press(dialog, QStringLiteral("Panel2")); });
    window.LayoutAction(QStringLiteral("act_obr_PC_12"))->trigger();
    QCOMPARE(window.Level, 0);
    QCOMPARE(window.TimerPC->Interval(), 2000);
    QCOMPARE(window.TimerPC2->Interval(), 2000);
}

QTEST_MAIN(TestComputer)
#include "test_computer.moc"
