/*
 * Marks one version's answers and writes them out as the plain text a pupil pastes.
 * VersionResultText pairs each question with its typed answer and hands the list to
 * CheckResultText, which passes heading, name and answers through OneLine and then shortens the
 * answers with CutToLength. PastedLines reads the score and question lines back by the same leads
 * and marks, so a change of form here needs one there.
 */
#include "results/CheckResult.h"

#include "codes/CheckCode.h"
#include "marking/CheckTexts.h"
#include "results/Blanks.h"

#include <algorithm>
#include <array>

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

// CR LF first, so that it becomes one space, not two.
constexpr std::array<std::string_view, 9> LineBreaksAndTab{
    "\r\n", "\r", "\n", "\v", "\f", "\u0085", "\u2028", "\u2029", "\t",
};

std::string OneLine(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t lineBreak = FormAtStart(text, LineBreaksAndTab)) {
            line += ' ';
            text.remove_prefix(lineBreak);
        } else {
            // Going byte by byte keeps a character whole, since none of the forms above begins
            // with a UTF-8 continuation byte.
            line += text.front();
            text.remove_prefix(1);
        }
    }
    return std::string(TrimBlanks(line));
}

// Counted by the bytes that start a character, so that a cut never splits
// one, and blanks not at all: the marking ignores them, so that an answer
// padded with blanks inside is carried whole and marks the same in the tally.
std::string CutToLength(std::string text)
{
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t blank = BlankAtStart(std::string_view(text).substr(at))) {
            at += blank;
            continue;
        }
        // Compared before it is raised: the 20th character meets 19 and passes, the 21st meets 20
        // and is cut off with all after it.
        if (characters++ == CopiedAnswerLength) {
            // The trimmed size is the right length to keep only because the text has no blank at
            // its start, which OneLine has seen to.
            text.resize(TrimBlanks(std::string_view(text).substr(0, at)).size());
            text.append(check::CutMark);
            break;
        }
        do
            ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    }
    return text;
}

} // namespace

std::string CheckResultText(std::string_view heading, std::string_view name, std::string_view code,
                            const std::vector<MarkedQuestion> &marked)
{
    std::string text = OneLine(heading);
    text += '\n';
    if (const std::string nameLine = OneLine(name); !nameLine.empty())
        text.append(check::NameLead).append(nameLine).append("\n");
    text.append(check::CodeLead).append(code).append("\n");
    const auto right = std::count_if(marked.begin(), marked.end(), [](const MarkedQuestion &question) {
        return question.Mark == AnswerMark::Right;
    });
    text += ScoreText(static_cast<std::int32_t>(marked.size()), static_cast<std::int32_t>(right)) + '\n';
    for (const MarkedQuestion &question : marked) {
        text.append(question.Number).append(" ").append(MarkText(question.Mark));
        // An answer of blanks alone comes out empty, so its line ends at the mark with no space
        // after it.
        if (const std::string typed = CutToLength(OneLine(question.Typed)); !typed.empty())
            text.append(" ").append(typed);
        text += '\n';
    }
    return text;
}

std::string VersionResultText(const SheetSettings &settings, std::int32_t version, const SheetVersion &dealt,
                              std::string_view name, std::span<const std::string_view> typed)
{
    std::vector<MarkedQuestion> marked;
    marked.reserve(dealt.Questions.size());
    for (std::size_t at = 0; at < dealt.Questions.size(); ++at) {
        const SheetQuestion &question = dealt.Questions[at];
        // Unlike MarkVersion, this gives every question an entry, so the score is out of the whole
        // sheet.
        const std::string_view answer = at < typed.size() ? typed[at] : std::string_view{};
        marked.push_back({question.Number, MarkAnswer(question.Answer, answer), std::string(answer)});
    }
    return CheckResultText(dealt.Heading, name, CheckCodeOf(settings, version), marked);
}

} // namespace drill
