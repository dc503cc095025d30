// The review sheet a tally suggests: how many questions a theme gets for its
// share of right answers, at each step's edges, and the sheet's title and
// shape from the sheet tallied.
#include "results/ReviewSheet.h"

#include <gtest/gtest.h>

namespace {

using drill::ClassTally;
using drill::SheetOrder;
using drill::SheetSettings;

struct Share {
    std::int32_t Right;
    std::int32_t Asked;
    std::int32_t Questions;
};

TEST(ReviewSheet, GivesMoreQuestionsAsTheShareFalls)
{
    const Share shares[] = {
        {10, 10, 0},  {8, 10, 0}, // 80 % and up: no review
        {79, 100, 2}, {6, 10, 2}, // 60 % up to 80 %
        {59, 100, 3}, {2, 5, 3},  // 40 % up to 60 %
        {39, 100, 4}, {1, 5, 4},  // 20 % up to 40 %
        {19, 100, 5}, {0, 40, 5}, // under 20 %
        {0, 0, 0},                // not asked
    };
    for (const Share &share : shares) {
        EXPECT_EQ(drill::ReviewQuestions(share.Right, share.Asked), share.Questions)
            << share.Right << "/" << share.Asked;
        EXPECT_EQ(drill::NeedsReview({0, "", share.Right, share.Asked, ""}), share.Questions > 0)
            << share.Right << "/" << share.Asked;
    }
}

ClassTally Tallied(const std::string &title, std::int32_t shareOfTheme5)
{
    ClassTally tally;
    tally.Sheet = SheetSettings{title, {0, 0, 0, 0, 0, 3, 3},    SheetOrder::Mixed, 4821,
                                1,     {"青木", "井上", "上田"}, {2, 0, 0}};
    tally.Themes = {{5, "", shareOfTheme5, 9, ""}, {6, "", 9, 9, ""}, {7, "", 1, 6, ""}};
    return tally;
}

TEST(ReviewSheet, IsLikeTheSheetTalliedWithItsHardThemesAlone)
{
    const std::optional<SheetSettings> review = drill::ReviewSheetSettings(Tallied("小テスト", 4), 512);
    ASSERT_TRUE(review);
    EXPECT_EQ(review->Title, "小テスト（復習）");
    EXPECT_EQ(review->Counts, (std::array<std::int32_t, drill::ThemeCount>{0, 0, 0, 0, 0, 3, 0}));
    EXPECT_EQ(review->FigureCounts, (std::array<std::int32_t, drill::FigureThemeCount>{5, 0, 0}));
    EXPECT_EQ(review->Order, SheetOrder::Mixed);
    EXPECT_EQ(review->VersionCount, 3); // one a name, the names left out
    EXPECT_TRUE(review->Names.empty());
    EXPECT_EQ(review->SheetNumber, 512);
}

TEST(ReviewSheet, KeepsTheTitleWithinTheLongest)
{
    const std::string thirty = "多角形の内角・外角のまとめテスト　第十二回　二学期　期末前に";
    ASSERT_EQ(drill::CharacterCount(thirty), drill::SheetLimits::MaxTitleLength);
    const auto review = drill::ReviewSheetSettings(Tallied(thirty, 0), 1);
    ASSERT_TRUE(review);
    // Cut to 26 characters, the blank it then ends with trimmed.
    EXPECT_EQ(review->Title, "多角形の内角・外角のまとめテスト　第十二回　二学期（復習）");
    EXPECT_FALSE(drill::CheckSheetSettings(*review).Any());

    EXPECT_EQ(drill::ReviewSheetSettings(Tallied("", 0), 1)->Title, "多角形の内角・外角（復習）");
}

TEST(ReviewSheet, IsNoneWhereEveryThemeIsAt80PercentOrMore)
{
    ClassTally tally = Tallied("小テスト", 8); // 8 of 9
    tally.Themes.pop_back();
    EXPECT_FALSE(drill::ReviewSheetSettings(tally, 1));
}

} // namespace
