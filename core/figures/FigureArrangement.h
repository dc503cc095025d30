// A figure laid out in its box: its polygon, with the sides it was drawn
// with, scaled to fill the box with all that stands around it; its labels
// placed where each reads as its own angle's; and, where one cannot, the
// sides found again from the figure itself, the same angles kept: each side
// as long as its labels need, the polygon as small as that lets it, each
// exterior angle shown on either side of its vertex, and at last the whole
// turned, first so that a narrow angle lies level. Nothing is drawn from a
// sheet's engine here: a figure is laid out from itself alone.
#pragma once

#include "figures/FigureGeometry.h"
#include "figures/LabelPlacement.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace drill::figure {

// What every drawing of a figure keeps, whatever its sides: the headings of
// its sides, which corners show their exterior angle, and each angle's wedge
// and label.
struct Outline {
    std::vector<std::int32_t> Headings; // side i leaves corner i at Headings[i] degrees
    std::vector<Vec> Along;             // the unit vectors of the headings
    std::vector<bool> Outside;
    std::vector<Wedge> Wedges; // as WedgeOf gives them
    std::vector<std::array<double, 2>> LabelSizes;
    std::vector<Vec> LabelOffsets; // on the bisectors, as LabelOffset gives them
};

// The polygon with the given sides, scaled to fill the box, then shrunk until
// what stands around it (labels on their bisectors, extended sides) fits too;
// the labels keep their size. Nullopt where it does not fit, or a side comes
// out shorter than the shortest a figure is drawn with.
std::optional<Layout> Fit(const Outline &outline, const std::vector<double> &sides);

// A figure drawn with the given sides, centred in its box, its labels placed.
struct Arrangement {
    Layout Drawn;
    Vec Shift;  // from the layout's frame to SVG's, y turned over
    Vec Lowest; // the box within its margin, in the layout's frame
    Vec Highest;
    std::vector<std::size_t> Astray; // the corners whose labels do not read as their own
};

// The fitted figure with its labels placed where they read as their own
// angles', each exterior angle that `flips` names first shown on the other
// side of its vertex; `legible` says the fitted layout is known to be
// Legible.
Arrangement Arrange(const std::vector<double> &sides, Layout fitted, const std::vector<bool> &flips,
                    bool legible);

// The arrangement with every label read as its own angle's that the search
// above finds first; else, of those it tried, the one whose labels astray,
// each placed as near its own vertex as it stands legibly, come nearest.
Arrangement Rearrange(const Outline &outline, Arrangement arranged);

} // namespace drill::figure
