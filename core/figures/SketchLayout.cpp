#include "figures/SketchLayout.h"

#include "figures/LabelGeometry.h"

#include <algorithm>
#include <cmath>

namespace drill::figure {
namespace {

using Style = FigureStyle;

constexpr double Edge = 0.4;          // between anything drawn and the box's edge
constexpr double RaysClearance = 0.5; // between a label and the rays of its own angle
constexpr double ClearOfLines = 0.5;  // between a label or a name and any line
constexpr double ClearOfArcs = 0.4;   // between a label or a name and any arc
constexpr double LabelsApart = 0.6;
constexpr double ArcGap = Style::ArcRadius + ClearOfArcs + 0.2;
constexpr double NameGap = 1; // between a line's end and its name
// The rule's 0.8 of the way, less what rounding the coordinates could add.
constexpr double NearerOwnVertex = 0.79;
// The margins tried round the points, in millimetres: the narrower first, for
// the larger figure, whose labels inside it have the more room; the wider
// leaves more to those outside it.
constexpr std::array<double, 2> Margins{2, 3};
// Headings tried off an angle's bisector, each side, in degrees apart.
constexpr std::int32_t HeadingStep = 4;
// Distances tried beyond the nearest a label's box keeps clear of its rays.
constexpr std::array<double, 4> FartherOut{0, 1, 2.5, 4};

struct Segment {
    Vec From;
    Vec To;
};

struct Arc {
    Vec Vertex;
    Wedge Rays;
};

// Whether a point lies on a segment, away from its ends.
bool Within(Vec p, const Segment &segment)
{
    const Vec along = segment.To - segment.From;
    const double length = Length(along);
    const double t = Dot(p - segment.From, along) / (length * length);
    return t > 1e-6 && t < 1 - 1e-6 && std::abs(Cross(along, p - segment.From)) / length < 1e-6;
}

// The box's nearest approach to an arc, read at every few degrees along it.
bool NearArc(const Box &box, const Arc &arc, double gap)
{
    if (Distance(box, arc.Vertex) > Style::ArcRadius + gap)
        return false;
    for (std::int32_t d = arc.Rays.From;; d = std::min(d + 5, arc.Rays.To)) {
        if (Distance(box, arc.Vertex + Style::ArcRadius * Heading(d)) < gap)
            return true;
        if (d == arc.Rays.To)
            return false;
    }
}

struct Frame {
    std::vector<Vec> Points; // in millimetres, y upwards, inside the box
    std::vector<Segment> Segments;
    std::vector<Vec> Nodes; // where drawn lines end or cross, two rays or more
    std::vector<Arc> Arcs;
    std::vector<Box> Names;
};

class Placing {
public:
    explicit Placing(const Frame &frame) : frame_(frame) {}
    explicit Placing(const Frame &&) = delete; // it keeps the frame it is given

    bool Clear(const Box &box) const
    {
        if (box.Centre.X - box.HalfWidth < Edge || box.Centre.X + box.HalfWidth > Style::Width - Edge ||
            box.Centre.Y - box.HalfHeight < Edge || box.Centre.Y + box.HalfHeight > Style::Height - Edge)
            return false;
        for (const Segment &segment : frame_.Segments)
            if (Near(box, segment.From, segment.To, ClearOfLines))
                return false;
        for (const Arc &arc : frame_.Arcs)
            if (NearArc(box, arc, ClearOfArcs))
                return false;
        for (const Box &name : frame_.Names)
            if (Overlap(box, name, LabelsApart))
                return false;
        for (const Box &label : placed_)
            if (Overlap(box, label, LabelsApart))
                return false;
        return true;
    }

    // Whether a label at `centre` reads as the angle at `vertex`: no other
    // point where lines meet within 1/0.8 of its distance from it.
    bool ReadsAsOwn(Vec centre, Vec vertex) const
    {
        const double own = Length(centre - vertex);
        for (const Vec node : frame_.Nodes)
            if ((node.X != vertex.X || node.Y != vertex.Y) && own > NearerOwnVertex * Length(centre - node))
                return false;
        return true;
    }

    // The angle's label at the nearest spot to its vertex, off its bisector
    // the least, that is clear and reads as its own.
    std::optional<Box> Place(const SketchAngle &angle)
    {
        const std::array<double, 2> size = LabelHalfSize(angle.Text);
        const Vec vertex = frame_.Points[angle.Vertex];
        const Wedge rays = angle.Rays;
        const LabelRoom room(rays, size[0], size[1], RaysClearance, ArcGap);
        struct Spot {
            double Cost;
            Vec Centre;
        };
        std::vector<Spot> spots;
        const auto tryHeading = [&](Vec heading, double offBisector) {
            const double nearest = room.Along(heading);
            for (const double farther : FartherOut)
                spots.push_back({nearest + farther + 0.05 * offBisector, vertex + (nearest + farther) * heading});
        };
        tryHeading(Normalised(Heading(rays.From) + Heading(rays.To)), 0);
        const std::int32_t middle = rays.From + (rays.To - rays.From) / 2;
        for (std::int32_t off = HeadingStep; off < (rays.To - rays.From) / 2; off += HeadingStep) {
            tryHeading(Heading(middle - off), off);
            tryHeading(Heading(middle + off), off);
        }
        std::sort(spots.begin(), spots.end(), [](const Spot &a, const Spot &b) { return a.Cost < b.Cost; });
        for (const Spot &spot : spots) {
            const Box box{spot.Centre, size[0], size[1]};
            if (ReadsAsOwn(spot.Centre, vertex) && Clear(box)) {
                placed_.push_back(box);
                return box;
            }
        }
        return std::nullopt;
    }

private:
    const Frame &frame_;
    std::vector<Box> placed_;
};

std::optional<Frame> FrameAt(const Sketch &sketch, double margin)
{
    Vec low = sketch.Points.front();
    Vec high = low;
    for (const Vec p : sketch.Points) {
        low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
        high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
    }
    // The names stand past their lines' ends: room for them along the width.
    double nameRoom = 0;
    for (const SketchName &name : sketch.Names)
        nameRoom = std::max(nameRoom, NameGap + 2 * LabelHalfSize(name.Text)[0]);
    const double width = Style::Width - 2 * margin - nameRoom;
    const double height = Style::Height - 2 * margin;
    if (width <= 0 || height <= 0)
        return std::nullopt;
    const double scale = std::min(width / (high.X - low.X), height / (high.Y - low.Y));
    const Vec shift{(Style::Width - nameRoom - scale * (high.X - low.X)) / 2 - scale * low.X,
                    (Style::Height - scale * (high.Y - low.Y)) / 2 - scale * low.Y};

    Frame frame;
    for (const Vec p : sketch.Points)
        frame.Points.push_back(shift + scale * p);
    const auto &at = frame.Points;
    for (std::size_t i = 0; i < sketch.Outline.size(); ++i)
        frame.Segments.push_back({at[sketch.Outline[i]], at[sketch.Outline[(i + 1) % sketch.Outline.size()]]});
    for (const auto &[from, to] : sketch.Lines)
        frame.Segments.push_back({at[from], at[to]});
    for (const Vec p : at) {
        std::int32_t rays = 0;
        for (const Segment &segment : frame.Segments) {
            if ((segment.From.X == p.X && segment.From.Y == p.Y) || (segment.To.X == p.X && segment.To.Y == p.Y))
                ++rays;
            else if (Within(p, segment))
                rays += 2;
        }
        if (rays >= 2)
            frame.Nodes.push_back(p);
    }
    for (const SketchAngle &angle : sketch.Angles)
        frame.Arcs.push_back({at[angle.Vertex], angle.Rays});
    // Each name clear of the lines and arcs, checked before the names join
    // the frame; the labels are then placed clear of them.
    const Placing names(frame);
    for (const SketchName &name : sketch.Names) {
        const std::array<double, 2> size = LabelHalfSize(name.Text);
        const Vec along = Normalised(at[name.Point] - at[name.From]);
        const double reach = size[0] * std::abs(along.X) + size[1] * std::abs(along.Y);
        const Box box{at[name.Point] + (NameGap + reach) * along, size[0], size[1]};
        if (!names.Clear(box))
            return std::nullopt;
        frame.Names.push_back(box);
    }
    return frame;
}

FigurePoint InSvg(Vec p)
{
    return {p.X, Style::Height - p.Y};
}

} // namespace

void Mirror(Sketch &sketch)
{
    for (Vec &p : sketch.Points)
        p.X = -p.X;
    for (SketchAngle &angle : sketch.Angles)
        angle.Rays = {180 - angle.Rays.To, 180 - angle.Rays.From};
}

void Turn(Sketch &sketch, std::int32_t degrees)
{
    const Vec turn = Heading(degrees);
    for (Vec &p : sketch.Points)
        p = {p.X * turn.X - p.Y * turn.Y, p.X * turn.Y + p.Y * turn.X};
    for (SketchAngle &angle : sketch.Angles)
        angle.Rays = {angle.Rays.From + degrees, angle.Rays.To + degrees};
}

std::optional<FigureDrawing> LayOutSketch(const Sketch &sketch)
{
    // The narrowest angles choose first: they have the fewest spots.
    std::vector<std::size_t> order(sketch.Angles.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const Wedge &x = sketch.Angles[a].Rays;
        const Wedge &y = sketch.Angles[b].Rays;
        return x.To - x.From < y.To - y.From;
    });
    for (const double margin : Margins) {
        const std::optional<Frame> frame = FrameAt(sketch, margin);
        if (!frame)
            continue;
        Placing placing(*frame);
        std::vector<Box> labels(sketch.Angles.size());
        bool placed = true;
        for (const std::size_t i : order) {
            const std::optional<Box> box = placing.Place(sketch.Angles[i]);
            if (!box) {
                placed = false;
                break;
            }
            labels[i] = *box;
        }
        if (!placed)
            continue;

        FigureDrawing drawing;
        for (const Vec p : frame->Points)
            drawing.Points.push_back(InSvg(p));
        drawing.Outline = sketch.Outline;
        drawing.Lines = sketch.Lines;
        for (std::size_t i = 0; i < sketch.Angles.size(); ++i) {
            const SketchAngle &angle = sketch.Angles[i];
            const Vec vertex = frame->Points[angle.Vertex];
            drawing.Angles.push_back({angle.Vertex, InSvg(vertex + Style::ArcRadius * Heading(angle.Rays.From)),
                                      InSvg(vertex + Style::ArcRadius * Heading(angle.Rays.To)), Style::ArcRadius,
                                      InSvg(labels[i].Centre), angle.Text, angle.Unknown});
        }
        for (std::size_t i = 0; i < sketch.Names.size(); ++i)
            drawing.Names.push_back({sketch.Names[i].Text, InSvg(frame->Names[i].Centre)});
        return drawing;
    }
    return std::nullopt;
}

} // namespace drill::figure
