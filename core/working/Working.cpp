#include "working/Working.h"

#include "drill/DrillMaker.h"
#include "working/QuestionNumbers.h"

#include <optional>

namespace drill {
namespace {

// The working's words, every one kept here: the page's font is cut to the
// characters of this file. Arrays, so that they join a std::string with 「+」.
namespace words {
constexpr char Unknown[] = "∠x";
constexpr char Exterior[] = "外角は ";
constexpr char ExteriorSum[] = "外角の和は ";
constexpr char InteriorSum[] = "の内角の和は ";          // after the polygon's name
constexpr char InteriorBeside[] = "ととなり合う内角は "; // after ∠x
// The figures of lines: each reason as the textbooks give it, then its equation.
constexpr char TriangleExterior[] = "三角形の外角は、それととなり合わない2つの内角の和に等しいから、";
constexpr char AlternateAngles[] = "平行線の錯角は等しいから、";
constexpr char Hence[] = "よって、";
constexpr char SameReason[] = "同じ理由で、";
// 「∠xの頂点を通り、…」, 「105°の角の頂点を通り、…」.
constexpr char AngleOf[] = "の角";
constexpr char ParallelThroughVertex[] = "の頂点を通り、ℓに平行な直線をひく。";
constexpr char SplitIntoTriangles[] = "∠xをつくる辺の1つを延長して、2つの三角形に分ける。";
constexpr char ExtendedSideExterior[] = "延長した辺がつくる外角は ";
} // namespace words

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

// ∠x, standing for the value the working finds for it.
Quantity UnknownAngle(std::int32_t value)
{
    return {std::string(words::Unknown), value, true};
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

// 「lead left＝right」: an equation the working states before it solves it.
std::string Equation(std::string_view lead, const Quantity &left, const Quantity &right)
{
    return std::string(lead) + left.Text + "＝" + right.Text;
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

// How many angles each form of a figure of lines gives.
std::size_t GivenCount(LineForm form)
{
    return form == LineForm::AtDent ? 3 : 2;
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
        return {Line(words::Exterior, exterior), FromExterior(exterior.Value).front()};
    }
    default:
        return {};
    }
}

WorkingLines FigureWorking(const AngleFigure &figure)
{
    const auto n = static_cast<std::int32_t>(figure.Corners.size());
    const FigureCorner &unknown = figure.Corners[figure.Unknown];
    const std::string x(words::Unknown);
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
        working.push_back(words::ExteriorSum + whole.Text);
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
    working.push_back(Line(PolygonName(n) + words::InteriorSum, sum));
    const Quantity rest = Minus(Degrees(sum.Value), SumOf(terms));
    if (!unknown.Outside) {
        working.push_back(Line(x + "＝", rest));
        return working;
    }
    // ∠x is an exterior angle: what the sum leaves is the interior angle beside it.
    working.push_back(Line(x + words::InteriorBeside, rest));
    working.push_back(Line(x + "＝", Minus(Degrees(180), Degrees(rest.Value))));
    return working;
}

WorkingLines FigureWorking(const LineFigure &figure)
{
    if (figure.Given.size() != GivenCount(figure.Form))
        return {};
    const std::vector<std::int32_t> &given = figure.Given;
    const std::string x(words::Unknown);
    switch (figure.Form) {
    case LineForm::ExteriorFromInteriors: // (a, b): x＝a＋b
        return {Line(words::TriangleExterior + x + "＝", Plus(Degrees(given[0]), Degrees(given[1])))};
    case LineForm::InteriorFromExterior: { // (c, a): x＋a＝c
        const Quantity c = Degrees(given[0]);
        const Quantity a = Degrees(given[1]);
        const Quantity found = Minus(c, a);
        return {Equation(words::TriangleExterior, Plus(UnknownAngle(found.Value), a), c),
                Line(words::Hence + x + "＝", found)};
    }
    case LineForm::AtBend: // (a, b): x＝a＋b, the parallel through ∠x's vertex
        return {x + words::ParallelThroughVertex,
                Line(words::AlternateAngles + x + "＝", Plus(Degrees(given[0]), Degrees(given[1])))};
    case LineForm::AtFirstLine:    // (c, b): c＝x＋b
    case LineForm::AtSecondLine: { // (c, a): c＝a＋x
        const Quantity c = Degrees(given[0]);
        const Quantity other = Degrees(given[1]);
        const Quantity found = Minus(c, other);
        const Quantity sum = figure.Form == LineForm::AtFirstLine ? Plus(UnknownAngle(found.Value), other)
                                                                  : Plus(other, UnknownAngle(found.Value));
        return {c.Text + words::AngleOf + words::ParallelThroughVertex,
                Equation(words::AlternateAngles, c, sum), Line(words::Hence + x + "＝", found)};
    }
    case LineForm::AtDent: { // (a, b, c): the exterior angle a＋b, then x＝(a＋b)＋c
        const Quantity first = Plus(Degrees(given[0]), Degrees(given[1]));
        return {std::string(words::SplitIntoTriangles),
                Line(std::string(words::TriangleExterior) + words::ExtendedSideExterior, first),
                Line(words::SameReason + x + "＝", Plus(Degrees(first.Value), Degrees(given[2])))};
    }
    }
    return {};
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
