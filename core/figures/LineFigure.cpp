#include "figures/LineFigure.h"

#include "figures/SketchLayout.h"
#include "worksheet/SheetRandom.h"

#include <optional>

namespace drill {
namespace {

using namespace figure;

std::string Degrees(std::int32_t value)
{
    return std::to_string(value) + "\u00B0";
}

// An angle's label: its value, or x where it is the one asked for.
SketchAngle Shown(std::size_t vertex, Wedge rays, std::int32_t value, bool unknown)
{
    return {vertex, rays, unknown ? std::string("x") : Degrees(value), unknown};
}

double Sine(std::int32_t degrees)
{
    return Heading(degrees).Y;
}

// The figure with its sketch laid out; nothing where the sketch does not lay out.
std::optional<LineFigure> LaidOut(LineFigure figure, const Sketch &sketch)
{
    std::optional<FigureDrawing> drawing = LayOutSketch(sketch);
    if (!drawing)
        return std::nullopt;
    figure.Drawing = std::move(*drawing);
    return figure;
}

// The limits the numbers are drawn within, in degrees, as textbooks pose
// them: no angle so narrow its label finds no room inside it.
constexpr std::int32_t LeastTriangleAngle = 30;
constexpr std::int32_t LargestTriangleAngle = 95;
constexpr std::int32_t LeastLineAngle = 25;
constexpr std::int32_t LargestLineAngle = 75;
constexpr std::int32_t LeastApex = 40;
constexpr std::int32_t LargestApex = 90;
constexpr std::int32_t LeastOuterCorner = 30;
constexpr std::int32_t LargestOuterCorner = 50;
// What the boomerang's dent leaves of a straight angle, 180° − ∠x: less,
// and the dent is too shallow to see; more, and it comes so near the outer
// corners that their labels cannot read as theirs.
constexpr std::int32_t LeastDentRest = 30;
constexpr std::int32_t LargestDentRest = 60;
// The height of a boomerang against its width, at most, that stands upright.
constexpr double TallestUpright = 1;
// How far past its triangle the extended side runs, against the side it extends.
constexpr double ExtensionShare = 0.55;
// How far ℓ and m run past the bent line, against the distance between them.
constexpr double LinesPastBend = 0.45;

// A triangle ABC, BC along the bottom, extended past C: ∠A＝α, ∠B＝β, the
// exterior angle at C α＋β.
std::optional<LineFigure> Triangle(std::mt19937 &engine)
{
    LineFigure figure;
    figure.Theme = FigureTheme::TriangleExterior;
    const std::int32_t alpha = DrawBetween(engine, LeastTriangleAngle, LargestTriangleAngle);
    const std::int32_t beta = DrawBetween(engine, LeastTriangleAngle, LargestTriangleAngle);
    const std::int32_t gamma = 180 - alpha - beta;
    if (gamma < LeastTriangleAngle)
        return std::nullopt;
    const std::int32_t exterior = alpha + beta;
    bool xAt[3] = {false, false, false}; // A, B, the exterior angle at C
    if (DrawBelow(engine, 2) == 0) {
        figure.Form = LineForm::ExteriorFromInteriors;
        figure.Given = {alpha, beta};
        figure.Answer = exterior;
        xAt[2] = true;
    } else {
        figure.Form = LineForm::InteriorFromExterior;
        const bool atB = DrawBelow(engine, 2) == 0;
        figure.Given = {exterior, atB ? alpha : beta};
        figure.Answer = atB ? beta : alpha;
        xAt[atB ? 1 : 0] = true;
    }

    Sketch sketch;
    // A, B, C, and the end of the side extended past C.
    sketch.Points = {(Sine(gamma) / Sine(alpha)) * Heading(beta), {0, 0}, {1, 0}, {1 + ExtensionShare, 0}};
    sketch.Outline = {0, 1, 2};
    sketch.Lines = {{2, 3}};
    sketch.Angles = {Shown(0, {180 + beta, 360 - gamma}, alpha, xAt[0]), Shown(1, {0, beta}, beta, xAt[1]),
                     Shown(2, {0, exterior}, exterior, xAt[2])};
    if (DrawBelow(engine, 2) == 1)
        Mirror(sketch);
    return LaidOut(std::move(figure), sketch);
}

// ℓ above m, both level, and a line from P on ℓ bent at Q to R on m, the
// bend to the right: the angle a at P between ℓ and PQ, b at R between m and
// RQ, both opening right, and a＋b at Q, opening left.
std::optional<LineFigure> Parallels(std::mt19937 &engine)
{
    LineFigure figure;
    figure.Theme = FigureTheme::Parallels;
    const std::int32_t a = DrawBetween(engine, LeastLineAngle, LargestLineAngle);
    const std::int32_t b = DrawBetween(engine, LeastLineAngle, LargestLineAngle);
    const std::int32_t bend = a + b;
    bool xAt[3] = {false, false, false}; // P, Q, R
    switch (DrawBelow(engine, 3)) {
    case 0:
        figure.Form = LineForm::AtBend;
        figure.Given = {a, b};
        figure.Answer = bend;
        xAt[1] = true;
        break;
    case 1:
        figure.Form = LineForm::AtFirstLine;
        figure.Given = {bend, b};
        figure.Answer = a;
        xAt[0] = true;
        break;
    default:
        figure.Form = LineForm::AtSecondLine;
        figure.Given = {bend, a};
        figure.Answer = b;
        xAt[2] = true;
        break;
    }

    // ℓ and m one apart; PQ and QR as long as each other.
    const double along = 1 / (Sine(a) + Sine(b));
    const Vec q{0, Sine(b) * along};
    const Vec p = q + along * Heading(180 - a);
    const Vec r = q + along * Heading(180 + b);
    const double left = std::min(p.X, r.X) - LinesPastBend;
    const double right = LinesPastBend;
    Sketch sketch;
    // ℓ's ends, m's ends, P, Q, R.
    sketch.Points = {{left, 1}, {right, 1}, {left, 0}, {right, 0}, p, q, r};
    sketch.Lines = {{0, 1}, {2, 3}, {4, 5}, {5, 6}};
    sketch.Angles = {Shown(4, {-a, 0}, a, xAt[0]), Shown(5, {180 - a, 180 + b}, bend, xAt[1]),
                     Shown(6, {0, b}, b, xAt[2])};
    const bool mirrored = DrawBelow(engine, 2) == 1;
    if (mirrored)
        Mirror(sketch);
    // The names by the lines' right-hand ends.
    sketch.Names = {{"\u2113", mirrored ? 0u : 1u, mirrored ? 1u : 0u}, {"m", mirrored ? 2u : 3u, mirrored ? 3u : 2u}};
    return LaidOut(std::move(figure), sketch);
}

// A triangle ABC, BC along the bottom but not drawn, with D inside it: the
// boomerang ABDC, a at A, b at B (between BA and BD), c at C, and at D the
// angle BDC, opening down, away from the shape: 180° − ∠DBC − ∠DCB.
std::optional<LineFigure> Boomerang(std::mt19937 &engine)
{
    LineFigure figure;
    figure.Theme = FigureTheme::Boomerang;
    figure.Form = LineForm::AtDent;
    const std::int32_t a = DrawBetween(engine, LeastApex, LargestApex);
    const std::int32_t b = DrawBetween(engine, LeastOuterCorner, LargestOuterCorner);
    const std::int32_t c = DrawBetween(engine, LeastOuterCorner, LargestOuterCorner);
    const std::int32_t rest = 180 - a - b - c; // ∠DBC＋∠DCB
    if (rest < LeastDentRest || rest > LargestDentRest)
        return std::nullopt;
    // The dent between B and C, neither side of it much steeper.
    const std::int32_t p = DrawBetween(engine, rest * 2 / 5, rest - rest * 2 / 5); // ∠DBC
    const std::int32_t q = rest - p;                                               // ∠DCB
    figure.Given = {a, b, c};
    figure.Answer = a + b + c;

    Sketch sketch;
    // A, B, C, D.
    sketch.Points = {(Sine(c + q) / Sine(a)) * Heading(b + p), {0, 0}, {1, 0},
                     (Sine(q) / Sine(180 - p - q)) * Heading(p)};
    sketch.Outline = {0, 1, 3, 2};
    sketch.Angles = {Shown(0, {180 + b + p, 360 - c - q}, a, false), Shown(1, {p, b + p}, b, false),
                     Shown(2, {180 - c - q, 180 - q}, c, false), Shown(3, {180 + p, 360 - q}, figure.Answer, true)};
    if (DrawBelow(engine, 2) == 1)
        Mirror(sketch);
    // A tall boomerang lies on its side, its dent to the left or the right:
    // the box is wider than it is tall, and the corners' labels need room.
    const bool turned = DrawBelow(engine, 2) == 1;
    if (sketch.Points[0].Y > TallestUpright)
        Turn(sketch, turned ? 90 : 270);
    return LaidOut(std::move(figure), sketch);
}

} // namespace

bool IsLineTheme(FigureTheme theme)
{
    return theme == FigureTheme::TriangleExterior || theme == FigureTheme::Parallels ||
           theme == FigureTheme::Boomerang;
}

LineFigure MakeLineFigure(FigureTheme theme, std::mt19937 &engine, FigureMaking making)
{
    for (;;) {
        std::optional<LineFigure> figure = theme == FigureTheme::TriangleExterior ? Triangle(engine)
                                           : theme == FigureTheme::Parallels      ? Parallels(engine)
                                                                                  : Boomerang(engine);
        if (!figure)
            continue;
        // Laid out either way, so that both take the same draws: only the
        // drawings that lay out are posed.
        if (making == FigureMaking::AnglesOnly)
            figure->Drawing = {};
        return std::move(*figure);
    }
}

std::vector<std::int32_t> FigureSignature(const LineFigure &figure)
{
    std::vector<std::int32_t> signature{static_cast<std::int32_t>(figure.Theme),
                                        static_cast<std::int32_t>(figure.Form)};
    signature.insert(signature.end(), figure.Given.begin(), figure.Given.end());
    return signature;
}

} // namespace drill
