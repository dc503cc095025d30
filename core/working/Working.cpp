#include "working/Working.h"

#include "drill/DrillMaker.h"
#include "working/QuestionNumbers.h"

#include <optional>

namespace drill {
namespace {

// A quantity of the working: the text that writes it and its value, made
// together, so that no line can say one thing and compute another. A
// quantity in degrees is written with 「°」; degrees over degrees is a plain
// number.
struct Quantity {
    std::string Text;
    std::int32_t Value = 0;
    bool Degrees = false;
};

Quantity Degrees(std::int32_t value)
{
    return {std::to_string(value) + "°", value, true};
}

Quantity Number(std::int32_t value)
{
    return {std::to_string(value), value, false};
}

// An unknown the working names, with the value it stands for: the polygon's 「n」.
Quantity Named(std::string_view name, std::int32_t value)
{
    return {std::string(name), value, false};
}

Quantity Plus(const Quantity &a, const Quantity &b)
{
    return {a.Text + "＋" + b.Text, a.Value + b.Value, a.Degrees};
}

Quantity Minus(const Quantity &a, const Quantity &b)
{
    return {a.Text + "−" + b.Text, a.Value - b.Value, a.Degrees};
}

Quantity Times(const Quantity &a, const Quantity &b)
{
    return {a.Text + "×" + b.Text, a.Value * b.Value, a.Degrees || b.Degrees};
}

// Every division the working writes comes out whole: the bank's polygons
// divide 360°, and a figure's angles are whole degrees.
Quantity Over(const Quantity &a, const Quantity &b)
{
    return {a.Text + "÷" + b.Text, a.Value / b.Value, a.Degrees && !b.Degrees};
}

Quantity InParentheses(const Quantity &q)
{
    return {"(" + q.Text + ")", q.Value, q.Degrees};
}

// The quantities added up, in parentheses when there are several: what is
// taken away from a sum all at once.
Quantity SumOf(const std::vector<Quantity> &terms)
{
    Quantity sum = terms.front();
    for (std::size_t i = 1; i < terms.size(); ++i)
        sum = Plus(sum, terms[i]);
    return terms.size() > 1 ? InParentheses(sum) : sum;
}

// 「lead quantity＝value」: the quantity computed.
std::string Line(std::string_view lead, const Quantity &q)
{
    const Quantity value = q.Degrees ? Degrees(q.Value) : Number(q.Value);
    return std::string(lead) + q.Text + "＝" + value.Text;
}

// The sum of a polygon's interior angles, 180°×(n−2).
Quantity InteriorSum(std::int32_t sides)
{
    return Times(Degrees(180), InParentheses(Minus(Number(sides), Number(2))));
}

// The regular polygon whose exterior angle is given.
WorkingLines FromExterior(std::int32_t exterior)
{
    return {Line("", Over(Degrees(360), Degrees(exterior)))};
}

} // namespace

WorkingLines BankWorking(std::size_t theme, std::string_view question)
{
    const std::optional<std::int32_t> sides = PolygonNamed(question);
    const std::optional<std::int32_t> degrees = NumberBefore(question, "°");
    switch (theme) {
    case 0: // the sum of the interior angles
        if (!sides)
            return {};
        return {Line("", InteriorSum(*sides))};
    case 1: { // one interior angle of a regular polygon
        if (!sides)
            return {};
        const Quantity sum = InteriorSum(*sides);
        return {Line("", sum), Line("", Over(Degrees(sum.Value), Number(*sides)))};
    }
    case 2: // one exterior angle of a regular polygon
        if (!sides)
            return {};
        return {Line("", Over(Degrees(360), Number(*sides)))};
    case 3: { // which polygon, from the sum
        if (!degrees)
            return {};
        const Quantity n = Named("n", *degrees / 180 + 2);
        const Quantity lessTwo = Minus(n, Number(2));
        return {Line("", Times(Degrees(180), InParentheses(lessTwo))), Line("", lessTwo), Line("", n)};
    }
    case 4: // which regular polygon, from one exterior angle
        if (!degrees)
            return {};
        return FromExterior(*degrees);
    case 5: { // which regular polygon, from one interior angle
        if (!degrees)
            return {};
        const Quantity exterior = Minus(Degrees(180), Degrees(*degrees));
        WorkingLines working{Line("", exterior)};
        working.push_back(FromExterior(exterior.Value).front());
        return working;
    }
    case 6: { // which regular polygon, from interior to exterior as k to 1
        std::optional<std::int32_t> k = NumberBefore(question, "倍");
        if (!k)
            k = NumberBefore(question, "：");
        if (!k)
            return {};
        const Quantity exterior = Over(Degrees(180), InParentheses(Plus(Number(*k), Number(1))));
        return {Line("外角は ", exterior), FromExterior(exterior.Value).front()};
    }
    default:
        return {};
    }
}

WorkingLines FigureWorking(const AngleFigure &figure)
{
    const auto n = static_cast<std::int32_t>(figure.Corners.size());
    const FigureCorner &unknown = figure.Corners[figure.Unknown];
    const std::string x = "∠x";
    // The given angles in order round the figure, from the corner after ∠x.
    std::vector<const FigureCorner *> given;
    given.reserve(figure.Corners.size() - 1);
    for (std::size_t k = 1; k < figure.Corners.size(); ++k)
        given.push_back(&figure.Corners[(figure.Unknown + k) % figure.Corners.size()]);

    WorkingLines working;
    std::vector<Quantity> terms;
    terms.reserve(given.size());
    if (figure.Theme == FigureTheme::Exterior) {
        const Quantity whole = Degrees(360);
        working.push_back("外角の和は " + whole.Text);
        for (const FigureCorner *corner : given)
            terms.push_back(Degrees(ShownAngle(*corner)));
        working.push_back(Line(x + "＝", Minus(whole, SumOf(terms))));
        return working;
    }

    for (const FigureCorner *corner : given) {
        if (!corner->Outside) {
            terms.push_back(Degrees(corner->Interior));
            continue;
        }
        const Quantity interior = Minus(Degrees(180), Degrees(ShownAngle(*corner)));
        working.push_back(Line("", interior));
        terms.push_back(Degrees(interior.Value));
    }
    const Quantity sum = InteriorSum(n);
    working.push_back(Line(PolygonName(n) + "の内角の和は ", sum));
    const Quantity rest = Minus(Degrees(sum.Value), SumOf(terms));
    if (!unknown.Outside) {
        working.push_back(Line(x + "＝", rest));
        return working;
    }
    // ∠x is an exterior angle: what the sum leaves is the interior angle beside it.
    working.push_back(Line(x + "ととなり合う内角は ", rest));
    working.push_back(Line(x + "＝", Minus(Degrees(180), Degrees(rest.Value))));
    return working;
}

std::vector<WorkingLines> BankWorkings(const QuestionBank &bank)
{
    std::vector<WorkingLines> workings;
    workings.reserve(BankEntries);
    for (std::size_t theme = 0; theme < ThemeCount; ++theme) {
        const ModeRun run = ModeTable[theme];
        for (std::int32_t entry = run.First; entry < run.First + run.Count; ++entry)
            workings.push_back(
                BankWorking(theme, bank.QuestionTexts[static_cast<std::size_t>(entry)].value_or("")));
    }
    return workings;
}

} // namespace drill
