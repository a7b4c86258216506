// Table store figures: the opponent's four statement shapes on a full board, and a deal's
// emptying and refilling of the board table, each beside the same work over a plain vector.
#include "Figures.h"

#include "tables/Query.h"
#include "tables/Table.h"
#include "tables/TableDefs.h"

#include <QTemporaryDir>
#include <algorithm>
#include <array>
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

// A board halfway through a game: pairs shuffled, earlier positions turned more often, three
// pairs already found.
std::vector<TCard> HalfPlayedBoard()
{
    std::vector<int> pairs;
    for (int pair = 1; pair <= kPairs; ++pair)
        pairs.insert(pairs.end(), {pair, pair});
    std::shuffle(pairs.begin(), pairs.end(), std::mt19937(11));
    std::vector<TCard> cards;
    for (int i = 0; i < kCards; ++i) {
        const int pair = pairs[size_t(i)];
        cards.push_back({pair, i + 1, i < 30 ? i % 4 : 0, pair <= 3 ? 1 : 0});
    }
    return cards;
}

void Fill(TTable& hra, const std::vector<TCard>& cards)
{
    for (const TCard& card : cards) {
        hra.Insert();
        hra.SetField(QStringLiteral("CISLO_PARU"), card.pair);
        hra.SetField(QStringLiteral("CISLO_PORADI"), card.position);
        hra.SetField(QStringLiteral("HRAC"), 0);
        hra.SetField(QStringLiteral("POCET_OTOC"), card.turns);
        hra.SetField(QStringLiteral("UHADNUTA"), card.found);
        hra.Post();
    }
}

void Empty(TTable& hra)
{
    hra.First();
    while (!hra.Eof())
        hra.Delete();
}

// One statement as the opponent sends it: close, new text line by line, open, read the
// first row.
int RunStatement(TQuery& q1, const QStringList& lines, const QString& field)
{
    q1.Close();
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

int DirectRememberedPair(const std::vector<TCard>& cards)
{
    const auto pairs = Summarise(cards);
    for (int pair = 1; pair <= kPairs; ++pair) {
        const TPairSummary& s = pairs[size_t(pair)];
        if (s.minTurns > 0 && s.sum >= 2 && s.found == 0)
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

double DirectMicroseconds(const std::vector<TCard>& board,
                          int (*compute)(const std::vector<TCard>&))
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
    const QString board = QLatin1Char('"') + tempFolder + QStringLiteral("HRA.DAT\"");
    const std::vector<TCard> cards = HalfPlayedBoard();

    TTable hra(HraTable(), tempFolder + QStringLiteral("hra.dat"));
    hra.CreateTable();
    hra.Open();
    Fill(hra, cards);

    const QString summary = QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, "
                                           "MIN(POCET_OTOC) as POCMIN, MAX(UHADNUTA) as UH from ") +
                            board + QLatin1Char(' ');
    const QString unseenPairs = QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, "
                                               "MIN(CISLO_PORADI) as PORADI, MAX(UHADNUTA) as UH "
                                               "from ") +
                                board + QLatin1Char(' ');
    struct TShape
    {
        QString name;
        QStringList lines;
        QString field;
        int (*direct)(const std::vector<TCard>&);
    };
    const TShape shapes[] = {
        {QStringLiteral("1 remembered pairs (level 3)"),
         {summary, QStringLiteral("GROUP BY CISLO_PARU  "),
          QStringLiteral("HAVING POCMIN>0 and POC1>=2 and UH=0"),
          QStringLiteral("ORDER BY CISLO_PARU ")},
         QStringLiteral("CISLO_PARU"),
         DirectRememberedPair},
        {QStringLiteral("2 seen-card count"),
         {QStringLiteral("select count(POCET_OTOC) as POC from ") + board +
          QStringLiteral(" where POCET_OTOC>0")},
         QStringLiteral("POC"),
         DirectSeenCount},
        {QStringLiteral("3 unseen pairs"),
         {unseenPairs, QStringLiteral("GROUP BY CISLO_PARU  "),
          QStringLiteral("HAVING POC1=0 and UH=0"), QStringLiteral("ORDER BY CISLO_PARU ")},
         QStringLiteral("PORADI"),
         DirectUnseenPair},
        {QStringLiteral("4 unseen cards"),
         {QStringLiteral("select CISLO_PARU, CISLO_PORADI, POCET_OTOC, UHADNUTA from ") + board +
              QLatin1Char(' '),
          QStringLiteral("where POCET_OTOC=0 and UHADNUTA=0")},
         QStringLiteral("CISLO_PORADI"),
         DirectUnseenCard},
    };

    TQuery q1;
    for (const TShape& shape : shapes) {
        // The table and the vector must agree, or the comparison means nothing.
        const int viaTable = RunStatement(q1, shape.lines, shape.field);
        const int direct = shape.direct(cards);
        const QString agreement =
            viaTable == direct ? QString()
                               : QStringLiteral(" MISMATCH %1 vs %2").arg(viaTable).arg(direct);
        const double tableUs =
            MedianMicroseconds(kStatementRuns, [&] { RunStatement(q1, shape.lines, shape.field); });
        PrintBeside(QStringLiteral("shape %1 (median of %2)").arg(shape.name).arg(kStatementRuns),
                    tableUs, DirectMicroseconds(cards, shape.direct),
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
