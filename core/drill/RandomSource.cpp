#include "drill/RandomSource.h"

#include <chrono>

namespace drill {

void ClockSeededRandom::SeedFromClock()
{
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Both halves of the reading go into the seed, so runs a second apart and
    // runs nanoseconds apart both start different sequences.
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

void ClockSeededRandom::Seed(std::uint32_t seed)
{
    engine_.seed(seed);
}

float ClockSeededRandom::NextValue()
{
    static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu);
    return UnitFloatFromBits(static_cast<std::uint32_t>(engine_()));
}

} // namespace drill
