#include "app/func.h"

#include "platform/Shell.h"

#include <QCoreApplication>

#include <QRandomGenerator>
#include <algorithm>

QPoint CardPositionAfterResize(int position, int columnCount, int cardCount, QSize windowSize)
{
    constexpr int kCell = 95;      // distance between cards
    constexpr int kCardSpan = 97;  // what the centring reckons a card takes
    // Integer division rounds toward zero, as the grid has always been placed. The column
    // count stands in both formulas: the board is centred as if it were square.
    const int x0 = (windowSize.width() - columnCount * kCardSpan) / 2 - 4;
    int y0 = (windowSize.height() - columnCount * kCardSpan) / 2 - 30;
    if (cardCount > 30)
        y0 += 35;
    const int index = position - 1;
    return {(index % columnCount) * kCell + x0, (index / columnCount) * kCell + y0};
}

QPoint CardGridOrigin(int layout, int columnCount, int cardCount, QSize windowSize)
{
    QPoint origin = CardPositionAfterResize(1, columnCount, cardCount, windowSize);
    // The centring counts columns in both directions; these layouts are set right by hand.
    switch (layout) {
    case 4:
        origin.ry() -= 45;
        break;
    case 5:
        origin.ry() += 90;
        break;
    case 6:
        origin.ry() += 45;
        break;
    default:
        break;
    }
    return origin;
}

void ShuffleByTranspositions(std::vector<int>& deck, int count, QRandomGenerator& random)
{
    for (int swap = 0; swap < 1000; ++swap) {
        const int a = 1 + int(random.bounded(count));
        const int b = 1 + int(random.bounded(count));
        std::swap(deck[size_t(a)], deck[size_t(b)]);
    }
}

std::vector<int> DealMenuPairs(int cardCount, int pool, QRandomGenerator& random)
{
    const int half = cardCount / 2;
    std::vector<int> deck(size_t(cardCount) + 1, 0);
    std::vector<bool> chosen(size_t(pool) + 1, false);
    for (int k = 1; k <= half && k <= pool; ++k) {
        int r = 0;
        do
            r = 1 + int(random.bounded(pool));
        while (chosen[size_t(r)]);
        chosen[size_t(r)] = true;
        deck[size_t(k)] = r;
        deck[size_t(half + k)] = r;
    }
    ShuffleByTranspositions(deck, cardCount, random);
    return deck;
}

std::vector<int> DealSettingsPairs(int cardCount, QRandomGenerator& random)
{
    std::vector<int> deck(size_t(cardCount) + 1, 0);
    for (int i = 1; i <= cardCount; ++i)
        deck[size_t(i)] = (i + 1) / 2;
    ShuffleByTranspositions(deck, cardCount, random);
    return deck;
}

std::array<RankedPlayer, 4> RankPlayers(const std::array<QString, 5>& names,
                                        const std::array<int, 5>& scores, int playerCount)
{
    std::array<RankedPlayer, 4> ranked;
    for (int i = 0; i < 4; ++i)
        ranked[size_t(i)] = {names[size_t(i) + 1], scores[size_t(i) + 1]};
    // Bubble sort that swaps only on a strictly higher score: ties stay in the order of play.
    const int count = std::clamp(playerCount, 0, 4);
    for (int pass = 0; pass + 1 < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i)
            if (ranked[size_t(i) + 1].score > ranked[size_t(i)].score)
                std::swap(ranked[size_t(i)], ranked[size_t(i) + 1]);
    return ranked;
}

FittedPicture FitPictureInCell(QSize picture)
{
    constexpr int kCell = 90;
    const int side = std::min(picture.height(), kCell);
    if (picture.width() <= 0 || picture.height() <= 0 || side <= 0)
        return {QSize(kCell, kCell), QPoint(0, 0)};
    if (picture.height() > picture.width()) {
        const int width = int(picture.width() / (double(picture.height()) / side));
        return {QSize(width, side), QPoint((side - width) / 2, 0)};
    }
    const int height = int(picture.height() / (double(picture.width()) / side));
    return {QSize(side, height), QPoint(0, (side - height) / 2)};
}

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("vorizi"));
    SetApplicationTitle(QStringLiteral("Rodinné vorizi"));
    SetApplicationHelpFile(QStringLiteral("vorizi.html"));
}
