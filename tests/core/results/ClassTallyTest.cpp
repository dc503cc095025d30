// The class's tally against a small class counted by hand: six pupils on two
// versions of a four-question sheet, one of them pasted twice with other
// answers, one unnamed pasted twice alike, one with every mark forged to ○,
// and a pupil of another sheet among them. Every count below is written out
// by hand from the answers each pupil typed, not computed.
#include "results/ClassTally.h"
#include "FilledBank.h"
#include "MadeSheets.h"

#include "codes/CheckCode.h"
#include "results/CheckResult.h"
#include "results/ReviewSheet.h"
#include "worksheet/WorksheetTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using drill::AnswerMark;
using drill::ClassTally;
using drill::SheetOrder;
using drill::SheetSettings;
using drill::SlipKind;

constexpr AnswerMark R = AnswerMark::Right;
constexpr AnswerMark W = AnswerMark::Wrong;
constexpr AnswerMark U = AnswerMark::Unanswered;

// Two questions of the interior angles' sum (theme 0), one of which polygon
// from the sum (theme 3), one figure of interior angles (theme 7), by theme:
// (1) and (2) are theme 0, (3) theme 3, (4) the figure.
SheetSettings ClassSheet()
{
    return {"小テスト", {2, 0, 0, 1, 0, 0, 0}, SheetOrder::ByTheme, 4821, 2, {}, {1, 0, 0}};
}

SheetSettings OtherSheet()
{
    return {"", {1, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 1234, 1, {}, {}};
}

// What a pupil typed for a question: the key's answer, the slip of 180°×n,
// an answer that is no number, or nothing.
enum class Typed { Right, TimesSides, NoNumber, Nothing };

std::string TypedFor(const drill::SheetQuestion &question, Typed typed)
{
    switch (typed) {
    case Typed::Right:
        return question.Answer;
    case Typed::TimesSides: {
        const auto slip =
            std::find_if(question.Slips().begin(), question.Slips().end(),
                         [](const drill::Slip &s) { return s.Kind == SlipKind::SumTimesSides; });
        EXPECT_NE(slip, question.Slips().end()) << question.Question;
        return slip == question.Slips().end() ? "" : std::to_string(slip->Value) + "°";
    }
    case Typed::NoNumber:
        return "わからない";
    case Typed::Nothing:
        break;
    }
    return "";
}

struct Pupil {
    std::string Name;
    std::int32_t Version;
    std::vector<Typed> Answers;
    bool Forged = false; // every mark copied as ○ and the score as full
};

// The result as the pupil's page writes it, with the marks it claims.
std::string ResultOf(const SheetSettings &settings, const Pupil &pupil)
{
    const drill::SheetVersion version = Make(settings).Versions[static_cast<std::size_t>(pupil.Version)];
    std::vector<drill::MarkedQuestion> marked;
    for (std::size_t at = 0; at < pupil.Answers.size(); ++at) {
        const std::string typed = TypedFor(version.Questions[at], pupil.Answers[at]);
        const AnswerMark mark = pupil.Forged ? R : drill::MarkAnswer(version.Questions[at].Answer, typed);
        marked.push_back({version.Questions[at].Number, mark, typed});
    }
    return "先生 15:02\n" +
           drill::CheckResultText(settings.Title + "　" + version.Mark, pupil.Name,
                                  drill::CheckCodeOf(settings, pupil.Version), marked) +
           "\n";
}

using enum Typed;

std::string ClassPaste()
{
    const SheetSettings sheet = ClassSheet();
    return ResultOf(sheet, {"鈴木　一郎", 0, {Nothing, Nothing, Nothing, Nothing}}) +
           ResultOf(sheet, {"佐藤", 1, {Right, Right, Right, Right}}) +
           ResultOf(sheet, {"鈴木 一郎", 0, {TimesSides, Right, NoNumber, Nothing}}) +
           ResultOf(sheet, {"", 0, {Right, TimesSides, Right, Right}}) +
           ResultOf(OtherSheet(), {"伊藤", 0, {Right}}) +
           ResultOf(sheet, {"高橋", 1, {TimesSides, TimesSides, Nothing, Right}}) +
           ResultOf(sheet, {"", 1, {Nothing, Nothing, Nothing, Nothing}}) +
           ResultOf(sheet, {"田中", 0, {Right, NoNumber, NoNumber, NoNumber}, true}) +
           ResultOf(sheet, {"", 1, {Nothing, Nothing, Nothing, Nothing}}) +
           "小テスト　4821-A\n答え合わせコード：\n";
}

ClassTally TallyOf(const std::optional<SheetSettings> &sheet)
{
    return drill::TallyClass(FilledBank(), sheet, drill::ReadPastedResults(ClassPaste()));
}

struct Row {
    std::string Name;
    std::string Version;
    std::int32_t Right;
    std::vector<AnswerMark> Marks;
};

// By version, then as pasted; 鈴木's later paste; the unnamed numbered down
// the rows; 田中's forged marks set aside.
const std::vector<Row> HandCountedRows{
    {"鈴木 一郎", "4821-A", 1, {W, R, W, U}}, {"名前なし1", "4821-A", 3, {R, W, R, R}},
    {"田中", "4821-A", 1, {R, W, W, W}},      {"佐藤", "4821-B", 4, {R, R, R, R}},
    {"高橋", "4821-B", 1, {W, W, U, R}},      {"名前なし2", "4821-B", 0, {U, U, U, U}},
};

void ExpectTheClass(const ClassTally &tally)
{
    ASSERT_EQ(tally.Pupils.size(), HandCountedRows.size());
    for (std::size_t at = 0; at < HandCountedRows.size(); ++at) {
        const drill::PupilRow &pupil = tally.Pupils[at];
        EXPECT_EQ(pupil.Name, HandCountedRows[at].Name) << at;
        EXPECT_EQ(pupil.Version, HandCountedRows[at].Version) << at;
        EXPECT_EQ(pupil.Right, HandCountedRows[at].Right) << at;
        EXPECT_EQ(pupil.Asked, 4) << at;
        EXPECT_EQ(pupil.Marks, HandCountedRows[at].Marks) << at;
    }
    EXPECT_EQ(tally.QuestionNumbers, (std::vector<std::string>{"(1)", "(2)", "(3)", "(4)"}));

    // Theme 0, (1) and (2): 1 + 1 + 1 + 2 + 0 + 0 right of 12; theme 3, (3):
    // 2 of 6; the figure, (4): 3 of 6. Weakest first, each share rounded down.
    ASSERT_EQ(tally.Themes.size(), 3u);
    const std::int32_t themes[][3] = {{3, 2, 6}, {0, 5, 12}, {7, 3, 6}};
    const char *shares[] = {"33%", "41%", "50%"};
    const char *names[] = {"内角の和から何角形か", "内角の和", "図の角：内角"};
    for (std::size_t at = 0; at < 3; ++at) {
        EXPECT_EQ(tally.Themes[at].Theme, themes[at][0]);
        EXPECT_EQ(tally.Themes[at].Right, themes[at][1]);
        EXPECT_EQ(tally.Themes[at].Asked, themes[at][2]);
        EXPECT_EQ(tally.Themes[at].Share, shares[at]);
        EXPECT_EQ(tally.Themes[at].Name, names[at]);
    }

    // 180°×n: 鈴木 in A(1), 名前なし1 in A(2), 高橋 in B(1) and B(2).
    ASSERT_EQ(tally.Slips.size(), 1u);
    EXPECT_EQ(tally.Slips[0].Kind, SlipKind::SumTimesSides);
    EXPECT_EQ(tally.Slips[0].Answers, 4);
    EXPECT_EQ(tally.Slips[0].Questions, "A(1)、A(2)、B(1)、B(2)");
    EXPECT_EQ(tally.Slips[0].Hint, drill::SlipHint(SlipKind::SumTimesSides));

    // 1 + 3 + 1 + 4 + 1 + 0 = 10 of 6 pupils: 1.67, to one decimal 1.7.
    ASSERT_TRUE(tally.Scores);
    EXPECT_EQ(tally.Scores->Average, "1.7");
    EXPECT_EQ(tally.Scores->Highest, 4);
    EXPECT_EQ(tally.Scores->Lowest, 0);
    EXPECT_EQ(tally.Scores->Asked, 4);

    ASSERT_EQ(tally.OtherSheets.size(), 1u);
    EXPECT_EQ(tally.OtherSheets[0].SheetNumber, 1234);
    EXPECT_EQ(tally.OtherSheets[0].Name, "伊藤");
    EXPECT_EQ(tally.OtherSheets[0].Version, "1234-A");
    EXPECT_EQ(tally.OtherSheets[0].Right, 1);
    EXPECT_EQ(tally.OtherSheets[0].Asked, 1);

    ASSERT_EQ(tally.Unread.size(), 1u);
    EXPECT_EQ(tally.Unread[0].FirstLine, "小テスト　4821-A");
    EXPECT_EQ(drill::TallyStatusText(tally), "6人分の結果を集計しました。読めなかった結果が1件あります。");
}

TEST(ClassTally, CountsAHandCountedClassOnTheSheetGiven)
{
    const ClassTally tally = TallyOf(ClassSheet());
    ExpectTheClass(tally);
    ASSERT_TRUE(tally.Sheet);
    EXPECT_EQ(tally.Sheet->Title, "小テスト");
}

TEST(ClassTally, CountsTheSameOnTheSheetMostResultsAreOfWhereNoneIsGiven)
{
    const ClassTally tally = TallyOf(std::nullopt);
    ExpectTheClass(tally);
    ASSERT_TRUE(tally.Sheet);
    EXPECT_EQ(tally.Sheet->Title, "小テスト"); // read from the headings
    EXPECT_EQ(tally.Sheet->SheetNumber, 4821);
    EXPECT_EQ(tally.Sheet->VersionCount, 2);
}

TEST(ClassTally, KeepsApartEveryResultOfAnotherSheetThanTheOneGiven)
{
    const ClassTally tally = TallyOf(OtherSheet());
    ASSERT_EQ(tally.Pupils.size(), 1u);
    EXPECT_EQ(tally.Pupils[0].Name, "伊藤");
    EXPECT_EQ(tally.Pupils[0].Marks, std::vector<AnswerMark>{R});
    EXPECT_TRUE(tally.Slips.empty());
    // The class's six, as pasted, each pasted twice counted once.
    ASSERT_EQ(tally.OtherSheets.size(), 6u);
    EXPECT_EQ(tally.OtherSheets[1].Name, "鈴木 一郎");
    EXPECT_EQ(tally.OtherSheets[1].Right, 1);
    EXPECT_EQ(tally.OtherSheets[2].Name, "名前なし");
    EXPECT_EQ(tally.OtherSheets[4].Name, "田中");
    EXPECT_EQ(tally.OtherSheets[4].Right, 1);
    EXPECT_EQ(tally.OtherSheets[4].Version, "4821-A");
}

TEST(ClassTally, CountsUnnamedPupilsOfOneVersionApartUnlessTheirAnswersAreAlike)
{
    const SheetSettings sheet = ClassSheet();
    const std::string paste = ResultOf(sheet, {"", 0, {Right, Right, Nothing, Nothing}}) +
                              ResultOf(sheet, {"", 0, {Right, Nothing, Nothing, Nothing}}) +
                              ResultOf(sheet, {"", 0, {Right, Right, Nothing, Nothing}});
    const ClassTally tally = drill::TallyClass(FilledBank(), sheet, drill::ReadPastedResults(paste));
    ASSERT_EQ(tally.Pupils.size(), 2u);
    EXPECT_EQ(tally.Pupils[0].Name, "名前なし1");
    EXPECT_EQ(tally.Pupils[0].Marks, (std::vector<AnswerMark>{R, U, U, U}));
    EXPECT_EQ(tally.Pupils[1].Name, "名前なし2");
    EXPECT_EQ(tally.Pupils[1].Marks, (std::vector<AnswerMark>{R, R, U, U}));
}

// The tally makes its sheets without their figures' pictures and working,
// which it does not show; what it marks against must still be the sheet
// the pupils were given.
TEST(ClassTally, MarksAgainstTheSameQuestionsThePupilsWereGiven)
{
    const SheetSettings sheets[] = {
        ClassSheet(),
        {"", {2, 2, 2, 2, 2, 2, 2}, SheetOrder::Mixed, 9000, 6, {}, {3, 3, 3}},
    };
    for (const SheetSettings &settings : sheets) {
        const drill::Worksheet whole = Make(settings);
        const auto forMarking = std::get<drill::Worksheet>(
            drill::MakeWorksheet(FilledBank(), settings, drill::SheetParts::ForMarking));
        ASSERT_EQ(forMarking.Versions.size(), whole.Versions.size());
        for (std::size_t v = 0; v < whole.Versions.size(); ++v) {
            const auto &questions = whole.Versions[v].Questions;
            ASSERT_EQ(forMarking.Versions[v].Questions.size(), questions.size());
            for (std::size_t at = 0; at < questions.size(); ++at) {
                const drill::SheetQuestion &marked = forMarking.Versions[v].Questions[at];
                EXPECT_EQ(marked.Entry, questions[at].Entry);
                EXPECT_EQ(marked.Theme, questions[at].Theme);
                EXPECT_EQ(marked.Number, questions[at].Number);
                EXPECT_EQ(marked.Answer, questions[at].Answer);
                EXPECT_EQ(marked.Slips(), questions[at].Slips());
                EXPECT_TRUE(marked.Figure.empty() && marked.Working().empty());
            }
        }
    }
}

TEST(ClassTally, TellsWhereNothingWasRead)
{
    const ClassTally tally =
        drill::TallyClass(FilledBank(), std::nullopt, drill::ReadPastedResults("先生 15:02\n"));
    EXPECT_FALSE(tally.Sheet);
    EXPECT_TRUE(tally.Pupils.empty());
    EXPECT_FALSE(tally.Scores);
    EXPECT_EQ(drill::TallyStatusText(tally), "結果が見つかりませんでした。");
    EXPECT_FALSE(drill::ReviewSheetSettings(tally, 77));
}

TEST(ClassTally, SuggestsAReviewOfTheHardThemesMoreForTheHarder)
{
    // Theme 3 at 2/6 gets 4 questions, theme 0 at 5/12 and the figure at 3/6 get 3.
    const std::optional<SheetSettings> review = drill::ReviewSheetSettings(TallyOf(ClassSheet()), 77);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->Title, "小テスト（復習）");
    EXPECT_EQ(review->Counts, (std::array<std::int32_t, drill::ThemeCount>{3, 0, 0, 4, 0, 0, 0}));
    EXPECT_EQ(review->FigureCounts, (std::array<std::int32_t, drill::FigureThemeCount>{3, 0, 0}));
    EXPECT_EQ(review->Order, SheetOrder::ByTheme);
    EXPECT_EQ(review->VersionCount, 2);
    EXPECT_TRUE(review->Names.empty());
    EXPECT_EQ(review->SheetNumber, 77);
    EXPECT_FALSE(drill::CheckSheetSettings(*review).Any());
}

// The figures of lines tallied as every figure is: each its theme's share by
// its name, each slip under its hint, and a review asking for the weak ones.
TEST(ClassTally, CountsTheFiguresOfLinesAndTheirSlips)
{
    const SheetSettings sheet{"図", {}, SheetOrder::ByTheme, 31, 2, {}, {0, 0, 0, 1, 1, 1}};
    std::string paste;
    for (std::int32_t v = 0; v < 2; ++v) {
        const drill::SheetVersion version = Make(sheet).Versions[static_cast<std::size_t>(v)];
        std::vector<drill::MarkedQuestion> marked;
        for (const drill::SheetQuestion &question : version.Questions) {
            // Version A right throughout; B types each figure's first slip.
            ASSERT_FALSE(question.Slips().empty()) << question.Answer;
            const std::string typed = v == 0 ? question.Answer : std::to_string(question.Slips()[0].Value) + "°";
            marked.push_back({question.Number, drill::MarkAnswer(question.Answer, typed), typed});
        }
        paste += drill::CheckResultText("図　" + version.Mark, v == 0 ? "青木" : "井上",
                                        drill::CheckCodeOf(sheet, v), marked) +
                 "\n";
    }
    const ClassTally tally = drill::TallyClass(FilledBank(), sheet, drill::ReadPastedResults(paste));
    ASSERT_EQ(tally.Themes.size(), 3u);
    for (const drill::ThemeShare &share : tally.Themes) {
        EXPECT_GE(share.Theme, 10);
        EXPECT_EQ(share.Name, drill::sheet::FigureThemeNames[static_cast<std::size_t>(share.Theme - 7)]);
        EXPECT_EQ(share.Right, 1);
        EXPECT_EQ(share.Asked, 2);
    }
    std::int32_t slipped = 0;
    for (const drill::SlipCount &slip : tally.Slips) {
        EXPECT_EQ(slip.Hint, drill::SlipHint(slip.Kind));
        slipped += slip.Answers;
    }
    EXPECT_EQ(slipped, 3);
    const std::optional<SheetSettings> review = drill::ReviewSheetSettings(tally, 32);
    ASSERT_TRUE(review);
    EXPECT_TRUE(review->FigureCounts[3] > 0 && review->FigureCounts[4] > 0 && review->FigureCounts[5] > 0);
}

} // namespace
