// A small linear program solved exactly as written: the simplex method on a
// dense tableau, in two phases, entering and leaving by Bland's rule so that
// it never cycles. Only + − × ÷ on doubles, so that every platform takes the
// same pivots and comes to the same numbers. Sized for a figure's sides: tens
// of rows and columns.
#pragma once

#include <optional>
#include <vector>

namespace drill::figure {

// The x ≥ 0 with A x = b that makes c · x least; nullopt where no x meets the
// constraints or c · x has no least value. A holds one row a constraint.
std::optional<std::vector<double>> Minimise(const std::vector<std::vector<double>> &a,
                                            const std::vector<double> &b, const std::vector<double> &c);

} // namespace drill::figure
