// The sides found again for a figure's labels, against polygons worked out by
// hand: each side at least as long as asked, the polygon closed along its
// headings, no side longer than the ratio lets it, and none longer than it
// need be; a polygon the ratio cannot close found to be none.
#include "figures/SmallestSides.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using drill::figure::Heading;
using drill::figure::SmallestSides;
using drill::figure::Vec;

struct Polygon {
    const char *name;
    std::vector<std::int32_t> headings;
    std::vector<double> least;
    double ratio;
    Vec room;
    std::optional<std::vector<double>> sides;
};

class SmallestPolygons : public testing::TestWithParam<Polygon> {};

TEST_P(SmallestPolygons, CloseWithTheShortestSidesAsked)
{
    const Polygon &p = GetParam();
    std::vector<Vec> along;
    for (const std::int32_t heading : p.headings)
        along.push_back(Heading(heading));
    const std::optional<std::vector<double>> sides = SmallestSides(along, p.least, p.ratio, p.room);
    ASSERT_EQ(sides.has_value(), p.sides.has_value());
    if (!sides)
        return;
    ASSERT_EQ(sides->size(), p.sides->size());
    Vec end{0, 0};
    for (std::size_t i = 0; i < sides->size(); ++i) {
        EXPECT_NEAR((*sides)[i], (*p.sides)[i], 1e-9) << "side " << i;
        EXPECT_GE((*sides)[i], p.least[i] - 1e-9) << "side " << i;
        end = end + (*sides)[i] * along[i];
    }
    EXPECT_NEAR(end.X, 0, 1e-9);
    EXPECT_NEAR(end.Y, 0, 1e-9);
    EXPECT_LE(*std::max_element(sides->begin(), sides->end()),
              p.ratio * *std::min_element(sides->begin(), sides->end()) + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, SmallestPolygons,
    testing::Values(
        // A square asked for 10 a side is that square.
        Polygon{"SquareAsAsked",
                {0, 90, 180, 270},
                {10, 10, 10, 10},
                2.4,
                {50, 40},
                std::vector<double>{10, 10, 10, 10}},
        // One side asked 20: the side across from it must be 20 too, the
        // others stay at 10.
        Polygon{"OneSideLonger",
                {0, 90, 180, 270},
                {20, 10, 10, 10},
                2.4,
                {50, 40},
                std::vector<double>{20, 10, 20, 10}},
        // One side asked 30 against a ratio of 2.4: the shortest rises to 12.5.
        Polygon{"RatioRaisesTheShortest",
                {0, 90, 180, 270},
                {30, 10, 10, 10},
                2.4,
                {50, 40},
                std::vector<double>{30, 12.5, 30, 12.5}},
        // A right triangle with its legs asked 10: its hypotenuse comes out
        // 10√2, however short it was asked.
        Polygon{"TriangleAcrossItsHypotenuse",
                {0, 90, 225},
                {10, 10, 10},
                2.4,
                {50, 40},
                std::vector<double>{10, 10, 14.142135623730951}},
        // The same triangle within a ratio of 1.2: its hypotenuse is always
        // √2 times a leg.
        Polygon{"RatioTooTight", {0, 90, 225}, {10, 10, 10}, 1.2, {50, 40}, std::nullopt}),
    [](const testing::TestParamInfo<Polygon> &row) { return std::string(row.param.name); });

} // namespace
