// What a wrong answer tells: the table of slips, a worked case of each kind.
#include "slips/Slips.h"

#include <gtest/gtest.h>

namespace {

TEST(BankSlips, ASumWorkedAs180TimesTheSidesIsNamed)
{
    const std::string_view question = "十一角形の内角の和は何度ですか。";
    const drill::SlipList slips = drill::BankSlips(0, question);
    EXPECT_EQ(drill::SlipShown("1620°", slips, "1980°"), drill::SlipKind::SumTimesSides);
    EXPECT_EQ(drill::SlipHint(drill::SlipKind::SumTimesSides), "180°×n で計算していませんか。");
    EXPECT_EQ(drill::SlipShown("1620°", slips, "1620°"), std::nullopt);
}

} // namespace
