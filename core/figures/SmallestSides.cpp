#include "figures/SmallestSides.h"

#include "figures/LinearProgram.h"

#include <algorithm>

namespace drill::figure {
namespace {

// What a millimetre more of all the sides together costs beside the size,
// so that of polygons as large the one with the shorter sides is taken.
constexpr double LengthCost = 1e-4;

} // namespace

std::optional<std::vector<double>> SmallestSides(const std::vector<Vec> &along,
                                                 const std::vector<double> &least, double ratio, Vec room)
{
    // The variables: each side's length beyond its least, y; the shortest
    // side's length, m; the size, t; and the slacks: each side beyond m, each
    // side short of ratio × m, and the room the width and height leave.
    const std::size_t n = along.size();
    const std::size_t m = n;
    const std::size_t t = n + 1;
    const auto over = [&](std::size_t i) { return n + 2 + i; };
    const auto under = [&](std::size_t i) { return 2 * n + 2 + i; };
    const std::size_t wide = 3 * n + 2;
    const std::size_t high = 3 * n + 3;
    const std::size_t variables = 3 * n + 4;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
    const auto row = [&]() -> std::vector<double> & {
        a.emplace_back(variables, 0.0);
        b.push_back(0);
        return a.back();
    };
    // Closed: the sides' steps sum to nought.
    for (const bool vertical : {false, true}) {
        std::vector<double> &closing = row();
        for (std::size_t i = 0; i < n; ++i) {
            const double step = vertical ? along[i].Y : along[i].X;
            closing[i] = step;
            b.back() -= least[i] * step;
        }
    }
    // m ≤ side i ≤ ratio × m.
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<double> &above = row();
        above[i] = 1;
        above[m] = -1;
        above[over(i)] = -1;
        b.back() = -least[i];
        std::vector<double> &below = row();
        below[i] = -1;
        below[m] = ratio;
        below[under(i)] = -1;
        b.back() = least[i];
    }
    // The width within t × room.X, the height within t × room.Y.
    for (const bool vertical : {false, true}) {
        std::vector<double> &size = row();
        size[t] = vertical ? room.Y : room.X;
        size[vertical ? high : wide] = -1;
        for (std::size_t i = 0; i < n; ++i) {
            const double step = std::max(vertical ? along[i].Y : along[i].X, 0.0);
            size[i] = -step;
            b.back() += least[i] * step;
        }
    }
    std::vector<double> cost(variables, 0.0);
    cost[t] = 1;
    for (std::size_t i = 0; i < n; ++i)
        cost[i] = LengthCost;
    const std::optional<std::vector<double>> solved = Minimise(a, b, cost);
    if (!solved)
        return std::nullopt;
    std::vector<double> sides(n);
    for (std::size_t i = 0; i < n; ++i)
        sides[i] = least[i] + (*solved)[i];
    return sides;
}

} // namespace drill::figure
