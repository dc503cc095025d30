// Where each corner's label, arc and extended side go around a polygon whose
// vertices are given: first each label on its angle's bisector, as near the
// vertex as the rays and the arc let it; then, in the box the figure stands
// in, each label that a pupil would not read as its own angle's by the drawn
// lines placed anew, an exterior angle shown on either side of its vertex;
// what each side must be for that; and an arc drawn out to a label that no
// layout brings near enough. Whether a layout is legible (every label clear
// of the others and of every line and arc, on the right side of the polygon)
// is judged here too, for the figure's acceptance.
#pragma once

#include "figures/FigureGeometry.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace drill::figure {

// From its vertex, at most: farther, a label no longer reads as that angle's.
inline constexpr double FarthestLabel = 13;

// How near a label's centre is to its own vertex against the nearest other:
// the square of the ratio of the two distances.
double Crowding(const std::vector<Vec> &vertices, std::size_t own, Vec centre);

// Where a label goes on its angle's bisector: the nearest point to the vertex
// where its box keeps clear of both rays and of the arc.
Vec LabelOffset(const Wedge &wedge, double halfWidth, double halfHeight);

// The figure at one scale, y upwards, before it is placed in its box.
struct Layout {
    std::vector<Vec> Vertices;
    // Each corner's angle, as WedgeOf gives it: an exterior one between its
    // arriving side, extended, and its leaving side.
    std::vector<Wedge> Wedges;
    std::vector<bool> Outside; // shows its exterior angle
    // Shows it on the other side of its vertex instead: between its leaving
    // side, extended back, and its arriving side.
    std::vector<bool> Flipped;
    std::vector<Vec> ExtensionEnds; // the vertex itself where no side is extended
    std::vector<Box> Labels;
    double Scale = 1; // millimetres to a unit of the polygon's sides
    Vec Low{0, 0};    // the bounds of all that is drawn
    Vec High{0, 0};
};

// The least lengths, in millimetres, of the sides along an angle's rays
// (From, To) for its label to read as its own against the vertices at their
// far ends, where `alongSides` says a ray runs along a side (not along an
// extended one): at the spot inside the angle, as near its vertex as the
// rays and the arc let it, that asks least of the longer. Nullopt where no
// spot is within FarthestLabel.
std::optional<std::array<double, 2>> SidesNeeded(const Wedge &shown, std::array<bool, 2> alongSides,
                                                 double halfWidth, double halfHeight);

// The angle corner i shows, as drawn.
Wedge ShownWedge(const Layout &layout, std::size_t i);

// The polygon's corners scaled, each label at its offset from its vertex and
// each side that shows an exterior angle extended past its label.
Layout LayOut(const std::vector<Vec> &corners, double scale, const std::vector<Wedge> &wedges,
              const std::vector<Vec> &labelOffsets, const std::vector<std::array<double, 2>> &labelSizes,
              const std::vector<bool> &outside);

// The layout's bounds taken anew: the vertices, the labels, the extended
// sides and the arcs.
void TakeBounds(Layout &layout);

// The layout with its polygon scaled by `factor`, each label and extended
// side kept where it stands against its vertex.
Layout Rescaled(Layout layout, double factor);

// Each exterior angle that `flips` names shown on the other side of its
// vertex, its label turned with it.
void Flip(Layout &layout, const std::vector<bool> &flips);

// Whether every corner's label and extended side keep clear of all else.
bool Legible(const Layout &layout);

// Each label that is not clear of all else, or does not read as its own
// angle's, placed anew: at each whole degree inside its angle, as near the
// vertex as the rays and the arc let it, and for an exterior angle also in the
// equal angle on the other side of its vertex, the other side extended; of
// the spots within `low` and `high`, clear of every line, arc and label, at
// most 0.8 as far from its vertex as from any other, the nearest label inside
// its angle and in no other's way, and outside the polygon in no other
// exterior angle's opening, the one nearest its own vertex against the others
// is taken. The vertices and the scale stay. `legible` says the layout as it
// stands is known to be Legible, which spares looking again. The corners
// whose labels still do not read as their own.
std::vector<std::size_t> PlaceLabels(Layout &layout, Vec low, Vec high, bool legible);

// The labels of the given corners, where no side lengths let them read as
// their own, placed at the spot nearest their own vertex against the others
// that is clear of all else, within `low` and `high`, and in no other
// exterior angle's opening; where there is none, they stay.
void PlaceNearest(Layout &layout, const std::vector<std::size_t> &corners, Vec low, Vec high);

// Each arc's radius: the style's, or, for a label that still stands too near
// another vertex, drawn out to just short of it, so that the arc leads the
// eye from the angle to its label, where so large an arc keeps clear of all
// else and within `low` and `high`. Checked at each whole degree along it,
// less than 0.2 mm apart at the radii it reaches.
std::vector<double> ArcRadii(const Layout &layout, Vec low, Vec high);

} // namespace drill::figure
