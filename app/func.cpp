#include "app/func.h"

#include "platform/Shell.h"

#include <QCoreApplication>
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
