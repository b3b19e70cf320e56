// Pin joint in the bolt sketch: eye bar 1 in the middle, the fork of eye bar 2 above and below it
// with the gap Δt on each side, the pin in side view across all three and, with a geometry option,
// the plan view "Schnitt A-A" of eye bar 1 above the section.
#include "sketches/pin_sketch.h"

#include <algorithm>
#include <cmath>

#include "report/graphic_colours.h"
#include "report/graphic_shapes.h"
#include "report/graphic_texts.h"
#include "report/label_places.h"
#include "report/section_markers.h"
#include "sketches/fastener_views.h"
#include "sketches/sketch_frame.h"
#include "sketches/sketch_style.h"

Pin_Sketch_Geometry Pin_Sketch_Layout(const Bolt_Connection& c) {
    const Fastener& f = c.fastener;
    const double t1 = c.plate_1.t, t2 = c.plate_2.t, dt = c.delta_t, dp = f.d_pin;
    Pin_Sketch_Geometry g{};
    if (c.pin_geometry == 0) g.e = 1.5 * f.d_0;
    else if (c.e_11 < 0.001) g.e = 2 * f.d;
    else if (c.e_11 < 0.1) g.e = 3 * f.d;
    else g.e = c.e_11;
    // The hole (or a pin wider than its hole) reaches r to either side of the axis: the drawing
    // moves right and widens so that it stays clear of the window's edges whatever e_1,1 is.
    const double r = std::max(f.d_0, dp) / 2;
    const double x_root = 3 * dt + t1 + 1.5 * g.e;
    g.x_p = x_root + std::max(0.0, r - x_root);
    g.y_m = 0.65 * dp + t2 + dt + t1 / 2;
    g.H = t1 + 2 * (t2 + dt + 0.65 * dp);
    g.ext_x = g.x_p + std::max(1.5 * g.e, r);
    // Plan view: eye bar 1 of width 2 e_2,1 with the hole at e_2,1 from its edge; a hole wider than
    // the eye bar (e_2,1 < d_0/2) stands out by the overhang below and above, and a rounded end
    // wider than the section is long (e_2,1 > 2 e_1,1) widens the drawing.
    if (c.pin_geometry > 0) {
        const double e2 = std::max(c.e_21, 0.0);
        g.ext_x = std::max(g.ext_x, g.x_p + e2 - 0.5 * g.e);
        g.plan_below = std::max(0.0, f.d_0 / 2 - e2);
        g.ext_y = g.H + g.plan_below + std::max(2 * e2, e2 + f.d_0 / 2);
    } else {
        g.ext_y = g.H;
    }
    return g;
}

namespace {

// Paper sizes of the section mark (cm): half its stub, half the width of its arrowhead with a
// little room, and how far above a dimension line its extension lines reach, with the room kept.
constexpr double Stub_Half_Length = 0.3;
constexpr double Arrow_Half_Width = 0.15;
constexpr double Extension_Line_Reach = 0.4 + 0.05;

void Rectangle_Outlined(int colour, double x1, double y1, double x2, double y2) {
    const double px[4] = {x1, x1, x2, x2};
    const double py[4] = {y1, y2, y2, y1};
    Sketch_Fill_Outlined(Sketch_Style.Plate_Fill, colour, 4, px, py);
}

// Plan view of eye bar 1 with its hole, cut at A-A. The end is rounded with the radius r = min(e_1, e_2)
// about a point r from the end: about the hole when the end is nearer to it than the sides
// (e_1 < e_2), with straight shoulders from the round to the sides; else a half disc of radius e_2.
void Pin_Plan_View(const Bolt_Connection& c, const Pin_Sketch_Geometry& g, double u, int colour) {
    const Fastener& f = c.fastener;
    const double t1 = c.plate_1.t, t2 = c.plate_2.t, dt = c.delta_t, dp = f.d_pin, d0 = f.d_0;
    const double Y0 = g.H + 1.2 * u + g.plan_below, e2 = std::max(c.e_21, 0.0);
    const double r = std::min(g.e, e2), x_s = g.x_p - g.e + r;
    const double y_c = dt + 0.65 * dp + t2 + 0.7 * t1;

    // The cut line's ends where their stubs, arrows and letters meet no edge: in the solid root of
    // the fork between its taper and the slot, and a millimetre on paper beyond the end of eye bar 1,
    // short of the labels of the gaps; stubs of 0.6 cm lift arrows and letters above eye bar 1. An
    // arrow over the pin's hole (a pin wider than the end of its eye bar) would meet the extension
    // lines of the hole's dimension over the pin, 0.4 cm high: its stubs reach above them.
    const double x_a = 1.5 * dt + 0.75 * t1 + g.e / 2, x_b = g.ext_x + 0.1 * u;
    const double reach = d0 / 2 + Arrow_Half_Width * u;
    double s = Stub_Half_Length;
    if (std::fabs(x_a - g.x_p) < reach || std::fabs(x_b - g.x_p) < reach) {
        const double hole_dimension = g.y_m + t1 / 2 + dt + t2 + 0.5 * dp;   // over the pin's top
        s = std::max(s, ((hole_dimension - y_c) / u + Extension_Line_Reach) / 2);
    }
    OLI_Draw_Section_Marker(x_a, y_c, x_b, y_c, s, "A", "A");
    Sketch_Font(4);
    Draw_Placed_Text({0, Y0, 0, 3}, false, "Schnitt A-A");

    Sketch_Pen(2);
    OLI_Set_Fill_Pattern(Sketch_Style.Plate_Fill);
    Set_Sketch_Colour(colour);
    OLI_Fill_Sector(x_s, Y0 + e2, 2 * r, 90, 180);
    OLI_Fill_Rectangle(x_s, Y0 + 2 * e2, g.ext_x, Y0);
    Set_Sketch_Colour(Sketch_Style.Black);
    Sketch_Line_Dashed();
    OLI_Draw_Line(x_s, Y0 + e2 - r, x_s, Y0 + e2 + r);
    Sketch_Line_Solid();

    OLI_Set_Fill_Pattern(0);
    Set_Sketch_Colour(Sketch_Style.White);
    OLI_Fill_Circle(g.x_p, Y0 + e2, d0);
    Set_Sketch_Colour(Sketch_Style.Black);
    OLI_Draw_Arc(x_s, Y0 + e2, 2 * r, 90, 180);
    if (r < e2) {
        OLI_Draw_Line(x_s, Y0, x_s, Y0 + e2 - r);
        OLI_Draw_Line(x_s, Y0 + e2 + r, x_s, Y0 + 2 * e2);
    }
    OLI_Draw_Line(x_s, Y0 + 2 * e2, g.ext_x, Y0 + 2 * e2);
    OLI_Draw_Line(x_s, Y0, g.ext_x, Y0);
    OLI_Draw_Arc(g.x_p, Y0 + e2, d0, 0, 360);

    // The radius of the rounded end above the plan view, where the side view's section mark and its
    // fork leave it room (below, their arrowheads would meet its extension lines).
    const double y_top = Y0 + std::max(2 * e2, e2 + d0 / 2) + 0.6 * u;
    Sketch_Dimension(x_s, y_top, x_s - r, y_top, 2);
    Sketch_Dimension(g.x_p, Y0 + e2, x_s - r, Y0 + e2, 2);
    const double x_r = g.ext_x + 0.6 * u;
    Sketch_Dimension(x_r, Y0, x_r, Y0 + e2, 0);
    Sketch_Dimension(x_r, Y0 + e2, x_r, Y0 + 2 * e2, 0);
    Sketch_Pen(1);
}

}  // namespace

void Print_Pin_Sketch_Content(const Bolt_Connection& c, const Pin_Sketch_Geometry& g, double u) {
    const Fastener& f = c.fastener;
    const double t1 = c.plate_1.t, t2 = c.plate_2.t, dt = c.delta_t, dp = f.d_pin, d0 = f.d_0;
    const double e = g.e, x_p = g.x_p, y_m = g.y_m, H = g.H;
    const bool dimensioned = c.pin_geometry > 0;
    const int c1 = (c.options & Bolt_Option_Plate_1_Unverified) ? Sketch_Style.Grey : Sketch_Style.Blue;
    const int c2 = (c.options & Bolt_Option_Plate_2_Unverified) ? Sketch_Style.Grey : Sketch_Style.Blue;
    const double y_lo = 0.65 * dp;            // underside of the lower fork plate
    const double y_l = y_lo + t2;             // top of the lower fork plate
    const double y_u = y_l + 2 * dt + t1;     // underside of the upper fork plate
    // The thicknesses stand in columns as the bolt sketch sets its own, so that no label stands among
    // those of another column and no centred label beside one pushed beyond its dimension's end: the
    // fork plates 1 cm beyond their ends; beyond the end of eye bar 1 the gaps Δt, whose labels go
    // beyond their outer ends, in a column of their own, then eye bar 1 alone. Each column stands
    // 0.6 cm beyond the reach of what lies before it (a column's extension lines reach 0.2 cm), as a
    // bolt sketch's column stands 0.6 cm beyond its drawing; with a section mark beyond eye bar 1 the
    // first column there stands 1 cm out, its extension lines clear of the arrowhead and the bar's
    // name. Where the fork plates end near the end of eye bar 1 on paper (small scales) the gaps'
    // column moves out with the fork plates' one, and the window holds it.
    const double column_pitch = (0.2 + 0.6) * u;
    const double x_f = x_p + e + u;
    const double x_g = std::max(g.ext_x + (dimensioned ? 1.0 : 0.6) * u, x_f + column_pitch);
    const double y_dim = -0.6 * u, x_right = x_g + column_pitch;

    Sketch_Pen(2);

    // Eye bar 1: the end piece left of the pin with its four edges, the piece right of it running
    // out of the sketch.
    Rectangle_Outlined(c1, x_p - e, y_m - t1 / 2, x_p - d0 / 2, y_m + t1 / 2);
    if (dimensioned) Sketch_Dimension(x_p, y_dim, x_p - e, y_dim, 2);
    const double xr = x_p + d0 / 2;
    Sketch_Fill_Rectangle(Sketch_Style.Plate_Fill, c1, xr, y_m - t1 / 2, g.ext_x, y_m + t1 / 2);
    OLI_Draw_Line(xr, y_m + t1 / 2, xr, y_m - t1 / 2);
    OLI_Draw_Line(xr, y_m - t1 / 2, g.ext_x, y_m - t1 / 2);
    OLI_Draw_Line(g.ext_x, y_m + t1 / 2, xr, y_m + t1 / 2);
    // Centred beside its line, or, too wide for the bar, beyond its upper end: never pushed sideways
    // towards the columns before it.
    Sketch_Dimension(x_right, y_m - t1 / 2, x_right, y_m + t1 / 2, 2);
    // A name too large for its eye bar stands on the bar's axis beyond its end.
    const double beyond = 0.15 * u;
    Draw_Placed_Text({(xr + g.ext_x) / 2, y_m, 4, 4}, true, "1", {{g.ext_x + beyond, y_m, 0, 4}});

    // The ends of the fork plates right of the pin: upper, then lower.
    Rectangle_Outlined(c2, xr, y_u, x_p + e, y_u + t2);
    Draw_Placed_Text({(xr + x_p + e) / 2, y_u + t2 / 2, 4, 4}, true, "2", {{x_p + e + beyond, y_u + t2 / 2, 0, 4}});
    Rectangle_Outlined(c2, xr, y_lo, x_p + e, y_l);
    Draw_Placed_Text({(xr + x_p + e) / 2, y_lo + t2 / 2, 4, 4}, true, "2", {{x_p + e + beyond, y_lo + t2 / 2, 0, 4}});
    if (dimensioned) Sketch_Dimension(x_p + e, y_dim, x_p, y_dim, 2);

    // The root of the fork left of the pin, running out of the sketch at x = 0.
    const double xh = x_p - d0 / 2, xm = dt + t1 / 2 + e / 2;
    const double px[12] = {xh, 2 * dt + t1 + e / 2, 2 * dt + t1 + e / 2, xh, xh, xm,
                           e / 2, 0, 0, e / 2, xm, xh};
    const double py[12] = {y_u, y_u, y_l, y_l, y_lo, y_lo, y_m - t2, y_m - t2, y_m + t2, y_m + t2,
                           H - y_lo, H - y_lo};
    Sketch_Fill_Outlined(Sketch_Style.Plate_Fill, c2, 12, px, py);
    Set_Sketch_Colour(Sketch_Style.White);
    OLI_Draw_Line(0, y_m - t2, 0, y_m + t2);
    Set_Sketch_Colour(Sketch_Style.Black);

    // Thicknesses of the fork plates and the gaps.
    Sketch_Dimension(x_f, y_lo, x_f, y_l, -2);
    Sketch_Dimension(x_f, y_u, x_f, y_u + t2, 2);
    Sketch_Dimension(x_g, y_l, x_g, y_l + dt, -2);
    Sketch_Dimension(x_g, y_u - dt, x_g, y_u, 2);

    Sketch_Pen(1);
    const int thread = (c.options & Bolt_Option_Thread_In_Shear_Plane) ? 1 : 0;
    const double tp = c.packing ? c.t_p : 0;
    Print_Bolt_Side_View(nullptr, u, x_p, y_m, f, t1, t2, tp, dt, thread);

    if (c.pin_geometry > 0) Pin_Plan_View(c, g, u, c1);
}
