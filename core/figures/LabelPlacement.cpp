#include "figures/LabelPlacement.h"

#include "figures/AngleFigure.h"

#include <algorithm>
#include <cmath>

namespace drill::figure {
namespace {

using Style = FigureStyle;

constexpr double LabelClearance = 0.7;   // between a label and the rays of its angle
constexpr double LabelsApart = 0.6;      // between two labels
constexpr double ClearOfLines = 0.5;     // between a label and any line of the figure
constexpr double ClearOfArcs = 0.4;      // between a label and any arc, beyond its radius
constexpr double ShortestExtension = 7;  // of an extended side
constexpr double ExtensionPastLabel = 1; // an extended side runs past its label's box
// A label's distance from its vertex against that from the nearest other, at
// most: nearer the other, a pupil reads it as that angle's.
constexpr double NearerOwnVertex = 0.8;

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

} // namespace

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

bool Legible(const Layout &layout, const std::vector<bool> &outside)
{
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i)
        if (!CornerClear(layout, outside, i, layout.Labels[i], layout.ExtensionEnds[i]))
            return false;
    return true;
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

} // namespace drill::figure
