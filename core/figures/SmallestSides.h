// The sides a figure is drawn with again when its labels need longer ones:
// along the headings its angles fix, each at least as long as asked, the
// longest at most a given ratio of the shortest, closing the polygon, and
// taking as little of the box's room as can be. A linear program: a convex
// polygon's width is the sum of its sides' steps rightwards, its height of
// their steps upwards.
#pragma once

#include "figures/FigureGeometry.h"

#include <optional>
#include <vector>

namespace drill::figure {

// The sides (side i leaving corner i along along[i]), each at least least[i],
// none longer than `ratio` times the shortest, that close the polygon with
// the least of its width against room.X and its height against room.Y, the
// larger; nullopt where none close it so.
std::optional<std::vector<double>> SmallestSides(const std::vector<Vec> &along,
                                                 const std::vector<double> &least, double ratio, Vec room);

} // namespace drill::figure
