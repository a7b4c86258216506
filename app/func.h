#pragma once
#include <QPoint>
#include <QSize>

/// Where the card at a board position (1-based) stands after a resize of the window: the grid
/// is centred on the window's outer size, lower when more than 30 cards are dealt.
QPoint CardPositionAfterResize(int position, int columnCount, int cardCount, QSize windowSize);
