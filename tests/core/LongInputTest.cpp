// Each reader of untrusted text given a megabyte of the shapes that would
// cost it most if it read anything twice: a reader quadratic in its input
// would take about 10^12 steps on one, and never finish. Each row says what
// the reader must make of its input, as a count that only reading all of it
// gives. The time each takes is measured in bench/core_bench.cpp.
#include "FilledBank.h"

#include "codes/CheckCode.h"
#include "marking/Marking.h"
#include "results/ClassTally.h"
#include "results/PastedResults.h"
#include "worksheet/SheetSettings.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using drill::AnswerMark;

constexpr std::size_t Megabyte = 1 << 20;

// How many copies of the piece make a megabyte, and the megabyte they make.
std::size_t Copies(std::string_view piece)
{
    // The division is in bytes and rounds down: "題" takes 3 bytes in UTF-8, so it gives 349525
    // copies, one byte short of the megabyte. Whole pieces only, so no character is cut in two.
    return Megabyte / piece.size();
}

std::string MegabyteOf(std::string_view piece)
{
    std::string text;
    text.reserve(Megabyte);
    for (std::size_t copy = 0; copy < Copies(piece); ++copy)
        text.append(piece);
    return text;
}

// One row of the table. The work sits in a function so that it runs inside its own test and not
// while the table is built.
struct LongInput {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *Name;
    std::function<std::size_t()> Read; // what the reader made of it, counted
    std::size_t Expected;
};

// Every kind of key: a sum of angles, a figure's angle, a polygon, a regular one.
constexpr std::string_view Keys[] = {"540°", "∠x = 111°", "十四角形", "正十四角形"};

// Counts the keys for which the text is both marked wrong and yields no value, so full success is
// 4, the number of keys. A key that fails either condition lowers the count.
std::size_t MarkedWrongForEveryKey(std::string_view piece)
{
    const std::string typed = MegabyteOf(piece);
    std::size_t wrong = 0;
    for (const std::string_view key : Keys)
        wrong +=
            drill::MarkAnswer(key, typed) == AnswerMark::Wrong && !drill::TypedValue(key, typed) ? 1u : 0u;
    return wrong;
}

// Counts the unread entries that have the given reason. A single result read out of the text turns
// the count into 0, so a row cannot pass when something was accepted by mistake.
std::size_t UnreadOfPaste(std::string_view piece, drill::UnreadReason reason)
{
    const drill::PastedResults read = drill::ReadPastedResults(MegabyteOf(piece));
    std::size_t unread = 0;
    for (const drill::UnreadResult &result : read.Unread)
        unread += result.Reason == reason ? 1u : 0u;
    return read.Results.empty() ? unread : 0;
}

// Only the first theme's count varies and the others are "0", so that field decides whether any
// bank question is asked for. The figure counts are left empty, and the rows that expect settings
// back rely on that being accepted.
drill::SheetForm FormWith(std::string names, std::string count)
{
    return {"",
            {std::move(count), "0", "0", "0", "0", "0", "0"},
            drill::SheetOrder::ByTheme,
            "1",
            "1",
            std::move(names),
            {}};
}

// Three bank questions and one figure make the four questions that QuizResult reports. With two
// versions, index 1 is the sheet's last, marked 4821-B.
const drill::SheetSettings Quiz{"小テスト", {1, 1, 1, 0, 0, 0, 0}, drill::SheetOrder::ByTheme, 4821, 2, {},
                                {1, 0, 0}};

// A pupil's result as pasted, for version B of Quiz. The code is computed from Quiz, but the mark,
// the total of 4 and the two ○ lines are written out, so a change to Quiz has to be carried over
// here by hand.
std::string QuizResult()
{
    return "小テスト　4821-B\n名前：山田　花子\n" + std::string("答え合わせコード：") +
           drill::CheckCodeOf(Quiz, 1) +
           "\n4問中2問正解\n(1) ○ 540°\n(2) × 1980度\n(3) 未回答\n(4) ○ ∠x=115\n";
}

const std::vector<LongInput> &LongInputs()
{
    // Built once, on the first call. No row expects 0, because the readers below return 0 for an
    // outcome of the wrong kind; rows that want nothing found add 1 to the size they return.
    static const std::vector<LongInput> inputs{
        // A pupil's typed answer.
        {"AnswerOfDigits", [] { return MarkedWrongForEveryKey("9"); }, 4},
        {"AnswerOfFullWidthDigits", [] { return MarkedWrongForEveryKey("９"); }, 4},
        {"AnswerOfGroupedThousands", [] { return MarkedWrongForEveryKey("1,000,"); }, 4},
        {"AnswerOfCommas", [] { return MarkedWrongForEveryKey(","); }, 4},
        {"AnswerOfRegularMarks", [] { return MarkedWrongForEveryKey("正"); }, 4},
        {"AnswerOfPolygonWords", [] { return MarkedWrongForEveryKey("角形"); }, 4},
        {"AnswerOfBlanksAroundANumber",
         [] {
             // The one typed answer here that must be right: a megabyte of blanks on either side
             // may not hide the number.
             const std::string typed = MegabyteOf("\u3000") + "540" + MegabyteOf(" ");
             return static_cast<std::size_t>(drill::MarkAnswer("540°", typed) == AnswerMark::Right);
         },
         1},
        {"AnswerOfBlanks",
         [] {
             // Blanks alone must count as no answer, not as a wrong one, for each of the 4 keys.
             std::size_t unanswered = 0;
             for (const std::string_view key : Keys)
                 unanswered +=
                     drill::MarkAnswer(key, MegabyteOf(" \u3000\t")) == AnswerMark::Unanswered ? 1u : 0u;
             return unanswered;
         },
         4},

        // A code typed from paper.
        {"CodeOfHyphens", [] { return static_cast<std::size_t>(!drill::ReadCheckCode(MegabyteOf("-ー－"))); },
         1},
        {"CodeOfBlanks",
         [] { return static_cast<std::size_t>(!drill::ReadCheckCode(MegabyteOf(" \u3000"))); }, 1},
        {"CodeOfCodeCharacters",
         [] { return static_cast<std::size_t>(!drill::ReadCheckCode(MegabyteOf("9QQC-XA5T-T5XC-KU"))); }, 1},

        // A sheet's form.
        {"FormOfOneLongTitle",
         [] {
             // The title is refused with a message that states its length in characters. That
             // equals the number of copies, as each piece is one character, so finding it shows
             // the title was counted to its end.
             drill::SheetForm form = FormWith("", "1");
             form.Title = MegabyteOf("題");
             const auto read = drill::ReadSheetForm(form);
             const auto *problems = std::get_if<drill::SheetProblems>(&read);
             return problems && problems->Title.find("今は" + std::to_string(Copies("題")) + "文字") !=
                                    std::string::npos
                        ? Copies("題")
                        : 0;
         },
         Copies("題")},
        {"FormOfManyNames",
         [] {
             // A piece is 4 bytes, so the message must speak of 262144 names.
             const auto read = drill::ReadSheetForm(FormWith(MegabyteOf("名\n"), "1"));
             const auto *problems = std::get_if<drill::SheetProblems>(&read);
             return problems && problems->Names.find("今は" + std::to_string(Copies("名\n")) + "人") !=
                                    std::string::npos
                        ? Copies("名\n")
                        : 0;
         },
         Copies("名\n")},
        {"FormOfBlankLinesForNames",
         [] {
             // Lines holding only a full-width space name nobody, which leaves 1 version and 0
             // names. A single name read by mistake would give 1 + 1 = 2.
             const auto read = drill::ReadSheetForm(FormWith(MegabyteOf("\u3000\r\n"), "1"));
             const auto *settings = std::get_if<drill::SheetSettings>(&read);
             return settings ? static_cast<std::size_t>(drill::VersionsOf(*settings)) + settings->Names.size()
                             : 0;
         },
         1},
        {"FormOfACountInBlanks",
         [] {
             // Blanks stand on both sides, so trimming has to work from either end, and the digit
             // itself is full-width.
             const std::string blanks = MegabyteOf("\u3000 \t");
             const auto read = drill::ReadSheetForm(FormWith("", blanks + "１" + blanks));
             const auto *settings = std::get_if<drill::SheetSettings>(&read);
             return settings ? static_cast<std::size_t>(settings->Counts[0]) : 0;
         },
         1},
        {"FormOfACountOfDigits",
         [] {
             // A number of 349525 digits fits no integer type, so it must come back as a problem
             // and not as some wrapped count.
             const auto read = drill::ReadSheetForm(FormWith("", MegabyteOf("１")));
             return static_cast<std::size_t>(std::holds_alternative<drill::SheetProblems>(read));
         },
         1},

        // A paste from the class's chat.
        {"PasteOfCodeLines",
         [] { return UnreadOfPaste("答え合わせコード：\n", drill::UnreadReason::CodeUnread); },
         Copies("答え合わせコード：\n")},
        {"PasteOfCodeLinesUnderBlankLines",
         [] {
             // Every code line has blank lines and an empty name line above it. Looking back for a
             // name must not go over earlier text again each time, and each code line still has to
             // be reported.
             return UnreadOfPaste("\n\n\n\n\n\n\n\n名前：\n\n\n\n答え合わせコード：\n",
                                  drill::UnreadReason::CodeUnread);
         },
         Copies("\n\n\n\n\n\n\n\n名前：\n\n\n\n答え合わせコード：\n")},
        {"PasteOfScoreLines", [] { return UnreadOfPaste("1問中1問正解\n", drill::UnreadReason::NoCode); },
         Copies("1問中1問正解\n")},
        {"PasteOfQuoteMarks", [] { return drill::ReadPastedResults(MegabyteOf("「")).Results.size() + 1; },
         1},
        {"PasteOfBlanksAndCommas",
         [] { return drill::ReadPastedResults(MegabyteOf(" ,\u3000,")).Unread.size() + 1; }, 1},
        {"PasteOfMarksInOneLine",
         [] { return drill::ReadPastedResults(MegabyteOf("4821-B ")).Unread.size() + 1; }, 1},
        {"PasteOfQuestionLinesAfterAResult",
         [] {
             // A complete result of four questions is followed by a megabyte of further question
             // lines. They must spoil that one result, giving a single unread entry and not one
             // for each line.
             const drill::PastedResults read =
                 drill::ReadPastedResults(QuizResult() + MegabyteOf("(5) ○ 360°\n"));
             return read.Unread.size() == 1 && read.Unread[0].Reason == drill::UnreadReason::TooManyQuestions
                        ? read.Unread.size()
                        : 0;
         },
         1},
        {"PasteOfResultsCutShort",
         [] {
             // Cutting before "(3)" leaves 2 of the 4 question lines, so each copy must be
             // reported as cut short.
             const std::string result = QuizResult();
             return UnreadOfPaste(result.substr(0, result.find("(3)")), drill::UnreadReason::CutShort);
         },
         Copies(QuizResult().substr(0, QuizResult().find("(3)")))},
        {"PasteOfOneResultAgainAndAgainTallied",
         [] {
             // The same pupil's result over and over: every copy must be read, yet the tally must
             // come down to one pupil.
             const drill::PastedResults read = drill::ReadPastedResults(MegabyteOf(QuizResult()));
             const drill::ClassTally tally = drill::TallyClass(FilledBank(), std::nullopt, read);
             return tally.Pupils.size() == 1 ? read.Results.size() : 0;
         },
         Copies(QuizResult())},
    };
    return inputs;
}

class LongInputRead : public testing::TestWithParam<LongInput> {};

TEST_P(LongInputRead, IsReadWhole)
{
    EXPECT_EQ(GetParam().Read(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(LongInput, LongInputRead, testing::ValuesIn(LongInputs()),
                         [](const testing::TestParamInfo<LongInput> &row) {
                             // Shows the row's name in the test's name in place of its index.
                             return std::string(row.param.Name);
                         });

} // namespace
