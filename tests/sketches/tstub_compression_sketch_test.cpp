#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "checks/tstub_compression.h"
#include "report/graphic_capture.h"
#include "sketches/report_sketches.h"
#include "sketches/sketch_test_support.h"
#include "text/cp437.h"

namespace {

// A T-stub flange t 20, c1 50, c2 40, t_s 15 on C20/25, prepared: b_eff = 105 mm.
T_Stub_Compression Flange_20() {
    T_Stub_Compression T;
    Init_T_Stub_Compression(&T);
    T.plate.t = 20;
    T.plate.b = 200;
    T.c1 = 50;
    T.c2 = 40;
    T.t_s = 15;
    T.b_eff = 105;
    T.F_c_Ed = 50000;
    return T;
}

// A base plate 20 × 300 × 300 with c1 50 and a column plate 15 × 200.
T_Stub_Compression Base_Plate_300() {
    T_Stub_Compression T;
    Init_T_Stub_Compression(&T);
    T.plate.t = 20;
    T.plate.b = 300;
    T.plate.l = 300;
    T.c1 = 50;
    T.t_s = 15;
    T.b_s = 200;
    T.spread_ratio = 4;
    T.F_c_Ed = 300000;
    return T;
}

std::string Compression_Sketch_Text(T_Stub_Compression T, double scale) {
    Graphic_Capture out;
    Print_T_Stub_Compression_Sketch(&T, out.stream, scale);
    return out.text();
}

// Everything after the head lines of the expected block: the content of the sketch drawn in the
// plate's layout (x_pl ... x_pr, column plate x_l ... x_r) for t = 20 mm, with u = 1/k.
// A label that left its own place, at its centre (mm).
struct Label_Centre {
    double x, y;
};

void Compression_Content(Expected_Block& e, double u, double ext_x, double x_pl, double x_pr,
                         double x_l, double x_r, const Label_Centre* t_s_label = nullptr,
                         const Label_Centre* b_label = nullptr) {
    const double xa = -0.6 * u, xb = ext_x + 0.6 * u;
    e.pen(2);
    // concrete band 0.3 cm beyond the face y = 44, and the face line
    e.fill(26).colour(110, 110, 110).polygon({{xb, 44}, {xa, 44}, {xa, 44 + 0.3 * u}, {xb, 44 + 0.3 * u}});
    e.black().line(xb, 44, xa, 44);
    // column plate up to 1.2 t = 24, its two long sides
    e.fill(59).colour(125, 125, 255).polygon({{x_l, 24}, {x_l, 0}, {x_r, 0}, {x_r, 24}});
    e.black().line(x_l, 24, x_l, 0).line(x_r, 0, x_r, 24);
    // welds, leg 0.25 t = 5
    e.fill(59).colour(30, 30, 255).polygon({{x_l, 19}, {x_l - 5, 24}, {x_l, 24}});
    e.black().closed({{x_l, 19}, {x_l - 5, 24}, {x_l, 24}});
    e.fill(59).colour(30, 30, 255).polygon({{x_r, 19}, {x_r + 5, 24}, {x_r, 24}});
    e.black().closed({{x_r, 19}, {x_r + 5, 24}, {x_r, 24}});
    // the plate
    e.fill(59).colour(30, 30, 255).polygon({{x_pl, 44}, {x_pl, 24}, {x_pr, 24}, {x_pr, 44}});
    e.black().closed({{x_pl, 44}, {x_pl, 24}, {x_pr, 24}, {x_pr, 44}});
    // t, c1, c2', t_s, B
    e.dimension(xa, 24, xa, 44, 2);
    e.dimension(x_l, 0, x_pl, 0, 2);
    e.dimension(x_pr, 0, x_r, 0, 2);
    if (t_s_label) e.dimension_label_at(x_r, 0, x_l, 0, 2, t_s_label->x, t_s_label->y);
    else e.dimension(x_r, 0, x_l, 0, 2);
    if (b_label) e.dimension_label_at(x_pr, -0.6 * u, x_pl, -0.6 * u, 2, b_label->x, b_label->y);
    else e.dimension(x_pr, -0.6 * u, x_pl, -0.6 * u, 2);
    e.pen(1).end();
}

TEST(TStubCompressionSketch, FlangeAtScaleTenIsTheWholeBlock) {
    const std::string block = Compression_Sketch_Text(Flange_20(), 10);
    // head and scale label exactly as the print list carries them: the label's corner meets the
    // label of b_eff under the drawing, so it stands below the window's bottom, its capitals 1.5 mm
    // under it (−1 − 0.15 − 0.2427 cm, 10 pt capitals), where the window now ends. The label of t
    // (2 mm on paper) stands beyond the plate's face, (2 + 1) s = 30 mm above y = 44; the window
    // grows to hold it: half its width, 0.556·0.21/0.688 cm, and 0.5 mm above that.
    const std::string head =
        "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n-1.000000 2.050000 0.959709 -1.392711\n 30\n 52\n"
        " 8 6\n 7 9\n 4 1\n 38 0   0\n"
        "50 30 150 30\n"
        " 9 -1.000000 -1.392711 -1.000000 -1.392711 201 «Maßstab 1:10.0»\n"_cp
        "50 0 0 0\n";
    ASSERT_EQ(block.substr(0, std::min(block.size(), std::strlen(head.c_str()))), head);

    const double t_label_top = 44 + 30 + 100 * (0.556 * 0.21 / 0.688) + 5;
    Expected_Block e(0.01, -100, t_label_top, 205, -139.2711);
    e.scale_label_ten(-1.392711);
    // t_s (15 mm, 1.5 mm on paper) is narrower than its label. Beyond x_l it meets c1's label
    // (centred at 25), beyond x_r that of c2 (centred at 85); the row 5.6 s below the line meets the
    // line of b_eff at −60; 8.0 s below, centred at 57.5, it is free. The label of b_eff then meets
    // it at its own place and stands beyond x_pl = 0: (3 + 1) s = 40 mm to the left, 1.6 s below.
    const Label_Centre t_s{57.5, -80}, b{-40, -76};
    Compression_Content(e, 100, 105, 0, 105, 50, 65, &t_s, &b);
    EXPECT_EQ(block, e.str());
    // the five dimensions measure t, c1, c2, t_s and b_eff
    const std::vector<std::string> texts = Quoted_Texts(block);
    const std::vector<std::string> labels(texts.begin() + 1, texts.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"20", " ", "50", " ", "40", " ", "15", " ", "105", " "}));
}

TEST(TStubCompressionSketch, AutomaticScaleWritesNoLabel) {
    const std::string block = Compression_Sketch_Text(Flange_20(), 0);
    // 105 mm into 14 cm governs: 1:750, k = 100/750
    const double k = 100.0 / 750, u = 7.5;
    Expected_Block e(k, -u, 44 + 0.4 * u, 105 + u, -u);
    Compression_Content(e, u, 105, 0, 105, 50, 65);
    EXPECT_EQ(block, e.str());
    EXPECT_EQ(block.find("Maßstab"_cp), std::string::npos);
}

TEST(TStubCompressionSketch, ScaleOneThousandthIsOneToOneHundredthWithoutLabel) {
    const std::string block = Compression_Sketch_Text(Flange_20(), 0.001);
    const std::vector<std::string> lines = Split_Lines(block);
    ASSERT_GT(lines.size(), 5u);
    // k = 100 cm per mm: the window is 1 cm beyond the drawing, 0.4 cm above it
    EXPECT_EQ(lines[4], "-1.000000 10501.000000 4400.400000 -1.000000");
    EXPECT_EQ(block.find("Maßstab"_cp), std::string::npos);
}

TEST(TStubCompressionSketch, BasePlateDimensionsItsRightProjection) {
    const std::string block = Compression_Sketch_Text(Base_Plate_300(), 10);
    // the scale label under the window and the window above the label of t as in
    // FlangeAtScaleTenIsTheWholeBlock
    Expected_Block e(0.01, -100, 44 + 30 + 100 * (0.556 * 0.21 / 0.688) + 5, 400, -139.2711);
    e.scale_label_ten(-1.392711);
    // plate 0 ... 300, column plate 50 ... 65, right projection 235; t_s (15 mm) would put its label
    // on that of c1 (centred at 25 mm): it goes beyond x_r, (2 + 1) s = 30 mm from it, 1.6 s below
    const Label_Centre t_s{65 + 30, -16};
    Compression_Content(e, 100, 300, 0, 300, 50, 65, &t_s);
    EXPECT_EQ(block, e.str());
    const std::vector<std::string> texts = Quoted_Texts(block);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "235"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "300"), texts.end());
}

// The column plate of 10 mm between c1 40 and a projection of 350 mm is narrower than its label at
// the automatic scale: the label stands beyond its right end, over the wide projection, not beside
// the label of c1, where it read as a part of c1's span.
TEST(TStubCompressionSketch, NarrowColumnPlateLabelStandsBesideTheWiderSpan) {
    T_Stub_Compression T = Base_Plate_300();
    T.plate.b = 250;
    T.plate.l = 400;
    T.c1 = 40;
    T.t_s = 10;
    T.b_s = 250;
    const std::vector<std::string> lines = Split_Lines(Compression_Sketch_Text(T, 0));
    double label_x = -1, column_right = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string label = "«10»"_cp;
        if (line.size() > label.size() && line.compare(line.size() - label.size(), label.size(), label) == 0)
            label_x = std::stod(line.substr(line.find_first_not_of(' ', 3)));
        // the column plate: the polygon after its light blue
        if (line == "50 125 125 255" && i + 1 < lines.size()) {
            double x[4], y[4];
            ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), " 18 4 %lf %lf %lf %lf %lf %lf %lf %lf", &x[0], &y[0], &x[1],
                                  &y[1], &x[2], &y[2], &x[3], &y[3]),
                      8);
            column_right = std::max({x[0], x[1], x[2], x[3]});
        }
    }
    ASSERT_GT(column_right, 0) << "no column plate";
    ASSERT_GT(label_x, 0) << "no label of t_s";
    EXPECT_GT(label_x, column_right);
}

TEST(TStubCompressionSketch, RefusedInputWritesNothing) {
    struct Case { const char* name; void (*spoil)(T_Stub_Compression&); };
    const Case cases[] = {
        // a flange needs c2 of at least 1 mm: 0.1 mm is refused by the input check
        {"c2 0.1", [](T_Stub_Compression& T) { T.c2 = 0.1; }},
        {"no thickness", [](T_Stub_Compression& T) { T.plate.t = 0; }},
        {"no column plate", [](T_Stub_Compression& T) { T.t_s = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_Stub_Compression T = Flange_20();
        c.spoil(T);
        Graphic_Capture out;
        EXPECT_NE(Print_T_Stub_Compression_Sketch(&T, out.stream, 10), 0);
        EXPECT_EQ(out.text(), "");
    }
}

}  // namespace
