// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Lot.h"

#include <QString>
#include <utility>

/// Positions of the two cards of a pair number on the dealt board.
std::pair<int, int> PositionsOfPair(const TLotF& window, int pair);
/// The other card of the pair of the card at a position.
int PartnerOf(const TLotF& window, int position);
/// Two cards still on the board that do not form a pair.
std::pair<int, int> TwoDifferentCards(const TLotF& window);
/// Writes a short WAV tone under a song's name (SDL_mixer knows a file by its content).
void WriteToneFile(const QString& path, double seconds, double frequency = 440);
/// Copies the ten songs the game ships into audio/ of a program folder.
void CopyBuiltInSongs(const QString& programFolder);
/// Prepares a game for people without the menu: names, kind, then deals.
void DealForPeople(TLotF& window, int layout, const QStringList& names, bool pictureGame);
