// The report's sketches keep every text readable at any scale: no text covers another, no text lies
// on a line, and every text stands inside its block's window (outside it, it would run into the
// report's text). Checked on the drawn elements of the report's graphic blocks as the print-list
// viewer sets them: the lines of command 1 with the width of their pen, and each text's ink as the
// viewer's face (Liberation Sans, measured here with cairo) draws it at its anchor, height and angle.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <variant>
#include <vector>

#include "app/example_positions.h"
#include "app/report_driver.h"
#include "app/report_positions.h"
#include "platform/printlist/print_list_reader.h"
#include "report/report_capture.h"
#include "text/cp437.h"

namespace {

constexpr double Points_Per_Cm = 72.0 / 2.54;
constexpr double Capital_Height = 0.688;   // of Liberation Sans, as a share of the size
constexpr double Face_Size = 10.0 / Points_Per_Cm;   // cm, the viewer's graphic texts without command 13
constexpr double Tolerance = 0.001;                  // cm

// The ink of a text: the rectangle [u0, u1] × [t0, t1] in its own frame (u along the baseline, t
// across it), turned by its angle about its anchor (x, y) on paper.
struct Ink {
    double x, y, angle;   // angle in radians
    double u0, u1, t0, t1;

    std::array<std::array<double, 2>, 4> Corners() const {
        const double c = std::cos(angle), s = std::sin(angle);
        std::array<std::array<double, 2>, 4> p{};
        int k = 0;
        for (double u : {u0, u1})
            for (double t : {t0, t1}) p[k++] = {x + u * c - t * s, y + u * s + t * c};
        return p;
    }
    // A paper point in the frame of the ink.
    std::array<double, 2> Local(double px, double py) const {
        const double c = std::cos(angle), s = std::sin(angle);
        return {(px - x) * c + (py - y) * s, -(px - x) * s + (py - y) * c};
    }
};

struct Drawn_Text {
    std::string text;   // UTF-8
    Ink ink;
    int group = -1;     // the innermost group it is drawn in, -1 outside every group
};

struct Drawn_Line {
    double x1, y1, x2, y2, half_width;
    int group = -1;
};

// A filled triangle (command 18 of three points): the arrowhead of a section mark.
struct Drawn_Triangle {
    std::array<std::array<double, 2>, 3> p;
    int group = -1;
};

// What a group of commands 30/31 holds.
struct Drawn_Group {
    bool lines = false, texts = false, triangles = false, children = false;
    // A dimension: lines and its label, nothing nested; a section mark: its arrowheads and letters.
    bool Dimension() const { return lines && texts && !triangles && !children; }
    bool Section_Mark() const { return triangles && texts && !children; }
};

struct Box {
    double x0, y0, x1, y1;
};

struct Drawing {
    Box window;
    std::vector<Drawn_Text> texts;
    std::vector<Drawn_Line> lines;
    std::vector<std::string> dimensions;   // the lines of each labelled group, as written
    std::vector<Drawn_Triangle> triangles;
    std::vector<Drawn_Group> groups;       // by the order their commands 30 open them
};

// Ink extents of the viewer's face, measured on a surface whose unit is the centimetre.
struct Label_Face {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    Label_Face() {
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
    }
    ~Label_Face() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Label_Face(const Label_Face&) = delete;
    Label_Face& operator=(const Label_Face&) = delete;

    // The ink of a text whose capitals are cap high, anchored as the viewer anchors it (h 0 left
    // end, 8 middle, 24 right end; v 1 baseline, 2 middle of the capitals, 4 their top), turned
    // by the angle (degrees, counter-clockwise) about the anchor (x, y).
    Ink Measure(const std::string& utf8, double x, double y, int h, int v, double angle, double cap) {
        cairo_set_font_size(cr, cap / Capital_Height);
        cairo_text_extents_t e;
        cairo_text_extents(cr, utf8.c_str(), &e);
        const double dx = h == 0 ? 0.0 : h == 8 ? -e.x_advance / 2 : -e.x_advance;
        const double down = v == 1 ? 0.0 : v == 2 ? cap / 2 : cap;   // baseline below the anchor
        return {x, y, angle * std::numbers::pi / 180.0, dx + e.x_bearing, dx + e.x_bearing + e.width,
                -(down + e.y_bearing + e.height), -(down + e.y_bearing)};
    }
};

// The texts and lines of a graphic block with the viewer's state: text height (13), text angle
// (14, kept and restored by the groups 30 and 31), pen (4) and line width (6).
Drawing Read_Drawing(const Graphic_Block& block, Label_Face& face) {
    Drawing d;
    d.window = {std::min(block.x1, block.x2), std::min(block.y1, block.y2), std::max(block.x1, block.x2),
                std::max(block.y1, block.y2)};
    double cap = Face_Size * Capital_Height, angle = 0.0, half_width = 0.01;
    std::vector<double> angles;
    // The lines of the open groups and whether they hold a text: a group with both is a dimension.
    struct Group {
        std::string lines;
        bool text = false;
    };
    std::vector<Group> groups;
    std::vector<int> open;   // the numbers of the open groups in d.groups
    const auto innermost = [&] { return open.empty() ? -1 : open.back(); };
    auto text = [&](const Graphic_Command& c, double a, int code) {
        const std::string utf8 = From_Cp437(c.text);
        if (utf8.find_first_not_of(' ') == std::string::npos) return;
        if (code >= 456) {
            code -= 256;
            a += 90.0;
        }
        const int v = (code - 200) & 7, h = code - 200 - v;
        d.texts.push_back({utf8, face.Measure(utf8, c.values[0], c.values[1], h, v, a, cap), innermost()});
        if (!groups.empty()) groups.back().text = true;
        if (!open.empty()) d.groups[open.back()].texts = true;
    };
    for (const Graphic_Command& c : block.commands) {
        const std::vector<double>& v = c.values;
        switch (c.code) {
            case 1:
                d.lines.push_back({v[0], v[1], v[2], v[3], half_width, innermost()});
                if (!open.empty()) d.groups[open.back()].lines = true;
                if (!groups.empty()) {
                    char s[96];
                    std::snprintf(s, sizeof s, "%.4f %.4f %.4f %.4f;", v[0], v[1], v[2], v[3]);
                    groups.back().lines += s;
                }
                break;
            case 2: text(c, 0.0, 201); break;
            case 3: text(c, angle, 201); break;
            case 9: text(c, 0.0, static_cast<int>(v[4])); break;
            case 10: text(c, angle, static_cast<int>(v[4])); break;
            case 4: half_width = v[0] == 2.0 ? 0.025 : 0.01; break;
            case 6: half_width = v[0] / 2; break;
            case 13: cap = v[0]; break;
            case 14: angle = v[0]; break;
            case 18:
                if (v.size() == 7) {
                    d.triangles.push_back({{{{v[1], v[2]}, {v[3], v[4]}, {v[5], v[6]}}}, innermost()});
                    if (!open.empty()) d.groups[open.back()].triangles = true;
                }
                break;
            case 30:
                angles.push_back(angle);
                groups.push_back({});
                if (!open.empty()) d.groups[open.back()].children = true;
                open.push_back(static_cast<int>(d.groups.size()));
                d.groups.push_back({});
                break;
            case 31:
                if (!open.empty()) open.pop_back();
                if (!angles.empty()) {
                    angle = angles.back();
                    angles.pop_back();
                }
                if (!groups.empty()) {
                    if (groups.back().text && !groups.back().lines.empty()) d.dimensions.push_back(groups.back().lines);
                    groups.pop_back();
                }
                break;
            default: break;
        }
    }
    return d;
}

// Whether two inks overlap: separated along none of their four axes.
bool Inks_Meet(const Ink& a, const Ink& b) {
    const auto ca = a.Corners(), cb = b.Corners();
    for (const Ink* k : {&a, &b})
        for (int axis = 0; axis < 2; ++axis) {
            const double ax = axis == 0 ? std::cos(k->angle) : -std::sin(k->angle);
            const double ay = axis == 0 ? std::sin(k->angle) : std::cos(k->angle);
            double a0 = 1e9, a1 = -1e9, b0 = 1e9, b1 = -1e9;
            for (const auto& p : ca) {
                a0 = std::min(a0, p[0] * ax + p[1] * ay);
                a1 = std::max(a1, p[0] * ax + p[1] * ay);
            }
            for (const auto& p : cb) {
                b0 = std::min(b0, p[0] * ax + p[1] * ay);
                b1 = std::max(b1, p[0] * ax + p[1] * ay);
            }
            if (a1 <= b0 + Tolerance || b1 <= a0 + Tolerance) return false;
        }
    return true;
}

// The distance of the line's axis from the ink, in the ink's frame: 0 when it crosses the ink,
// else the nearest of its ends to the ink or of the ink's corners to it.
double Line_Distance(const Drawn_Line& l, const Ink& ink) {
    const auto a = ink.Local(l.x1, l.y1), b = ink.Local(l.x2, l.y2);
    auto to_ink = [&](const std::array<double, 2>& p) {
        return std::hypot(std::max({ink.u0 - p[0], 0.0, p[0] - ink.u1}), std::max({ink.t0 - p[1], 0.0, p[1] - ink.t1}));
    };
    auto to_line = [&](double u, double t) {
        const double du = b[0] - a[0], dt = b[1] - a[1], n = du * du + dt * dt;
        const double r = n > 0 ? std::clamp(((u - a[0]) * du + (t - a[1]) * dt) / n, 0.0, 1.0) : 0.0;
        return std::hypot(u - a[0] - r * du, t - a[1] - r * dt);
    };
    // Crossing: sampled finely enough for ink boxes of a tenth of a millimetre.
    for (int k = 0; k <= 200; ++k) {
        const double r = k / 200.0;
        const double u = a[0] + r * (b[0] - a[0]), t = a[1] + r * (b[1] - a[1]);
        if (u > ink.u0 && u < ink.u1 && t > ink.t0 && t < ink.t1) return 0.0;
    }
    double nearest = std::min(to_ink(a), to_ink(b));
    for (double u : {ink.u0, ink.u1})
        for (double t : {ink.t0, ink.t1}) nearest = std::min(nearest, to_line(u, t));
    return nearest;
}

std::string Where(const Ink& ink) {
    Box b{1e9, 1e9, -1e9, -1e9};
    for (const auto& p : ink.Corners()) b = {std::min(b.x0, p[0]), std::min(b.y0, p[1]), std::max(b.x1, p[0]), std::max(b.y1, p[1])};
    char s[96];
    std::snprintf(s, sizeof s, "(%.3f %.3f .. %.3f %.3f)", b.x0, b.y0, b.x1, b.y1);
    return s;
}

// Every fault of the drawing, one line each. The window may be left by the overshoot of round
// letters below a baseline set on its edge (the scale label's): 0.1 mm. A dimension drawn twice
// over the same points is a fault too: its second label, moved off the first, would show it twice.
std::vector<std::string> Label_Faults(const Drawing& d) {
    constexpr double Overshoot = 0.01;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < d.dimensions.size(); ++i)
        for (std::size_t j = i + 1; j < d.dimensions.size(); ++j)
            if (d.dimensions[i] == d.dimensions[j]) faults.push_back("a dimension drawn twice: " + d.dimensions[i]);
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const Drawn_Text& t = d.texts[i];
        for (std::size_t j = i + 1; j < d.texts.size(); ++j)
            if (Inks_Meet(t.ink, d.texts[j].ink))
                faults.push_back("\"" + t.text + "\" " + Where(t.ink) + " covers \"" + d.texts[j].text + "\" " +
                                 Where(d.texts[j].ink));
        for (const Drawn_Line& l : d.lines)
            if (Line_Distance(l, t.ink) < l.half_width - Tolerance) {
                char s[96];
                std::snprintf(s, sizeof s, "(%.3f %.3f)-(%.3f %.3f)", l.x1, l.y1, l.x2, l.y2);
                faults.push_back("\"" + t.text + "\" " + Where(t.ink) + " lies on the line " + s);
                break;
            }
        const Box& w = d.window;
        for (const auto& p : t.ink.Corners())
            if (p[0] < w.x0 - Overshoot || p[0] > w.x1 + Overshoot || p[1] < w.y0 - Overshoot || p[1] > w.y1 + Overshoot) {
                char s[96];
                std::snprintf(s, sizeof s, "(%.3f %.3f .. %.3f %.3f)", w.x0, w.y0, w.x1, w.y1);
                faults.push_back("\"" + t.text + "\" " + Where(t.ink) + " leaves the window " + s);
                break;
            }
    }
    return faults;
}

// The distance between two segments: 0 where they cross.
double Segment_Distance(const std::array<double, 2>& a, const std::array<double, 2>& b, const Drawn_Line& l) {
    const auto to_segment = [](double px, double py, double x1, double y1, double x2, double y2) {
        const double ux = x2 - x1, uy = y2 - y1, n = ux * ux + uy * uy;
        const double r = n > 0 ? std::clamp(((px - x1) * ux + (py - y1) * uy) / n, 0.0, 1.0) : 0.0;
        return std::hypot(px - x1 - r * ux, py - y1 - r * uy);
    };
    const auto side = [](double x1, double y1, double x2, double y2, double x3, double y3) {
        return (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    };
    const double d1 = side(a[0], a[1], b[0], b[1], l.x1, l.y1), d2 = side(a[0], a[1], b[0], b[1], l.x2, l.y2);
    const double d3 = side(l.x1, l.y1, l.x2, l.y2, a[0], a[1]), d4 = side(l.x1, l.y1, l.x2, l.y2, b[0], b[1]);
    if (d1 * d2 < 0 && d3 * d4 < 0) return 0.0;
    return std::min({to_segment(a[0], a[1], l.x1, l.y1, l.x2, l.y2), to_segment(b[0], b[1], l.x1, l.y1, l.x2, l.y2),
                     to_segment(l.x1, l.y1, a[0], a[1], b[0], b[1]), to_segment(l.x2, l.y2, a[0], a[1], b[0], b[1])});
}

// Whether a point lies inside a triangle (or on its edge).
bool Inside(const Drawn_Triangle& t, double x, double y) {
    double sign = 0;
    for (int k = 0; k < 3; ++k) {
        const auto& a = t.p[k];
        const auto& b = t.p[(k + 1) % 3];
        const double c = (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]);
        if (c * sign < 0) return false;
        if (c != 0) sign = c;
    }
    return true;
}

// The faults of a drawing whose dimensions must stay readable among other marks: a section mark
// (its arrowheads and letters) that comes within the gap of a dimension's line, and a text of no
// dimension (a part's name, a view's title) that comes within the gap of a dimension's lines. The gap
// is taken beyond the line's own half width.
std::vector<std::string> Dimension_Clearance_Faults(const Drawing& d, double gap) {
    std::vector<std::string> faults;
    const auto dimension_line = [&](const Drawn_Line& l) { return l.group >= 0 && d.groups[l.group].Dimension(); };
    const auto line_text = [](const Drawn_Line& l) {
        char s[96];
        std::snprintf(s, sizeof s, "(%.3f %.3f)-(%.3f %.3f)", l.x1, l.y1, l.x2, l.y2);
        return std::string(s);
    };
    for (const Drawn_Triangle& t : d.triangles) {
        if (t.group < 0 || !d.groups[t.group].Section_Mark()) continue;
        for (const Drawn_Line& l : d.lines) {
            if (!dimension_line(l)) continue;
            double nearest = Inside(t, l.x1, l.y1) || Inside(t, l.x2, l.y2) ? 0.0 : 1e9;
            for (int k = 0; k < 3; ++k) nearest = std::min(nearest, Segment_Distance(t.p[k], t.p[(k + 1) % 3], l));
            if (nearest < gap + l.half_width) {
                char s[64];
                std::snprintf(s, sizeof s, "(%.3f %.3f)", t.p[0][0], t.p[0][1]);
                faults.push_back("the arrowhead of a section mark at " + std::string(s) + " meets the dimension line " +
                                 line_text(l));
                break;
            }
        }
    }
    for (const Drawn_Text& t : d.texts) {
        const bool mark = t.group >= 0 && d.groups[t.group].Section_Mark();
        // A dimension's own label against its neighbours' lines is the general check's matter.
        if (t.group >= 0 && d.groups[t.group].Dimension()) continue;
        for (const Drawn_Line& l : d.lines) {
            if (!dimension_line(l) || l.group == t.group) continue;
            if (Line_Distance(l, t.ink) < gap + l.half_width) {
                faults.push_back(std::string(mark ? "the section mark \"" : "\"") + t.text + "\" " + Where(t.ink) +
                                 " comes near the dimension line " + line_text(l));
                break;
            }
        }
    }
    return faults;
}

// The graphic blocks of a report.
std::vector<Graphic_Block> Sketches(const std::string& report) {
    Print_List_Warnings warnings;
    std::vector<Graphic_Block> blocks;
    for (const Print_List_Item& item : Read_Print_List(report, warnings))
        if (const auto* g = std::get_if<Graphic_Block>(&item.content)) blocks.push_back(*g);
    EXPECT_EQ(warnings.count, 0) << (warnings.texts.empty() ? "" : warnings.texts[0]);
    return blocks;
}

// The report of a position with its sketches at the scale 1:x (0 automatic).
std::string Report_At_Scale(void (*setup)(Connection_Record&), double x) {
    static Connection_Record R{};
    setup(R);
    R.print.graphics = 1;
    R.print.sketch_scale = x;
    Report_Capture report;
    Run_Connection_Checks(&R, report.stream);
    return report.text();
}

struct Position {
    const char* name;
    void (*setup)(Connection_Record&);
};

void Six_Mm_Plates(Connection_Record& R) {
    Example_Positions[1].setup(R);
    R.bolted.plate_1.t = R.bolted.plate_2.t = 6.0;
}

void Double_Shear_With_Packing(Connection_Record& R) {
    Six_Mm_Plates(R);
    R.bolted.shear_planes = 2;
    R.bolted.packing = 1;
    R.bolted.t_p = 4.0;
}

// Anchor bolts through a 20 mm base plate on a 30 mm mortar layer.
void Anchor_On_Mortar(Connection_Record& R) {
    Anchor_Position(R);
    R.bolted.plate_1.t = 20.0;
    R.bolted.packing = 1;
    R.bolted.t_p = 30.0;
}

// Pins whose dimensions crowd the drawing: a thick pin close to both edges of its eye bar, and a
// thin pin far from the end of a narrow one (the hole 1 mm wider than the pin).
void Pin_Of(Connection_Record& R, double d, double e_1, double e_2) {
    Pin_Position(R);
    R.bolted.fastener.d_pin = d;
    R.bolted.fastener.d_0 = d + 1.0;
    R.bolted.e_11 = e_1;
    R.bolted.e_21 = e_2;
}
void Thick_Pin_Near_The_Edges(Connection_Record& R) { Pin_Of(R, 50.0, 5.0, 5.0); }
void Thin_Pin_Far_From_The_End(Connection_Record& R) { Pin_Of(R, 20.0, 400.0, 30.0); }

// Pins whose thin eye bars and gaps crowd the thicknesses at the bars' end: eye bars of 10 and
// 2 × 6 mm with gaps of 1 mm, and of 20 and 2 × 12 mm with gaps of 2 mm; a pin of 50 mm with the
// thinner bars.
void Pin_Of_Bars(Connection_Record& R, double t_1, double t_2, double gap) {
    Pin_Position(R);
    R.bolted.plate_1.t = t_1;
    R.bolted.plate_2.t = t_2;
    R.bolted.delta_t = gap;
}
void Pin_Bars_10_6(Connection_Record& R) { Pin_Of_Bars(R, 10.0, 6.0, 1.0); }
void Pin_Bars_20_12(Connection_Record& R) { Pin_Of_Bars(R, 20.0, 12.0, 2.0); }
void Large_Pin_Bars_10_6(Connection_Record& R) {
    Pin_Of_Bars(R, 10.0, 6.0, 1.0);
    R.bolted.fastener.d_pin = 50.0;
    R.bolted.fastener.d_0 = 51.0;
    R.bolted.e_11 = 66.0;
    R.bolted.e_21 = 70.0;
}

// The bolted example in a long slot along the force (edition 2025: d_L = 50 mm for the M20), with
// the distances that the slot asks for: two bolts, and one.
void Long_Slot(Connection_Record& R) {
    Example_Positions[1].setup(R);
    Bolt_Connection& B = R.bolted;
    B.fastener.hole_type = Hole_Long_Slot_Parallel;
    B.e_11 = B.e_12 = 50.0;
    B.e_21 = B.e_22 = 40.0;
    B.p_1 = 80.0;
}
void Long_Slot_One_Bolt(Connection_Record& R) {
    Long_Slot(R);
    R.bolted.p_1 = 0.0;
}

void Backing_Plates(Connection_Record& R) {
    Example_Positions[3].setup(R);
    R.tension.backing_plate = 1;
    R.tension.t_bp = 8.0;
}

}  // namespace

TEST(Sketch_Labels, ClearOfEachOtherAndOfTheLinesAtEveryScale) {
    const Position positions[] = {
        {"B001", Example_Positions[0].setup},
        {"B002", Example_Positions[1].setup},
        {"B003", Example_Positions[2].setup},
        {"B004", Example_Positions[3].setup},
        {"B005", Example_Positions[4].setup},
        {"6 mm plates", Six_Mm_Plates},
        {"double shear with packing", Double_Shear_With_Packing},
        {"anchor bolts on mortar", Anchor_On_Mortar},
        {"pin", Pin_Position},
        {"pin d 50, e1 = e2 = 5 mm", Thick_Pin_Near_The_Edges},
        {"pin d 20, e1 = 400, e2 = 30 mm", Thin_Pin_Far_From_The_End},
        {"pin, eye bars 10 and 6 mm, gaps 1 mm", Pin_Bars_10_6},
        {"pin, eye bars 20 and 12 mm, gaps 2 mm", Pin_Bars_20_12},
        {"slot weld", Slot_Weld_Position},
        {"plug weld", Plug_Weld_Position},
        {"four bolts in a row", Four_Bolt_Position},
        {"backing plates", Backing_Plates},
        {"long slot", Long_Slot},
        {"long slot, one bolt", Long_Slot_One_Bolt},
    };
    Label_Face face;
    for (const Position& p : positions)
        for (double x : {0.0, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
            SCOPED_TRACE(std::string(p.name) + " at 1:" + std::to_string(static_cast<int>(x)));
            const std::vector<Graphic_Block> blocks = Sketches(Report_At_Scale(p.setup, x));
            EXPECT_FALSE(blocks.empty());
            for (std::size_t b = 0; b < blocks.size(); ++b) {
                const Drawing d = Read_Drawing(blocks[b], face);
                for (const std::string& fault : Label_Faults(d)) ADD_FAILURE() << "sketch " << b + 1 << ": " << fault;
            }
        }
}

namespace {

// The first sketch of each position at the automatic scale and at 1:1 to 1:50, read as the viewer
// sets it.
void For_Each_First_Sketch(std::initializer_list<Position> positions, const std::function<void(const Drawing&)>& check) {
    Label_Face face;
    for (const Position& p : positions)
        for (double x : {0.0, 1.0, 2.0, 5.0, 10.0, 20.0, 50.0}) {
            SCOPED_TRACE(std::string(p.name) + " at 1:" + std::to_string(static_cast<int>(x)));
            const std::vector<Graphic_Block> blocks = Sketches(Report_At_Scale(p.setup, x));
            ASSERT_FALSE(blocks.empty());
            check(Read_Drawing(blocks[0], face));
        }
}

}  // namespace

// The pin's sketch crowds its dimensions into a small room at the end of eye bar 1 and between
// the plan view and the side view: the section mark A and the names of the eye bars keep the labels'
// clear gap of 0.1 mm to every dimension line, the gaps' Δt and the plan view's e_2 dimensions among them, at every
// scale (a thick pin close to both edges, a thin pin far from the end, the usual pin).
TEST(Sketch_Labels, PinSectionMarksAndLabelsClearOfTheDimensionLines) {
    static constexpr double Gap = 0.01;   // cm, the clear gap the label places keep
    For_Each_First_Sketch({{"pin", Pin_Position},
                           {"pin d 50, e1 = e2 = 5 mm", Thick_Pin_Near_The_Edges},
                           {"pin d 20, e1 = 400, e2 = 30 mm", Thin_Pin_Far_From_The_End}},
                          [](const Drawing& d) {
                              EXPECT_FALSE(d.triangles.empty());   // the section marks are drawn
                              for (const std::string& fault : Dimension_Clearance_Faults(d, Gap)) ADD_FAILURE() << fault;
                          });
}

namespace {

// The clear distance between two inks: 0 where they meet, else the nearest of their edges.
double Ink_Gap(const Ink& a, const Ink& b) {
    if (Inks_Meet(a, b)) return 0.0;
    const auto ca = a.Corners(), cb = b.Corners();
    constexpr int Edges[4][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}};   // of Corners' order
    double nearest = 1e9;
    for (const auto& ea : Edges)
        for (const auto& eb : Edges) {
            const Drawn_Line edge{cb[eb[0]][0], cb[eb[0]][1], cb[eb[1]][0], cb[eb[1]][1], 0.0, -1};
            nearest = std::min(nearest, Segment_Distance(ca[ea[0]], ca[ea[1]], edge));
        }
    return nearest;
}

// The vertical dimensions of a drawing by their labels: the column (x of the dimension line, the first
// line of its group) and the label's ink.
struct Column_Label {
    double x;
    const Drawn_Text* text;
};
std::vector<Column_Label> Column_Labels(const Drawing& d) {
    std::vector<Column_Label> labels;
    for (const Drawn_Text& t : d.texts) {
        if (t.group < 0 || !d.groups[t.group].Dimension()) continue;
        const auto line =
            std::find_if(d.lines.begin(), d.lines.end(), [&](const Drawn_Line& l) { return l.group == t.group; });
        if (line != d.lines.end() && std::fabs(line->x1 - line->x2) < Tolerance) labels.push_back({line->x1, &t});
    }
    return labels;
}

}  // namespace

// The bolt sketches set their thicknesses in columns 0.6 cm beyond the drawing, one on each side,
// so that the labels of one column never stand among those of another: a label reaches
// 1.6 s + 1.05 s = 0.265 cm from its line (s = 0.1 cm), and keeps 0.6 − 0.265 = 0.335 cm from what
// lies before its column. The pin sketch sets the thicknesses of its fork plates, its gaps and eye
// bar 1 in three columns beyond their ends, each as far beyond the one before it; at every scale no
// label of one column stands closer than that to a label of another, for the bolt sketches with thin
// plates as for a table of pins (the two of the issue, whose labels crowded at 1:10 and 1:20).
TEST(Sketch_Labels, ColumnsOfThicknessesKeepTheirLabelsApart) {
    static constexpr double Column_Gap = 0.6 - (1.6 + 1.05) * 0.1;   // cm
    For_Each_First_Sketch(
        {{"6 mm plates", Six_Mm_Plates},
         {"double shear with packing", Double_Shear_With_Packing},
         {"pin", Pin_Position},
         {"pin, eye bars 10 and 6 mm, gaps 1 mm", Pin_Bars_10_6},
         {"pin, eye bars 20 and 12 mm, gaps 2 mm", Pin_Bars_20_12},
         {"pin d 50, eye bars 10 and 6 mm", Large_Pin_Bars_10_6},
         {"pin d 50, e1 = e2 = 5 mm", Thick_Pin_Near_The_Edges},
         {"pin d 20, e1 = 400, e2 = 30 mm", Thin_Pin_Far_From_The_End}},
        [](const Drawing& d) {
            const std::vector<Column_Label> labels = Column_Labels(d);
            EXPECT_GE(labels.size(), 2u);
            for (std::size_t i = 0; i < labels.size(); ++i)
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    if (std::fabs(labels[i].x - labels[j].x) < Tolerance) continue;   // one column
                    const double gap = Ink_Gap(labels[i].text->ink, labels[j].text->ink);
                    EXPECT_GE(gap, Column_Gap) << "\"" << labels[i].text->text << "\" " << Where(labels[i].text->ink)
                                               << " and \"" << labels[j].text->text << "\" "
                                               << Where(labels[j].text->ink);
                }
        });
}
