// A million random operations on a seeded drill: after each, the mode is
// consistent and the texts have their exact shapes, from the drawn entry's run.
#include "ScriptedRandom.h"
#include "drill/DrillMaker.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

TEST(DrillProperty, EveryOperationKeepsTheModeAndGivesTextsOfTheRun)
{
    FixedSeedRandom random{12345u};
    drill::DrillMaker drill{random};
    drill.StartDrill();
    const drill::QuestionBank &bank = drill.questionBank();

    // Question texts are distinct, so a QuestionLine names its entry.
    std::map<std::string, int> entryOfLine;
    for (int i = 0; i < drill::BankEntries; ++i)
        entryOfLine[" " + *bank.QuestionTexts[static_cast<std::size_t>(i)]] = i;

    std::mt19937 chooser{6789u};
    std::bernoulli_distribution advance{0.3};
    for (int call = 0; call < 1'000'000; ++call) {
        std::string questionLine;
        std::string answerLine;
        if (advance(chooser)) {
            drill::ModeStep step = drill.AdvanceMode();
            ASSERT_EQ(step.ModeCaption, drill::DrillMaker::ModeCaptionOf(drill.currentMode()));
            questionLine = std::move(step.QuestionLine);
            answerLine = std::move(step.AnswerLine);
        } else {
            drill::PosedQuestion posed = drill.PoseQuestion();
            questionLine = std::move(posed.QuestionLine);
            answerLine = std::move(posed.AnswerLine);
        }
        const std::int16_t mode = drill.currentMode();
        ASSERT_GE(mode, 1);
        ASSERT_LE(mode, 8);
        ASSERT_EQ(std::get<std::int16_t>(drill.modeCounter()), mode);

        const auto found = entryOfLine.find(questionLine);
        ASSERT_NE(found, entryOfLine.end()) << questionLine;
        const int entry = found->second;
        const drill::ModeRun run = drill::ModeTable[static_cast<std::size_t>(mode - 1)];
        ASSERT_GE(entry, run.First);
        ASSERT_LT(entry, run.First + run.Count);
        ASSERT_EQ(answerLine, " " + bank.AnswerTexts[static_cast<std::size_t>(entry)] + " ");
    }
}

} // namespace
