// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules without a window: the deal, a turn of two cards, and the computer's choices at each
// level on boards laid out by hand. Only the board table needs a folder.
#include "game/BoardTable.h"
#include "game/Computer.h"
#include "game/Deal.h"
#include "game/Game.h"
#include "game/Random.h"
#include "tables/Query.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Pair numbers side by side: positions 1-2 hold pair 1, 3-4 pair 2 …
QList<int> SideBySide(int cards)
{
    QList<int> pairs;
    // Integer division pairs up neighbours: i = 1 and 2 give 1, i = 3 and 4 give 2, so 12 cards
    // give 1,1,2,2,…,6,6. An odd count leaves the last pair number on a single card.
    for (int i = 1; i <= cards; ++i)
        pairs << (i + 1) / 2;
    return pairs;
}

// Turns a list of pair numbers into the 1-based deck that Deal takes: entry 0 stays 0 and is no
// card, so {1, 2, 2, 1} becomes {0, 1, 2, 2, 1}. menuDeal checks the same layout on the real
// deals.
std::vector<int> Deck(const QList<int>& pairs)
{
    std::vector<int> deck(size_t(pairs.size()) + 1, 0);
    for (int i = 1; i <= pairs.size(); ++i)
        deck[size_t(i)] = pairs[i - 1];
    return deck;
}

// Builds the recorded turn counts of a board, one entry per position, with index position − 1.
// Positions not listed stay 0, a position listed twice keeps its last count, and boards larger
// than twelve cards must pass their size.
QList<int> Turns(std::initializer_list<std::pair<int, int>> turned, int cards = 12)
{
    QList<int> turns(cards, 0);
    for (const auto& [position, count] : turned)
        turns[position - 1] = count;
    return turns;
}

// The board table of every laid board: one file for the whole run, refilled for each board
// (opening a new table file costs more than all the rules together).
struct SharedBoardTable
{
    // Members are built in declaration order, so folder exists before table takes a path inside
    // it. Reordering the fields would hand the table a path in a folder not yet made. reference is
    // the same folder as a double-quoted path with an upper-case file name, and it is given to
    // every TComputerChoice.
    SharedBoardTable()
        : table(HraTable(), folder.filePath(QStringLiteral("hra.dat"))),
          reference(QLatin1Char('"') + folder.path() + QStringLiteral("/HRA.DAT\""))
    {
        OpenWorkingTable(table);
    }
    // Declared first, so it is destroyed last, after the table that lives in it.
    QTemporaryDir folder;
    TTable table;
    QString reference;
};

// A function-local static is built on the first call, so a test that never lays a board never
// creates the file. The one instance lives until the program exits.
SharedBoardTable& BoardTable()
{
    static SharedBoardTable shared;
    return shared;
}

// A game of two against the computer on a board written out by the test, with its rows in
// the board table.
struct LaidBoard
{
    // Every board reuses the shared table. It empties it, deals the written pairs and then adds
    // one row per position with its pair, position, turn count and found flag. Found is given per
    // pair number, so both cards of a found pair are marked. turns.value gives 0 past the end, so
    // an empty list means no card was ever turned.
    LaidBoard(const QList<int>& pairs, const QList<int>& turns, const QSet<int>& foundPairs)
        : table(&BoardTable().table)
    {
        // withoutItsTableTheComputerStillPlays closes the shared table. Reopening here keeps the
        // boards that follow working.
        if (!table->Active())
            OpenWorkingTable(*table);
        EmptyBoardTable(*table);
        game.PlayerCount = 2;
        game.Deal(Deck(pairs), int(pairs.size()));
        for (int i = 1; i <= pairs.size(); ++i) {
            const bool found = foundPairs.contains(pairs[i - 1]);
            game.SetFound(i, found);
            AddBoardRow(*table, {pairs[i - 1], i, 0, turns.value(i - 1), found});
        }
    }
    // Builds a fresh chooser on each call from the current state of game and table. A test can
    // change FirstCard or turn a card between calls and the next choice sees it.
    TComputerChoice Choice()
    {
        return TComputerChoice(game, table, &query, BoardTable().reference, random);
    }

    // Points into the shared static; the board does not own it.
    TTable* table;
    TQuery query;
    TGame game;
    QRandomGenerator random;
};
} // namespace

class TestGameRules : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function. It drops the seed source that fixedSeedRepeatsTheGame
    // installs, so later tests do not draw from its counter.
    void cleanup() { SetSeedSource({}); }

    void menuDeal_data();
    void menuDeal();
    void settingsDeal();
    void shuffleMakesThousandTranspositions();
    void fixedSeedRepeatsTheGame();

    void turnSequences_data();
    void turnSequences();
    void lastPairEndsTheGame();
    void ranking_data();
    void ranking();

    void firstCard_data();
    void firstCard();
    void secondCard_data();
    void secondCard();
    void levelThreeSeenCardIsUniform();
    void randomCardFromADraw_data();
    void randomCardFromADraw();
    void randomCardsOfTheLastPair();
    void withoutItsTableTheComputerStillPlays();
};

void TestGameRules::menuDeal_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("pool");
    QTest::addColumn<quint32>("seed");
    // Every row deals at most one card pair per picture of the pool; at 56 cards from 28 pictures
    // every picture must appear.
    QTest::newRow("12 cards of the ten songs") << 12 << 10 << 1u;
    QTest::newRow("20 cards, every song") << 20 << 10 << 7u;
    QTest::newRow("36 cards of a seasonal set") << 36 << 18 << 3u;
    QTest::newRow("56 cards of the children's set") << 56 << 28 << 11u;
}

void TestGameRules::menuDeal()
{
    QFETCH(int, cards);
    QFETCH(int, pool);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const std::vector<int> deck = DealMenuPairs(cards, pool, random);
    // One entry more than cards, because index 0 holds no card.
    QCOMPARE(int(deck.size()), cards + 1);
    QCOMPARE(deck[0], 0);
    QMap<int, int> times;
    for (int i = 1; i <= cards; ++i)
        ++times[deck[size_t(i)]];
    QCOMPARE(times.size(), cards / 2); // distinct pictures, each on exactly two cards
    for (auto it = times.cbegin(); it != times.cend(); ++it) {
        // Picture numbers must come from 1 to pool.
        QVERIFY2(it.key() >= 1 && it.key() <= pool, qPrintable(QString::number(it.key())));
        QCOMPARE(it.value(), 2);
    }
}

void TestGameRules::settingsDeal()
{
    QRandomGenerator random(5);
    // The settings deal takes no pool. For 20 cards the test expects exactly pictures 1 to 10.
    const std::vector<int> deck = DealSettingsPairs(20, random);
    QMap<int, int> times;
    for (int i = 1; i <= 20; ++i)
        ++times[deck[size_t(i)]];
    // QMap keys come out sorted, so this checks both which pictures were dealt and that no other
    // appeared.
    QCOMPARE(times.keys(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int count : times)
        QCOMPARE(count, 2);
}

void TestGameRules::shuffleMakesThousandTranspositions()
{
    // Two draws per transposition: after the shuffle the generator stands 2000 draws on.
    QRandomGenerator shuffled(42);
    // Same seed as shuffled. Drawing 2000 values here and then comparing the next value shows the
    // shuffle drew exactly 2000 times, neither more nor fewer.
    QRandomGenerator counted(42);
    std::vector<int> deck = {0, 1, 1, 2, 2, 3, 3};
    ShuffleByTranspositions(deck, 6, shuffled);
    for (int i = 0; i < 2000; ++i)
        counted.bounded(6);
    QCOMPARE(shuffled.generate(), counted.generate());
    QCOMPARE(deck[0], 0); // entry 0 is no card and never moves
    // After sorting the six cards, the deck must equal the start, so the shuffle only moved cards
    // and lost or doubled none.
    std::sort(deck.begin() + 1, deck.end());
    QCOMPARE(deck, (std::vector<int>{0, 1, 1, 2, 2, 3, 3}));
}

void TestGameRules::fixedSeedRepeatsTheGame()
{
    // The computer's random cards come from the seed source: a fixed one repeats a game.
    auto draws = [] {
        // Twenty cards, none turned or found, so every card is open to a random pick.
        LaidBoard board(SideBySide(20), {}, {});
        QList<int> cards;
        for (int i = 0; i < 8; ++i)
            cards << board.Choice().RandomCard(true);
        return cards;
    };
    quint32 next = 100;
    // The seed source hands out 100, 101, 102, … on each call. Setting next back to 100 replays
    // the same seeds for the second game.
    SetSeedSource([&next] { return next++; });
    const QList<int> first = draws();
    next = 100;
    QCOMPARE(draws(), first);
    // Without this check, a chooser that always gave the same card would pass the comparison
    // trivially.
    QVERIFY2(QSet<int>(first.begin(), first.end()).size() > 1, "every draw gave the same card");
}

void TestGameRules::turnSequences_data()
{
    // Two players on twelve cards laid side by side (1-2 are pair 1, 3-4 pair 2 …). Each step
    // turns a card ("5"), evaluates ("E"), or asks what a click would turn ("?5=none").
    QTest::addColumn<QStringList>("steps");
    // player is who is on turn at the end, scores is players 1 and 2, and found lists the found
    // positions in ascending order.
    QTest::addColumn<int>("player");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("a pair scores, the player goes on")
        << QStringList{"1", "2", "E"} << 1 << QList<int>{1, 0} << QList<int>{1, 2};
    QTest::newRow("a miss passes the turn, the cards turn back")
        << QStringList{"1", "3", "E", "?1=first", "?3=first"} << 2 << QList<int>{0, 0}
        << QList<int>{};
    QTest::newRow("the turned card cannot be turned again")
        << QStringList{"1", "?1=none", "?2=second"} << 1 << QList<int>{0, 0} << QList<int>{};
    QTest::newRow("a third card waits for the evaluation, then turns first")
        << QStringList{"1", "3", "?5=none", "E", "?5=first", "5", "6", "E"} << 2 << QList<int>{0, 1}
        << QList<int>{5, 6};
    QTest::newRow("a found card is out of the game")
        << QStringList{"1", "2", "E", "?1=none", "?2=none"} << 1 << QList<int>{1, 0}
        << QList<int>{1, 2};
    QTest::newRow("after player 2 misses, player 1 is on turn again")
        << QStringList{"1", "3", "E", "5", "7", "E"} << 1 << QList<int>{0, 0} << QList<int>{};
}

void TestGameRules::turnSequences()
{
    QFETCH(QStringList, steps);
    QFETCH(int, player);
    QFETCH(QList<int>, scores);
    QFETCH(QList<int>, found);
    TGame game;
    game.PlayerCount = 2;
    game.ResetScores(2);
    game.Deal(Deck(SideBySide(12)), 12);
    // Maps the answer written after "=" in a "?" step to the value ClickTurns must return.
    const QMap<QString, TClickTurns> answers = {{"none", TClickTurns::Nothing},
                                                {"first", TClickTurns::FirstCard},
                                                {"second", TClickTurns::SecondCard}};
    for (const QString& step : steps) {
        if (step == QLatin1String("E")) {
            game.Evaluate();
        } else if (step.startsWith(QLatin1Char('?'))) {
            const QStringList parts = step.mid(1).split(QLatin1Char('='));
            QVERIFY2(game.ClickTurns(parts[0].toInt()) == answers[parts[1]], qPrintable(step));
        } else if (game.ClickTurns(step.toInt()) == TClickTurns::FirstCard) {
            game.TurnFirst(step.toInt());
        } else {
            QVERIFY2(game.ClickTurns(step.toInt()) == TClickTurns::SecondCard, qPrintable(step));
            game.TurnSecond(step.toInt());
        }
    }
    QCOMPARE(game.CurrentPlayer, player);
    QCOMPARE((QList<int>{game.Score[1], game.Score[2]}), scores);
    QList<int> foundNow;
    for (int p = 1; p <= 12; ++p)
        if (game.IsFound(p))
            foundNow << p;
    QCOMPARE(foundNow, found);
    // Each found pair accounts for two found positions.
    QCOMPARE(game.PairsFound, int(found.size()) / 2);
}

void TestGameRules::lastPairEndsTheGame()
{
    TGame game;
    game.PlayerCount = 3;
    game.ResetScores(3);
    // Positions 2 and 3 hold pair 2, and 1 and 4 hold pair 1, so player 3 finds both pairs in two
    // turns.
    game.Deal(Deck({1, 2, 2, 1}), 4);
    // Set directly so the result must name player 3 and not the default player.
    game.CurrentPlayer = 3;
    game.TurnFirst(2);
    game.TurnSecond(3);
    TTurnResult turn = game.Evaluate();
    QVERIFY(turn.pair && !turn.gameOver);
    QCOMPARE(turn.pairNumber, 2);
    // score is the scoring player's running total: 1 after the first pair, 2 after the last.
    QCOMPARE(turn.score, 1);
    game.TurnFirst(1);
    game.TurnSecond(4);
    turn = game.Evaluate();
    QVERIFY(turn.pair && turn.gameOver);
    QCOMPARE(turn.player, 3);
    QCOMPARE(turn.score, 2);
    // The announcement still knows whose last turn it was and which cards it turned.
    QCOMPARE(game.CurrentPlayer, 3);
    QCOMPARE(game.FirstCard, 1);
    QCOMPARE(game.SecondCard, 4);
}

void TestGameRules::ranking_data()
{
    QTest::addColumn<int>("players");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QStringList>("order");
    // Slots 1 to 4 are A to D. Higher score ranks first; row "8 and 10" puts B ahead of A.
    QTest::newRow("8 and 10") << 2 << QList<int>{8, 10, 0, 0} << QStringList{"B", "A", "C", "D"};
    QTest::newRow("equal scores keep the order of play")
        << 2 << QList<int>{3, 3, 0, 0} << QStringList{"A", "B", "C", "D"};
    QTest::newRow("three with 4 each") << 3 << QList<int>{4, 4, 4, 0}
                                       << QStringList{"A", "B", "C", "D"};
    QTest::newRow("5, 7, 7, 5") << 4 << QList<int>{5, 7, 7, 5} << QStringList{"B", "C", "A", "D"};
    // C holds 9 but plays in no game of two, so it stays third behind the two players ranked by
    // score.
    QTest::newRow("slots beyond the players stay put")
        << 2 << QList<int>{1, 2, 9, 0} << QStringList{"B", "A", "C", "D"};
}

void TestGameRules::ranking()
{
    QFETCH(int, players);
    QFETCH(QList<int>, scores);
    QFETCH(QStringList, order);
    // Slot 0 stays empty, so that A to D sit at slots 1 to 4.
    const std::array<QString, 5> names = {QString(), "A", "B", "C", "D"};
    const std::array<int, 5> score = {0, scores[0], scores[1], scores[2], scores[3]};
    const auto ranked = RankPlayers(names, score, players);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(ranked[size_t(i)].name, order[i]);
        // The letter picks the slot: 'B' − 'A' + 1 = 2. Each ranked entry must carry the score of
        // the player it names.
        QCOMPARE(ranked[size_t(i)].score, score[size_t(order[i][0].unicode() - 'A' + 1)]);
    }
}

void TestGameRules::firstCard_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("pairs");
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<QList<int>>("foundPairs");
    QTest::addColumn<int>("expected"); // 0: at random, not from memory
    const QList<int> twelve = SideBySide(12);
    const QList<int> twenty = SideBySide(20);
    // Each row lays a board by hand and states which first card the level must pick every time, or
    // 0 when the pick must vary.
    QTest::newRow("level 1: nothing turned twice yet")
        << 1 << twelve << Turns({{1, 1}, {2, 1}}) << QList<int>{} << 0;
    QTest::newRow("level 1: 3 and 3 turns are not enough")
        << 1 << twelve << Turns({{3, 3}, {4, 3}}) << QList<int>{} << 0;
    QTest::newRow("level 1: 3 and 4 turns are remembered")
        << 1 << twelve << Turns({{3, 3}, {4, 4}}) << QList<int>{} << 3;
    QTest::newRow("level 2: 2 and 2 turns are remembered")
        << 2 << twelve << Turns({{5, 2}, {6, 2}}) << QList<int>{} << 5;
    QTest::newRow("level 2: 1 and 5 turns are not")
        << 2 << twelve << Turns({{5, 1}, {6, 5}}) << QList<int>{} << 0;
    // On twenty cards pair 9 sits at 17 and 18 with 5 turns each, and pair 4 at 7 and 8 with 4
    // each. Levels 1 to 3 must take position 7, the lower card of the two remembered pairs.
    for (int level : {1, 2, 3})
        QTest::newRow(qPrintable(QStringLiteral("level %1: of pairs 4 and 9 the lower").arg(level)))
            << level << twenty << Turns({{17, 5}, {18, 5}, {7, 4}, {8, 4}}, 20) << QList<int>{}
            << 7;
    QTest::newRow("level 1: a found pair is never remembered")
        << 1 << twelve << Turns({{1, 5}, {2, 5}}) << QList<int>{1} << 0;
    // Positions 1, 3, 5 and 7 show one card each of pairs 1 to 4. Pair 5 at 9 and 10 is the first
    // pair with no card seen, so 9 is expected.
    QTest::newRow("level 3: 4 seen cards of 12: lower card of the first unseen pair")
        << 3 << twelve << Turns({{1, 1}, {3, 1}, {5, 1}, {7, 1}}) << QList<int>{} << 9;
    // With 9 also seen, no pair is fully unseen, and 2 is the lowest position never turned.
    QTest::newRow("level 3: 5 seen cards of 12: the first unseen card")
        << 3 << twelve << Turns({{1, 1}, {3, 1}, {5, 1}, {7, 1}, {9, 1}}) << QList<int>{} << 2;
    // All twelve cards seen once and pair 1 found, so position 3, the lower card of pair 2, is
    // expected.
    QTest::newRow("level 3: every card seen, a pair is remembered") << 3 << twelve
                                                                    << Turns({{1, 1},
                                                                              {2, 1},
                                                                              {3, 1},
                                                                              {4, 1},
                                                                              {5, 1},
                                                                              {6, 1},
                                                                              {7, 1},
                                                                              {8, 1},
                                                                              {9, 1},
                                                                              {10, 1},
                                                                              {11, 1},
                                                                              {12, 1}})
                                                                    << QList<int>{1} << 3;
    // Pairs 1 and 2 sit at positions 1, 2, 3 and 6 and are found. Position 4 is the lowest card
    // still on the board.
    QTest::newRow("level 4: cards 1 to 3 found, takes 4")
        << 4 << QList<int>{1, 1, 2, 3, 3, 2, 4, 4, 5, 5, 6, 6} << QList<int>(12, 0)
        << QList<int>{1, 2} << 4;
}

void TestGameRules::firstCard()
{
    QFETCH(int, level);
    QFETCH(QList<int>, pairs);
    QFETCH(QList<int>, turns);
    QFETCH(QList<int>, foundPairs);
    QFETCH(int, expected);
    LaidBoard board(pairs, turns, QSet<int>(foundPairs.begin(), foundPairs.end()));
    QSet<int> chosen;
    // Forty calls: a remembered card must come every time, while a random choice is expected to
    // show at least two different cards.
    for (int run = 0; run < 40; ++run) {
        const int card = board.Choice().FirstCardOfLevel(level);
        QVERIFY(board.game.OnBoard(card));
        chosen << card;
    }
    if (expected)
        QCOMPARE(chosen, QSet<int>{expected});
    else
        QVERIFY2(chosen.size() > 1, "chosen from memory, not at random");
}

void TestGameRules::secondCard_data()
{
    QTest::addColumn<int>("level");
    // Position 1's count already includes the turn just made, so 1 means only now.
    QTest::addColumn<QList<int>>("turns"); // as recorded after the first card (position 1)
    QTest::addColumn<int>("expected");     // 0: at random
    // The first card is at position 1, its partner at 2.
    QTest::newRow("level 1: first turned now (1), partner 5 times")
        << 1 << Turns({{1, 1}, {2, 5}}) << 0;
    // Trace: the first card had one earlier turn and its partner four, so level 1 takes the
    // partner at 2.
    QTest::newRow("level 1: first 2, partner 4: taken") << 1 << Turns({{1, 2}, {2, 4}}) << 2;
    QTest::newRow("level 2: first 1, partner 2: taken") << 2 << Turns({{1, 1}, {2, 2}}) << 2;
    QTest::newRow("level 2: first 1, partner 1: not") << 2 << Turns({{1, 1}, {2, 1}}) << 0;
    QTest::newRow("level 3: partner turned once before") << 3 << Turns({{1, 1}, {2, 1}}) << 2;
    // Level 4 takes the partner even though position 2 was never turned.
    QTest::newRow("level 4: partner never turned") << 4 << Turns({{1, 1}}) << 2;
    QTest::newRow("level 3: nothing else seen: random") << 3 << Turns({{1, 1}}) << 0;
}

void TestGameRules::secondCard()
{
    QFETCH(int, level);
    QFETCH(QList<int>, turns);
    QFETCH(int, expected);
    LaidBoard board(SideBySide(12), turns, {});
    // Turns position 1 so that the second choice has a first card to match.
    board.game.TurnFirst(1);
    QSet<int> chosen;
    for (int run = 0; run < 40; ++run) {
        const int card = board.Choice().SecondCardOfLevel(level);
        // The card already turned must never be offered again.
        QVERIFY(card != 1);
        QVERIFY(board.game.OnBoard(card));
        chosen << card;
    }
    if (expected)
        QCOMPARE(chosen, QSet<int>{expected});
    else
        QVERIFY2(chosen.size() > 1, "the partner came from memory");
}

void TestGameRules::levelThreeSeenCardIsUniform()
{
    // The first card's partner (2) was never turned; cards 5, 8 and 11 were.
    LaidBoard board(SideBySide(12), Turns({{1, 1}, {5, 1}, {8, 2}, {11, 1}}), {});
    board.game.TurnFirst(1);
    QMap<int, int> times;
    // 600 picks over three cards expect about 200 each; the bound below allows chance spread.
    for (int run = 0; run < 600; ++run)
        ++times[board.Choice().SecondCardOfLevel(3)];
    QCOMPARE(times.keys(), (QList<int>{5, 8, 11}));
    for (int count : times) // 200 expected each; far below 140 would not be uniform
        QVERIFY2(count > 140, qPrintable(QString::number(count)));
}

void TestGameRules::randomCardFromADraw_data()
{
    QTest::addColumn<QList<int>>("foundPairs");
    QTest::addColumn<int>("firstCard");
    QTest::addColumn<int>("r");
    QTest::addColumn<bool>("forFirst");
    QTest::addColumn<int>("expected");
    // Expected 0 here means the draw yields no card. Twelve cards laid side by side; found pairs
    // take both their cards off the board.
    QTest::newRow("first: the nearest card below the draw") << QList<int>{} << 0 << 7 << true << 6;
    // Pair 1 found removes cards 1 and 2, so the lowest card left, 3, is expected.
    QTest::newRow("first: drawn 1 with card 1 found: the lowest card")
        << QList<int>{1} << 0 << 1 << true << 3;
    QTest::newRow("first: drawn 1 with card 1 on the board") << QList<int>{} << 0 << 1 << true << 1;
    QTest::newRow("first: nothing below, the nearest above")
        << QList<int>{1} << 0 << 2 << true << 3;
    QTest::newRow("second: the nearest at or above") << QList<int>{} << 3 << 7 << false << 7;
    QTest::newRow("second: the first card is drawn again") << QList<int>{} << 7 << 7 << false << 0;
    // Pair 6 found removes 11 and 12, so a draw of 11 finds no card at or above it.
    QTest::newRow("second: nothing at or above") << QList<int>{6} << 3 << 11 << false << 0;
}

void TestGameRules::randomCardFromADraw()
{
    QFETCH(QList<int>, foundPairs);
    QFETCH(int, firstCard);
    QFETCH(int, r);
    QFETCH(bool, forFirst);
    QFETCH(int, expected);
    LaidBoard board(SideBySide(12), {}, QSet<int>(foundPairs.begin(), foundPairs.end()));
    // Set without TurnFirst; 0 stands for no first card for the draws of a first card.
    board.game.FirstCard = firstCard;
    QCOMPARE(board.Choice().CardFromDraw(r, forFirst), expected);
}

void TestGameRules::randomCardsOfTheLastPair()
{
    // Pairs 1, 2, 3, 5 and 6 found leave only positions 7 and 8 on the board.
    LaidBoard board(SideBySide(12), {}, {1, 2, 3, 5, 6}); // only pair 4 (7 and 8) is left
    for (int run = 0; run < 30; ++run) {
        // Storing the pick as FirstCard lets the second draw see which card is taken and return
        // the other.
        board.game.FirstCard = board.Choice().RandomCard(true);
        QVERIFY(board.game.FirstCard == 7 || board.game.FirstCard == 8);
        QCOMPARE(board.Choice().RandomCard(false), board.game.FirstCard == 7 ? 8 : 7);
    }
}

void TestGameRules::withoutItsTableTheComputerStillPlays()
{
    // A board table that could not be opened: every level still turns cards of the board.
    LaidBoard board(SideBySide(12), Turns({{3, 4}, {4, 4}}), {1});
    // Closing stands for a table that could not be opened; the next LaidBoard reopens it.
    board.table->Close();
    // Level 0 is included as well as 1 to 4.
    for (int level = 0; level <= 4; ++level) {
        // Cleared so that each level chooses a new first card, not a second.
        board.game.FirstCard = 0;
        const int first = board.Choice().FirstCardOfLevel(level);
        QVERIFY2(board.game.OnBoard(first), qPrintable(QString::number(level)));
        board.game.TurnFirst(first);
        const int second = board.Choice().SecondCardOfLevel(level);
        QVERIFY2(board.game.OnBoard(second) && second != first, qPrintable(QString::number(level)));
        board.game.SetFound(first, false);
    }
}

QTEST_GUILESS_MAIN(TestGameRules)
#include "test_game_rules.moc"
