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

} // namespace

std::string FigureSvg(const AngleFigure &figure)
{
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
    svg += "mm\">\n<polygon points=\"";
    for (std::size_t i = 0; i < figure.Corners.size(); ++i) {
        if (i > 0)
            svg += ' ';
        AppendMillimetres(svg, figure.Corners[i].Vertex.X);
        svg += ',';
        AppendMillimetres(svg, figure.Corners[i].Vertex.Y);
    }
    svg += "\" fill=\"white\" stroke=\"black\" stroke-width=\"0.3\" stroke-linejoin=\"round\"/>\n";

    for (const FigureCorner &corner : figure.Corners) {
        if (!corner.Outside)
            continue;
        svg += "<line";
        AppendAttribute(svg, "x1", corner.Vertex.X);
        AppendAttribute(svg, "y1", corner.Vertex.Y);
        AppendAttribute(svg, "x2", corner.ExtensionEnd.X);
        AppendAttribute(svg, "y2", corner.ExtensionEnd.Y);
        svg += " stroke=\"black\" stroke-width=\"0.3\"/>\n";
    }

    for (const FigureCorner &corner : figure.Corners) {
        // The arc turns the short way from one ray to the other; in SVG's
        // frame that is clockwise, the sweep flag 1, when the cross product
        // of the two rays is positive.
        const double cross = (corner.ArcFrom.X - corner.Vertex.X) * (corner.ArcTo.Y - corner.Vertex.Y) -
                             (corner.ArcFrom.Y - corner.Vertex.Y) * (corner.ArcTo.X - corner.Vertex.X);
        svg += "<path d=\"M ";
        AppendPoint(svg, corner.ArcFrom);
        svg += " A ";
        AppendPoint(svg, {corner.ArcRadius, corner.ArcRadius});
        svg += cross > 0 ? " 0 0 1 " : " 0 0 0 ";
        AppendPoint(svg, corner.ArcTo);
        svg += "\" fill=\"none\" stroke=\"black\" stroke-width=\"0.2\"/>\n";
    }

    // The label's box is centred on its point: the baseline sits below the
    // centre by half of what the text reaches above it less what it reaches below.
    const double baseline = (Style::Ascent - Style::Descent) * Style::FontSize / 2;
    for (std::size_t i = 0; i < figure.Corners.size(); ++i) {
        const FigurePoint label = figure.Corners[i].Label;
        svg += "<text";
        AppendAttribute(svg, "x", label.X);
        AppendAttribute(svg, "y", label.Y + baseline);
        AppendAttribute(svg, "font-size", Style::FontSize);
        svg += " font-family=\"sans-serif\" text-anchor=\"middle\"";
        if (i == figure.Unknown)
            svg += " font-style=\"italic\"";
        svg += '>';
        svg += LabelText(figure, i);
        svg += "</text>\n";
    }
    svg += "</svg>\n";
    return svg;
}

} // namespace drill
