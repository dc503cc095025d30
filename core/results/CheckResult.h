// What the pupil's marked answers add up to: the score, and the plain text
// of the result the pupil pastes into the class's chat or form.
#pragma once

#include "marking/Marking.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

// 「20問中17問正解」.
std::string ScoreText(std::int32_t questions, std::int32_t right);

struct MarkedQuestion {
    std::string Number; // "(1)"
    AnswerMark Mark;
};

// The heading (title and mark, or the mark alone), the pupil's name where
// given, the score, then each question's number and its mark, one a line.
std::string CheckResultText(std::string_view heading, std::string_view name,
                            const std::vector<MarkedQuestion> &marked);

} // namespace drill
