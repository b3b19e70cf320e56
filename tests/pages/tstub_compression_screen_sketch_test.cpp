// The T-stub in compression sketch on screen: the fit in the 452 by 160 box, flange and base plate
// with their dimensions, the error display, and a record left exactly as it was.
#include <gtest/gtest.h>

#include "checks/tstub_compression_test_support.h"
#include "pages/screen_sketch_support.h"
#include "pages/screen_sketches.h"
#include "sketches/screen_sketch_fixture.h"

namespace {

class Compression_Sketch : public Screen_Sketch_Test {};

// The record as its page holds it: in its own units, as the batch road reads it.
T_Stub_Compression Editing(T_Stub_Compression T) { return T; }

TEST_F(Compression_Sketch, FlangeFitsByHeightAndFillsTheBox) {
    // Flange 20 mm, c1 50, t_s 15, c2 60: W = 125 mm, H = 44 mm; in 452 by 160 with the 16 px row of
    // dimensions above the drawing the height decides, s = 134/44, the frame ends at
    // 20 + trunc(380.7) = 400 and is 160 high.
    T_Stub_Compression T = Test_Flange();
    T.plate.t = 20;
    T.c1 = 50;
    T.t_s = 15;
    T.c2 = 60;
    T = Editing(T);
    Sketch_Height = -1;
    Draw_T_Stub_Compression_Sketch(0, 0, 452, 160, &T);
    EXPECT_EQ(Sketch_Height, 160);
    EXPECT_EQ(Host_Pixel(400, 2), Sheet_Background);
    EXPECT_EQ(Host_Pixel(401, 2), White_Pixel);
    // Plate 20 s = 61 px under 1.2 t s = 73 px of column plate from its cut at y 16, where the
    // dimension line runs; concrete from 150 to 160.
    EXPECT_EQ(Host_Pixel(5, 155), Grey_224);
    EXPECT_EQ(Host_Pixel(5, 160), Grey_224);
    EXPECT_EQ(Host_Pixel(5, 150), Black_Pixel);
    EXPECT_EQ(Host_Pixel(100, 120), Lavender_196);
    EXPECT_EQ(Host_Pixel(185, 50), Lavender_213);   // column plate from 200 - 190.5 + 152 to 200 + 190.5 - 183
    EXPECT_EQ(Host_Pixel(161, 50), Black_Pixel);
    EXPECT_EQ(Host_Pixel(207, 50), Black_Pixel);
    EXPECT_EQ(Host_Pixel(185, 15), Sheet_Background);   // nothing of it above its cut
    EXPECT_EQ(Host_Pixel(156, 86), Grey_224);           // weld at the column plate's left foot
    // tf at x 20 from 89 to 150; c1 from 162 to 10, ts from 207 to 162 and c2 from 390 to 207 at 16,
    // their labels above the line.
    EXPECT_EQ(Texts(), "24 122 4096 0,0,0 \"tf\"\n"
                       "80 14 4096 0,0,0 \"c1\"\n"
                       "178 14 4096 0,0,0 \"ts\"\n"
                       "292 14 4096 0,0,0 \"c2\"\n");
}

TEST_F(Compression_Sketch, BasePlateDrawsItsProjectionWithoutWritingIt) {
    // c2 0 and l_p 300: the base plate with c1 50 and t_s 15 projects 235 mm right of the column
    // plate; the dimensions are tp, c1, ts and lp, and c2 stays 0 in the record.
    T_Stub_Compression T = Test_Base_Plate();
    T.plate.l = 300;
    T.c1 = 50;
    T.t_s = 15;
    T.c2 = 0;
    T = Editing(T);
    const std::string before = Raw_Bytes(T);
    Draw_T_Stub_Compression_Sketch(0, 0, 452, 160, &T);
    EXPECT_EQ(Raw_Bytes(T), before);
    EXPECT_EQ(T.c2, 0.0);
    // 300 by 44 mm: the width decides, s = 432/300; the column plate ends 235 s = 338 px before the
    // plate's right end at 10 + 432.
    const std::string texts = Texts();
    EXPECT_EQ(Occurrences(texts, "\"tp\""), 1);
    EXPECT_EQ(Occurrences(texts, "\"c1\""), 1);
    EXPECT_EQ(Occurrences(texts, "\"ts\""), 1);
    EXPECT_EQ(Occurrences(texts, "\"lp\""), 1);
    EXPECT_EQ(Occurrences(texts, "\"c2\""), 0);
    // Two rows of dimensions above the drawing: lp, then c1 and ts along the column plate's cut at 32.
    EXPECT_EQ(Sketch_Height, 32 + 10 + 63);   // trunc(44 · 1.44) = 63
    EXPECT_EQ(Host_Pixel(10 + 72 + 5, 50), Lavender_213);
    EXPECT_EQ(Host_Pixel(10 + 72 + 5, 31), Sheet_Background);
    EXPECT_EQ(Host_Pixel(10 + 94 + 2, 50), Sheet_Background);
}

TEST_F(Compression_Sketch, RefusedRecordShowsTheErrorAndStaysUnchanged) {
    // A flange needs c2 of at least 1 mm: c2 = 0.1 is refused by the input check.
    const struct {
        const char* name;
        T_Stub_Compression T;
        const char* reason;   // the check's first message, as the sketch breaks it into lines
        int height;
    } cases[] = {
        {"c2 0.1", [] {
             T_Stub_Compression T = Test_Flange();
             T.c2 = 0.1;
             return T;
         }(), "40 70 4097 255,0,0 \"Fehler in den Geometriedaten: Ausbreitungsmaß c2\"\n"
              "40 90 4097 255,0,0 \"= 0.1 mm < 1 mm\"\n", 80},
        {"no thickness", [] {
             T_Stub_Compression T = Test_Base_Plate();
             T.plate.t = 0;
             return T;
         }(), "40 70 4097 255,0,0 \"Blechdicke t = 0.0 mm < 0.1 mm\"\n", 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open_White_Screen(640, 480);
        Host_Trace_To_Memory(true);
        T_Stub_Compression T = Editing(c.T);
        const std::string before = Raw_Bytes(T);
        Draw_T_Stub_Compression_Sketch(10, 20, 462, 180, &T);
        EXPECT_EQ(Raw_Bytes(T), before);
        EXPECT_EQ(Sketch_Height, c.height);
        EXPECT_EQ(Texts(), "40 50 4097 255,0,0 \"Fehler in den Eingabedaten\"\n" + std::string(c.reason));
        EXPECT_EQ(Count_Pixels(10, 20, 462, 180, Sheet_Background), 0);
    }
}

// A measurement gives the height a paint takes, for a drawing and for a refused record, and draws
// nothing.
TEST_F(Compression_Sketch, AMeasurementGivesThePaintsHeightAndDrawsNothing) {
    T_Stub_Compression flange = Test_Flange(), base = Test_Base_Plate(), refused = Test_Flange();
    refused.c2 = 0.1;
    for (T_Stub_Compression* T : {&flange, &base, &refused}) {
        *T = Editing(*T);
        Open_White_Screen(640, 480);
        Host_Trace_To_Memory(true);
        Sketch_Height = -1;
        const int measured = Measure_Sketch_Height(Draw_T_Stub_Compression_Sketch, 10, 20, 462, 180, T);
        EXPECT_TRUE(Untouched(0, 0, 639, 479));
        EXPECT_EQ(Texts(), "");
        Draw_T_Stub_Compression_Sketch(10, 20, 462, 180, T);
        EXPECT_EQ(measured, Sketch_Height);
        EXPECT_GT(measured, 0);
    }
}

TEST_F(Compression_Sketch, HundredRepaintsLeaveTheRecordByteIdentical) {
    T_Stub_Compression T = Editing(Test_Base_Plate());
    T.F_c_Ed = 0.1 + 0.2;   // a value whose ×1000 and ×0.001 would not come back exactly
    const std::string before = Raw_Bytes(T);
    for (int i = 0; i < 100; ++i) Draw_T_Stub_Compression_Sketch(0, 0, 452, 160, &T);
    EXPECT_EQ(Raw_Bytes(T), before);
}

}  // namespace
