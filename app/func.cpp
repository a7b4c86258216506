// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/func.h"

#include "platform/Shell.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>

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

namespace {
// The designed board: cards of 90 with gaps of 5, badges of 206 x 56 side by side with gaps
// of 5, and the margins around them.
constexpr int kCard = 90;
constexpr int kPitch = 95;
constexpr int kBadgeWidth = 206;
constexpr int kBadgeHeight = 56;
constexpr int kBadgePitch = 211;
constexpr int kMargin = 10;
constexpr double kZoomSteps[] = {0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0,
                                 2.5, 3.0};

int RowsOf(int columnCount, int cardCount)
{
    return columnCount > 0 ? (cardCount + columnCount - 1) / columnCount : 0;
}
} // namespace

double NextZoom(double zoom, int direction)
{
    if (direction > 0) {
        for (double step : kZoomSteps)
            if (step > zoom + 1e-6)
                return step;
        return kZoomSteps[std::size(kZoomSteps) - 1];
    }
    double below = kZoomSteps[0];
    for (double step : kZoomSteps)
        if (step < zoom - 1e-6)
            below = step;
    return below;
}

double BoardScale(QSize panel, int columnCount, int cardCount, int players,
                  const BoardScaling& scaling)
{
    const int rows = RowsOf(columnCount, cardCount);
    if (columnCount <= 0 || rows <= 0 || panel.isEmpty())
        return 1.0;
    const int gridWidth = columnCount * kPitch - (kPitch - kCard);
    const int gridHeight = rows * kPitch - (kPitch - kCard);
    const int badgesWidth = std::clamp(players, 1, 4) * kBadgePitch - (kBadgePitch - kBadgeWidth);
    const double fit =
        std::min(panel.width() / double(std::max(gridWidth, badgesWidth) + 2 * kMargin),
                 panel.height() / double(gridHeight + kBadgeHeight + 3 * kMargin));
    const double largest = double(kLargestCardSide) / kCard;
    const double wanted = (scaling.grow ? fit : 1.0) * scaling.zoom;
    return std::max(0.2, std::min({wanted, fit, largest}));
}

QRect ScaledCardRect(int position, int columnCount, int cardCount, QSize panel, double scale)
{
    const int rows = RowsOf(columnCount, cardCount);
    const double gridWidth = (columnCount * kPitch - (kPitch - kCard)) * scale;
    const double gridHeight = (rows * kPitch - (kPitch - kCard)) * scale;
    const double above = panel.height() - (kBadgeHeight + 2 * kMargin) * scale;
    const double left = (panel.width() - gridWidth) / 2;
    const double top = std::max(kMargin * scale, (above - gridHeight) / 2);
    const int index = position - 1;
    const int x = int(std::lround(left + (index % columnCount) * kPitch * scale));
    const int y = int(std::lround(top + (index / columnCount) * kPitch * scale));
    const int side = int(std::lround(kCard * scale));
    return {x, y, side, side};
}

QRect ScaledBadgeRect(int player, QSize panel, double scale)
{
    const int x = int(std::lround((5 + (player - 1) * kBadgePitch) * scale));
    const int height = int(std::lround(kBadgeHeight * scale));
    const int y = panel.height() - int(std::lround(kMargin * scale)) - height;
    return {x, y, int(std::lround(kBadgeWidth * scale)), height};
}

FittedPicture FitPictureInCell(QSize picture, int cell)
{
    const int side = std::min(picture.height(), cell);
    if (picture.width() <= 0 || picture.height() <= 0 || side <= 0)
        return {QSize(cell, cell), QPoint(0, 0)};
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
