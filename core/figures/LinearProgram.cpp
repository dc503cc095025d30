#include "figures/LinearProgram.h"

#include <cstddef>

namespace drill::figure {
namespace {

// Below this, an entry of the tableau counts as nought.
constexpr double Tolerance = 1e-9;

// The tableau: a row a constraint and the costs' row last; a column a
// variable and the right-hand side last.
struct Tableau {
    Tableau(std::size_t rows, std::size_t columns)
        : Columns(columns), Cells((rows + 1) * columns, 0.0), Basis(rows)
    {
    }

    double &At(std::size_t row, std::size_t column) { return Cells[row * Columns + column]; }
    double &Costs(std::size_t column) { return At(Basis.size(), column); }
    double &Value(std::size_t row) { return At(row, Columns - 1); }

    // The row's basic variable traded for the column's.
    void Pivot(std::size_t row, std::size_t column)
    {
        const double pivot = At(row, column);
        for (std::size_t c = 0; c < Columns; ++c)
            At(row, c) /= pivot;
        for (std::size_t r = 0; r <= Basis.size(); ++r) {
            const double factor = At(r, column);
            if (r == row || factor == 0)
                continue;
            for (std::size_t c = 0; c < Columns; ++c)
                At(r, c) -= factor * At(row, c);
        }
        Basis[row] = column;
    }

    // Pivots until no column below `entering` lowers the cost; false where
    // the cost has no least value. Bland's rule ends in exact arithmetic;
    // MostSteps stops a run that rounding would keep going.
    bool Run(std::size_t entering)
    {
        const std::size_t rows = Basis.size();
        for (std::size_t step = 0; step < MostSteps * (rows + Columns); ++step) {
            std::size_t column = entering;
            for (std::size_t c = 0; c < entering && column == entering; ++c)
                if (Costs(c) < -Tolerance)
                    column = c;
            if (column == entering)
                return true;
            std::size_t row = rows;
            double least = 0;
            for (std::size_t r = 0; r < rows; ++r) {
                if (At(r, column) <= Tolerance)
                    continue;
                const double ratio = Value(r) / At(r, column);
                if (row == rows || ratio < least - Tolerance ||
                    (ratio <= least + Tolerance && Basis[r] < Basis[row])) {
                    row = r;
                    least = ratio;
                }
            }
            if (row == rows)
                return false;
            Pivot(row, column);
        }
        return false;
    }

    static constexpr std::size_t MostSteps = 8;
    std::size_t Columns;
    std::vector<double> Cells;
    std::vector<std::size_t> Basis;
};

} // namespace

std::optional<std::vector<double>> Minimise(const std::vector<std::vector<double>> &a,
                                            const std::vector<double> &b, const std::vector<double> &c)
{
    const std::size_t rows = a.size();
    const std::size_t variables = c.size();
    // The variables, then one artificial variable a row, then the right-hand side.
    Tableau tableau(rows, variables + rows + 1);
    double scale = 1;
    for (std::size_t r = 0; r < rows; ++r) {
        const double sign = b[r] < 0 ? -1 : 1;
        for (std::size_t v = 0; v < variables; ++v)
            tableau.At(r, v) = sign * a[r][v];
        tableau.At(r, variables + r) = 1;
        tableau.Value(r) = sign * b[r];
        tableau.Basis[r] = variables + r;
        scale += sign * b[r];
    }

    // First the artificial variables' sum made least: nought where the
    // constraints can be met.
    for (std::size_t column = 0; column < variables; ++column)
        for (std::size_t r = 0; r < rows; ++r)
            tableau.Costs(column) -= tableau.At(r, column);
    for (std::size_t r = 0; r < rows; ++r)
        tableau.Value(rows) -= tableau.Value(r);
    if (!tableau.Run(variables + rows) || -tableau.Value(rows) > Tolerance * scale)
        return std::nullopt;
    // An artificial variable still in the basis, at nought, traded for a true
    // one; where there is none to trade, its row says again what others say.
    for (std::size_t r = 0; r < rows; ++r) {
        if (tableau.Basis[r] < variables)
            continue;
        for (std::size_t v = 0; v < variables; ++v) {
            if (tableau.At(r, v) > Tolerance || tableau.At(r, v) < -Tolerance) {
                tableau.Pivot(r, v);
                break;
            }
        }
    }

    // Then the true costs, the artificial variables left out.
    for (std::size_t column = 0; column < variables + rows + 1; ++column)
        tableau.Costs(column) = column < variables ? c[column] : 0;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::size_t basic = tableau.Basis[r];
        if (basic >= variables || c[basic] == 0)
            continue;
        for (std::size_t column = 0; column < variables + rows + 1; ++column)
            tableau.Costs(column) -= c[basic] * tableau.At(r, column);
    }
    if (!tableau.Run(variables))
        return std::nullopt;
    std::vector<double> x(variables, 0.0);
    for (std::size_t r = 0; r < rows; ++r)
        if (tableau.Basis[r] < variables)
            x[tableau.Basis[r]] = tableau.Value(r);
    return x;
}

} // namespace drill::figure
