/*
 * Checks which bank entry a drill draws, how its lines are spaced and how its modes cycle. The
 * drill reads a scripted random source, so a test sets a value, calls AdvanceMode or PoseQuestion,
 * and compares the result with texts looked up in the drill's own bank. For values from 0 up to
 * but not including 1, the expected entry is the first of the mode's run plus the whole part of
 * value times run length.
 */
#include "drill/DrillMaker.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using drill::DrillMaker;

namespace {

constexpr float LargestBelowOne = 1.0f - 0x1p-24f;

class DrillMakerTest : public ::testing::Test {
protected:
    DrillMakerTest() { drill.StartDrill(); }

    // Steps from mode 1 to the given mode with AdvanceMode.
    void GoToMode(int mode)
    {
        // AdvanceMode wraps from 8 to 1, so modes 1 to 8 are all reachable, but another number
        // would loop forever. Each step also draws a value.
        while (drill.currentMode() != mode)
            drill.AdvanceMode();
    }

    std::string QuestionLineOf(int entry) const
    {
        return " " + *drill.questionBank().QuestionTexts[static_cast<std::size_t>(entry)];
    }
    std::string AnswerLineOf(int entry) const
    {
        return " " + drill.questionBank().AnswerTexts[static_cast<std::size_t>(entry)] + " ";
    }

    // Must stay declared before the drill, which is constructed with it and reads the values set
    // here later.
    ScriptedRandom random;
    DrillMaker drill{random};
};

struct DrawCase {
    float r;
    std::vector<int> entryPerMode; // modes 1 to 8
};

class DrawFromExactValue : public DrillMakerTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawFromExactValue, GivesTheEntryOfTheIndexFormula)
{
    const DrawCase &c = GetParam();
    random.set(c.r);
    for (int mode = 1; mode <= 8; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        const int entry = c.entryPerMode[static_cast<std::size_t>(mode - 1)];
        // StartDrill already leaves the drill in mode 1, so only PoseQuestion is checked there.
        if (mode > 1) {
            const drill::ModeStep step = drill.AdvanceMode();
            EXPECT_EQ(step.QuestionLine, QuestionLineOf(entry));
            EXPECT_EQ(step.AnswerLine, AnswerLineOf(entry));
        }
        const drill::PosedQuestion posed = drill.PoseQuestion();
        EXPECT_EQ(posed.QuestionLine, QuestionLineOf(entry));
        EXPECT_EQ(posed.AnswerLine, AnswerLineOf(entry));
    }
}

// Mode 2 runs from entry 16 to 32, so 0.5 gives 16 + floor(0.5 × 17) = 24. The largest float below
// 1 must give the last entry, 32, and not round up into the next run.
INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, DrawFromExactValue,
                         ::testing::Values(DrawCase{0.0f, {0, 16, 33, 50, 66, 83, 100, 0}},
                                           DrawCase{0.5f, {8, 24, 41, 58, 74, 91, 109, 59}},
                                           DrawCase{LargestBelowOne, {15, 32, 49, 65, 82, 99, 117, 117}}));

TEST_F(DrillMakerTest, RandomModeReachesEveryEntryOfTheBank)
{
    GoToMode(8);
    for (int entry = 0; entry < drill::BankEntries; ++entry) {
        // The middle of the entry's share of the interval, so float rounding cannot tip the draw
        // into a neighbouring entry.
        random.set(static_cast<float>((entry + 0.5) / drill::BankEntries));
        EXPECT_EQ(drill.PoseQuestion().QuestionLine, QuestionLineOf(entry)) << entry;
    }
}

TEST_F(DrillMakerTest, ValuesOutsideZeroToOneStayWithinTheRun)
{
    GoToMode(7);
    for (float r : {1.0f, 2.0f, -0.25f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
        random.set(r);
        // Such values fall back to the run's first entry. Mode 7 starts at 100, so a fallback to
        // entry 0 of the bank would show.
        EXPECT_EQ(drill.PoseQuestion().QuestionLine, QuestionLineOf(100)) << r;
    }
}

TEST_F(DrillMakerTest, EntryZeroGivesItsLinesWithTheirSpaces)
{
    random.set(0.0f);
    const drill::PosedQuestion posed = drill.PoseQuestion();
    EXPECT_EQ(posed.QuestionLine, " 五角形の内角の和は何度ですか。");
    EXPECT_EQ(posed.AnswerLine, " 540° ");
}

TEST(DrillMakerRandom, EachOperationTakesExactlyOneValueAndOnlyStartSeeds)
{
    ScriptedRandom random;
    DrillMaker drill{random};
    drill.StartDrill();
    EXPECT_EQ(random.seeds, 1);
    EXPECT_EQ(random.values, 0);
    drill.PoseQuestion();
    EXPECT_EQ(random.values, 1);
    drill.AdvanceMode();
    EXPECT_EQ(random.values, 2);
    for (int i = 0; i < 20; ++i) {
        drill.AdvanceMode();
        drill.PoseQuestion();
    }
    // The 2 values so far plus 20 rounds of 2.
    EXPECT_EQ(random.values, 42);
    EXPECT_EQ(random.seeds, 1);
}

TEST_F(DrillMakerTest, ModesCycleWithTheirCaptions)
{
    EXPECT_EQ(drill.currentMode(), 1);
    EXPECT_EQ(DrillMaker::ModeCaptionOf(1), "モード【1】(最大7)");
    const std::vector<std::string> captions = {
        "モード【2】(最大7)", "モード【3】(最大7)", "モード【4】(最大7)", "モード【5】(最大7)",
        "モード【6】(最大7)", "モード【7】(最大7)", "モード【ランダム】", "モード【1】(最大7)"};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_EQ(drill.AdvanceMode().ModeCaption, captions[i]) << i;
        // At i = 6 this is 7 % 8 + 1 = 8, and at i = 7 it wraps to 1.
        const auto expectedMode = static_cast<std::int16_t>((i + 1) % 8 + 1);
        EXPECT_EQ(drill.currentMode(), expectedMode);
        EXPECT_EQ(std::get<std::int16_t>(drill.modeCounter()), expectedMode);
    }
}

TEST_F(DrillMakerTest, PoseQuestionLeavesTheModeAlone)
{
    for (int mode : {1, 8}) {
        GoToMode(mode);
        drill.PoseQuestion();
        drill.PoseQuestion();
        EXPECT_EQ(drill.currentMode(), mode);
        EXPECT_EQ(std::get<std::int16_t>(drill.modeCounter()), mode);
    }
}

TEST_F(DrillMakerTest, TheSameValueTwiceGivesTheSameQuestionTwice)
{
    GoToMode(4);
    // The value stays set for both draws, so a drill that avoided repeats would fail here.
    random.set(0.3f);
    const drill::PosedQuestion first = drill.PoseQuestion();
    const drill::PosedQuestion second = drill.PoseQuestion();
    EXPECT_EQ(first.QuestionLine, second.QuestionLine);
    EXPECT_EQ(first.AnswerLine, second.AnswerLine);
}

} // namespace
