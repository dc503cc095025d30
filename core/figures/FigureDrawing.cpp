/*
 * Flattens a polygon figure into points that its outline, lines and angles name by index, the
 * vertices first, so corner i is point i.
 */
#include "figures/FigureDrawing.h"

namespace drill {

FigureDrawing DrawingOf(const AngleFigure &figure)
{
    FigureDrawing drawing;
    const std::size_t n = figure.Corners.size();
    drawing.Points.reserve(2 * n);
    for (const FigureCorner &corner : figure.Corners)
        drawing.Points.push_back(corner.Vertex);
    for (std::size_t i = 0; i < n; ++i) {
        drawing.Outline.push_back(i);
        const FigureCorner &corner = figure.Corners[i];
        if (corner.Outside) {
            // The size read before the push is the index the extension's end then gets: in a
            // triangle, 3 for the first.
            drawing.Lines.push_back({i, drawing.Points.size()});
            drawing.Points.push_back(corner.ExtensionEnd);
        }
        drawing.Angles.push_back({i, corner.ArcFrom, corner.ArcTo, corner.ArcRadius, corner.Label,
                                  LabelText(figure, i), i == figure.Unknown});
    }
    return drawing;
}

} // namespace drill
