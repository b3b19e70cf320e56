/*
 * Tests the fastener record end to end: the name and table lookups, the minimum distances, init,
 * copy and compare, and the text block that Write_Fastener emits and Read_Fastener reads back. A
 * block is a version line, a line of values, the material block, and for newer versions a trailing
 * line with the anchor fields. A block older than a field leaves that field as the record held it,
 * except the anchor fields, which are preset. Refresh_Mode and the host message history are shared
 * state, so tests that check the newer-version notice set the mode and clear the history before
 * reading.
 */
#include "checks/fastener.h"

#include <gtest/gtest.h>

#include <string>

#include "checks/record_field_tables.h"
#include "common/field_table_checks.h"
#include "common/run_state.h"
#include "frame/code_edition.h"
#include "platform/host/host_library.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

// The material block of a cleared material (grade S235 without own values, no strengths yet).
const std::string Cleared_Material_Block =
    " 3\n"
    " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n"
    " ~~~~~~~~~~~~~~~~~~~~~~~~~\n"
    " 0\n";

// The 28 values of block version 1: an M16 (size index 5) 8.8 bolt (class 5) in an oversize hole.
const std::string Version_1_Values =
    " 0 5 1 1 0.5 1 0 5 0 0 640 800 16 4 0 201.06 156.7 27 29.56 4 30 10 14.8 150 4 0 0 2";

// Fills every field that some older block lacks with an odd value, so a test can tell whether the
// reader kept the record's value or preset its own.
Fastener Fastener_With_Remnants() {
    Fastener f;
    Init_Fastener(&f);
    // Values that an older block does not carry and must leave alone.
    f.countersunk = 1;
    f.t_ms = 7.0;
    f.d_m = 33.0;
    f.elongation = 11.0;
    f.F_pC_given = 99.0;
    f.washer_sides = 2;
    f.tapped_hole = 1;
    f.l_e = 55.0;
    f.clearance_2mm = 1;
    f.anchorage = 1;
    f.d_h = 1.0;
    f.t_h = 2.0;
    f.suitability_tests = 1;
    return f;
}

}  // namespace

// Each case pairs a lookup with an index. Past the end of a list, or below zero, the expected
// answer is the empty string. The size list continues after M36 at 11 with M14 and M18 at 12 and
// 13, so the order of indexes does not follow the diameter.
TEST(Fastener_Names, ListEntriesAndIndexesOutsideTheTables) {
    struct Case {
        const char* (*name)(int);
        int index;
        const char* expected;
    };
    const Case cases[] = {
        {Get_Bolt_Class_Name, 0, "4.6"},      {Get_Bolt_Class_Name, 6, "10.9"},
        {Get_Bolt_Class_Name, 7, "50"},       {Get_Bolt_Class_Name, 9, "80"},
        {Get_Bolt_Class_Name, -1, ""},        {Get_Bolt_Class_Name, 10, ""},
        {Get_Bolt_Size_Name, 0, "M5"},        {Get_Bolt_Size_Name, 11, "M36"},
        {Get_Bolt_Size_Name, 12, "M14"},      {Get_Bolt_Size_Name, 13, "M18"},
        {Get_Bolt_Size_Name, 14, ""},         {Get_Bolt_Size_Name, -3, ""},
        {Get_Rivet_Steel_Name, 0, "USt 36"},  {Get_Rivet_Steel_Name, 1, "RSt 38"},
        {Get_Rivet_Steel_Name, 2, ""},        {Get_Pin_Material_Name, 0, "Festigkeitsklasse 4.8"},
        {Get_Pin_Material_Name, 1, "S235J2 + C450        "},   // stored with eight trailing blanks
        {Get_Pin_Material_Name, 3, ""},       {Get_Anchor_Rebar_Name, 1, "B500B"},
        {Get_Anchor_Rebar_Name, -1, ""},
    };
    // The index is streamed into the failure message because the name function cannot be printed.
    for (const Case& c : cases) EXPECT_STREQ(c.name(c.index), c.expected) << c.index;
}

// The hole types depend on the edition: index 5 is named under 2025 but 6 is not. Under 2010,
// index 4 is named only when the second argument is 1.
TEST(Fastener_Names, HoleTypesByEdition) {
    EXPECT_STREQ(Get_Hole_Type_Name(5, 0, Code_Edition_2025), "großes Langloch in Kraftrichtung"_cp);
    EXPECT_STREQ(Get_Hole_Type_Name(6, 0, Code_Edition_2025), "");
    EXPECT_STREQ(Get_Hole_Type_Name(2, 0, Code_Edition_2010), "Langloch quer zur Kraftrichtung");
    EXPECT_STREQ(Get_Hole_Type_Name(4, 0, Code_Edition_2010), "");
    EXPECT_STREQ(Get_Hole_Type_Name(4, 1, Code_Edition_2010), "großes Langloch quer zur Kraftrichtung"_cp);
}

// Values of EN 1993-1-8 Table 3.1 and the size table; outside a table the fallback.
TEST(Fastener_Accessors, TableValuesByClassAndSize) {
    // The last argument is the value returned outside a table, as the class index 10 in the third
    // check shows.
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Yield_Strength(5, -1), 640.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Tensile_Strength(6, -1), 1000.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Tensile_Strength(10, -1), -1.0);
    // For classes 8 and 9 the elongation comes from the diameter and the clamping length rather
    // than from the table, so a zero length cannot be divided by and yields the fallback.
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(6, 20, 80, -1), 9.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(8, 20, 80, -1), 10.0);   // 0.4·20/80·100
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(9, 24, 60, -1), 12.0);   // 0.3·24/60·100
    EXPECT_DOUBLE_EQ(Get_Bolt_Class_Elongation(7, 20, 0.0, -1), -1.0);  // no clamping length

    // The arguments after the fallback are fitted, oversize and 2 mm. Fitted wins and gives 0, and
    // oversize is checked before 2 mm, so M20 with both gets 4 rather than 2.
    EXPECT_DOUBLE_EQ(Get_Bolt_Nominal_Clearance(6, -1, 1, 0, 1), 0.0);   // fitted first
    EXPECT_DOUBLE_EQ(Get_Bolt_Nominal_Clearance(6, -1, 0, 1, 1), 4.0);   // oversize before 2 mm
    EXPECT_DOUBLE_EQ(Get_Bolt_Nominal_Clearance(4, -1, 0, 1, 0), 2.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Nominal_Clearance(9, -1, 0, 0, 0), 3.0);
    // Size index 14 is past the size table, so the fallback comes back.
    EXPECT_DOUBLE_EQ(Get_Bolt_Nominal_Clearance(14, -1, 0, 0, 0), -1.0);
    // With the last argument 1, M16 reports a 17 mm shank, and the area follows from that
    // diameter.
    EXPECT_DOUBLE_EQ(Get_Bolt_Shank_Diameter(5, -1, 1), 17.0);
    EXPECT_NEAR(Get_Bolt_Shank_Area(5, -1, 1), 226.980069, 1e-6);   // π/4·17²
    EXPECT_NEAR(Get_Bolt_Stress_Area(12, -1), 115.4, 1e-9);
    // Index 4 is M12, the first size with an HV set, so its width across flats differs from M10's
    // at index 3.
    EXPECT_DOUBLE_EQ(Get_Bolt_Width_Across_Flats(4, -1, 1), 22.0);   // HV set from M12 on
    EXPECT_DOUBLE_EQ(Get_Bolt_Width_Across_Flats(3, -1, 1), 16.0);   // M10 has only the normal set
    EXPECT_DOUBLE_EQ(Get_Bolt_Nut_Height(13, -1, 0), 17.5);
    EXPECT_DOUBLE_EQ(Get_Bolt_Washer_Thickness(8, -1, 1), 4.0);
    EXPECT_DOUBLE_EQ(Get_Bolt_Head_Height(-1, -1, 1), -1.0);
}

// The bolt hole diameter is d + delta_d = 22. Edge, p1 and p2 take 1.2, 2.2 and 2.4 times that.
TEST(Fastener_Accessors, MinimumDistancesFromTheHoleDiameter) {
    Fastener f;
    Init_Fastener(&f);
    f.d = 20.0;
    f.delta_d = 2.0;
    f.hole_enlargement = 6.0;
    EXPECT_NEAR(Get_Fastener_Min_Edge_Distance(f), 26.4, 1e-9);   // 1.2·22
    EXPECT_NEAR(Get_Fastener_Min_Spacing_P1(f), 48.4, 1e-9);      // 2.2·22
    EXPECT_NEAR(Get_Fastener_Min_Spacing_P2(f), 52.8, 1e-9);      // 2.4·22
    // In a short slot parallel to the force the edge distance factor rises to 1.5, while the end
    // distance stays at 1.2.
    f.hole_type = Hole_Short_Slot_Parallel;
    EXPECT_NEAR(Get_Fastener_Min_Edge_Distance(f), 33.0, 1e-9);   // 1.5·22 in a slot
    EXPECT_NEAR(Get_Fastener_Min_End_Distance(f), 26.4, 1e-9);
    // An oversize hole measures from d + hole_enlargement = 26 instead of from d + delta_d.
    f.hole_type = Hole_Oversize;
    EXPECT_NEAR(Get_Fastener_Min_Edge_Distance(f), 31.2, 1e-9);   // 1.2·(20 + 6)
    // A rivet measures from its own hole diameter d_0 = 17, not from d.
    f.type = Fastener_Rivet;
    f.d_0 = 17.0;
    EXPECT_NEAR(Get_Fastener_Min_Spacing_P1(f), 37.4, 1e-9);      // 2.2·17
}

// Compare_Fastener returns 1 for equal and 0 for different. The preset and a fresh Init differ,
// and a copy must compare equal.
TEST(Fastener, InitCopyAndCompare) {
    Fastener a;
    Default_Fastener(&a, Code_Edition_2010);
    Fastener b;
    Init_Fastener(&b);
    EXPECT_EQ(b.type, 0);
    EXPECT_EQ(b.size_index, 0);
    EXPECT_DOUBLE_EQ(b.d, 0.0);
    EXPECT_DOUBLE_EQ(b.material.E, 210000.0);
    EXPECT_EQ(Compare_Fastener(&a, &b), 0);

    Copy_Fastener(&a, &b);
    EXPECT_EQ(Compare_Fastener(&a, &b), 1);
    // washer_sides and preloaded are derived, so changing them still compares equal.
    b.washer_sides = 1;   // derived values are not compared
    b.preloaded = 0;
    EXPECT_EQ(Compare_Fastener(&a, &b), 1);
    // F_pC_given is compared with a tolerance of 0.01: 0.005 passes, and a total of 0.025 does
    // not.
    b.F_pC_given += 0.005;
    EXPECT_EQ(Compare_Fastener(&a, &b), 1);   // within 0.01
    b.F_pC_given += 0.02;
    EXPECT_EQ(Compare_Fastener(&a, &b), 0);
    Copy_Fastener(&a, &b);
    // Own strengths, the anchor flag and the material grade are entered values, so each breaks
    // equality on its own.
    b.f_ub = 830.0;   // own strengths are entered values
    EXPECT_EQ(Compare_Fastener(&a, &b), 0);
    Copy_Fastener(&a, &b);
    b.anchorage = 1;
    EXPECT_EQ(Compare_Fastener(&a, &b), 0);
    Copy_Fastener(&a, &b);
    b.material.grade = 2;
    EXPECT_EQ(Compare_Fastener(&a, &b), 0);

    // A null record makes the comparison report a difference. Copy and Init with null must simply
    // return.
    EXPECT_EQ(Compare_Fastener(&a, nullptr), 0);
    Copy_Fastener(nullptr, &b);   // nothing happens
    Copy_Fastener(&a, nullptr);
    Init_Fastener(nullptr);
}

// Values of the preset worked out by hand: A = π/4·20² = 314.159265 mm², A_s = 100·2.448 mm².
TEST(Write_Fastener, BlockOfThePreset) {
    Fastener f;
    Default_Fastener(&f, Code_Edition_2010);
    const std::string block = Capture_Output([&](FILE* file) { EXPECT_EQ(Write_Fastener(file, &f), 0); });
    EXPECT_EQ(block,
              " 9\n"
              " 0 6 0 0 0.000000 1 0 6 0 0 900.000000 1000.000000 20.000000 2.000000 0.000000 314.159265"
              " 244.800000 32.000000 35.030000 4.000000 37.000000 12.500000 18.000000 150.000000 0.000000"
              " 0.000000 0 0 0 0.000000 0.000000 9.000000 0.000000 2 0 0.000000 0\n" +
                  Cleared_Material_Block + " 0 100.000000 20.000000 0\n");
    // A null file or a null record returns 1, and a null record writes nothing.
    EXPECT_EQ(Write_Fastener(nullptr, &f), 1);
    EXPECT_EQ(Capture_Output([&](FILE* file) { EXPECT_EQ(Write_Fastener(file, nullptr), 1); }), "");

    Text_Source in(block);
    Fastener r;
    Init_Fastener(&r);
    ASSERT_EQ(Read_Fastener(in.cursor, &r), 0);
    // The reader derives the material values, so the written record gets the same derivation
    // before it is compared with the read one.
    Check_Plate_Material(&f.material, 0.0, nullptr, 0, nullptr, Code_Edition_2010);   // as the material reader derives it
    EXPECT_EQ(Compare_Fastener(&f, &r), 1);
    EXPECT_EQ(r.washer_sides, 2);
    EXPECT_DOUBLE_EQ(r.d_h, 100.0);
}

// Each block starts from Fastener_With_Remnants, so a kept value shows up as the odd value and a
// preset one as the default.
TEST(Read_Fastener, OlderVersionsAreCompleted) {
    {
        // Version 0 numbered the sizes from M12: its index 2 is M20.
        Text_Source in(" 0\n 0 6 0 0 0 1 0 2 0 0 900 1000 20 2 0 314.16 244.8 32 35.03 4 37 12.5 18 150 0 0 0 0\n" +
                       Cleared_Material_Block);
        // Version 0 sizes are shifted by four on reading: its index 2 becomes 6, which is M20.
        Fastener f = Fastener_With_Remnants();
        ASSERT_EQ(Read_Fastener(in.cursor, &f), 0);
        EXPECT_EQ(f.size_index, 6);
    }
    {
        Text_Source in(" 1\n" + Version_1_Values + "\n" + Cleared_Material_Block);
        Fastener f = Fastener_With_Remnants();
        ASSERT_EQ(Read_Fastener(in.cursor, &f), 0);
        EXPECT_EQ(f.size_index, 5);
        EXPECT_EQ(f.class_index, 5);
        EXPECT_EQ(f.slip_resistant, 1);
        EXPECT_EQ(f.hole_type, 1);
        EXPECT_DOUBLE_EQ(f.t_ks, 0.5);
        EXPECT_DOUBLE_EQ(f.A_s, 156.7);
        EXPECT_DOUBLE_EQ(f.hole_enlargement, 4.0);
        // The 28th value of a version 1 line lands in material_index.
        EXPECT_EQ(f.material_index, 2);
        // Fields of versions 2 to 7 keep what the record held; the anchor fields are preset.
        EXPECT_EQ(f.countersunk, 1);
        EXPECT_DOUBLE_EQ(f.t_ms, 7.0);
        EXPECT_DOUBLE_EQ(f.d_m, 33.0);
        EXPECT_DOUBLE_EQ(f.elongation, 11.0);
        EXPECT_DOUBLE_EQ(f.F_pC_given, 99.0);
        EXPECT_EQ(f.washer_sides, 2);
        EXPECT_EQ(f.tapped_hole, 1);
        EXPECT_DOUBLE_EQ(f.l_e, 55.0);
        EXPECT_EQ(f.clearance_2mm, 1);
        // anchorage, d_h, t_h and suitability_tests come out as 0, 100, 20 and 0 although the
        // record held other values.
        EXPECT_EQ(f.anchorage, 0);
        EXPECT_DOUBLE_EQ(f.d_h, 100.0);
        EXPECT_DOUBLE_EQ(f.t_h, 20.0);
        EXPECT_EQ(f.suitability_tests, 0);
        EXPECT_DOUBLE_EQ(f.material.f_y, 235.0);   // the material reader derives the grade
    }
    {
        // Version 7 adds nine values in order: countersunk, t_ms, d_m, elongation, F_pC_given,
        // washer_sides, tapped_hole, l_e, clearance_2mm.
        Text_Source in(" 7\n" + Version_1_Values + " 0 1.5 28 12 120000 1 0 0 0\n" + Cleared_Material_Block);
        Fastener f = Fastener_With_Remnants();
        ASSERT_EQ(Read_Fastener(in.cursor, &f), 0);
        EXPECT_EQ(f.countersunk, 0);
        EXPECT_DOUBLE_EQ(f.t_ms, 1.5);
        EXPECT_DOUBLE_EQ(f.d_m, 28.0);
        EXPECT_DOUBLE_EQ(f.elongation, 12.0);
        EXPECT_DOUBLE_EQ(f.F_pC_given, 120000.0);
        EXPECT_EQ(f.washer_sides, 1);
        EXPECT_EQ(f.tapped_hole, 0);
        EXPECT_DOUBLE_EQ(f.l_e, 0.0);
        EXPECT_EQ(f.clearance_2mm, 0);
        EXPECT_EQ(f.anchorage, 0);
        EXPECT_DOUBLE_EQ(f.d_h, 100.0);
        EXPECT_DOUBLE_EQ(f.t_h, 20.0);
        EXPECT_EQ(f.suitability_tests, 0);
    }
    {
        // Version 8 adds the trailing line with anchorage, d_h and t_h. suitability_tests is still
        // preset to 0 even though the trailing line is read.
        Text_Source in(" 8\n" + Version_1_Values + " 0 0 0 12 0 1 1 120 0\n" + Cleared_Material_Block + " 1 60 15\n");
        Fastener f = Fastener_With_Remnants();
        ASSERT_EQ(Read_Fastener(in.cursor, &f), 0);
        EXPECT_EQ(f.anchorage, 1);
        EXPECT_DOUBLE_EQ(f.d_h, 60.0);
        EXPECT_DOUBLE_EQ(f.t_h, 15.0);
        EXPECT_EQ(f.suitability_tests, 0);
    }
    // Both version lines are expected to load the version 9 layout with the trailing suitability
    // flag.
    for (const char* version : {" 9\n", " 9999\n"}) {
        Text_Source in(version + Version_1_Values + " 0 0 0 12 0 1 1 120 0\n" + Cleared_Material_Block +
                       " 0 60 15 1\n");
        Fastener f = Fastener_With_Remnants();
        ASSERT_EQ(Read_Fastener(in.cursor, &f), 0) << version;
        EXPECT_EQ(f.suitability_tests, 1) << version;
        EXPECT_DOUBLE_EQ(f.l_e, 120.0) << version;
    }
}

TEST(Read_Fastener, NewerOrDamagedBlocksFail) {
    Fastener written;
    Init_Fastener(&written);
    const std::string block = Capture_Output([&](FILE* f) { Write_Fastener(f, &written); });
    Expect_Next_Version_Refused(block, Fastener_Block_Version, [](Text_Cursor& c) {
        Fastener f = Fastener_With_Remnants();
        return Read_Fastener(c, &f);
    });
    // Mode 0 is the mode in which the notice is expected to reach the host message history.
    Refresh_Mode = 0;
    Clear_Host_Message_History();
    {
        // Keeps the written block but raises its version to one past the current one.
        Text_Source in(" " + std::to_string(Fastener_Block_Version + 1) + block.substr(block.find('\n')));
        Fastener f = Fastener_With_Remnants();
        EXPECT_EQ(Read_Fastener(in.cursor, &f), 1);
        // A refused block leaves the record as it was: type is not overwritten and the remnant
        // countersunk survives.
        EXPECT_EQ(f.type, 0);   // nothing read
        EXPECT_EQ(f.countersunk, 1);
    }
    // Exactly one notice is recorded for the refused block.
    ASSERT_EQ(Host_Message_History().size(), 1u);
    EXPECT_EQ(Host_Message_History()[0],
              "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\nBitte aktualisieren Sie das Programm.");

    // A line of 27 values: the reader runs into the material block and fails there.
    const std::string short_line = " 0 5 1 1 0.5 1 0 5 0 0 640 800 16 4 0 201.06 156.7 27 29.56 4 30 10 14.8 150 4 0 0";
    // The failing cases are a short value line at version 9 and at version 1, a trailing line with
    // two values, a version 9 trailing line without the suitability flag, and an empty input.
    const std::string blocks[] = {
        " 9\n" + short_line + " 0 0 0 12 0 1 1 120\n" + Cleared_Material_Block + " 0 60 15 1\n",
        " 1\n" + short_line + "\n" + Cleared_Material_Block,
        " 9\n" + Version_1_Values + " 0 0 0 12 0 1 1 120 0\n" + Cleared_Material_Block + " 0 60\n",
        " 9\n" + Version_1_Values + " 0 0 0 12 0 1 1 120 0\n" + Cleared_Material_Block + " 0 60 15\n",
        "",
    };
    for (const std::string& block : blocks) {
        Text_Source in(block);
        Fastener f;
        Init_Fastener(&f);
        EXPECT_EQ(Read_Fastener(in.cursor, &f), 1) << block;
    }
    // An empty source with a null record also returns 1.
    Text_Source empty("");
    EXPECT_EQ(Read_Fastener(empty, nullptr), 1);
}

// In mode 1 the newer block is still refused, but no notice is recorded.
TEST(Read_Fastener, NoNoticeOnTheBatchRoad) {
    Refresh_Mode = 1;
    Clear_Host_Message_History();
    Text_Source in(" 10\n");
    Fastener f;
    Init_Fastener(&f);
    EXPECT_EQ(Read_Fastener(in.cursor, &f), 1);
    EXPECT_TRUE(Host_Message_History().empty());
}

TEST(Fastener_Block_Fields, EachFieldTravelsAtEveryVersion) {
    Fastener fresh;
    Init_Fastener(&fresh);
    // These two values differ from what Init gives, so a version older than a field shows whether
    // the value was kept.
    fresh.t_ms = 3.0;   // a block older than the field keeps what the record held
    fresh.washer_sides = 1;
    Expect_Fields_Travel_At_Every_Version(Fastener_Block_Field_Table(), fresh, Fastener_Block_Version);
}

// Every switch of the fastener that the user enters makes two fasteners differ on its own: a switch
// that the comparison forgot would let an edit pass as no change.
TEST(Fastener, EachEnteredSwitchAloneMakesTwoFastenersDiffer) {
    // A pointer-to-member table lets one loop bump each entered int switch in turn.
    const struct {
        const char* name;
        int Fastener::*member;
    } switches[] = {
        {"type", &Fastener::type},
        {"class_index", &Fastener::class_index},
        {"slip_resistant", &Fastener::slip_resistant},
        {"hole_type", &Fastener::hole_type},
        {"clearance_2mm", &Fastener::clearance_2mm},
        {"large_width", &Fastener::large_width},
        {"countersunk", &Fastener::countersunk},
        {"tapped_hole", &Fastener::tapped_hole},
        {"size_index", &Fastener::size_index},
        {"own_strengths", &Fastener::own_strengths},
        {"non_standard_size", &Fastener::non_standard_size},
        {"replaceable", &Fastener::replaceable},
        {"material_index", &Fastener::material_index},
        {"fitted", &Fastener::fitted},
        {"anchorage", &Fastener::anchorage},
        {"suitability_tests", &Fastener::suitability_tests},
    };
    Fastener a;
    Default_Fastener(&a, Code_Edition_2010);
    for (const auto& s : switches) {
        Fastener b;
        Copy_Fastener(&a, &b);
        ASSERT_EQ(Compare_Fastener(&a, &b), 1) << s.name;
        // Raising the switch by one is enough to break equality, and both argument orders are
        // checked so the comparison must be symmetric.
        b.*s.member += 1;
        EXPECT_EQ(Compare_Fastener(&a, &b), 0) << s.name;
        EXPECT_EQ(Compare_Fastener(&b, &a), 0) << s.name;
    }
}
