// The result a pupil copies after marking: what the teacher reads in the
// class's chat must say whose sheet, which version (by its code too), the
// score, each mark and what was typed, each on one line of its own however
// the answer was typed.
#include "results/CheckResult.h"

#include <gtest/gtest.h>

namespace {

using drill::AnswerMark;

TEST(CheckResult, ScoreCountsTheRightAnswersOfAllAsked)
{
    // The number asked comes first and the number right second. Both are plain numbers, so a
    // swapped call would still compile.
    EXPECT_EQ(drill::ScoreText(20, 17), "20問中17問正解");
    EXPECT_EQ(drill::ScoreText(1, 0), "1問中0問正解");
}

TEST(CheckResult, GivesHeadingNameCodeScoreAndEachMarkWithItsAnswerALine)
{
    const std::vector<drill::MarkedQuestion> marked{{"(1)", AnswerMark::Right, "540°"},
                                                    {"(2)", AnswerMark::Wrong, "1980度"},
                                                    {"(3)", AnswerMark::Unanswered, ""},
                                                    {"(4)", AnswerMark::Right, "∠x=115"}};
    // Two of the four marks are Right, so the score line reads 4 and 2: it is counted from the
    // marks given. The unanswered question's line ends at 未回答, with no blank behind it.
    EXPECT_EQ(drill::CheckResultText("小テスト　4821-B", "山田　花子", "7KQ2-M9XA-4HTP-RC", marked),
              "小テスト　4821-B\n"
              "名前：山田　花子\n"
              "答え合わせコード：7KQ2-M9XA-4HTP-RC\n"
              "4問中2問正解\n"
              "(1) ○ 540°\n"
              "(2) × 1980度\n"
              "(3) 未回答\n"
              "(4) ○ ∠x=115\n");
}

TEST(CheckResult, LeavesOutTheNameLineWhereNoNameIsGiven)
{
    EXPECT_EQ(
        drill::CheckResultText("4821-A", "", "7KQ2-M9XA-4HTP-RC", {{"(1)", AnswerMark::Unanswered, ""}}),
        "4821-A\n答え合わせコード：7KQ2-M9XA-4HTP-RC\n1問中0問正解\n(1) 未回答\n");
    // A name of nothing but blanks and a break counts as none given. An empty list of questions
    // gives a score of 0 of 0 and no question lines.
    EXPECT_EQ(drill::CheckResultText("4821-A", " \u3000\n", "7KQ2-M9XA-4HTP-RC", {}),
              "4821-A\n答え合わせコード：7KQ2-M9XA-4HTP-RC\n0問中0問正解\n");
}

struct TypedCase {
    // It also becomes part of the test's name, so it must be unique and hold only ASCII letters
    // and digits.
    const char *Name; // what it catches
    std::string_view Typed;
    std::string_view Line; // the question's line as copied
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypedCase.
void PrintTo(const TypedCase &typed, std::ostream *out)
{
    *out << typed.Name;
}

class TypedAnswer : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedAnswer, IsCopiedOnOneLineTrimmedAndCut)
{
    // The mark is handed in as Wrong and not worked out from the answer, so the expected lines
    // begin with (1) × even where only blanks were typed.
    const std::string text = drill::CheckResultText(
        "4821-A", "", "CODE", {{"(1)", AnswerMark::Wrong, std::string(GetParam().Typed)}});
    EXPECT_EQ(text, "4821-A\n答え合わせコード：CODE\n1問中0問正解\n" + std::string(GetParam().Line) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    CheckResult, TypedAnswer,
    testing::Values(
        TypedCase{"AsTyped", "1980度", "(1) × 1980度"},
        TypedCase{"BlanksAtBothEndsTrimmed", " \t\u3000５４０度\u3000 \n", "(1) × ５４０度"},
        TypedCase{"BlanksInsideKept", "5 4\u30000", "(1) × 5 4\u30000"},
        TypedCase{"CrLfInsideOneSpace", "54\r\n0", "(1) × 54 0"},
        TypedCase{"EachBreakAndTabInsideASpace", "5\n\n4\t0\r", "(1) × 5  4 0"},
        TypedCase{"ResultLineTypedInStaysOnTheAnswersLine", "1\n(2) ○ 540°", "(1) × 1 (2) ○ 540°"},
        TypedCase{"UnicodeLineSeparatorsToo", "5\u20284\u20290", "(1) × 5 4 0"},
        TypedCase{"OnlyBlanksIsNothingTyped", " \u3000\r\n\t", "(1) ×"},
        TypedCase{"TwentyCharactersKeptWhole", "12345678901234567890", "(1) × 12345678901234567890"},
        TypedCase{"TwentyFirstCutAndMarked", "123456789012345678901", "(1) × 12345678901234567890…"},
        TypedCase{"CountedInCharactersNotBytes", "あいうえおかきくけこさしすせそたちつてとな",
                  "(1) × あいうえおかきくけこさしすせそたちつてと…"},
        TypedCase{"CutAfterTheBlanksAreTrimmed", "\u3000\u3000\u300012345678901234567890\u3000",
                  "(1) × 12345678901234567890"},
        TypedCase{"BlanksInsideNotCounted",
                  "1\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
                  "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u30002 6 0 °",
                  "(1) × 1\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
                  "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u30002 6 0 °"},
        TypedCase{"TwentyFirstOfThoseNotBlankCut", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1",
                  "(1) × 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0…"}),
    [](const testing::TestParamInfo<TypedCase> &row) { return std::string(row.param.Name); });

TEST(CheckResult, KeepsANameOnItsOwnLine)
{
    // The break inside the name becomes a space, as in an answer. Left in, it would put 花子 on a
    // line of its own between the name and the code.
    EXPECT_EQ(drill::CheckResultText("4821-A", "\u3000山田\n花子 ", "CODE", {}),
              "4821-A\n名前：山田 花子\n答え合わせコード：CODE\n0問中0問正解\n");
}

} // namespace
