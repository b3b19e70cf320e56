#include "report/label_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "report/graphic_block.h"
#include "report/graphic_texts.h"

namespace {

constexpr double Points_Per_Cm = 72.0 / 2.54;
// The viewer's graphic texts without command 13: its 10 pt face, whose capitals are 0.688 of the
// size (Liberation Sans: 1409 of 2048 units).
constexpr double Face_Size_Cm = 10.0 / Points_Per_Cm;
constexpr double Cap_Share = 0.688;
// Descenders reach 0.21 of the size below the baseline.
constexpr double Descender_Share = 0.212;
// Clear gap between a label and the ink of a line or another text (cm): 0.1 mm beyond the boxes,
// which take the characters' advance widths and so leave their side bearings (about 0.04 of the
// size on each side) clear as well; less than the gap that a dimension leaves between its line and
// its label (1.6 − 1.05 mm).
constexpr double Clear_Gap = 0.01;
constexpr unsigned char Escape = 0xCE;

// Advance widths of Liberation Sans Regular in thousandths of the size, for the characters 32 to
// 126 (equal to Arial's, whose widths the report's layout assumes).
constexpr std::array<short, 95> Ascii_Widths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,    // ' ' to '/'
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,    // '0' to '?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,   // '@' to 'O'
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,    // 'P' to '_'
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,    // '`' to 'o'
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,         // 'p' to '~'
};

// The German letters of code page 437 by their bytes; any other byte is taken a full size wide.
struct Byte_Width {
    unsigned char byte;
    short width;
};
constexpr Byte_Width Letter_Widths[] = {
    {0x84, 556}, {0x94, 556}, {0x81, 556}, {0x8E, 667}, {0x99, 778}, {0x9A, 722}, {0xE1, 611}, {0xFD, 333},
};

int Character_Width(unsigned char c) {
    if (c >= 32 && c < 127) return Ascii_Widths[c - 32];
    for (const Byte_Width& w : Letter_Widths)
        if (w.byte == c) return w.width;
    return 1000;
}

bool Has_Descender(unsigned char c) {
    return c == 'g' || c == 'j' || c == 'p' || c == 'q' || c == 'y' || c == '(' || c == ')' || c == ',' || c == ';' ||
           c == '[' || c == ']' || c == '{' || c == '}' || c == '|';
}

// Width (in sizes) and ink of a text, its escapes left out: "╬x" takes two bytes, "╬{...}" up to
// its closing brace.
struct Text_Measure {
    double width = 0;
    bool ink = false;
    bool descender = false;
};

Text_Measure Measure(std::string_view text) {
    Text_Measure m;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == Escape) {
            if (i + 1 < text.size() && text[i + 1] == '{') {
                const std::size_t end = text.find('}', i);
                i = end == std::string_view::npos ? text.size() : end;
            } else {
                ++i;
            }
            continue;
        }
        m.width += Character_Width(c) / 1000.0;
        m.ink = m.ink || c != ' ';
        m.descender = m.descender || Has_Descender(c);
    }
    return m;
}

struct Segment {
    double x1, y1, x2, y2;
    double half_width;
};

struct Label_Places_State {
    int pass = Label_Pass_Off;
    int movable = 0;
    bool bounded = false;
    Paper_Box bounds;
    std::vector<Segment> lines;          // of the survey
    std::vector<Text_Shape> fixed;       // texts of the survey that stay where they are
    std::vector<Text_Shape> placed;      // texts of the placing pass so far
    bool any_text = false, any_drawing = false;
    Paper_Box text_extent, drawing_extent;
};

Label_Places_State State;

void Widen(Paper_Box& extent, bool& any, const Paper_Box& b) {
    if (!any) {
        extent = b;
        any = true;
        return;
    }
    extent.x0 = std::min(extent.x0, b.x0);
    extent.y0 = std::min(extent.y0, b.y0);
    extent.x1 = std::max(extent.x1, b.x1);
    extent.y1 = std::max(extent.y1, b.y1);
}

bool Has_Ink(const Text_Shape& s) { return s.u1 > s.u0; }

// A point in the shape's own frame: along its baseline and across it.
struct Local_Point {
    double u, t;
};
Local_Point To_Local(const Text_Shape& s, double x, double y) {
    const double c = std::cos(s.angle), n = std::sin(s.angle);
    const double dx = x - s.x, dy = y - s.y;
    return {dx * c + dy * n, -dx * n + dy * c};
}

// The four corners of the shape on paper.
std::array<std::array<double, 2>, 4> Corners(const Text_Shape& s) {
    const double c = std::cos(s.angle), n = std::sin(s.angle);
    std::array<std::array<double, 2>, 4> p{};
    int k = 0;
    for (double u : {s.u0, s.u1})
        for (double t : {s.t0, s.t1}) p[k++] = {s.x + u * c - t * n, s.y + u * n + t * c};
    return p;
}

// Distance of a point to the box [u0, u1] × [t0, t1] and to a segment, in the shape's frame.
double Point_Box_Distance(double u, double t, const Text_Shape& s) {
    const double du = std::max({s.u0 - u, 0.0, u - s.u1}), dt = std::max({s.t0 - t, 0.0, t - s.t1});
    return std::hypot(du, dt);
}
double Point_Segment_Distance(double u, double t, const Local_Point& a, const Local_Point& b) {
    const double du = b.u - a.u, dt = b.t - a.t, length2 = du * du + dt * dt;
    const double r = length2 > 0 ? std::clamp(((u - a.u) * du + (t - a.t) * dt) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(u - (a.u + r * du), t - (a.t + r * dt));
}

// Whether the segment comes nearer than the gap to the shape. In the shape's frame: it crosses the
// box (Liang–Barsky clipping), or the nearest of its ends to the box, or of the box's corners to
// it, lies within the gap.
bool Segment_Meets_Shape(const Segment& g, const Text_Shape& s, double gap) {
    const Local_Point a = To_Local(s, g.x1, g.y1), b = To_Local(s, g.x2, g.y2);
    double lo = 0, hi = 1;
    bool crosses = true;
    const double du = b.u - a.u, dt = b.t - a.t;
    const double p[4] = {-du, du, -dt, dt};
    const double q[4] = {a.u - s.u0, s.u1 - a.u, a.t - s.t0, s.t1 - a.t};
    for (int k = 0; k < 4 && crosses; ++k) {
        if (p[k] == 0) {
            crosses = q[k] >= 0;
            continue;
        }
        const double r = q[k] / p[k];
        if (p[k] < 0) lo = std::max(lo, r);
        else hi = std::min(hi, r);
        crosses = lo <= hi;
    }
    if (crosses) return true;
    double nearest = std::min(Point_Box_Distance(a.u, a.t, s), Point_Box_Distance(b.u, b.t, s));
    for (double u : {s.u0, s.u1})
        for (double t : {s.t0, s.t1}) nearest = std::min(nearest, Point_Segment_Distance(u, t, a, b));
    return nearest < gap;
}

// Whether two shapes come nearer than the gap: separated along none of their four axes.
bool Shapes_Meet(const Text_Shape& a, const Text_Shape& b, double gap) {
    const auto ca = Corners(a), cb = Corners(b);
    for (const Text_Shape* s : {&a, &b})
        for (int axis = 0; axis < 2; ++axis) {
            const double ax = axis == 0 ? std::cos(s->angle) : -std::sin(s->angle);
            const double ay = axis == 0 ? std::sin(s->angle) : std::cos(s->angle);
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (const auto& p : ca) {
                a0 = std::min(a0, p[0] * ax + p[1] * ay);
                a1 = std::max(a1, p[0] * ax + p[1] * ay);
            }
            for (const auto& p : cb) {
                b0 = std::min(b0, p[0] * ax + p[1] * ay);
                b1 = std::max(b1, p[0] * ax + p[1] * ay);
            }
            if (a1 + gap <= b0 || b1 + gap <= a0) return false;
        }
    return true;
}

}  // namespace

Paper_Box Shape_Extent(const Text_Shape& s) {
    Paper_Box b{1e300, 1e300, -1e300, -1e300};
    for (const auto& p : Corners(s)) {
        b.x0 = std::min(b.x0, p[0]);
        b.x1 = std::max(b.x1, p[0]);
        b.y0 = std::min(b.y0, p[1]);
        b.y1 = std::max(b.y1, p[1]);
    }
    return b;
}

Text_Shape Shape_Moved(Text_Shape s, double dx, double dy) {
    s.x += dx;
    s.y += dy;
    return s;
}

void Begin_Label_Pass(int pass) {
    Label_Places_State& S = State;
    if (pass == Label_Pass_Survey) {
        S.lines.clear();
        S.fixed.clear();
    }
    S.pass = pass;
    S.movable = 0;
    S.placed.clear();
    S.any_text = S.any_drawing = false;
}

void End_Label_Passes() { State = Label_Places_State{}; }

int Current_Label_Pass() { return State.pass; }

void Set_Label_Bounds(const Paper_Box& bounds) {
    State.bounds = bounds;
    State.bounded = true;
}

double Graphic_Cap_Height(double command_13_height) {
    return command_13_height > 0 ? command_13_height : Face_Size_Cm * Cap_Share;
}

Text_Shape Graphic_Text_Shape(double x, double y, int code, double angle, double cap_height, std::string_view text) {
    const Text_Measure m = Measure(text);
    const double size = cap_height / Cap_Share;
    const double w = m.width * size;
    if (code >= 456) {
        code -= 256;
        angle += 90.0;
    }
    const int v = code - 200 > 0 ? (code - 200) & 7 : 0;
    const int h = code - 200 - v;
    Text_Shape s;
    s.x = x;
    s.y = y;
    s.angle = angle * 3.14159265358979323846 / 180.0;
    // A text of blanks leaves no ink.
    if (!m.ink) return s;
    s.u0 = h == 0 ? 0.0 : h == 8 ? -w / 2 : -w;
    s.u1 = s.u0 + w;
    const double baseline = v == 2 ? -cap_height / 2 : v == 4 ? -cap_height : 0.0;
    s.t0 = baseline - (m.descender ? Descender_Share * size : 0.0);
    s.t1 = baseline + cap_height;
    return s;
}

void Note_Graphic_Segment(double x1, double y1, double x2, double y2, double width) {
    Label_Places_State& S = State;
    if (S.pass == Label_Pass_Off) return;
    if (S.pass == Label_Pass_Survey) S.lines.push_back({x1, y1, x2, y2, width / 2});
    Widen(S.drawing_extent, S.any_drawing, {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
}

void Note_Graphic_Text(const Text_Shape& shape) {
    Label_Places_State& S = State;
    if (S.pass == Label_Pass_Off || !Has_Ink(shape)) return;
    if (S.pass == Label_Pass_Survey) {
        if (!S.movable) S.fixed.push_back(shape);
    } else {
        S.placed.push_back(shape);
    }
    Widen(S.text_extent, S.any_text, Shape_Extent(shape));
    Widen(S.drawing_extent, S.any_drawing, Shape_Extent(shape));
}

void Note_Graphic_Area(const Paper_Box& box) {
    Label_Places_State& S = State;
    if (S.pass != Label_Pass_Off) Widen(S.drawing_extent, S.any_drawing, box);
}

void Begin_Movable_Label() { ++State.movable; }

void End_Movable_Label() {
    if (State.movable > 0) --State.movable;
}

bool Writing_Movable_Label() { return State.movable > 0; }

bool Label_Place_Free(const Text_Shape& shape) {
    const Label_Places_State& S = State;
    if (S.pass != Label_Pass_Place || !Has_Ink(shape)) return true;
    if (S.bounded) {
        const Paper_Box b = Shape_Extent(shape);
        if (b.x0 < S.bounds.x0 || b.x1 > S.bounds.x1 || b.y0 < S.bounds.y0 || b.y1 > S.bounds.y1) return false;
    }
    for (const Segment& g : S.lines)
        if (Segment_Meets_Shape(g, shape, Clear_Gap + g.half_width)) return false;
    for (const std::vector<Text_Shape>* texts : {&S.fixed, &S.placed})
        for (const Text_Shape& t : *texts)
            if (Shapes_Meet(shape, t, Clear_Gap)) return false;
    return true;
}

bool Free_Label_Offset(const Text_Shape& shape, double& dx, double& dy) {
    dx = dy = 0;
    if (Label_Place_Free(shape)) return false;
    // Rings 1.5 mm apart up to 1.5 cm; on each the four sides first, then the diagonals and the
    // directions between them.
    constexpr int Rings = 10;
    constexpr double Ring_Step = 0.15;
    constexpr std::array<std::array<double, 2>, 16> Directions = {{
        {0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0.7071, 0.7071}, {-0.7071, 0.7071}, {0.7071, -0.7071}, {-0.7071, -0.7071},
        {0.9239, 0.3827}, {-0.9239, 0.3827}, {0.9239, -0.3827}, {-0.9239, -0.3827},
        {0.3827, 0.9239}, {-0.3827, 0.9239}, {0.3827, -0.9239}, {-0.3827, -0.9239},
    }};
    for (int ring = 1; ring <= Rings; ++ring) {
        const double r = ring * Ring_Step;
        for (const auto& d : Directions)
            if (Label_Place_Free(Shape_Moved(shape, r * d[0], r * d[1]))) {
                dx = r * d[0];
                dy = r * d[1];
                return true;
            }
    }
    return false;
}

void Draw_Placed_Text(const Text_Place& own, bool turned, const char* text, std::initializer_list<Text_Place> others) {
    const Graphic_Block_State& g = Graphic_State;
    const double angle = turned ? (g.text_angle - g.rotation) * 180.0 / 3.14159265358979323846 : 0.0;
    auto shape_at = [&](const Text_Place& p) {
        double X = 0, Y = 0;
        OLI_Model_To_Paper(p.x, p.y, &X, &Y);
        return Graphic_Text_Shape(X, Y, Text_Anchor_Code(p.h, p.v), angle, Graphic_Cap_Height(g.text_height), text);
    };
    Text_Place at = own;
    const Text_Shape shape = shape_at(own);
    if (!Label_Place_Free(shape)) {
        const Text_Place* beside = nullptr;
        for (const Text_Place& p : others)
            if (Label_Place_Free(shape_at(p))) {
                beside = &p;
                break;
            }
        double dx = 0, dy = 0;
        if (beside) {
            at = *beside;
        } else if (Free_Label_Offset(shape, dx, dy)) {
            at.x += Paper_X(dx);
            at.y += Paper_Y(dy);
        }
    }
    Begin_Movable_Label();
    if (turned) OLI_Printf_Text_Rotated(at.x, at.y, at.h, at.v, "%s", text);
    else OLI_Printf_Text(at.x, at.y, at.h, at.v, "%s", text);
    End_Movable_Label();
}

bool Label_Text_Extent(Paper_Box& extent) {
    extent = State.text_extent;
    return State.any_text;
}

bool Label_Drawing_Extent(Paper_Box& extent) {
    extent = State.drawing_extent;
    return State.any_drawing;
}

void Reset_Label_Places_State() { State = Label_Places_State{}; }
