// Where each corner's label, arc and extended side go around a polygon whose
// vertices are given: first each label on its angle's bisector, as near the
// vertex as the rays and the arc let it; then, in the box the figure stands
// in, a label that stands too near another vertex placed anew, nearer its
// own, and an arc drawn out to a label still far off. Whether a layout is
// legible (every label clear of the others and of every line and arc, on the
// right side of the polygon) is judged here too, for the figure's acceptance.
#pragma once

#include "figures/FigureGeometry.h"

#include <array>
#include <vector>

namespace drill::figure {

// From its vertex, at most: farther, a label no longer reads as that angle's.
inline constexpr double FarthestLabel = 13;

// Where a label goes on its angle's bisector: the nearest point to the vertex
// where its box keeps clear of both rays and of the arc.
Vec LabelOffset(const Wedge &wedge, double halfWidth, double halfHeight);

// The figure at one scale, y upwards, before it is placed in its box.
struct Layout {
    std::vector<Vec> Vertices;
    std::vector<Vec> ExtensionEnds; // the vertex itself where no side is extended
    std::vector<Box> Labels;
    Vec Low{0, 0}; // the bounds of all that is drawn
    Vec High{0, 0};
};

// The polygon's corners scaled, each label at its offset from its vertex and
// each side that shows an exterior angle extended past its label.
Layout LayOut(const std::vector<Vec> &corners, double scale, const std::vector<Wedge> &wedges,
              const std::vector<Vec> &labelOffsets, const std::vector<std::array<double, 2>> &labelSizes,
              const std::vector<bool> &outside);

// Whether every corner's label and extended side keep clear of all else.
bool Legible(const Layout &layout, const std::vector<bool> &outside);

// Each label that stands too near another vertex placed anew, nearer its own;
// a wedge turns to the other side of its vertex where the other side is
// extended instead. Everything stays between `low` and `high`.
void BringLabelsNearer(Layout &layout, std::vector<Wedge> &wedges, const std::vector<bool> &outside, Vec low,
                       Vec high);

// Each arc's radius: the style's, or larger where it leads to a label far off.
std::vector<double> ArcRadii(const Layout &layout, const std::vector<Wedge> &wedges,
                             const std::vector<bool> &outside, Vec low, Vec high);

} // namespace drill::figure
