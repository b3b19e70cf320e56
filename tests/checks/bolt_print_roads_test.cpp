// Roads of the bolt, anchor and pin checks that only a particular input or report takes: the verdict
// of a silent run, zero resistances of rivets, the governing concrete mode, the elongation length and
// the steel shear of anchors at each level of detail, the verdict rules, refusals in the derivation,
// block tearing per plate, the M12 rule without plate 2, the grout layer and a pin eye bar without force.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "checks/bolt_connection.h"
#include "checks/bolt_lines.h"
#include "checks/bolt_resistances.h"
#include "checks/check_context_support.h"
#include "checks/check_summary.h"
#include "checks/fastener.h"
#include "checks/bolt_test_support.h"
#include "checks/pin_test_support.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {


// What a verification leaves behind for the summary and the window.
struct Outcome {
    int result, flags, left_out;
    double U_max;
};

Outcome Verify_Outcome(Bolt_Connection C, FILE* stream, int detail) {
    const int result = Verify_Bolt_Connection(&C, stream, detail);
    return {result, C.Check_Error_Flags, C.results.left_out, C.U_max};
}

}  // namespace

// The verdict is the same with and without a report: the error bits, the left-out bits and U_max are
// set beside the lines, never inside them. Three roads that write a line only with a stream:
//   M12 10.9 in a 2 mm hole, t 10 (edition 1): F_b,Rd 74.06 kN > F_v,Rd 28.66 kN, the rule fails
//     (shear error bits 0x3);
//   M20 8.8, e_2 = 1.7·22/2.8, spacing rules off: k_1 = 2.8·e_2/d_0 − 1.7 = 0, both bearings left out;
//   M20 10.9 slip-resistant, category B, F_t,Ed,ser 250 kN > F_p,C/0.8 = 214.2 kN: F_s,Rd < 0, error,
//     U_max −1.
TEST(Bolt_Verification_Without_Stream, SameVerdictAsWithTheReport) {
    const struct {
        const char* name;
        int edition;
        std::function<Bolt_Connection(int edition)> make;
        Outcome expected;
    } cases[] = {
        {"M12 rule", 1,
         [](int edition) {
             Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M12, Bolt_Class_10_9, [](Fastener& f) { f.clearance_2mm = 1; },
                                                 edition);
             C.options = Bolt_Option_Thread_In_Shear_Plane;
             C.e_11 = C.e_12 = 30.0;
             C.p_1 = 50.0;
             C.e_21 = C.e_22 = 25.0;
             C.Tension_Category = Tension_Category_None;
             C.F_v_Ed = 10000.0;
             return C;
         },
         {1, 0x3, 0, -2.0}},
        {"bearing at 0", 0,
         [](int edition) {
             Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, {}, edition);
             C.options = Bolt_Option_Thread_In_Shear_Plane;
             C.spacing_off = 1;
             C.e_11 = C.e_12 = 40.0;
             C.e_21 = C.e_22 = 1.7 * 22.0 / 2.8;
             C.F_v_Ed = 10000.0;
             return C;
         },
         {0, 0, Left_Out_Spacing | Left_Out_Bearing_1 | Left_Out_Bearing_2, -2.0}},
        {"slip below 0", 0,
         [](int edition) {
             Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [](Fastener& f) {
                 f.large_width = 1;
                 f.slip_resistant = 1;
             }, edition);
             C.Shear_Category = Shear_Category_B;
             C.Tension_Category = Tension_Category_E;
             C.net_section_check = 0;
             C.e_11 = C.e_12 = 40.0;
             C.e_21 = C.e_22 = 30.0;
             C.F_v_Ed = C.F_v_Ed_ser = 50000.0;
             C.F_t_Ed = C.F_t_Ed_ser = 250000.0;
             return C;
         },
         {1, -1, 0, -1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Use_Recommended_Rules();
        Bolt_Connection C = c.make(c.edition);
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), c.edition));
        Outcome reported{};
        Paragraph_Or_Empty([&](FILE* s) { reported = Verify_Outcome(C, s, 0); });
        const Outcome silent = Verify_Outcome(C, nullptr, 0);
        EXPECT_EQ(silent.result, reported.result);
        EXPECT_EQ(silent.flags, reported.flags);
        EXPECT_EQ(silent.left_out, reported.left_out);
        EXPECT_EQ(silent.U_max, reported.U_max);
        EXPECT_EQ(silent.result, c.expected.result);
        if (c.expected.flags >= 0) {
            EXPECT_EQ(silent.flags, c.expected.flags);
        } else {
            EXPECT_NE(silent.flags, 0);
        }
        EXPECT_EQ(silent.left_out, c.expected.left_out);
        if (c.expected.U_max > -1.5) {
            EXPECT_EQ(silent.U_max, c.expected.U_max);
        }
    }
}

// Bearing of a rivet at 0 (EN 1993-1-8 Table 3.4): d_0 22 mm and e_2 = 1.7·d_0/2.8 give k_1 =
// 2.8·e_2/d_0 − 1.7 = 0 (spacing rules off), so F_b,Rd = 0 for both plates. The line of plate 2 names
// the distances, not the engagement length of a tapped hole (a bolt's road), and the verdict names both
// bearings as left out. A row of rivets (p_1 60 mm): a lap joint of one rivet in single shear is refused.
TEST(Bearing_Left_Out, RivetNamesTheDistancesOfBothPlates) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_4_6, [](Fastener& f) {
        f.type = Fastener_Rivet;
        f.d_0 = 22.0;
        f.material_index = Fastener_Material_Steel_Grade;
        f.material.grade = Grade_S235;
    });
    C.p_1 = 60.0;
    C.spacing_off = 1;
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 1.7 * 22.0 / 2.8;
    C.F_v_Ed = 10000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
    for (const char* plate : {"1", "2"}) {
        EXPECT_TRUE(Has(text, std::string(" Lochleibung Blech ") + plate +
                                  ": F╬\\b,Rd╬r = 0 (α╬\\b╬r oder k aus e╬\\1╬r = 40.0 mm, p╬\\1╬r = 60.0 mm,"
                                  " e╬\\2╬r = 13.4 mm, p╬\\2╬r = 0.0 mm)  ⇒  Nachweis wird nicht geführt "_rf +
                                  Warning_Mark + "\n"))
            << text;
    }
    EXPECT_TRUE(Has(text, " " + Open_Verdict("Lochleibung Blech 1, Lochleibung Blech 2"))) << text;
    EXPECT_EQ(C.results.left_out & (Left_Out_Bearing_1 | Left_Out_Bearing_2), Left_Out_Bearing_1 | Left_Out_Bearing_2);
}

// The heading of the angle connected by one leg at level 2 counts the bolts in the singular for one
// bolt (EN 1993-1-8 3.10.3(2)): 2·(40 − 11)·10·360/1.25 = 167.04 kN for an M20 in a normal hole.
TEST(Angle_Verification, OneBoltInTheSingularAtLevelTwo) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.options = Bolt_Option_Thread_In_Shear_Plane;
    C.Tension_Category = Tension_Category_None;
    C.spacing_off = 1;
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 40.0;
    C.angle_check = 1;
    C.n = 1;
    C.N_Ed = 50000.0;
    C.F_v_Ed = 10000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text =
        Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 2); }));
    EXPECT_TRUE(Has(text, "Tragfähigkeit eines einseitig mit einer Schraubenreihe angeschlossenen Winkels:\n"
                          "Anschluss mit 1 Schraube:\n"_cp))
        << text;
    EXPECT_FALSE(Has(text, "Schrauben:")) << text;
    EXPECT_NEAR(C.results.N_u_Rd, 167040.0, 0.5);
}

// Shear with tension in concrete (EN 1992-4 Table 7.3) of a headed M20 (B500B, h_ef 200 mm) in C20/25:
// β_N takes the smaller of the cone and the pull-out. A head of d_h 32 mm (above the least, 1.5·d) bears
// on A_h = π/4·(32² − 20²) = 490.09 mm²: N_Rk,p = 7.5·490.09·20 = 73513 N, N_Rd,p = 73513/1.5 = 49.01 kN,
// below the full cone at edge distances of 300 mm = 1.5·h_ef, so the line names the pull-out (an anchor
// plate's mode; a rod's is the bond). A head of 60 mm (A_h 2513 mm², N_Rd,p 251.33 kN) leaves the
// cone governing.
TEST(Anchor_Concrete_Interaction, GoverningTensionModeOfAHeadedAnchor) {
    Use_Recommended_Rules();
    const struct {
        double d_h, N_p;
        std::string mode;
    } cases[] = {
        {32.0, 49008.85, "= N╬\\Rd,p╬r (Herausziehen)\n"_rf},
        {60.0, 251327.4, "= N╬\\Rd,c╬r (kegelförmiger Betonausbruch)\n"_rf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d_h);
        Bolt_Connection C = Test_Anchor_Joint(Concrete_C20_25, [&](Fastener& f) {
            f.anchorage = Anchorage_Anchor_Plate;
            f.d_h = c.d_h;
        });
        C.e_11 = C.e_21 = 300.0;
        C.F_v_Ed = 2000.0;
        C.F_t_Ed = 2000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text =
            Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 1); }));
        const std::string line = Format_Text("β╬\\N╬r mit min(N╬\\Rd,c╬r; N╬\\Rd,p╬r) = min(%.2lf; %.2lf) kN "_rf,
                                             C.results.N_Rd_c * 0.001, c.N_p * 0.001) +
                                 c.mode;
        EXPECT_TRUE(Has(text, line)) << text;
    }
}

// The elongation length L_b (EN 1993-1-8 Table 6.2) is the same at every level of detail; level 0
// writes nothing, level 1 the formula without its label, level 2 with it. A countersunk bolt adds
// the half head only where the head is not countersunk, and with washers on both sides the washer
// under it: M20 10.9 with washers on both sides (set values t_k 12.5, t_p 3 mm) countersunk on the
// nut side only, t_ges 30 mm: L_b = 30 + 12.5/2 + 3 = 39.25 mm; countersunk on the head side (t_k,s
// 5 mm) the nut side adds t_p + t_m/2: 30 + 3 + 19/2 = 42.5 mm. An anchor M20 (nuts 19 mm, washer 3 mm), t_ges 50 mm: 8·20 + 50 +
// 3 + 9.5 = 222.5 mm.
TEST(Compute_Bolt_Elongation_Length, EveryLevelOfDetail) {
    Use_Recommended_Rules();
    Fastener anchor = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8).fastener;
    Init_Fastener(&anchor);
    anchor.type = Fastener_Anchor_Bolt;
    anchor.size_index = Bolt_Size_M20;
    anchor.material_index = Fastener_Material_Table_1;
    anchor.l_e = 200.0;
    Derive_Fastener_Data(&anchor, nullptr, 0, Code_Edition_2010);
    const Fastener nut_side = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [](Fastener& f) {
        f.large_width = 1;
        f.countersunk = 1;
        f.t_ks = 0.0;
        f.t_ms = 5.0;
    }).fastener;
    ASSERT_EQ(nut_side.washer_sides, 2);
    const Fastener head_side = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) {
        f.countersunk = 1;
        f.t_ks = 5.0;
    }).fastener;
    const std::string anchor_line = "L╬\\b╬r = 8╬/.╬rd + t╬\\ges╬r + t╬\\p╬r + t╬\\k╬r/2 = 222.5 mm,  t╬\\ges╬r = 50.0 mm,"
                                    "  t╬\\p╬r = 3.0 mm (Unterlegscheibe),  t╬\\k╬r = 19.0 mm (Mutter)"_cp;
    const std::string nut_side_line = "L╬\\b╬r = t╬\\ges╬r + t╬\\k╬r/2 + t╬\\p╬r = 39.2 mm,  t╬\\ges╬r = 30.0 mm,"
                                      "  t╬\\p╬r = 3.0 mm (Unterlegscheibe),  t╬\\k╬r = 12.5 mm (Schraubenkopf)"_cp;
    const struct {
        const char* name;
        const Fastener* F;
        double t_ges, L_b;
        int level;
        std::string text;
    } cases[] = {
        {"anchor 0", &anchor, 50.0, 222.5, 0, ""},
        {"anchor 1", &anchor, 50.0, 222.5, 1, Para_Head + " " + anchor_line + "\n" + Para_End},
        {"head side 0", &head_side, 30.0, 42.5, 0, ""},
        {"nut side 0", &nut_side, 30.0, 39.25, 0, ""},
        {"nut side 1", &nut_side, 30.0, 39.25, 1, Para_Head + " " + nut_side_line + "\n" + Para_End},
        {"nut side 2", &nut_side, 30.0, 39.25, 2,
         Para_Head + " Dehnlänge einer Senkschraube "_cp + nut_side_line + "\n" + Para_End},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double L_b = 0.0;
        EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { L_b = Compute_Bolt_Elongation_Length(c.F, c.t_ges, s, c.level); }),
                  c.text);
        EXPECT_NEAR(L_b, c.L_b, 1e-9);
    }
}

// The verdict of a check from its largest utilisation, a failure and the open verifications: a
// failure or a U_max that fails by the rule of the lines (above 1 after the tolerance: just above 1
// counts as 1, as every line says it) is never verified, open verifications leave it open, and a
// U_max that marks a resistance as not determinable (−1) without a failure bit is not verified
// either, never "Nachweis erbracht". Utilisations down to −0.001 are rounding around 0 (no load).
TEST(Decide_Verdict, FromUtilisationFailureAndOpenVerifications) {
    const struct {
        double U_max;
        bool failed;
        const char* open;
        Verdict verdict;
    } cases[] = {
        {0.5, false, "", Verdict::Verified},
        {1.0, false, "", Verdict::Verified},
        {-0.0005, false, "", Verdict::Verified},
        {1.0001, false, "", Verdict::Verified},
        {1.0009, false, "", Verdict::Verified},
        {1.001, false, "", Verdict::Not_Verified},
        {0.5, true, "", Verdict::Not_Verified},
        {0.5, false, "Abscheren", Verdict::Open},
        {1.2, false, "Abscheren", Verdict::Not_Verified},
        {-1.0, false, "", Verdict::Not_Verified},
        {-0.002, false, "", Verdict::Not_Verified},
        {-1.0, false, "Abscheren", Verdict::Open},
        {std::nan(""), false, "", Verdict::Not_Verified},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.U_max) + (c.failed ? " failed " : " ") + c.open);
        EXPECT_EQ(Decide_Verdict(c.U_max, c.failed, c.open), c.verdict);
    }
}

// A bolted connection's verdict, which its closing block prints and its page shows, is decided once
// (Bolt_Connection_Verdict): an M20 8.8 without loads is verified, its lines at U = 0, and so the
// report says "Nachweis erbracht"; under a shear force it is verified with its U_max. A record left
// as if a load had met no line (no verification made, nothing left open; the open verifications say
// such a load first in every run) is not determinable, never "erbracht", and its phrase says so.
TEST(Bolt_Connection_Verdict, DecidedOnceForTheReportAndThePage) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.options = Bolt_Option_Thread_In_Shear_Plane;
    C.e_11 = C.e_12 = 50.0;
    C.e_21 = C.e_22 = 40.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), Code_Edition_2010));
    std::string report = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
    EXPECT_EQ(C.U_max, 0.0);
    EXPECT_EQ(Bolt_Connection_Verdict(C), Verdict::Verified);
    EXPECT_TRUE(Has(report, "Nachweis erbracht")) << report;

    C.F_v_Ed = 50000.0;
    report = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
    EXPECT_GT(C.U_max, 0.0);
    EXPECT_EQ(Bolt_Connection_Verdict(C), Verdict::Verified);
    EXPECT_TRUE(Has(report, "Nachweis erbracht")) << report;

    C.results.verifications = 0;
    C.results.left_out = 0;
    C.U_max = 0.0;
    EXPECT_EQ(Bolt_Connection_Verdict(C), Verdict::Not_Determinable);
    EXPECT_TRUE(Has(Verdict_Phrase(Verdict::Not_Determinable, "", ""), "Tragfähigkeit nicht ermittelbar !!"_cp));
}

// The derivation refuses a fastener the same way with and without a report: an anchor plate not
// wider than 1.5·d (M20: 30 mm) and a rivet without hole diameter give the result 1 either way; the
// report names the cause.
TEST(Derive_Fastener_Data, RefusalWithAndWithoutReport) {
    Use_Recommended_Rules();
    const struct {
        const char* name;
        std::function<void(Fastener&)> set;
        std::string line;
    } cases[] = {
        {"anchor plate of 1.5 d",
         [](Fastener& f) {
             f.type = Fastener_Anchor_Bolt;
             f.material_index = Fastener_Material_Table_1;
             f.anchorage = Anchorage_Anchor_Plate;
             f.l_e = 200.0;
             f.d_h = 30.0;
             f.t_h = 15.0;
         },
         " Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser ≤ 1.5╬/.╬rd "_cp + Error_Mark + "\n"},
        {"rivet without hole",
         [](Fastener& f) {
             f.type = Fastener_Rivet;
             f.d_0 = 0.0;
             f.material_index = Fastener_Material_Steel_Grade;
             f.material.grade = Grade_S235;
         },
         " Nietlochdurchmesser = 0.0 mm "_cp + Error_Mark + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fastener F{};
        Init_Fastener(&F);
        F.size_index = Bolt_Size_M20;
        c.set(F);
        Fastener silent = F;
        int reported = -1;
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { reported = Derive_Fastener_Data(&F, s, 0, Code_Edition_2010); });
        EXPECT_EQ(reported, 1);
        EXPECT_EQ(Derive_Fastener_Data(&silent, nullptr, 0, Code_Edition_2010), 1);
        EXPECT_TRUE(Has(text, c.line)) << text;
    }
}

// Steel failure in shear of a headed anchor without lever arm (EN 1992-4 7.2.2.3.1): V⁰_Rk,s =
// c·k_6·A_s·f_uk with c = 0.8 where h_ef < 5·d and the concrete is below C20/25, else 1. M20 4.6
// (A_s 244.8 mm², f_uk 400 N/mm² < 500: k_6 0.6, γ_Ms = 400/240 = 1.667):
//   C16/20, h_ef 60 mm < 100 mm: V⁰_Rk,s = 0.8·0.6·244.8·400 = 47.00 kN, V_Rd,s = 28201.0 N;
//   C16/20, h_ef 100 mm = 5·d, and C20/25, h_ef 60 mm: 0.6·244.8·400 = 58.75 kN, V_Rd,s = 35251.2 N.
// Level 2 shows the factor 0.8 only where it applies.
TEST(Anchor_Steel_Shear, ShortAnchorInWeakConcreteAtLevelTwo) {
    Use_Recommended_Rules();
    const std::string factors = "k╬\\6╬r╬/.╬rA╬\\s╬r╬/.╬rf╬\\uk╬r = "_cp;
    const std::string values = " kN,  k╬\\6╬r = 0.6,  f╬\\uk╬r = 400.0 N/mm²"_cp;
    const struct {
        int concrete;
        double h_ef, F_v_Rd;
        std::string line;
    } cases[] = {
        {Concrete_C16_20, 60.0, 28200.96, "V╬\\Rk,s╬/0╬r = 0.8╬/.╬r"_cp + factors + "47.00" + values},
        {Concrete_C16_20, 100.0, 35251.2, "V╬\\Rk,s╬/0╬r = "_cp + factors + "58.75" + values},
        {Concrete_C20_25, 60.0, 35251.2, "V╬\\Rk,s╬/0╬r = "_cp + factors + "58.75" + values},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.h_ef + c.concrete);
        Bolt_Connection C = Test_Anchor_Joint(c.concrete, [&](Fastener& f) {
            f.material_index = Fastener_Material_Bolt_Class;
            f.class_index = Bolt_Class_4_6;
            f.anchorage = Anchorage_Anchor_Plate;
            f.l_e = c.h_ef;
        });
        C.e_11 = C.e_21 = 60.0;
        C.F_v_Ed = 10000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Report_Text_Lines(
            Paragraph_Or_Empty([&](FILE* s) { EXPECT_EQ(Compute_Shear_Resistance(&C, s, 2), 0); }));
        EXPECT_TRUE(Has(text, c.line + "\n")) << text;
        EXPECT_NEAR(C.results.F_v_Rd, c.F_v_Rd, 0.01);
    }
}

// Punching switched off under tension (category D): a bolt's verdict names punching as open (left out
// under load); a rivet with round heads has no punching verification, so nothing is left out for it
// and its verdict is "Nachweis erbracht".
TEST(Left_Out_Verifications, PunchingOffCountsForBoltsNotForRoundHeadRivets) {
    Use_Recommended_Rules();
    for (const int type : {Fastener_Bolt, Fastener_Rivet}) {
        SCOPED_TRACE(type);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, type == Fastener_Rivet ? Bolt_Class_4_6 : Bolt_Class_8_8,
                                            [&](Fastener& f) {
                                                if (type != Fastener_Rivet) return;
                                                f.type = Fastener_Rivet;
                                                f.d_0 = 22.0;
                                                f.material_index = Fastener_Material_Steel_Grade;
                                                f.material.grade = Grade_S235;
                                            });
        C.Tension_Category = Tension_Category_D;
        C.punching_check = 0;
        C.e_11 = C.e_12 = C.e_21 = C.e_22 = 40.0;
        C.p_1 = 60.0;
        C.F_v_Ed = 10000.0;
        C.F_t_Ed = 10000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        const bool bolt = type == Fastener_Bolt;
        EXPECT_EQ((C.results.left_out & Left_Out_Punching) != 0, bolt);
        EXPECT_EQ(Has(text, "Durchstanzen"), bolt) << text;
        EXPECT_EQ(Has(text, " " + Open_Verdict("Durchstanzen")), bolt) << text;
        EXPECT_EQ(Has(text, "Nachweis erbracht"), !bolt) << text;
    }
}

// Block tearing (EN 1993-1-8 3.10.2) of two plates of equal thickness and tensile strength takes one
// verification only when the yield strengths agree too: plate 2 of own values f_y 300 N/mm² is
// verified on its own. Edition 1, symmetric group, t 10 mm, f_u 360, A_nt 480, A_nv 1080, A_gv
// 1440 mm², V_eff,Ed 240 kN:
//   plate 1 (S235, f_y 235): (480·360 + min(1440·235, 1080·360)/√3)/1.25 = 294540.3 N, U = 0.815;
//   plate 2 (f_y 300): (172800 + min(432000, 388800)/√3)/1.25 = 317819.4 N, U = 0.755;
//   plate 2 of own values f_y 235: the same plates, one line for both.
TEST(Block_Tearing_Verification, PlatesThatDifferInYieldStrengthOnly) {
    Use_Recommended_Rules();
    const std::string plate_1 = "V╬\\eff,Ed╬r = 240.0 kN  <  V╬\\eff,Rd╬r = 294.54 kN  ⇒  U = 0.815  <  1  "_rf + Ok_Mark + "\n";
    const std::string plate_2 = "V╬\\eff,Ed╬r = 240.0 kN  <  V╬\\eff,Rd╬r = 317.82 kN  ⇒  U = 0.755  <  1  "_rf + Ok_Mark + "\n";
    const struct {
        double f_y_2;
        std::string lines;
    } cases[] = {
        {300.0, " Blockversagen von Schraubengruppen (Blech 1): " + plate_1 +
                    " Blockversagen von Schraubengruppen (Blech 2): " + plate_2},
        {235.0, " Blockversagen von Schraubengruppen (Blech 1 und Blech 2): " + plate_1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f_y_2);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, {}, Code_Edition_2025);
        C.plate_1 = C.plate_2 = Test_Plate(10.0, 0, Code_Edition_2025);
        C.plate_2.material.own_values = 1;
        for (Strength_Band& b : C.plate_2.material.band) b = {c.f_y_2, 360.0};
        C.plate_2.material.f_y = c.f_y_2;
        C.plate_2.material.f_u = 360.0;
        C.e_11 = C.e_12 = 40.0;
        C.e_21 = C.e_22 = 30.0;
        C.shear_check = C.bearing_check = 0;
        C.Tension_Category = Tension_Category_None;
        C.block_tearing_check = 1;
        C.options |= Bolt_Option_Symmetric_Group;
        C.A_nt = 480.0;
        C.A_nv = 1080.0;
        C.A_gv = 1440.0;
        C.V_eff_Ed = 240000.0;
        C.F_v_Ed = 50000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), Code_Edition_2025));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_TRUE(Has(text, c.lines)) << text;
        EXPECT_EQ(C.results.block_tearing_per_plate, c.f_y_2 > 235.0 ? 1 : 0);
    }
}

// The M12 rule (EN 1993-1-8 3.6.1(5)) sets the smaller bearing of both plates against F_v,Rd; where
// plate 2's bearing is not verified (it has none), plate 1's alone. M12 10.9 in a 2 mm hole, edition
// 1, plate 1 of 3 mm: F_b,Rd,1 = 2.143·360·12·3/1.25 = 22.22 kN, plate 2 of 1 mm: 7.41 kN; F_v,Rd =
// 28.66 kN.
TEST(Bolt_M12_Rule, BearingOfPlateTwoOnlyWhereVerified) {
    Use_Recommended_Rules();
    const struct {
        bool plate_2_verified;
        const char* F_b;
    } cases[] = {{true, "7.41"}, {false, "22.22"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate_2_verified);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M12, Bolt_Class_10_9, [](Fastener& f) { f.clearance_2mm = 1; }, Code_Edition_2025);
        C.plate_1 = Test_Plate(3.0, 0, Code_Edition_2025);
        C.plate_2 = Test_Plate(1.0, 0, Code_Edition_2025);
        C.options = Bolt_Option_Thread_In_Shear_Plane | (c.plate_2_verified ? 0 : Bolt_Option_Plate_2_Unverified);
        C.e_11 = C.e_12 = 30.0;
        C.p_1 = 50.0;
        C.e_21 = C.e_22 = 25.0;
        C.Tension_Category = Tension_Category_None;
        C.F_v_Ed = 5000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), Code_Edition_2025));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_TRUE(Has(text, "M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm: F╬\\b,Rd╬r = "_cp +
                                  std::string(c.F_b) + " kN ≤ 28.66 kN = F╬\\v,Rd╬r  "_cp + Ok_Mark + "\n"))
            << text;
    }
}

// The grout layer under an anchor's steel plate (EN 1992-4 6.2.2.3: it lengthens the lever arm)
// counts only with the packing switch on and from 0.01 mm; a thinner layer counts as none.
TEST(Anchor_Grout_Thickness, OnlyASwitchedOnLayerOfSomeThickness) {
    const struct {
        int packing;
        double t_p, t_m;
    } cases[] = {
        {1, 30.0, 30.0}, {1, 0.02, 0.02}, {1, 0.01, 0.0}, {1, 0.0, 0.0}, {0, 30.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packing) + " " + std::to_string(c.t_p));
        Bolt_Connection C = Test_Anchor_Joint(Concrete_C20_25);
        C.packing = c.packing;
        C.t_p = c.t_p;
        EXPECT_EQ(Anchor_Grout_Thickness(C), c.t_m);
    }
}

// A pin joint loaded in tension only (F_Ed 0, F_t,Ed 50 kN): eye bar 1 bears no force, so its bearing
// is not verified. Level 0 says so in the zero line; levels 1 and 2 show the force F_b,Ed = F_Ed = 0
// in the force line and add no zero line.
TEST(Pin_Bearing, EyeBarWithoutForceByLevel) {
    Use_Pin_Test_Rules();
    const struct {
        int level;
        bool zero_line;
    } cases[] = {{0, true}, {1, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Bolt_Connection C = Test_Pin_Joint(&Factors());
        C.F_v_Ed = 0.0;
        C.F_t_Ed = 50000.0;
        const std::string text =
            Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, c.level); }));
        EXPECT_EQ(Has(text, "\nScherkraft F╬\\b,Ed╬r = 0\n"_cp), c.zero_line) << text;
        EXPECT_EQ(Has(text, "F╬\\b,Ed╬r = F╬\\Ed╬r = 0.00 kN\n"_cp), !c.zero_line) << text;
    }
}
