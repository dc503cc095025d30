#include "figures/FigureArrangement.h"

#include "figures/AngleFigure.h"
#include "figures/SmallestSides.h"

#include <algorithm>

namespace drill::figure {
namespace {

using Style = FigureStyle;

constexpr double Margin = 0.5;     // between the drawing and the edge of its box
constexpr double ShortestSide = 9; // drawn, in millimetres: shorter crowds the labels
constexpr int FitSteps = 6;
// How much longer than its labels' geometry asks a side is made, for the
// other vertices and the whole degrees the labels' spots stand at.
constexpr double NeededMargin = 1.08;
// Farther than any figure reaches: the box left aside.
constexpr double Unbounded = 1e9;
// The longest side against the shortest where the sides are found again: the
// rule's 2.5, less what rounding the coordinates could add.
constexpr double SideRatioFound = 2.49;
// How often the sides are found again for one way of showing the angles, each
// time in the room the last arrangement left.
constexpr int SidesRounds = 2;
// The steps, in degrees, at which a figure is turned where turning it to
// lay a narrow angle level does not serve.
constexpr std::int32_t TurnStep = 15;

// The outline turned anticlockwise by whole degrees.
Outline Turned(const Outline &outline, std::int32_t degrees)
{
    Outline turned = outline;
    for (std::size_t i = 0; i < outline.Headings.size(); ++i) {
        turned.Headings[i] += degrees;
        turned.Along[i] = Heading(turned.Headings[i]);
        turned.Wedges[i] = {outline.Wedges[i].From + degrees, outline.Wedges[i].To + degrees};
        turned.LabelOffsets[i] =
            LabelOffset(turned.Wedges[i], outline.LabelSizes[i][0], outline.LabelSizes[i][1]);
    }
    return turned;
}

// The least length, in millimetres, of each side for every label to read as
// its own, each exterior angle that `flips` names shown on the other side of
// its vertex.
std::vector<double> SidesNeededByLabels(const Outline &outline, const std::vector<bool> &flips)
{
    const std::size_t n = outline.Wedges.size();
    std::vector<double> needed(n, ShortestSide);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t arriving = (i + n - 1) % n;
        const bool outside = outline.Outside[i];
        const bool flipped = outside && flips[i];
        // The rays (From, To): inside, along the side leaving and the one
        // arriving; outside, the side arriving extended and the side leaving,
        // or flipped, the side arriving and the side leaving extended back.
        const Wedge shown = flipped ? Opposite(outline.Wedges[i]) : outline.Wedges[i];
        const std::array<bool, 2> alongSides{!outside || flipped, !outside || !flipped};
        const std::array<std::size_t, 2> sideOf{outside ? arriving : i, outside ? i : arriving};
        const std::optional<std::array<double, 2>> least =
            SidesNeeded(shown, alongSides, outline.LabelSizes[i][0], outline.LabelSizes[i][1]);
        // A label with no spot near enough asks nothing that a side could give.
        if (!least)
            continue;
        for (std::size_t k = 0; k < 2; ++k)
            if (alongSides[k])
                needed[sideOf[k]] = std::max(needed[sideOf[k]], NeededMargin * (*least)[k]);
    }
    return needed;
}

// The corners of the smallest upright rectangle around the points.
struct Span {
    Vec Low;
    Vec High;
};
Span SpanOf(const std::vector<Vec> &points)
{
    Span span{points[0], points[0]};
    for (const Vec point : points) {
        span.Low = {std::min(span.Low.X, point.X), std::min(span.Low.Y, point.Y)};
        span.High = {std::max(span.High.X, point.X), std::max(span.High.Y, point.Y)};
    }
    return span;
}

// The width and height of the polygon's vertices.
Vec Extent(const Layout &layout)
{
    const Span span = SpanOf(layout.Vertices);
    return span.High - span.Low;
}

bool Fits(Vec size, Vec room)
{
    return size.X <= room.X && size.Y <= room.Y;
}

} // namespace

std::optional<Layout> Fit(const Outline &outline, const std::vector<double> &sides)
{
    const std::size_t n = sides.size();
    std::vector<Vec> corners(n, Vec{0, 0});
    for (std::size_t i = 0; i + 1 < n; ++i)
        corners[i + 1] = corners[i] + sides[i] * outline.Along[i];
    const Span span = SpanOf(corners);
    const Vec extent = span.High - span.Low;
    const double room[2] = {Style::Width - 2 * Margin, Style::Height - 2 * Margin};
    double scale = std::min(room[0] / extent.X, room[1] / extent.Y);
    for (int step = 0; step < FitSteps; ++step) {
        Layout layout =
            LayOut(corners, scale, outline.Wedges, outline.LabelOffsets, outline.LabelSizes, outline.Outside);
        const Vec size = layout.High - layout.Low;
        if (size.X <= room[0] && size.Y <= room[1]) {
            if (scale * *std::min_element(sides.begin(), sides.end()) < ShortestSide)
                return std::nullopt;
            return layout;
        }
        // What stands around the polygon hardly changes with its scale.
        const double around[2] = {size.X - scale * extent.X, size.Y - scale * extent.Y};
        scale *= std::min(
            {(room[0] - around[0]) / (scale * extent.X), (room[1] - around[1]) / (scale * extent.Y), 0.98});
        if (scale <= 0)
            return std::nullopt;
    }
    return std::nullopt;
}

Arrangement Arrange(const std::vector<double> &sides, Layout layout, const std::vector<bool> &flips,
                    bool legible)
{
    // First each label placed where it reads as its own, the box aside; then
    // the polygon shrunk until all fits the box, each label and extended side
    // keeping its place against its vertex, no side shorter than the
    // shortest; then, where it had to shrink, each label that no longer
    // reads as its own, or leaves the box, placed anew.
    const bool flipped = std::find(flips.begin(), flips.end(), true) != flips.end();
    if (flipped)
        Flip(layout, flips);
    std::vector<std::size_t> astray =
        PlaceLabels(layout, Vec{-Unbounded, -Unbounded}, Vec{Unbounded, Unbounded}, legible && !flipped);
    const Vec room{Style::Width - 2 * Margin, Style::Height - 2 * Margin};
    const double smallest = ShortestSide / (layout.Scale * *std::min_element(sides.begin(), sides.end()));
    bool shrunk = false;
    for (int step = 0; step < FitSteps && !Fits(layout.High - layout.Low, room); ++step) {
        const Vec size = layout.High - layout.Low;
        const Vec extent = Extent(layout);
        const double factor = std::max(std::min({(room.X - (size.X - extent.X)) / extent.X,
                                                 (room.Y - (size.Y - extent.Y)) / extent.Y, 0.98}),
                                       smallest);
        if (factor >= 1)
            break;
        layout = Rescaled(std::move(layout), factor);
        shrunk = true;
    }
    // Centred by all that is drawn; where that does not fit, by the polygon,
    // which does, and what then leaves the box placed anew.
    const bool fits = Fits(layout.High - layout.Low, room);
    Vec low = layout.Low;
    Vec size = layout.High - layout.Low;
    if (!fits) {
        const Span polygon = SpanOf(layout.Vertices);
        low = polygon.Low;
        size = polygon.High - polygon.Low;
    }
    const Vec shift{(Style::Width - size.X) / 2 - low.X, (Style::Height - size.Y) / 2 + low.Y + size.Y};
    const Vec lowest{Margin - shift.X, shift.Y - (Style::Height - Margin)};
    const Vec highest{Style::Width - Margin - shift.X, shift.Y - Margin};
    if (shrunk || !fits)
        astray = PlaceLabels(layout, lowest, highest, false);
    return {std::move(layout), shift, lowest, highest, std::move(astray)};
}

Arrangement Rearrange(const Outline &outline, Arrangement arranged)
{
    const std::size_t n = outline.Headings.size();
    // The room the polygon has once what stands around it is taken off, as
    // the figure was first laid out.
    const Vec around = (arranged.Drawn.High - arranged.Drawn.Low) - Extent(arranged.Drawn);
    const Vec room{Style::Width - 2 * Margin - around.X, Style::Height - 2 * Margin - around.Y};
    // Turned as drawn first; then, for each label astray, so that its angle
    // lies level, where a wide label needs least room across it; then at
    // steps all round.
    std::vector<std::int32_t> turns{0};
    const auto turn = [&](std::int32_t degrees) {
        if (std::find(turns.begin(), turns.end(), degrees) == turns.end())
            turns.push_back(degrees);
    };
    for (const std::size_t corner : arranged.Astray) {
        const std::int32_t bisector = (outline.Wedges[corner].From + outline.Wedges[corner].To) / 2;
        turn((180 - bisector % 180) % 180);
    }
    for (std::int32_t degrees = TurnStep; degrees < 180; degrees += TurnStep)
        turn(degrees);
    // Every exterior angle on one side of its vertex: shown on both sides, a
    // label would stand in its neighbour's opening.
    const std::vector<bool> ways[2] = {std::vector<bool>(n, false), outline.Outside};
    // Every arrangement tried, should none have every label read as its own.
    std::vector<Arrangement> tried;
    tried.push_back(std::move(arranged));
    for (const std::int32_t degrees : turns) {
        const Outline turned = degrees == 0 ? outline : Turned(outline, degrees);
        for (const std::vector<bool> &flips : ways) {
            const std::vector<double> needed = SidesNeededByLabels(turned, flips);
            Vec left = room;
            for (int round = 0; round < SidesRounds; ++round) {
                const std::optional<std::vector<double>> sides =
                    SmallestSides(turned.Along, needed, SideRatioFound, left);
                if (!sides)
                    break;
                std::optional<Layout> fitted = Fit(turned, *sides);
                if (!fitted)
                    break;
                Arrangement candidate = Arrange(*sides, std::move(*fitted), flips, false);
                if (candidate.Astray.empty())
                    return candidate;
                // Again in the room this arrangement leaves.
                const Vec taken = (candidate.Drawn.High - candidate.Drawn.Low) - Extent(candidate.Drawn);
                left = {Style::Width - 2 * Margin - taken.X, Style::Height - 2 * Margin - taken.Y};
                tried.push_back(std::move(candidate));
            }
        }
    }
    // Of those, the one whose labels astray come nearest their own vertices,
    // each placed as near as it stands legibly.
    std::size_t best = 0;
    double bestCrowding = 0;
    for (std::size_t k = 0; k < tried.size(); ++k) {
        Arrangement &candidate = tried[k];
        PlaceNearest(candidate.Drawn, candidate.Astray, candidate.Lowest, candidate.Highest);
        double crowding = 0;
        for (const std::size_t corner : candidate.Astray)
            crowding = std::max(
                crowding, Crowding(candidate.Drawn.Vertices, corner, candidate.Drawn.Labels[corner].Centre));
        if (k == 0 || crowding < bestCrowding) {
            best = k;
            bestCrowding = crowding;
        }
    }
    return std::move(tried[best]);
}

} // namespace drill::figure
