#include "figures/AngleFigure.h"

#include "figures/FigureArrangement.h"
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
constexpr std::array<CornerRange, 3> CornersOf{{{4, 8}, {4, 6}, {4, 7}}};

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

// Each corner's interior angle, within its shown angle's limits, summing to
// 180° × (n − 2). The corners take their angles in a shuffled order, each
// drawn from what still lets the rest be within theirs.
std::vector<std::int32_t> DrawInteriors(const std::vector<bool> &outside, std::mt19937 &engine)
{
    const auto n = static_cast<std::int32_t>(outside.size());
    constexpr std::int32_t low = Limits::MinInterior;
    const auto high = [&](std::size_t i) { return outside[i] ? 180 - Limits::MinShownExterior : Limits::MaxInterior; };
    std::vector<std::size_t> order(outside.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    Shuffle(order, engine);

    std::vector<std::int32_t> interior(outside.size());
    std::int32_t remaining = 180 * (n - 2);
    std::int32_t lowRest = n * low;
    std::int32_t highRest = 0;
    for (std::size_t i = 0; i < outside.size(); ++i)
        highRest += high(i);
    for (const std::size_t k : order) {
        lowRest -= low;
        highRest -= high(k);
        interior[k] = DrawBetween(engine, std::max(low, remaining - highRest), std::min(high(k), remaining - lowRest));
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
                                std::mt19937 &engine, FigureMaking making)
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

    AngleFigure figure;
    figure.Theme = theme;
    figure.Unknown = unknown;
    figure.Corners.resize(n);
    Outline outline;
    outline.Headings = headings;
    outline.Outside = outside;
    outline.Along.reserve(n);
    outline.Wedges.reserve(n);
    outline.LabelSizes.reserve(n);
    outline.LabelOffsets.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        figure.Corners[i].Interior = interior[i];
        figure.Corners[i].Outside = outside[i];
        const Wedge wedge = WedgeOf(headings[(i + n - 1) % n], headings[i], outside[i]);
        const std::array<double, 2> size = LabelHalfSize(LabelText(figure, i));
        outline.Along.push_back(Heading(headings[i]));
        outline.Wedges.push_back(wedge);
        outline.LabelSizes.push_back(size);
        outline.LabelOffsets.push_back(LabelOffset(wedge, size[0], size[1]));
        if (Length(outline.LabelOffsets[i]) > FarthestLabel)
            return std::nullopt;
    }
    std::optional<Layout> fitted = Fit(outline, *sides);
    if (!fitted || !Legible(*fitted))
        return std::nullopt;
    if (making == FigureMaking::AnglesOnly)
        return figure;

    // Accepted: from here on nothing is drawn from the engine, so that the
    // sheet's later figures stay as they are. Its labels placed as drawn,
    // then with each exterior angle on the other side of its vertex, then
    // with its sides found again.
    Arrangement arranged = Arrange(*sides, *fitted, std::vector<bool>(n, false), true);
    if (!arranged.Astray.empty()) {
        Arrangement flipped = Arrange(*sides, std::move(*fitted), outside, false);
        if (flipped.Astray.size() < arranged.Astray.size())
            arranged = std::move(flipped);
    }
    if (!arranged.Astray.empty())
        arranged = Rearrange(outline, std::move(arranged));
    // A label that no sides let read as its own has its arc drawn out to it.
    const Layout &drawn = arranged.Drawn;
    const std::vector<double> radii = ArcRadii(drawn, arranged.Lowest, arranged.Highest);

    // Turned over into SVG's frame (y downwards).
    const auto place = [&](Vec p) { return FigurePoint{p.X + arranged.Shift.X, arranged.Shift.Y - p.Y}; };
    for (std::size_t i = 0; i < n; ++i) {
        FigureCorner &corner = figure.Corners[i];
        const Vec vertex = drawn.Vertices[i];
        const Wedge shown = ShownWedge(drawn, i);
        corner.Vertex = place(vertex);
        corner.ExtensionEnd = place(drawn.ExtensionEnds[i]);
        corner.ArcRadius = radii[i];
        corner.ArcFrom = place(vertex + radii[i] * Heading(shown.From));
        corner.ArcTo = place(vertex + radii[i] * Heading(shown.To));
        corner.Label = place(drawn.Labels[i].Centre);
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

AngleFigure MakeAngleFigure(FigureTheme theme, std::mt19937 &engine, FigureMaking making)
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
        if (std::optional<AngleFigure> figure = Draw(theme, outside, interior, unknown, engine, making))
            return std::move(*figure);
    }
}

std::vector<std::int32_t> FigureSignature(const AngleFigure &figure)
{
    const std::size_t n = figure.Corners.size();
    const auto read = [&](bool forwards) {
        std::vector<std::int32_t> corners;
        corners.reserve(n + 1);
        corners.push_back(static_cast<std::int32_t>(figure.Theme));
        for (std::size_t k = 0; k < n; ++k) {
            const FigureCorner &corner = figure.Corners[(figure.Unknown + (forwards ? k : n - k)) % n];
            corners.push_back(corner.Interior * 2 + (corner.Outside ? 1 : 0));
        }
        return corners;
    };
    return std::min(read(true), read(false));
}

} // namespace drill
