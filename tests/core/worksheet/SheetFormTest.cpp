// Reading the worksheet's settings as a teacher types them: numbers in ASCII
// or full-width digits with stray spaces, anything else refused with what is
// allowed; names one a line, blank lines and surrounding spaces dropped.
#include "worksheet/SheetSettings.h"

#include <gtest/gtest.h>

namespace {

drill::SheetForm FormOf(std::string count, std::string sheetNumber = "1", std::string versions = "1",
                        std::string names = "")
{
    drill::SheetForm form;
    form.Title = "題";
    form.Counts = {"1", std::move(count), "0", "0", "0", "0", "0"};
    form.SheetNumber = std::move(sheetNumber);
    form.VersionCount = std::move(versions);
    form.Names = std::move(names);
    return form;
}

TEST(SheetForm, NumbersReadInEveryWayATeacherTypesThem)
{
    const std::vector<std::pair<std::string, std::int32_t>> cases{
        {"3", 3}, {"１７", 17}, {" 5 ", 5}, {"\u3000２\u3000", 2}, {"007", 7}, {"0", 0},
    };
    for (const auto &[typed, expected] : cases) {
        const auto read = drill::ReadSheetForm(FormOf(typed));
        ASSERT_TRUE(std::holds_alternative<drill::SheetSettings>(read)) << typed;
        EXPECT_EQ(std::get<drill::SheetSettings>(read).Counts[1], expected) << typed;
    }
}

TEST(SheetForm, WhatIsNotAWholeNumberInRangeIsRefusedWithWhatIsAllowed)
{
    const std::string countRange = "0から17までの整数を入れてください。";
    for (const std::string typed :
         {"", "abc", "2.5", "-1", "－１", "18", "1e3", "99999999999999999999", "２x"}) {
        const auto read = drill::ReadSheetForm(FormOf(typed));
        ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(read)) << typed;
        const drill::SheetProblems &problems = std::get<drill::SheetProblems>(read);
        EXPECT_EQ(problems.Counts[1], countRange) << typed;
        EXPECT_TRUE(problems.Composition.empty()) << "an unreadable count is not an empty sheet";
        EXPECT_TRUE(problems.SheetNumber.empty() && problems.VersionCount.empty());
    }
    const auto read = drill::ReadSheetForm(FormOf("1", "abc", "４１"));
    ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(read));
    EXPECT_EQ(std::get<drill::SheetProblems>(read).SheetNumber, "1から9999までの整数を入れてください。");
    EXPECT_EQ(std::get<drill::SheetProblems>(read).VersionCount, "1から40までの整数を入れてください。");
}

// What the address holds of a typed number: the number in ASCII digits, which
// the form reads as it read what was typed; what is no number stays as typed.
TEST(SheetForm, NumbersAreWrittenAsReadAndReadAgainTheSame)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"１６", "16"},
        {" 5 ", "5"},
        {"\u3000２\u3000", "2"},
        {"007", "7"},
        {"－１", "-1"},
        {"18", "18"},
        {"", ""},
        {"abc", "abc"},
        {"２x", "２x"},
        {"99999999999999999999", "99999999999999999999"},
    };
    for (const auto &[typed, written] : cases) {
        EXPECT_EQ(drill::NumberAsRead(typed), written) << typed;
        const auto asTyped = drill::ReadSheetForm(FormOf(typed));
        const auto asWritten = drill::ReadSheetForm(FormOf(written));
        ASSERT_EQ(asTyped.index(), asWritten.index()) << typed;
        if (const auto *settings = std::get_if<drill::SheetSettings>(&asTyped))
            EXPECT_EQ(settings->Counts, std::get<drill::SheetSettings>(asWritten).Counts) << typed;
        else
            EXPECT_EQ(std::get<drill::SheetProblems>(asTyped).Counts,
                      std::get<drill::SheetProblems>(asWritten).Counts);
    }
}

TEST(SheetForm, NamesAreLinesWithBlanksDroppedAndReplaceTheVersionCount)
{
    // The version count is not read once names are given: its own value does not matter.
    const auto read = drill::ReadSheetForm(
        FormOf("1", "1", "x", "  山田 花子 \r\n\n\u3000\n\u3000佐藤\u3000\n<b>鈴木</b>"));
    ASSERT_TRUE(std::holds_alternative<drill::SheetSettings>(read));
    const drill::SheetSettings &settings = std::get<drill::SheetSettings>(read);
    EXPECT_EQ(settings.Names, (std::vector<std::string>{"山田 花子", "佐藤", "<b>鈴木</b>"}));
    EXPECT_EQ(drill::VersionsOf(settings), 3);

    std::string many;
    for (int i = 0; i < 41; ++i)
        many.append("名").append(std::to_string(i)).append("\n");
    const auto tooMany = drill::ReadSheetForm(FormOf("1", "1", "1", many));
    ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(tooMany));
    EXPECT_EQ(std::get<drill::SheetProblems>(tooMany).Names, "名前は40人までにしてください（今は41人）。");
}

// Cut by characters, not bytes: 30 bytes of a name in kana after a letter
// end inside a character.
TEST(SheetForm, ANameTooLongIsShownByItsFirstThirtyCharacters)
{
    const std::string kana = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ";
    const auto read = drill::ReadSheetForm(FormOf("1", "1", "1", "a" + kana + "\n"));
    ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(read));
    EXPECT_EQ(std::get<drill::SheetProblems>(read).Names,
              "名前は1人30文字までにしてください（「a" + kana.substr(0, 29 * 3) + "…」）。");
}

// A figure count reads as the other counts do, but left empty it is 0: the
// addresses of sheets made before there were figures carry none.
TEST(SheetForm, FigureCountsReadAsNumbersFromZeroToTenAndEmptyAsZero)
{
    const std::vector<std::pair<std::string, std::int32_t>> accepted{
        {"", 0}, {"\u3000", 0}, {"0", 0}, {"１０", 10}, {" 3 ", 3},
    };
    for (const auto &[typed, expected] : accepted) {
        drill::SheetForm form = FormOf("0");
        form.FigureCounts[2] = typed;
        const auto read = drill::ReadSheetForm(form);
        ASSERT_TRUE(std::holds_alternative<drill::SheetSettings>(read)) << typed;
        EXPECT_EQ(std::get<drill::SheetSettings>(read).FigureCounts,
                  (std::array<std::int32_t, drill::FigureThemeCount>{0, 0, expected}))
            << typed;
    }
    for (const std::string typed : {"11", "-1", "abc", "2.5"}) {
        drill::SheetForm form = FormOf("0");
        form.FigureCounts[1] = typed;
        const auto read = drill::ReadSheetForm(form);
        ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(read)) << typed;
        const drill::SheetProblems &problems = std::get<drill::SheetProblems>(read);
        EXPECT_EQ(problems.FigureCounts[1], "0から10までの整数を入れてください。") << typed;
        EXPECT_TRUE(problems.FigureCounts[0].empty() && problems.FigureCounts[2].empty());
    }
}

} // namespace
