/*
 * Pairs questions and typed answers by position, marks each against its question's key, and looks
 * for a slip only where the mark is wrong.
 */
#include "marking/VersionMarking.h"

#include <algorithm>

namespace drill {

std::vector<QuestionMark> MarkVersion(const SheetVersion &version, std::span<const std::string_view> typed)
{
    // The shorter list sets the length: 20 questions with 3 answers give 3 marks.
    const std::size_t count = std::min(version.Questions.size(), typed.size());
    std::vector<QuestionMark> marks;
    marks.reserve(count);
    for (std::size_t at = 0; at < count; ++at) {
        const SheetQuestion &question = version.Questions[at];
        const AnswerMark mark = MarkAnswer(question.Answer, typed[at]);
        marks.push_back({mark, mark == AnswerMark::Wrong
                                   ? SlipShown(question.Answer, question.Slips(), typed[at])
                                   : std::nullopt});
    }
    return marks;
}

} // namespace drill
