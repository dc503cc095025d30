// The class's results tallied for the teacher: every answer marked again
// from what the pupil typed, against the sheet made once from its settings;
// a row a pupil, the share of right answers of each theme, the slips the
// wrong answers show, the class's scores, and apart from these the results
// of other sheets and those that did not read.
#pragma once

#include "bank/QuestionBank.h"
#include "marking/Marking.h"
#include "results/PastedResults.h"
#include "slips/Slips.h"
#include "worksheet/SheetSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drill {

struct PupilRow {
    std::string Name; // as typed; 「名前なし1」, 「名前なし2」, … down the rows where none was
    std::string Version; // the version's mark, "4821-B"
    std::int32_t Right;
    std::int32_t Asked;
    std::vector<AnswerMark> Marks; // one a question, (1) first
};

struct ThemeShare {
    std::int32_t Theme; // the sheet's: 0 to 6 the bank's, 7 to 12 the figures'
    std::string_view Name;
    std::int32_t Right;
    std::int32_t Asked;
    // A whole percent, rounded down, so that no theme under 80 % reads as 80 %: "75%".
    std::string Share;
};

struct SlipCount {
    SlipKind Kind;
    std::string_view Hint;
    std::int32_t Answers; // how many wrong answers showed it
    // Where: 「A(3)、B(5)」 on a sheet of several versions, 「(3)、(5)」 on one of one.
    std::string Questions;
};

struct ClassScores {
    std::string Average; // of the right answers, to one decimal, half up: "15.3"
    std::int32_t Highest;
    std::int32_t Lowest;
    std::int32_t Asked;
};

struct OtherSheetRow {
    std::int32_t SheetNumber;
    std::string Name; // as typed, or 「名前なし」
    std::string Version;
    std::int32_t Right;
    std::int32_t Asked;
};

struct ClassTally {
    // The sheet tallied: as given, or the one most results are of, its
    // title read from their headings. None where no result was read.
    std::optional<SheetSettings> Sheet;
    std::vector<std::string> QuestionNumbers; // "(1)", "(2)", …
    std::vector<PupilRow> Pupils;             // by version, then as pasted
    std::vector<ThemeShare> Themes;           // the weakest first
    std::vector<SlipCount> Slips;             // the most shown first
    std::optional<ClassScores> Scores;
    std::vector<OtherSheetRow> OtherSheets; // as pasted
    std::vector<UnreadResult> Unread;       // as pasted
};

// The sheet, where the page knows it from its address (title, counts, order,
// sheet number, versions), or none; the results as read. A result pasted
// twice counts once, the later: the same version and the same name (trimmed,
// blanks of any width alike), or, where no name was given, the same answers.
ClassTally TallyClass(const QuestionBank &bank, const std::optional<SheetSettings> &sheet,
                      const PastedResults &read);

// A score out of the questions asked, as the page's tables write it: "17/20".
std::string ScoreOutOf(std::int32_t right, std::int32_t asked);

// The class's average out of the questions asked: "15.3/20".
std::string AverageOutOf(const ClassScores &scores);

// 「40人分の結果を集計しました。」, with 「読めなかった結果が2件あります。」 after
// it where some did not read; 「結果が見つかりませんでした。」 where none did.
std::string TallyStatusText(const ClassTally &tally);

} // namespace drill
