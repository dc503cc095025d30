/*
 * Checks the random values from raw bits up to drawn questions. Fixed bit patterns pin the
 * conversion to float, long runs check the generator's range and spread, and a chi-square test
 * checks that each mode draws its entries evenly. The uniformity test uses a fixed seed, so its
 * outcome repeats from run to run.
 */
#include "drill/RandomSource.h"
#include "ScriptedRandom.h"
#include "drill/DrillMaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

TEST(UnitFloatFromBits, ExtremeGeneratorOutputsStayInZeroToOne)
{
    EXPECT_EQ(drill::UnitFloatFromBits(0u), 0.0f);
    EXPECT_EQ(drill::UnitFloatFromBits(0x80000000u), 0.5f);
    EXPECT_EQ(drill::UnitFloatFromBits(0xFFFFFFFFu), 1.0f - 0x1p-24f);
    EXPECT_LT(drill::UnitFloatFromBits(0xFFFFFFFFu), 1.0f);
    // The low 8 bits are dropped, leaving 24, which a float holds exactly. Converting all 32 could
    // round the largest output up to 1.0.
    EXPECT_EQ(drill::UnitFloatFromBits(0x000000FFu), 0.0f);
}

TEST(ClockSeededRandom, TenMillionValuesAllLieInZeroToOne)
{
    drill::ClockSeededRandom random;
    random.SeedFromClock();
    // Each bound starts at the opposite end, so the first value replaces it.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 10'000'000; ++i) {
        const float r = random.NextValue();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    // Spread over the whole interval, not stuck in a corner of it.
    EXPECT_LT(lowest, 1e-5f);
    EXPECT_GT(highest, 1.0f - 1e-5f);
}

TEST(ClockSeededRandom, SameSeedSameSequence)
{
    drill::ClockSeededRandom a;
    drill::ClockSeededRandom b;
    a.Seed(7);
    b.Seed(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.NextValue(), b.NextValue());
}

// Upper 0.1 % point of chi-square with the given degrees of freedom (Wilson–Hilferty).
double ChiSquareCritical(int degrees)
{
    const double k = degrees;
    const double z = 3.090;
    // For 15 degrees, a run of 16 entries, this gives about 37.8.
    return k * std::pow(1.0 - 2.0 / (9.0 * k) + z * std::sqrt(2.0 / (9.0 * k)), 3.0);
}

class DrawUniformity : public ::testing::TestWithParam<int> {};

TEST_P(DrawUniformity, EveryEntryOfTheModeComesEquallyOften)
{
    const int mode = GetParam();
    const drill::ModeRun run = drill::ModeTable[static_cast<std::size_t>(mode - 1)];
    FixedSeedRandom random{20261213u};
    drill::DrillMaker drill{random};
    drill.StartDrill();
    while (drill.currentMode() != mode)
        drill.AdvanceMode();

    std::map<std::string, int> entryOfLine;
    // Relies on distinct question texts: two entries sharing one would be counted as one, leaving
    // the other at 0.
    for (int entry = run.First; entry < run.First + run.Count; ++entry)
        entryOfLine[" " + *drill.questionBank().QuestionTexts[static_cast<std::size_t>(entry)]] = entry;

    const int perEntry = 2000;
    std::vector<int> counts(static_cast<std::size_t>(run.Count));
    for (int i = 0; i < perEntry * run.Count; ++i) {
        const auto found = entryOfLine.find(drill.PoseQuestion().QuestionLine);
        ASSERT_NE(found, entryOfLine.end()) << "a question outside the mode's run";
        ++counts[static_cast<std::size_t>(found->second - run.First)];
    }
    double chiSquare = 0;
    // A count of 2100 against the expected 2000 adds 100 × 100 / 2000 = 5.
    for (int count : counts)
        chiSquare += (count - perEntry) * (count - perEntry) / static_cast<double>(perEntry);
    // The counts have a fixed sum, so one fewer than their number are free.
    EXPECT_LT(chiSquare, ChiSquareCritical(run.Count - 1));
}

// Range leaves out its end, so this runs modes 1 to 8.
INSTANTIATE_TEST_SUITE_P(AllModes, DrawUniformity, ::testing::Range(1, 9));

} // namespace
