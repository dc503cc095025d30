// DrillMaker: the drill's state and its three operations. It owns the question
// bank and the mode, draws questions, and gives back the texts the window shows;
// it touches no control.
#pragma once

#include "bank/QuestionBank.h"
#include "drill/RandomSource.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace drill {

// A run of consecutive bank entries that a mode draws from.
struct ModeRun {
    std::int32_t First;
    std::int32_t Count;
};

inline constexpr std::int16_t RandomMode = 8;

// Modes 1 to 7 draw from one category each; RandomMode from the whole bank.
inline constexpr std::array<ModeRun, RandomMode> ModeTable{{
    {0, 16},   // 1 AngleSum
    {16, 17},  // 2 RegularInterior
    {33, 17},  // 3 RegularExterior
    {50, 16},  // 4 PolygonFromSum
    {66, 17},  // 5 RegularFromExterior
    {83, 17},  // 6 RegularFromInterior
    {100, 18}, // 7 RegularFromRatio
    {0, 118},  // 8 RandomMode
}};

struct PosedQuestion {
    std::string QuestionLine; // " " + question
    std::string AnswerLine;   // " " + answer + " "
};

struct ModeStep {
    std::string ModeCaption;
    std::string QuestionLine;
    std::string AnswerLine;
};

class DrillMaker {
public:
    explicit DrillMaker(RandomSource &random);

    // Seeds the random source, fills the bank and sets mode 1. Draws nothing.
    void StartDrill();
    // Steps the mode along 1 → 2 → … → 8 → 1 and poses a question in the new mode.
    ModeStep AdvanceMode();
    // Poses a question in the current mode; the mode stays as it is.
    PosedQuestion PoseQuestion();

    static std::string ModeCaptionOf(std::int16_t mode);

    const drill::QuestionBank &questionBank() const { return QuestionBank; }
    // Empty until StartDrill; from then on it always holds the mode.
    const std::variant<std::monostate, std::int16_t> &modeCounter() const { return ModeCounter; }
    std::int16_t currentMode() const { return CurrentMode; }

private:
    std::int32_t DrawIndex();

    drill::QuestionBank QuestionBank;
    std::variant<std::monostate, std::int16_t> ModeCounter;
    std::int16_t CurrentMode = 0;
    RandomSource &random_;
};

} // namespace drill
