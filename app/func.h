#pragma once
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

/// Where the card at a board position (1-based) stands after a resize of the window: the grid
/// is centred on the window's outer size, lower when more than 30 cards are dealt.
QPoint CardPositionAfterResize(int position, int columnCount, int cardCount, QSize windowSize);

/// Where the first card of a freshly dealt board stands: the grid centred on the window's outer
/// size, with the corrections the 36-, 40- and 48-card layouts need.
QPoint CardGridOrigin(int layout, int columnCount, int cardCount, QSize windowSize);

class QRandomGenerator;

/// Pair numbers of a menu game, 1-based by position (entry 0 unused): `cardCount / 2` distinct
/// numbers drawn from 1..pool, each on two positions, shuffled.
std::vector<int> DealMenuPairs(int cardCount, int pool, QRandomGenerator& random);
/// Pair numbers of a settings game: 1, 1, 2, 2, … shuffled.
std::vector<int> DealSettingsPairs(int cardCount, QRandomGenerator& random);
/// Shuffles entries 1..count by 1000 transpositions of two places drawn independently.
void ShuffleByTranspositions(std::vector<int>& deck, int count, QRandomGenerator& random);

/// A player's line in the announcement.
struct RankedPlayer {
    QString name;
    int score = 0;
};
/// Orders players 1..playerCount by score, highest first; equal scores keep the order of play.
/// The slots beyond the player count follow unchanged. Indexes 1..4 of both arrays are used.
std::array<RankedPlayer, 4> RankPlayers(const std::array<QString, 5>& names,
                                        const std::array<int, 5>& scores, int playerCount);

/// How one of the user's pictures fits its 90-pixel card cell: scaled to the cell (never
/// enlarged), proportions kept, anchored at the top left and centred along the shorter side.
struct FittedPicture {
    QSize size;
    QPoint offset;
};
FittedPicture FitPictureInCell(QSize picture);

/// Names the application as the program's entry does: its name, title and help file.
void NameApplication();
