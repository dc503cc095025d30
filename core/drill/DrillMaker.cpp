#include "drill/DrillMaker.h"

#include <cmath>

namespace drill {

DrillMaker::DrillMaker(RandomSource &random) : random_(random) {}

void DrillMaker::StartDrill()
{
    random_.SeedFromClock();
    QuestionBank.FillQuestionBank();
    ModeCounter = std::int16_t{1};
    CurrentMode = 1;
}

ModeStep DrillMaker::AdvanceMode()
{
    // Before StartDrill the counter is empty and counts as 0, so the first step gives 1.
    const std::int16_t counter = std::holds_alternative<std::int16_t>(ModeCounter)
                                     ? std::get<std::int16_t>(ModeCounter)
                                     : std::int16_t{0};
    ModeCounter = static_cast<std::int16_t>(counter % RandomMode + 1);
    CurrentMode = std::get<std::int16_t>(ModeCounter);
    PosedQuestion posed = PoseQuestion();
    return {ModeCaptionOf(CurrentMode), std::move(posed.QuestionLine), std::move(posed.AnswerLine)};
}

PosedQuestion DrillMaker::PoseQuestion()
{
    const auto slot = static_cast<std::size_t>(DrawIndex());
    PosedQuestion posed;
    posed.QuestionLine.append(" ").append(QuestionBank.QuestionTexts[slot].value_or(std::string{}));
    posed.AnswerLine.append(" ").append(QuestionBank.AnswerTexts[slot]).append(" ");
    return posed;
}

std::string DrillMaker::ModeCaptionOf(std::int16_t mode)
{
    if (mode == RandomMode)
        return "モード【ランダム】";
    return std::string("モード【").append(std::to_string(mode)).append("】(最大7)");
}

std::int32_t DrillMaker::DrawIndex()
{
    // Outside 1..8 only before StartDrill; draw as mode 1 then, never out of the table.
    const bool known = CurrentMode >= 1 && CurrentMode <= RandomMode;
    const ModeRun run = ModeTable[known ? static_cast<std::size_t>(CurrentMode - 1) : 0];

    float r = random_.NextValue();
    // A source that broke its promise of [0, 1) must still not read past the run.
    if (!(r >= 0.0f && r < 1.0f))
        r = 0.0f;

    // Worked in double, where the product, the floor and the sum are all exact,
    // then held as float and converted to the index: exact for every index here.
    const double sum = std::floor(static_cast<double>(r) * run.Count) + run.First;
    const auto held = static_cast<float>(sum);
    return static_cast<std::int32_t>(held);
}

} // namespace drill
