#include <gtest/gtest.h>

#include <algorithm>

#include "checks/bolt_test_support.h"
#include "report/graphic_colours.h"
#include "report/graphic_shapes.h"
#include "report/section_markers.h"
#include "sketches/report_sketches.h"
#include "sketches/sketch_test_support.h"
#include "text/cp437.h"

namespace {

// Pin d_p 30 in holes of 31, eye bar 1 of 10 mm between two fork plates of 12 mm, gap 2 mm,
// e1,1 40, e2,1 35, geometry option g.
Bolt_Connection Pin_Joint(int g) {
    Bolt_Connection C;
    Init_Bolt_Connection(&C);
    C.fastener.type = Fastener_Pin;
    C.fastener.d_pin = 30;
    C.fastener.d_0 = 31;
    C.fastener.material_index = Fastener_Material_Table_0;
    C.plate_1 = Test_Plate(10.0);
    C.plate_2 = Test_Plate(12.0);
    C.delta_t = 2;
    C.e_11 = 40;
    C.e_21 = 35;
    C.pin_geometry = g;
    C.F_v_Ed = 100000;
    return C;
}

std::string Pin_Sketch(Bolt_Connection C, double scale) {
    Graphic_Capture out;
    EXPECT_EQ(Print_Bolt_Connection_Sketch(&C, out.stream, scale), 0);
    return out.text();
}

// The section of the pin joint up to the pin, with the end distance e: x_p = 36 + e, y_m = 38.5,
// H = 77; eye bars in the colours given; u = 1/k mm is one centimetre of paper.
// The thicknesses in three columns: the fork plates 1 cm beyond their ends (x_p + e + u); the gaps
// beyond the end of eye bar 1, 1 cm out with the plan view's section mark there (dimensioned), else
// 0.6 cm, and at least 0.8 cm beyond the fork plates' column; eye bar 1 alone 0.8 cm further out.
void Pin_Section(Expected_Block& e, double ed, int r1, int g1, int b1, int r2, int g2, int b2,
                 bool dimensioned, double ext_x, double u) {
    const double xp = 16 + 1.5 * ed, xh = xp - 15.5, xr = xp + 15.5;
    const double x_f = xp + ed + u;
    const double x_gaps = std::max(ext_x + (dimensioned ? 1.0 : 0.6) * u, x_f + 0.8 * u), x_bar = x_gaps + 0.8 * u;
    e.pen(2);
    e.fill(59).colour(r1, g1, b1).polygon({{xp - ed, 33.5}, {xp - ed, 43.5}, {xh, 43.5}, {xh, 33.5}});
    e.black().closed({{xp - ed, 33.5}, {xp - ed, 43.5}, {xh, 43.5}, {xh, 33.5}});
    if (dimensioned) e.dimension(xp, -0.6 * u, xp - ed, -0.6 * u, 2);
    e.fill(59).colour(r1, g1, b1).rectangle(xr, 33.5, ext_x, 43.5).black();
    e.line(xr, 43.5, xr, 33.5).line(xr, 33.5, ext_x, 33.5).line(ext_x, 43.5, xr, 43.5);
    e.dimension(x_bar, 33.5, x_bar, 43.5, 2);
    e.text((xr + ext_x) / 2, 38.5, "1");
    // fork ends right of the pin: upper 45.5 ... 57.5, lower 19.5 ... 31.5
    e.fill(59).colour(r2, g2, b2).polygon({{xr, 45.5}, {xr, 57.5}, {xp + ed, 57.5}, {xp + ed, 45.5}});
    e.black().closed({{xr, 45.5}, {xr, 57.5}, {xp + ed, 57.5}, {xp + ed, 45.5}});
    e.text((xr + xp + ed) / 2, 51.5, "2");
    e.fill(59).colour(r2, g2, b2).polygon({{xr, 19.5}, {xr, 31.5}, {xp + ed, 31.5}, {xp + ed, 19.5}});
    e.black().closed({{xr, 19.5}, {xr, 31.5}, {xp + ed, 31.5}, {xp + ed, 19.5}});
    e.text((xr + xp + ed) / 2, 25.5, "2");
    if (dimensioned) e.dimension(xp + ed, -0.6 * u, xp, -0.6 * u, 2);
    // the fork's root, cut at x = 0 where a white line takes its outline away
    const double xm = 7 + ed / 2, xq = 14 + ed / 2;
    e.fill(59).colour(r2, g2, b2);
    e.polygon({{xh, 45.5}, {xq, 45.5}, {xq, 31.5}, {xh, 31.5}, {xh, 19.5}, {xm, 19.5}, {ed / 2, 26.5},
               {0, 26.5}, {0, 50.5}, {ed / 2, 50.5}, {xm, 57.5}, {xh, 57.5}});
    e.black().closed({{xh, 45.5}, {xq, 45.5}, {xq, 31.5}, {xh, 31.5}, {xh, 19.5}, {xm, 19.5}, {ed / 2, 26.5},
                      {0, 26.5}, {0, 50.5}, {ed / 2, 50.5}, {xm, 57.5}, {xh, 57.5}});
    e.colour(255, 255, 255).line(0, 26.5, 0, 50.5).black();
    e.dimension(x_f, 19.5, x_f, 31.5, -2);
    e.dimension(x_f, 45.5, x_f, 57.5, 2);
    e.dimension(x_gaps, 31.5, x_gaps, 33.5, -2);
    e.dimension(x_gaps, 43.5, x_gaps, 45.5, 2);
    e.pen(1);
    // the pin from 4.5 to 72.5, chamfered by 4.5
    e.pen(2).fill(34).colour(30, 150, 30);
    e.polygon({{xp - 15, 9}, {xp - 10.5, 4.5}, {xp + 10.5, 4.5}, {xp + 15, 9}, {xp + 15, 68}, {xp + 10.5, 72.5},
               {xp - 10.5, 72.5}, {xp - 15, 68}});
    e.black().closed({{xp - 15, 9}, {xp - 10.5, 4.5}, {xp + 10.5, 4.5}, {xp + 15, 9}, {xp + 15, 68},
                      {xp + 10.5, 72.5}, {xp - 10.5, 72.5}, {xp - 15, 68}});
    e.dimension(xp - 15, 38.5, xp + 15, 38.5, 2);
    e.dimension(xp - 15.5, 72.5, xp + 15.5, 72.5, 2);
    e.pen(1);
}

// The whole block of option A at 2:1 (1:0.5, k = 0.2, u = 5 mm), e1,1 = 40 and the given e2,1: x_p 76,
// ext 136 × (77 + 2 e2,1); above, 0.9 cm more for the plan view's dimension of its end; right, 2.05 cm
// for the columns of the thicknesses (gaps at 141, eye bar 1 at 145, its extension lines to 146) and
// the window's pad. The plan view from Y0 = 77 + 1.2 cm = 83 with the hole at 83 + e2,1; its end is
// rounded with the radius r about x_s = 76 − 40 + r.
std::string Option_A_Block(double e2, double r) {
    const double u = 5, Y0 = 83, yc = Y0 + e2, top = Y0 + 2 * e2, x_s = 76 - 40 + r;
    Expected_Block e(0.2, -u, 77 + 2 * e2 + 2.5 * u, 136 + 2.05 * u, -u);
    e.scale_label(0.5);
    Pin_Section(e, 40, 30, 30, 255, 30, 30, 255, true, 136, u);
    // The cut line from the fork's solid root (1.5·2 + 0.75·10 + 40/2 = 30.5) to 1 mm on paper beyond
    // eye bar 1 (136 + 0.5), stubs of 0.6 cm: arrows and letters clear of every edge, the column of
    // the gaps 1 cm beyond the bar with its extension lines from 0.6 cm.
    e.call([] { OLI_Draw_Section_Marker(30.5, 40.5, 136.5, 40.5, 0.3, "A", "A"); });
    e.font(4).raw(" 9 0.000000 16.600000 0.000000 16.600000 201 «Schnitt A-A»\n"_cp);
    e.pen(2).fill(59).colour(30, 30, 255);
    e.call([&] { OLI_Fill_Sector(x_s, yc, 2 * r, 90, 180); });
    e.rectangle(x_s, top, 136, Y0).black();
    e.dashed().line(x_s, yc - r, x_s, yc + r).solid();
    e.fill(0).colour(255, 255, 255);
    e.call([&] { OLI_Fill_Circle(76, yc, 31); });
    e.black();
    e.call([&] { OLI_Draw_Arc(x_s, yc, 2 * r, 90, 180); });
    // an end nearer to the hole than the sides: straight shoulders from the round out to the sides
    if (r < e2) e.line(x_s, Y0, x_s, yc - r).line(x_s, yc + r, x_s, top);
    e.line(x_s, top, 136, top).line(x_s, Y0, 136, Y0);
    e.call([&] { OLI_Draw_Arc(76, yc, 31, 0, 360); });
    // the radius of the end above the plan view, clear of the side view's marks; e1,1 from the hole
    e.dimension(x_s, top + 0.6 * u, x_s - r, top + 0.6 * u, 2);
    e.dimension(76, yc, x_s - r, yc, 2);
    e.dimension(136 + 0.6 * u, Y0, 136 + 0.6 * u, yc, 0);
    e.dimension(136 + 0.6 * u, yc, 136 + 0.6 * u, top, 0);
    e.pen(1).end();
    return e.str();
}

// At 2:1 every label has room at its own place: the block is drawn as laid out, each label where its
// dimension puts it. (At 1:10 the labels of this small joint meet the drawing; Sketch_Labels checks
// where they go.) e2,1 = 35 < e1,1: the end is a half disc of radius e2,1 about x 71.
TEST(PinSketch, OptionAIsTheWholeBlockWithThePlanView) {
    EXPECT_EQ(Pin_Sketch(Pin_Joint(1), 0.5), Option_A_Block(35, 35));
}

// An end nearer to the hole than the sides (e1,1 40 < e2,1 50): the end is rounded about the hole
// with the radius e1,1 (never about a point e2,1 from the end, beyond the hole), with straight
// shoulders from the round out to the sides, and its dimensions measure e1,1.
TEST(PinSketch, AnEndNearerThanTheSidesIsRoundedAboutTheHole) {
    Bolt_Connection C = Pin_Joint(1);
    C.e_21 = 50;
    EXPECT_EQ(Pin_Sketch(C, 0.5), Option_A_Block(50, 40));
}

TEST(PinSketch, WithoutPlanViewTheEndDistanceAndDimensionsFollowTheOption) {
    struct Case { int g; double e; bool dimensioned; };
    // g = 0: e = 1.5 d0 = 46.5, no e1,1 dimensions; g < 0: e1,1 but still no dimensions or plan
    const Case cases[] = {{0, 46.5, false}, {-1, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        const std::string block = Pin_Sketch(Pin_Joint(c.g), 0.5);
        const double ext_x = 16 + 3 * c.e;   // 3 Δt + t1 + 3 e
        const double u = 5;
        Expected_Block e(0.2, -u, 77 + 1.6 * u, ext_x + 2.05 * u, -u);
        e.scale_label(0.5);
        Pin_Section(e, c.e, 30, 30, 255, 30, 30, 255, c.dimensioned, ext_x, u);
        e.end();
        EXPECT_EQ(block, e.str());
    }
}

TEST(PinSketch, EyeBarsOhneNachweisAreGrey) {
    Bolt_Connection C = Pin_Joint(1);
    C.options |= Bolt_Option_Plate_1_Unverified | Bolt_Option_Plate_2_Unverified;
    const std::string block = Pin_Sketch(C, 10);
    EXPECT_EQ(block.find("50 30 30 255\n"), std::string::npos);   // no blue part left
    // the four eye-bar pieces, the fork's root and the eye in plan
    std::size_t grey = 0;
    for (std::size_t p = 0; (p = block.find("50 110 110 110\n", p)) != std::string::npos; ++p) ++grey;
    EXPECT_EQ(grey, 6u);
}

}  // namespace
