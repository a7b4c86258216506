// SPDX-FileCopyrightText: 2026 Rodinné vorizi team <info@vorizi.example.org>
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Random.h"

#include <chrono>

namespace {
std::function<quint32()>& Source()
{
    // A function-local static exists before its first use and is shared by NextSeed and
    // SetSeedSource.
    static std::function<quint32()> source;
    return source;
}
} // namespace

quint32 NextSeed()
{
    // An empty function tests false, so without a source the clock's tick count is used, cut to 32
    // bits.
    if (const auto& source = Source())
        return source();
    return quint32(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void SetSeedSource(std::function<quint32()> source)
{
    Source() = std::move(source);
}
