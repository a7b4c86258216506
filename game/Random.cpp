#include "game/Random.h"

#include <chrono>

namespace {
std::function<quint32()>& Source()
{
    static std::function<quint32()> source;
    return source;
}
} // namespace

quint32 NextSeed()
{
    if (const auto& source = Source())
        return source();
    return quint32(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

void SetSeedSource(std::function<quint32()> source)
{
    Source() = std::move(source);
}
