// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's draws get their seeds. The game seeds its generator afresh from the clock
// before a deal and before every card the computer draws; a test sets a fixed source instead,
// so that a whole game repeats.
#include <QtGlobal>
#include <functional>

/// The next seed: the clock's ticks unless a source is set.
quint32 NextSeed();
/// Sets the source of seeds; an empty function returns to the clock.
void SetSeedSource(std::function<quint32()> source);
