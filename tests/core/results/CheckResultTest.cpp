// The result a pupil copies after marking: what the teacher reads in the
// class's chat must say whose sheet, which version, the score and each mark.
#include "results/CheckResult.h"

#include <gtest/gtest.h>

namespace {

using drill::AnswerMark;

TEST(CheckResult, ScoreCountsTheRightAnswersOfAllAsked)
{
    EXPECT_EQ(drill::ScoreText(20, 17), "20問中17問正解");
    EXPECT_EQ(drill::ScoreText(1, 0), "1問中0問正解");
}

TEST(CheckResult, GivesHeadingNameScoreAndEachMarkALine)
{
    const std::vector<drill::MarkedQuestion> marked{{"(1)", AnswerMark::Right},
                                                    {"(2)", AnswerMark::Wrong},
                                                    {"(3)", AnswerMark::Unanswered},
                                                    {"(4)", AnswerMark::Right}};
    EXPECT_EQ(drill::CheckResultText("小テスト　4821-B", "山田　花子", marked),
              "小テスト　4821-B\n名前：山田　花子\n4問中2問正解\n(1) ○\n(2) ×\n(3) 未回答\n(4) ○\n");
}

TEST(CheckResult, LeavesOutTheNameLineWhereNoNameIsGiven)
{
    EXPECT_EQ(drill::CheckResultText("4821-A", "", {{"(1)", AnswerMark::Unanswered}}),
              "4821-A\n1問中0問正解\n(1) 未回答\n");
}

} // namespace
