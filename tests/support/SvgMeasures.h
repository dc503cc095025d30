// Measures taken on a figure read back from its SVG (SvgFigure.h): vectors
// between its points, a label's box as a sans-serif font may draw it, and
// how near a box comes to a point or a segment.
#pragma once

#include "SvgFigure.h"
#include "worksheet/SheetSettings.h"

#include <algorithm>
#include <cmath>

namespace svg {

inline Point operator-(Point a, Point b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline Point operator+(Point a, Point b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline Point operator*(double k, Point a)
{
    return {k * a.X, k * a.Y};
}
inline double Cross(Point a, Point b)
{
    return a.X * b.Y - a.Y * b.X;
}
inline double Dot(Point a, Point b)
{
    return a.X * b.X + a.Y * b.Y;
}
inline double Length(Point a)
{
    return std::hypot(a.X, a.Y);
}

// A label's extent, estimated generously for a sans-serif font: a digit, the
// degree sign, an italic x, ℓ or m at most 0.64 em wide, the text from 0.76
// em above its baseline to 0.06 em below.
struct Box {
    double Left, Top, Right, Bottom;
    Point Centre() const { return {(Left + Right) / 2, (Top + Bottom) / 2}; }
};

inline Box BoxOf(const Label &label)
{
    const double width = drill::CharacterCount(label.Text) * 0.64 * label.FontSize;
    return {label.At.X - width / 2, label.At.Y - 0.76 * label.FontSize, label.At.X + width / 2,
            label.At.Y + 0.06 * label.FontSize};
}

inline double Distance(Point p, Point from, Point to)
{
    const Point along = to - from;
    const double t = std::clamp(Dot(p - from, along) / Dot(along, along), 0.0, 1.0);
    return Length(p - (from + t * along));
}

inline double Distance(const Box &box, Point p)
{
    return std::hypot(std::max({box.Left - p.X, p.X - box.Right, 0.0}),
                      std::max({box.Top - p.Y, p.Y - box.Bottom, 0.0}));
}

// The gap between a box and a segment; 0 where they meet.
inline double Gap(const Box &box, Point from, Point to)
{
    const Point corners[4] = {
        {box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}};
    double gap = std::min(Distance(box, from), Distance(box, to));
    for (int i = 0; i < 4; ++i) {
        gap = std::min(gap, Distance(corners[i], from, to));
        // The segment crossing an edge of the box.
        const Point a = corners[i];
        const Point b = corners[(i + 1) % 4];
        if (Cross(to - from, a - from) * Cross(to - from, b - from) < 0 &&
            Cross(b - a, from - a) * Cross(b - a, to - a) < 0)
            return 0;
    }
    return gap;
}

} // namespace svg
