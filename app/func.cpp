#include "app/func.h"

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
