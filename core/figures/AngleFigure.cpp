#include "figures/AngleFigure.h"

#include "figures/DegreeSines.h"
#include "worksheet/SheetRandom.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace drill {
namespace {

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

constexpr double Margin = 0.5;           // between the drawing and the edge of its box
constexpr double ShortestSide = 9;       // drawn, in millimetres: shorter crowds the labels
constexpr double LabelClearance = 0.7;   // between a label and the rays of its angle
constexpr double LabelsApart = 0.6;      // between two labels
constexpr double ClearOfLines = 0.5;     // between a label and any line of the figure
constexpr double ClearOfArcs = 0.4;      // between a label and any arc, beyond its radius
constexpr double FarthestLabel = 13;     // from its vertex: farther, it no longer reads as that angle's
constexpr double ShortestExtension = 7;  // of an extended side
constexpr double ExtensionPastLabel = 1; // an extended side runs past its label's box
constexpr int FitSteps = 6;
// A label's distance from its vertex against that from the nearest other, at
// most: nearer the other, a pupil reads it as that angle's.
constexpr double NearerOwnVertex = 0.8;

struct Vec {
    double X;
    double Y;
};

Vec operator+(Vec a, Vec b)
{
    return {a.X + b.X, a.Y + b.Y};
}
Vec operator-(Vec a, Vec b)
{
    return {a.X - b.X, a.Y - b.Y};
}
Vec operator*(double k, Vec a)
{
    return {k * a.X, k * a.Y};
}
double Dot(Vec a, Vec b)
{
    return a.X * b.X + a.Y * b.Y;
}
double Cross(Vec a, Vec b)
{
    return a.X * b.Y - a.Y * b.X;
}
double Length(Vec a)
{
    return std::sqrt(Dot(a, a));
}
Vec Normalised(Vec a)
{
    const double length = Length(a);
    return {a.X / length, a.Y / length};
}

// The unit vectors at the whole degrees from 0 to 359, anticlockwise from the
// x axis (y upwards, as the figure is built; it is turned over into SVG's
// frame last), each component a sine from the table, or its negation.
constexpr std::array<Vec, 360> UnitVectors = [] {
    const auto sine = [](std::int32_t d) {
        if (d <= 90)
            return DegreeSines[static_cast<std::size_t>(d)];
        if (d <= 180)
            return DegreeSines[static_cast<std::size_t>(180 - d)];
        if (d <= 270)
            return -DegreeSines[static_cast<std::size_t>(d - 180)];
        return -DegreeSines[static_cast<std::size_t>(360 - d)];
    };
    std::array<Vec, 360> vectors{};
    for (std::int32_t d = 0; d < 360; ++d)
        vectors[static_cast<std::size_t>(d)] = {sine((d + 90) % 360), sine(d)};
    return vectors;
}();

Vec Heading(std::int32_t degrees)
{
    return UnitVectors[static_cast<std::size_t>((degrees % 360 + 360) % 360)];
}

// A label's box: its centre and half sizes.
struct Box {
    Vec Centre;
    double HalfWidth;
    double HalfHeight;
};

double Distance(const Box &box, Vec point)
{
    const double dx = std::max(std::abs(point.X - box.Centre.X) - box.HalfWidth, 0.0);
    const double dy = std::max(std::abs(point.Y - box.Centre.Y) - box.HalfHeight, 0.0);
    return std::sqrt(dx * dx + dy * dy);
}

double Distance(Vec point, Vec from, Vec to)
{
    const Vec along = to - from;
    const double t = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0, 1.0);
    return Length(point - (from + t * along));
}

// Whether a box and a segment are nearer than `gap`.
bool Near(const Box &box, Vec from, Vec to, double gap)
{
    const double hw = box.HalfWidth + gap;
    const double hh = box.HalfHeight + gap;
    const Vec c = box.Centre;
    if (std::max(from.X, to.X) <= c.X - hw || std::min(from.X, to.X) >= c.X + hw ||
        std::max(from.Y, to.Y) <= c.Y - hh || std::min(from.Y, to.Y) >= c.Y + hh)
        return false;
    // The segment crosses the box unless the box lies wholly to one side of its line.
    const Vec along = to - from;
    const Vec normal{-along.Y, along.X};
    const double reach = box.HalfWidth * std::abs(normal.X) + box.HalfHeight * std::abs(normal.Y);
    if (std::abs(Dot(normal, c - from)) <= reach)
        return true;
    if (Distance(box, from) < gap || Distance(box, to) < gap)
        return true;
    for (const double sx : {-1.0, 1.0})
        for (const double sy : {-1.0, 1.0})
            if (Distance(c + Vec{sx * box.HalfWidth, sy * box.HalfHeight}, from, to) < gap)
                return true;
    return false;
}

bool Overlap(const Box &a, const Box &b, double gap)
{
    return std::abs(a.Centre.X - b.Centre.X) < a.HalfWidth + b.HalfWidth + gap &&
           std::abs(a.Centre.Y - b.Centre.Y) < a.HalfHeight + b.HalfHeight + gap;
}

bool SegmentsCross(Vec a, Vec b, Vec c, Vec d)
{
    const auto side = [](Vec p, Vec q, Vec r) { return Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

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

// A corner's shown angle as two rays from its vertex, anticlockwise from
// `From` to `To`, less than a straight angle apart.
struct Wedge {
    std::int32_t From; // heading, degrees
    std::int32_t To;   // From < To < From + 180
};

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

// Where a label goes on its angle's bisector: the nearest point to the vertex
// where its box keeps clear of both rays and of the arc.
Vec LabelOffset(const Wedge &wedge, double halfWidth, double halfHeight)
{
    const Vec from = Heading(wedge.From);
    const Vec to = Heading(wedge.To);
    const Vec bisector = Normalised(from + to);
    double distance = 0;
    // The rays' inward normals: `from` turned a right angle towards `to`, and back.
    for (const Vec normal : {Vec{-from.Y, from.X}, Vec{to.Y, -to.X}}) {
        const double reach = halfWidth * std::abs(normal.X) + halfHeight * std::abs(normal.Y);
        distance = std::max(distance, (LabelClearance + reach) / Dot(bisector, normal));
    }
    const double clearOfArc = Style::ArcRadius + ClearOfArcs + 0.2;
    while (Distance(Box{distance * bisector, halfWidth, halfHeight}, Vec{0, 0}) < clearOfArc)
        distance += 0.25;
    return distance * bisector;
}

// The figure at one scale, y upwards, before it is placed in its box.
struct Layout {
    std::vector<Vec> Vertices;
    std::vector<Vec> ExtensionEnds;
    std::vector<Box> Labels;
    Vec Low{0, 0};
    Vec High{0, 0};
};

Layout LayOut(const std::vector<Vec> &corners, double scale, const std::vector<Wedge> &wedges,
              const std::vector<Vec> &labelOffsets, const std::vector<std::array<double, 2>> &labelSizes,
              const std::vector<bool> &outside)
{
    Layout layout;
    const std::size_t n = corners.size();
    layout.Low = layout.High = scale * corners[0];
    const auto take = [&](Vec p) {
        layout.Low = {std::min(layout.Low.X, p.X), std::min(layout.Low.Y, p.Y)};
        layout.High = {std::max(layout.High.X, p.X), std::max(layout.High.Y, p.Y)};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Vec vertex = scale * corners[i];
        layout.Vertices.push_back(vertex);
        take(vertex);
        const Box label{vertex + labelOffsets[i], labelSizes[i][0], labelSizes[i][1]};
        layout.Labels.push_back(label);
        take(label.Centre - Vec{label.HalfWidth, label.HalfHeight});
        take(label.Centre + Vec{label.HalfWidth, label.HalfHeight});
        // The arc's ends, and its farthest reach along each axis it passes.
        take(vertex + Style::ArcRadius * Heading(wedges[i].From));
        take(vertex + Style::ArcRadius * Heading(wedges[i].To));
        for (std::int32_t axis = (wedges[i].From / 90 + 1) * 90; axis < wedges[i].To; axis += 90)
            take(vertex + Style::ArcRadius * Heading(axis));
        if (outside[i]) {
            const Vec along = Heading(wedges[i].From);
            const double past = Dot(labelOffsets[i], along) + label.HalfWidth * std::abs(along.X) +
                                label.HalfHeight * std::abs(along.Y) + ExtensionPastLabel;
            const Vec end = vertex + std::max(ShortestExtension, past) * along;
            take(end);
            layout.ExtensionEnds.push_back(end);
        } else {
            layout.ExtensionEnds.push_back(vertex);
        }
    }
    return layout;
}

// How near a label's centre is to its own vertex against the nearest other:
// the square of the ratio of the two distances.
double Crowding(const std::vector<Vec> &vertices, std::size_t own, Vec centre)
{
    double nearest = 0;
    for (std::size_t j = 0; j < vertices.size(); ++j) {
        const double squared = Dot(centre - vertices[j], centre - vertices[j]);
        if (j != own && (nearest == 0 || squared < nearest))
            nearest = squared;
    }
    return Dot(centre - vertices[own], centre - vertices[own]) / nearest;
}

// How far from its vertex a label's centre goes at headings inside an angle:
// out until its box keeps clear of both rays and of the arc.
class LabelRoom {
public:
    LabelRoom(const Wedge &wedge, double halfWidth, double halfHeight)
        : HalfWidth(halfWidth), HalfHeight(halfHeight)
    {
        // The rays' inward normals, and how far along each the box's centre keeps.
        const Vec from = Heading(wedge.From);
        const Vec to = Heading(wedge.To);
        Normals = {Vec{-from.Y, from.X}, Vec{to.Y, -to.X}};
        for (std::size_t k = 0; k < 2; ++k)
            Needed[k] =
                LabelClearance + halfWidth * std::abs(Normals[k].X) + halfHeight * std::abs(Normals[k].Y);
    }

    double Along(Vec heading) const
    {
        const double distance =
            std::max(Needed[0] / Dot(heading, Normals[0]), Needed[1] / Dot(heading, Normals[1]));
        // Where the rays leave the box nearer the arc than the gap, out to
        // where its nearest corner or edge is the gap beyond the arc's radius
        // (solved for the distance: the heading is a unit vector).
        const double a = std::abs(heading.X);
        const double b = std::abs(heading.Y);
        const double dx = std::max(distance * a - HalfWidth, 0.0);
        const double dy = std::max(distance * b - HalfHeight, 0.0);
        if (dx * dx + dy * dy >= Gap * Gap)
            return distance;
        if (a > 0 && (HalfWidth + Gap) / a * b <= HalfHeight)
            return (HalfWidth + Gap) / a;
        if (b > 0 && (HalfHeight + Gap) / b * a <= HalfWidth)
            return (HalfHeight + Gap) / b;
        const double mid = a * HalfWidth + b * HalfHeight;
        return mid + std::sqrt(mid * mid - (HalfWidth * HalfWidth + HalfHeight * HalfHeight - Gap * Gap));
    }

private:
    static constexpr double Gap = Style::ArcRadius + ClearOfArcs + 0.2;
    double HalfWidth;
    double HalfHeight;
    std::array<Vec, 2> Normals;
    std::array<double, 2> Needed;
};

// Whether corner i's label, standing as `label`, and its side extended to
// `extensionEnd` where it shows an exterior angle, keep clear of the other
// labels, of every line and arc and of the other corners, the label inside
// the polygon or out of it as its angle is, the extended side crossing no
// other.
bool CornerClear(const Layout &layout, const std::vector<bool> &outside, std::size_t i, const Box &label,
                 Vec extensionEnd)
{
    const std::size_t n = layout.Vertices.size();
    const auto vertex = [&](std::size_t j) { return layout.Vertices[j % n]; };
    bool inside = true;
    for (std::size_t j = 0; j < n; ++j) {
        if (j != i && Overlap(label, layout.Labels[j], LabelsApart))
            return false;
        if (Near(label, vertex(j), vertex(j + 1), ClearOfLines))
            return false;
        if (outside[j] &&
            Near(label, vertex(j), j == i ? extensionEnd : layout.ExtensionEnds[j], ClearOfLines))
            return false;
        if (Distance(label, vertex(j)) < Style::ArcRadius + ClearOfArcs)
            return false;
        inside = inside && Cross(vertex(j + 1) - vertex(j), label.Centre - vertex(j)) > 0;
    }
    if (inside == outside[i])
        return false;
    if (!outside[i])
        return true;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i)
            continue;
        if (Distance(vertex(j), vertex(i), extensionEnd) < Style::ArcRadius + ClearOfArcs ||
            Near(layout.Labels[j], vertex(i), extensionEnd, ClearOfLines) ||
            (outside[j] && SegmentsCross(vertex(i), extensionEnd, vertex(j), layout.ExtensionEnds[j])))
            return false;
    }
    return true;
}

// Whether every corner's label and extended side keep clear of all else.
bool Legible(const Layout &layout, const std::vector<bool> &outside)
{
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i)
        if (!CornerClear(layout, outside, i, layout.Labels[i], layout.ExtensionEnds[i]))
            return false;
    return true;
}

bool Within(Vec p, Vec low, Vec high)
{
    return p.X >= low.X && p.X <= high.X && p.Y >= low.Y && p.Y <= high.Y;
}

// Whether an arc across a wedge stays between `low` and `high`: its ends, and
// its farthest reach along each axis it passes.
bool ArcWithin(Vec vertex, const Wedge &wedge, double radius, Vec low, Vec high)
{
    if (!Within(vertex + radius * Heading(wedge.From), low, high) ||
        !Within(vertex + radius * Heading(wedge.To), low, high))
        return false;
    for (std::int32_t axis = (wedge.From / 90 + 1) * 90; axis < wedge.To; axis += 90)
        if (!Within(vertex + radius * Heading(axis), low, high))
            return false;
    return true;
}

// Whether corner i's label may stand as `label`, its arc across `wedge` and,
// when it shows an exterior angle, its side extended to `extensionEnd`: clear
// of all else as Legible asks, and with all of it between `low` and `high`.
bool Clear(const Layout &layout, const std::vector<bool> &outside, std::size_t i, const Box &label,
           const Wedge &wedge, Vec extensionEnd, Vec low, Vec high)
{
    const auto within = [&](Vec p) { return Within(p, low, high); };
    const Vec half{label.HalfWidth, label.HalfHeight};
    if (!within(label.Centre - half) || !within(label.Centre + half) || (outside[i] && !within(extensionEnd)))
        return false;
    if (!CornerClear(layout, outside, i, label, extensionEnd))
        return false;
    // The arc, which turns with the extended side.
    return !outside[i] || ArcWithin(layout.Vertices[i], wedge, Style::ArcRadius, low, high);
}

// Each label that stands too near another vertex placed anew, nearest its own
// against that other: at each whole degree inside its angle, as near the vertex
// as the rays and the arc let it and no farther than FarthestLabel; an exterior
// angle also on the other side of its vertex, the other side extended. The
// spots are tried from the best, the first clear of everything taken; the
// vertices, the scale and the angles stay.
void BringLabelsNearer(Layout &layout, std::vector<Wedge> &wedges, const std::vector<bool> &outside, Vec low,
                       Vec high)
{
    struct Spot {
        double Crowding;
        std::size_t Option;
        std::int32_t Heading;
        Vec Centre;
    };
    std::vector<Spot> spots;
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i) {
        Box &label = layout.Labels[i];
        const Vec vertex = layout.Vertices[i];
        const double now = Crowding(layout.Vertices, i, label.Centre);
        if (now <= NearerOwnVertex * NearerOwnVertex)
            continue;
        const Wedge options[2] = {wedges[i], {wedges[i].From + 180, wedges[i].To + 180}};
        spots.clear();
        for (std::size_t o = 0; o < (outside[i] ? 2u : 1u); ++o) {
            const LabelRoom room(options[o], label.HalfWidth, label.HalfHeight);
            for (std::int32_t h = options[o].From + 1; h < options[o].To; ++h) {
                const Vec along = Heading(h);
                const double offset = room.Along(along);
                const Vec centre = vertex + offset * along;
                const double crowding = Crowding(layout.Vertices, i, centre);
                if (crowding < now && offset <= FarthestLabel)
                    spots.push_back({crowding, o, h, centre});
            }
        }
        // The best first: most labels take one of the first few, so they are
        // drawn from a heap rather than all sorted.
        const auto worse = [](const Spot &a, const Spot &b) {
            return a.Crowding != b.Crowding
                       ? a.Crowding > b.Crowding
                       : (a.Option != b.Option ? a.Option > b.Option : a.Heading > b.Heading);
        };
        std::make_heap(spots.begin(), spots.end(), worse);
        for (auto last = spots.end(); last != spots.begin(); --last) {
            std::pop_heap(spots.begin(), last, worse);
            const Spot &spot = *(last - 1);
            const Box moved{spot.Centre, label.HalfWidth, label.HalfHeight};
            const Wedge &wedge = options[spot.Option];
            Vec end = vertex;
            if (outside[i]) {
                // The side arriving is extended on the first option, the side leaving on the other.
                const Vec along = Heading(spot.Option == 0 ? wedge.From : wedge.To);
                const double past = Dot(spot.Centre - vertex, along) + label.HalfWidth * std::abs(along.X) +
                                    label.HalfHeight * std::abs(along.Y) + ExtensionPastLabel;
                end = vertex + std::max(ShortestExtension, past) * along;
            }
            if (Clear(layout, outside, i, moved, wedge, end, low, high)) {
                label = moved;
                layout.ExtensionEnds[i] = end;
                wedges[i] = wedge;
                break;
            }
        }
    }
}

// Each arc's radius: an arc whose label still stands nearer another vertex
// than NearerOwnVertex lets it is drawn out to just short of the label, so
// that it leads the eye from the angle to its label; where so large an arc
// would come near another arc, line or label, or leave the box, it stays as
// it was. The larger arc is checked at each whole degree along it, less than
// 0.2 mm apart at the radii it reaches.
std::vector<double> ArcRadii(const Layout &layout, const std::vector<Wedge> &wedges,
                             const std::vector<bool> &outside, Vec low, Vec high)
{
    const std::size_t n = layout.Vertices.size();
    std::vector<double> radii(n, Style::ArcRadius);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec vertex = layout.Vertices[i];
        if (Crowding(layout.Vertices, i, layout.Labels[i].Centre) <= NearerOwnVertex * NearerOwnVertex)
            continue;
        const double radius = Distance(layout.Labels[i], vertex) - ClearOfArcs - 0.2;
        bool clear = radius > Style::ArcRadius && ArcWithin(vertex, wedges[i], radius, low, high) &&
                     (!outside[i] || Length(layout.ExtensionEnds[i] - vertex) >= radius + ClearOfArcs);
        // Read along the arc only against what comes within its reach.
        for (std::size_t j = 0; j < n && clear; ++j) {
            if (j == i)
                continue;
            const Vec other = layout.Vertices[j];
            const Vec next = layout.Vertices[(j + 1) % n];
            const double reach = radius + ClearOfArcs;
            const bool nearArc = Length(other - vertex) < reach + radii[j];
            const bool nearLabel = Distance(layout.Labels[j], vertex) < reach;
            const bool nearSide = (j + 1) % n != i && Distance(vertex, other, next) < reach;
            const bool nearExtension = outside[j] && Distance(vertex, other, layout.ExtensionEnds[j]) < reach;
            if (!nearArc && !nearLabel && !nearSide && !nearExtension)
                continue;
            for (std::int32_t h = wedges[i].From; h <= wedges[i].To && clear; ++h) {
                const Vec point = vertex + radius * Heading(h);
                clear = !(nearArc && Length(point - other) < radii[j] + ClearOfArcs) &&
                        !(nearLabel && Distance(layout.Labels[j], point) < ClearOfArcs) &&
                        !(nearSide && Distance(point, other, next) < ClearOfArcs) &&
                        !(nearExtension && Distance(point, other, layout.ExtensionEnds[j]) < ClearOfArcs);
            }
        }
        if (clear)
            radii[i] = radius;
    }
    return radii;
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
