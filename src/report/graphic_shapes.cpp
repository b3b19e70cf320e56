#include "report/graphic_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "common/index_sort.h"
#include "common/rounding.h"
#include "geometry/point_transforms.h"
#include "report/graphic_block.h"
#include "report/label_places.h"
#include "report/plot_file.h"
#include "text/stream_print.h"

namespace {

constexpr double Degree = Geometry_Pi / 180;
constexpr int Circle_Points = 32;
constexpr int Sector_Grid_Steps = 64;

// Start and end angle of an arc (radians): the start is brought to [0, 2pi) by whole turns and
// the end past the start. Angles that are not finite give false: there is no arc to draw. Far
// beyond a few turns the remainder is taken first, so that the turn-by-turn steps always end.
bool Normalise_Arc_Angles(double& s, double& e) {
    if (!All_Finite({s, e})) return false;
    constexpr double Far = 1e6 * Geometry_Two_Pi;
    if (s < -Far) s = std::fmod(s, Geometry_Two_Pi);
    while (s < 0) s += Geometry_Two_Pi;
    if (e < s - Far) e = s - std::fmod(s - e, Geometry_Two_Pi);
    while (e < s) e += Geometry_Two_Pi;
    return true;
}

// The cosine and sine of an angle of a circle's grid.
struct Grid_Angle {
    double cos, sin;
};

// The corners of a filled circle: k * pi / 16, taken once for all circles.
const std::array<Grid_Angle, Circle_Points>& Circle_Grid() {
    static const auto grid = [] {
        std::array<Grid_Angle, Circle_Points> g{};
        for (int k = 0; k < Circle_Points; ++k) {
            const double a = k * Geometry_Pi / 16;
            g[k] = {std::cos(a), std::sin(a)};
        }
        return g;
    }();
    return grid;
}

// The chord ends of an arc (model points, not yet turned) in order, each handed to point; within
// a plot group when a plot file is open. The ends lie on a grid from 0 in equal steps (fine up to
// a half turn, coarse beyond), up to two turns; the angles are summed step by step (not k times
// the step), which fixes where the chord ends fall.
template <class Point>
void For_Arc_Points(double cx, double cy, double diameter, double start, double sweep, Point&& point) {
    const double r = diameter / 2;
    double s = start * Degree;
    double e = s + sweep * Degree;
    if (!Normalise_Arc_Angles(s, e)) return;
    const bool plot = Plot_Is_Open();
    if (plot) Plot_Open_Group();
    point(cx + r * std::cos(s), cy + r * std::sin(s));
    // Grid angles inside the arc become chord ends.
    const double step = sweep <= 180 ? Geometry_Pi / 32 : Geometry_Pi / 16;
    for (double a = 0; a < 2 * Geometry_Two_Pi; a += step) {
        if (s < a && a <= e) point(cx + r * std::cos(a), cy + r * std::sin(a));
        // The grid ends at the end angle up to 5 decimals; far before it the rounding is negative.
        if (a - e > -1e-4 && Round_To_Decimals(a - e, 5) >= 0) break;
    }
    point(cx + r * std::cos(e), cy + r * std::sin(e));
    if (plot) Plot_Close_Group();
}

// One end of a line of command 1: the model point turned by the block's rotation and its point on
// paper.
struct Line_End {
    double x = 0, y = 0;   // turned
    double X = 0, Y = 0;   // on paper
    bool finite = false;   // both coordinates on paper finite: else no line ends here
};

// Lines each from the end of the one before (the chords of an arc, a polyline): each point widens
// the extents and is turned once, and ends the line from the point before.
struct Line_Chain {
    Line_End last;
    bool started = false;
};

void Chain_Line_To(Line_Chain& chain, double x, double y) {
    const Graphic_Block_State& g = Graphic_State;
    Widen_Extents(x, y);
    Turn_Point(x, y);
    Line_End e{x, y, x * g.x_scale, y * g.y_scale};
    e.finite = std::isfinite(e.X) && std::isfinite(e.Y);
    const Line_End& a = chain.last;
    if (chain.started && a.finite && e.finite) {
        Print_Coordinates(g.stream, " 1 ", {{a.X, a.Y, e.X, e.Y}}, "\n");
        Plot_Write_Line(a.x, a.y, e.x, e.y);
        Note_Graphic_Segment(a.X, a.Y, e.X, e.Y, g.line_width);
    }
    chain.last = e;
    chain.started = true;
}

// The box round points on paper (x, y pairs) for the drawing extent.
void Note_Area(std::span<const double> points) {
    if (points.size() < 2) return;
    Paper_Box b{points[0], points[1], points[0], points[1]};
    for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
        b.x0 = std::min(b.x0, points[k]);
        b.x1 = std::max(b.x1, points[k]);
        b.y0 = std::min(b.y0, points[k + 1]);
        b.y1 = std::max(b.y1, points[k + 1]);
    }
    Note_Graphic_Area(b);
}

// Command 18 followed by the plot area: the arrays hold turned model points.
void Write_Polygon(int n, const double* x, const double* y) {
    const Graphic_Block_State& g = Graphic_State;
    std::vector<double> points(2 * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        points[2 * i] = x[i] * g.x_scale;
        points[2 * i + 1] = y[i] * g.y_scale;
        if (!All_Finite({points[2 * i], points[2 * i + 1]})) return;
    }
    Print_Coordinates(g.stream, Format_Text(" 18 %d", n), points, " \n");
    Plot_Write_Polygon_Area(n, x, y);
    Note_Area(points);
}

}  // namespace

void Fill_Polygon_Core(int n, double* x, double* y) {
    if (n < 1 || !x || !y) return;
    Widen_Extents(x[Find_Extreme_Index(n, x, 0)], y[Find_Extreme_Index(n, y, 0)]);
    Widen_Extents(x[Find_Extreme_Index(n, x, 1)], y[Find_Extreme_Index(n, y, 1)]);
    const double r = Graphic_State.rotation;
    Transform_Points(x, y, n, 0, 0, r, 1);
    Write_Polygon(n, x, y);
    Transform_Points(x, y, n, 0, 0, -r, 1);
}

void OLI_Draw_Line(double x1, double y1, double x2, double y2) {
    Line_Chain chain;
    Chain_Line_To(chain, x1, y1);
    Chain_Line_To(chain, x2, y2);
}

void OLI_Draw_Rectangle(double x1, double y1, double x2, double y2) {
    OLI_Draw_Line(x1, y1, x1, y2);
    OLI_Draw_Line(x1, y2, x2, y2);
    OLI_Draw_Line(x2, y2, x2, y1);
    OLI_Draw_Line(x2, y1, x1, y1);
}

void OLI_Draw_Centred_Rectangle(double cx, double cy, double width, double height) {
    OLI_Draw_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

bool Write_Filled_Rectangle(double x1, double y1, double x2, double y2, Ordered_Rectangle& r) {
    const Graphic_Block_State& g = Graphic_State;
    Widen_Extents(x1, y1);
    Widen_Extents(x2, y2);
    Turn_Point(x1, y1);
    Turn_Point(x2, y2);
    if (!All_Finite({x1 * g.x_scale, y1 * g.y_scale, x2 * g.x_scale, y2 * g.y_scale})) return false;
    // The corners run against the window: X1 at the window's start in x, Y1 at its end in y.
    r.X1 = g.x_direction == 1 ? std::min(x1, x2) : std::max(x1, x2);
    r.X2 = g.x_direction == 1 ? std::max(x1, x2) : std::min(x1, x2);
    r.Y1 = g.mirror_code == 0 ? std::max(y1, y2) : std::min(y1, y2);
    r.Y2 = g.mirror_code == 0 ? std::min(y1, y2) : std::max(y1, y2);
    const std::array<double, 4> corners = {r.X1 * g.x_scale, r.Y1 * g.y_scale, r.X2 * g.x_scale, r.Y2 * g.y_scale};
    Print_Coordinates(g.stream, " 24 ", corners, "\n");
    Note_Area(corners);
    return true;
}

void OLI_Fill_Rectangle(double x1, double y1, double x2, double y2) {
    Ordered_Rectangle r{};
    if (Write_Filled_Rectangle(x1, y1, x2, y2, r)) Plot_Write_Rectangle_Area(r.X1, r.Y1, r.X2, r.Y2);
}

void OLI_Fill_Centred_Rectangle(double cx, double cy, double width, double height) {
    OLI_Fill_Rectangle(cx - width / 2, cy - height / 2, cx + width / 2, cy + height / 2);
}

void OLI_Fill_Polygon(int n, double* x, double* y) {
    if (!Graphic_State.fill) return;
    Fill_Polygon_Core(n, x, y);
}

void OLI_Fill_Triangle(double* x, double* y) { Fill_Polygon_Core(3, x, y); }

void OLI_Fill_Quadrilateral(double* x, double* y) { Fill_Polygon_Core(4, x, y); }

void OLI_Draw_Polyline(int n, const double* x, const double* y) {
    const bool closed = n >= 0;
    const int count = closed ? n : -n;
    if (count < 2 || !x || !y) return;
    Line_Chain chain;
    for (int i = 0; i < count; ++i) Chain_Line_To(chain, x[i], y[i]);
    if (closed) OLI_Draw_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

void OLI_Draw_Arc(double cx, double cy, double diameter, double start, double sweep) {
    Line_Chain chain;
    For_Arc_Points(cx, cy, diameter, start, sweep, [&chain](double x, double y) { Chain_Line_To(chain, x, y); });
}

void Draw_Arc_Points(double cx, double cy, double diameter, double start, double sweep,
                     Arc_Point_Writer point, void* context) {
    For_Arc_Points(cx, cy, diameter, start, sweep, [=](double x, double y) { point(context, x, y); });
}

void OLI_Fill_Sector(double cx, double cy, double diameter, double start, double sweep) {
    const Graphic_Block_State& g = Graphic_State;
    const double r = diameter / 2;
    double s = start * Degree;
    double e = s + sweep * Degree;
    if (!Normalise_Arc_Angles(s, e)) return;
    Widen_Extents(cx - diameter, cy - diameter);
    Widen_Extents(cx + diameter, cy + diameter);

    std::array<double, 2 * (Sector_Grid_Steps + 3)> points{};
    int n = 0;
    auto add = [&](double x, double y) {
        points[2 * n] = x * g.x_scale;
        points[2 * n + 1] = y * g.y_scale;
        ++n;
    };
    add(cx, cy);
    add(cx + r * std::cos(s), cy + r * std::sin(s));
    double a = 0;
    for (int k = 1; k <= Sector_Grid_Steps; ++k) {
        if (Round_To_Decimals(a - e, 5) >= 0) break;
        a += Geometry_Pi / 16;
        if (a > s && Round_To_Decimals(a - e, 5) <= 0) add(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    add(cx + r * std::cos(e), cy + r * std::sin(e));
    const std::span<const double> corners = std::span(points).first(2 * static_cast<std::size_t>(n));
    for (double v : corners)
        if (!std::isfinite(v)) return;

    const bool plot = Plot_Is_Open();
    if (plot) Plot_Open_Group();
    Print_To_Stream(g.stream, " 18 %d", n);
    Print_Coordinates(g.stream, "", corners, "\n");
    Note_Area(corners);
    if (plot) Plot_Close_Group();
}

void OLI_Fill_Circle(double cx, double cy, double diameter) {
    const Graphic_Block_State& g = Graphic_State;
    const double r = diameter / 2;
    Widen_Extents(cx - diameter, cy - diameter);
    Widen_Extents(cx + diameter, cy + diameter);
    Turn_Point(cx, cy);
    const std::array<Grid_Angle, Circle_Points>& grid = Circle_Grid();
    std::array<double, 2 * Circle_Points> corners;
    for (int k = 0; k < Circle_Points; ++k) {
        corners[2 * k] = (cx + r * grid[k].cos) * g.x_scale;
        corners[2 * k + 1] = (cy + r * grid[k].sin) * g.y_scale;
        if (!All_Finite({corners[2 * k], corners[2 * k + 1]})) return;
    }
    static_assert(Circle_Points == 32);
    Print_Coordinates(g.stream, " 18 32", corners, "\n");
    Note_Area(corners);
    Plot_Write_Circle_Area(cx, cy, r);
}

void OLI_Draw_Dot(double cx, double cy, double diameter) {
    OLI_Fill_Circle(cx, cy, diameter);
    OLI_Draw_Arc(cx, cy, diameter, 0, 360);
}

void OLI_Set_Dimension_Flags(int flags) { Graphic_State.Dimension_Flags = flags; }

void OLI_Set_Label_Alternation_Off() { Graphic_State.alternation_switch = 0; }

void OLI_Set_Label_Alternation_On() { Graphic_State.alternation_switch = 1; }
