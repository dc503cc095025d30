// A figure read back from its SVG text, as a browser would read it: the
// viewBox, the polygon's points, the lines, the arcs and the labels, each
// with the coordinates written in the text. Tests measure the drawing from
// these, not from the numbers the figure was made from.
#pragma once

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace svg {

struct Point {
    double X = 0;
    double Y = 0;
};

struct Line {
    Point From;
    Point To;
};

struct Arc {
    Point From;
    double RadiusX = 0;
    double RadiusY = 0;
    int LargeArc = -1;
    int Sweep = -1;
    Point To;
};

struct Label {
    Point At; // x, and y the baseline
    double FontSize = 0;
    bool Italic = false;
    bool Centred = false;
    std::string Text;
};

struct Figure {
    std::vector<double> ViewBox;
    std::vector<Point> Polygon;
    std::vector<Line> Lines;
    std::vector<Arc> Arcs;
    std::vector<Label> Labels;
    std::vector<std::string> Elements; // every element's name, in order
};

// The value of an attribute in an element's opening tag, if it is there.
inline std::optional<std::string> Attribute(std::string_view tag, std::string_view name)
{
    std::string key = " ";
    key.append(name).append("=\"");
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::size_t from = at + key.size();
    return std::string(tag.substr(from, tag.find('"', from) - from));
}

inline std::vector<double> Numbers(const std::string &text)
{
    std::string spaced = text;
    for (char &c : spaced)
        if (c == ',')
            c = ' ';
    std::istringstream in(spaced);
    std::vector<double> numbers;
    for (double value; in >> value;)
        numbers.push_back(value);
    return numbers;
}

inline double Number(std::string_view tag, std::string_view name)
{
    const std::vector<double> numbers = Numbers(Attribute(tag, name).value_or(""));
    return numbers.size() == 1 ? numbers[0] : -1e9;
}

// The figure in the text; an arc's path must be "M x y A rx ry 0 large sweep x y".
inline Figure Read(std::string_view text)
{
    Figure figure;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        if (text.substr(at + 1, 1) == "/")
            continue;
        const std::size_t end = text.find('>', at);
        const std::string_view tag = text.substr(at, end - at);
        const std::string_view name = tag.substr(1, tag.find_first_of(" />", 1) - 1);
        figure.Elements.emplace_back(name);
        if (name == "svg") {
            figure.ViewBox = Numbers(Attribute(tag, "viewBox").value_or(""));
        } else if (name == "polygon") {
            const std::vector<double> numbers = Numbers(Attribute(tag, "points").value_or(""));
            for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
                figure.Polygon.push_back({numbers[i], numbers[i + 1]});
        } else if (name == "line") {
            figure.Lines.push_back(
                {{Number(tag, "x1"), Number(tag, "y1")}, {Number(tag, "x2"), Number(tag, "y2")}});
        } else if (name == "path") {
            std::string d = Attribute(tag, "d").value_or("");
            Arc arc;
            if (d.starts_with("M ") && d.find(" A ") != std::string::npos) {
                d[0] = ' ';
                d[d.find(" A ") + 1] = ' ';
                const std::vector<double> n = Numbers(d);
                if (n.size() == 9 && n[4] == 0) {
                    arc = {{n[0], n[1]},           n[2],        n[3], static_cast<int>(n[5]),
                           static_cast<int>(n[6]), {n[7], n[8]}};
                }
            }
            figure.Arcs.push_back(arc);
        } else if (name == "text") {
            Label label;
            label.At = {Number(tag, "x"), Number(tag, "y")};
            label.FontSize = Number(tag, "font-size");
            label.Italic = Attribute(tag, "font-style") == "italic";
            label.Centred = Attribute(tag, "text-anchor") == "middle";
            label.Text = std::string(text.substr(end + 1, text.find('<', end) - end - 1));
            figure.Labels.push_back(label);
        }
    }
    return figure;
}

} // namespace svg
