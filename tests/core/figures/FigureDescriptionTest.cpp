// Each figure told in words, checked against what its SVG shows: the shape
// named by the polygon's corners, every label's text in order round the
// drawing from its top vertex, clockwise as it is seen, each angle's kind
// where the theme leaves it open (read from the extended sides), ∠x at the
// italic label, and no number the figure does not print, so never the
// answer. A pinned description of each theme keeps the wording; the tally's
// sheets, made for marking, carry none.
#include "SvgFigure.h"
#include "working/QuestionNumbers.h"
#include "worksheet/Worksheet.h"

#include "MadeSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

namespace {

using drill::SheetOrder;
using drill::SheetSettings;

// The description's angles, each as it reads between 「、」s after the
// words that lead the list; empty where the text is not of that form.
std::vector<std::string> ListedAngles(const std::string &description)
{
    const std::smatch parts = [&] {
        std::smatch match;
        std::regex_match(description, match, std::regex{"^.+時計回りに(?:、| )(.+)。$"});
        return match;
    }();
    std::vector<std::string> angles;
    if (parts.empty())
        return angles;
    const std::string list = parts[1];
    const std::string between = "、";
    for (std::size_t from = 0;;) {
        const std::size_t to = list.find(between, from);
        angles.push_back(list.substr(from, to - from));
        if (to == std::string::npos)
            return angles;
        from = to + between.size();
    }
}

std::vector<std::string> NumbersIn(const std::string &text)
{
    std::vector<std::string> numbers;
    const std::regex number{"[0-9]+"};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(it->str());
    return numbers;
}

struct DescribedSheet {
    const char *name;
    std::array<std::int32_t, drill::FigureThemeCount> figures;
    std::int32_t sheetNumber;
};

class FigureDescriptions : public testing::TestWithParam<DescribedSheet> {};

TEST_P(FigureDescriptions, TellWhatTheFigureShowsInOrderRoundItAndNeverTheAnswer)
{
    const DescribedSheet &c = GetParam();
    const drill::Worksheet sheet = Make({"題", {}, SheetOrder::ByTheme, c.sheetNumber, 40, {}, c.figures});
    std::size_t described = 0;
    std::size_t fromTopLeft = 0;
    for (const drill::SheetVersion &version : sheet.Versions)
        for (const drill::SheetQuestion &question : version.Questions) {
            const std::string &description = question.Description();
            SCOPED_TRACE(version.Mark + " " + question.Number + "\n" + description + "\n" + question.Figure);
            const svg::Figure figure = svg::Read(question.Figure);
            const std::size_t n = figure.Polygon.size();
            ASSERT_EQ(figure.Labels.size(), n);
            ++described;

            EXPECT_TRUE(description.starts_with(drill::PolygonName(static_cast<std::int32_t>(n)) + "の図。"));
            EXPECT_EQ(drill::PolygonNamed(description), static_cast<std::int32_t>(n));

            // Round the drawing from its top vertex (the left of two on a
            // level top side), clockwise as seen: y runs down the page.
            std::size_t top = 0;
            for (std::size_t i = 1; i < n; ++i)
                if (figure.Polygon[i].Y < figure.Polygon[top].Y)
                    top = i;
            std::size_t start = top;
            bool levelTop = false;
            for (std::size_t i = 0; i < n; ++i) {
                if (i == top || figure.Polygon[i].Y > figure.Polygon[top].Y + 0.99)
                    continue;
                levelTop = true;
                if (figure.Polygon[i].X < figure.Polygon[start].X)
                    start = i;
            }
            fromTopLeft += levelTop;
            EXPECT_EQ(description.find("左上の頂点から") != std::string::npos, levelTop);
            const svg::Point v = figure.Polygon[start];
            const svg::Point next = figure.Polygon[(start + 1) % n];
            const svg::Point previous = figure.Polygon[(start + n - 1) % n];
            // Positive where the next corner is the one clockwise, seen with y downwards.
            const double turn = (next.X - v.X) * (previous.Y - v.Y) - (next.Y - v.Y) * (previous.X - v.X);
            const std::size_t step = turn > 0 ? 1 : n - 1;

            const bool mixed = question.Theme == 9;
            std::vector<std::string> expected;
            std::string given;
            std::size_t italic = 0;
            for (std::size_t k = 0, i = start; k < n; ++k, i = (i + step) % n) {
                const svg::Label &label = figure.Labels[i];
                const bool extended = std::any_of(figure.Lines.begin(), figure.Lines.end(), [&](const svg::Line &line) {
                    return std::hypot(line.From.X - figure.Polygon[i].X, line.From.Y - figure.Polygon[i].Y) < 1e-9;
                });
                std::string angle = mixed ? (extended ? "外角 " : "内角 ") : "";
                if (label.Italic) {
                    ++italic;
                    EXPECT_EQ(label.Text, "x");
                    angle += "∠x";
                } else {
                    angle += label.Text;
                    given += label.Text + " ";
                }
                expected.push_back(angle);
            }
            ASSERT_EQ(italic, 1u);
            EXPECT_EQ(ListedAngles(description), expected);
            if (!mixed) {
                const bool exterior = question.Theme == 8;
                EXPECT_NE(description.find(exterior ? "外角は、" : "内角は、"), std::string::npos);
                EXPECT_EQ(description.find(exterior ? "内角" : "外角"), std::string::npos);
            }

            // No number but those the labels print: the answer only where a
            // given angle happens to equal it.
            EXPECT_EQ(NumbersIn(description), NumbersIn(given));
            const std::string answer = NumbersIn(question.Answer).at(0) + "°";
            if (given.find(answer) == std::string::npos) {
                EXPECT_EQ(description.find(answer), std::string::npos);
            }
        }
    EXPECT_EQ(described, 400u);
    // A class set has figures with a level top side and figures without.
    EXPECT_GT(fromTopLeft, 0u);
    EXPECT_LT(fromTopLeft, described);
}

INSTANTIATE_TEST_SUITE_P(
    ClassSets, FigureDescriptions,
    testing::Values(DescribedSheet{"Interior", {10, 0, 0}, 4821}, DescribedSheet{"Exterior", {0, 10, 0}, 1834},
                    DescribedSheet{"InteriorAndExterior", {0, 0, 10}, 7}),
    [](const testing::TestParamInfo<DescribedSheet> &row) { return std::string(row.param.name); });

TEST(FigureDescriptions, ReadAsPinned)
{
    const drill::Worksheet sheet = Make({"", {}, SheetOrder::ByTheme, 1, 1, {}, {1, 1, 1}});
    std::vector<std::string> descriptions;
    for (const drill::SheetQuestion &question : sheet.Versions.at(0).Questions)
        descriptions.push_back(question.Description());
    // The second's top side is level, its left end 0.3 mm the lower.
    EXPECT_EQ(descriptions,
              (std::vector<std::string>{
                  "五角形の図。内角は、上の頂点から時計回りに 94\u00B0、84\u00B0、∠x、127\u00B0、73\u00B0。",
                  "五角形の図。外角は、左上の頂点から時計回りに 49\u00B0、120\u00B0、∠x、87\u00B0、43\u00B0。",
                  "四角形の図。上の頂点から時計回りに、外角 97\u00B0、内角 ∠x、外角 34\u00B0、内角 65\u00B0。",
              }));
}

TEST(FigureDescriptions, OfLinesReadAsPinned)
{
    const drill::Worksheet sheet = Make({"", {}, SheetOrder::ByTheme, 1, 1, {}, {0, 0, 0, 1, 1, 1}});
    std::vector<std::string> descriptions;
    for (const drill::SheetQuestion &question : sheet.Versions.at(0).Questions)
        descriptions.push_back(question.Description());
    EXPECT_EQ(descriptions,
              (std::vector<std::string>{
                  "三角形の図。１つの辺を延長している。外角は 132\u00B0、その外角ととなり合わない内角の１つは "
                  "75\u00B0、∠x はとなり合わないもう１つの内角。",
                  "平行な２直線 ℓ、m と、その間で折れ曲がった線の図。ℓ との間の角は 35\u00B0、m との間の角は "
                  "71\u00B0、∠x は折れ曲がった点の角。",
                  "１つの頂点が内側にへこんだ四角形の図。外側の３つの頂点の角は、上 57\u00B0、右下 49\u00B0、左下 "
                  "44\u00B0、∠x は、へこんだ頂点で図形の外側に開いた角。",
              }));
}

// A figure of lines told by its shape, its given angles as its labels print
// them and where ∠x is, never the answer; a boomerang's corners each by where
// it stands, however the figure lies.
TEST(FigureDescriptions, OfLinesTellTheirShapeTheirGivenAnglesAndWhereXIs)
{
    const drill::Worksheet sheet = Make({"題", {}, SheetOrder::ByTheme, 4821, 40, {}, {0, 0, 0, 4, 4, 4}});
    std::map<std::string, std::size_t> boomerangsBy; // the corners' places, in order
    for (const drill::SheetVersion &version : sheet.Versions)
        for (const drill::SheetQuestion &question : version.Questions) {
            const std::string &description = question.Description();
            SCOPED_TRACE(version.Mark + " " + question.Number + "\n" + description + "\n" + question.Figure);
            const svg::Figure figure = svg::Read(question.Figure);
            std::string given;
            for (const svg::Label &label : figure.Labels)
                if (label.Text.ends_with("\u00B0"))
                    given += label.Text + " ";
            std::vector<std::string> told = NumbersIn(description);
            std::vector<std::string> printed = NumbersIn(given);
            std::sort(told.begin(), told.end());
            std::sort(printed.begin(), printed.end());
            EXPECT_EQ(told, printed);
            EXPECT_EQ(description.find("∠x"), description.rfind("∠x")) << "∠x told twice";
            EXPECT_NE(description.find("∠x"), std::string::npos);
            const std::string answer = NumbersIn(question.Answer).at(0) + "\u00B0";
            if (given.find(answer) == std::string::npos) {
                EXPECT_EQ(description.find(answer), std::string::npos);
            }
            const char *shape = question.Theme == 10 ? "三角形の図。" : question.Theme == 11 ? "平行な２直線 ℓ、m" : "四角形の図。";
            EXPECT_NE(description.find(shape), std::string::npos);
            if (question.Theme != 12)
                continue;
            // Each outer corner's place, read from where its label's vertex stands.
            const std::smatch corners = [&] {
                std::smatch match;
                std::regex_search(description, match,
                                  std::regex{"角は、([左右上下]+) ([0-9]+)°、([左右上下]+) ([0-9]+)°、([左右上下]+) ([0-9]+)°、"});
                return match;
            }();
            ASSERT_FALSE(corners.empty());
            std::string places;
            for (std::size_t k = 0; k < 3; ++k) {
                const std::string place = corners[1 + 2 * k];
                places += place + " ";
                // The outer corners' labels come first in the drawing, in the description's order.
                const svg::Label &label = figure.Labels.at(k);
                EXPECT_EQ(label.Text, corners[2 + 2 * k].str() + "\u00B0");
                // The label stands inside its corner, so on the same side of the shape's middle.
                double middleX = 0, middleY = 0;
                for (const svg::Point p : figure.Polygon) {
                    middleX += p.X / 4;
                    middleY += p.Y / 4;
                }
                if (place.find("左") != std::string::npos) {
                    EXPECT_LT(label.At.X, middleX) << place;
                }
                if (place.find("右") != std::string::npos) {
                    EXPECT_GT(label.At.X, middleX) << place;
                }
                if (place.find("上") != std::string::npos) {
                    EXPECT_LT(label.At.Y, middleY) << place;
                }
                if (place.find("下") != std::string::npos) {
                    EXPECT_GT(label.At.Y, middleY) << place;
                }
            }
            ++boomerangsBy[places];
        }
    // Upright and on their side, as drawn.
    EXPECT_TRUE(boomerangsBy.contains("上 左下 右下 ") || boomerangsBy.contains("上 右下 左下 ")) << boomerangsBy.size();
    EXPECT_GT(boomerangsBy.size(), 1u);
}

// Only a sheet made whole tells its figures; a question in words has nothing to tell.
TEST(FigureDescriptions, OnlyAWholeSheetsFiguresAreDescribed)
{
    const SheetSettings settings{"題", {1, 1, 1, 1, 1, 1, 1}, SheetOrder::Mixed, 4821, 3, {}, {2, 2, 2}};
    for (const drill::SheetParts parts : {drill::SheetParts::Whole, drill::SheetParts::ForMarking}) {
        const auto made = drill::MakeWorksheet(FilledBank(), settings, parts);
        ASSERT_TRUE(std::holds_alternative<drill::Worksheet>(made));
        for (const drill::SheetVersion &version : std::get<drill::Worksheet>(made).Versions)
            for (const drill::SheetQuestion &question : version.Questions)
                EXPECT_EQ(question.Description().empty(), parts == drill::SheetParts::ForMarking || question.Entry >= 0)
                    << version.Mark << " " << question.Number;
    }
}

} // namespace
