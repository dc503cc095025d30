// Test sources for DrillMaker: one that gives exact values and counts what was
// asked of it, and one that is the program's generator on a fixed seed.
#pragma once

#include "drill/RandomSource.h"

#include <cstdint>

class ScriptedRandom final : public drill::RandomSource {
public:
    explicit ScriptedRandom(float value = 0.0f) : value_(value) {}

    void SeedFromClock() override { ++seeds; }
    float NextValue() override
    {
        ++values;
        return value_;
    }
    void set(float value) { value_ = value; }

    int seeds = 0;
    int values = 0;

private:
    float value_;
};

class FixedSeedRandom final : public drill::RandomSource {
public:
    explicit FixedSeedRandom(std::uint32_t seed) : seed_(seed) {}

    void SeedFromClock() override { generator_.Seed(seed_); }
    float NextValue() override { return generator_.NextValue(); }

private:
    std::uint32_t seed_;
    drill::ClockSeededRandom generator_;
};
