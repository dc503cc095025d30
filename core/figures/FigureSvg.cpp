#include "figures/FigureSvg.h"

#include <cmath>

namespace drill {
namespace {

using Style = FigureStyle;

// A length in millimetres to 0.01 mm, without trailing zeros: "12.3", "7".
void AppendMillimetres(std::string &svg, double value)
{
    long long hundredths = std::llround(value * 100);
    // The characters from the last, trailing zeros after the point left out.
    char text[24];
    char *first = text + sizeof text;
    const bool negative = hundredths < 0;
    if (negative)
        hundredths = -hundredths;
    if (const long long rest = hundredths % 100; rest != 0) {
        if (rest % 10 != 0)
            *--first = static_cast<char>('0' + rest % 10);
        *--first = static_cast<char>('0' + rest / 10);
        *--first = '.';
    }
    long long whole = hundredths / 100;
    do {
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative)
        *--first = '-';
    svg.append(first, static_cast<std::size_t>(text + sizeof text - first));
}

void AppendAttribute(std::string &svg, const char *name, double value)
{
    svg.append(" ").append(name).append("=\"");
    AppendMillimetres(svg, value);
    svg += '"';
}

void AppendPoint(std::string &svg, FigurePoint point)
{
    AppendMillimetres(svg, point.X);
    svg += ' ';
    AppendMillimetres(svg, point.Y);
}

// A text centred on its point: the baseline sits below the centre by half of
// what the text reaches above it less what it reaches below.
void AppendText(std::string &svg, FigurePoint centre, const std::string &text, bool italic)
{
    const double baseline = (Style::Ascent - Style::Descent) * Style::FontSize / 2;
    svg += "<text";
    AppendAttribute(svg, "x", centre.X);
    AppendAttribute(svg, "y", centre.Y + baseline);
    AppendAttribute(svg, "font-size", Style::FontSize);
    svg += " font-family=\"sans-serif\" text-anchor=\"middle\"";
    if (italic)
        svg += " font-style=\"italic\"";
    svg += '>';
    svg += text;
    svg += "</text>\n";
}

} // namespace

std::string FigureSvg(const FigureDrawing &drawing)
{
    const std::vector<FigurePoint> &points = drawing.Points;
    std::string svg;
    svg.reserve(2048);
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    AppendMillimetres(svg, Style::Width);
    svg += ' ';
    AppendMillimetres(svg, Style::Height);
    svg += "\" width=\"";
    AppendMillimetres(svg, Style::Width);
    svg += "mm\" height=\"";
    AppendMillimetres(svg, Style::Height);
    svg += "mm\">\n";
    if (!drawing.Outline.empty()) {
        svg += "<polygon points=\"";
        for (std::size_t i = 0; i < drawing.Outline.size(); ++i) {
            if (i > 0)
                svg += ' ';
            const FigurePoint corner = points[drawing.Outline[i]];
            AppendMillimetres(svg, corner.X);
            svg += ',';
            AppendMillimetres(svg, corner.Y);
        }
        svg += "\" fill=\"white\" stroke=\"black\" stroke-width=\"0.3\" stroke-linejoin=\"round\"/>\n";
    }

    for (const auto &[from, to] : drawing.Lines) {
        svg += "<line";
        AppendAttribute(svg, "x1", points[from].X);
        AppendAttribute(svg, "y1", points[from].Y);
        AppendAttribute(svg, "x2", points[to].X);
        AppendAttribute(svg, "y2", points[to].Y);
        svg += " stroke=\"black\" stroke-width=\"0.3\"/>\n";
    }

    for (const DrawnAngle &angle : drawing.Angles) {
        // The arc turns the short way from one ray to the other; in SVG's
        // frame that is clockwise, the sweep flag 1, when the cross product
        // of the two rays is positive.
        const FigurePoint vertex = points[angle.Vertex];
        const double cross = (angle.ArcFrom.X - vertex.X) * (angle.ArcTo.Y - vertex.Y) -
                             (angle.ArcFrom.Y - vertex.Y) * (angle.ArcTo.X - vertex.X);
        svg += "<path d=\"M ";
        AppendPoint(svg, angle.ArcFrom);
        svg += " A ";
        AppendPoint(svg, {angle.ArcRadius, angle.ArcRadius});
        svg += cross > 0 ? " 0 0 1 " : " 0 0 0 ";
        AppendPoint(svg, angle.ArcTo);
        svg += "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.2\"/>\n";
    }

    for (const DrawnAngle &angle : drawing.Angles)
        AppendText(svg, angle.Label, angle.Text, angle.Unknown);
    for (const DrawnName &name : drawing.Names)
        AppendText(svg, name.At, name.Text, true);
    svg += "</svg>\n";
    return svg;
}

std::string FigureSvg(const AngleFigure &figure)
{
    return FigureSvg(DrawingOf(figure));
}

} // namespace drill
