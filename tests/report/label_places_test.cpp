#include "report/label_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "report/dimension_lines.h"
#include "report/graphic_block.h"
#include "report/graphic_capture.h"
#include "report/graphic_shapes.h"

namespace {

// Liberation Sans: digits 556/1000 of the size, capitals 0.688 of it.
constexpr double Digit = 0.556 / 0.688;   // a digit's width per cm of capital height

// A graphic block at 1 cm per unit (model units are centimetres on paper).
struct Labels_Block {
    Graphic_Capture out;
    Labels_Block() {
        OLI_Open_Graphic(out.stream, -5, 5, 5, -5, 1, 1, 0, nullptr);
        OLI_Set_Dimension_Flags(8);
    }
};

}  // namespace

// The shape of a text as the viewer sets it: its width from the face's advances, its anchor as
// the code says, turned about the anchor.
TEST(Label_Places, TextShapeFollowsTheAnchorAndTheAngle) {
    const double cap = 0.21, w = 2 * Digit * cap;   // "40": 0.3394 cm
    const Text_Shape centred = Graphic_Text_Shape(1, 2, 210, 0, cap, "40");
    EXPECT_NEAR(centred.u0, -w / 2, 1e-12);
    EXPECT_NEAR(centred.u1, w / 2, 1e-12);
    EXPECT_NEAR(centred.t0, -cap / 2, 1e-12);
    EXPECT_NEAR(centred.t1, cap / 2, 1e-12);
    // Left end on the baseline (201), turned by 90°: it reaches up from the anchor.
    const Paper_Box up = Shape_Extent(Graphic_Text_Shape(1, 2, 201, 90, cap, "40"));
    EXPECT_NEAR(up.x0, 1 - cap, 1e-12);
    EXPECT_NEAR(up.x1, 1, 1e-12);
    EXPECT_NEAR(up.y0, 2, 1e-12);
    EXPECT_NEAR(up.y1, 2 + w, 1e-12);
    // Right end (226 = 200 + 2 + 24), a descender reaches 0.212 of the size below the baseline.
    const Text_Shape g = Graphic_Text_Shape(0, 0, 226, 0, cap, "g");
    EXPECT_NEAR(g.u1, 0, 1e-12);
    EXPECT_NEAR(g.t0, -cap / 2 - 0.212 * cap / 0.688, 1e-12);
    // Escapes take no room; blanks leave no ink.
    EXPECT_NEAR(Graphic_Text_Shape(0, 0, 210, 0, cap, "\xCE\\1\xCEr").u1 * 2, Digit * cap, 1e-12);
    EXPECT_EQ(Graphic_Text_Shape(0, 0, 210, 0, cap, "  ").u1, 0.0);
}

// A place is free when it keeps 0.1 mm clear of the ink of every line (its half width beyond its
// axis) and of every text; the corners count by their true distance.
TEST(Label_Places, FreeByTheTrueDistanceToLinesAndTexts) {
    Labels_Block b;
    Begin_Label_Pass(Label_Pass_Survey);
    OLI_Draw_Line(0, 0, 4, 0);   // thin pen: 0.2 mm wide
    Begin_Label_Pass(Label_Pass_Place);
    const double cap = 0.21;
    // Centred 0.13 cm above the line: 0.025 cm from its axis, 0.015 from its ink: free.
    EXPECT_TRUE(Label_Place_Free(Graphic_Text_Shape(2, 0.13, 210, 0, cap, "4")));
    // 0.1 mm lower: 0.005 from its ink.
    EXPECT_FALSE(Label_Place_Free(Graphic_Text_Shape(2, 0.12, 210, 0, cap, "4")));
    // Beyond the line's end, diagonally: the corner is 0.02·√2 = 0.028 cm from the end, free, though
    // a box widened by 0.02 would meet it.
    const double half = Digit * cap / 2;
    EXPECT_TRUE(Label_Place_Free(Graphic_Text_Shape(4 + 0.02 + half, -0.02 - cap / 2, 210, 0, cap, "4")));
    // Another text: placed ones count.
    Note_Graphic_Text(Graphic_Text_Shape(1, 1, 210, 0, cap, "10"));
    EXPECT_FALSE(Label_Place_Free(Graphic_Text_Shape(1.2, 1, 210, 0, cap, "5")));
    EXPECT_TRUE(Label_Place_Free(Graphic_Text_Shape(1.5, 1, 210, 0, cap, "5")));
    // Outside the passes every place is free.
    End_Label_Passes();
    EXPECT_TRUE(Label_Place_Free(Graphic_Text_Shape(2, 0, 210, 0, cap, "4")));
}

// A dimension whose centred label meets a line of the drawing takes the first free place: 1.6 s
// beside its line beyond the second point, (characters + 1)·s from it. Outside the passes it is
// written where it always was.
TEST(Label_Places, DimensionLabelMovesBeyondItsEnd) {
    auto draw = [] {
        OLI_Draw_Line(1.5, -1, 1.5, -0.2);   // a line through the label's own place
        OLI_Draw_Dimension(0, 0, 3, 0, 0.1, 0);
    };
    Labels_Block plain;
    draw();
    EXPECT_NE(plain.out.text().find(" 10 1.500000 0.160000 1.500000 0.160000 210 "), std::string::npos);

    Labels_Block placed;
    Begin_Label_Pass(Label_Pass_Survey);
    OLI_Switch_Graphic_Stream(nullptr);
    draw();
    OLI_Restore_Graphic_Stream();
    Begin_Label_Pass(Label_Pass_Place);
    draw();
    End_Label_Passes();
    // The line from the dimension's middle down does not reach the label above it (0.16 cm up):
    // the label stays.
    EXPECT_NE(placed.out.text().find(" 10 1.500000 0.160000 1.500000 0.160000 210 "), std::string::npos)
        << placed.out.text();

    // A line across the label's own place moves it beyond the second point: x 3 + (1 + 1)·0.1.
    auto crossed = [] {
        OLI_Draw_Line(1.5, 0.05, 1.5, 0.4);
        OLI_Draw_Dimension(0, 0, 3, 0, 0.1, 0);
    };
    Labels_Block moved;
    Begin_Label_Pass(Label_Pass_Survey);
    OLI_Switch_Graphic_Stream(nullptr);
    crossed();
    OLI_Restore_Graphic_Stream();
    Begin_Label_Pass(Label_Pass_Place);
    crossed();
    End_Label_Passes();
    EXPECT_NE(moved.out.text().find(" 10 3.200000 0.160000 3.200000 0.160000 210 \xAE" "3\xAF"), std::string::npos)
        << moved.out.text();
}
