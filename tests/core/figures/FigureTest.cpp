// Figure questions against their rules, measured from each figure's own SVG:
// the polygon convex, its sides within their ratio, each angle drawn as its
// label says, ∠x the answer both as drawn and by the angle sums, every label
// read as its own angle's by the drawn lines (the nearest inside its angle,
// outside the polygon in no other exterior angle's opening, near its own
// vertex against the others), clear of the others and of every line and arc,
// the numbers within their ranges, no two figures of a sheet alike; and
// figures never move a sheet's questions. The golden table pins the figures'
// SVG, so that it is the same natively, in WebAssembly and under Wine.
#include "Fnv1a.h"
#include "SvgMeasures.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetTexts.h"

#include "FilledBank.h"
#include "MadeSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

using drill::SheetOrder;
using drill::SheetSettings;
using svg::Box;
using svg::Point;

constexpr double Pi = 3.14159265358979323846;
// How far a drawn angle may be from its label: the coordinates are written to 0.01 mm.
constexpr double AngleTolerance = 0.5;

// The angle between two directions, 0° to 180°.
double Degrees(Point a, Point b)
{
    return std::abs(std::atan2(Cross(a, b), a.X * b.X + a.Y * b.Y)) * 180 / Pi;
}

bool Inside(const std::vector<Point> &polygon, Point p, double turn)
{
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (Cross(polygon[(i + 1) % polygon.size()] - polygon[i], p - polygon[i]) * turn <= 0)
            return false;
    return true;
}

// One figure question checked against every rule; its likeness (the angles
// read round from ∠x, the shorter way first) for the sheet's check of pairs.
// The labels that stand farther than 0.8 of the way are added to `far`.
std::vector<int> CheckFigure(const drill::SheetQuestion &question, std::vector<std::string> &far)
{
    EXPECT_EQ(question.Entry, -1);
    EXPECT_EQ(question.Question, drill::sheet::FigureQuestion);
    const svg::Figure figure = svg::Read(question.Figure);
    EXPECT_EQ(figure.ViewBox, (std::vector<double>{0, 0, 60, 45})) << "a viewBox in millimetres";
    for (const std::string_view banned : {"transform", "href", "<image", "url(", "<style", "<script"})
        EXPECT_EQ(question.Figure.find(banned), std::string::npos) << banned;

    const std::vector<Point> &corner = figure.Polygon;
    const std::size_t n = corner.size();
    EXPECT_GE(n, 4u);
    EXPECT_LE(n, 8u);
    if (n < 4 || n > 8)
        return {};
    const auto at = [&](std::size_t i) { return corner[i % n]; };

    // Convex: every turn the same way, none straight.
    const double turn = Cross(at(1) - at(0), at(2) - at(1)) > 0 ? 1 : -1;
    std::vector<double> sides;
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_GT(turn * Cross(at(i + 1) - at(i), at(i + 2) - at(i + 1)), 0) << "not convex at " << i + 1;
        sides.push_back(Length(at(i + 1) - at(i)));
    }
    EXPECT_LE(*std::max_element(sides.begin(), sides.end()),
              2.5 * *std::min_element(sides.begin(), sides.end()));

    // Each corner's shown angle, as two rays, as drawn: inside, towards its
    // neighbours; outside, along its extended side and towards the neighbour
    // that side does not come from.
    std::vector<std::array<Point, 2>> rays(n);
    std::vector<bool> outside(n, false);
    std::vector<double> interior(n);
    std::vector<double> shown(n);
    std::size_t extended = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Point v = at(i);
        const Point previous = at(i + n - 1) - v;
        const Point next = at(i + 1) - v;
        interior[i] = Degrees(previous, next);
        rays[i] = {previous, next};
        for (const svg::Line &line : figure.Lines) {
            if (Length(line.From - v) > 1e-9)
                continue;
            ++extended;
            outside[i] = true;
            const Point along = line.To - line.From;
            const bool fromPrevious = Degrees(along, Point{-previous.X, -previous.Y}) < AngleTolerance;
            EXPECT_TRUE(fromPrevious || Degrees(along, Point{-next.X, -next.Y}) < AngleTolerance)
                << "the line at corner " << i + 1 << " extends neither side";
            rays[i] = {along, fromPrevious ? next : previous};
        }
        shown[i] = Degrees(rays[i][0], rays[i][1]);
        if (outside[i]) {
            EXPECT_NEAR(shown[i], 180 - interior[i], AngleTolerance);
        }
    }
    EXPECT_EQ(extended, figure.Lines.size()) << "a line away from every corner";

    // Each corner has one arc, from ray to ray the short way, and one label
    // inside its angle: the nearest there, for a wide angle takes in labels of
    // others farther off.
    EXPECT_EQ(figure.Arcs.size(), n);
    EXPECT_EQ(figure.Labels.size(), n);
    std::vector<Box> boxes;
    for (const svg::Label &label : figure.Labels)
        boxes.push_back(BoxOf(label));
    std::vector<int> labelOf(n, -1);
    std::vector<const svg::Arc *> arcOf(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const Point v = at(i);
        int arcs = 0;
        for (const svg::Arc &arc : figure.Arcs) {
            if (std::abs(Length(arc.From - v) - arc.RadiusX) > 0.02 ||
                std::abs(Length(arc.To - v) - arc.RadiusX) > 0.02)
                continue;
            ++arcs;
            arcOf[i] = &arc;
            EXPECT_EQ(arc.RadiusX, arc.RadiusY);
            EXPECT_EQ(arc.LargeArc, 0);
            EXPECT_EQ(arc.Sweep, Cross(arc.From - v, arc.To - v) > 0 ? 1 : 0)
                << "the arc goes round the long way";
            const bool fromFirst = Degrees(arc.From - v, rays[i][0]) < 1;
            EXPECT_LT(Degrees(arc.From - v, rays[i][fromFirst ? 0 : 1]), 1) << "corner " << i + 1;
            EXPECT_LT(Degrees(arc.To - v, rays[i][fromFirst ? 1 : 0]), 1) << "corner " << i + 1;
        }
        EXPECT_EQ(arcs, 1) << "arcs at corner " << i + 1;

        const double turnOfRays = Cross(rays[i][0], rays[i][1]);
        double nearest = 15;
        for (std::size_t l = 0; l < figure.Labels.size(); ++l) {
            const Point offset = boxes[l].Centre() - v;
            const bool inside =
                Cross(rays[i][0], offset) * turnOfRays > 0 && Cross(offset, rays[i][1]) * turnOfRays > 0;
            if (inside && Length(offset) < nearest) {
                nearest = Length(offset);
                labelOf[i] = static_cast<int>(l);
            }
        }
        EXPECT_NE(labelOf[i], -1) << "no label inside the angle at corner " << i + 1;
    }
    if (std::count(labelOf.begin(), labelOf.end(), -1) > 0 ||
        std::count(arcOf.begin(), arcOf.end(), nullptr) > 0)
        return {};
    // Read as a pupil reads, by the drawn lines, each corner's label is the
    // one written for it: the nearest inside its angle.
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(labelOf[i], static_cast<int>(i)) << "the label read at corner " << i + 1;
    }
    EXPECT_EQ(std::set<int>(labelOf.begin(), labelOf.end()).size(), n) << "a label taken for two corners";

    // A label outside the polygon stands in no other shown exterior angle's
    // opening, between its extended side and its other side.
    for (std::size_t i = 0; i < n; ++i) {
        const Point centre = boxes[static_cast<std::size_t>(labelOf[i])].Centre();
        if (Inside(corner, centre, turn))
            continue;
        for (std::size_t j = 0; j < n; ++j) {
            if (j == i || !outside[j])
                continue;
            const Point offset = centre - at(j);
            const double turnOfRays = Cross(rays[j][0], rays[j][1]);
            EXPECT_FALSE(Cross(rays[j][0], offset) * turnOfRays > 0 &&
                         Cross(offset, rays[j][1]) * turnOfRays > 0)
                << "the label at corner " << i + 1 << " in the opening at corner " << j + 1;
        }
    }

    // A pupil takes a label for the angle of the vertex it stands nearest: each
    // stands at most 0.8 of the way as far from its own vertex as from any
    // other. Where none can, its arc is drawn out to it and it stands just
    // beyond, so that the arc leads to it; the caller knows which.
    for (std::size_t i = 0; i < n; ++i) {
        const svg::Label &label = figure.Labels[static_cast<std::size_t>(labelOf[i])];
        const Box &box = boxes[static_cast<std::size_t>(labelOf[i])];
        double other = 1e9;
        for (std::size_t j = 0; j < n; ++j)
            if (j != i)
                other = std::min(other, Length(box.Centre() - at(j)));
        if (Length(box.Centre() - at(i)) > 0.8 * other) {
            far.push_back(question.Number + " " + label.Text);
            EXPECT_LT(Distance(box, at(i)) - arcOf[i]->RadiusX, 1.0)
                << "label at corner " << i + 1 << " nearer another vertex, away from its arc";
        }
    }

    // The labels: the drawn angle, or x for the answer; ∠x the answer too by
    // the interior angles' sum.
    const std::string lead(drill::sheet::FigureAnswerLead);
    EXPECT_TRUE(question.Answer.starts_with(lead) && question.Answer.ends_with("\u00B0")) << question.Answer;
    const int answer = std::stoi(question.Answer.substr(lead.size()));
    EXPECT_EQ(question.Answer, lead + std::to_string(answer) + "\u00B0");
    std::size_t unknown = n;
    int knownInteriors = 0;
    std::vector<int> value(n);
    for (std::size_t i = 0; i < n; ++i) {
        const svg::Label &label = figure.Labels[static_cast<std::size_t>(labelOf[i])];
        EXPECT_TRUE(label.Centred);
        EXPECT_EQ(label.Italic, label.Text == "x") << label.Text;
        if (label.Text == "x") {
            EXPECT_EQ(unknown, n) << "two x";
            unknown = i;
            value[i] = answer;
        } else {
            EXPECT_TRUE(label.Text.ends_with("\u00B0")) << label.Text;
            value[i] = std::stoi(label.Text);
            knownInteriors += outside[i] ? 180 - value[i] : value[i];
        }
        EXPECT_NEAR(shown[i], value[i], AngleTolerance) << "corner " << i + 1 << " labelled " << label.Text;
    }
    EXPECT_NE(unknown, n) << "no x";
    if (unknown == n)
        return {};
    const int interiorAtX = 180 * static_cast<int>(n - 2) - knownInteriors;
    EXPECT_EQ(answer, outside[unknown] ? 180 - interiorAtX : interiorAtX);

    int rightAngles = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int inner = outside[i] ? 180 - value[i] : value[i];
        EXPECT_GE(inner, 60);
        EXPECT_LE(inner, 165);
        rightAngles += inner == 90;
    }
    EXPECT_LE(rightAngles, 1);

    // The figure by its theme.
    std::size_t knownOutside = 0;
    for (std::size_t i = 0; i < n; ++i)
        knownOutside += i != unknown && outside[i];
    switch (question.Theme) {
    case 7:
        EXPECT_EQ(extended, 0u);
        break;
    case 8:
        EXPECT_EQ(extended, n);
        break;
    case 9:
        EXPECT_GE(knownOutside, 1u) << "no exterior angle given";
        EXPECT_LE(knownOutside, n - 2) << "no interior angle given";
        break;
    default:
        ADD_FAILURE() << "theme " << question.Theme;
    }

    // Every label inside its own angle, inside the polygon or out of it as
    // its angle is, in the box, and clear of the others and of every line.
    std::vector<std::pair<Point, Point>> segments;
    for (std::size_t i = 0; i < n; ++i)
        segments.emplace_back(at(i), at(i + 1));
    for (const svg::Line &line : figure.Lines) {
        segments.emplace_back(line.From, line.To);
        for (const Point p : {line.From, line.To}) {
            EXPECT_TRUE(p.X >= 0 && p.X <= 60 && p.Y >= 0 && p.Y <= 45);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const Box &box = boxes[static_cast<std::size_t>(labelOf[i])];
        EXPECT_NE(Inside(corner, box.Centre(), turn), outside[i]) << "label at corner " << i + 1;
        EXPECT_TRUE(box.Left >= 0 && box.Right <= 60 && box.Top >= 0 && box.Bottom <= 45);
        EXPECT_TRUE(corner[i].X >= 0 && corner[i].X <= 60 && corner[i].Y >= 0 && corner[i].Y <= 45);
        for (const auto &[from, to] : segments)
            EXPECT_GT(Gap(box, from, to), 0.2) << "label at corner " << i + 1 << " touches a line";
        for (std::size_t j = i + 1; j < n; ++j) {
            const Box &other = boxes[static_cast<std::size_t>(labelOf[j])];
            EXPECT_TRUE(box.Right + 0.2 < other.Left || other.Right + 0.2 < box.Left ||
                        box.Bottom + 0.2 < other.Top || other.Bottom + 0.2 < box.Top)
                << "labels at corners " << i + 1 << " and " << j + 1 << " touch";
        }
    }

    // Every arc clear of the labels, of the lines not through its vertex and
    // of the other arcs, read at points along it: the nearest each comes.
    for (std::size_t i = 0; i < n; ++i) {
        const svg::Arc &arc = *arcOf[i];
        const double start = std::atan2(arc.From.Y - at(i).Y, arc.From.X - at(i).X);
        const double sweep =
            std::remainder(std::atan2(arc.To.Y - at(i).Y, arc.To.X - at(i).X) - start, 2 * Pi);
        double nearestLabel = 1e9;
        double nearestLine = 1e9;
        std::size_t touchedArc = n;
        for (int k = 0; k <= 32; ++k) {
            const double angle = start + sweep * k / 32;
            const Point p{at(i).X + arc.RadiusX * std::cos(angle), at(i).Y + arc.RadiusX * std::sin(angle)};
            for (std::size_t j = 0; j < n; ++j) {
                nearestLabel = std::min(nearestLabel, Distance(boxes[j], p));
                if (j == i)
                    continue;
                // Another arc: as far from its vertex as its radius, and inside its angle.
                const Point offset = p - at(j);
                const double turnOfRays = Cross(rays[j][0], rays[j][1]);
                if (std::abs(Length(offset) - arcOf[j]->RadiusX) < 0.2 &&
                    Cross(rays[j][0], offset) * turnOfRays > 0 && Cross(offset, rays[j][1]) * turnOfRays > 0)
                    touchedArc = j;
            }
            for (const auto &[from, to] : segments)
                if (Length(from - at(i)) > 1e-9 && Length(to - at(i)) > 1e-9)
                    nearestLine = std::min(nearestLine, Distance(p, from, to));
        }
        EXPECT_GT(nearestLabel, 0.2) << "the arc at corner " << i + 1 << " touches a label";
        EXPECT_GT(nearestLine, 0.2) << "the arc at corner " << i + 1 << " touches a line";
        EXPECT_EQ(touchedArc, n) << "the arcs at corners " << i + 1 << " and " << touchedArc + 1 << " touch";
    }

    std::vector<int> likeness[2];
    for (int way = 0; way < 2; ++way) {
        likeness[way].push_back(question.Theme);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (unknown + (way == 0 ? k : n - k)) % n;
            likeness[way].push_back(value[i] * 2 + (outside[i] ? 1 : 0));
        }
    }
    return std::min(likeness[0], likeness[1]);
}

struct FigureSheet {
    const char *name;
    std::array<std::int32_t, drill::ThemeCount> counts;
    std::array<std::int32_t, drill::FigureThemeCount> figures;
    SheetOrder order;
    std::int32_t sheetNumber;
    std::int32_t versions;
    // The labels farther than 0.8 of the way, by version, question and text:
    // figures whose angles no side lengths, no turn and neither side of an
    // exterior angle's vertex let every label read as its own.
    std::vector<std::string> far = {};
};

class FigureRules : public testing::TestWithParam<FigureSheet> {};

TEST_P(FigureRules, EveryFigureIsDrawnAsLabelledAndNoTwoAreAlike)
{
    const FigureSheet &c = GetParam();
    SheetSettings settings{"題", c.counts, c.order, c.sheetNumber, c.versions, {}, c.figures};
    const drill::Worksheet sheet = Make(settings);
    ASSERT_EQ(sheet.Versions.size(), static_cast<std::size_t>(c.versions));
    std::set<std::vector<int>> seen;
    std::vector<std::string> far;
    bool figureBeforeQuestion = false;
    for (const drill::SheetVersion &version : sheet.Versions) {
        SCOPED_TRACE(version.Mark);
        std::array<std::int32_t, drill::FigureThemeCount> perTheme{};
        std::int32_t lastTheme = 0;
        bool figureSeen = false;
        for (const drill::SheetQuestion &question : version.Questions) {
            if (question.Figure.empty()) {
                EXPECT_LT(question.Theme, 7);
                figureBeforeQuestion = figureBeforeQuestion || figureSeen;
                continue;
            }
            SCOPED_TRACE(question.Number + "\n" + question.Figure);
            figureSeen = true;
            ASSERT_GE(question.Theme, 7);
            ASSERT_LE(question.Theme, 9);
            ++perTheme[static_cast<std::size_t>(question.Theme - 7)];
            if (c.order == SheetOrder::ByTheme) {
                EXPECT_GE(question.Theme, lastTheme) << "figures out of their themes' order";
            }
            lastTheme = question.Theme;
            std::vector<std::string> farHere;
            const std::vector<int> likeness = CheckFigure(question, farHere);
            for (const std::string &label : farHere)
                far.push_back(version.Mark + " " + label);
            EXPECT_TRUE(seen.insert(likeness).second) << "two figures alike";
        }
        EXPECT_EQ(perTheme, c.figures);
        if (c.order == SheetOrder::ByTheme) {
            EXPECT_FALSE(figureBeforeQuestion) << "a figure before a question by theme";
        }
    }
    EXPECT_EQ(far, c.far) << "labels farther than 0.8 of the way";
    const bool both = std::any_of(c.counts.begin(), c.counts.end(), [](std::int32_t k) { return k > 0; });
    if (c.order == SheetOrder::Mixed && both) {
        EXPECT_TRUE(figureBeforeQuestion) << "a mixed sheet kept its figures last";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, FigureRules,
    testing::Values(
        FigureSheet{"InteriorAlone", {}, {10, 0, 0}, SheetOrder::ByTheme, 1, 5},
        FigureSheet{"ExteriorAlone", {}, {0, 10, 0}, SheetOrder::ByTheme, 2, 5},
        FigureSheet{"InteriorAndExteriorAlone", {}, {0, 0, 10}, SheetOrder::ByTheme, 3, 5},
        FigureSheet{"AllThreeAfterQuestions", {1, 1, 1, 1, 1, 1, 1}, {2, 2, 2}, SheetOrder::ByTheme, 4821, 6},
        FigureSheet{
            "AllThreeMixedInAmongQuestions", {2, 2, 2, 2, 2, 2, 2}, {3, 3, 3}, SheetOrder::Mixed, 4821, 6},
        FigureSheet{"FortyVersionsOfTenEach",
                    {},
                    {10, 10, 10},
                    SheetOrder::Mixed,
                    9999,
                    40,
                    {"9999-38 (11) 30\u00B0", "9999-38 (11) 44\u00B0"}},
        FigureSheet{"AnotherClassSet", {}, {10, 10, 10}, SheetOrder::Mixed, 1834, 40},
        FigureSheet{"AThirdClassSet", {}, {10, 10, 10}, SheetOrder::ByTheme, 4821, 40},
        FigureSheet{"AFourthClassSet",
                    {},
                    {10, 10, 10},
                    SheetOrder::Mixed,
                    7,
                    40,
                    {"7-F (16) 39\u00B0", "7-F (16) 50\u00B0", "7-F (16) 45\u00B0", "7-F (16) 35\u00B0"}},
        FigureSheet{"AFifthClassSet",
                    {},
                    {10, 10, 10},
                    SheetOrder::Mixed,
                    100,
                    40,
                    {"100-A (30) 30\u00B0", "100-A (30) 40\u00B0", "100-X (25) 34\u00B0",
                     "100-X (25) 44\u00B0", "100-X (25) 43\u00B0"}},
        FigureSheet{"ASixthClassSet", {}, {10, 10, 10}, SheetOrder::Mixed, 2026, 40}),
    [](const testing::TestParamInfo<FigureSheet> &row) { return std::string(row.param.name); });

// Figures come from an engine of their own: asking for them leaves every
// question of the sheet where it was, in the same order among themselves.
TEST(Figures, AddingFiguresMovesNoQuestion)
{
    for (const SheetOrder order : {SheetOrder::ByTheme, SheetOrder::Mixed}) {
        const SheetSettings without{"題", {3, 2, 2, 3, 2, 2, 2}, order, 4821, 12, {}, {}};
        SheetSettings with = without;
        with.FigureCounts = {4, 0, 7};
        const drill::Worksheet plain = Make(without);
        const drill::Worksheet figured = Make(with);
        ASSERT_EQ(plain.Versions.size(), figured.Versions.size());
        for (std::size_t v = 0; v < plain.Versions.size(); ++v) {
            std::vector<std::string> asked[2];
            for (const drill::SheetQuestion &question : plain.Versions[v].Questions)
                asked[0].push_back(question.Question);
            for (const drill::SheetQuestion &question : figured.Versions[v].Questions)
                if (question.Figure.empty())
                    asked[1].push_back(question.Question);
            EXPECT_EQ(asked[0], asked[1]) << "version " << v;
            EXPECT_EQ(figured.Versions[v].Questions.size(), asked[0].size() + 11);
        }
    }
}

TEST(Figures, TheMarkedTextShowsWhereEachFigureStands)
{
    const drill::Worksheet sheet =
        Make({"題", {1, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 7, 1, {}, {1, 0, 1}});
    const drill::SheetVersion &version = sheet.Versions[0];
    ASSERT_EQ(version.Questions.size(), 3u);
    const std::string figureLine = std::string(drill::sheet::FigureQuestion);
    EXPECT_EQ(drill::QuestionsTextMarkingFigures(sheet),
              version.Heading + "\n(1) " + version.Questions[0].Question + "\n(2) " + figureLine +
                  "（図）\n(3) " + figureLine + "（図）\n");
    EXPECT_EQ(drill::QuestionsText(sheet).find("（図）"), std::string::npos);
    EXPECT_NE(drill::AnswersText(sheet).find("(2) ∠x = "), std::string::npos);
}

TEST(Figures, EachFigureCountIsFromZeroToTen)
{
    for (std::size_t theme = 0; theme < drill::FigureThemeCount; ++theme) {
        SCOPED_TRACE(theme);
        for (const std::int32_t count : {0, 1, 10}) {
            SheetSettings settings{"", {1, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 1, 1, {}, {}};
            settings.FigureCounts[theme] = count;
            EXPECT_TRUE(
                std::holds_alternative<drill::Worksheet>(drill::MakeWorksheet(FilledBank(), settings)))
                << count;
        }
        for (const std::int32_t count : {-1, 11}) {
            SheetSettings settings{"", {1, 0, 0, 0, 0, 0, 0}, SheetOrder::ByTheme, 1, 1, {}, {1, 1, 1}};
            settings.FigureCounts[theme] = count;
            const auto made = drill::MakeWorksheet(FilledBank(), settings);
            ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(made)) << count;
            const drill::SheetProblems &problems = std::get<drill::SheetProblems>(made);
            for (std::size_t other = 0; other < drill::FigureThemeCount; ++other)
                EXPECT_EQ(problems.FigureCounts[other].empty(), other != theme);
            EXPECT_EQ(problems.FigureCounts[theme], "0から10までの整数を入れてください。");
            EXPECT_TRUE(problems.Composition.empty());
        }
    }
    // Figures alone make a sheet; nothing at all does not.
    EXPECT_TRUE(std::holds_alternative<drill::Worksheet>(
        drill::MakeWorksheet(FilledBank(), {"", {}, SheetOrder::ByTheme, 1, 1, {}, {0, 1, 0}})));
    const auto empty = drill::MakeWorksheet(FilledBank(), {"", {}, SheetOrder::ByTheme, 1, 1, {}, {}});
    ASSERT_TRUE(std::holds_alternative<drill::SheetProblems>(empty));
    EXPECT_FALSE(std::get<drill::SheetProblems>(empty).Composition.empty());
}

// The figures, pinned: the labels of each, read in the order they are
// written, and the hash of its SVG, the same on every platform; and a large
// sheet's every text and figure by one hash. The questions by a hash of their
// own: the key, each figure's labels in the order written, its corners' angles
// as drawn and those whose side is extended. Where the corners, labels and arcs
// stand may move the other hashes, never this one: a key printed once marks
// every reprint.
struct GoldenFigures {
    const char *name;
    SheetSettings settings;
    std::vector<std::string> labels; // each figure's, joined by spaces
    std::vector<std::uint64_t> svgHashes;
    std::uint64_t sheetHash;
    std::uint64_t questionsHash;
};

class FigureGolden : public testing::TestWithParam<GoldenFigures> {};

TEST_P(FigureGolden, GivesThePinnedFigures)
{
    const GoldenFigures &g = GetParam();
    const drill::Worksheet sheet = Make(g.settings);
    std::vector<std::string> labels;
    std::vector<std::uint64_t> hashes;
    std::string all = drill::QuestionsText(sheet) + drill::AnswersText(sheet);
    std::string asked = drill::AnswersText(sheet);
    for (const drill::SheetVersion &version : sheet.Versions) {
        for (const drill::SheetQuestion &question : version.Questions) {
            all += question.Figure;
            const svg::Figure figure = svg::Read(question.Figure);
            for (const svg::Label &label : figure.Labels)
                asked.append(" ").append(label.Text);
            // Each corner's angle as drawn, to the whole degree, and the
            // corners whose side is extended: not where they stand.
            const std::size_t n = figure.Polygon.size();
            for (std::size_t i = 0; i < n; ++i) {
                const Point v = figure.Polygon[i];
                const double drawn =
                    Degrees(figure.Polygon[(i + n - 1) % n] - v, figure.Polygon[(i + 1) % n] - v);
                asked.append(" ").append(std::to_string(std::lround(drawn)));
            }
            asked += " |";
            for (const svg::Line &line : figure.Lines)
                for (std::size_t i = 0; i < n; ++i)
                    if (Length(line.From - figure.Polygon[i]) < 1e-9)
                        asked.append(" ").append(std::to_string(i));
            asked += '\n';
            if (question.Figure.empty() || labels.size() == g.labels.size())
                continue;
            std::string joined;
            for (const svg::Label &label : svg::Read(question.Figure).Labels)
                joined.append(joined.empty() ? "" : " ").append(label.Text);
            labels.push_back(joined);
            hashes.push_back(Fnv1a64(question.Figure));
        }
    }
    EXPECT_EQ(labels, g.labels);
    EXPECT_EQ(hashes, g.svgHashes);
    EXPECT_EQ(Fnv1a64(all), g.sheetHash);
    EXPECT_EQ(Fnv1a64(asked), g.questionsHash);
}

INSTANTIATE_TEST_SUITE_P(
    Pinned, FigureGolden,
    testing::Values(GoldenFigures{"OneOfEachByTheme",
                                  {"", {}, SheetOrder::ByTheme, 1, 1, {}, {1, 1, 1}},
                                  {"73° 127° x 84° 94°", "87° x 120° 49° 43°", "34° x 97° 65°"},
                                  {0xf1b773a1a3061387ull, 0xa467d73dfe05af7dull, 0xb4b5820018443c4dull},
                                  0xffc222914daacc33ull,
                                  0xe704d321a4aae38dull},
                    GoldenFigures{"MixedInAmongQuestions",
                                  {"題", {1, 1, 1, 1, 1, 1, 1}, SheetOrder::Mixed, 4821, 2, {}, {2, 2, 2}},
                                  {"x 100° 75° 49°", "161° 89° 82° 144° x", "95° 116° x 68°"},
                                  {0x86ac5a7d8e4017f4ull, 0xb54fd070371a3255ull, 0x3e4eb1a9fd089555ull},
                                  0xcd38cb8deb2d4156ull,
                                  0x27ea4c9d30ce8050ull},
                    GoldenFigures{"FortyVersionsOfTenEach",
                                  {"題", {}, SheetOrder::Mixed, 9999, 40, {}, {10, 10, 10}},
                                  {},
                                  {},
                                  0x732db1e47cb38accull,
                                  0x6cd6006243cbf3b3ull},
                    GoldenFigures{"OneOfEachFigureOfLines",
                                  {"", {}, SheetOrder::ByTheme, 1, 1, {}, {0, 0, 0, 1, 1, 1}},
                                  {"x 75° 132°", "35° x 71° ℓ m", "57° 49° 44° x"},
                                  {0x468d4b1bf6e72378ull, 0xd32e7e6d981891b0ull, 0x8014127e6f988413ull},
                                  0xc1459715de1db33bull,
                                  0x76c45400d1b8dfc7ull},
                    GoldenFigures{"FortyVersionsOfEveryTheme",
                                  {"題", {}, SheetOrder::Mixed, 4821, 40, {}, {5, 5, 5, 5, 5, 5}},
                                  {},
                                  {},
                                  0xc3201979daa0ed04ull,
                                  0x4cf3087df5c4faf9ull},
                    GoldenFigures{"AnotherFortyVersions",
                                  {"題", {}, SheetOrder::Mixed, 1834, 40, {}, {10, 10, 10}},
                                  {},
                                  {},
                                  0xea1d7fe561419a9dull,
                                  0xa8f6f43e0534f1d1ull}),
    [](const testing::TestParamInfo<GoldenFigures> &row) { return std::string(row.param.name); });

} // namespace
