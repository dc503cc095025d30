// The figures of lines against the rule a pupil reads a figure by, measured
// from each figure's own SVG: a label names the opening that holds it at the
// nearest point where drawn lines end or cross. Each label must stand at
// most 0.8 as far from that point as from any other, the opening it names
// must be drawn as the label says to within a degree and carry an arc, and
// ∠x drawn as the key's answer, which follows from the given angles by the
// figure's own rule. Every label and name clear of every line, arc and other
// text, inside the box; ℓ and m exactly parallel; and no two figures of a
// sheet alike, over whole class sets.
#include "SvgMeasures.h"
#include "worksheet/Worksheet.h"
#include "worksheet/WorksheetTexts.h"

#include "MadeSheets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace {

using drill::SheetOrder;
using drill::SheetSettings;
using svg::Box;
using svg::Point;

constexpr double Pi = 3.14159265358979323846;
constexpr double Tolerance = 0.05; // mm: two points this near are one, the coordinates being written to 0.01 mm

// A direction's heading, 0° to 360°, anticlockwise as the page shows it (y downwards).
double HeadingOf(Point a)
{
    const double degrees = std::atan2(-a.Y, a.X) * 180 / Pi;
    return degrees < 0 ? degrees + 360 : degrees;
}

struct Segment {
    Point From, To;
};

bool Apart(const Box &a, const Box &b, double gap)
{
    return a.Right + gap < b.Left || b.Right + gap < a.Left || a.Bottom + gap < b.Top || b.Bottom + gap < a.Top;
}

// A point where drawn lines end or cross, with the headings of the lines
// leaving it, in order anticlockwise.
struct Node {
    Point At;
    std::vector<double> Rays;
};

// Every point where two drawn lines or more meet: a line's end on another
// line or at another's end, or two lines crossing.
std::vector<Node> NodesOf(const std::vector<Segment> &segments)
{
    std::vector<Point> candidates;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        candidates.push_back(segments[i].From);
        candidates.push_back(segments[i].To);
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            const Segment &s = segments[i];
            const Segment &t = segments[j];
            const double d = Cross(s.To - s.From, t.To - t.From);
            if (std::abs(d) < 1e-9)
                continue;
            const double u = Cross(t.From - s.From, t.To - t.From) / d;
            const double v = Cross(t.From - s.From, s.To - s.From) / d;
            if (u > 0 && u < 1 && v > 0 && v < 1)
                candidates.push_back(s.From + u * (s.To - s.From));
        }
    }
    std::vector<Node> nodes;
    for (const Point p : candidates) {
        if (std::any_of(nodes.begin(), nodes.end(), [&](const Node &n) { return Length(n.At - p) < Tolerance; }))
            continue;
        Node node{p, {}};
        for (const Segment &s : segments) {
            if (Length(s.From - p) < Tolerance)
                node.Rays.push_back(HeadingOf(s.To - s.From));
            else if (Length(s.To - p) < Tolerance)
                node.Rays.push_back(HeadingOf(s.From - s.To));
            else if (Distance(p, s.From, s.To) < Tolerance) {
                node.Rays.push_back(HeadingOf(s.To - s.From));
                node.Rays.push_back(HeadingOf(s.From - s.To));
            }
        }
        if (node.Rays.size() < 2)
            continue;
        std::sort(node.Rays.begin(), node.Rays.end());
        nodes.push_back(node);
    }
    return nodes;
}

// The opening at a node that holds a point: the two rays either side of it,
// anticlockwise from the first to the second.
std::pair<double, double> OpeningHolding(const Node &node, Point p)
{
    const double heading = HeadingOf(p - node.At);
    const std::size_t n = node.Rays.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double from = node.Rays[i];
        const double to = node.Rays[(i + 1) % n] + (i + 1 == n ? 360 : 0);
        const double h = heading < from ? heading + 360 : heading;
        if (h > from && h < to)
            return {from, to};
    }
    return {0, 0};
}

// What a figure reads as: each angle label's node and the opening it names.
struct ReadLabel {
    std::string Text;
    std::size_t Node;
    double Drawn; // the opening, in degrees
    int Value;    // as labelled; the key's answer for x
};

// The number of the angle, or the answer for x.
int ValueOf(const std::string &text, int answer)
{
    return text == "x" ? answer : std::stoi(text);
}

bool IsAngleLabel(const std::string &text)
{
    return text == "x" || text.ends_with("\u00B0");
}

// One figure of lines checked against every rule; its likeness for the
// sheet's check of pairs.
std::string CheckLineFigure(const drill::SheetQuestion &question)
{
    const svg::Figure figure = svg::Read(question.Figure);
    EXPECT_EQ(figure.ViewBox, (std::vector<double>{0, 0, 60, 45}));
    for (const std::string_view banned : {"transform", "href", "<image", "url(", "<style", "<script"})
        EXPECT_EQ(question.Figure.find(banned), std::string::npos) << banned;
    const std::string lead(drill::sheet::FigureAnswerLead);
    EXPECT_TRUE(question.Answer.starts_with(lead) && question.Answer.ends_with("\u00B0")) << question.Answer;
    const int answer = std::stoi(question.Answer.substr(lead.size()));

    std::vector<Segment> segments;
    for (std::size_t i = 0; i < figure.Polygon.size(); ++i)
        segments.push_back({figure.Polygon[i], figure.Polygon[(i + 1) % figure.Polygon.size()]});
    for (const svg::Line &line : figure.Lines)
        segments.push_back({line.From, line.To});
    const std::vector<Node> nodes = NodesOf(segments);

    std::vector<ReadLabel> read;
    std::vector<Box> boxes;
    for (const svg::Label &label : figure.Labels) {
        const Box box = BoxOf(label);
        boxes.push_back(box);
        EXPECT_TRUE(label.Centred) << label.Text;
        if (!IsAngleLabel(label.Text))
            continue;
        EXPECT_EQ(label.Italic, label.Text == "x") << label.Text;
        // The nearest node, and how near it stands against the next nearest.
        const Point centre = box.Centre();
        std::vector<std::pair<double, std::size_t>> byDistance;
        for (std::size_t n = 0; n < nodes.size(); ++n)
            byDistance.emplace_back(Length(centre - nodes[n].At), n);
        std::sort(byDistance.begin(), byDistance.end());
        if (byDistance.size() < 2) {
            ADD_FAILURE() << "no lines meet";
            return {};
        }
        EXPECT_LE(byDistance[0].first, 0.8 * byDistance[1].first)
            << label.Text << " not plainly nearest the point it names";
        const Node &node = nodes[byDistance[0].second];
        const auto [from, to] = OpeningHolding(node, centre);
        const int value = ValueOf(label.Text, answer);
        EXPECT_NEAR(to - from, value, 1.0) << label.Text << " names an opening drawn otherwise";
        EXPECT_GE(value, 15) << "an angle too narrow to see";
        EXPECT_LT(value, 180);
        read.push_back({label.Text, byDistance[0].second, to - from, value});

        // Its arc: round the node, from one ray of the opening to the other.
        int arcs = 0;
        for (const svg::Arc &arc : figure.Arcs) {
            if (std::abs(Length(arc.From - node.At) - arc.RadiusX) > 0.02 ||
                std::abs(Length(arc.To - node.At) - arc.RadiusX) > 0.02)
                continue;
            const double a = HeadingOf(arc.From - node.At);
            const double b = HeadingOf(arc.To - node.At);
            const auto near = [](double x, double y) { return std::abs(std::remainder(x - y, 360.0)) < 1; };
            if ((near(a, from) && near(b, to)) || (near(a, to) && near(b, from))) {
                ++arcs;
                EXPECT_EQ(arc.LargeArc, 0);
                EXPECT_EQ(arc.Sweep, Cross(arc.From - node.At, arc.To - node.At) > 0 ? 1 : 0)
                    << "the arc goes round the long way";
            }
        }
        EXPECT_EQ(arcs, 1) << "arcs marking " << label.Text;
    }
    EXPECT_EQ(figure.Arcs.size(), read.size()) << "an arc with no label";
    EXPECT_EQ(std::count_if(read.begin(), read.end(), [](const ReadLabel &r) { return r.Text == "x"; }), 1);
    std::set<std::size_t> named;
    for (const ReadLabel &r : read)
        EXPECT_TRUE(named.insert(r.Node).second) << "two labels at one point";

    // Every text clear of every line, arc and other text, inside the box.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box &box = boxes[i];
        EXPECT_TRUE(box.Left >= 0 && box.Right <= 60 && box.Top >= 0 && box.Bottom <= 45) << figure.Labels[i].Text;
        for (const Segment &s : segments)
            EXPECT_GT(Gap(box, s.From, s.To), 0.2) << figure.Labels[i].Text << " touches a line";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_TRUE(Apart(box, boxes[j], 0.2)) << figure.Labels[i].Text << " touches " << figure.Labels[j].Text;
        for (const svg::Arc &arc : figure.Arcs) {
            // The arc's centre: the node both its ends are a radius from.
            for (const Node &node : nodes) {
                if (std::abs(Length(arc.From - node.At) - arc.RadiusX) > 0.02)
                    continue;
                const double start = std::atan2(arc.From.Y - node.At.Y, arc.From.X - node.At.X);
                const double sweep =
                    std::remainder(std::atan2(arc.To.Y - node.At.Y, arc.To.X - node.At.X) - start, 2 * Pi);
                for (int k = 0; k <= 32; ++k) {
                    const double angle = start + sweep * k / 32;
                    const Point p{node.At.X + arc.RadiusX * std::cos(angle), node.At.Y + arc.RadiusX * std::sin(angle)};
                    EXPECT_GT(Distance(box, p), 0.2) << figure.Labels[i].Text << " touches an arc";
                }
            }
        }
    }
    for (const Segment &s : segments)
        for (const Point p : {s.From, s.To})
            EXPECT_TRUE(p.X >= 0 && p.X <= 60 && p.Y >= 0 && p.Y <= 45);

    // The figure by its kind, and ∠x by its rule from the given angles.
    const auto valueAt = [&](auto pick) {
        for (const ReadLabel &r : read)
            if (pick(r))
                return r.Value;
        return -1;
    };
    const ReadLabel *x = nullptr;
    int given = 0;
    for (const ReadLabel &r : read) {
        if (r.Text == "x")
            x = &r;
        else
            given += r.Value;
    }
    if (!x)
        return {};
    const auto raysAt = [&](const ReadLabel &r) { return nodes[r.Node].Rays.size(); };
    switch (question.Theme) {
    case 10: { // a triangle, one side extended from a vertex: the exterior angle there
        EXPECT_EQ(figure.Polygon.size(), 3u);
        EXPECT_EQ(figure.Lines.size(), 1u);
        EXPECT_EQ(read.size(), 3u);
        if (figure.Polygon.size() != 3 || figure.Lines.size() != 1 || read.size() != 3)
            return {};
        const svg::Line &line = figure.Lines[0];
        bool extends = false;
        for (const Point v : figure.Polygon)
            for (const Point w : figure.Polygon)
                if (Length(v - line.From) < Tolerance && Length(w - v) > Tolerance) {
                    const Point along = line.To - line.From;
                    const bool straightOn = std::abs(Cross(along, v - w)) / (Length(along) * Length(v - w)) < 1e-3;
                    extends = extends || (straightOn && Dot(along, v - w) > 0);
                }
        EXPECT_TRUE(extends) << "the line extends no side";
        const int exterior = valueAt([&](const ReadLabel &r) { return raysAt(r) == 3; });
        EXPECT_EQ(answer, raysAt(*x) == 3 ? given : exterior - (given - exterior)) << "∠x by the exterior angle";
        break;
    }
    case 11: { // ℓ and m exactly parallel, a line bent once between them
        EXPECT_TRUE(figure.Polygon.empty());
        EXPECT_EQ(figure.Lines.size(), 4u);
        EXPECT_EQ(read.size(), 3u);
        std::map<std::string, const svg::Line *> lineNamed;
        for (const svg::Label &label : figure.Labels) {
            if (IsAngleLabel(label.Text))
                continue;
            const Point centre = BoxOf(label).Centre();
            for (const svg::Line &line : figure.Lines)
                if (std::min(Length(centre - line.From), Length(centre - line.To)) < 4)
                    lineNamed[label.Text] = &line;
        }
        EXPECT_EQ(lineNamed.size(), 2u) << "ℓ and m not each beside a line's end";
        if (!lineNamed.contains("\u2113") || !lineNamed.contains("m"))
            return {};
        const svg::Line &l = *lineNamed.at("\u2113");
        const svg::Line &m = *lineNamed.at("m");
        EXPECT_EQ(Cross(l.To - l.From, m.To - m.From), 0) << "ℓ and m not drawn parallel";
        EXPECT_GT(std::abs(Cross(l.To - l.From, m.From - l.From)), 0) << "ℓ and m one line";
        const int bend = valueAt([&](const ReadLabel &r) { return raysAt(r) == 2; });
        EXPECT_EQ(answer, raysAt(*x) == 2 ? given : bend - (given - bend)) << "∠x by the parallels";
        break;
    }
    case 12: { // a quadrilateral with one corner pushed in, ∠x there, outside the shape
        EXPECT_EQ(figure.Polygon.size(), 4u);
        EXPECT_TRUE(figure.Lines.empty());
        EXPECT_EQ(read.size(), 4u);
        if (figure.Polygon.size() != 4)
            return {};
        int reflex = 0;
        double area = 0;
        for (std::size_t i = 0; i < 4; ++i)
            area += Cross(figure.Polygon[i], figure.Polygon[(i + 1) % 4]);
        for (std::size_t i = 0; i < 4; ++i) {
            const Point a = figure.Polygon[(i + 3) % 4], v = figure.Polygon[i], b = figure.Polygon[(i + 1) % 4];
            if (Cross(v - a, b - v) * area < 0) {
                ++reflex;
                EXPECT_LT(Length(nodes[x->Node].At - v), Tolerance) << "∠x not at the dent";
            }
        }
        EXPECT_EQ(reflex, 1) << "not one corner pushed in";
        EXPECT_EQ(answer, given) << "∠x as the three outer corners";
        break;
    }
    default:
        ADD_FAILURE() << "theme " << question.Theme;
    }
    std::string likeness = std::to_string(question.Theme);
    for (const ReadLabel &r : read)
        likeness += " " + r.Text;
    return likeness;
}

struct LineSheet {
    const char *name;
    std::array<std::int32_t, drill::FigureThemeCount> figures;
    SheetOrder order;
    std::int32_t sheetNumber;
    std::int32_t versions;
};

class LineFigureRules : public testing::TestWithParam<LineSheet> {};

TEST_P(LineFigureRules, EveryFigureReadsAsLabelledAndNoTwoAreAlike)
{
    const LineSheet &c = GetParam();
    const drill::Worksheet sheet = Make({"題", {}, c.order, c.sheetNumber, c.versions, {}, c.figures});
    std::set<std::string> seen;
    std::array<std::int32_t, drill::FigureThemeCount> total{};
    for (const drill::SheetVersion &version : sheet.Versions) {
        for (const drill::SheetQuestion &question : version.Questions) {
            SCOPED_TRACE(version.Mark + " " + question.Number + "\n" + question.Figure);
            ASSERT_GE(question.Theme, 10);
            ++total[static_cast<std::size_t>(question.Theme - 7)];
            EXPECT_EQ(question.Question, question.Theme == 11 ? drill::sheet::ParallelsQuestion
                                                              : drill::sheet::FigureQuestion);
            EXPECT_TRUE(seen.insert(CheckLineFigure(question)).second) << "two figures alike";
        }
    }
    for (std::size_t theme = 0; theme < drill::FigureThemeCount; ++theme)
        EXPECT_EQ(total[theme], c.figures[theme] * c.versions);
}

// Three class sets of each kind, ten of each a version, and a small sheet of all three.
INSTANTIATE_TEST_SUITE_P(
    Sheets, LineFigureRules,
    testing::Values(LineSheet{"TrianglesFirstClass", {0, 0, 0, 10, 0, 0}, SheetOrder::ByTheme, 1, 40},
                    LineSheet{"TrianglesSecondClass", {0, 0, 0, 10, 0, 0}, SheetOrder::Mixed, 4821, 40},
                    LineSheet{"TrianglesThirdClass", {0, 0, 0, 10, 0, 0}, SheetOrder::ByTheme, 9999, 40},
                    LineSheet{"ParallelsFirstClass", {0, 0, 0, 0, 10, 0}, SheetOrder::ByTheme, 1, 40},
                    LineSheet{"ParallelsSecondClass", {0, 0, 0, 0, 10, 0}, SheetOrder::Mixed, 4821, 40},
                    LineSheet{"ParallelsThirdClass", {0, 0, 0, 0, 10, 0}, SheetOrder::ByTheme, 9999, 40},
                    LineSheet{"BoomerangsFirstClass", {0, 0, 0, 0, 0, 10}, SheetOrder::ByTheme, 1, 40},
                    LineSheet{"BoomerangsSecondClass", {0, 0, 0, 0, 0, 10}, SheetOrder::Mixed, 4821, 40},
                    LineSheet{"BoomerangsThirdClass", {0, 0, 0, 0, 0, 10}, SheetOrder::ByTheme, 9999, 40},
                    LineSheet{"AllThreeOnOneSheet", {0, 0, 0, 3, 3, 3}, SheetOrder::Mixed, 7, 6}),
    [](const testing::TestParamInfo<LineSheet> &row) { return std::string(row.param.name); });

} // namespace
