// A paste from a chat, as lines with the chat's noise around each taken off,
// and the forms a result's lines take (results/CheckResult.h writes them),
// each read strictly: a line either reads as the form it claims or not at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

// The paste with every byte that is not UTF-8 made U+FFFD, so that what is
// read from it is text however it was broken.
std::string ReadableText(std::string_view pasted);

struct PastedLine {
    std::string_view Shown; // as pasted, its blanks at both ends trimmed
    std::string_view Text;  // without the blanks and the chat's quote marks around it
    // The quote marks that began the line and did not end it: a message
    // quoted whole begins here, and its last line ends with as many.
    std::size_t OpenQuotes;
};

// The lines of a paste, whichever of CR LF, LF or CR ends them. The lines
// view the paste, which must outlive them.
std::vector<PastedLine> PasteLines(std::string_view pasted);

// The last line of a message quoted whole without the quote marks, as many
// as its first line opened, and the blanks at its end.
std::string_view WithoutClosingQuotes(std::string_view text, std::size_t quotes);

// 「答え合わせコード：7KQ2-M9XA-4HTP-RC」: the code as it stands.
std::optional<std::string_view> CodeOnLine(std::string_view line);

// 「名前：山田　花子」: the name, its blanks at both ends trimmed.
std::optional<std::string_view> NameOnLine(std::string_view line);

// 「20問中17問正解」, with blanks between its parts or not.
struct ScoreLine {
    std::int32_t Questions;
    std::int32_t Right;
};
std::optional<ScoreLine> ReadScoreLine(std::string_view line);

// 「(3) × 1980度」: the number, a blank, the mark, and where something was
// typed a blank and the answer. The mark is read only to be sure it is one;
// the tally marks every answer again.
struct QuestionLine {
    std::int32_t Number;
    std::string_view Typed;
};
std::optional<QuestionLine> ReadQuestionLine(std::string_view line);

// Where in the line a word, between blanks or the line's ends, is the
// version's mark ("4821-B"); nothing where none is.
std::optional<std::size_t> MarkWordAt(std::string_view line, std::string_view mark);

// Whether a word of the line is the mark of any version ("4821-B", "4821-27").
bool HoldsAnyMark(std::string_view line);

} // namespace drill
