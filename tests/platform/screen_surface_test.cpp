// The host stand-in's drawing surface: size, colours, primitives, clip, buffering and saved
// rectangles, compared pixel for pixel.
#include "platform/host/screen_surface.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/screen_picture.h"

// Init_Grafik_Mode takes its size from VEK_SCREEN as "WxH", and uses 1024 x 768 when the variable
// is unset or rejected. Host_Pixel reads -1 for any point outside the surface. No packed colour is
// negative, so an out-of-range read can never be mistaken for a pixel.
TEST(Screen_Size, DefaultAndVekScreen) {
    // Unsetting it here means the default case does not depend on what the process was started
    // with.
    unsetenv("VEK_SCREEN");
    Init_Grafik_Mode();
    EXPECT_EQ(NPIXEL_X, 1024);
    EXPECT_EQ(NPIXEL_Y, 768);
    EXPECT_EQ(Host_Pixel(1023, 767), 0xD4D0C8);   // cleared to the host background
    // x 1024 is one past the last column of a 1024-wide surface, so the read falls outside it.
    EXPECT_EQ(Host_Pixel(1024, 0), -1);

    setenv("VEK_SCREEN", "800x600", 1);
    Init_Grafik_Mode();
    EXPECT_EQ(NPIXEL_X, 800);
    EXPECT_EQ(NPIXEL_Y, 600);
    EXPECT_EQ(Host_Pixel(799, 599), 0xD4D0C8);
    EXPECT_EQ(Host_Pixel(800, 599), -1);

    // These cases are a lone number, a size too small, trailing text, a width too large, a missing
    // width and a negative width. Each one keeps the default size and writes a trace to stderr
    // that names the variable.
    for (const char* bad : {"800", "10x10", "800x600x", "5000x600", "x600", "-800x600"}) {
        setenv("VEK_SCREEN", bad, 1);
        // Standard error is captured so that the trace can be searched instead of going to the
        // test output.
        testing::internal::CaptureStderr();
        Init_Grafik_Mode();
        const std::string trace = testing::internal::GetCapturedStderr();
        EXPECT_EQ(NPIXEL_X, 1024) << bad;
        EXPECT_EQ(NPIXEL_Y, 768) << bad;
        EXPECT_NE(trace.find("VEK_SCREEN"), std::string::npos) << bad;
    }
    // The variable is unset again so that any later Init_Grafik_Mode in this test picks the
    // default.
    unsetenv("VEK_SCREEN");

    // After Exit_Grafik_Mode there is no surface: even (0, 0) reads -1, and drawing calls return
    // without effect.
    Exit_Grafik_Mode();
    EXPECT_EQ(Host_Pixel(0, 0), -1);
    pxRect(0, 0, 10, 10);   // outside graphics mode nothing happens
}

// A colour index is the packed 0xRRGGBB value itself. Each component is clamped to 0..255, so
// (300, -5, 128) becomes FF, 00, 80, which is 0xFF0080.
TEST(Screen_Colours, IndexIsThePackedRgb) {
    EXPECT_EQ(Nearest_RGB_Color(4, 2, 252), 0x0402FC);
    EXPECT_EQ(Nearest_Color_Index(255, 251, 240), 0xFFFBF0);
    EXPECT_EQ(Nearest_RGB_Color(300, -5, 128), 0xFF0080);
    EXPECT_EQ(WHITE_CI, 0xFFFFFF);
    EXPECT_EQ(BLACK_CI, 0x000000);
    int r = -1, g = -1, b = -1;
    // pxQCR splits an index back into components, so the 0xB1 of 0xB10000 gives r = 177.
    pxQCR(0xB10000, &r, &g, &b);
    EXPECT_EQ(r, 177);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
    // A negative index is a host colour code. Code -1 resolves to 0xD4D0C8 before splitting, which
    // is r 212, g 208, b 200.
    pxQCR(-1, &r, &g, &b);
    EXPECT_EQ(r * 65536 + g * 256 + b, 212 * 65536 + 208 * 256 + 200);

    struct Host_Code {
        int code;
        int rgb;
    };
    // Negative codes map to fixed colours, and a negative code without an entry, such as -4, gets
    // the same face colour as -1. Non-negative values pass through unchanged.
    const Host_Code codes[] = {
        {-1, 0xD4D0C8}, {-2, 0xFFFFFF}, {-3, 0x404040}, {-6, 0x000000},
        {-9, 0x808080}, {-15, 0x808080}, {-21, 0xECE9D8}, {-4, 0xD4D0C8},   // unknown: face
        {0x123456, 0x123456},
    };
    for (const Host_Code& c : codes) {
        EXPECT_EQ(GetVEKColor(c.code), c.rgb) << c.code;
        // The foreground keeps the resolved colour rather than the code, so pxQFgc never returns a
        // negative code.
        pxFgc(c.code);
        EXPECT_EQ(pxQFgc(), c.rgb) << c.code;
    }
}

// pxRect fills every pixel between its corners, both corners included, whichever order they come
// in.
TEST(Screen_Primitives, RectangleIncludesBothCornersInAnyOrder) {
    Open_White_Screen(8, 6);
    pxRect(2, 1, 5, 3);
    const std::string expected = Rows({
        "........",
        "..####..",
        "..####..",
        "..####..",
        "........",
        "........",
    });
    // Screen_Picture renders an inclusive rectangle as text rows, each ending in a newline. Black
    // pixels show as '#' and white ones as '.'.
    EXPECT_EQ(Screen_Picture(0, 0, 7, 5), expected);
    Open_White_Screen(8, 6);
    // The swapped corners are put back in order, so the picture is identical.
    pxRect(5, 3, 2, 1);
    EXPECT_EQ(Screen_Picture(0, 0, 7, 5), expected);
    Open_White_Screen(8, 6);
    // Equal corners still paint the single pixel they name.
    pxRect(3, 4, 3, 4);
    EXPECT_EQ(Host_Pixel(3, 4), 0);
}

TEST(Screen_Primitives, SolidDashedAndDottedLines) {
    Open_White_Screen(40, 8);
    // The slope is 3/5 = 0.6, so x 1..5 give rows 0.6, 1.2, 1.8, 2.4 and 3. These round to 1, 1,
    // 2, 2 and 3, which are the pixels in the first four rows of the picture.
    pxLine(0, 0, 5, 3);   // one pixel per column, the row rounded from the exact line
    // Style 3 is dashed with 8 pixels on and 8 off. Across 40 columns that sets x 0..7, 16..23 and
    // 32..39.
    pxSLn(3);
    pxLine(0, 5, 39, 5);
    // With 0xAAAAAAAA the pixels at even x are set. The pattern is therefore read from its highest
    // bit first.
    pxSULn(0xAAAAAAAA);
    pxLine(0, 6, 12, 6);
    // A one-pixel line starts a fresh pattern, so its only pixel takes the pattern's first bit,
    // which is set.
    pxLine(20, 6, 20, 6);
    // Style 0 restores solid lines, so x 22..26 are all set.
    pxSLn(0);
    pxLine(22, 6, 26, 6);
    EXPECT_EQ(Screen_Picture(0, 0, 39, 7), Rows({
                                               "#.......................................",
                                               ".##.....................................",
                                               "...##...................................",
                                               ".....#..................................",
                                               "........................................",
                                               "########........########........########",
                                               "#.#.#.#.#.#.#.......#.#####.............",
                                               "........................................",
                                           }));
}

TEST(Screen_Primitives, LineStylesByNumber) {
    // 1 dotted, 2 dash-dot, every other nonzero style dashed; each line starts its pattern afresh.
    struct Case {
        int style;
        const char* row;
    };
    // Dotted repeats 1 on, 1 off, and dashed repeats 8 on, 8 off. Dash-dot repeats over 32 pixels:
    // 20 on, 5 off, 2 on, 5 off.
    const Case cases[] = {
        {0, "################################"},
        {1, "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#."},
        {2, "####################.....##....."},
        {3, "########........########........"},
        {4, "########........########........"},
        {-1, "########........########........"},
        {99, "########........########........"},
    };
    // Each style gets a fresh screen and is drawn once in each direction.
    for (const Case& c : cases) {
        Open_White_Screen(40, 4);
        pxSLn(c.style);
        pxLine(0, 1, 31, 1);
        pxLine(31, 2, 0, 2);   // right to left: the pattern starts at x 31
        const std::string row = c.row;
        EXPECT_EQ(Screen_Picture(0, 1, 31, 1), row + "\n") << c.style;
        // The right-to-left line starts its pattern at x 31, so its row is the expected row
        // reversed.
        EXPECT_EQ(Screen_Picture(0, 2, 31, 2), std::string(row.rbegin(), row.rend()) + "\n") << c.style;
        // Solid lines are set back before the next case.
        pxSLn(0);
    }
}

TEST(Screen_Primitives, ThickLineIsASquareAlongThePath) {
    Open_White_Screen(10, 7);
    // A width of 3 puts a 3 x 3 square on each path pixel. The path x 2..7 on row 3 therefore
    // covers x 1..8 on rows 2..4.
    pxTkLn(2, 3, 7, 3, 3);
    pxTkLn(1, 0, 1, 0, 0);   // a width below 1 draws 1 px
    EXPECT_EQ(Screen_Picture(0, 0, 9, 6), Rows({
                                              ".#........",
                                              "..........",
                                              ".########.",
                                              ".########.",
                                              ".########.",
                                              "..........",
                                              "..........",
                                          }));
}

TEST(Screen_Primitives, EvenOddStar) {
    Open_White_Screen(21, 21);
    const int x[] = {10, 16, 0, 20, 4};
    const int y[] = {0, 19, 7, 7, 19};
    // The five vertices are taken in star order, so the edges cross one another and the inner
    // pentagon has winding two.
    pxFill(5, x, y);
    // Row 10 crosses the edges at x 4, 6.84, 13.16 and 16: the spikes are filled, the inner
    // pentagon (covered twice) is not; the edges' own pixels (x 7 and 13) belong to the shape.
    struct Point {
        int x, y;
        bool filled;
    };
    // Filled means the pixel reads 0, the black foreground. The last five entries are the star's
    // own vertices, which are always painted.
    const Point points[] = {
        {10, 10, false}, {10, 8, false}, {5, 10, true},  {15, 10, true}, {10, 3, true}, {3, 8, true},
        {17, 8, true},   {5, 17, true},  {15, 17, true}, {10, 17, false}, {0, 0, false}, {20, 20, false},
        {10, 0, true},   {16, 19, true}, {0, 7, true},   {20, 7, true},  {4, 19, true},   // the points
    };
    for (const Point& p : points) EXPECT_EQ(Host_Pixel(p.x, p.y) == 0, p.filled) << p.x << "," << p.y;
    EXPECT_EQ(Screen_Picture(0, 10, 20, 10), "....####.....####....\n");
}

// A polygon through the four corners fills its right and bottom edges too, which gives x 1..4 on
// rows 1..3.
TEST(Screen_Primitives, FilledRectangleAsPolygonHasItsEdges) {
    Open_White_Screen(6, 5);
    const int x[] = {1, 4, 4, 1};
    const int y[] = {1, 1, 3, 3};
    pxFill(4, x, y);
    // A triangle whose three points are all (0, 4) still paints that one pixel.
    pxTri(0, 4, 0, 4, 0, 4);
    EXPECT_EQ(Screen_Picture(0, 0, 5, 4), Rows({"......", ".####.", ".####.", ".####.", "#....."}));
    // A count of zero, and a null x array, draw nothing. Only that these calls return is checked.
    pxFill(0, x, y);
    pxFill(3, nullptr, y);
}

TEST(Screen_Primitives, CheckBoxMaskRows) {
    // The ticked check box beside a label at (X, Y) = (30, 20): 16-bit rows from the top over
    // X - 20 to X - 8 and Y - 10 to Y + 2, the first byte of a row holding its leftmost pixels.
    Open_White_Screen(40, 30);
    const unsigned char ticked[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB,
                                    0x98, 0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
    // With X = 30 and Y = 20, the box spans x 10..22 and y 10..22, which is 13 rows of 2 bytes
    // each, 26 bytes in all. Set bits paint the foreground, and clear bits leave the white
    // beneath.
    pxMask(10, 10, 22, 22, ticked, 2);
    // The picture has a one-pixel border around the mask, which shows that nothing is painted
    // outside it.
    EXPECT_EQ(Screen_Picture(9, 9, 23, 23), Rows({
                                                 "...............",
                                                ".#############.",
                                                ".#############.",
                                                ".##.........##.",
                                                ".##.......#.##.",
                                                ".##......##.##.",
                                                ".##.#...###.##.",
                                                ".##.##.###..##.",
                                                ".##.#####...##.",
                                                ".##..###....##.",
                                                ".##...#.....##.",
                                                ".##.........##.",
                                                ".#############.",
                                                ".#############.",
                                                "...............",
                                            }));
}

TEST(Screen_Primitives, MeasureLineEndDot) {
    // A white disc from the mask 70 F8 F8 F8 70 and a black circle of radius 2 around it.
    Open_White_Screen(9, 9);
    // A face-coloured background keeps the white disc apart from the screen. Colours not in the
    // picture's map show as '.'.
    pxFgc(GetVEKColor(-1));
    pxRect(0, 0, 8, 8);
    const unsigned char disc[] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
    pxFgc(WHITE_CI);
    // With one byte per row, the 5 rows cover x 2..6 and y 2..6.
    pxMask(2, 2, 6, 6, disc, 1);
    pxFgc(BLACK_CI);
    // The circle is drawn after the disc, so where both cover a pixel the circle's black wins.
    pxCrcl(4, 4, 2);
    EXPECT_EQ(Screen_Picture(1, 1, 7, 7, {{0x000000, '#'}, {0xFFFFFF, 'o'}}), Rows({
                                                                                 ".......",
                                                                                 "..###..",
                                                                                 ".#ooo#.",
                                                                                 ".#ooo#.",
                                                                                 ".#ooo#.",
                                                                                 "..###..",
                                                                                 ".......",
                                                                             }));
}

TEST(Screen_Primitives, ArcsCirclesDotsAndClear) {
    Open_White_Screen(20, 20);
    // Radius 0 paints just the centre, while the negative radius on the next line paints nothing.
    pxCrcl(10, 10, 0);
    EXPECT_EQ(Host_Pixel(10, 10), 0);
    pxCrcl(3, 3, -1);
    EXPECT_EQ(Host_Pixel(3, 3), 0xFFFFFF);
    pxDot(1, 1);
    EXPECT_EQ(Host_Pixel(1, 1), 0);
    // A quarter arc from 0 to 90 degrees runs from right of the centre to above it.
    Open_White_Screen(20, 20);
    // Angles run anticlockwise on screen, with y growing downward, so 0 degrees is right of the
    // centre and 90 is above. The last argument 0 draws only the arc.
    pxArc(10, 10, 8, 0, 90, 0);
    EXPECT_EQ(Host_Pixel(18, 10), 0);
    EXPECT_EQ(Host_Pixel(10, 2), 0);
    EXPECT_EQ(Host_Pixel(2, 10), 0xFFFFFF);
    EXPECT_EQ(Host_Pixel(10, 18), 0xFFFFFF);
    // The set pixel at (7, 13) and the clear one at (13, 7) place the filled sector between 180
    // and 270 degrees.
    pxArc(10, 10, 8, 180, 90, 1);   // the filled sector left and below
    EXPECT_EQ(Host_Pixel(7, 13), 0);
    EXPECT_EQ(Host_Pixel(13, 7), 0xFFFFFF);
    pxBgc(0x00FF00);
    // The clip is x 0..4, y 0..4 inclusive, and pxCls paints only inside it, in the background
    // colour.
    pxView(0, 0, 4, 4);
    pxCls();
    EXPECT_EQ(Host_Pixel(4, 4), 0x00FF00);
    EXPECT_EQ(Host_Pixel(5, 5), 0xFFFFFF);
}

TEST(Screen_Primitives, FillPatternAndRasterOperation) {
    Open_White_Screen(32, 4);
    int rows[16];
    // The picture shows x 0 and x 2 set, so bit 15 of each row is the leftmost column.
    for (int& r : rows) r = 0xAAAA;   // every other column
    // The user pattern affects area fills such as pxRect. pxSFA(0) on the following lines returns
    // to solid fills.
    pxSUFA(rows);
    pxRect(0, 0, 3, 0);
    pxSFA(0);
    pxRect(0, 1, 3, 1);
    EXPECT_EQ(Screen_Picture(0, 0, 3, 1), Rows({"#.#.", "####"}));
    // Exclusive or inverts whatever the colour, and twice leaves the screen as it was.
    pxSBop(3);
    pxFgc(0x000001);
    pxLine(0, 3, 31, 3);
    // A white pixel inverts to black, even though the foreground is not black.
    EXPECT_EQ(Host_Pixel(5, 3), 0x000000);
    pxLine(0, 3, 31, 3);
    EXPECT_EQ(Host_Pixel(5, 3), 0xFFFFFF);
    // Normal painting is restored so the test leaves no raster operation behind.
    pxSBop(0);
}

// Areas and lines are painted in runs; under exclusive or each pixel must still be inverted as often
// as the primitive covers it. A 3 px line from x 2 to 7 covers x 1 and 8 once, x 2 and 7 twice and
// x 3 to 6 three times; the patterned rectangle inverts only its pattern's pixels, and "and" keeps
// the common bits.
TEST(Screen_Primitives, RasterOperationsCountEveryCoverOfAPixel) {
    Open_White_Screen(10, 9);
    pxSBop(3);
    // Under exclusive or, an odd count of covers leaves black and an even count leaves white,
    // which gives ".#.####.#.".
    pxTkLn(2, 3, 7, 3, 3);
    int rows[16];
    for (int& r : rows) r = 0x9999;   // columns 0, 3, 4, 7, 8, 11, ... of every row
    pxSUFA(rows);
    pxRect(0, 6, 9, 6);
    pxSFA(0);
    // Operation 1 is "and": white 0xFFFFFF and green 0x00FF00 give 0x00FF00, shown as 'g'.
    pxSBop(1);
    pxFgc(0x00FF00);
    pxRect(0, 8, 4, 8);
    // The default operation is restored before the picture is taken.
    pxSBop(0);
    EXPECT_EQ(Screen_Picture(0, 0, 9, 8, {{0x000000, '#'}, {0x00FF00, 'g'}}), Rows({
                                                                                  "..........",
                                                                                  "..........",
                                                                                  ".#.####.#.",
                                                                                  ".#.####.#.",
                                                                                  ".#.####.#.",
                                                                                  "..........",
                                                                                  "#..##..##.",
                                                                                  "..........",
                                                                                  "ggggg.....",
                                                                              }));
}

TEST(Screen_Clip, EveryPrimitiveStaysInsideTheClip) {
    Open_White_Screen(12, 12);
    // pxQVwp reports the corners sorted, so the clip is x 3..8, y 2..7.
    pxView(8, 7, 3, 2);   // corners in any order
    int x1, y1, x2, y2;
    pxQVwp(&x1, &y1, &x2, &y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({3, 2, 8, 7}));
    // A rectangle far larger than the screen fills exactly the 6 x 6 clip.
    pxRect(-100, -100, 100, 100);
    const std::string clipped = Rows({
        "............",
        "............",
        "...######...",
        "...######...",
        "...######...",
        "...######...",
        "...######...",
        "...######...",
        "............",
        "............",
        "............",
        "............",
    });
    EXPECT_EQ(Screen_Picture(0, 0, 11, 11), clipped);
    // Far-away coordinates, huge sizes and counts draw at most into the clip.
    pxFgc(0x000000);
    // The clip is already black, so an unchanged picture after these calls shows that no pixel
    // outside it was touched.
    pxLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    pxTkLn(INT_MIN, 5, INT_MAX, 5, 100000);
    pxCrcl(0, 0, INT_MAX);
    pxArc(INT_MAX, INT_MIN, INT_MAX, 0, 360, 1);
    const int fx[] = {INT_MIN, INT_MAX, 0};
    const int fy[] = {INT_MIN, 0, INT_MAX};
    pxFill(3, fx, fy);
    const unsigned char wide[] = {0xFF, 0xFF};
    pxMask(INT_MAX - 1, 0, INT_MAX, 0, wide, 1);
    // An enormous save and its restore stay on the screen, and the restore puts back what was
    // saved.
    Save_Screen_Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    Restore_Screen_Rectangle();
    EXPECT_EQ(Screen_Picture(0, 0, 11, 11), clipped);

    // The whole screen again; a clip wholly off the screen draws nothing.
    pxView(0, 0, 11, 11);
    // Painting white over the whole screen erases the earlier drawing before the off-screen clip
    // is tried.
    pxFgc(WHITE_CI);
    pxRect(0, 0, 11, 11);
    // This clip lies wholly beyond the 12 x 12 screen.
    pxView(20, 20, 30, 30);
    pxFgc(BLACK_CI);
    pxRect(0, 0, 11, 11);
    pxLine(0, 0, 11, 11);
    std::string blank;
    for (int y = 0; y < 12; ++y) blank += "............\n";
    EXPECT_EQ(Screen_Picture(0, 0, 11, 11), blank);
}

TEST(Screen_Clip, LineThroughTheClipKeepsItsPixels) {
    // Clipping does not move the pixels of a line: those inside are the ones the whole line has.
    Open_White_Screen(20, 20);
    pxSULn(0xF0F0F0F0);
    // The line starts far outside the screen. Its dash phase counts from that start point, so the
    // clipped drawing must continue the pattern at the same phase.
    pxLine(-30, -10, 49, 30);
    const std::string whole = Screen_Picture(0, 0, 19, 19);
    Open_White_Screen(20, 20);
    // The clip keeps only columns 5..14.
    pxView(5, 0, 14, 19);
    pxSULn(0xF0F0F0F0);
    pxLine(-30, -10, 49, 30);
    pxView(0, 0, 19, 19);
    std::string inside = whole;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (x < 5 || x > 14) inside[y * 21 + x] = '.';
    EXPECT_EQ(Screen_Picture(0, 0, 19, 19), inside);
    // This guards against an expected picture with no line pixels, which would make the comparison
    // pass without testing anything.
    EXPECT_NE(inside.find('#'), std::string::npos);
}

TEST(Screen_Saved_Rectangles, RestoreInReverseOrder) {
    Open_White_Screen(10, 4);
    pxRect(0, 0, 3, 3);
    // The first save holds columns 2..6: black at x 2 and 3, white at x 4..6.
    Save_Screen_Rectangle(2, 0, 6, 3);
    pxFgc(0xFF0000);
    pxRect(2, 0, 6, 3);
    // The save is cut to the screen, x 0..4 on rows 1..2, which holds black at x 0..1 and red at x
    // 2..4.
    Save_Screen_Rectangle(-5, 1, 4, 2);   // partly off the screen
    pxFgc(0x0000FF);
    pxRect(0, 0, 9, 3);
    // Restoring puts back the most recent save, so only rows 1..2, x 0..4, lose the blue.
    Restore_Screen_Rectangle();
    EXPECT_EQ(Screen_Picture(0, 0, 9, 3, {{0, '#'}, {0xFF0000, 'r'}, {0x0000FF, 'b'}}), Rows({
                                                                                           "bbbbbbbbbb",
                                                                                           "##rrrbbbbb",
                                                                                           "##rrrbbbbb",
                                                                                           "bbbbbbbbbb",
                                                                                       }));
    // After repainting blue, the remaining save restores x 2..6 on all four rows.
    pxRect(0, 0, 9, 3);
    Restore_Screen_Rectangle();
    EXPECT_EQ(Screen_Picture(0, 0, 9, 3, {{0, '#'}, {0x0000FF, 'b'}}), Rows({
                                                                         "bb##...bbb",
                                                                         "bb##...bbb",
                                                                         "bb##...bbb",
                                                                         "bb##...bbb",
                                                                     }));
    Restore_Screen_Rectangle();   // nothing left: nothing happens
    // The pixel is still blue, which shows that the empty restore changed nothing.
    EXPECT_EQ(Host_Pixel(0, 0), 0x0000FF);
}

TEST(Screen_Saved_Rectangles, CallerBufferRoundTrip) {
    Open_White_Screen(6, 6);
    pxRect(1, 1, 2, 2);
    // The rectangle x -2..3, y -2..3 cut to the screen is x 0..3, y 0..3. That gives 16 + 64 = 80
    // bytes.
    const int bytes = pxQSvR(-2, -2, 3, 3);
    EXPECT_EQ(bytes, 16 + 4 * 4 * 4);   // the part on the screen, 4 x 4 pixels
    std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
    // The caller's buffer must hold at least the size that pxQSvR returned.
    pxSvRc(-2, -2, 3, 3, buffer.data());
    pxRect(0, 0, 5, 5);
    // pxStRc puts the saved pixels back where they came from. Columns 4..5 and rows 4..5 lay
    // outside the saved part, so they stay black.
    pxStRc(buffer.data());
    EXPECT_EQ(Screen_Picture(0, 0, 5, 5), Rows({"....##", ".##.##", ".##.##", "....##", "######", "######"}));
}

TEST(Screen_Buffer, ShowsAtFlushAndRestoresTheMode) {
    Open_White_Screen(4, 4);
    // pxBuff returns the previous mode, 0 for direct drawing, and -1 switches to buffered drawing.
    EXPECT_EQ(pxBuff(-1), 0);
    pxRect(0, 0, 1, 1);
    // Host_Pixel reads the drawing buffer, while Host_Shown_Pixel reads what is visible.
    EXPECT_EQ(Host_Pixel(0, 0), 0);
    EXPECT_EQ(Host_Shown_Pixel(0, 0), 0xFFFFFF);   // drawn into the buffer, not yet shown
    // The flush copies the buffer to what is shown.
    pxFlsh();
    EXPECT_EQ(Host_Shown_Pixel(0, 0), 0);
    pxRect(2, 2, 3, 3);
    EXPECT_EQ(Host_Shown_Pixel(2, 2), 0xFFFFFF);
    // Leaving buffered mode returns 1, the mode it replaces, and shows pending drawing at once.
    EXPECT_EQ(pxBuff(0), 1);   // back to direct drawing shows everything
    EXPECT_EQ(Host_Shown_Pixel(2, 2), 0);
    pxFgc(0xFF0000);
    // In direct mode a drawing shows without any flush.
    pxDot(3, 0);
    EXPECT_EQ(Host_Shown_Pixel(3, 0), 0xFF0000);
}
