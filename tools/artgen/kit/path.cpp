/*
 * Builds outlines as lists of steps and turns short path texts into them. The shape functions
 * chain a few primitives, of which arc carries the round ones by way of polar and curveTo. Each
 * step holds three points and ends at the last of them, which is where the reader finds its pen
 * for H, V and Q. A path therefore has to be built in drawing order, and a stroke starts with a
 * move, which lineTo supplies by itself when none is open.
 */
#include "artgen/kit/path.h"

#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace glyphspin::artgen {
namespace {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

class PathReader {
public:
    explicit PathReader(std::string_view text) : in_(std::string(text)) {}

    Path read() {
        // Reading a character skips white space, and the loop ends when the text runs out. Each
        // command needs its own letter: in "M 0 0 10 10" the second pair would be read as an
        // unknown command "1".
        for (char command = 0; in_ >> command;) {
            readCommand(command);
            // A last number that ends the text sets only the end flag, not the failure flag, so a
            // complete path passes this test.
            if (!in_) throw std::runtime_error("a number is missing in the path " + in_.str());
        }
        return path_;
    }

private:
    float number() {
        float value = 0;
        in_ >> value;
        return value;
    }
    // Braces evaluate from left to right, so x is read before y. Plain function arguments have no
    // such order, which is why the commands below read into named values first.
    Point point() { return {number(), number()}; }
    Point pen() const { return path_.steps().empty() ? Point{} : path_.steps().back().points[2]; }

    void readCommand(char command) {
        switch (command) {
            case 'M': path_.moveTo(point()); break;
            case 'L': path_.lineTo(point()); break;
            case 'H': path_.lineTo({number(), pen().y}); break;
            case 'V': path_.lineTo({pen().x, number()}); break;
            case 'Z': path_.close(); break;
            // The canvas steps know only cubic curves, so the one handle is split in two, each two
            // thirds of the way from an end to it. From 0,0 by 30,30 to 60,0 the handles become
            // 20,20 and 40,20.
            case 'Q': {
                const Point handle = point(), to = point();
                path_.curveTo((pen() + handle * 2) * (1.F / 3), (to + handle * 2) * (1.F / 3), to);
                break;
            }
            case 'C': {
                const Point first = point(), second = point();
                path_.curveTo(first, second, point());
                break;
            }
            case 'O': {
                const Point centre = point();
                path_.add(Path::circle(centre, number()));
                break;
            }
            case 'E': {
                const Point centre = point(), radii = point();
                path_.add(Path::ellipse(Box::around(centre, {2 * radii.x, 2 * radii.y})));
                break;
            }
            case 'R': {
                const Box box{number(), number(), number(), number()};
                path_.add(Path::rounded(box, number()));
                break;
            }
            // Built on an empty path, so the arc opens with a move. Calling arc on path_ itself
            // would draw a line from the pen to it.
            case 'A': {
                const Point centre = point();
                const float radius = number(), from = number();
                path_.add(Path().arc(centre, radius, from, number()));
                break;
            }
            default: throw std::runtime_error("unknown command in the path " + in_.str());
        }
    }

    std::istringstream in_;
    Path path_;
};

}  // namespace

Point polar(Point centre, float radius, float degrees) {
    return centre +
           Point{std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)} * radius;
}

Path::Path(Box box)
    : Path(polygon(
          {box.topLeft(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}})) {}

Path Path::rounded(Box box, float radius) {
    // No corner may take more than half the shorter side: a 40 by 10 box asked for 12 gets 5. The
    // inner max keeps the upper limit from falling below zero, which std::clamp does not allow.
    radius = std::clamp(radius, 0.F, std::max(0.F, std::min(box.width, box.height) / 2));
    return rounded(box, radius, radius);
}

Path Path::rounded(Box box, float topRadius, float bottomRadius) {
    // The corners of the inset boxes are the centres of the corner arcs. The arcs run clockwise,
    // and the straight sides come from arc joining itself to the path; close adds the left one.
    // The radii are not limited here.
    const Box top = box.inset(topRadius);
    const Box bottom = box.inset(bottomRadius);
    return Path()
        .arc(top.topLeft(), topRadius, 180, 270)
        .arc({top.right(), top.y}, topRadius, 270, 360)
        .arc({bottom.right(), bottom.bottom()}, bottomRadius, 0, 90)
        .arc({bottom.x, bottom.bottom()}, bottomRadius, 90, 180)
        .close();
}

Path Path::circle(Point centre, float radius) {
    return Path().arc(centre, radius, 0, 360).close();
}

Path Path::ellipse(Box box) {
    return circle({}, 0.5F).transformed(Transform::translation(box.centre()) *
                                        Transform::scaling(box.width, box.height));
}

Path Path::line(std::initializer_list<Point> points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path Path::polygon(std::initializer_list<Point> points) {
    return line(points).close();
}

Path Path::star(Point centre, float outer, float inner, int points) {
    Path path;
    // Corners alternate between the two radii, starting at the top because of the -90. Five points
    // give ten corners, 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i) {
        path.lineTo(polar(centre, i % 2 == 0 ? outer : inner, 180.F * i / points - 90));
    }
    return path.close();
}

Path Path::parse(std::string_view text) {
    return PathReader(text).read();
}

Path& Path::moveTo(Point to) {
    steps_.push_back({Verb::Move, {to, to, to}});
    return *this;
}

Path& Path::lineTo(Point to) {
    // After a close, or on an empty path, there is no open stroke to extend, so the line becomes
    // the start of a new one.
    if (steps_.empty() || steps_.back().verb == Verb::Close) return moveTo(to);
    steps_.push_back({Verb::Line, {to, to, to}});
    return *this;
}

Path& Path::curveTo(Point first, Point second, Point to) {
    // Adds no move of its own, so the caller must have started the stroke.
    steps_.push_back({Verb::Curve, {first, second, to}});
    return *this;
}

Path& Path::arc(Point centre, float radius, float fromDegrees, float toDegrees) {
    lineTo(polar(centre, radius, fromDegrees));
    // A cubic curve follows a circle closely for up to a quarter turn.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    // Keeps its sign, so an arc whose end angle is the smaller runs anticlockwise. At least one
    // piece is made, which avoids dividing by zero when the angles are equal.
    const float sweep = (toDegrees - fromDegrees) / pieces;
    // The handle length that makes a cubic follow a circle: for a quarter turn of radius 10 it is
    // about 5.52.
    const float handle = radius * 4 / 3 * std::tan(sweep * radiansPerDegree / 4);
    for (int i = 0; i < pieces; ++i) {
        const float from = fromDegrees + sweep * i;
        const Point end = polar(centre, radius, from + sweep);
        // Both handles lie on the tangents, forward from the start of the piece and back from its
        // end.
        curveTo(polar(polar(centre, radius, from), handle, from + 90), polar(end, handle, from + sweep - 90),
                end);
    }
    return *this;
}

Path& Path::close() {
    if (!steps_.empty()) {
        const Point pen = steps_.back().points[2];
        // Repeats the last point, so that the close neither stretches the bounds nor moves the
        // pen.
        steps_.push_back({Verb::Close, {pen, pen, pen}});
    }
    return *this;
}

Path& Path::add(const Path& other) {
    // The other path must not be this one, as a vector cannot insert a range of itself. Its steps
    // keep their own moves and are not joined to this path.
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Path Path::transformed(const Transform& transform) const {
    Path result = *this;
    for (Step& step : result.steps_) {
        for (Point& point : step.points) point = transform(point);
    }
    return result;
}

Box Path::bounds() const {
    if (steps_.empty()) return {};
    // Starts from a real point, since an empty box at the origin would pull the origin into the
    // result.
    Box box = Box::around(steps_.front().points[0], {});
    for (const Step& step : steps_) {
        for (const Point point : step.points) box = box.united(Box::around(point, {}));
    }
    return box;
}

}  // namespace glyphspin::artgen
