// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
// Table store figures: every statement the computer opponent sends, made by the functions the
// game makes them with, on a full board halfway through a game; and a deal's emptying and
// refilling of the board table. Each beside the same work over a plain vector.
#include "Figures.h"

#include "game/BoardTable.h"
#include "game/Strategies.h"
#include "tables/Query.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kCards = 56;
constexpr int kPairs = kCards / 2;
constexpr int kStatementRuns = 501;
constexpr int kDealRuns = 201;
// The direct computations take well under a microsecond; they are timed in batches.
constexpr int kBatch = 1000;

struct TCard
{
    int pair;
    int position;
    int turns;
    int found;
};

// Keeps the compiler from dropping or hoisting work whose result the bench never uses.
template <class T> void Keep(T& value)
{
    asm volatile("" : : "g"(&value) : "memory");
}

// A board halfway through a game, such that every statement finds a row: pairs 1-3 found,
// 4-5 turned often (remembered from level 1 up), 6-7 twice each (level 2), 8-9 once each
// (level 3), 10-14 one card once, the rest never turned. The pairs lie shuffled.
constexpr int kOftenTurnedPair = 4;
constexpr int kHalfSeenPair = 10;

std::vector<TCard> HalfPlayedBoard()
{
    std::vector<int> pairs;
    for (int pair = 1; pair <= kPairs; ++pair)
        pairs.insert(pairs.end(), {pair, pair});
    std::shuffle(pairs.begin(), pairs.end(), std::mt19937(11));
    std::vector<TCard> cards;
    std::array<bool, kPairs + 1> partnerPlaced{};
    for (int i = 0; i < kCards; ++i) {
        const int pair = pairs[size_t(i)];
        const bool second = partnerPlaced[size_t(pair)];
        partnerPlaced[size_t(pair)] = true;
        int turns = 0;
        if (pair <= 3)
            turns = 2;
        else if (pair <= 5)
            turns = second ? 4 : 3;
        else if (pair <= 7)
            turns = 2;
        else if (pair <= 9)
            turns = 1;
        else if (pair <= 14)
            turns = second ? 0 : 1;
        cards.push_back({pair, i + 1, turns, pair <= 3 ? 1 : 0});
    }
    return cards;
}

void Fill(TTable& hra, const std::vector<TCard>& cards)
{
    for (const TCard& card : cards)
        AddBoardRow(hra, {card.pair, card.position, 0, card.turns, card.found != 0});
}

void Empty(TTable& hra)
{
    EmptyBoardTable(hra);
}

// One statement as the opponent sends it: new text line by line, open, read the first row.
int RunStatement(TQuery& q1, const QStringList& lines, const QString& field)
{
    q1.ClearSQL();
    for (const QString& line : lines)
        q1.AddLine(line);
    q1.Open();
    return q1.Eof() ? 0 : q1.FieldAsInteger(field);
}

struct TPairSummary
{
    int sum = 0;
    int minTurns = 1 << 30;
    int minPosition = 1 << 30;
    int found = 0;
};

std::array<TPairSummary, kPairs + 1> Summarise(const std::vector<TCard>& cards)
{
    std::array<TPairSummary, kPairs + 1> pairs{};
    for (const TCard& card : cards) {
        TPairSummary& pair = pairs[size_t(card.pair)];
        pair.sum += card.turns;
        pair.minTurns = std::min(pair.minTurns, card.turns);
        pair.minPosition = std::min(pair.minPosition, card.position);
        pair.found = std::max(pair.found, card.found);
    }
    return pairs;
}

// The first pair (by number) not found whose turn counts are all above `minAbove` and add up
// to `sumAtLeast`; only `onlyPair` when it is given.
int DirectRememberedPair(const std::vector<TCard>& cards, int minAbove, int sumAtLeast,
                         int onlyPair = 0)
{
    const auto pairs = Summarise(cards);
    for (int pair = 1; pair <= kPairs; ++pair) {
        const TPairSummary& s = pairs[size_t(pair)];
        if (s.minTurns > minAbove && s.sum >= sumAtLeast && s.found == 0 &&
            (onlyPair == 0 || pair == onlyPair))
            return pair;
    }
    return 0;
}

int DirectSeenCount(const std::vector<TCard>& cards)
{
    return int(std::count_if(cards.begin(), cards.end(),
                             [](const TCard& card) { return card.turns > 0; }));
}

int DirectUnseenPair(const std::vector<TCard>& cards)
{
    const auto pairs = Summarise(cards);
    for (int pair = 1; pair <= kPairs; ++pair) {
        const TPairSummary& s = pairs[size_t(pair)];
        if (s.sum == 0 && s.found == 0)
            return s.minPosition;
    }
    return 0;
}

int DirectUnseenCard(const std::vector<TCard>& cards)
{
    for (const TCard& card : cards) {
        if (card.turns == 0 && card.found == 0)
            return card.position;
    }
    return 0;
}

int DirectSeenCardBesides(const std::vector<TCard>& cards, int firstCard)
{
    for (const TCard& card : cards) {
        if (card.turns > 0 && card.found == 0 && card.position != firstCard)
            return card.position;
    }
    return 0;
}

using TDirect = std::function<int(const std::vector<TCard>&)>;

double DirectMicroseconds(const std::vector<TCard>& board, const TDirect& compute)
{
    std::vector<TCard> cards = board;
    return MedianMicroseconds(kStatementRuns,
                              [&] {
                                  for (int i = 0; i < kBatch; ++i) {
                                      Keep(cards);
                                      int result = compute(cards);
                                      Keep(result);
                                  }
                              }) /
           kBatch;
}

void PrintBeside(const QString& name, double tableUs, double directUs, const QString& goal)
{
    PrintFigure(name, tableUs, QStringLiteral("us"),
                QStringLiteral("%1; x%2 of a plain vector (%3 us)")
                    .arg(goal)
                    .arg(directUs > 0 ? tableUs / directUs : 0, 0, 'f', 0)
                    .arg(directUs, 0, 'f', 3));
}

} // namespace

void BenchTables()
{
    QTemporaryDir folder;
    const QString tempFolder = folder.path() + QLatin1Char('/');
    const std::vector<TCard> cards = HalfPlayedBoard();

    TTable hra(HraTable(), tempFolder + QStringLiteral("hra.dat"));
    hra.CreateTable();
    hra.Open();
    Fill(hra, cards);

    // Named as the game names its board table in the statements.
    const QString board = QLatin1Char('"') + tempFolder + QStringLiteral("HRA.DAT\"");
    // The first card of the second-card statements: one of a pair turned often; of the
    // level 3 spare turn: a card seen once.
    const int pair = kOftenTurnedPair;
    const int firstCard = std::find_if(cards.begin(), cards.end(), [](const TCard& card) {
                              return card.pair == kHalfSeenPair && card.turns > 0;
                          })->position;
    struct TStatement
    {
        QString name;
        QStringList lines;
        QString field;
        TDirect direct;
    };
    using Cards = const std::vector<TCard>&;
    const TStatement statements[] = {
        {QStringLiteral("L1 first card: remembered pairs"),
         Strategy::PairSummary(board, Strategy::FirstCardHaving(1)), QStringLiteral("CISLO_PARU"),
         [](Cards c) { return DirectRememberedPair(c, 2, 7); }},
        {QStringLiteral("L2 first card: remembered pairs"),
         Strategy::PairSummary(board, Strategy::FirstCardHaving(2)), QStringLiteral("CISLO_PARU"),
         [](Cards c) { return DirectRememberedPair(c, 1, 4); }},
        {QStringLiteral("L3 first card: remembered pairs"),
         Strategy::PairSummary(board, Strategy::FirstCardHaving(3)), QStringLiteral("CISLO_PARU"),
         [](Cards c) { return DirectRememberedPair(c, 0, 2); }},
        {QStringLiteral("L3 first card: seen-card count"), Strategy::SeenCardCount(board),
         QStringLiteral("POC"), DirectSeenCount},
        {QStringLiteral("L3 first card: unseen pairs"), Strategy::UnseenPairs(board),
         QStringLiteral("PORADI"), DirectUnseenPair},
        {QStringLiteral("L3 first card: unseen cards"), Strategy::UnseenCards(board),
         QStringLiteral("CISLO_PORADI"), DirectUnseenCard},
        {QStringLiteral("L1 second card: partner remembered"),
         Strategy::PairSummary(board, Strategy::SecondCardHaving(1, pair)),
         QStringLiteral("CISLO_PARU"),
         [pair](Cards c) { return DirectRememberedPair(c, 1, 6, pair); }},
        {QStringLiteral("L2 second card: partner remembered"),
         Strategy::PairSummary(board, Strategy::SecondCardHaving(2, pair)),
         QStringLiteral("CISLO_PARU"),
         [pair](Cards c) { return DirectRememberedPair(c, 0, 3, pair); }},
        {QStringLiteral("L3 second card: partner remembered"),
         Strategy::PairSummary(board, Strategy::SecondCardHaving(3, pair)),
         QStringLiteral("CISLO_PARU"),
         [pair](Cards c) { return DirectRememberedPair(c, 0, 2, pair); }},
        {QStringLiteral("L3 second card: other seen cards"),
         Strategy::SeenCardsBesides(board, firstCard), QStringLiteral("CISLO_PORADI"),
         [firstCard](Cards c) { return DirectSeenCardBesides(c, firstCard); }},
    };

    TQuery q1;
    for (const TStatement& statement : statements) {
        // The table and the vector must agree, and find a row, or the comparison means nothing.
        const int viaTable = RunStatement(q1, statement.lines, statement.field);
        const int direct = statement.direct(cards);
        const QString agreement =
            viaTable == direct && viaTable != 0
                ? QString()
                : QStringLiteral(" MISMATCH %1 vs %2").arg(viaTable).arg(direct);
        const double tableUs = MedianMicroseconds(
            kStatementRuns, [&] { RunStatement(q1, statement.lines, statement.field); });
        PrintBeside(QStringLiteral("%1 (median of %2)").arg(statement.name).arg(kStatementRuns),
                    tableUs, DirectMicroseconds(cards, statement.direct),
                    QStringLiteral("goal < 100 us") + agreement);
    }
    q1.Close();

    const double dealUs = MedianMicroseconds(kDealRuns, [&] {
        Empty(hra);
        Fill(hra, cards);
    });
    std::vector<TCard> plain = cards;
    const double plainUs =
        MedianMicroseconds(kDealRuns,
                           [&] {
                               for (int i = 0; i < kBatch; ++i) {
                                   plain.clear();
                                   Keep(plain);
                                   plain.insert(plain.end(), cards.begin(), cards.end());
                                   Keep(plain);
                               }
                           }) /
        kBatch;
    PrintBeside(QStringLiteral("empty + refill hra 56 rows (median of %1)").arg(kDealRuns), dealUs,
                plainUs, QStringLiteral("goal < 5000 us"));
    hra.Close();
}
