// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

/// Where the card at a board position (1-based) stands after a resize of the window: the grid
/// is centred on the window's outer size, lower when more than 30 cards are dealt.
QPoint CardPositionAfterResize(int position, int columnCount, int cardCount, QSize windowSize);

/// How big the board is drawn. By default the designed size, where the designed positions
/// above apply; the family may let the cards grow with the window, and zoom like a web page.
struct BoardScaling {
    bool grow = false; // the cards fill the window (the theme dialog's switch)
    double zoom = 1.0; // Ctrl+plus, Ctrl+minus; 1 after Ctrl+0
};

/// The largest card side the board grows to, in logical pixels: on a 1080p television a card a
/// fifth of the screen high is seen well from the sofa and the board does not thin out.
inline constexpr int kLargestCardSide = 216;

/// The next zoom step from `zoom` up (direction > 0) or down, as a web browser steps; the
/// last step stays.
double NextZoom(double zoom, int direction);

/// The scale of the board and badges in a panel of that size, 1 being the designed size:
/// with `grow` the scale that fills the panel, times the zoom; never beyond kLargestCardSide,
/// and never so large that a card or badge leaves the panel.
double BoardScale(QSize panel, int columnCount, int cardCount, int players,
                  const BoardScaling& scaling);

/// A card's rectangle on the panel at a scale of its own: the grid keeps the designed card,
/// gap and margins, centred in the panel above the badges.
QRect ScaledCardRect(int position, int columnCount, int cardCount, QSize panel, double scale);

/// A player's badge (1..4) at a scale of its own: along the lower edge, as designed.
QRect ScaledBadgeRect(int player, QSize panel, double scale);

/// Where the first card of a freshly dealt board stands: the grid centred on the window's outer
/// size, with the corrections the 36-, 40- and 48-card layouts need.
QPoint CardGridOrigin(int layout, int columnCount, int cardCount, QSize windowSize);

/// How one of the user's pictures fits its card cell (90 pixels at the designed size): scaled
/// to the cell (never enlarged), proportions kept, anchored at the top left and centred along
/// the shorter side.
struct FittedPicture {
    QSize size;
    QPoint offset;
};
FittedPicture FitPictureInCell(QSize picture, int cell = 90);

/// Names the application as the program's entry does: its name, title and help file.
void NameApplication();
