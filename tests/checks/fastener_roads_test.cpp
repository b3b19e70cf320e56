// Roads of the bolt and fastener checks that the other tests leave: the thread bit of a fastener kind
// that has no tapped hole, the stretch length of a bolt countersunk on one side, the size range of the
// tapped-hole table of the revised rules, and the lines of the fastener description that only some
// fasteners print. Each expected value is worked by hand beside its case.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checks/bolt_connection.h"
#include "checks/bolt_lines.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "checks/fastener.h"
#include "checks/pin_test_support.h"
#include "frame/code_edition.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

// A loaded single-shear M20 10.9 joint of the kind, with every distance given.
Bolt_Connection Loaded_Joint(int type, int tapped_hole) {
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [&](Fastener& f) {
        f.type = type;
        if (type == Fastener_Rivet) {
            f.d_0 = 21.0;
            f.material_index = Fastener_Material_Steel_Grade;
        }
    });
    // As a record read from a file or left by an earlier kind: the switch stands before the check.
    C.fastener.tapped_hole = tapped_hole;
    C.e_11 = C.e_12 = C.e_21 = C.e_22 = 60.0;
    C.p_1 = C.p_2 = 100.0;
    C.Shear_Category = Shear_Category_A;
    C.Tension_Category = Tension_Category_None;
    C.net_section_check = 0;
    C.F_v_Ed = 30000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    return C;
}

// Injection bolts and rivets have no tapped hole: the derivation clears the switch. A switch left in
// the record must not put the thread into the shear plane, neither in this run nor in the next one.
// Injection bolt M20 10.9, shank: F_v,Rd = 0.6·1000·314.16/1.25 = 150.80 kN (the thread would give
// 0.5·1000·244.8/1.25 = 97.92 kN). Rivet d_0 = 21 mm of S235 (f_ur = 360 N/mm²):
// F_v,Rd = 0.6·360·346.36/1.25 = 59.85 kN (59851.11 N).
TEST(Fastener_Roads, AKindWithoutTappedHoleKeepsItsShankInTheShearPlane) {
    Use_Recommended_Rules();
    struct Case {
        int type;
        double F_v_Rd;
    };
    for (const Case& c : {Case{Fastener_Injection_Bolt, 150796.45}, Case{Fastener_Rivet, 59851.11}}) {
        SCOPED_TRACE(c.type);
        for (int tapped : {0, 1}) {
            SCOPED_TRACE(tapped);
            Bolt_Connection C = Loaded_Joint(c.type, tapped);
            for (int run = 0; run < 2; ++run) {
                Verify_Bolt_Connection(&C, nullptr, 0);
                EXPECT_EQ(C.Check_Error_Flags & Bolt_Error_Any, 0);
                EXPECT_EQ(C.fastener.tapped_hole, 0);
                EXPECT_EQ(C.options & Bolt_Option_Thread_In_Shear_Plane, 0);
                EXPECT_NEAR(C.results.F_v_Rd, c.F_v_Rd, 0.5);
            }
        }
    }
}

// The stretch length of a countersunk bolt counts the head (t_k/2) only where the head is not sunk,
// its washer only with washers on both sides, and the nut (t_m/2 + t_p) only where the nut is not
// sunk. Own size: t_k = 10, t_m = 16, t_p = 3 mm; t_ges = 20 mm.
TEST(Fastener_Roads, StretchLengthOfABoltCountersunkOnOneSide) {
    Use_Recommended_Rules();
    struct Case {
        double t_ks, t_ms;
        int washer_sides;
        double L_b;
        const char* formula;
        bool washer;
    };
    const Case cases[] = {
        // head not sunk, washers both sides: 20 + 10/2 + 3 = 28.0
        {0.0, 5.0, 2, 28.0, "L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 + t╬\\p╬r = 28.0 mm"_cp, true},
        // head not sunk, one washer (under the nut, which is sunk): 20 + 10/2 = 25.0
        {0.0, 5.0, 1, 25.0, "L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 = 25.0 mm"_cp, false},
        // nut not sunk: 20 + 16/2 + 3 = 31.0
        {5.0, 0.0, 2, 31.0, "L╬\\b╬r = t╬\\ges╬r + t╬\\p╬r + t╬\\m╬r/2 = 31.0 mm"_cp, true},
        // both sunk: the clamped length alone
        {5.0, 5.0, 2, 20.0, "L╬\\b╬r = t╬\\ges╬r = 20.0 mm"_cp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        Fastener F;
        Init_Fastener(&F);
        F.type = Fastener_Bolt;
        F.non_standard_size = 1;
        F.countersunk = 1;
        F.t_k = 10.0;
        F.t_m = 16.0;
        F.t_p = 3.0;
        F.t_ks = c.t_ks;
        F.t_ms = c.t_ms;
        F.washer_sides = c.washer_sides;
        double L_b = 0.0;
        const std::string text = Report_Text_Lines(
            Paragraph_Or_Empty([&](FILE* s) { L_b = Compute_Bolt_Elongation_Length(&F, 20.0, s, 2); }));
        EXPECT_DOUBLE_EQ(L_b, c.L_b);
        EXPECT_TRUE(Has(text, std::string("Dehnlänge einer Senkschraube "_cp) + c.formula)) << text;
        EXPECT_EQ(Has(text, "t╬\\p╬r = 3.0 mm (Unterlegscheibe)"_cp), c.washer) << text;
        EXPECT_DOUBLE_EQ(Compute_Bolt_Elongation_Length(&F, 20.0, nullptr, 0), c.L_b);
    }
}

// The tapped-hole table of the revised rules holds bolts from 12 to 36 mm: a bolt outside is refused
// by its size, whatever its engagement.
TEST(Fastener_Roads, TappedHoleOfTheRevisedRulesRefusesSizesOutsideItsTable) {
    Use_Recommended_Rules();
    struct Case {
        double d;
        const char* line;
    };
    for (const Case& c : {Case{10.0, "Schraubegröße nicht zugelassen 10.0 mm < 12 mm"_cp},
                          Case{39.0, "Schraubegröße nicht zugelassen 39.0 mm > 36 mm"_cp}}) {
        SCOPED_TRACE(c.d);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, {}, Code_Edition_2025);
        C.fastener.d = c.d;
        C.fastener.l_e = 100.0;   // ample for any size
        const std::string text = Report_With_Result([&](FILE* s) { return Check_Tapped_Hole(&C.plate_2, &C, s, 2); }, 1);
        EXPECT_TRUE(Has(text, c.line)) << text;
        EXPECT_EQ(Check_Tapped_Hole(&C.plate_2, &C, nullptr, 0), 1);
    }
    Use_Recommended_Rules();
}

// The report of the input check of a joint, as text lines; its result must be the expected one.
std::string Input_Check_Lines(Bolt_Connection& C, int expected) {
    return Report_Text_Lines(Report_With_Result([&](FILE* s) { return Check_Bolt_Input(&C, s, 0); }, expected));
}

// A fastener of the size and class, set further and derived silently.
Fastener Derived(int size, int strength_class, const std::function<void(Fastener&)>& set, int edition = Code_Edition_2010) {
    Fastener f;
    Init_Fastener(&f);
    f.size_index = size;
    f.class_index = strength_class;
    set(f);
    Derive_Fastener_Data(&f, nullptr, 0, edition);
    return f;
}

// The description of a fastener as the bolted connection writes it, as text lines.
std::string Description(const Fastener& f, int detail) {
    return Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { EXPECT_EQ(Print_Fastener_Input(&f, -1, 0, s, detail, Code_Edition_2010), -1); }));
}

}  // namespace

// A depth rule judges a depth against its plate only where the plate has a thickness: a plate of
// 0 mm is refused by the plate check by name, and the depth rule adds no second, misleading line.
TEST(Fastener_Roads, ADepthRuleWaitsForItsPlateThickness) {
    Use_Recommended_Rules();
    const std::string countersink_1 = "Senkschraube: t╬\\k,s╬r > t╬\\1╬r - 1 mm"_cp;
    const std::string countersink_2 = "Senkschraube: t╬\\m,s╬r > t╬\\2╬r - 1 mm"_cp;
    const std::string engagement = "Schraube im Bohrloch mit Gewinde: Δe > t╬\\2╬r"_rf;
    struct Case {
        const char* name;
        std::function<void(Fastener&)> set;
        double t_1, t_2;
        std::string refused_plate;   // the name the plate check gives
    };
    const Case cases[] = {
        {"head countersunk, plate 1 of 0 mm", [](Fastener& f) { f.countersunk = 1; f.t_ks = 4.0; }, 0.0, 10.0, "Blech 1: "},
        {"nut countersunk, plate 2 of 0 mm", [](Fastener& f) { f.countersunk = 1; f.t_ms = 4.0; }, 10.0, 0.0, "Blech 2: "},
        {"tapped hole, plate 2 of 0 mm", [](Fastener& f) { f.tapped_hole = 1; f.l_e = 30.0; }, 10.0, 0.0, "Blech 2: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, c.set);
        C.plate_1.t = c.t_1;
        C.plate_2.t = c.t_2;
        C.e_11 = C.e_21 = 60.0;
        const std::string lines = Input_Check_Lines(C, 1);
        EXPECT_TRUE(Has(lines, c.refused_plate)) << lines;
        EXPECT_FALSE(Has(lines, countersink_1)) << lines;
        EXPECT_FALSE(Has(lines, countersink_2)) << lines;
        EXPECT_FALSE(Has(lines, engagement)) << lines;
    }
    // Against a plate of 4.5 mm each depth rule speaks: 4.5 < 4 + 1 and Δe = 30 mm > 4.5 mm.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, c.set);
        C.plate_1 = C.plate_2 = Test_Plate(4.5);
        C.e_11 = C.e_21 = 60.0;
        const std::string lines = Input_Check_Lines(C, 1);
        const std::string& rule = c.refused_plate == "Blech 1: " ? countersink_1
                                  : C.fastener.tapped_hole       ? engagement
                                                                 : countersink_2;
        EXPECT_TRUE(Has(lines, rule)) << lines;
    }
    // The steel plate of an anchor and the first eye bar of a pin at 0 mm: refused by the name their
    // rows on the page show.
    Bolt_Connection A = Test_Anchor_Joint(8);
    A.plate_1.t = 0.0;
    EXPECT_TRUE(Has(Input_Check_Lines(A, 1), "Stahlplatte: ")) << Input_Check_Lines(A, 1);
    Bolt_Connection P = Test_Pin_Joint(&Factors());
    P.plate_1.t = 0.0;
    EXPECT_TRUE(Has(Input_Check_Lines(P, 1), "Augenstab 1: ")) << Input_Check_Lines(P, 1);
}

// Any one distance spares the joint the error "no distances": each of the six alone, and none.
TEST(Fastener_Roads, AnyOneDistanceSparesTheDistanceError) {
    Use_Recommended_Rules();
    const std::string none = "Fehler bei den Schraubenabständen"_cp;
    double Bolt_Connection::*const distances[] = {&Bolt_Connection::e_11, &Bolt_Connection::e_12, &Bolt_Connection::e_21,
                                                  &Bolt_Connection::e_22, &Bolt_Connection::p_1,  &Bolt_Connection::p_2};
    for (int given = -1; given < 6; ++given) {
        SCOPED_TRACE(given);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
        C.Shear_Category = Shear_Category_A;
        if (given >= 0) C.*distances[given] = 60.0;
        const std::string lines =
            Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Check_Bolt_Input(&C, s, 0); }));
        EXPECT_EQ(Has(lines, none), given < 0) << lines;
    }
}

// Lines of the description that only some fasteners print: a countersink at the nut alone, a tapped
// hole without engagement, a preloaded stainless bolt (no information preload), an own size with the
// clearance of its nearest size (no warning), an oversize hole's clearance in the dimensions.
TEST(Fastener_Roads, DescriptionLinesOfSomeFasteners) {
    Use_Recommended_Rules();
    struct Case {
        const char* name;
        Fastener f;
        int detail;
        std::string present, absent;
    };
    const Case cases[] = {
        {"countersunk at the nut only", Derived(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) { f.countersunk = 1; f.t_ms = 5.0; }),
         0, "Senkschraube (t╬\\m,s╬r = 5.0 mm), normale"_cp, "t╬\\k,s╬r"_cp},
        {"tapped hole without engagement", Derived(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) { f.tapped_hole = 1; }), 0,
         "Schraubengröße M20, Bohrloch mit Gewinde\n"_cp, "Δe"_rf},
        {"preloaded stainless 80", Derived(Bolt_Size_M20, Bolt_Class_Stainless_80, [](Fastener& f) { f.large_width = 1; }), 0,
         "große Schlüsselweite, vorgespannt\n"_cp, "zur Info"},
        {"own size with its nearest size's clearance", Derived(0, Bolt_Class_8_8, [](Fastener& f) {
             f.non_standard_size = 1;
             f.d = 20.0;
             f.delta_d = 2.0;
             f.A = 314.2;
             f.A_s = 244.8;
         }),
         0, "normales Lochspiel\n", "Nennlochspiel Δd = 2.0 mm >"_rf},
        // EN 1090-2 Table 11: an oversize hole for M20 is 24 mm, Δd_groß = 4 mm; Δd names the normal
        // clearance alone.
        {"oversize hole", Derived(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) { f.hole_type = Hole_Oversize; }), 1,
         "Lochspiel Δd╬\\groß╬r = 4.0 mm  ⇒  Lochdurchmesser d╬\\0╬r = 24.0 mm\n"_rf, "Δd ="_rf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string lines = Description(c.f, c.detail);
        EXPECT_TRUE(Has(lines, c.present)) << lines;
        EXPECT_FALSE(Has(lines, c.absent)) << lines;
    }
}

// The tapped-hole table of the revised rules by class and plate steel: L_t/d of 4.6, 5.6, 8.8 and
// 10.9 in S235 (1.00, 1.02, 1.34, 1.58) and of 8.8 in S355 (1.11), times d = 20 mm; a class the table
// does not hold (4.8) is refused by its strength.
TEST(Fastener_Roads, TappedHoleTableOfTheRevisedRulesByClassAndSteel) {
    Use_Recommended_Rules();
    struct Case {
        int strength_class, grade;
        int result;
        const char* line;
    };
    const Case cases[] = {
        {Bolt_Class_4_6, 0, 0, "min Δe = 20.00 mm"_rf},
        {Bolt_Class_5_6, 0, 0, "min Δe = 20.40 mm"_rf},
        {Bolt_Class_8_8, 0, 0, "min Δe = 26.80 mm"_rf},
        {Bolt_Class_10_9, 0, 0, "min Δe = 31.60 mm"_rf},
        {Bolt_Class_8_8, 2, 0, "min Δe = 22.20 mm"_rf},
        {Bolt_Class_4_8, 0, 1, "SSchraubenfestigkeit nicht zugelassen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, c.strength_class, [](Fastener& f) {
            f.tapped_hole = 1;
            f.l_e = 32.0;   // more than any minimum of the table for M20
        }, Code_Edition_2025);
        C.plate_2 = Test_Plate(40.0, c.grade, Code_Edition_2025);
        const std::string text = Report_With_Result([&](FILE* s) { return Check_Tapped_Hole(&C.plate_2, &C, s, 0); }, c.result);
        EXPECT_TRUE(Has(text, c.line)) << text;
    }
    Use_Recommended_Rules();
}

// The cap F_p,Cd of a slip-resistant preloaded bolt acts only below F_t,Rd: M20 10.9,
// F_t,Rd = 0.9·1000·244.8/1.25 = 176.26 kN; a given F_p,C of 200 kN gives F_p,Cd = 200/1.1 = 181.82 kN
// (no cap), one of 150 kN gives 136.36 kN (the cap, on its own lines).
TEST(Fastener_Roads, AGivenPreloadCapsTheTensionResistanceOnlyBelowIt) {
    Use_Recommended_Rules();
    struct Case {
        double F_pC, F_t_Rd;
        bool capped;
    };
    for (const Case& c : {Case{200000.0, 176256.0, false}, Case{150000.0, 136363.64, true}}) {
        SCOPED_TRACE(c.F_pC);
        const Fastener F = Derived(Bolt_Size_M20, Bolt_Class_10_9, [&](Fastener& f) {
            f.large_width = f.slip_resistant = 1;
            f.F_pC_given = c.F_pC;
        });
        ASSERT_EQ(F.preloaded, 1);
        double F_t = 0.0;
        const std::string text = Paragraph_Or_Empty(
            [&](FILE* s) { F_t = Compute_Fastener_Tension_Resistance(&F, 0, 1.25, 1.1, s, 2, Code_Edition_2010); });
        EXPECT_NEAR(F_t, c.F_t_Rd, 0.01);
        EXPECT_EQ(Has(text, "Begrenzung bei gleitfest vorgespannten Schrauben"), c.capped) << text;
        EXPECT_EQ(Has(text, "F╬\\t,Rd╬r ≤ F╬\\p,Cd╬r = F╬\\p,C╬r / γ╬\\M7╬r = 136.36 kN"_rf), c.capped) << text;
    }
}

// An anchor rod without suitability tests whose γM2 is below its limit: F_t,Rd is not determinable,
// and no 0.85 is applied to it.
TEST(Fastener_Roads, AnchorRodWithoutTestsAndNoPartialFactor) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Anchor_Joint(9, [](Fastener& f) {
        f.anchorage = Anchorage_Threaded_Rod;
        f.suitability_tests = 0;
    });
    Safety_Factors factors = Test_Safety_Factors();
    factors.gamma_M[Gamma_M2] = 0.0005;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
    const std::string text = Report_Text_Lines(Report_With_Result([&](FILE* s) { return Compute_Tension_Resistance(&C, s, 2); }, 1));
    EXPECT_EQ(C.results.F_t_Rd, Not_Determinable);
    EXPECT_TRUE(Has(text, "F╬\\t,Rd╬r nicht ermittelbar"_cp)) << text;
    EXPECT_FALSE(Has(text, "ohne Eignungsprüfungen"_cp)) << text;
    EXPECT_FALSE(Has(text, "N╬\\Rk,s╬r"_cp)) << text;   // the steel failure is not reached
}

// The bond of an anchor rod thicker than 32 mm takes η_2 = (132 - d)/100: M36 of B500B in C30/37,
// ℓ_e = 200 mm. f_ctm = 0.3·30^(2/3) = 2.896, f_ctd = 0.7·2.896/1.5 = 1.352 N/mm², η_2 = 0.96,
// f_bd = 2.25·0.7·0.96·1.352 = 2.044 N/mm², u = 4·817/36 = 90.78 mm, F_bd = 200·90.78·2.044 = 37.11 kN
// (η_2 = 1 would give 38.66 kN). The line shows η_2 with one decimal.
TEST(Fastener_Roads, BondOfAnAnchorRodAbove32Millimetres) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Anchor_Joint(9, [](Fastener& f) {
        f.size_index = Bolt_Size_M20 + 5;   // M20, M22, M24, M27, M30, M36
        f.anchorage = Anchorage_Threaded_Rod;
    });
    ASSERT_DOUBLE_EQ(C.fastener.d, 36.0);
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    double F_bd = 0.0;
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { F_bd = Compute_Anchor_Bond_Resistance(&C, s, 2); });
    EXPECT_NEAR(F_bd * 0.001, 37.11, 0.02);
    EXPECT_TRUE(Has(text, "η╬\\2╬r = 1.0,"_rf)) << text;
}

// An own size needs its diameter and both areas: without A or A_s it is refused, naming all three.
// An anchor of an own size takes the minimum embedment of its nearest size: 30 mm near M5, else 40 mm.
TEST(Fastener_Roads, OwnSizesOfBoltsAndAnchors) {
    Use_Recommended_Rules();
    struct Area_Case {
        double A, A_s;
        const char* line;
    };
    for (const Area_Case& c : {Area_Case{0.0, 244.8, "d = 20.0 mm, A = 0.000 cm², A╬\\s╬r = 2.448 cm²"_cp},
                               Area_Case{314.2, 0.0, "d = 20.0 mm, A = 3.142 cm², A╬\\s╬r = 0.000 cm²"_cp}}) {
        SCOPED_TRACE(c.line);
        Fastener f;
        Init_Fastener(&f);
        f.class_index = Bolt_Class_8_8;
        f.non_standard_size = 1;
        f.d = 20.0;
        f.A = c.A;
        f.A_s = c.A_s;
        const std::string text = Report_With_Result([&](FILE* s) { return Derive_Fastener_Data(&f, s, 0, Code_Edition_2010); }, 1);
        EXPECT_TRUE(Has(text, std::string("Schraubengröße nicht normiert: "_cp) + c.line)) << text;
    }
    struct Anchor_Case {
        double d, l_e_min;
    };
    for (const Anchor_Case& c : {Anchor_Case{5.0, 30.0}, Anchor_Case{10.0, 40.0}}) {
        SCOPED_TRACE(c.d);
        Fastener f;
        Init_Fastener(&f);
        f.type = Fastener_Anchor_Bolt;
        f.material_index = Fastener_Material_Table_1;
        f.anchorage = Anchorage_Threaded_Rod;
        f.non_standard_size = 1;
        f.d = c.d;
        f.A = 0.8 * c.d * c.d;
        f.A_s = 0.6 * c.d * c.d;
        f.l_e = 10.0;
        Derive_Fastener_Data(&f, nullptr, 0, Code_Edition_2010);
        EXPECT_DOUBLE_EQ(f.l_e, c.l_e_min);
    }
}

// A fitted countersunk bolt of the revised rules is countersunk at the head only: the nut side's
// depth is cleared; edition 2010 keeps it.
TEST(Fastener_Roads, FittedCountersunkBoltKeepsTheNutDepthOnlyUnderEdition2010) {
    for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
        SCOPED_TRACE(edition);
        Use_Recommended_Rules();
        const Fastener f = Derived(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& b) {
            b.fitted = b.countersunk = 1;
            b.t_ks = 4.0;
            b.t_ms = 5.0;
        }, edition);
        EXPECT_EQ(f.fitted, 1);
        EXPECT_DOUBLE_EQ(f.t_ms, edition == Code_Edition_2010 ? 5.0 : 0.0);
    }
    Use_Recommended_Rules();
}

// The M12/M14 rule of own sizes holds for a clearance above 1 mm up to 2 mm: own d = 12 mm of 8.8
// with Δd = 1, 2 and 3 mm; where it holds, the shear resistance takes its factor.
TEST(Fastener_Roads, OwnSizeM12InATwoMillimetreHole) {
    Use_Recommended_Rules();
    struct Case {
        double delta_d;
        int applies;
    };
    for (const Case& c : {Case{1.0, 0}, Case{2.0, 1}, Case{3.0, 0}}) {
        SCOPED_TRACE(c.delta_d);
        const Fastener f = Derived(0, Bolt_Class_8_8, [&](Fastener& b) {
            b.non_standard_size = 1;
            b.d = 12.0;
            b.delta_d = c.delta_d;
            b.A = 113.1;
            b.A_s = 84.3;
        });
        EXPECT_EQ(f.effective_size_index, Bolt_Size_M12);
        EXPECT_EQ(Is_M12_Or_M14_In_2mm_Hole(&f), c.applies);
        double factor = 0.0;
        EXPECT_EQ(Get_Shear_Reduction_Factor(&f, &factor), c.applies);
        EXPECT_EQ(factor < 1.0, c.applies == 1);
    }
}

// Bearing of a single-lap joint with one bolt row, where k_1·α_b stays at or below 1.5: no limit.
// M20 8.8 in S235 of 10 mm, e_1 = 30 mm, e_2 = 60 mm: α_b = 30/66 = 0.455, k_1 = 2.5, k_1·α_b = 1.14;
// F_b,Rd = 1.136·360·20·10/1.25 = 65.45 kN.
TEST(Fastener_Roads, SingleLapOneRowBelowTheLimit) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.e_11 = C.e_12 = 30.0;
    C.e_21 = C.e_22 = 60.0;
    C.options |= Bolt_Option_Single_Lap_One_Row;
    C.Shear_Category = Shear_Category_A;
    C.F_v_Ed = 30000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text =
        Report_Text_Lines(Report_With_Result([&](FILE* s) { return Compute_Bearing_Resistance(&C, s, 2, 1); }, 0));
    EXPECT_NEAR(C.results.F_b_Rd_1, 65454.55, 0.01);
    EXPECT_TRUE(Has(text, "1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  "_cp)) << text;
    EXPECT_TRUE(Has(text, "k╬\\1╬r╬/.╬rα╬\\b╬r = 1.14 < 1.5\n"_rf)) << text;
    EXPECT_FALSE(Has(text, " = 1.50")) << text;   // the limit does not act
}

// The thread line of a bolt with own strengths names no class: f_ub = 800 N/mm² (nearest class 8.8,
// α_v = 0.6); F_v,Rd = 0.6·800·244.8/1.25 = 94.00 kN.
TEST(Fastener_Roads, ThreadLineOfABoltWithOwnStrengths) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) {
        f.own_strengths = 1;
        f.f_yb = 640.0;
        f.f_ub = 800.0;
    });
    C.options |= Bolt_Option_Thread_In_Shear_Plane;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text =
        Report_Text_Lines(Report_With_Result([&](FILE* s) { return Compute_Shear_Resistance(&C, s, 2); }, 0));
    EXPECT_NEAR(C.results.F_v_Rd, 94003.2, 0.01);
    EXPECT_TRUE(Has(text, "Gewinde in der Scherfuge: α╬\\v╬r = 0.6,  A = 2.45 cm²\n"_rf)) << text;
}

// Bearing takes only the distances that are given; the level-2 lines name the factors from them.
// M20 8.8 (d_0 = 22 mm) in S235 of 10 mm (f_u = 360 N/mm²):
//  2010, p_1 = 70, p_2 = 80 only: α_b = 70/66 - 1/4 = 0.811, k_1,i = 1.4·80/22 - 1.7 = 3.39 → 2.5,
//        F_b,Rd = 2.5·0.811·360·20·10/1.25 = 116.73 kN
//  2010, e_1 = 40 only: α_b = 40/66 = 0.606, k_1 = 2.5 unlimited, F_b,Rd = 87.27 kN
//  2025, e_2 = 40 only: α_b = 3.0 (no α_d), k_m = 1.0, F_b,Rd = 3·360·20·10/1.25 = 172.80 kN, limited to
//        N_u,Rd = 2·(40 - 11)·10·360/1.25 = 167.04 kN
TEST(Fastener_Roads, BearingFromTheDistancesThatAreGiven) {
    struct Case {
        int edition;
        double e_1, e_2, p_1, p_2;
        double F_b_Rd;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {Code_Edition_2010, 0.0, 0.0, 70.0, 80.0, 116727.27,
         {"k╬\\1,i╬r = 1.4╬/.╬rp╬\\2╬r/d╬\\0╬r-1.7 = 3.39"_cp, "(der kleinste Wert von  k╬\\1,i╬r  oder  2.5)"_rf},
         {"α╬\\d,a╬r"_rf, "k╬\\1,a╬r"_cp}},
        {Code_Edition_2010, 40.0, 0.0, 0.0, 0.0, 87272.73,
         {"quer zur Kraftrichtung wirkend:  k╬\\1╬r = 2.50\n"_cp, "α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 0.61"_rf},
         {"α╬\\d,i╬r"_rf, "k╬\\1,i╬r"_cp}},
        {Code_Edition_2025, 0.0, 40.0, 0.0, 0.0, 167040.0,
         {"α╬\\b╬r = 3.0\n"_rf, "N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-d╬\\0╬r/2)"_rf},
         {"α╬\\d,a╬r ="_rf, "α╬\\d,i╬r ="_rf}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.F_b_Rd);
        Use_Recommended_Rules();
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, {}, c.edition);
        C.e_11 = C.e_12 = c.e_1;
        C.e_21 = C.e_22 = c.e_2;
        C.p_1 = c.p_1;
        C.p_2 = c.p_2;
        C.Shear_Category = Shear_Category_A;
        C.F_v_Ed = 30000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), c.edition));
        const std::string text =
            Report_Text_Lines(Report_With_Result([&](FILE* s) { return Compute_Bearing_Resistance(&C, s, 2, 1); }, 0));
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_Rd, 0.01);
        for (const std::string& p : c.present) EXPECT_TRUE(Has(text, p)) << p << "\n" << text;
        for (const std::string& a : c.absent) EXPECT_FALSE(Has(text, a)) << a << "\n" << text;
    }
    Use_Recommended_Rules();
}

// A packing plate switched on without a thickness is no packing plate; one of 10 mm > d/3 reduces
// the shear: β_p = 9·20/(8·20 + 3·10) = 0.947. M20 8.8, shank: F_v,Rd = 0.6·800·314.16/1.25 = 120.64 kN,
// with β_p 114.29 kN.
TEST(Fastener_Roads, PackingPlateWithoutThicknessReducesNothing) {
    Use_Recommended_Rules();
    struct Case {
        double t_p, F_v_Rd;
    };
    for (const Case& c : {Case{0.0, 120637.16}, Case{10.0, 114287.84}}) {
        SCOPED_TRACE(c.t_p);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
        C.packing = 1;
        C.t_p = c.t_p;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        Compute_Shear_Resistance(&C, nullptr, 0);
        EXPECT_NEAR(C.results.F_v_Rd, c.F_v_Rd, 0.01);
    }
}

// A rivet, an anchor bolt and a pin of a steel grade with own values take the plate check of their
// material: own values without a modulus are refused by it (E = 0 < 1 N/mm²).
TEST(Fastener_Roads, OwnSteelOfRivetAnchorAndPinIsChecked) {
    Use_Recommended_Rules();
    for (int type : {Fastener_Rivet, Fastener_Anchor_Bolt, Fastener_Pin}) {
        SCOPED_TRACE(type);
        Fastener f;
        Init_Fastener(&f);
        f.type = type;
        f.size_index = Bolt_Size_M20;
        f.d_0 = 21.0;
        f.d_pin = 40.0;
        f.l_e = 200.0;
        f.anchorage = Anchorage_Threaded_Rod;
        f.material_index = Fastener_Material_Steel_Grade;
        f.material.own_values = 1;
        f.material.f_y = 235.0;
        f.material.f_u = 360.0;
        f.material.E = 0.0;
        const std::string text = Report_With_Result(
            [&](FILE* s) { return type == Fastener_Pin ? Check_Fastener(&f, s, 0, Code_Edition_2010) : Derive_Fastener_Data(&f, s, 0, Code_Edition_2010); }, 1);
        EXPECT_TRUE(Has(text, "E-Modul E = 0.0 N/mm² < 1.0 N/mm²"_cp)) << text;
    }
}

// Concrete with an own f_ck of 0 gives no bond (rod) and no pull-out (anchor plate): the tension
// resistance of the anchor is not determinable, not the steel's alone (M20 B500B rod: 78.65 kN).
TEST(Fastener_Roads, ConcreteWithoutStrengthLeavesTheAnchorTensionNotDeterminable) {
    Use_Recommended_Rules();
    struct Case {
        int anchorage;
        const char* line;
    };
    for (const Case& c : {Case{Anchorage_Threaded_Rod, "F╬\\bd╬r nicht ermittelbar"_cp},
                          Case{Anchorage_Anchor_Plate, "N╬\\Rd,p╬r nicht ermittelbar"_cp}}) {
        SCOPED_TRACE(c.line);
        for (double f_ck : {0.0, 30.0}) {
            SCOPED_TRACE(f_ck);
            Bolt_Connection C = Test_Anchor_Joint(9, [&](Fastener& f) { f.anchorage = c.anchorage; }, 1.0);
            C.plate_2.material.f_y = f_ck;   // the own f_ck
            Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
            const std::string text = Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Compute_Tension_Resistance(&C, s, 2); }));
            EXPECT_EQ(Has(text, c.line), f_ck == 0.0) << text;
            if (f_ck == 0.0)
                EXPECT_EQ(C.results.F_t_Rd, Not_Determinable);
            else
                EXPECT_GT(C.results.F_t_Rd, 0.0);
        }
    }
}

// A slot takes to its end only the distances that are given. M20 8.8 in a short slot (d_L = 26 mm,
// d_0 = 22 mm, ΔL = 2 mm), S235 of 10 mm, edition 2010:
//  along the force, p_1 = 70 only: p_1 - 2·ΔL = 66, α_b = 66/66 - 1/4 = 0.75, k_1 = 2.5,
//        F_b,Rd = 2.5·0.75·360·20·10/1.25 = 108.00 kN
//  across, p_2 = 80 only: p_2 - 2·ΔL = 76, k_1,i = 1.4·76/22 - 1.7 = 3.14 → 2.5, α_b = 1.0,
//        F_b,Rd = 2.5·1.0·360·20·10/1.25·0.6 = 86.40 kN
TEST(Fastener_Roads, SlotDistancesThatAreNotGivenStayOut) {
    Use_Recommended_Rules();
    struct Case {
        int hole;
        double p_1, p_2, F_b_Rd;
        std::string present, absent;
    };
    const Case cases[] = {
        {Hole_Short_Slot_Parallel, 70.0, 0.0, 108000.0, "p╬\\1╬r bis zum nächsten Langlochende = p╬\\1╬r-2"_rf,
         "e╬\\1╬r bis zum Langlochende"_rf},
        {Hole_Short_Slot_Transverse, 0.0, 80.0, 86400.0, "p╬\\2╬r bis zum nächsten Langlochende = p╬\\2╬r-2"_rf,
         "e╬\\2╬r bis zum Langlochende"_rf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hole);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [&](Fastener& f) {
            f.hole_type = c.hole;
            f.hole_enlargement = 6.0;   // slot length d_L = 26 mm
        });
        C.p_1 = c.p_1;
        C.p_2 = c.p_2;
        C.Shear_Category = Shear_Category_A;
        C.F_v_Ed = 30000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text =
            Report_Text_Lines(Report_With_Result([&](FILE* s) { return Compute_Bearing_Resistance(&C, s, 2, 1); }, 0));
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_Rd, 0.01);
        EXPECT_TRUE(Has(text, c.present)) << text;
        EXPECT_FALSE(Has(text, c.absent)) << text;
    }
}

// Only a steel plate can be stainless: own values of f_y = 200 and f_u = 260 N/mm² with the reference
// row 26 (a stainless grade) reduce f_u to 0.5·200 + 0.6·260 = 256 N/mm² for steel, not for aluminium.
// M20 8.8, e_1 = 40 mm only (2010): α_b = 40/66 = 0.606, k_1 = 2.5:
// F_b,Rd = 2.5·0.606·260·20·10/1.25 = 63.03 kN (aluminium), with 256 N/mm² 62.06 kN (stainless steel).
TEST(Fastener_Roads, OnlyASteelPlateBearsAsStainless) {
    Use_Recommended_Rules();
    struct Case {
        int kind;
        double F_b_Rd;
    };
    for (const Case& c : {Case{Material_Aluminium, 63030.30}, Case{Material_Steel, 62060.61}}) {
        SCOPED_TRACE(c.kind);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
        C.e_11 = 40.0;
        Plate_Material& M = C.plate_1.material;
        M.kind = c.kind;
        M.own_values = 1;
        M.reference_grade = 26;
        M.f_y = 200.0;
        M.f_u = 260.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        Compute_Bearing_Resistance(&C, nullptr, 0, 1);
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_Rd, 0.01);
    }
}

// The 2 mm clearance of a countersunk M12 stays only under the revised rules and not in a tapped hole.
TEST(Fastener_Roads, TwoMillimetreClearanceOfACountersunkM12) {
    struct Case {
        int edition, tapped, kept;
    };
    for (const Case& c : {Case{Code_Edition_2025, 0, 1}, Case{Code_Edition_2025, 1, 0}, Case{Code_Edition_2010, 0, 0}}) {
        SCOPED_TRACE(c.edition * 10 + c.tapped);
        Use_Recommended_Rules();
        const Fastener f = Derived(Bolt_Size_M12, Bolt_Class_8_8, [&](Fastener& b) {
            b.countersunk = 1;
            b.t_ks = 4.0;
            b.clearance_2mm = 1;
            b.tapped_hole = c.tapped;
            b.l_e = 20.0;
        }, c.edition);
        EXPECT_EQ(f.clearance_2mm, c.kept);
    }
    Use_Recommended_Rules();
}

// The single-lap limit k_1·α_b ≤ 1.5 holds only for one shear plane and one bolt row (no p_1), for
// bolts and injection bolts. M20 8.8 (injection bolt 10.9) in S235 of 10 mm, e_1 = e_2 = 60 mm:
// α_b = 60/66 = 0.909, k_1 = 2.5, k_1·α_b = 2.27 → 1.5: F_b,Rd = 1.5·360·20·10/1.25 = 86.40 kN;
// two shear planes: 2.27·360·20·10/1.25 = 130.91 kN; p_1 = 70 mm: α_b = 70/66 - 1/4 = 0.811,
// 116.73 kN.
TEST(Fastener_Roads, SingleLapLimitOnlyForOnePlaneAndOneRow) {
    Use_Recommended_Rules();
    struct Case {
        int type, shear_planes;
        double p_1, F_b_Rd;
    };
    const Case cases[] = {
        {Fastener_Bolt, 1, 0.0, 86400.0},
        {Fastener_Injection_Bolt, 1, 0.0, 86400.0},
        {Fastener_Bolt, 2, 0.0, 130909.09},
        {Fastener_Bolt, 1, 70.0, 116727.27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.F_b_Rd);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, c.type == Fastener_Bolt ? Bolt_Class_8_8 : Bolt_Class_10_9,
                                            [&](Fastener& f) { f.type = c.type; });
        C.e_11 = C.e_12 = C.e_21 = C.e_22 = 60.0;
        C.p_1 = c.p_1;
        C.shear_planes = c.shear_planes;
        C.options |= Bolt_Option_Single_Lap_One_Row;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        Compute_Bearing_Resistance(&C, nullptr, 0, 1);
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_Rd, 0.01);
    }
}

// An own-size M12 in an oversize hole of 2 mm (Δd = 1 mm) stands under the M12/M14 rule when its class
// has the shear factor (8.8): the hole is then neither beyond the table nor reduced in bearing; a 4.6
// is beyond the table and its bearing takes 0.8. d_0 = 14 mm, e_1 = 40 mm only, S235 of 10 mm:
// α_b = 40/42 = 0.952, F_b,Rd = 2.5·0.952·360·12·10/1.25 = 82.29 kN; × 0.8 = 65.83 kN.
TEST(Fastener_Roads, OwnSizeM12InATwoMillimetreOversizeHole) {
    Use_Recommended_Rules();
    struct Case {
        int strength_class, beyond;
        double F_b_Rd;
    };
    for (const Case& c : {Case{Bolt_Class_8_8, 0, 82285.71}, Case{Bolt_Class_4_6, 1, 65828.57}}) {
        SCOPED_TRACE(c.strength_class);
        Bolt_Connection C = Test_Bolt_Joint(0, c.strength_class, [](Fastener& b) {
            b.non_standard_size = 1;
            b.d = 12.0;
            b.delta_d = 1.0;
            b.A = 113.1;
            b.A_s = 84.3;
            b.hole_type = Hole_Oversize;
            b.hole_enlargement = 2.0;
        });
        ASSERT_DOUBLE_EQ(C.fastener.hole_enlargement, 2.0);
        EXPECT_EQ(Is_Oversize_Beyond_Table(&C.fastener), c.beyond);
        C.e_11 = 40.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        Compute_Bearing_Resistance(&C, nullptr, 0, 1);
        EXPECT_NEAR(C.results.F_b_Rd_1, c.F_b_Rd, 0.01);
    }
}
