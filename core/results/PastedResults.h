// Reading the results that pupils pasted into the class's chat, as the
// teacher copies them out of it again: whatever the chat put around and
// between them (senders, times, blank lines, quote marks, blanks of any
// width). A result is found by its code line, 「答え合わせコード：」 and a
// code that reads, whose check character catches an edit; its other lines
// are then read strictly, and a result that does not read whole is listed
// with the reason, never guessed at.
//
// Before the code line, over blank lines only, may stand 「名前：」 and the
// pupil's name, and before that the heading, known by the version's mark.
// After it, over blank lines only, the score line, whose count of questions
// must be the version's, then exactly one line a question, (1), (2), … in
// order, each its number, a mark and what was typed. The marks and the
// score are read to be sure of the form and then set aside: the tally marks
// every answer again from what was typed.
#pragma once

#include "codes/CheckCode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

struct PastedResult {
    CheckSheet Sheet;
    std::string Code;               // as CheckCodeOf writes it
    std::string Mark;               // the version's, "4821-B"
    std::string Heading;            // empty where the paste holds none
    std::string Name;               // empty where none was given
    std::vector<std::string> Typed; // one a question; empty where nothing was typed
};

enum class UnreadReason {
    CodeUnread,       // a code line whose code does not read
    NoCode,           // a score line with no code line, as results were copied before they had one
    ScoreMissing,     // no score line after the code line
    ScoreMismatch,    // a score line whose count is not the version's
    CutShort,         // the paste, or the result, ends before its last question
    QuestionUnread,   // a question's line missing, out of order or not in its form
    TooManyQuestions, // a question line more than the version has
};

struct UnreadResult {
    std::string FirstLine; // as pasted, its blanks at both ends trimmed
    UnreadReason Reason;
    std::int32_t Question; // from 1, for CutShort and QuestionUnread; else 0
    // The pupil's name as typed, where the result's name line reads; and
    // whether that line is the first line itself.
    std::optional<std::string> Name = std::nullopt;
    bool NameIsFirstLine = false;
};

struct PastedResults {
    std::vector<PastedResult> Results; // in the order pasted
    std::vector<UnreadResult> Unread;
};

// Every result in the paste, in time linear in its length, whatever its bytes.
PastedResults ReadPastedResults(std::string_view pasted);

// Why a result was not read, as the page says it: 「(3)の行が読めません。」.
std::string UnreadReasonText(const UnreadResult &unread);

// Whose a result not read is, as the page says it beside its first line, so
// that the teacher knows whom to ask for it again: 「名前：山田　花子」, or
// 「名前が読めません」 where no name line reads; nothing where the first line
// is the name line.
std::string UnreadNameText(const UnreadResult &unread);

} // namespace drill
