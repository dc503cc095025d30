// The drill's random source. DrillMaker is given one, so tests can feed it exact
// values; the program uses ClockSeededRandom.
#pragma once

#include <cstdint>
#include <random>

namespace drill {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Starts the sequence from the current reading of the system clock.
    virtual void SeedFromClock() = 0;
    // The next value of the sequence, uniform over [0, 1): 0 can come, 1 never does.
    virtual float NextValue() = 0;
};

// The top 24 bits of a 32-bit draw times 2^-24: every float it gives is exact
// and below 1. (std::generate_canonical<float> can round up to exactly 1.0.)
constexpr float UnitFloatFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits >> 8) * 0x1p-24f;
}

class ClockSeededRandom final : public RandomSource {
public:
    void SeedFromClock() override;
    void Seed(std::uint32_t seed);
    float NextValue() override;

private:
    std::mt19937 engine_;
};

} // namespace drill
