#include "figures/FigureDescription.h"

#include "working/QuestionNumbers.h"
#include "worksheet/WorksheetTexts.h"

#include <algorithm>
#include <cmath>

namespace drill {
namespace {

// Vertices this near the top one in height, in millimetres, look level with
// it: a top side the eye takes as flat.
constexpr double LevelTop = 1;

} // namespace

std::string FigureDescription(const AngleFigure &figure)
{
    namespace words = sheet::readAloud;
    const std::vector<FigureCorner> &corners = figure.Corners;
    const std::size_t n = corners.size();
    std::size_t top = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (corners[i].Vertex.Y < corners[top].Vertex.Y)
            top = i;
    std::size_t start = top;
    bool levelTop = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == top || corners[i].Vertex.Y - corners[top].Vertex.Y >= LevelTop)
            continue;
        levelTop = true;
        if (corners[i].Vertex.X < corners[start].Vertex.X)
            start = i;
    }
    // Clockwise as drawn, y downwards: the corners' order where its signed area is positive.
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const FigurePoint a = corners[i].Vertex;
        const FigurePoint b = corners[(i + 1) % n].Vertex;
        area += a.X * b.Y - b.X * a.Y;
    }
    const std::size_t step = area > 0 ? 1 : n - 1;

    std::string text = PolygonName(static_cast<std::int32_t>(n));
    text += words::OfFigure;
    const bool mixed = figure.Theme == FigureTheme::Mixed;
    if (!mixed)
        text += figure.Theme == FigureTheme::Exterior ? words::Exteriors : words::Interiors;
    text += levelTop ? words::FromTopLeft : words::FromTop;
    text += mixed ? words::Between : " ";
    for (std::size_t k = 0, i = start; k < n; ++k, i = (i + step) % n) {
        if (k > 0)
            text += words::Between;
        if (mixed)
            text += corners[i].Outside ? words::Exterior : words::Interior;
        text += i == figure.Unknown ? std::string(words::Unknown) : LabelText(figure, i);
    }
    text += words::End;
    return text;
}

std::string FigureDescription(const LineFigure &figure)
{
    namespace words = sheet::readAloud;
    const auto degrees = [&](std::size_t given) { return std::to_string(figure.Given[given]) + "\u00B0"; };
    std::string text;
    switch (figure.Form) {
    case LineForm::ExteriorFromInteriors:
        text.append(words::Triangle).append(words::TwoInteriors).append(degrees(0)).append(words::And);
        text.append(degrees(1)).append(words::XExteriorOfThird);
        break;
    case LineForm::InteriorFromExterior:
        text.append(words::Triangle).append(words::ExteriorIs).append(degrees(0));
        text.append(words::InteriorNotBeside).append(degrees(1)).append(words::XOtherNotBeside);
        break;
    case LineForm::AtBend:
        text.append(words::Parallels).append(words::AtFirstLine).append(degrees(0)).append(words::Between);
        text.append(words::AtSecondLine).append(degrees(1)).append(words::Between).append(words::XAtBend);
        break;
    case LineForm::AtFirstLine:
    case LineForm::AtSecondLine: {
        const bool first = figure.Form == LineForm::AtFirstLine;
        text.append(words::Parallels).append(words::AtBend).append(degrees(0)).append(words::Between);
        text.append(first ? words::AtSecondLine : words::AtFirstLine).append(degrees(1)).append(words::Between);
        text.append(first ? words::XAtFirstLine : words::XAtSecondLine);
        break;
    }
    case LineForm::AtDent: {
        // The outer corners, the apex first, each by where it stands against
        // the middle of the three, as drawn: the figure may be turned over or
        // laid on its side.
        const std::vector<FigurePoint> &points = figure.Drawing.Points;
        const FigurePoint middle{(points[0].X + points[1].X + points[2].X) / 3,
                                 (points[0].Y + points[1].Y + points[2].Y) / 3};
        text.append(words::Boomerang).append(words::OuterCorners);
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const double across = points[corner].X - middle.X;
            const double down = points[corner].Y - middle.Y;
            // A corner this far nearer the middle one way than the other is
            // told by the other alone: the apex 「上」, not 「右上」.
            const double plain = std::max(std::abs(across), std::abs(down)) / 3;
            if (std::abs(across) > plain)
                text.append(across < 0 ? words::Left : words::Right);
            if (std::abs(down) > plain)
                text.append(down < 0 ? words::Up : words::Down);
            text.append(" ").append(degrees(corner)).append(words::Between);
        }
        text.append(words::XAtDent);
        break;
    }
    }
    return text;
}

} // namespace drill
