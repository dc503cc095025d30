// The working under each answer, checked by arithmetic: every line is read
// back by a small evaluator of its own (whole numbers, degrees, ＋ − × ÷ and
// parentheses), every side of every equation must come out the same whole
// number in the same unit, and the last line's value must be the answer as
// the sheet prints it. That for every bank entry and every figure of a class
// set of sheets; a figure's working must name each of its labels once and
// its number of corners. A figure of lines' working, over many figures of
// each form built by hand, must name each given angle, never a point by a
// letter, and be worked from the given angles alone. The wording of each kind is pinned by a table, and
// the golden table pins whole sheets' working on every platform.
#include "working/Working.h"
#include "BankDerivation.h"
#include "Fnv1a.h"
#include "HandBuiltFigure.h"
#include "SvgFigure.h"
#include "working/QuestionNumbers.h"
#include "worksheet/Worksheet.h"

#include "FilledBank.h"
#include "MadeSheets.h"
#include "drill/DrillMaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace {

using drill::SheetOrder;
using drill::SheetSettings;

// A value the evaluator computed: a fraction, so that an inexact division
// shows, and its unit as a power of degrees (360°÷72° is a plain number).
struct Value {
    std::int64_t Numerator = 0;
    std::int64_t Denominator = 1;
    int Degrees = 0;

    bool Whole() const { return Denominator == 1; }
    bool operator==(const Value &) const = default;
};

Value Reduced(std::int64_t numerator, std::int64_t denominator, int degrees)
{
    if (denominator == 0)
        throw std::runtime_error("division by zero");
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const std::int64_t common = std::gcd(numerator, denominator);
    return {numerator / common, denominator / common, degrees};
}

// Reads one side of an equation, by recursive descent: the names stand for
// the values given (「n」 a plain number, 「∠x」 degrees).
class SideReader {
public:
    SideReader(std::string_view text, const std::map<std::string, Value> &names) : text_(text), names_(names)
    {
    }

    Value Read()
    {
        const Value value = Sum();
        if (!text_.empty())
            throw std::runtime_error("unread: " + std::string(text_));
        return value;
    }

private:
    bool Take(std::string_view token)
    {
        if (!text_.starts_with(token))
            return false;
        text_.remove_prefix(token.size());
        return true;
    }

    Value Sum()
    {
        Value value = Product();
        for (;;) {
            const bool plus = Take("＋");
            if (!plus && !Take("−"))
                return value;
            const Value term = Product();
            if (term.Degrees != value.Degrees)
                throw std::runtime_error("adds unlike units");
            const std::int64_t sign = plus ? 1 : -1;
            value = Reduced(value.Numerator * term.Denominator + sign * term.Numerator * value.Denominator,
                            value.Denominator * term.Denominator, value.Degrees);
        }
    }

    Value Product()
    {
        Value value = Factor();
        for (;;) {
            if (Take("×")) {
                const Value f = Factor();
                value = Reduced(value.Numerator * f.Numerator, value.Denominator * f.Denominator,
                                value.Degrees + f.Degrees);
            } else if (Take("÷")) {
                const Value f = Factor();
                value = Reduced(value.Numerator * f.Denominator, value.Denominator * f.Numerator,
                                value.Degrees - f.Degrees);
            } else {
                return value;
            }
        }
    }

    Value Factor()
    {
        if (Take("(")) {
            const Value inner = Sum();
            if (!Take(")"))
                throw std::runtime_error("unclosed parenthesis");
            return inner;
        }
        for (const auto &[name, value] : names_)
            if (Take(name))
                return value;
        std::int64_t number = 0;
        std::size_t digits = 0;
        while (!text_.empty() && text_.front() >= '0' && text_.front() <= '9') {
            number = number * 10 + (text_.front() - '0');
            text_.remove_prefix(1);
            ++digits;
        }
        if (digits == 0)
            throw std::runtime_error("no number at: " + std::string(text_));
        return {number, 1, Take("°") ? 1 : 0};
    }

    std::string_view text_;
    const std::map<std::string, Value> &names_;
};

struct ReadLine {
    std::string Lead; // the words before the equation, with their 「は」
    std::vector<Value> Sides;
};

// A line of working: its words (a reason up to its last 「、」, then what
// it finds, up to 「は 」), then its sides between 「＝」.
ReadLine Evaluate(std::string_view line, const std::map<std::string, Value> &names)
{
    ReadLine read;
    if (const std::size_t reason = line.rfind("、"); reason != std::string_view::npos) {
        read.Lead = line.substr(0, reason + std::string_view("、").size());
        line.remove_prefix(read.Lead.size());
    }
    if (const std::size_t words = line.find("は "); words != std::string_view::npos) {
        read.Lead += line.substr(0, words + std::string_view("は ").size());
        line.remove_prefix(words + std::string_view("は ").size());
    }
    for (;;) {
        const std::size_t equals = line.find("＝");
        read.Sides.push_back(SideReader(line.substr(0, equals), names).Read());
        if (equals == std::string_view::npos)
            return read;
        line.remove_prefix(equals + std::string_view("＝").size());
    }
}

// Checks every line of a working with the names' values; gives the last
// line's value, or nothing where a line does not hold.
std::optional<Value> CheckArithmetic(const drill::WorkingLines &working,
                                     const std::map<std::string, Value> &names)
{
    if (working.empty()) {
        ADD_FAILURE() << "no working";
        return std::nullopt;
    }
    std::optional<Value> last;
    for (const std::string &line : working) {
        SCOPED_TRACE(line);
        // A line drawn in the figure (「…に平行な直線をひく。」): no equation.
        if (line.ends_with("。"))
            continue;
        ReadLine read;
        try {
            read = Evaluate(line, names);
        } catch (const std::exception &error) {
            ADD_FAILURE() << "unreadable: " << error.what();
            return std::nullopt;
        }
        if (read.Sides.size() == 1) {
            // The one fact stated without working.
            EXPECT_EQ(read.Lead, "外角の和は ");
            EXPECT_EQ(read.Sides[0], (Value{360, 1, 1}));
        }
        for (const Value &side : read.Sides) {
            EXPECT_TRUE(side.Whole()) << side.Numerator << "/" << side.Denominator;
            EXPECT_GE(side.Degrees, 0);
            EXPECT_LE(side.Degrees, 1);
            EXPECT_EQ(side, read.Sides.front()) << "the sides differ";
        }
        last = read.Sides.back();
    }
    return last;
}

// The polygon a bank answer names, 「正十四角形」 or 「十四角形」, as its number of sides.
std::optional<std::int32_t> SidesNamed(const std::string &answer)
{
    for (int n = 3; n <= 99; ++n)
        if (answer == bank_derivation::Polygon(n) || answer == bank_derivation::RegularPolygon(n))
            return n;
    return std::nullopt;
}

// A bank answer as a value: degrees, or a polygon's number of sides.
Value AnswerValue(const std::string &answer)
{
    if (const std::optional<std::int32_t> sides = SidesNamed(answer))
        return {*sides, 1, 0};
    const std::size_t degree = answer.find("°");
    return {std::stoll(answer.substr(0, degree)), 1, 1};
}

TEST(BankWorking, EveryEntryWorksOutToItsAnswer)
{
    const drill::QuestionBank &bank = FilledBank();
    for (std::int32_t entry = 0; entry < drill::BankEntries; ++entry) {
        const auto slot = static_cast<std::size_t>(entry);
        const std::string &question = *bank.QuestionTexts[slot];
        const std::string &answer = bank.AnswerTexts[slot];
        SCOPED_TRACE(question + " " + answer);
        // Where the answer is a polygon, the working finds its n: the answer stands for n.
        const Value expected = AnswerValue(answer);
        const std::map<std::string, Value> names{{"n", {expected.Numerator, 1, 0}}};
        const std::optional<Value> last = CheckArithmetic(
            drill::BankWorking(static_cast<std::size_t>(ThemeOfEntry(entry)), question), names);
        EXPECT_EQ(last, expected);
    }
}

// The working's wording, one entry of each kind as the key prints it.
TEST(BankWorking, EachKindIsWorkedAsTheTextbooksDo)
{
    struct Case {
        std::int32_t entry;
        drill::WorkingLines working;
    };
    const Case cases[] = {
        {7, {"180°×(12−2)＝1800°"}},
        {21, {"180°×(12−2)＝1800°", "1800°÷12＝150°"}},
        {38, {"360°÷12＝30°"}},
        {59, {"180°×(n−2)＝2160°", "n−2＝12", "n＝14"}},
        {33 + 17, {"180°×(n−2)＝540°", "n−2＝3", "n＝5"}},
        {66, {"360°÷72°＝5"}},
        {85, {"180°−135°＝45°", "360°÷45°＝8"}},
        {102, {"外角は 180°÷(4＋1)＝36°", "360°÷36°＝10"}},
        {115, {"外角は 180°÷(11＋1)＝15°", "360°÷15°＝24"}},
    };
    const drill::QuestionBank &bank = FilledBank();
    for (const Case &c : cases) {
        const std::string &question = *bank.QuestionTexts[static_cast<std::size_t>(c.entry)];
        EXPECT_EQ(drill::BankWorking(static_cast<std::size_t>(ThemeOfEntry(c.entry)), question), c.working)
            << question;
    }
}

// The page shows a question in words with its entry's working from this
// table, handed once: each must be the working its sheet gives it. A sheet
// of every entry of the bank, mixed.
TEST(BankWorking, TheTableByEntryHoldsTheWorkingEverySheetGives)
{
    const std::vector<drill::WorkingLines> workings = drill::BankWorkings(FilledBank());
    ASSERT_EQ(workings.size(), static_cast<std::size_t>(drill::BankEntries));
    const drill::Worksheet sheet =
        Make({"", {16, 17, 17, 16, 17, 17, 18}, drill::SheetOrder::Mixed, 4821, 1, {}, {}});
    for (const drill::SheetVersion &version : sheet.Versions)
        for (const drill::SheetQuestion &question : version.Questions)
            EXPECT_EQ(workings[static_cast<std::size_t>(question.Entry)], question.Working())
                << question.Question;
}

TEST(BankWorking, AQuestionOutsideItsThemesWordingHasNone)
{
    for (std::size_t theme = 0; theme < drill::ThemeCount; ++theme) {
        EXPECT_TRUE(drill::BankWorking(theme, "").empty()) << theme;
        EXPECT_TRUE(drill::BankWorking(theme, "何角形ですか。").empty()) << theme;
    }
    EXPECT_TRUE(drill::BankWorking(7, "五角形の内角の和は何度ですか。").empty());
}

TEST(FigureWorking, EachThemeIsWorkedAsTheTextbooksDo)
{
    using drill::FigureTheme;
    struct Case {
        const char *what;
        drill::AngleFigure figure;
        drill::WorkingLines working;
    };
    const Case cases[] = {
        {"interior angles, from the corner after ∠x round",
         FigureOf(FigureTheme::Interior, {100, 95, 127, 111, 107}, {}, 3),
         {"五角形の内角の和は 180°×(5−2)＝540°", "∠x＝540°−(107°＋100°＋95°＋127°)＝111°"}},
        {"exterior angles",
         FigureOf(FigureTheme::Exterior, {94, 136, 87, 88, 135}, {}, 4),
         {"外角の和は 360°", "∠x＝360°−(86°＋44°＋93°＋92°)＝45°"}},
        {"both, ∠x inside",
         FigureOf(FigureTheme::Mixed, {90, 117, 100, 133}, {false, true, false, true}, 0),
         {"180°−63°＝117°", "180°−47°＝133°", "四角形の内角の和は 180°×(4−2)＝360°",
          "∠x＝360°−(117°＋100°＋133°)＝10°"}},
        {"both, ∠x outside",
         FigureOf(FigureTheme::Mixed, {120, 117, 100, 23}, {true, true, false, false}, 0),
         {"180°−63°＝117°", "四角形の内角の和は 180°×(4−2)＝360°",
          "∠xととなり合う内角は 360°−(117°＋100°＋23°)＝120°", "∠x＝180°−120°＝60°"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(drill::FigureWorking(c.figure), c.working) << c.what;
}

TEST(FigureWorking, PolygonsAreNamedAsTheBankNamesThem)
{
    for (int n = 3; n <= 99; ++n)
        EXPECT_EQ(drill::PolygonName(n), bank_derivation::Polygon(n));
}

// The degrees a working's line gives, as the figure's labels write them.
std::string DegreesText(const Value &value)
{
    return std::to_string(value.Numerator) + "°";
}

// The angles a figure's working names as given: the sum taken away in its
// last step, each interior angle in it that an exterior one was turned into
// (「180°−63°＝117°」) counted as that exterior one.
std::multiset<std::string> GivenAngles(const drill::WorkingLines &working)
{
    std::multiset<std::string> named;
    std::multiset<std::string> turned;
    const std::map<std::string, Value> none;
    for (const std::string &line : working) {
        const std::size_t sum = line.find("−(");
        if (sum != std::string::npos) {
            std::string terms = line.substr(sum + std::string_view("−(").size());
            terms = terms.substr(0, terms.find(')'));
            for (std::size_t at = 0; at != std::string::npos;) {
                const std::size_t plus = terms.find("＋", at);
                named.insert(terms.substr(at, plus == std::string::npos ? plus : plus - at));
                at = plus == std::string::npos ? plus : plus + std::string_view("＋").size();
            }
        } else if (line.starts_with("180°−") && line.find("は ") == std::string::npos &&
                   !line.starts_with("∠x")) {
            const ReadLine read = Evaluate(line, none);
            const std::size_t from = std::string_view("180°−").size();
            named.insert(line.substr(from, line.find("＝") - from));
            turned.insert(DegreesText(read.Sides.back()));
        }
    }
    for (const std::string &interior : turned) {
        const auto at = named.find(interior);
        EXPECT_NE(at, named.end()) << "the interior angle " << interior << " is never used";
        if (at != named.end())
            named.erase(at);
    }
    return named;
}

// Every figure of a class set of sheets: each line holds, the last gives the
// answer, every label of the figure but 「x」 is named once, and so is its
// number of corners.
TEST(FigureWorking, EveryFigureOfAClassSetWorksOutToItsAnswer)
{
    for (const std::int32_t sheetNumber : {1, 1834, 4821, 9999}) {
        const drill::Worksheet sheet = Make({"", {}, SheetOrder::Mixed, sheetNumber, 40, {}, {10, 10, 10}});
        for (const drill::SheetVersion &version : sheet.Versions) {
            for (const drill::SheetQuestion &question : version.Questions) {
                SCOPED_TRACE(version.Mark + " " + question.Number);
                const std::string answer = question.Answer.substr(std::string_view("∠x = ").size());
                const Value expected{std::stoll(answer), 1, 1};
                const std::optional<Value> last = CheckArithmetic(question.Working(), {{"∠x", expected}});
                EXPECT_EQ(last, expected);
                EXPECT_TRUE(question.Working().back().starts_with("∠x＝"));

                std::multiset<std::string> labels;
                for (const svg::Label &label : svg::Read(question.Figure).Labels)
                    if (label.Text != "x")
                        labels.insert(label.Text);
                EXPECT_EQ(GivenAngles(question.Working()), labels);
                const int corners = static_cast<int>(labels.size()) + 1;
                if (question.Theme != 7 + static_cast<int>(drill::FigureTheme::Exterior)) {
                    const std::string sumLine = bank_derivation::Polygon(corners) + "の内角の和は 180°×(" +
                                                std::to_string(corners) + "−2)＝";
                    EXPECT_EQ(
                        std::count_if(question.Working().begin(), question.Working().end(),
                                      [&](const std::string &line) { return line.starts_with(sumLine); }),
                        1);
                }
            }
        }
    }
}

using drill::LineForm;

// The reason each form's steps give, as the textbooks write it.
constexpr std::string_view TriangleReason = "三角形の外角は、それととなり合わない2つの内角の和に等しいから、";

TEST(LineFigureWorking, EachFormIsWorkedAsTheTextbooksDo)
{
    struct Case {
        const char *what;
        drill::LineFigure figure;
        drill::WorkingLines working;
    };
    const std::string triangle(TriangleReason);
    const Case cases[] = {
        {"the triangle's exterior angle",
         LineFigureOf(LineForm::ExteriorFromInteriors, {70, 42}),
         {triangle + "∠x＝70°＋42°＝112°"}},
        {"an interior angle from the exterior one",
         LineFigureOf(LineForm::InteriorFromExterior, {125, 48}),
         {triangle + "∠x＋48°＝125°", "よって、∠x＝125°−48°＝77°"}},
        {"the parallels, ∠x at the bend",
         LineFigureOf(LineForm::AtBend, {35, 50}),
         {"∠xの頂点を通り、ℓに平行な直線をひく。", "平行線の錯角は等しいから、∠x＝35°＋50°＝85°"}},
        {"the parallels, ∠x at ℓ",
         LineFigureOf(LineForm::AtFirstLine, {105, 40}),
         {"105°の角の頂点を通り、ℓに平行な直線をひく。", "平行線の錯角は等しいから、105°＝∠x＋40°",
          "よって、∠x＝105°−40°＝65°"}},
        {"the parallels, ∠x at m",
         LineFigureOf(LineForm::AtSecondLine, {100, 35}),
         {"100°の角の頂点を通り、ℓに平行な直線をひく。", "平行線の錯角は等しいから、100°＝35°＋∠x",
          "よって、∠x＝100°−35°＝65°"}},
        {"the boomerang, the first sum carried into the second",
         LineFigureOf(LineForm::AtDent, {30, 25, 40}),
         {"∠xをつくる辺の1つを延長して、2つの三角形に分ける。",
          triangle + "延長した辺がつくる外角は 30°＋25°＝55°", "同じ理由で、∠x＝55°＋40°＝95°"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(drill::FigureWorking(c.figure), c.working) << c.what;
}

// Whether the working writes this angle, as a label writes it: 「35°」, not
// the end of 「135°」.
bool Names(const drill::WorkingLines &working, std::int32_t degrees)
{
    const std::string angle = std::to_string(degrees) + "°";
    for (const std::string &line : working)
        for (std::size_t at = line.find(angle); at != std::string::npos; at = line.find(angle, at + 1))
            if (at == 0 || line[at - 1] < '0' || line[at - 1] > '9')
                return true;
    return false;
}

// Figures of every form over the range of their angles: each line holds
// with ∠x its answer, the last gives it, each given angle is named, no
// point is named by a letter, and the answer the figure holds is never read.
TEST(LineFigureWorking, EveryFormWorksOutToItsAnswerFromItsGivenAngles)
{
    const std::vector<drill::LineFigure> figures = LineFiguresOverTheirRanges();

    for (const drill::LineFigure &figure : figures) {
        std::string given;
        for (const std::int32_t angle : figure.Given)
            given += std::to_string(angle) + "° ";
        SCOPED_TRACE(std::to_string(static_cast<int>(figure.Form)) + ": " + given);
        const drill::WorkingLines working = drill::FigureWorking(figure);
        const Value answer{figure.Answer, 1, 1};
        EXPECT_EQ(CheckArithmetic(working, {{"∠x", answer}}), answer);
        ASSERT_FALSE(working.empty());
        EXPECT_NE(working.back().find("∠x＝"), std::string::npos);
        for (const std::int32_t angle : figure.Given)
            EXPECT_TRUE(Names(working, angle)) << angle;
        for (const std::string &line : working) {
            std::string letters = line;
            for (std::size_t at; (at = letters.find("∠x")) != std::string::npos;)
                letters.erase(at, std::string_view("∠x").size());
            EXPECT_TRUE(std::none_of(letters.begin(), letters.end(), [](char ch) {
                return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
            })) << line;
        }
        drill::LineFigure unanswered = figure;
        unanswered.Answer = 0;
        EXPECT_EQ(drill::FigureWorking(unanswered), working);
    }
}

TEST(LineFigureWorking, AFigureShortOfItsFormsAnglesHasNone)
{
    drill::LineFigure dent = LineFigureOf(LineForm::AtDent, {30, 25, 40});
    dent.Given.pop_back();
    EXPECT_TRUE(drill::FigureWorking(dent).empty());
    drill::LineFigure bend = LineFigureOf(LineForm::AtBend, {35, 50});
    bend.Given.push_back(20);
    EXPECT_TRUE(drill::FigureWorking(bend).empty());
    EXPECT_TRUE(drill::FigureWorking(drill::LineFigure{}).empty());
}

TEST(WorkingText, EachAnswerIsFollowedByItsWorkingIndented)
{
    const drill::Worksheet sheet =
        Make({"題", {0, 1, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 1, 1, {}, {1, 0, 0}});
    const drill::SheetVersion &version = sheet.Versions.front();
    ASSERT_EQ(version.Questions.size(), 2u);
    std::string expected = version.Heading + "\n";
    for (const drill::SheetQuestion &question : version.Questions) {
        expected += question.Number + " " + question.Answer + "\n";
        for (const std::string &line : question.Working())
            expected += "　　" + line + "\n";
    }
    EXPECT_EQ(drill::AnswersWithWorkingText(sheet), expected);
    EXPECT_EQ(version.Questions[0].Working().size(), 2u);
    EXPECT_EQ(version.Questions[1].Working().size(), 2u);
}

// Whole sheets' working, pinned: the same natively, in WebAssembly and under Wine.
struct GoldenWorking {
    const char *name;
    SheetSettings settings;
    std::uint64_t hash;
};

class WorkingGolden : public testing::TestWithParam<GoldenWorking> {};

TEST_P(WorkingGolden, GivesThePinnedWorking)
{
    EXPECT_EQ(Fnv1a64(drill::AnswersWithWorkingText(Make(GetParam().settings))), GetParam().hash);
}

INSTANTIATE_TEST_SUITE_P(
    Pinned, WorkingGolden,
    testing::Values(
        GoldenWorking{"EveryEntryByTheme",
                      {"多角形", {16, 17, 17, 16, 17, 17, 18}, SheetOrder::ByTheme, 1234, 1, {}, {}},
                      0xbf57891a1d46bb2eull},
        GoldenWorking{"FortyVersionsOfEveryThemeMixed",
                      {"題", {2, 2, 2, 2, 2, 2, 2}, SheetOrder::Mixed, 4821, 40, {}, {2, 2, 2}},
                      0x283c83d88c67adc2ull},
        GoldenWorking{"FortyVersionsOfTenFiguresEach",
                      {"題", {}, SheetOrder::Mixed, 9999, 40, {}, {10, 10, 10}},
                      0xabca63c62dcdd133ull}),
    [](const testing::TestParamInfo<GoldenWorking> &row) { return std::string(row.param.name); });

} // namespace
