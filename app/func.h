#pragma once
#include <QPoint>
#include <QSize>
#include <QString>

/// Where the card at a board position (1-based) stands after a resize of the window: the grid
/// is centred on the window's outer size, lower when more than 30 cards are dealt.
QPoint CardPositionAfterResize(int position, int columnCount, int cardCount, QSize windowSize);

/// Where the first card of a freshly dealt board stands: the grid centred on the window's outer
/// size, with the corrections the 36-, 40- and 48-card layouts need.
QPoint CardGridOrigin(int layout, int columnCount, int cardCount, QSize windowSize);

/// How one of the user's pictures fits its 90-pixel card cell: scaled to the cell (never
/// enlarged), proportions kept, anchored at the top left and centred along the shorter side.
struct FittedPicture {
    QSize size;
    QPoint offset;
};
FittedPicture FitPictureInCell(QSize picture);

/// Names the application as the program's entry does: its name, title and help file.
void NameApplication();
