// The plane a figure is built in, shared by its shape and by where its labels
// go: vectors in millimetres (y upwards, as the figure is built; it is turned
// over into SVG's frame last), the unit vectors at whole degrees from the sine
// table, a label's box and an angle as the two headings of its rays. Only
// + − × ÷ and square roots, so that every platform computes the same doubles.
#pragma once

#include "figures/DegreeSines.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace drill::figure {

struct Vec {
    double X;
    double Y;
};

inline Vec operator+(Vec a, Vec b)
{
    return {a.X + b.X, a.Y + b.Y};
}
inline Vec operator-(Vec a, Vec b)
{
    return {a.X - b.X, a.Y - b.Y};
}
inline Vec operator*(double k, Vec a)
{
    return {k * a.X, k * a.Y};
}
inline double Dot(Vec a, Vec b)
{
    return a.X * b.X + a.Y * b.Y;
}
inline double Cross(Vec a, Vec b)
{
    return a.X * b.Y - a.Y * b.X;
}
inline double Length(Vec a)
{
    return std::sqrt(Dot(a, a));
}
inline Vec Normalised(Vec a)
{
    const double length = Length(a);
    return {a.X / length, a.Y / length};
}

// The unit vectors at the whole degrees from 0 to 359, anticlockwise from the
// x axis, each component a sine from the table, or its negation.
inline constexpr std::array<Vec, 360> UnitVectors = [] {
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

inline Vec Heading(std::int32_t degrees)
{
    return UnitVectors[static_cast<std::size_t>((degrees % 360 + 360) % 360)];
}

// A label's box: its centre and half sizes.
struct Box {
    Vec Centre;
    double HalfWidth;
    double HalfHeight;
};

// A corner's shown angle as two rays from its vertex, anticlockwise from
// `From` to `To`, less than a straight angle apart.
struct Wedge {
    std::int32_t From; // heading, degrees
    std::int32_t To;   // From < To < From + 180
};

} // namespace drill::figure
