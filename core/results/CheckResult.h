// What the pupil's marked answers add up to: the score, and the plain text
// of the result the pupil pastes into the class's chat, which the teacher's
// tally reads back (results/PastedResults.h).
#pragma once

#include "marking/Marking.h"
#include "worksheet/SheetSettings.h"
#include "worksheet/Worksheet.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

// 「20問中17問正解」.
std::string ScoreText(std::int32_t questions, std::int32_t right);

struct MarkedQuestion {
    std::string Number; // "(1)"
    AnswerMark Mark;
    std::string Typed; // as the pupil typed it
};

// The most characters of a typed answer the result carries, its blanks not
// counted; a longer one is cut there and marked 「…」.
inline constexpr std::size_t CopiedAnswerLength = 20;

// The heading (title and mark, or the mark alone), 「名前：」 and the pupil's
// name where given, 「答え合わせコード：」 and the version's code, the score,
// then each question a line: its number, its mark and, where something was
// typed, that answer. Every text is kept to one line, its blanks at both
// ends trimmed, a line break or tab inside it made a space, so that no typed
// text can pass for a line of the result.
std::string CheckResultText(std::string_view heading, std::string_view name, std::string_view code,
                            const std::vector<MarkedQuestion> &marked);

// The result of one version of the sheets the settings make, as dealt: its
// heading, the pupil's name, the version's code, and each question marked
// again from the answer typed to it (one a question, those past the last
// typed unanswered).
std::string VersionResultText(const SheetSettings &settings, std::int32_t version, const SheetVersion &dealt,
                              std::string_view name, std::span<const std::string_view> typed);

} // namespace drill
