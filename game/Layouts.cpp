// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Layouts.h"

#include <array>

namespace {
// The two arrays are read side by side by layout index. Each card count divides evenly by its
// columns: 12/4 gives 3 rows, 30/6 gives 5, 56/8 gives 7.
constexpr std::array<int, kLayoutCount> kCards = {12, 16, 20, 30, 36, 40, 48, 56};
constexpr std::array<int, kLayoutCount> kColumns = {4, 4, 5, 6, 6, 8, 8, 8};
} // namespace

int CardCountForLayout(int layout)
{
    return layout >= 0 && layout < kLayoutCount ? kCards[layout] : 0;
}

int ColumnCountForLayout(int layout)
{
    return layout >= 0 && layout < kLayoutCount ? kColumns[layout] : 0;
}

int SeasonalPictureSet(const QDate& date)
{
    enum { Children = 0, Advent = 1, Christmas = 2, Easter = 3 };
    switch (date.month()) {
    case 11:
        return Advent;
    case 12:
        // 20 December is still Advent and 21 December is Christmas. June to October fall to the
        // children's set.
        return date.day() <= 20 ? Advent : Christmas;
    case 1:
    case 2:
        return Christmas;
    case 3:
    case 4:
    case 5:
        return Easter;
    default:
        return Children;
    }
}
