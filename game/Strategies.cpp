// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Strategies.h"

namespace Strategy {

namespace {
// The trailing blank after "from " lets the board's name follow directly. The two card-level
// statements share these four columns.
const QString kCardColumns =
    QStringLiteral("select CISLO_PARU, CISLO_PORADI, POCET_OTOC, UHADNUTA from ");
} // namespace

QStringList PairSummary(const QString& board, const QString& having)
{
    // The statement comes in four parts for the caller to put together. POC1 is the sum of
    // POCET_OTOC, POCMIN its minimum, and UH the maximum of UHADNUTA. Each HAVING clause below
    // filters on these.
    return {QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(POCET_OTOC) as "
                           "POCMIN, MAX(UHADNUTA) as UH from ") +
                board + QLatin1Char(' '),
            QStringLiteral("GROUP BY CISLO_PARU  "), having, QStringLiteral("ORDER BY CISLO_PARU ")};
}

QString FirstCardHaving(int level)
{
    // At level 1 a pair turned 3 and 4 times passes (minimum 3, sum 7), while 3 and 3 fails (sum
    // 6). Levels other than 1 and 2 take the level 3 clause.
    switch (level) {
    case 1:
        return QStringLiteral("HAVING POCMIN>2 and POC1>=7 and UH=0");
    case 2:
        return QStringLiteral("HAVING POCMIN>1 and POC1>=4 and UH=0");
    default:
        return QStringLiteral("HAVING POCMIN>0 and POC1>=2 and UH=0");
    }
}

QString SecondCardHaving(int level, int pair)
{
    QString having;
    // The thresholds sit one below the first card's at levels 1 and 2. At level 1, counts 2 and 4
    // pass (minimum 2, sum 6). Any level other than 1 or 2 takes the default.
    switch (level) {
    case 1:
        having = QStringLiteral("HAVING POCMIN>1 and POC1>=6  and UH=0 and CISLO_PARU=");
        break;
    case 2:
        having = QStringLiteral("HAVING POCMIN>0 and POC1>=3  and UH=0 and CISLO_PARU=");
        break;
    default:
        having = QStringLiteral("HAVING POCMIN>0 and POC1>=2  and UH=0 and CISLO_PARU=");
        break;
    }
    // The pair is an int, so only its digits are appended after CISLO_PARU=.
    return having + QString::number(pair);
}

QStringList SeenCardCount(const QString& board)
{
    // The count covers only rows with POCET_OTOC above zero, and the result column is named POC.
    return {QStringLiteral("select count(POCET_OTOC) as POC from ") + board +
            QStringLiteral(" where POCET_OTOC>0")};
}

QStringList UnseenPairs(const QString& board)
{
    // The HAVING clause keeps pairs whose POCET_OTOC sum is 0 and whose UHADNUTA maximum is 0.
    // PORADI is the smaller CISLO_PORADI of the pair.
    return {QStringLiteral("select CISLO_PARU, sum(POCET_OTOC) as POC1, MIN(CISLO_PORADI) as "
                           "PORADI, MAX(UHADNUTA) as UH from ") +
                board + QLatin1Char(' '),
            QStringLiteral("GROUP BY CISLO_PARU  "), QStringLiteral("HAVING POC1=0 and UH=0"),
            QStringLiteral("ORDER BY CISLO_PARU ")};
}

QStringList UnseenCards(const QString& board)
{
    return {kCardColumns + board + QLatin1Char(' '),
            QStringLiteral("where POCET_OTOC=0 and UHADNUTA=0")};
}

QStringList SeenCardsBesides(const QString& board, int firstCard)
{
    return {kCardColumns + board + QLatin1Char(' '),
            QStringLiteral("where POCET_OTOC>0 and UHADNUTA=0 and CISLO_PORADI<>") +
                QString::number(firstCard)};
}

} // namespace Strategy
