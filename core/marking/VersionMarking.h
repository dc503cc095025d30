// One version's answers as the pupil typed them, marked as the pupils' page
// and the teacher's tally both mark them: each against its key, with the
// slip a wrong one shows.
#pragma once

#include "marking/Marking.h"
#include "slips/Slips.h"
#include "worksheet/Worksheet.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace drill {

struct QuestionMark {
    AnswerMark Mark;
    std::optional<SlipKind> Slip; // only ever for a wrong answer
};

// The first answers typed, one a question of the version, marked: as many
// marks as answers typed, no more than the version has questions.
std::vector<QuestionMark> MarkVersion(const SheetVersion &version, std::span<const std::string_view> typed);

} // namespace drill
