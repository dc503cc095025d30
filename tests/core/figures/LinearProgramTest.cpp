// The simplex method against programs whose answers are known by hand: the
// least found where a corner of the region is, through a constraint said
// twice, from a start that needs the first phase; none where the region is
// empty or the cost falls without end.
#include "figures/LinearProgram.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using drill::figure::Minimise;

struct Program {
    const char *name;
    std::vector<std::vector<double>> a;
    std::vector<double> b;
    std::vector<double> c;
    std::optional<std::vector<double>> least;
};

class LinearPrograms : public testing::TestWithParam<Program> {};

TEST_P(LinearPrograms, FindTheLeastOrNone)
{
    const Program &p = GetParam();
    const std::optional<std::vector<double>> x = Minimise(p.a, p.b, p.c);
    ASSERT_EQ(x.has_value(), p.least.has_value());
    if (!x)
        return;
    ASSERT_EQ(x->size(), p.least->size());
    for (std::size_t i = 0; i < x->size(); ++i)
        EXPECT_NEAR((*x)[i], (*p.least)[i], 1e-9) << "x" << i;
    for (std::size_t r = 0; r < p.a.size(); ++r) {
        double row = 0;
        for (std::size_t i = 0; i < x->size(); ++i)
            row += p.a[r][i] * (*x)[i];
        EXPECT_NEAR(row, p.b[r], 1e-9) << "constraint " << r;
    }
}

INSTANTIATE_TEST_SUITE_P(
    ByHand, LinearPrograms,
    testing::Values(
        // x + y = 4, x − y + s = 2 (x − y ≤ 2): least −x − 2y at x 0, y 4.
        Program{
            "CornerOfTheRegion", {{1, 1, 0}, {1, -1, 1}}, {4, 2}, {-1, -2, 0}, std::vector<double>{0, 4, 6}},
        // x − y − s = 1 (x − y ≥ 1), x + y = 3: least x at x 2, y 1; the
        // start is not feasible, so the first phase must find one.
        Program{"FromAnInfeasibleStart",
                {{1, -1, -1}, {1, 1, 0}},
                {1, 3},
                {1, 0, 0},
                std::vector<double>{2, 1, 0}},
        // x + y = 2 said twice, the second time doubled: a redundant row.
        Program{"ConstraintSaidTwice", {{1, 1}, {2, 2}}, {2, 4}, {1, 2}, std::vector<double>{2, 0}},
        // A right-hand side below nought.
        Program{"NegativeRightHandSide", {{-1, -1}}, {-3}, {2, 1}, std::vector<double>{0, 3}},
        // x + y = −1 with x, y ≥ 0: nothing meets it.
        Program{"Infeasible", {{1, 1}}, {-1}, {1, 1}, std::nullopt},
        // x − y = 1: −y falls without end.
        Program{"Unbounded", {{1, -1}}, {1}, {0, -1}, std::nullopt}),
    [](const testing::TestParamInfo<Program> &row) { return std::string(row.param.name); });

} // namespace
