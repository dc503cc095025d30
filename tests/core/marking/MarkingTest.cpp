// Marking a pupil's typed answer against the key: the table of accepted and
// refused forms for every kind of answer the key holds, the value a typed
// answer is read as, the same reading that marks it, then every answer of
// the bank and of a set of figures marked by its own text and by its bare
// number, and typed texts built to be long or hostile.
#include "marking/Marking.h"
#include "BankDerivation.h"
#include "FilledBank.h"
#include "MadeSheets.h"

#include "worksheet/WorksheetTexts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using drill::AnswerMark;
using drill::MarkAnswer;

constexpr AnswerMark Right = AnswerMark::Right;
constexpr AnswerMark Wrong = AnswerMark::Wrong;
constexpr AnswerMark Unanswered = AnswerMark::Unanswered;

struct MarkCase {
    std::string_view Answer;
    std::string_view Typed;
    AnswerMark Mark;
};

// The table of accepted and refused forms.
constexpr MarkCase AcceptedAndRefused[] = {
    // Nothing but blanks is no answer, whatever the key.
    {"540°", "", Unanswered},
    {"540°", " \t\n\r", Unanswered},
    {"十角形", "\u3000\u3000", Unanswered},
    {"∠x = 111°", " \u3000 ", Unanswered},

    // Degrees: the number, with or without ° or 度, digits half- or full-width, blanks anywhere.
    {"540°", "540°", Right},
    {"540°", "540", Right},
    {"540°", "５４０", Right},
    {"540°", "540度", Right},
    {"540°", "５４０度", Right},
    {"540°", "５４０°", Right},
    {"540°", " 5 4 0 ° ", Right},
    {"540°", "\u3000５４０\u3000度\n", Right},
    // Any blank or break, as the result copied or a chat may turn one into another.
    {"540°", "5\u00A040\u00A0", Right},
    {"540°", "\uFEFF540\u200B°", Right},
    {"540°", "54\u20280\u2029\v\f\u0085", Right},
    {"165°", "１６５°", Right},
    // Another keyboard's degree sign: the kana sound mark beside 「°」 on a
    // Japanese keyboard (U+309C), the ordinal indicator (U+00BA), the ring above (U+02DA).
    {"3060°", "3060゜", Right},
    {"3060°", "3060º", Right},
    {"3060°", "3060˚", Right},
    {"540°", "５４０゜", Right},
    {"540°", "540 ˚", Right},
    {"540°", "540゛", Wrong},
    {"540°", "540ﾟ", Wrong},
    {"540°", "540\u309A", Wrong},
    {"540°", "540゜゜", Wrong},
    {"540°", "540゜°", Wrong},
    {"540°", "540度゜", Wrong},
    {"540°", "゜540", Wrong},
    {"540°", "ª540", Wrong},
    {"540°", "540ª", Wrong},
    // Thousands grouped by a comma, half- or full-width, as on paper: after a
    // first group of one to three digits, groups of exactly three.
    {"3060°", "3,060", Right},
    {"3060°", "3，060", Right},
    {"3060°", "３，０６０", Right},
    {"3060°", "3,060°", Right},
    {"3060°", "3,060度", Right},
    {"1620°", "1,620°", Right},
    {"1620°", "1，620゜", Right},
    {"3060°", "3, 060", Right},
    {"3060°", "30,60", Wrong},
    {"3060°", "306,0", Wrong},
    {"3060°", "3060,", Wrong},
    {"3060°", "3060，", Wrong},
    {"3060°", ",3060", Wrong},
    {"3060°", "3,06,0", Wrong},
    {"3060°", "3,,060", Wrong},
    {"3060°", "3,0600", Wrong},
    {"3060°", "3,060,", Wrong},
    {"3060°", "03,060", Wrong},
    {"3060°", "0,003,060", Wrong},
    {"3060°", "3.060", Wrong},
    {"3060°", "3、060", Wrong},
    {"3060°", "3'060", Wrong},
    {"3060°", "3,060,000", Wrong},
    {"3060°", "3,060°,", Wrong},
    {"540°", "5,40", Wrong},
    {"540°", "0,540", Wrong},
    {"540°", ",540", Wrong},
    {"540°", "541", Wrong},
    {"540°", "54", Wrong},
    {"540°", "5400", Wrong},
    {"540°", "0540", Wrong},
    {"540°", "540.0", Wrong},
    {"540°", "540．0", Wrong},
    {"540°", "+540", Wrong},
    {"540°", "-540", Wrong},
    {"540°", "－５４０", Wrong},
    {"540°", "540°°", Wrong},
    {"540°", "540度°", Wrong},
    {"540°", "540°度", Wrong},
    {"540°", "度540", Wrong},
    {"540°", "°540", Wrong},
    {"540°", "約540°", Wrong},
    {"540°", "540°です", Wrong},
    {"540°", "五百四十度", Wrong},
    {"540°", "∠x=540°", Wrong}, // only a figure's answer is an angle named x
    {"540°", "五角形", Wrong},
    {"540°", "<img src=x onerror=alert(1)>", Wrong},
    {"540°", "540\xFF", Wrong},
    {"540°", "540\xC2", Wrong},         // ° cut short
    {"540°", "540\xE0\x82\xB0", Wrong}, // ° written overlong
    {"540°",
     "5\xE3\x80 \x80"
     "40",
     Wrong}, // a space inside a broken ideographic space

    // A figure's answer: the same, and after it 「∠x=」 or 「x=」, x and = half- or full-width.
    {"∠x = 111°", "∠x = 111°", Right},
    {"∠x = 111°", "∠x=111°", Right},
    {"∠x = 111°", "x＝111", Right},
    {"∠x = 111°", "ｘ=１１１度", Right},
    {"∠x = 111°", "∠ｘ＝１１１°", Right},
    {"∠x = 111°", "111", Right},
    {"∠x = 111°", "１１１°", Right},
    {"∠x = 111°", "∠x=112°", Wrong},
    {"∠x = 111°", "∠x=0111", Wrong},
    {"∠x = 111°", "x=-111", Wrong},
    {"∠x = 111°", "∠x=111°°", Wrong},
    {"∠x = 111°", "∠=111", Wrong},
    {"∠x = 111°", "∠111", Wrong},
    {"∠x = 111°", "∠x111", Wrong},
    {"∠x = 111°", "=111", Wrong},
    {"∠x = 111°", "x==111", Wrong},
    {"∠x = 111°", "∠x=∠x=111", Wrong},
    {"∠x = 111°", "y=111", Wrong},
    {"∠x = 111°", "111=x", Wrong},
    {"∠x = 111°", "x=111°x", Wrong},
    {"∠x = 111°", "∠x=111゜", Right},
    {"∠x = 111°", "x＝１１１º", Right},
    {"∠x = 111°", "x=,111", Wrong},
    {"∠x = 111°", "x=111,", Wrong},

    // A polygon: its number of sides, or its name in digits or in kanji as the key writes them.
    {"十四角形", "十四角形", Right},
    {"十四角形", "14", Right},
    {"十四角形", "１４", Right},
    {"十四角形", "14角形", Right},
    {"十四角形", "１４角形", Right},
    {"十四角形", " 1 4 角 形 ", Right},
    {"十四角形", "15", Wrong},
    {"十四角形", "13角形", Wrong},
    {"十四角形", "四十角形", Wrong},
    {"十四角形", "014", Wrong},
    {"十四角形", "014角形", Wrong},
    {"十四角形", "十四", Wrong},
    {"十四角形", "14角", Wrong},
    {"十四角形", "14かくけい", Wrong},
    {"十四角形", "１４角形です", Wrong},
    {"十四角形", "一十四角形", Wrong},
    {"十四角形", "十4角形", Wrong},
    {"十四角形", "1四角形", Wrong},
    {"十四角形", "14°", Wrong},
    {"十四角形", "角形", Wrong},
    {"十四角形", "14角形角形", Wrong},
    {"十四角形", "正十四角形", Wrong}, // says more than is true
    {"十四角形", "正14角形", Wrong},
    {"十四角形", "<b>14</b>", Wrong},
    {"十四角形", "14,", Wrong},
    {"十四角形", ",14角形", Wrong},
    {"十四角形", "1,4角形", Wrong},
    {"十角形", "10", Right},
    {"十角形", "十角形", Right},
    {"十角形", "正十角形", Wrong},
    {"十角形", "一十角形", Wrong},
    {"十角形", "十〇角形", Wrong},
    {"五角形", "五角形", Right},
    {"五角形", "5", Right},
    {"五角形", "〇五角形", Wrong},

    // A regular polygon: the same, with or without 正 before a name.
    {"正十四角形", "正十四角形", Right},
    {"正十四角形", "正14角形", Right},
    {"正十四角形", "正１４角形", Right},
    {"正十四角形", "十四角形", Right},
    {"正十四角形", "14角形", Right},
    {"正十四角形", "14", Right},
    {"正十四角形", "正 14 角形", Right},
    {"正十四角形", "正14", Wrong},
    {"正十四角形", "正十四", Wrong},
    {"正十四角形", "正", Wrong},
    {"正十四角形", "正正14角形", Wrong},
    {"正十四角形", "14角形正", Wrong},
    {"正十四角形", "正一十四角形", Wrong},
    {"正十四角形", "正15角形", Wrong},
    {"正二十角形", "正二十角形", Right},
    {"正二十角形", "正20角形", Right},
    {"正二十角形", "20", Right},
    {"正二十角形", "正二〇角形", Wrong},
    {"正二十角形", "正十二角形", Wrong},
    {"正二十角形", "正２角形", Wrong},
    {"正九十角形", "90", Right},
    {"正九十角形", "正九十角形", Right},
    {"正九十角形", "正九〇角形", Wrong},
};

std::string Shown(AnswerMark mark)
{
    switch (mark) {
    case AnswerMark::Right:
        return "Right";
    case AnswerMark::Wrong:
        return "Wrong";
    case AnswerMark::Unanswered:
        return "Unanswered";
    }
    return "?";
}

TEST(Marking, AcceptsAndRefusesTheFormsInTheTable)
{
    for (const MarkCase &row : AcceptedAndRefused)
        EXPECT_EQ(Shown(MarkAnswer(row.Answer, row.Typed)), Shown(row.Mark))
            << "answer 「" << row.Answer << "」 typed 「" << row.Typed << "」";
}

// What a typed answer says, read for the key's kind: degrees, or a polygon's sides.
struct ValueCase {
    std::string_view Answer;
    std::string_view Typed;
    std::optional<std::int32_t> Value;
};

constexpr ValueCase TypedValues[] = {
    {"540°", "540", 540},
    {"540°", "１９８０度", 1980},
    {"540°", "1,980゜", 1980},
    {"540°", " 3 ， 4 2 0 º", 3420},
    {"540°", "0", 0},
    {"540°", "0540", std::nullopt},
    {"540°", "54,0", std::nullopt},
    {"540°", "x=541", std::nullopt}, // a figure's answer alone is an angle named x
    {"540°", "九百度", std::nullopt},
    {"540°", "1234567890", std::nullopt},
    {"540°", "", std::nullopt},
    {"∠x = 111°", "∠x=291°", 291},
    {"∠x = 111°", "ｘ＝２９１", 291},
    {"∠x = 111°", "291", 291},
    {"十四角形", "12", 12},
    {"十四角形", "十二角形", 12},
    {"十四角形", "１２角形", 12},
    {"十四角形", "九十九角形", 99},
    {"十四角形", "正十二角形", std::nullopt}, // says more than the key's kind of polygon
    {"十四角形", "12°", std::nullopt},
    {"十四角形", "一十二角形", std::nullopt},
    {"正十四角形", "正十二角形", 12},
    {"正十四角形", "正12角形", 12},
    {"正十四角形", "三角形", 3},
    {"正十四角形", "正12", std::nullopt},
    {"正十四角形", "540°", std::nullopt},
    {"五百四十度", "540", std::nullopt}, // no key the bank or a figure writes
};

TEST(Marking, ReadsWhatATypedAnswerSaysForTheKeysKind)
{
    for (const ValueCase &row : TypedValues)
        EXPECT_EQ(drill::TypedValue(row.Answer, row.Typed), row.Value)
            << "answer 「" << row.Answer << "」 typed 「" << row.Typed << "」";
}

// The marking is the reading: right exactly where the typed value is the key's own.
TEST(Marking, MarksRightExactlyWhereTheTypedValueIsTheKeys)
{
    for (const MarkCase &row : AcceptedAndRefused) {
        if (row.Mark == Unanswered)
            continue;
        const std::optional<std::int32_t> key = drill::TypedValue(row.Answer, row.Answer);
        ASSERT_TRUE(key) << row.Answer;
        EXPECT_EQ(drill::TypedValue(row.Answer, row.Typed) == key, row.Mark == Right)
            << "answer 「" << row.Answer << "」 typed 「" << row.Typed << "」";
    }
}

// The sides of a polygon the bank names, found among the names this test's own
// numerals write; nothing for a text that names none.
std::optional<int> SidesNamed(const std::string &answer)
{
    for (int sides = 3; sides <= 99; ++sides)
        if (answer == bank_derivation::Polygon(sides) || answer == bank_derivation::RegularPolygon(sides))
            return sides;
    return std::nullopt;
}

// An angle answer's number: the text between the lead and the degree sign.
std::string DegreesOf(std::string answer, std::string_view lead = {})
{
    EXPECT_TRUE(answer.starts_with(lead) && answer.ends_with(bank_derivation::Degree)) << answer;
    return answer.substr(lead.size(), answer.size() - lead.size() - bank_derivation::Degree.size());
}

TEST(Marking, EveryBankAnswerIsRightAsWrittenAndAsItsBareNumberAndNotItsNeighbours)
{
    const drill::QuestionBank &bank = FilledBank();
    for (std::int32_t entry = 0; entry < drill::BankEntries; ++entry) {
        const std::string &answer = bank.AnswerTexts[static_cast<std::size_t>(entry)];
        SCOPED_TRACE("entry " + std::to_string(entry) + " 「" + answer + "」");
        EXPECT_EQ(MarkAnswer(answer, answer), Right);

        int number;
        if (const std::optional<int> sides = SidesNamed(answer)) {
            number = *sides;
            EXPECT_EQ(MarkAnswer(answer, std::to_string(number) + "角形"), Right);
            const bool regular = answer.starts_with("正");
            EXPECT_EQ(MarkAnswer(answer, "正" + std::to_string(number) + "角形"), regular ? Right : Wrong);
        } else {
            number = std::stoi(DegreesOf(answer));
            EXPECT_EQ(MarkAnswer(answer, std::to_string(number) + "度"), Right);
        }
        EXPECT_EQ(MarkAnswer(answer, std::to_string(number)), Right);
        EXPECT_EQ(MarkAnswer(answer, std::to_string(number + 1)), Wrong);
        EXPECT_EQ(MarkAnswer(answer, std::to_string(number - 1)), Wrong);
    }
}

TEST(Marking, EveryFigureAnswerOfASheetIsRightAsWrittenAndAsItsBareNumber)
{
    drill::SheetSettings settings;
    settings.FigureCounts = {10, 10, 10};
    settings.VersionCount = 3;
    std::int32_t figures = 0;
    for (const drill::SheetVersion &version : Make(settings).Versions) {
        for (const drill::SheetQuestion &question : version.Questions) {
            const std::string &answer = question.Answer;
            SCOPED_TRACE(answer);
            const std::string number = DegreesOf(answer, drill::sheet::FigureAnswerLead);
            EXPECT_EQ(MarkAnswer(answer, answer), Right);
            EXPECT_EQ(MarkAnswer(answer, number), Right);
            EXPECT_EQ(MarkAnswer(answer, "x=" + number + "°"), Right);
            EXPECT_EQ(MarkAnswer(answer, std::to_string(std::stoi(number) + 1)), Wrong);
            ++figures;
        }
    }
    EXPECT_EQ(figures, 90);
}

TEST(Marking, TenThousandDigitsAndMarkupAreWrongForEveryKindOfAnswer)
{
    const std::string nines(10'000, '9');
    std::string fullWidth;
    for (int digit = 0; digit < 10'000; ++digit)
        fullWidth += "９";
    const std::string hostile[] = {
        nines,
        nines + "°",
        nines + "角形",
        "x=" + nines,
        fullWidth,
        "540" + std::string(9'997, '0'),
        "14" + std::string(9'998, '0') + "角形",
        "<img src=x onerror=alert(1)>",
        "<b>540</b>",
        "540<script>alert(1)</script>",
        "&#53;&#52;&#48;",
        "14<!-- -->角形",
    };
    for (const std::string_view answer : {"540°", "∠x = 111°", "十四角形", "正十四角形"})
        for (const std::string &typed : hostile)
            EXPECT_EQ(MarkAnswer(answer, typed), Wrong) << answer << " / " << typed.substr(0, 40);
}

} // namespace
