// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board layouts a game can be dealt in, and the picture set of the season.
#include <QDate>

/// Number of layouts, index 0 (12 cards) to 7 (56 cards).
inline constexpr int kLayoutCount = 8;

/// Cards of a layout index; 0 for an index outside 0..7.
int CardCountForLayout(int layout);

/// Cards per row of a layout index; 0 for an index outside 0..7.
int ColumnCountForLayout(int layout);

/// The built-in picture set that suits a date: Advent from November to 20 December, Christmas
/// from 21 December to February, Easter from March to May, the children's set otherwise.
int SeasonalPictureSet(const QDate& date);
