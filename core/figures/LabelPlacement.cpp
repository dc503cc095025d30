#include "figures/LabelPlacement.h"

#include "figures/AngleFigure.h"
#include "figures/LabelGeometry.h"

#include <algorithm>
#include <cmath>

namespace drill::figure {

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

namespace {

using Style = FigureStyle;

constexpr double LabelClearance = 0.7;   // between a label on its bisector and the rays of its angle
constexpr double PlacedClearance = 0.3;  // between a label placed anew and the rays of its angle
constexpr double LabelsApart = 0.6;      // between two labels
constexpr double ClearOfLines = 0.5;     // between a label and any other line of the figure
constexpr double ClearOfArcs = 0.4;      // between a label and any arc, beyond its radius
// Between a placed label and its own vertex: clear of its arc.
constexpr double ArcGap = Style::ArcRadius + ClearOfArcs + 0.2;
constexpr double ShortestExtension = 7;  // of an extended side
constexpr double ExtensionPastLabel = 1; // an extended side runs past its label's box
// A label's distance from its vertex against that from the nearest other, at
// most: nearer the other, a pupil reads it as that angle's. The rule's 0.8,
// less what rounding the coordinates to 0.01 mm could add.
constexpr double NearerOwnVertex = 0.795;
// Between a label's centre and the rays of another exterior angle's opening,
// beyond which rounding cannot bring it.
constexpr double ClearOfOpenings = 0.1;
// By how much, at least, a label inside another's angle stands farther from
// that angle's vertex than the angle's own label, so that rounding cannot
// bring it nearer.
constexpr double ClearOfReading = 0.05;
// Placing a label may clear the way for one that found none before it.
constexpr int PlacingPasses = 3;
// More crowded than any spot: no bound on how near another vertex a label stands.
constexpr double AnyCrowding = 1e9;

// Whether corner i's label, standing as `label`, and its side extended to
// `extensionEnd` where it shows an exterior angle (on the other side of its
// vertex where `flipped`), keep clear of the other labels, of every line and
// arc and of the other corners, the label inside the polygon or out of it as
// its angle is, the extended side crossing no other. The rays of its own
// angle are left aside: its offset from its vertex (LabelOffset, LabelRoom)
// keeps it clear of them.
bool CornerClear(const Layout &layout, std::size_t i, const Box &label, bool flipped, Vec extensionEnd)
{
    const std::size_t n = layout.Vertices.size();
    const auto vertex = [&](std::size_t j) { return layout.Vertices[j % n]; };
    const bool outside = layout.Outside[i];
    // The sides along its angle's rays: inside, the side leaving and the side
    // arriving; outside, the side leaving, or flipped, the side arriving.
    const std::size_t arriving = (i + n - 1) % n;
    const bool leavingIsRay = !outside || !flipped;
    const bool arrivingIsRay = !outside || flipped;
    bool inside = true;
    for (std::size_t j = 0; j < n; ++j) {
        if (j != i && Overlap(label, layout.Labels[j], LabelsApart))
            return false;
        const bool ray = (j == i && leavingIsRay) || (j == arriving && arrivingIsRay);
        if (!ray && Near(label, vertex(j), vertex(j + 1), ClearOfLines))
            return false;
        if (j != i && layout.Outside[j] && Near(label, vertex(j), layout.ExtensionEnds[j], ClearOfLines))
            return false;
        if (Distance(label, vertex(j)) < Style::ArcRadius + ClearOfArcs)
            return false;
        inside = inside && Cross(vertex(j + 1) - vertex(j), label.Centre - vertex(j)) > 0;
    }
    if (inside == outside)
        return false;
    if (!outside)
        return true;
    for (std::size_t j = 0; j < n; ++j) {
        if (j == i)
            continue;
        if (Distance(vertex(j), vertex(i), extensionEnd) < Style::ArcRadius + ClearOfArcs ||
            Near(layout.Labels[j], vertex(i), extensionEnd, ClearOfLines) ||
            (layout.Outside[j] && SegmentsCross(vertex(i), extensionEnd, vertex(j), layout.ExtensionEnds[j])))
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

// The end of a side extended from `vertex` along `heading`: past the box of
// its label, which stands at `offset` from the vertex, and at least
// ShortestExtension long.
Vec ExtensionEnd(Vec vertex, std::int32_t heading, Vec offset, const Box &label)
{
    const Vec along = Heading(heading);
    const double past = Dot(offset, along) + label.HalfWidth * std::abs(along.X) +
                        label.HalfHeight * std::abs(along.Y) + ExtensionPastLabel;
    return vertex + std::max(ShortestExtension, past) * along;
}

// The heading a corner's side is extended along: the side arriving, onwards,
// or flipped, the side leaving, back.
std::int32_t ExtendedHeading(const Wedge &wedge, bool flipped)
{
    return flipped ? wedge.To + 180 : wedge.From;
}

// Whether a point stands in a shown angle's opening, or within
// ClearOfOpenings of it.
bool InOpening(Vec vertex, const Wedge &wedge, Vec point)
{
    const Vec offset = point - vertex;
    return Cross(Heading(wedge.From), offset) > -ClearOfOpenings &&
           Cross(offset, Heading(wedge.To)) > -ClearOfOpenings;
}

// Corner i as it would stand: its label, the angle it shows and the end of
// its extended side.
struct Standing {
    Box Label;
    bool Flipped;
    Vec ExtensionEnd;
};

// Whether corner i, standing so, has all of it between `low` and `high` and
// its label read as its own angle's by the drawn lines: NearerOwnVertex as
// far from its vertex as from any other at most (`mostCrowding`, in Crowding's
// terms); the nearest label inside its angle, and nearer than any other
// angle's own label inside that angle; and, outside the polygon, in no other
// shown exterior angle's opening and with no other label outside in its own
// (a label inside the polygon lies outside every exterior angle's opening).
bool Reads(const Layout &layout, std::size_t i, const Standing &standing, Vec low, Vec high,
           double mostCrowding)
{
    const Box &label = standing.Label;
    const Vec half{label.HalfWidth, label.HalfHeight};
    if (!Within(label.Centre - half, low, high) || !Within(label.Centre + half, low, high) ||
        Crowding(layout.Vertices, i, label.Centre) > mostCrowding)
        return false;
    // The nearest label inside an angle is read as its: none other nearer
    // inside this one, and this one not nearer inside another's.
    const Vec vertex = layout.Vertices[i];
    const Wedge shown = standing.Flipped ? Opposite(layout.Wedges[i]) : layout.Wedges[i];
    const double own = Length(label.Centre - vertex);
    for (std::size_t j = 0; j < layout.Vertices.size(); ++j) {
        if (j == i)
            continue;
        const Vec other = layout.Labels[j].Centre;
        const Vec there = layout.Vertices[j];
        if ((InOpening(vertex, shown, other) && Length(other - vertex) < own + ClearOfReading) ||
            (InOpening(there, ShownWedge(layout, j), label.Centre) &&
             Length(label.Centre - there) < Length(other - there) + ClearOfReading))
            return false;
    }
    if (!layout.Outside[i])
        return true;
    if (!Within(standing.ExtensionEnd, low, high) || !ArcWithin(vertex, shown, Style::ArcRadius, low, high))
        return false;
    for (std::size_t j = 0; j < layout.Vertices.size(); ++j) {
        if (j != i && layout.Outside[j] &&
            (InOpening(layout.Vertices[j], ShownWedge(layout, j), label.Centre) ||
             InOpening(vertex, shown, layout.Labels[j].Centre)))
            return false;
    }
    return true;
}

// Whether corner i may stand so: as Reads asks, and clear of all else as
// Legible asks.
bool ReadsAsOwn(const Layout &layout, std::size_t i, const Standing &standing, Vec low, Vec high,
                double mostCrowding = NearerOwnVertex * NearerOwnVertex)
{
    return Reads(layout, i, standing, low, high, mostCrowding) &&
           CornerClear(layout, i, standing.Label, standing.Flipped, standing.ExtensionEnd);
}

// Corner i's label placed anew where it reads as its own angle's: at each
// whole degree inside its angle, as near the vertex as the rays and the arc
// let it, and for an exterior angle also in the equal angle on the other
// side of its vertex, the other side extended; of the spots that stand so,
// the one nearest its own vertex against the others. False where none does.
// `mostCrowding` bounds how near another vertex it may stand (Crowding).
bool PlaceAnew(Layout &layout, std::size_t i, Vec low, Vec high, double mostCrowding)
{
    struct Spot {
        double Crowding;
        bool Flipped;
        std::int32_t Heading;
        Vec Offset;
    };
    // A spot at each whole degree within the angle, on either side of the
    // vertex for an exterior angle.
    const std::int32_t headings = layout.Wedges[i].To - layout.Wedges[i].From - 1;
    std::vector<Spot> spots;
    spots.reserve(static_cast<std::size_t>(layout.Outside[i] ? 2 * headings : headings));
    const Box &label = layout.Labels[i];
    const Vec vertex = layout.Vertices[i];
    for (const bool flipped : {false, true}) {
        if (flipped && !layout.Outside[i])
            continue;
        const Wedge shown = flipped ? Opposite(layout.Wedges[i]) : layout.Wedges[i];
        const LabelRoom room(shown, label.HalfWidth, label.HalfHeight, PlacedClearance, ArcGap);
        for (std::int32_t h = shown.From + 1; h < shown.To; ++h) {
            const Vec along = Heading(h);
            const double offset = room.Along(along);
            if (offset > FarthestLabel)
                continue;
            const double crowding = Crowding(layout.Vertices, i, vertex + offset * along);
            if (crowding <= mostCrowding)
                spots.push_back({crowding, flipped, h, offset * along});
        }
    }
    // The best first: most labels take one of the first few, so they are
    // drawn from a heap rather than all sorted. Where two are alike, the
    // angle as it is shown now goes first.
    const bool now = layout.Flipped[i];
    const auto worse = [now](const Spot &a, const Spot &b) {
        if (a.Crowding != b.Crowding)
            return a.Crowding > b.Crowding;
        return a.Flipped != b.Flipped ? a.Flipped != now : a.Heading > b.Heading;
    };
    std::make_heap(spots.begin(), spots.end(), worse);
    for (auto last = spots.end(); last != spots.begin(); --last) {
        std::pop_heap(spots.begin(), last, worse);
        const Spot &spot = *(last - 1);
        const Box box{vertex + spot.Offset, label.HalfWidth, label.HalfHeight};
        const Vec end =
            layout.Outside[i]
                ? ExtensionEnd(vertex, ExtendedHeading(layout.Wedges[i], spot.Flipped), spot.Offset, box)
                : vertex;
        if (ReadsAsOwn(layout, i, Standing{box, spot.Flipped, end}, low, high, mostCrowding)) {
            layout.Labels[i] = box;
            layout.Flipped[i] = spot.Flipped;
            layout.ExtensionEnds[i] = end;
            return true;
        }
    }
    return false;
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

std::optional<std::array<double, 2>> SidesNeeded(const Wedge &shown, std::array<bool, 2> alongSides,
                                                 double halfWidth, double halfHeight)
{
    const LabelRoom room(shown, halfWidth, halfHeight, PlacedClearance, ArcGap);
    const Vec rays[2] = {Heading(shown.From), Heading(shown.To)};
    std::optional<std::array<double, 2>> least;
    for (std::int32_t h = shown.From + 1; h < shown.To; ++h) {
        const Vec along = Heading(h);
        const double offset = room.Along(along);
        if (offset > FarthestLabel)
            continue;
        // Out along a ray to where a vertex is 1 / NearerOwnVertex times as
        // far from the label as its own: the larger root of
        // L² − 2 L (o·u) + |o|² (1 − 1/r²) = 0, |o| the offset, o·u its reach along the ray.
        std::array<double, 2> needed{0, 0};
        for (std::size_t k = 0; k < 2; ++k) {
            if (!alongSides[k])
                continue;
            const double reach = offset * Dot(along, rays[k]);
            needed[k] = reach + std::sqrt(reach * reach +
                                          offset * offset * (1 / (NearerOwnVertex * NearerOwnVertex) - 1));
        }
        if (!least || std::max(needed[0], needed[1]) < std::max((*least)[0], (*least)[1]))
            least = needed;
    }
    return least;
}

Wedge ShownWedge(const Layout &layout, std::size_t i)
{
    return layout.Flipped[i] ? Opposite(layout.Wedges[i]) : layout.Wedges[i];
}

Layout LayOut(const std::vector<Vec> &corners, double scale, const std::vector<Wedge> &wedges,
              const std::vector<Vec> &labelOffsets, const std::vector<std::array<double, 2>> &labelSizes,
              const std::vector<bool> &outside)
{
    Layout layout;
    layout.Wedges = wedges;
    layout.Outside = outside;
    layout.Flipped.assign(corners.size(), false);
    layout.Scale = scale;
    layout.Vertices.reserve(corners.size());
    layout.Labels.reserve(corners.size());
    layout.ExtensionEnds.reserve(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec vertex = scale * corners[i];
        const Box label{vertex + labelOffsets[i], labelSizes[i][0], labelSizes[i][1]};
        layout.Vertices.push_back(vertex);
        layout.Labels.push_back(label);
        layout.ExtensionEnds.push_back(
            outside[i] ? ExtensionEnd(vertex, wedges[i].From, labelOffsets[i], label) : vertex);
    }
    TakeBounds(layout);
    return layout;
}

void TakeBounds(Layout &layout)
{
    layout.Low = layout.High = layout.Vertices[0];
    const auto take = [&](Vec p) {
        layout.Low = {std::min(layout.Low.X, p.X), std::min(layout.Low.Y, p.Y)};
        layout.High = {std::max(layout.High.X, p.X), std::max(layout.High.Y, p.Y)};
    };
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i) {
        const Vec vertex = layout.Vertices[i];
        const Box &label = layout.Labels[i];
        const Wedge shown = ShownWedge(layout, i);
        take(vertex);
        take(label.Centre - Vec{label.HalfWidth, label.HalfHeight});
        take(label.Centre + Vec{label.HalfWidth, label.HalfHeight});
        // The arc's ends, and its farthest reach along each axis it passes.
        take(vertex + Style::ArcRadius * Heading(shown.From));
        take(vertex + Style::ArcRadius * Heading(shown.To));
        for (std::int32_t axis = (shown.From / 90 + 1) * 90; axis < shown.To; axis += 90)
            take(vertex + Style::ArcRadius * Heading(axis));
        take(layout.ExtensionEnds[i]);
    }
}

Layout Rescaled(Layout layout, double factor)
{
    layout.Scale *= factor;
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i) {
        const Vec vertex = layout.Vertices[i];
        const Vec moved = factor * vertex;
        layout.Vertices[i] = moved;
        layout.Labels[i].Centre = moved + (layout.Labels[i].Centre - vertex);
        layout.ExtensionEnds[i] = moved + (layout.ExtensionEnds[i] - vertex);
    }
    TakeBounds(layout);
    return layout;
}

void Flip(Layout &layout, const std::vector<bool> &flips)
{
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i) {
        if (!layout.Outside[i] || !flips[i] || layout.Flipped[i])
            continue;
        const Vec vertex = layout.Vertices[i];
        Box &label = layout.Labels[i];
        const Vec offset = vertex - label.Centre;
        label.Centre = vertex + offset;
        layout.Flipped[i] = true;
        layout.ExtensionEnds[i] =
            ExtensionEnd(vertex, ExtendedHeading(layout.Wedges[i], true), offset, label);
    }
    TakeBounds(layout);
}

bool Legible(const Layout &layout)
{
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i)
        if (!CornerClear(layout, i, layout.Labels[i], layout.Flipped[i], layout.ExtensionEnds[i]))
            return false;
    return true;
}

std::vector<std::size_t> PlaceLabels(Layout &layout, Vec low, Vec high, bool legible)
{
    std::vector<std::size_t> astray;
    for (std::size_t i = 0; i < layout.Vertices.size(); ++i) {
        const Standing standing{layout.Labels[i], layout.Flipped[i], layout.ExtensionEnds[i]};
        const double most = NearerOwnVertex * NearerOwnVertex;
        if (legible ? !Reads(layout, i, standing, low, high, most)
                    : !ReadsAsOwn(layout, i, standing, low, high))
            astray.push_back(i);
    }
    // Each test of a spot looks both ways, at the others as they stand and
    // at them against the spot, so a label placed never puts another astray.
    bool placed = true;
    for (int pass = 0; pass < PlacingPasses && placed && !astray.empty(); ++pass) {
        placed = false;
        std::vector<std::size_t> still;
        for (const std::size_t i : astray) {
            if (PlaceAnew(layout, i, low, high, NearerOwnVertex * NearerOwnVertex))
                placed = true;
            else
                still.push_back(i);
        }
        astray = std::move(still);
    }
    TakeBounds(layout);
    return astray;
}

void PlaceNearest(Layout &layout, const std::vector<std::size_t> &corners, Vec low, Vec high)
{
    for (const std::size_t i : corners)
        PlaceAnew(layout, i, low, high, AnyCrowding);
    TakeBounds(layout);
}

std::vector<double> ArcRadii(const Layout &layout, Vec low, Vec high)
{
    const std::size_t n = layout.Vertices.size();
    std::vector<double> radii(n, Style::ArcRadius);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec vertex = layout.Vertices[i];
        if (Crowding(layout.Vertices, i, layout.Labels[i].Centre) <= NearerOwnVertex * NearerOwnVertex)
            continue;
        const Wedge shown = ShownWedge(layout, i);
        const double radius = Distance(layout.Labels[i], vertex) - ClearOfArcs - 0.2;
        bool clear = radius > Style::ArcRadius && ArcWithin(vertex, shown, radius, low, high) &&
                     (!layout.Outside[i] || Length(layout.ExtensionEnds[i] - vertex) >= radius + ClearOfArcs);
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
            const bool nearExtension =
                layout.Outside[j] && Distance(vertex, other, layout.ExtensionEnds[j]) < reach;
            if (!nearArc && !nearLabel && !nearSide && !nearExtension)
                continue;
            for (std::int32_t h = shown.From; h <= shown.To && clear; ++h) {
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
