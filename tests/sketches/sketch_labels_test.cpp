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
};

struct Drawn_Line {
    double x1, y1, x2, y2, half_width;
};

struct Box {
    double x0, y0, x1, y1;
};

struct Drawing {
    Box window;
    std::vector<Drawn_Text> texts;
    std::vector<Drawn_Line> lines;
    std::vector<std::string> dimensions;   // the lines of each labelled group, as written
};

// Ink extents of the viewer's face, measured on a surface whose unit is the centimetre.
struct Face {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    Face() {
        cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr, options);
        cairo_font_options_destroy(options);
    }
    ~Face() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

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
Drawing Read_Drawing(const Graphic_Block& block, Face& face) {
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
    auto text = [&](const Graphic_Command& c, double a, int code) {
        const std::string utf8 = From_Cp437(c.text);
        if (utf8.find_first_not_of(' ') == std::string::npos) return;
        if (code >= 456) {
            code -= 256;
            a += 90.0;
        }
        const int v = (code - 200) & 7, h = code - 200 - v;
        d.texts.push_back({utf8, face.Measure(utf8, c.values[0], c.values[1], h, v, a, cap)});
        if (!groups.empty()) groups.back().text = true;
    };
    for (const Graphic_Command& c : block.commands) {
        const std::vector<double>& v = c.values;
        switch (c.code) {
            case 1:
                d.lines.push_back({v[0], v[1], v[2], v[3], half_width});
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
            case 30:
                angles.push_back(angle);
                groups.push_back({});
                break;
            case 31:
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
        {"slot weld", Slot_Weld_Position},
        {"plug weld", Plug_Weld_Position},
        {"four bolts in a row", Four_Bolt_Position},
        {"backing plates", Backing_Plates},
    };
    Face face;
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
