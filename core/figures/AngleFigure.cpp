#include "figures/AngleFigure.h"

#include "figures/FigureGeometry.h"
#include "figures/LabelPlacement.h"
#include "worksheet/SheetRandom.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace drill {
namespace {

using namespace figure;
using Style = FigureStyle;
using Limits = FigureLimits;

// How many corners each theme's polygons have. Extended sides and labels
// outside need room around the polygon, so those figures have fewer corners.
struct CornerRange {
    std::int32_t Min;
    std::int32_t Max;
};
constexpr std::array<CornerRange, FigureThemeCount> CornersOf{{{4, 8}, {4, 6}, {4, 7}}};

// The sides are drawn from these lengths (before the figure is scaled to its
// box); two of them are then solved again to close the polygon.
constexpr std::int32_t ShortestDrawnSide = 10;
constexpr std::int32_t LongestDrawnSide = 20;
// Below the rule's ratio, so that rounding the coordinates cannot break it.
constexpr double SideRatioDrawn = 2.4;
// Closing attempts with one set of angles before the angles are drawn again:
// some sets close only with a side far shorter than the others, and drawing
// new angles finds a good set sooner than drawing sides for those.
constexpr int SideDraws = 2;

constexpr double Margin = 0.5;     // between the drawing and the edge of its box
constexpr double ShortestSide = 9; // drawn, in millimetres: shorter crowds the labels
constexpr int FitSteps = 6;

// Each corner's interior angle, within its shown angle's limits, summing to
// 180° × (n − 2). The corners take their angles in a shuffled order, each
// drawn from what still lets the rest be within theirs.
std::vector<std::int32_t> DrawInteriors(const std::vector<bool> &outside, std::mt19937 &engine)
{
    const auto n = static_cast<std::int32_t>(outside.size());
    std::vector<std::int32_t> low(outside.size());
    std::vector<std::int32_t> high(outside.size());
    for (std::size_t i = 0; i < outside.size(); ++i) {
        low[i] = Limits::MinInterior;
        high[i] = outside[i] ? 180 - Limits::MinShownExterior : Limits::MaxInterior;
    }
    std::vector<std::size_t> order(outside.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    Shuffle(order, engine);

    std::vector<std::int32_t> interior(outside.size());
    std::int32_t remaining = 180 * (n - 2);
    std::int32_t lowRest = std::accumulate(low.begin(), low.end(), 0);
    std::int32_t highRest = std::accumulate(high.begin(), high.end(), 0);
    for (const std::size_t k : order) {
        lowRest -= low[k];
        highRest -= high[k];
        interior[k] = DrawBetween(engine, std::max(low[k], remaining - highRest),
                                  std::min(high[k], remaining - lowRest));
        remaining -= interior[k];
    }
    return interior;
}

// The sides' lengths along the given headings: all drawn, then two of them
// solved again so that the polygon closes, the others kept. Of the pairs that
// close it with every side positive, the one whose sides come out nearest the
// others' lengths is taken; nullopt when none keeps the sides' ratio.
std::optional<std::vector<double>> DrawSides(const std::vector<std::int32_t> &headings, std::mt19937 &engine)
{
    const std::size_t n = headings.size();
    std::vector<Vec> along(n);
    std::vector<double> sides(n);
    Vec sum{0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        along[i] = Heading(headings[i]);
        sides[i] = DrawBetween(engine, ShortestDrawnSide, LongestDrawnSide);
        sum = sum + sides[i] * along[i];
    }
    std::size_t bestJ = n;
    std::size_t bestK = n;
    double best[2] = {0, 0};
    double bestRatio = SideRatioDrawn;
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = j + 1; k < n; ++k) {
            // The others' sum, closed by sides j and k: Cramer's rule.
            const Vec others = sum - sides[j] * along[j] - sides[k] * along[k];
            const double det = Cross(along[j], along[k]);
            if (det == 0)
                continue;
            const double solved[2] = {Cross(along[k], others) / det, Cross(others, along[j]) / det};
            double shortest = std::min(solved[0], solved[1]);
            double longest = std::max(solved[0], solved[1]);
            for (std::size_t i = 0; i < n; ++i) {
                if (i != j && i != k) {
                    shortest = std::min(shortest, sides[i]);
                    longest = std::max(longest, sides[i]);
                }
            }
            if (shortest > 0 && longest <= bestRatio * shortest) {
                bestRatio = longest / shortest;
                bestJ = j;
                bestK = k;
                best[0] = solved[0];
                best[1] = solved[1];
            }
        }
    }
    if (bestJ == n)
        return std::nullopt;
    sides[bestJ] = best[0];
    sides[bestK] = best[1];
    return sides;
}

Wedge WedgeOf(std::int32_t arriving, std::int32_t leaving, bool outside)
{
    // Inside, the angle runs from the side that leaves round to the side
    // that arrives, looked back along; outside, from the arriving side's
    // extension round to the side that leaves.
    if (outside)
        return {arriving, leaving + (leaving < arriving ? 360 : 0)};
    const std::int32_t back = arriving + 180;
    return {leaving, back + (back < leaving ? 360 : 0) - (back >= leaving + 360 ? 360 : 0)};
}

// The figure with the given corners and angles, laid out in its box; nullopt
// when it cannot be drawn legibly.
std::optional<AngleFigure> Draw(FigureTheme theme, const std::vector<bool> &outside,
                                const std::vector<std::int32_t> &interior, std::size_t unknown,
                                std::mt19937 &engine)
{
    const std::size_t n = interior.size();
    // Side i leaves corner i at headings[i]; the first side runs along the x
    // axis, and the polygon turns anticlockwise by each exterior angle.
    std::vector<std::int32_t> headings(n);
    for (std::size_t i = 1; i < n; ++i)
        headings[i] = headings[i - 1] + 180 - interior[i];

    std::optional<std::vector<double>> sides;
    for (int attempt = 0; attempt < SideDraws && !sides; ++attempt)
        sides = DrawSides(headings, engine);
    if (!sides)
        return std::nullopt;

    std::vector<Vec> corners(n, Vec{0, 0});
    for (std::size_t i = 0; i + 1 < n; ++i)
        corners[i + 1] = corners[i] + (*sides)[i] * Heading(headings[i]);

    AngleFigure figure;
    figure.Theme = theme;
    figure.Unknown = unknown;
    std::vector<Wedge> wedges;
    std::vector<Vec> labelOffsets;
    std::vector<std::array<double, 2>> labelSizes;
    figure.Corners.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        figure.Corners[i].Interior = interior[i];
        figure.Corners[i].Outside = outside[i];
        wedges.push_back(WedgeOf(headings[(i + n - 1) % n], headings[i], outside[i]));
        labelSizes.push_back(LabelHalfSize(LabelText(figure, i)));
        labelOffsets.push_back(LabelOffset(wedges[i], labelSizes[i][0], labelSizes[i][1]));
        if (Length(labelOffsets[i]) > FarthestLabel)
            return std::nullopt;
    }

    // Scaled to fill the box, then shrunk until what stands around the
    // polygon (labels, extended sides) fits too; the labels keep their size.
    Vec low = corners[0];
    Vec high = corners[0];
    for (const Vec corner : corners) {
        low = {std::min(low.X, corner.X), std::min(low.Y, corner.Y)};
        high = {std::max(high.X, corner.X), std::max(high.Y, corner.Y)};
    }
    const Vec extent = high - low;
    const double room[2] = {Style::Width - 2 * Margin, Style::Height - 2 * Margin};
    double scale = std::min(room[0] / extent.X, room[1] / extent.Y);
    std::optional<Layout> fitted;
    for (int step = 0; step < FitSteps && !fitted; ++step) {
        Layout layout = LayOut(corners, scale, wedges, labelOffsets, labelSizes, outside);
        const Vec size = layout.High - layout.Low;
        if (size.X <= room[0] && size.Y <= room[1]) {
            fitted = std::move(layout);
            break;
        }
        // What stands around the polygon hardly changes with its scale.
        const double around[2] = {size.X - scale * extent.X, size.Y - scale * extent.Y};
        scale *= std::min(
            {(room[0] - around[0]) / (scale * extent.X), (room[1] - around[1]) / (scale * extent.Y), 0.98});
        if (scale <= 0)
            return std::nullopt;
    }
    if (!fitted || scale * *std::min_element(sides->begin(), sides->end()) < ShortestSide ||
        !Legible(*fitted, outside))
        return std::nullopt;

    // Turned over into SVG's frame (y downwards), centred in the box as it
    // was accepted; labels placed anew stay within the box's margin.
    const Vec size = fitted->High - fitted->Low;
    const double left = (Style::Width - size.X) / 2 - fitted->Low.X;
    const double top = (Style::Height - size.Y) / 2 + fitted->High.Y;
    const Vec lowest{Margin - left, top - (Style::Height - Margin)};
    const Vec highest{Style::Width - Margin - left, top - Margin};
    BringLabelsNearer(*fitted, wedges, outside, lowest, highest);
    const std::vector<double> radii = ArcRadii(*fitted, wedges, outside, lowest, highest);
    const auto place = [&](Vec p) { return FigurePoint{p.X + left, top - p.Y}; };
    for (std::size_t i = 0; i < n; ++i) {
        FigureCorner &corner = figure.Corners[i];
        const Vec vertex = fitted->Vertices[i];
        corner.Vertex = place(vertex);
        corner.ExtensionEnd = place(fitted->ExtensionEnds[i]);
        corner.ArcRadius = radii[i];
        corner.ArcFrom = place(vertex + radii[i] * Heading(wedges[i].From));
        corner.ArcTo = place(vertex + radii[i] * Heading(wedges[i].To));
        corner.Label = place(fitted->Labels[i].Centre);
    }
    return figure;
}

} // namespace

std::int32_t ShownAngle(const FigureCorner &corner)
{
    return corner.Outside ? 180 - corner.Interior : corner.Interior;
}

std::int32_t AnswerOf(const AngleFigure &figure)
{
    return ShownAngle(figure.Corners[figure.Unknown]);
}

std::string LabelText(const AngleFigure &figure, std::size_t corner)
{
    if (corner == figure.Unknown)
        return "x";
    return std::to_string(ShownAngle(figure.Corners[corner])) + "\u00B0";
}

std::array<double, 2> LabelHalfSize(const std::string &text)
{
    std::int32_t characters = 0;
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return {characters * Style::CharWidth * Style::FontSize / 2,
            (Style::Ascent + Style::Descent) * Style::FontSize / 2};
}

AngleFigure MakeAngleFigure(FigureTheme theme, std::mt19937 &engine)
{
    const CornerRange range = CornersOf[static_cast<std::size_t>(theme)];
    for (;;) {
        const auto n = static_cast<std::size_t>(DrawBetween(engine, range.Min, range.Max));
        const auto unknown = static_cast<std::size_t>(DrawBelow(engine, static_cast<std::uint32_t>(n)));
        std::vector<bool> outside(n, theme == FigureTheme::Exterior);
        if (theme == FigureTheme::Mixed) {
            // Among the known angles at least one of each kind, so that the
            // answer needs both the interior sum and 180° − an exterior angle.
            std::size_t knownOutside = 0;
            while (knownOutside == 0 || knownOutside == n - 1) {
                knownOutside = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    outside[i] = DrawBelow(engine, 2) == 1;
                    knownOutside += i != unknown && outside[i];
                }
            }
        }
        const std::vector<std::int32_t> interior = DrawInteriors(outside, engine);
        if (std::count(interior.begin(), interior.end(), 90) > 1)
            continue;
        if (std::optional<AngleFigure> figure = Draw(theme, outside, interior, unknown, engine))
            return std::move(*figure);
    }
}

std::vector<std::int32_t> FigureSignature(const AngleFigure &figure)
{
    const std::size_t n = figure.Corners.size();
    const auto read = [&](bool forwards) {
        std::vector<std::int32_t> corners{static_cast<std::int32_t>(figure.Theme)};
        for (std::size_t k = 0; k < n; ++k) {
            const FigureCorner &corner = figure.Corners[(figure.Unknown + (forwards ? k : n - k)) % n];
            corners.push_back(corner.Interior * 2 + (corner.Outside ? 1 : 0));
        }
        return corners;
    };
    return std::min(read(true), read(false));
}

} // namespace drill
