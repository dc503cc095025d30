// The pupils' table as copied for a spreadsheet: the header and a row a
// pupil, in tab-separated text and in HTML, with a pupil's typed name kept
// text in both, never markup and never a formula.
#include "results/PupilsTable.h"

#include <gtest/gtest.h>

namespace {

using drill::AnswerMark;

// Both full-table tests compare whole strings built from this one tally, so changing a pupil, a
// mark or the row order here means changing the expected text and the expected HTML together.
drill::ClassTally Tallied()
{
    drill::ClassTally tally;
    tally.QuestionNumbers = {"(1)", "(2)", "(3)"};
    // Each later name tries one hazard: the second has tag brackets, both kinds of quote and an
    // ampersand, the third starts with an equals sign, and the fourth starts with a minus and
    // holds a tab.
    tally.Pupils = {
        {"山田　花子", "4821-A", 2, 3, {AnswerMark::Right, AnswerMark::Wrong, AnswerMark::Right}},
        {"<b>\"O'Neil\" & co</b>",
         "4821-B",
         0,
         3,
         {AnswerMark::Unanswered, AnswerMark::Wrong, AnswerMark::Unanswered}},
        {"=HYPERLINK(\"x\")", "4821-B", 3, 3, {AnswerMark::Right, AnswerMark::Right, AnswerMark::Right}},
        {"-1\tあ", "4821-27", 1, 3, {AnswerMark::Right, AnswerMark::Unanswered, AnswerMark::Wrong}},
    };
    return tally;
}

TEST(PupilsTable, CopiesAsTabSeparatedText)
{
    // A leading = or - gains an apostrophe, and the tab inside a name becomes a space, since a tab
    // left there would push that pupil's score and marks one column right. Markup characters stay
    // as typed.
    EXPECT_EQ(drill::PupilsTableText(Tallied()), "名前\t版\t得点\t問題数\t問1\t問2\t問3\n"
                                                 "山田　花子\t4821-A\t2\t3\t○\t×\t○\n"
                                                 "<b>\"O'Neil\" & co</b>\t4821-B\t0\t3\t–\t×\t–\n"
                                                 "'=HYPERLINK(\"x\")\t4821-B\t3\t3\t○\t○\t○\n"
                                                 "'-1 あ\t4821-27\t1\t3\t○\t–\t×\n");
}

TEST(PupilsTable, CopiesAsAnHtmlTableEveryTextEscaped)
{
    // No apostrophe is added here: the name and version cells carry the sdnum attribute instead,
    // while scores and marks go without it.
    EXPECT_EQ(
        drill::PupilsTableHtml(Tallied()),
        "<table>"
        "<tr><th>名前</th><th>版</th><th>得点</th><th>問題数</th><th>問1</th><th>問2</th><th>問3</th></tr>"
        "<tr><td sdnum=\"1041;0;@\">山田　花子</td><td sdnum=\"1041;0;@\">4821-A</td><td>2</td><td>3</td>"
        "<td>○</td><td>×</td><td>○</td></tr>"
        "<tr><td sdnum=\"1041;0;@\">&lt;b&gt;&quot;O'Neil&quot; &amp; co&lt;/b&gt;</td>"
        "<td sdnum=\"1041;0;@\">4821-B</td><td>0</td><td>3</td><td>–</td><td>×</td><td>–</td></tr>"
        "<tr><td sdnum=\"1041;0;@\">=HYPERLINK(&quot;x&quot;)</td><td sdnum=\"1041;0;@\">4821-B</td>"
        "<td>3</td><td>3</td><td>○</td><td>○</td><td>○</td></tr>"
        "<tr><td sdnum=\"1041;0;@\">-1 あ</td><td sdnum=\"1041;0;@\">4821-27</td><td>1</td><td>3</td>"
        "<td>○</td><td>–</td><td>×</td></tr>"
        "</table>");
}

TEST(PupilsTable, IsTheHeaderAloneForNoPupils)
{
    // The question columns come from QuestionNumbers, not from a pupil's marks, so 問1 is there
    // with no rows below it.
    drill::ClassTally tally;
    tally.QuestionNumbers = {"(1)"};
    EXPECT_EQ(drill::PupilsTableText(tally), "名前\t版\t得点\t問題数\t問1\n");
}

} // namespace
