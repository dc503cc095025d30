// Reading results as a teacher pastes them from the class's chat: a table of
// pasted texts, each with the chat's noise a chat adds or a fault a result
// may have, against what must be read from it and what must be refused and
// why; every version of several sheets written as the pupil's page writes
// it and read back; and long pastes of noise with results inside.
#include "results/PastedResults.h"
#include "MadeSheets.h"

#include "codes/CheckCode.h"
#include "results/CheckResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

using drill::PastedResults;
using drill::ReadPastedResults;
using drill::SheetOrder;
using drill::SheetSettings;
using drill::UnreadReason;

// 小テスト, four questions (one of themes 0, 1 and 2 and a figure), two versions.
SheetSettings QuizSheet()
{
    // The pastes below are written out for this sheet: number 4821 and two versions give the marks
    // 4821-A and 4821-B, and three theme questions and one figure give the four question lines and
    // the 4 of the score line. Changing a count here makes the handwritten results fail.
    return {"小テスト", {1, 1, 1, 0, 0, 0, 0}, SheetOrder::ByTheme, 4821, 2, {}, {1, 0, 0}};
}

SheetSettings OtherSheet()
{
    // One question and one version, so its only mark is 1234-A and a whole result of it has a
    // single question line.
    return {"", {1, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 1234, 1, {}, {}};
}

// The code with one character changed, which its check character catches.
std::string Edited(std::string code)
{
    // Position 5 is the first character of the second group: in 7KQ2-M9XA-4HTP-RC it is the M,
    // position 4 being the hyphen.
    const std::size_t at = drill::CheckCodeAlphabet.find(code[5]);
    // Takes the next character of the alphabet, the last wrapping round to the first. The code
    // still holds only characters a code may have, so it has to be refused by its check and not
    // for an unknown character.
    code[5] = drill::CheckCodeAlphabet[(at + 1) % drill::CheckCodeAlphabet.size()];
    return code;
}

// The code as a pupil might type it: "7kq2 m9xa 4htp rc".
std::string LowerCaseSpaced(std::string code)
{
    // The cast to unsigned char is needed because std::tolower is undefined for a negative char.
    // Digits pass through unchanged.
    for (char &c : code)
        c = c == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

// The paste with {A}, {B}, {B*} (B's code edited), {b} (B's typed another
// way) and {X} (the other sheet's) filled in.
std::string WithCodes(std::string paste)
{
    // No placeholder is found inside another, since the closing brace tells {B} from {B*}, so the
    // order of these rows does not matter.
    const std::pair<std::string, std::string> codes[] = {
        {"{A}", drill::CheckCodeOf(QuizSheet(), 0)},
        {"{B}", drill::CheckCodeOf(QuizSheet(), 1)},
        {"{B*}", Edited(drill::CheckCodeOf(QuizSheet(), 1))},
        {"{X}", drill::CheckCodeOf(OtherSheet(), 0)},
        {"{b}", LowerCaseSpaced(drill::CheckCodeOf(QuizSheet(), 1))},
    };
    // Each search starts again from the front until no placeholder is left, so a code must not
    // contain its own placeholder, or the loop would not end.
    for (const auto &[placeholder, code] : codes)
        for (std::size_t at = paste.find(placeholder); at != std::string::npos; at = paste.find(placeholder))
            paste.replace(at, placeholder.size(), code);
    return paste;
}

// What must be read from one result. There is no field for the marks ○ and ×, since a result with
// forged marks must read the same as the honest one.
struct Read {
    // Expected even where the heading was not copied or names another version, so it has to come
    // from the code.
    std::string Mark;
    // Empty unless a heading of this same version stands above the result with nothing but blank
    // lines between.
    std::string Heading;
    std::string Name;
    // One entry a question, in order. A bare 未回答 gives an empty string, but × 未回答 gives the word
    // itself, as something the pupil typed.
    std::vector<std::string> Typed;
};

struct Refused {
    // As pasted, with a quote mark the chat put before it: "> 名前：山田" keeps its ">".
    std::string FirstLine;
    UnreadReason Reason;
    // The question at which reading stopped, set for CutShort and QuestionUnread; the rows with
    // other reasons leave it 0.
    std::int32_t Question = 0;
};

struct PasteCase {
    const char *Name; // what it catches
    std::string Paste;
    // Results and refusals are each listed in the order of the paste, but how the two mix is not
    // checked.
    std::vector<Read> Results;
    std::vector<Refused> Unread;
};

// The result of the brief example: version B of 小テスト, as copied.
const std::string B = "小テスト　4821-B\n"
                      "名前：山田　花子\n"
                      "答え合わせコード：{B}\n"
                      "4問中2問正解\n"
                      "(1) ○ 540°\n"
                      "(2) × 1980度\n"
                      "(3) 未回答\n"
                      "(4) ○ ∠x=115\n";
// Answers stay as typed, with 度 or ∠x= in place. The third was not answered, so it is empty but
// still has its entry.
const Read ReadB{"4821-B", "小テスト　4821-B", "山田　花子", {"540°", "1980度", "", "∠x=115"}};

const std::string A = "小テスト　4821-A\n"
                      "答え合わせコード：{A}\n"
                      "4問中1問正解\n"
                      "(1) × 900\n"
                      "(2) ○ 108°\n"
                      "(3) 未回答\n"
                      "(4) × ７０度\n";
// A missing name line gives an empty name, and full-width digits are not turned into ASCII ones.
const Read ReadA{"4821-A", "小テスト　4821-A", "", {"900", "108°", "", "７０度"}};

// B with its name and two of its answers ending with quote marks.
const std::string Quoted = "小テスト　4821-B\n"
                           "名前：山田　花子」\n"
                           "答え合わせコード：{B}\n"
                           "4問中1問正解\n"
                           "(1) × 「540」\n"
                           "(2) × 1980度\n"
                           "(3) 未回答\n"
                           "(4) × ∠x=115\"\n";
// Nothing is stripped: no line starts with an opening mark that the 」 or the last quote mark could
// close, and the 「 before 540 stands behind the question's number and mark, so it belongs to the
// answer.
const Read ReadQuoted{"4821-B", "小テスト　4821-B", "山田　花子」", {"「540」", "1980度", "", "∠x=115\""}};

// Each line of the text passed through the function.
template <typename Change> std::string EachLine(const std::string &text, Change change)
{
    // The text must end with a line break. Without one find gives npos, npos + 1 wraps to 0, and
    // the loop would begin again at the first line.
    std::string changed;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        // The line is passed without its break, so the function has to add one itself.
        changed += change(text.substr(start, end - start));
        start = end + 1;
    }
    return changed;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    // Searching on from behind the inserted text lets the replacement contain what it replaces:
    // with \n changed to \r\n, a break at 1 becomes two characters at 1 and 2, and the next search
    // starts at 3.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The lines of B from its first to its last, the last not included ("" for the end).
std::string PartOfB(std::string_view from, std::string_view to)
{
    const std::size_t start = B.find(from);
    // Both ends are searched for from the start of B, so the first place of the end must lie after
    // the start. A start that B does not hold makes substr throw.
    return B.substr(start, to.empty() ? std::string::npos : B.find(to) - start);
}

// What follows a break in a result decides the reason: B without (3) and (4) is CutShort at 3 when
// the paste ends or the next result begins, but a chat line there makes it QuestionUnread. That
// reason gives the number expected, not the one found: with (9) in place of (2) it is 2. The score
// must name the version's four questions and no more right than that, so 5問中2 and 4問中5 are
// mismatches. A count that disagrees with the marks still reads: Quoted claims one right with no
// line marked ○.
const std::vector<PasteCase> &Cases()
{
    // In LastLineOfTheResultBeforeIsNoHeading the fourth answer of A is 4821-B, so the line above
    // B's name ends like its heading but already belongs to A. Broken bytes become one replacement
    // character each: \xFF gives one, the unfinished \xE3\x81 two.
    static const std::vector<PasteCase> cases{
        {"AsCopied", B, {ReadB}, {}},
        {"EmptyPaste", "", {}, {}},
        {"ChatSenderAndTimeAround",
         "山田花子 15:02\n" + B + "既読 28\n15:03\n先生\nみなさん、ありがとう\n" + "鈴木 15:04\n" + A,
         {ReadB, ReadA},
         {}},
        {"BlankLinesBetweenLines",
         EachLine(B, [](const std::string &line) { return line + "\n\n　\n \t\n"; }),
         {ReadB},
         {}},
        {"EachLineQuoted",
         EachLine(B, [](const std::string &line) { return "> " + line + "\n"; }),
         {ReadB},
         {}},
        {"FullWidthQuoteMarks",
         EachLine(B, [](const std::string &line) { return "＞　" + line + "\n"; }),
         {ReadB},
         {}},
        {"MessageInQuotes",
         "\"" + B.substr(0, B.size() - 1) + "\"\n" + "“" + A.substr(0, A.size() - 1) + "”\n",
         {ReadB, ReadA},
         {}},
        {"MessageInCornerBrackets", "「" + B.substr(0, B.size() - 1) + "」\n", {ReadB}, {}},
        // A mark ends a line as the chat's only where one began it, or began
        // the message that the line ends.
        {"NameAndAnswersEndingWithQuoteMarks", Quoted, {ReadQuoted}, {}},
        {"EachLineInCornerBrackets",
         EachLine(Quoted, [](const std::string &line) { return "「" + line + "」\n"; }),
         {ReadQuoted},
         {}},
        {"MessageInCornerBracketsEndingWithAQuoteMark",
         "「" + Quoted.substr(0, Quoted.size() - 1) + "」\n",
         {ReadQuoted},
         {}},
        {"FullWidthSpacesInsideLines",
         "小テスト　4821-B\n名前：　山田　花子　\n答え合わせコード：　{B}\n4問中　2問正解\n"
         "(1)　○　540°\n(2)\u3000\u3000×\u00A0 1980度\n(3)　未回答　\n(4) ○\t∠x=115\n",
         {ReadB},
         {}},
        {"CrLfLineEnds", Replaced(B, "\n", "\r\n"), {ReadB}, {}},
        {"CrLineEnds", Replaced(B, "\n", "\r"), {ReadB}, {}},
        {"NoHeadingCopied", PartOfB("名前：", ""), {{"4821-B", "", "山田　花子", ReadB.Typed}}, {}},
        {"FromTheCodeLineOn", PartOfB("答え合わせ", ""), {{"4821-B", "", "", ReadB.Typed}}, {}},
        {"HeadingOfAnotherVersionIsNotItsHeading",
         "小テスト　4821-A\n" + PartOfB("名前：", ""),
         {{"4821-B", "", "山田　花子", ReadB.Typed}},
         {}},
        {"HeadingOverBlankLinesOnly",
         "小テスト　4821-B\n先生 15:02\n" + PartOfB("名前：", ""),
         {{"4821-B", "", "山田　花子", ReadB.Typed}},
         {}},
        {"TwoResultsWithNothingBetween", A + B, {ReadA, ReadB}, {}},
        {"TheSameResultTwice", B + B, {ReadB, ReadB}, {}},
        {"LastLineOfTheResultBeforeIsNoHeading",
         Replaced(A, "７０度", "4821-B") + PartOfB("名前：", ""),
         {{"4821-A", "小テスト　4821-A", "", {"900", "108°", "", "4821-B"}},
          {"4821-B", "", "山田　花子", ReadB.Typed}},
         {}},
        {"CodeTypedAnotherWay", Replaced(B, "{B}", "{b}"), {ReadB}, {}},
        {"AnotherSheetReadToo",
         "1234-A\n答え合わせコード：{X}\n1問中0問正解\n(1) × 5\n",
         {{"1234-A", "1234-A", "", {"5"}}},
         {}},
        {"ForgedMarksReadAsTyped",
         Replaced(Replaced(Replaced(B, "(2) ×", "(2) ○"), "(3) 未回答", "(3) ○"), "2問正解", "4問正解"),
         {ReadB},
         {}},
        {"MarkupKeptAsText",
         "小テスト　4821-B\n名前：<script>alert(1)</script>\n答え合わせコード：{B}\n4問中0問正解\n"
         "(1) × <b>540</b>\n(2) × &amp;\n(3) 未回答\n(4) × 未回答\n",
         {{"4821-B", "小テスト　4821-B", "<script>alert(1)</script>", {"<b>540</b>", "&amp;", "", "未回答"}}},
         {}},
        {"BrokenBytesMadeReplacementCharacters",
         "小テスト　4821-B\n名前：山田\xFF\n答え合わせコード：{B}\n4問中0問正解\n"
         "(1) × 5\xE3\x81\n(2) 未回答\n(3) 未回答\n(4) 未回答\n",
         {{"4821-B", "小テスト　4821-B", "山田\uFFFD", {"5\uFFFD\uFFFD", "", "", ""}}},
         {}},

        {"CutShort", PartOfB("小テスト", "(3)"), {}, {{"小テスト　4821-B", UnreadReason::CutShort, 3}}},
        {"CutShortThenTheNext",
         PartOfB("小テスト", "(3)") + A,
         {ReadA},
         {{"小テスト　4821-B", UnreadReason::CutShort, 3}}},
        {"CutAfterItsCode",
         PartOfB("小テスト", "4問中") + "\n\n",
         {},
         {{"小テスト　4821-B", UnreadReason::ScoreMissing}}},
        {"EditedCode", Replaced(B, "{B}", "{B*}"), {}, {{"小テスト　4821-B", UnreadReason::CodeUnread}}},
        {"EditedCodeThenTheNext",
         Replaced(B, "{B}", "{B*}") + A,
         {ReadA},
         {{"小テスト　4821-B", UnreadReason::CodeUnread}}},
        {"CodeLineWithoutCode",
         "> 名前：山田\n> 答え合わせコード：\n",
         {},
         {{"> 名前：山田", UnreadReason::CodeUnread}}},
        {"ScoreOfAnotherCount",
         Replaced(B, "4問中2", "5問中2"),
         {},
         {{"小テスト　4821-B", UnreadReason::ScoreMismatch}}},
        {"ScoreAboveItsCount",
         Replaced(B, "4問中2", "4問中5"),
         {},
         {{"小テスト　4821-B", UnreadReason::ScoreMismatch}}},
        {"ScoreLineMissing",
         Replaced(B, "4問中2問正解\n", ""),
         {},
         {{"小テスト　4821-B", UnreadReason::ScoreMissing}}},
        {"QuestionMarkEdited",
         Replaced(B, "(3) 未回答", "(3) △ 540"),
         {},
         {{"小テスト　4821-B", UnreadReason::QuestionUnread, 3}}},
        {"QuestionNumberWithoutItsBlank",
         Replaced(B, "(2) ×", "(2)×"),
         {},
         {{"小テスト　4821-B", UnreadReason::QuestionUnread, 2}}},
        {"QuestionsOutOfOrder",
         Replaced(Replaced(B, "(2) ×", "(9) ×"), "(3) 未", "(2) 未"),
         {},
         {{"小テスト　4821-B", UnreadReason::QuestionUnread, 2}}},
        {"ChatLineInsideAResult",
         Replaced(B, "(3) 未回答\n", "先生 15:05\n(3) 未回答\n"),
         {},
         {{"小テスト　4821-B", UnreadReason::QuestionUnread, 3}}},
        {"QuestionLineMoreThanItsVersionHas",
         B + "(5) ○ 360°\n",
         {},
         {{"小テスト　4821-B", UnreadReason::TooManyQuestions}}},
        {"ResultFromBeforeCodes",
         "鈴木 15:02\n小テスト　4821-B\n名前：鈴木\n4問中2問正解\n(1) ○\n(2) ×\n",
         {},
         {{"小テスト　4821-B", UnreadReason::NoCode}}},
        {"ScoreLineAlone", "鈴木 15:02\n4問中2問正解\n", {}, {{"4問中2問正解", UnreadReason::NoCode}}},
        {"OneOfEachAmongOthers",
         A + "山田 15:10\n" + PartOfB("小テスト", "(4)") + "鈴木 15:11\n" + Replaced(B, "{B}", "{B*}") + B,
         {ReadA, ReadB},
         {{"小テスト　4821-B", UnreadReason::QuestionUnread, 4},
          {"小テスト　4821-B", UnreadReason::CodeUnread}}},
    };
    return cases;
}

void PrintTo(const PasteCase &pasted, std::ostream *out)
{
    *out << pasted.Name;
}

class PastedText : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedText, ReadsEachResultAndRefusesWhatDoesNotRead)
{
    const PasteCase &pasted = GetParam();
    // The codes are filled in here and not in the table, so the rows need no change when codes
    // come out differently.
    const PastedResults read = ReadPastedResults(WithCodes(pasted.Paste));

    // Has to stop the test when the counts differ, since the loop reads both lists by the same
    // index.
    ASSERT_EQ(read.Results.size(), pasted.Results.size());
    for (std::size_t at = 0; at < read.Results.size(); ++at) {
        const drill::PastedResult &result = read.Results[at];
        const Read &expected = pasted.Results[at];
        EXPECT_EQ(result.Mark, expected.Mark) << "result " << at;
        EXPECT_EQ(result.Heading, expected.Heading) << "result " << at;
        EXPECT_EQ(result.Name, expected.Name) << "result " << at;
        EXPECT_EQ(result.Typed, expected.Typed) << "result " << at;
        // Making the code again from the sheet and version read must give the code the result
        // holds. For the row with its code in lower case and blanks, this means Code is the form
        // CheckCodeOf writes and not what was typed.
        EXPECT_EQ(result.Code, drill::CheckCodeOf(result.Sheet.Settings, result.Sheet.Version));
    }
    ASSERT_EQ(read.Unread.size(), pasted.Unread.size());
    for (std::size_t at = 0; at < read.Unread.size(); ++at) {
        EXPECT_EQ(read.Unread[at].FirstLine, pasted.Unread[at].FirstLine) << "unread " << at;
        EXPECT_EQ(read.Unread[at].Reason, pasted.Unread[at].Reason) << "unread " << at;
        EXPECT_EQ(read.Unread[at].Question, pasted.Unread[at].Question) << "unread " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(PastedResults, PastedText, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PasteCase> &row) {
                             // These become test names, so two rows may not share one.
                             return std::string(row.param.Name);
                         });

TEST(PastedResults, SaysWhyAResultWasNotRead)
{
    // A question number shows in the text only for the two reasons that stop at a question; the
    // others are given 0.
    EXPECT_EQ(drill::UnreadReasonText({"", UnreadReason::CutShort, 3}), "(3)から後がありません。");
    EXPECT_EQ(drill::UnreadReasonText({"", UnreadReason::QuestionUnread, 12}), "(12)の行が読めません。");
    EXPECT_EQ(drill::UnreadReasonText({"", UnreadReason::CodeUnread, 0}), "答え合わせコードが読めません。");
    EXPECT_EQ(drill::UnreadReasonText({"", UnreadReason::NoCode, 0}), "答え合わせコードの行がありません。");
}

// The teacher asks the pupil for a result again: the name beside it where
// its name line reads, whatever made the rest of it unread.
TEST(PastedResults, SaysWhoseEachResultNotReadIs)
{
    struct Case {
        const char *Name;
        std::string Paste;
        // Empty where the first line is itself the name line, which already shows whose result it
        // is.
        std::string Shown; // beside the first line
    };
    // A has no name line to begin with, and losing its fourth question line makes it unread, so it
    // stands for a result whose pupil cannot be told.
    const Case cases[] = {
        {"CutShort", PartOfB("小テスト", "(3)"), "名前：山田　花子"},
        {"EditedCode", Replaced(B, "{B}", "{B*}"), "名前：山田　花子"},
        {"ScoreLineMissing", Replaced(B, "4問中2問正解\n", ""), "名前：山田　花子"},
        {"FromBeforeCodes", "小テスト　4821-B\n名前：鈴木\n4問中2問正解\n(1) ○\n(2) ×\n", "名前：鈴木"},
        {"NoNameGiven", Replaced(A, "(4) × ７０度\n", ""), "名前が読めません"},
        {"NameLineFirst", "名前：山田\n答え合わせコード：\n", ""},
    };
    for (const Case &c : cases) {
        const PastedResults read = ReadPastedResults(WithCodes(c.Paste));
        // Calling front() on an empty list is undefined, so a paste with nothing refused has to
        // stop the test here.
        ASSERT_EQ(read.Unread.size(), 1u) << c.Name;
        EXPECT_EQ(drill::UnreadNameText(read.Unread.front()), c.Shown) << c.Name;
    }
}

// Sheets of every shape a code holds: all themes and figures, mixed, past Z,
// without a title, and with the pupils' names.
std::vector<SheetSettings> RoundTripSheets()
{
    SheetSettings named{
        "第3回　小テスト", {2, 0, 1, 0, 2, 0, 1}, SheetOrder::Mixed, 77, 1, {"青木", "井上　まり", "上田"},
        {0, 2, 0}};
    // The 28 versions are two more than the alphabet has letters. The third sheet asks for 16 + 17
    // + 17 + 16 + 17 + 17 + 18 = 118 theme questions and 30 figures, 148 in one version.
    return {
        {"小テスト", {1, 1, 1, 1, 1, 1, 1}, SheetOrder::ByTheme, 4821, 3, {}, {1, 1, 1}},
        {"", {0, 2, 0, 2, 0, 2, 0}, SheetOrder::Mixed, 9999, 28, {}, {0, 0, 1}},
        {"多角形の内角・外角", {16, 17, 17, 16, 17, 17, 18}, SheetOrder::Mixed, 1, 1, {}, {10, 10, 10}},
        named,
    };
}

// What a pupil may type for the question, and how the result carries it.
struct Typing {
    std::string Typed;
    std::string Copied;
};

Typing TypingFor(const drill::SheetQuestion &question, std::size_t at)
{
    // The caller passes the question's index plus the version's, so each version starts one way
    // further along: the first question gets the answer in the first version, 1 in the second and
    // nothing in the third.
    switch (at % 5) {
    case 0:
        // Expects the answer back whole, which holds only while it is within the twenty characters
        // that a result line carries.
        return {question.Answer, question.Answer};
    case 1:
        return {"1", "1"};
    case 2:
        return {"", ""};
    case 3:
        return {" \u3000" + question.Answer + "\n", question.Answer};
    default:
        // The \r\n inside becomes a single space and the tab at the end is dropped.
        return {"わから\r\nない\t", "わから ない"};
    }
}

TEST(PastedResults, ReadBackEveryVersionAsItsPageWroteIt)
{
    for (const SheetSettings &settings : RoundTripSheets()) {
        const drill::Worksheet sheet = Make(settings);
        std::string paste;
        std::vector<std::vector<Typing>> typings;
        std::vector<std::vector<drill::AnswerMark>> marks;
        for (std::size_t v = 0; v < sheet.Versions.size(); ++v) {
            const drill::SheetVersion &version = sheet.Versions[v];
            std::vector<drill::MarkedQuestion> marked;
            typings.emplace_back();
            marks.emplace_back();
            for (std::size_t at = 0; at < version.Questions.size(); ++at) {
                const drill::SheetQuestion &question = version.Questions[at];
                typings.back().push_back(TypingFor(question, at + v));
                // Marked from what was typed, before copying changes it. The last check of this
                // test marks what was read back and must agree.
                marks.back().push_back(drill::MarkAnswer(question.Answer, typings.back().back().Typed));
                marked.push_back({question.Number, marks.back().back(), typings.back().back().Typed});
            }
            // Odd versions have a name and even ones none, so both forms of a result follow each
            // other in one paste. A name such as 名前1 also begins with the same word as the name
            // line.
            const std::string name = v % 2 == 0 ? "" : "名前" + std::to_string(v);
            paste += drill::CheckResultText(
                version.Heading, name, drill::CheckCodeOf(settings, static_cast<std::int32_t>(v)), marked);
            // The result text already ends with a break, so this leaves a blank line between two
            // results.
            paste += "\n";
        }

        const PastedResults read = ReadPastedResults(paste);
        EXPECT_TRUE(read.Unread.empty()) << settings.SheetNumber;
        ASSERT_EQ(read.Results.size(), sheet.Versions.size()) << settings.SheetNumber;
        for (std::size_t v = 0; v < sheet.Versions.size(); ++v) {
            const drill::SheetVersion &version = sheet.Versions[v];
            const drill::PastedResult &result = read.Results[v];
            EXPECT_EQ(result.Sheet.Version, static_cast<std::int32_t>(v));
            EXPECT_EQ(result.Mark, version.Mark);
            EXPECT_EQ(result.Heading, version.Heading);
            EXPECT_EQ(result.Name, v % 2 == 0 ? "" : "名前" + std::to_string(v));
            ASSERT_EQ(result.Typed.size(), version.Questions.size());
            for (std::size_t at = 0; at < version.Questions.size(); ++at) {
                // The shift by version is already in the stored typings, so they are looked up by
                // the question's index alone.
                EXPECT_EQ(result.Typed[at], typings[v][at].Copied) << version.Mark << " " << at;
                // Trimming an answer or joining its lines must not change its mark. The typed 1 is
                // not assumed wrong; its mark is compared like the others.
                EXPECT_EQ(drill::MarkAnswer(version.Questions[at].Answer, result.Typed[at]), marks[v][at])
                    << version.Mark << " " << at;
            }
        }
    }
}

// Chat noise that holds pieces of results' lines (marks, leads, numbers,
// quote marks, broken bytes) but never a code line or a score line.
std::string Noise(std::mt19937 &engine, std::size_t length)
{
    // Parts of the code and score lines are among these, such as 答え合わせ, 4問 and 正解, but neither コード
    // nor 中 is, so no joining of pieces can complete either line. A new piece must keep it so.
    constexpr std::string_view Pieces[] = {
        "山田",     "15:02", "(1)",   "○",          "×",  "未回答", "名前",   "：",    "　",     " ",
        "\t",       ">",     "「",    "」",         "\"", "“",      "4821-B", "4問",   "正解",   "\xFF",
        "\xE3\x81", "<b>",   "&amp;", "答え合わせ", "\n", "\r\n",   "\n\n",   "(4) ○", "名前：", "既読",
    };
    std::string noise;
    // The length is the least number of bytes, and the last piece may run past it. Taking the
    // engine's number modulo the count, unlike a standard distribution, picks the same pieces with
    // every standard library.
    while (noise.size() < length)
        noise += Pieces[engine() % std::size(Pieces)];
    return noise;
}

TEST(PastedResults, FindsTheResultsInLongNoise)
{
    std::mt19937 engine{2024};
    std::string paste;
    // Pastes B, A, B, A, B. The break after the noise starts each heading on a line of its own,
    // and each result ends with a break, so the noise behind it starts on a new line too.
    for (std::int32_t result = 0; result < 5; ++result)
        paste += Noise(engine, 2'000) + "\n" + (result % 2 == 0 ? B : A);
    paste += Noise(engine, 2'000);
    // Six stretches of at least 2,000 bytes make 12,000 of noise alone.
    ASSERT_GE(paste.size(), 10'000u);

    const PastedResults read = ReadPastedResults(WithCodes(paste));
    // The noise may resemble headings, names and question lines, but without a code or score line
    // none of it may be reported as a refused result.
    EXPECT_TRUE(read.Unread.empty());
    ASSERT_EQ(read.Results.size(), 5u);
    for (std::size_t at = 0; at < read.Results.size(); ++at) {
        EXPECT_EQ(read.Results[at].Mark, at % 2 == 0 ? "4821-B" : "4821-A");
        EXPECT_EQ(read.Results[at].Typed, at % 2 == 0 ? ReadB.Typed : ReadA.Typed);
    }
}

TEST(PastedResults, ReadsNothingFromNoiseWithoutLineBreaksOrFromAnyByte)
{
    std::mt19937 engine{7};
    std::string noise = Noise(engine, 10'000);
    std::erase(noise, '\n');
    // Only the results are checked here; whether something is listed as unread is left open.
    EXPECT_TRUE(ReadPastedResults(noise).Results.empty());

    std::string bytes;
    // The counter is wider than a byte, since an 8-bit one could never reach 256. The bytes
    // include NUL and both line break characters.
    for (std::int32_t byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    for (std::int32_t round = 0; round < 40; ++round) {
        // The codes are filled in before the bytes are joined on, so braces among the bytes are
        // never taken for a placeholder. No break is put between the bytes and B, so its heading
        // line may begin with some of them; only the answers are compared.
        const PastedResults read = ReadPastedResults(bytes + WithCodes(B) + bytes);
        ASSERT_EQ(read.Results.size(), 1u);
        EXPECT_EQ(read.Results[0].Typed, ReadB.Typed);
        // Shuffled after reading, so the first round has the bytes in ascending order and the
        // other 39 a shuffled one.
        std::shuffle(bytes.begin(), bytes.end(), engine);
    }
}

} // namespace
