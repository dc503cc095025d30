// Where a label's box stands against the rest of a figure: its distance from
// a point, a segment's from a point, whether a segment or another box comes
// too near it, and how far from a vertex it must stand inside an angle. Every
// kind of figure places its labels by these.
#pragma once

#include "figures/FigureGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace drill::figure {

inline double Distance(const Box &box, Vec point)
{
    const double dx = std::max(std::abs(point.X - box.Centre.X) - box.HalfWidth, 0.0);
    const double dy = std::max(std::abs(point.Y - box.Centre.Y) - box.HalfHeight, 0.0);
    return std::sqrt(dx * dx + dy * dy);
}

inline double Distance(Vec point, Vec from, Vec to)
{
    const Vec along = to - from;
    const double t = std::clamp(Dot(point - from, along) / Dot(along, along), 0.0, 1.0);
    return Length(point - (from + t * along));
}

// Whether a box and a segment are nearer than `gap`.
inline bool Near(const Box &box, Vec from, Vec to, double gap)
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

inline bool Overlap(const Box &a, const Box &b, double gap)
{
    return std::abs(a.Centre.X - b.Centre.X) < a.HalfWidth + b.HalfWidth + gap &&
           std::abs(a.Centre.Y - b.Centre.Y) < a.HalfHeight + b.HalfHeight + gap;
}

inline bool SegmentsCross(Vec a, Vec b, Vec c, Vec d)
{
    const auto side = [](Vec p, Vec q, Vec r) { return Cross(q - p, r - p); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// How far from its vertex a label's centre goes at headings inside an angle:
// out until its box keeps `clearance` from both rays, and `arcGap` from the
// vertex, clear of the arc.
class LabelRoom {
public:
    LabelRoom(const Wedge &wedge, double halfWidth, double halfHeight, double clearance, double arcGap)
        : HalfWidth(halfWidth), HalfHeight(halfHeight), Gap(arcGap)
    {
        // The rays' inward normals, and how far along each the box's centre keeps.
        const Vec from = Heading(wedge.From);
        const Vec to = Heading(wedge.To);
        Normals = {Vec{-from.Y, from.X}, Vec{to.Y, -to.X}};
        for (std::size_t k = 0; k < 2; ++k)
            Needed[k] = clearance + halfWidth * std::abs(Normals[k].X) + halfHeight * std::abs(Normals[k].Y);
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
    double HalfWidth;
    double HalfHeight;
    double Gap;
    std::array<Vec, 2> Normals;
    std::array<double, 2> Needed;
};

} // namespace drill::figure
