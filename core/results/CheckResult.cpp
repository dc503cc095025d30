#include "results/CheckResult.h"

#include "marking/CheckTexts.h"

#include <algorithm>

namespace drill {

std::string ScoreText(std::int32_t questions, std::int32_t right)
{
    return std::to_string(questions) + "問中" + std::to_string(right) + "問正解";
}

namespace {

std::string_view MarkText(AnswerMark mark)
{
    switch (mark) {
    case AnswerMark::Right:
        return check::RightMark;
    case AnswerMark::Wrong:
        return check::WrongMark;
    case AnswerMark::Unanswered:
        break;
    }
    return check::UnansweredMark;
}

} // namespace

std::string CheckResultText(std::string_view heading, std::string_view name,
                            const std::vector<MarkedQuestion> &marked)
{
    std::string text(heading);
    text += '\n';
    if (!name.empty()) {
        text.append(check::NameLead).append(name);
        text += '\n';
    }
    const auto right = std::count_if(marked.begin(), marked.end(), [](const MarkedQuestion &question) {
        return question.Mark == AnswerMark::Right;
    });
    text += ScoreText(static_cast<std::int32_t>(marked.size()), static_cast<std::int32_t>(right)) + '\n';
    for (const MarkedQuestion &question : marked)
        text.append(question.Number).append(" ").append(MarkText(question.Mark)).append("\n");
    return text;
}

} // namespace drill
