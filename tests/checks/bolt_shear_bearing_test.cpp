#include <gtest/gtest.h>

#include <numbers>

#include <string>

#include "annex/annex_record.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "text/stream_print.h"

namespace {


struct Shear_Bearing : ::testing::Test {
    Safety_Factors factors = Test_Safety_Factors();

    // An M20 of the class between two 10 mm S235 plates, e_1 40, e_2 30, p_1 = p_2 = 60 mm.
    Bolt_Connection Joint(int size, int strength_class, const std::function<void(Fastener&)>& set = {}, int edition = Code_Edition_2010) {
        Bolt_Connection C = Test_Bolt_Joint(size, strength_class, set, edition);
        C.e_11 = C.e_12 = 40.0;
        C.e_21 = C.e_22 = 30.0;
        C.p_1 = C.p_2 = 60.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors, edition));
        return C;
    }
    std::string Shear(Bolt_Connection& C, int level, int expected_result = 0) {
        return Report_With_Result([&](FILE* s) { return Compute_Shear_Resistance(&C, s, level); }, expected_result);
    }
    // An anchor with anchor plate of the size and bolt class, prepared for the check.
    Bolt_Connection Plate_Anchor(int size, int strength_class, int edition = Code_Edition_2010) {
        Bolt_Connection C = Test_Anchor_Joint(8, [&](Fastener& f) {
            f.size_index = size;
            f.material_index = Fastener_Material_Bolt_Class;
            f.class_index = strength_class;
            f.anchorage = Anchorage_Anchor_Plate;
        }, 0.0, 300.0, edition);
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors, edition));
        return C;
    }
    std::string Bearing(Bolt_Connection& C, int level, int plate = 1, int expected_result = 0) {
        return Report_With_Result([&](FILE* s) { return Compute_Bearing_Resistance(&C, s, level, plate); },
                                  expected_result);
    }
};


}  // namespace

// EN 1993-1-8 Table 3.4: α_v = 0.6 in the thread for 4.6, 5.6 and 8.8, 0.5 for 10.9; the shank 0.6.
TEST_F(Shear_Bearing, ShearInThreadAndShank) {
    Use_Recommended_Rules();
    struct Case {
        int strength_class;
        bool thread;
        double F_v_Rd;
    };
    const Case cases[] = {
        {Bolt_Class_8_8, true, 0.6 * 800 * 244.8 / 1.25},    // 94003.2 N
        {Bolt_Class_10_9, true, 0.5 * 1000 * 244.8 / 1.25},  // 97920 N
        {Bolt_Class_8_8, false, 120637.16},                  // 0.6·800·314.16/1.25
    };
    for (const Case& c : cases) {
        Bolt_Connection C = Joint(Bolt_Size_M20, c.strength_class);
        if (c.thread) C.options |= Bolt_Option_Thread_In_Shear_Plane;
        EXPECT_EQ(Compute_Shear_Resistance(&C, nullptr, 0), 0);
        EXPECT_NEAR(C.results.F_v_Rd, c.F_v_Rd, 0.01) << c.strength_class << c.thread;
    }
    // Two shear planes name the resistance per plane.
    Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_10_9);
    C.options |= Bolt_Option_Thread_In_Shear_Plane;
    C.shear_planes = 2;
    EXPECT_EQ(Shear(C, 1), Para_Lines(" Abschertragfähigkeit je Scherfuge F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r"
                                 " = 97.92 kN,  α╬\\v╬r = 0.50\n"_rf));
}

// M12 and M14 in 2 mm holes (EN 1993-1-8 3.6.1(5)): classes 4.8 to 10.9 keep 0.85 of F_v,Rd.
TEST_F(Shear_Bearing, M12In2mmHole) {
    Use_Recommended_Rules();
    auto in_2mm_hole = [](Fastener& f) { f.clearance_2mm = 1; };
    Bolt_Connection C = Joint(Bolt_Size_M12, Bolt_Class_10_9, in_2mm_hole, Code_Edition_2025);
    C.options |= Bolt_Option_Thread_In_Shear_Plane;
    // 0.5·1000·84.3/1.25 = 33720 N; × 0.85 = 28662 N.
    EXPECT_EQ(Shear(C, 1), Para_Lines(" Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 33.72 kN,"
                                 "  α╬\\v╬r = 0.50\n"
                                 " M12-Schraube mit vergrößertem Lochspiel von maximal 2 mm:  F╬\\v,Rd╬r = 33.7╬/.╬r0.85"
                                 " = 28.66 kN\n"_rf));
    EXPECT_NEAR(C.results.F_v_Rd, 28662.0, 0.01);
    // Class 4.6: 0.6·400·84.3/1.25 = 16185.6 N unchanged.
    Bolt_Connection D = Joint(Bolt_Size_M12, Bolt_Class_4_6, in_2mm_hole, Code_Edition_2025);
    D.options |= Bolt_Option_Thread_In_Shear_Plane;
    Compute_Shear_Resistance(&D, nullptr, 0);
    EXPECT_NEAR(D.results.F_v_Rd, 16185.6, 0.01);

    // The rule: a class of 4.8 to 10.9 with the switch, or an own size of M12/M14 with a clearance
    // above 1 and up to 2 mm.
    struct Case {
        int effective_class, clearance_2mm, own_size, size, hole_type;
        double delta_d, enlargement;
        int applies;
    };
    const Case cases[] = {
        {Bolt_Class_8_8, 1, 0, Bolt_Size_M12, Hole_Normal, 2.0, 0.0, 1},
        {Bolt_Class_4_6, 1, 0, Bolt_Size_M12, Hole_Normal, 2.0, 0.0, 0},
        {Bolt_Class_5_6, 1, 0, Bolt_Size_M12, Hole_Normal, 2.0, 0.0, 0},
        {Bolt_Class_Stainless_70, 1, 0, Bolt_Size_M12, Hole_Normal, 2.0, 0.0, 0},
        {Bolt_Class_10_9, 0, 1, Bolt_Size_M14, Hole_Normal, 2.0, 0.0, 1},
        {Bolt_Class_10_9, 0, 1, Bolt_Size_M14, Hole_Normal, 1.0, 0.0, 0},
        {Bolt_Class_10_9, 0, 1, Size_M16, Hole_Normal, 2.0, 0.0, 0},
        {Bolt_Class_6_8, 0, 1, Bolt_Size_M12, Hole_Oversize, 1.0, 1.5, 1},
        {Bolt_Class_6_8, 0, 0, Bolt_Size_M12, Hole_Normal, 2.0, 0.0, 0},
    };
    for (const Case& c : cases) {
        Fastener f;
        Init_Fastener(&f);
        f.effective_class_index = c.effective_class;
        f.clearance_2mm = c.clearance_2mm;
        f.non_standard_size = c.own_size;
        f.effective_size_index = c.size;
        f.hole_type = c.hole_type;
        f.delta_d = c.delta_d;
        f.hole_enlargement = c.enlargement;
        double factor = 0.0;
        EXPECT_EQ(Get_Shear_Reduction_Factor(&f, &factor), c.applies) << c.effective_class << " " << c.size;
        EXPECT_EQ(factor, c.applies ? 0.85 : 1.0);
    }
    EXPECT_EQ(Get_Shear_Reduction_Factor(nullptr, nullptr), 0);
}

// EN 1993-1-8 3.8 with d = 20 mm: L_j = 15 d + 100 d gives β = 0.5, limited to 0.75; below 15 d no
// reduction; L_j = 700 mm gives 0.9.
TEST(Apply_Long_Joint_Reduction, LongJoints) {
    struct Case {
        double L_j;
        int level;
        double reduced;
        const char* lines;
    };
    const Case cases[] = {
        {2300.0, 2, 75000.0,
         " langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 0.500 < 0.75 = β╬\\Lf╬r"
         "  ⇒  F╬\\v,Rd╬r = β╬\\Lf╬r╬/.╬r100.00 = 75.00 kN\n"_rf},
        {2300.0, 1, 75000.0,
         " langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 0.750  ⇒  F╬\\v,Rd╬r = β╬\\Lf╬r╬/.╬r100.00 = 75.00 kN\n"_rf},
        {700.0, 2, 90000.0,
         " langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 0.900"
         "  ⇒  F╬\\v,Rd╬r = β╬\\Lf╬r╬/.╬r100.00 = 90.00 kN\n"_rf},
        {260.0, 2, 100000.0,
         " langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 1-(L╬\\j╬r-15╬/.╬rd)/(200╬/.╬rd) = 1.010 ≥ 1"
         "  ⇒  keine Abminderung\n"_rf},
        {260.0, 1, 100000.0, " langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 1.010  ⇒  keine Abminderung\n"_rf},
        {260.0, 0, 100000.0, ""},
        {60.0, 2, 100000.0, ""},   // not longer than p_1
    };
    for (const Case& c : cases) {
        double F = 0.0;
        const std::string text = Paragraph_Or_Empty(
            [&](FILE* s) { F = Apply_Long_Joint_Reduction("v", s, c.level, 60.0, c.L_j, 20.0, 100000.0); });
        EXPECT_NEAR(F, c.reduced, 1e-6) << c.L_j;
        EXPECT_EQ(text, *c.lines ? Para_Lines(c.lines) : "") << c.L_j << " " << c.level;
    }
    EXPECT_EQ(Apply_Long_Joint_Reduction("b", nullptr, 2, 0.05, 2300.0, 20.0, 100000.0), 100000.0);
}

// Packing plates (EN 1993-1-8 3.6.1(12)) and long joints (3.8(1)) reduce the shear resistance F_v,Rd
// only; the bearing resistance keeps its value. M20 8.8, thread in the shear plane, S235 plates of
// 10 mm, e_1 40, e_2 30, p_1 = p_2 = 60 mm, d_0 = 22 mm, γM2 1.25, edition 0:
//   F_v,Rd = 0.6·800·244.8/1.25 = 94003.2 N
//   F_b,Rd = k_1·α_b·f_u·d·t/γM2 = 2.1182·0.60606·360·20·10/1.25 = 73943.80 N
//   β_p = 9 d/(8 d + 3 t_p), only for t_p > d/3 = 6.67 mm: t_p 10 → 180/190, t_p 8 → 180/184
//   β_Lf = 1 - (L_j - 15 d)/(200 d) ≥ 0.75, only for L_j > p_1: L_j 600 → 0.925, L_j 2300 → 0.5 → 0.75
TEST_F(Shear_Bearing, PackingAndLongJointReduceShearOnly) {
    Use_Recommended_Rules();
    struct Case {
        int packing;
        double t_p, L_j;
        double F_v_Rd, F_b_Rd;
    };
    const Case cases[] = {
        {0, 10.0, 0.0, 94003.2, 73943.80},                        // packing switch off
        {1, 20.0 / 3.0, 0.0, 94003.2, 73943.80},                  // t_p = d/3: no reduction
        {1, 10.0, 0.0, 94003.2 * 180.0 / 190.0, 73943.80},        // 89055.66 N
        {1, 8.0, 600.0, 94003.2 * 180.0 / 184.0 * 0.925, 73943.80},   // 85062.19 N
        {0, 0.0, 2300.0, 94003.2 * 0.75, 73943.80},               // 70502.40 N
    };
    for (const Case& c : cases) {
        Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_8_8);
        C.options |= Bolt_Option_Thread_In_Shear_Plane;
        C.packing = c.packing;
        C.t_p = c.t_p;
        C.L_j = c.L_j;
        EXPECT_EQ(Compute_Shear_Resistance(&C, nullptr, 0), 0);
        EXPECT_NEAR(C.results.F_v_Rd, c.F_v_Rd, 0.01) << c.t_p << " " << c.L_j;
        for (int plate : {1, 2}) {
            EXPECT_EQ(Compute_Bearing_Resistance(&C, nullptr, 0, plate), 0);
            EXPECT_NEAR(plate == 1 ? C.results.F_b_Rd_1 : C.results.F_b_Rd_2, c.F_b_Rd, 0.01) << c.t_p << " " << c.L_j;
        }
    }

    // The shear lines name each factor with its value and reduce the value before it; the bearing
    // lines show neither factor.
    Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.options |= Bolt_Option_Thread_In_Shear_Plane;
    C.packing = 1;
    C.t_p = 8.0;
    C.L_j = 600.0;
    EXPECT_EQ(Shear(C, 1),
              Para_Lines(" Abschertragfähigkeit F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 94.00 kN,  α╬\\v╬r = 0.60\n"
                    " Futterblech mit t╬\\p╬r = 8.0 mm > d/3 = 6.7 mm:  β╬\\p╬r = 0.978"
                    "  ⇒  F╬\\v,Rd╬r = β╬\\p╬r╬/.╬r94.00 = 91.96 kN\n"
                    " langer Anschluss in Kraftrichtung:  β╬\\Lf╬r = 0.925  ⇒  F╬\\v,Rd╬r = β╬\\Lf╬r╬/.╬r91.96 = 85.06 kN\n"_rf));
    EXPECT_NE(Shear(C, 2).find(" Futterblech mit t╬\\p╬r = 8.0 mm > d/3 = 6.7 mm:  β╬\\p╬r"
                               " = 9╬/.╬rd/(8╬/.╬rd+3╬/.╬rt╬\\p╬r) = 0.978  ⇒  F╬\\v,Rd╬r = β╬\\p╬r╬/.╬r94.00 = 91.96 kN\n"_rf),
              std::string::npos);
    const std::string bearing = Bearing(C, 2);
    EXPECT_EQ(bearing.find("Futterblech"), std::string::npos) << bearing;
    EXPECT_EQ(bearing.find("langer Anschluss"), std::string::npos) << bearing;
    EXPECT_NE(bearing.find(" Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r"
                           " = 73.94 kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"_rf),
              std::string::npos);
    // A packing plate of d/3 is no reduction and says so at level 2.
    C.t_p = 20.0 / 3.0;
    C.L_j = 0.0;
    EXPECT_NE(Shear(C, 2).find(" Futterblech mit t╬\\p╬r ≤ d/3 = 6.7 mm  ⇒  keine Abminderung\n"_rf), std::string::npos);
}

// An edge bolt with e_1 = 3 d_0, e_2 = 1.2 d_0 and no spacings, M20 4.6 in S355 (f_u 490):
// edition 0: α_b = min(1.0, 400/490) = 0.816, k = 2.8·1.2 - 1.7 = 1.66, F_b,Rd = 1.66·400·20·10/1.25
// = 106240 N. Edition 1: α_b = min(3.0, 3·400/490) = 2.449, F_b,Rd = 1200·200/1.25 = 192000 N,
// limited by N_u,Rd = 2·(26.4 - 11)·10·490/1.25 = 120736 N.
TEST_F(Shear_Bearing, EdgeBoltUnderBothEditions) {
    for (int edition : {0, 1}) {
        Use_Recommended_Rules();
        Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_4_6, {}, edition);
        C.plate_1 = Test_Plate(10.0, 2, edition);
        C.e_11 = 66.0;
        C.e_21 = 26.4;
        C.p_1 = C.p_2 = 0.0;
        const std::string text = Bearing(C, 2);
        if (edition == 0) {
            EXPECT_EQ(text, Para_Lines(" in Kraftrichtung wirkend:  α╬\\d,a╬r = e╬\\1╬r/(3╬/.╬rd╬\\0╬r) = 1.00  (am Rand liegende Schraube)\n"
                                  "   ⇒  α╬\\b╬r = 0.82  (der kleinste Wert von  α╬\\d╬r  oder  f╬\\ub╬r/f╬\\u╬r = 0.82  oder  1.0)\n"
                                  " quer zur Kraftrichtung wirkend:  k╬\\1,a╬r = 2.8╬/.╬re╬\\2╬r/d╬\\0╬r-1.7 = 1.66"
                                  "  (am Rand liegende Schraube)\n"
                                  "   ⇒  k╬\\1╬r = 1.66  (der kleinste Wert von  k╬\\1,a╬r  oder  2.5)\n"
                                  " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\1╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r"
                                  " = 106.24 kN,  f╬\\u╬r = 490.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"_rf));
            EXPECT_NEAR(C.results.F_b_Rd_1, 106240.0, 0.01);
        } else {
            EXPECT_EQ(text, Para_Lines(" am Rand liegende Schraube:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 3.00\n"
                                  "   ⇒  α╬\\b╬r = 2.45  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ub╬r/f╬\\u╬r"
                                  " = 2.45  oder  3.0)\n"
                                  " normale Schraube k╬\\m╬r = 1.0\n"
                                  " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r"
                                  " = 192.00 kN,  f╬\\u╬r = 490.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"
                                  " Randschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-d╬\\0╬r/2)╬/.╬rt╬/.╬rf╬\\u╬r/γ╬\\M2╬r"
                                  " = 120.74 kN < F╬\\b,Rd╬r  ⇒  F╬\\b,Rd╬r = 120.74 kN\n"_rf));
            EXPECT_NEAR(C.results.F_b_Rd_1, 120736.0, 0.01);
            // The governing limit also stands at level 1, where the verification line compares
            // with 120.74 kN, not with the 192.00 kN of the formula line.
            const std::string brief = Bearing(C, 1);
            EXPECT_NE(brief.find(" = 120.74 kN < F╬\\b,Rd╬r  ⇒  F╬\\b,Rd╬r = 120.74 kN\n"_rf), std::string::npos) << brief;
        }
    }
}

// The revised rules multiply the bearing resistance of a slot transverse to the force by its own
// factor k_b beside the material factor k_m, and print each with its symbol and the standard whose
// rule it is (the edition of 2005 takes 0.6 of the resistance instead). M20 8.8 in S235 plates
// of 10 mm, e_1 40, p_1 60 mm, d_0 = 22 mm: α_b = min(60/22 - 1/2, 40/22, 3·800/360, 3) = 1.818,
// k_m = 1.0; short slot k_b = 0.9, long slot k_b = 0.375·1.818 + 0.15 = 0.832;
// F_b,Rd = k_m·k_b·α_b·360·20·10/1.25 = 104727.3·k_b N. The edge limit takes e_2 = 60 mm to the
// slot's end: short slot (d_L 26 mm, ΔL 2 mm) 58 mm, N_u,Rd = 2·(58 − 11)·10·360/1.25 = 270.72 kN;
// long slot (d_L 50 mm, ΔL 14 mm) 46 mm, N_u,Rd = 2·(46 − 11)·2880 = 201.60 kN; neither governs.
TEST_F(Shear_Bearing, SlotTransverseToTheForceUnderEdition1) {
    Use_Recommended_Rules();
    struct Case {
        int hole_type;
        double k_b;
        const char* k_b_line;
        const char* e_2_line;
        const char* N_u_line;
    };
    const Case cases[] = {
        {Hole_Short_Slot_Transverse, 0.9, " kurzes Langloch  ⇒  k╬\\b╬r = 0.9 (EN 1993-1-8:2024)\n"_rf,
         " Langloch quer zur Kraftrichtung:  e╬\\2╬r bis zum Langlochende = e╬\\2,1╬r-ΔL = 60.0-2.0 = 58.0 mm"
         " (EN 1993-1-8:2005 Bild 3.1, da EN 1993-1-8:2024 keine andere Regel enthält)\n"_rf,
         " = 270.72 kN > F╬\\b,Rd╬r  "_rf},
        {Hole_Long_Slot_Transverse, 0.375 * 40.0 / 22.0 + 0.15,
         " langes Langloch  ⇒  k╬\\b╬r = 0.375╬/.╬rα╬\\b╬r+0.15 = 0.832 ≤ 0.9 (EN 1993-1-8:2024)\n"_rf,
         " Langloch quer zur Kraftrichtung:  e╬\\2╬r bis zum Langlochende = e╬\\2,1╬r-ΔL = 60.0-14.0 = 46.0 mm"
         " (EN 1993-1-8:2005 Bild 3.1, da EN 1993-1-8:2024 keine andere Regel enthält)\n"_rf,
         " = 201.60 kN > F╬\\b,Rd╬r  "_rf},
    };
    const std::string formula = "F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rk╬\\b╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = "_rf;
    for (const Case& c : cases) {
        Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_8_8, [&](Fastener& f) { f.hole_type = c.hole_type; }, Code_Edition_2025);
        C.e_21 = C.e_22 = 60.0;
        const double F_b = 104727.27 * c.k_b;
        EXPECT_EQ(Bearing(C, 1), Para_Lines(std::string(c.e_2_line) + " Lochleibungstragfähigkeit "_cp + formula +
                                       Format_Text("%.2lf kN,  k╬\\m╬r = 1.00,  k╬\\b╬r = %.2lf (EN 1993-1-8:2024),"
                                                   "  α╬\\b╬r = 1.82\n"_rf,
                                                   F_b * 0.001, c.k_b)));
        EXPECT_NEAR(C.results.F_b_Rd_1, F_b, 0.01);
        EXPECT_EQ(Bearing(C, 2),
                  Para_Lines(std::string(c.e_2_line) + std::string(" Schraube mit Langloch quer zur Kraftrichtung: Lochdurchmesser d╬\\0╬r = 22.0 mm\n"
                        " innen liegende Schraube:  α╬\\d,i╬r = p╬\\1╬r/d╬\\0╬r-1/2 = 2.23\n"
                        " am Rand liegende Schraube:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 1.82\n"
                        "   ⇒  α╬\\b╬r = 1.82  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ub╬r/f╬\\u╬r"
                        " = 6.67  oder  3.0)\n"
                        " normale Schraube k╬\\m╬r = 1.0\n"_rf) +
                        c.k_b_line + " Lochleibungstragfähigkeit:  "_cp + formula +
                        Format_Text("%.2lf kN,  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 20.0 mm\n"_cp, F_b * 0.001) +
                        " Randschraube quer zur Kraftrichtung:  N╬\\u,Rd╬r = 2╬/.╬r(e╬\\2╬r-ΔL-d╬\\0╬r/2)╬/.╬rt╬/.╬rf╬\\u╬r/γ╬\\M2╬r"_rf +
                        c.N_u_line + Mark_Note_Ok() + "\n"));
    }
}

// A slot in force direction waives no bearing verification (EN 1993-1-8:2005 Table 3.2): the bolt
// bears as in a round hole, with its end distance to the end of the slot (ΔL = (d_L − d_0)/2; a
// slot no longer than the hole, which the input check refuses, leaves e_1 as it is). The bolt's
// shear resistance is that of any other hole.
TEST_F(Shear_Bearing, SlotInForceDirection) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) { f.hole_type = Hole_Short_Slot_Parallel; });
    ASSERT_EQ(C.fastener.hole_type, Hole_Short_Slot_Parallel);
    Bolt_Connection N = Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.results.F_v_Rd = C.results.F_b_Rd_1 = 1.0;
    const std::string shear = Shear(C, 2);
    EXPECT_EQ(shear.find(Para_Head + " Langloch in Kraftrichtung: Abschernachweis\n"), 0u) << shear;
    const std::string bearing = Bearing(C, 2);
    EXPECT_EQ(bearing.find(Para_Head + " Langloch in Kraftrichtung:  e╬\\1╬r bis zum Langlochende = e╬\\1,1╬r-ΔL = "
                                       "40.0-0.0 = 40.0 mm (EN 1993-1-8:2005 Bild 3.1)\n"_rf),
              0u)
        << bearing;
    Bearing(N, 0);
    EXPECT_DOUBLE_EQ(C.results.F_b_Rd_1, N.results.F_b_Rd_1);
    // A slot 12 mm longer than d (d_L = 32 mm, ΔL = 5 mm): the end distance 35 mm, α_d,a = 35/66 =
    // 0.530, and the pitch to the next slot's end 60 − 10 = 50 mm, α_d,i = 50/66 − 1/4 = 0.508, which
    // governs, instead of α_d,a = 40/66 = 0.606 of the round hole.
    C.fastener.hole_enlargement = 12.0;
    Bearing(C, 0);
    EXPECT_NEAR(C.results.F_b_Rd_1, N.results.F_b_Rd_1 * (50.0 / 66.0 - 0.25) / (40.0 / 66.0), 0.01);
    Shear(N, 0);
    EXPECT_GT(N.results.F_v_Rd, 0.0);
    EXPECT_DOUBLE_EQ(C.results.F_v_Rd, N.results.F_v_Rd);
}

// EN 1993-1-8 3.6.1(10): a single lap joint with one bolt row takes k α_b at most 1.5. M16 8.8 under
// edition 1 with e_1 = 2 d_0 = 36 mm: k α_b = 2.0 → 1.5, F_b,Rd = 1.5·360·16·10/1.25 = 69120 N.
TEST_F(Shear_Bearing, SingleLapJointWithOneRow) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint(Size_M16, Bolt_Class_8_8, {}, Code_Edition_2025);
    C.options |= Bolt_Option_Single_Lap_One_Row;
    C.e_11 = 36.0;
    C.e_21 = 0.0;
    C.p_1 = C.p_2 = 0.0;
    EXPECT_EQ(Bearing(C, 2),
              Para_Lines(" am Rand liegende Schraube:  α╬\\d,a╬r = e╬\\1╬r/d╬\\0╬r = 2.00\n"
                    "   ⇒  α╬\\b╬r = 2.00  (der kleinste Wert von  α╬\\d,i╬r, α╬\\d,a╬r  oder  3╬/.╬rf╬\\ub╬r/f╬\\u╬r = 6.67  oder  3.0)\n"
                    " normale Schraube k╬\\m╬r = 1.0\n"
                    " 1-schnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung:  k╬\\m╬r╬/.╬rα╬\\b╬r = 2.00 > 1.5"
                    "  ⇒  k╬\\m╬r╬/.╬rα╬\\b╬r = 1.50\n"
                    " Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r = 69.12 kN,"
                    "  f╬\\u╬r = 360.0 N/mm²,  t = 10.0 mm,  d = 16.0 mm\n"_rf));
    EXPECT_NEAR(C.results.F_b_Rd_1, 69120.0, 0.01);
    EXPECT_EQ(Bearing(C, 1), Para_Lines(" Lochleibungstragfähigkeit F╬\\b,Rd╬r = (k╬\\m╬r╬/.╬rα╬\\b╬r╬/.╬rf╬\\u╬r╬/.╬rd╬/.╬rt) / γ╬\\M2╬r"
                                   " = 69.12 kN,  k╬\\m╬r╬/.╬rα╬\\b╬r = 1.50\n"_rf));
    // With a second row in force direction the limit does not apply.
    C.p_1 = 60.0;
    Compute_Bearing_Resistance(&C, nullptr, 0, 1);
    EXPECT_NEAR(C.results.F_b_Rd_1, 2.0 * 360 * 16 * 10 / 1.25, 0.01);
}

// EN 1993-1-8 Table 3.4 reduces the bearing resistance of every bolt in an oversize hole to 0.8
// (edition 0). An M20 in its standard oversize hole (d_0 = 24 mm): α_b = 40/72, k = 1.8,
// F_b,Rd = 1.8·0.556·360·200/1.25 = 57600 N → 46080 N. A hole beyond the tabulated clearance keeps
// its shear resistance, which does not depend on the hole, and says that it lies outside the table.
TEST_F(Shear_Bearing, OversizeHolesUnderEdition0) {
    Use_Recommended_Rules();
    Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) { f.hole_type = Hole_Oversize; });
    C.options |= Bolt_Option_Thread_In_Shear_Plane;
    ASSERT_EQ(C.fastener.delta_d, 4.0);
    EXPECT_NE(Bearing(C, 1).find(" Großes Lochspiel  ⇒  Lochleibungstragfähigkeit wird mit 0.8 abgemindert"
                                 " (F╬\\b,Rd╬r = 46.08 kN)\n"_rf),
              std::string::npos);
    EXPECT_NEAR(C.results.F_b_Rd_1, 46080.0, 0.01);
    Compute_Shear_Resistance(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_v_Rd, 94003.2, 0.01);

    Bolt_Connection L = Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) {
        f.hole_type = Hole_Oversize;
        f.hole_enlargement = 6.0;
    });
    L.results.F_v_Rd = 5.0;
    EXPECT_NE(Shear(L, 1).find(" ╬{C 1 165 75 165}Übergroßes Loch mit Δd╬\\groß╬r = 6.0 mm außerhalb der Tabelle"
                                 " (Tabellenwert 4.0 mm): F╬\\v,Rd╬r hängt vom Loch nicht ab !╬{C 768}\n"_rf),
              std::string::npos);
    EXPECT_NEAR(L.results.F_v_Rd, 0.6 * 800.0 * 100.0 * std::numbers::pi / 1.25, 0.01);   // shank in the shear plane
    // d_0 = 26 mm: α_b = 40/78, k = 2.8·30/26 - 1.7 = 1.531; × 0.8.
    Compute_Bearing_Resistance(&L, nullptr, 0, 1);
    EXPECT_NEAR(L.results.F_b_Rd_1, (2.8 * 30 / 26 - 1.7) * (40.0 / 78) * 360 * 200 / 1.25 * 0.8, 1e-6);
    // A slot transverse to the force keeps 0.6.
    Bolt_Connection T = Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) { f.hole_type = Hole_Short_Slot_Transverse; });
    EXPECT_NE(Bearing(T, 1).find(" Langloch quer zur Kraftrichtung  ⇒  Lochleibungstragfähigkeit wird mit 0.6 abgemindert"
                                 " (F╬\\b,Rd╬r = 44.37 kN)\n"_rf),
              std::string::npos);
    EXPECT_NEAR(T.results.F_b_Rd_1, 73943.80 * 0.6, 0.01);
}

// Stainless bolts bear on f_u = min(0.5 f_y + 0.6 f_u, f_u) = 333.5 N/mm² in S235; a countersink
// takes half its depth from the plate in single shear.
TEST_F(Shear_Bearing, StainlessAndCountersunkBolts) {
    Use_Recommended_Rules();
    Bolt_Connection S = Joint(Bolt_Size_M20, Bolt_Class_Stainless_70);
    const std::string text = Bearing(S, 2);
    EXPECT_NE(text.find("   mit f╬\\u╬r = 0.5╬/.╬rf╬\\y╬r + 0.6╬/.╬rf╬\\u╬r = 333.5 N/mm² ≤ f╬\\u╬r  (Edelstahl)\n"_cp),
              std::string::npos);
    EXPECT_NE(text.find("f╬\\u╬r = 333.5 N/mm² (s.o.),  t = 10.0 mm,  d = 20.0 mm\n"_cp), std::string::npos);
    EXPECT_NEAR(S.results.F_b_Rd_1, (1.4 * 60 / 22 - 1.7) * (40.0 / 66) * 333.5 * 200 / 1.25, 1e-6);

    Bolt_Connection K = Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) {
        f.countersunk = 1;
        f.t_ks = 4.0;
    });
    EXPECT_NE(Bearing(K, 2).find("f╬\\u╬r = 360.0 N/mm²,  t = 8.0 mm (Senkschraube)\n"_cp), std::string::npos);
    EXPECT_NEAR(K.results.F_b_Rd_1, 73943.80 * 0.8, 0.01);
    // In double shear plate 1 keeps its thickness.
    K.shear_planes = 2;
    Compute_Bearing_Resistance(&K, nullptr, 0, 1);
    EXPECT_NEAR(K.results.F_b_Rd_1, 73943.80, 0.01);
}

// A partial factor below 0.001 makes the resistance that divides by it not determinable.
TEST_F(Shear_Bearing, PartialFactorZeroIsNotDeterminable) {
    Use_Recommended_Rules();
    factors.gamma_M[Gamma_M2] = 0.0;
    Bolt_Connection C = Joint(Bolt_Size_M20, Bolt_Class_8_8);
    EXPECT_EQ(Shear(C, 1, 1), Para_Lines(" F╬\\v,Rd╬r nicht ermittelbar "_cp + Error_Mark + "\n"));
    EXPECT_EQ(C.results.F_v_Rd, -1.0);
    EXPECT_EQ(Bearing(C, 2, 2, 1), Para_Lines(" F╬\\b,Rd╬r nicht ermittelbar "_cp + Error_Mark + "\n"));
    EXPECT_EQ(C.results.F_b_Rd_2, -1.0);
    EXPECT_EQ(Shear(C, 0, 1), "");
    // Without factors at all.
    C.context.factors = nullptr;
    EXPECT_EQ(Compute_Bearing_Resistance(&C, nullptr, 0, 1), 1);
    // An unknown plate number computes nothing.
    EXPECT_EQ(Compute_Bearing_Resistance(&C, nullptr, 0, 3), 0);
}

// Pins: F_v,Rd = 0.6 f_up π d²/4 / γM2 per shear plane, F_b,Rd = 1.5 t d f_y,min / γM0. With d 30 mm,
// f_up 420: 142502.6 N; eye bar 1 of 20 mm S235: 1.5·20·30·235 = 211500 N. A pin marked as a bolt
// takes the bolt's α_v and the packing (separating layer) rule.
TEST_F(Shear_Bearing, Pins) {
    Use_Recommended_Rules();
    NAD_Get_EC3()->variant = 1;   // the German annex's strengths of the pin material
    Bolt_Connection C;
    Init_Bolt_Connection(&C);
    C.fastener.type = Fastener_Pin;
    C.fastener.material_index = Fastener_Material_Table_0;   // f_yp 340, f_up 420
    C.fastener.d_pin = 30.0;
    C.fastener.d_0 = 31.0;
    Derive_Fastener_Data(&C.fastener, nullptr, 0, Code_Edition_2010);
    C.plate_1 = Test_Plate(20.0);
    C.plate_2 = Test_Plate(12.0);
    C.shear_planes = 2;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
    EXPECT_EQ(Shear(C, 2), Para_Lines(" Querschnittsfläche des Bolzens:  A = π╬/.╬rd²/4 = 7.07 cm²\n"
                                 " Abschertragfähigkeit je Scherfuge:  F╬\\v,Rd╬r = (0.6╬/.╬rf╬\\up╬r╬/.╬rA) / γ╬\\M2╬r = 142.50 kN,"
                                 "  f╬\\up╬r = 420.0 N/mm²\n"_rf));
    EXPECT_EQ(Bearing(C, 2), Para_Lines(" Lochleibungstragfähigkeit:  F╬\\b,Rd╬r = (1.5╬/.╬rf╬\\y,min╬r╬/.╬rd╬/.╬rt) / γ╬\\M0╬r = 211.50 kN,"
                                   "  f╬\\y,min╬r = 235.0 N/mm²,  t = 20.0 mm\n"_rf));
    C.options |= Bolt_Option_Pin_As_Bolt;
    C.fastener.effective_class_index = Bolt_Class_10_9;
    C.packing = 1;
    C.t_p = 15.0;
    EXPECT_EQ(Shear(C, 1), Para_Lines(" Abschertragfähigkeit je Scherfuge F╬\\v,Rd╬r = (0.5╬/.╬rf╬\\up╬r╬/.╬rA) / γ╬\\M2╬r = 118.75 kN\n"
                                 " Trennschicht mit t╬\\p╬r = 15.0 mm > d/3 = 10.0 mm:  β╬\\p╬r = 0.947"
                                 "  ⇒  F╬\\v,Rd╬r = β╬\\p╬r╬/.╬r118.75 = 112.50 kN\n"_rf));
    factors.gamma_M[Gamma_M0] = 0.0;
    EXPECT_EQ(Bearing(C, 1, 1, 1), Para_Lines(" F╬\\b,Rd╬r nicht ermittelbar "_cp + Error_Mark + "\n"));
}

// Anchors of ribbed bar or threaded rod with the thread in the shear plane: α_b = 0.44 - 0.0003 f_yb
// (B500B: 0.29), F_v,Rd = 0.29·525·244.8/1.25 = 29816.6 N; without suitability tests × 0.85
// = 25344.1 N. Set against the steel failure of EN 1992-4 7.2.2.3.1, V_Rk,s = 0.5·244.8·525 = 64260 N,
// V_Rd,s = 64260/1.5 = 42840 N (500/525 > 0.8), which is larger: F_v,Rd of EN 1993-1-8 governs.
TEST_F(Shear_Bearing, AnchorOfThreadedRod) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Anchor_Joint(8);
    C.options |= Bolt_Option_Thread_In_Shear_Plane;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &factors));
    EXPECT_EQ(Shear(C, 2), Para_Lines(" Stahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"
                                 " Ankerschraube:  α╬\\v╬r = 0.44-0.0003╬/.╬rf╬\\yb╬r = 0.290,  f╬\\yb╬r = 500.0 N/mm²,  A = 2.45 cm²\n"
                                 " Abschertragfähigkeit:  F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 29.82 kN,"
                                 "  f╬\\ub╬r = 525.0 N/mm²\n"
                                 " Ankerschraube aus Rundstahl ohne Eignungsprüfungen:  F╬\\v,Rd╬r╬/.╬r0.85 = 25.34 kN\n"
                                 " Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = k╬\\7╬r╬/.╬rV╬\\Rk,s╬/0╬r = 64.26 kN,  k╬\\7╬r = 1.0\n"
                                 "   V╬\\Rk,s╬/0╬r = k╬\\6╬r╬/.╬rA╬\\s╬r╬/.╬rf╬\\uk╬r = 64.26 kN,  k╬\\6╬r = 0.5,"
                                 "  f╬\\uk╬r = 525.0 N/mm²\n"
                                 " Stahlversagen:  V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 42.84 kN,  γ╬\\Ms╬r = 1.50"
                                 "  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8\n"
                                 " Abschertragfähigkeit einer Ankerschraube für V╬\\Rd,s╬r > F╬\\v,Rd╬r: F╬\\v,Rd╬r = 25.34 kN"
                                 " (EN 1992-4 7.2.2.3.1)\n"_rf));
    EXPECT_NEAR(C.results.F_v_Rd, 25344.144, 1e-6);
    C.fastener.suitability_tests = 1;
    Compute_Shear_Resistance(&C, nullptr, 0);
    EXPECT_NEAR(C.results.F_v_Rd, 29816.64, 1e-6);
}

// An anchor plate on a grout layer thicker than d/2 bends the anchor (EN 1992-4 6.2.2.3, 7.2.2.3.2):
// M20 8.8, steel plate 20 mm, mortar 30 mm, C25/30, N_Ed 20 kN. l_a = a_3 + e_1 = 0.5·20 + (20/2 +
// 30) = 50 mm. d_s = (4·244.8/π)^1/2 = 17.6547 mm, W_el = π·d_s³/32 = 540.234 mm³,
// M⁰_Rk,s = 1.2·540.234·800 = 518625.0 N·mm. N_Rd,s = 244.8·800/1.5 = 130560 N (γ_Ms,N = 1.2·800/640
// = 1.5), M_Rk,s = 518625.0·(1 - 20/130.56) = 439178.7 N·mm, V_Rk,s = 439178.7/50 = 8783.57 N,
// V_Rd,s = 8783.57/1.25 = 7026.86 N: 10 kN give U = 1.42.
TEST_F(Shear_Bearing, AnchorPlateWithLeverArm) {
    Use_Recommended_Rules();
    Bolt_Connection C = Plate_Anchor(Bolt_Size_M20, Bolt_Class_8_8);
    C.packing = 1;
    C.t_p = 30.0;
    C.F_t_Ed = 20000.0;
    EXPECT_EQ(Shear(C, 2),
              Para_Lines(" t╬\\m╬r = 30.0 mm > d/2 = 10.0 mm  ⇒  mit Hebelarm (EN 1992-4 6.2.2.3)\n"
                    " Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = (α╬\\M╬r╬/.╬rM╬\\Rk,s╬r)/l╬\\a╬r = 8.78 kN,  α╬\\M╬r = 1.0,"
                    "  l╬\\a╬r = 50.0 mm\n"
                    "   l╬\\a╬r = a╬\\3╬r+e╬\\1╬r = 50.0 mm,  a╬\\3╬r = 0.5╬/.╬rd = 10.0 mm,  e╬\\1╬r = t╬\\p╬r/2+t╬\\m╬r = 40.0 mm\n"
                    "   M╬\\Rk,s╬r = M╬\\Rk,s╬/0╬r╬/.╬r(1-N╬\\Ed╬r/N╬\\Rd,s╬r) = 0.439 kNm,"
                    "  M╬\\Rk,s╬/0╬r = 1.2╬/.╬rW╬\\el╬r╬/.╬rf╬\\uk╬r = 0.519 kNm (EN 1992-4 7.2.2.3)\n"
                    "     W╬\\el╬r = π╬/.╬rd╬\\s╬r³/32 = 0.540 cm³,  d╬\\s╬r = (4╬/.╬rA╬\\s╬r/π)╬/1/2╬r = 17.65 mm,"
                    "  f╬\\uk╬r = 800.0 N/mm²\n"
                    "     N╬\\Rk,s╬r = A╬\\s╬r╬/.╬rf╬\\uk╬r = 195.84 kN\n"
                    "     N╬\\Ed╬r = 20.0 kN,  N╬\\Rd,s╬r = N╬\\Rk,s╬r/γ╬\\Ms,N╬r = 130.56 kN,"
                    "  γ╬\\Ms,N╬r = max(1.2╬/.╬rf╬\\uk╬r/f╬\\yk╬r,1.4) = 1.50\n"
                    " Stahlversagen:  V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 7.03 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.25"
                    "  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"
                    " Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 7.03 kN\n"_rf));
    EXPECT_NEAR(C.results.F_v_Rd, 7026.86, 0.01);
    EXPECT_EQ(Shear(C, 1),
              Para_Lines(" t╬\\m╬r = 30.0 mm > d/2 = 10.0 mm  ⇒  mit Hebelarm (EN 1992-4 6.2.2.3)\n"
                    " Widerstand gegen Stahlbruch V╬\\Rk,s╬r = (α╬\\M╬r╬/.╬rM╬\\Rk,s╬r)/l╬\\a╬r = 8.78 kN,  α╬\\M╬r = 1.0,"
                    "  l╬\\a╬r = 50.0 mm,  M╬\\Rk,s╬r = 0.439 kNm\n"
                    " V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 7.03 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.25"
                    "  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"
                    " Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 7.03 kN\n"_rf));
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Compute_Shear_Resistance(&C, s, 0); }), Para_Lines(" V╬\\Rk,s╬r = 8.78 kN\n"_cp));
    // A tension beyond N_Rd,s (140 > 130.56 kN) leaves no bending resistance: F_v,Rd keeps its
    // cleared value.
    C.F_t_Ed = 140000.0;
    C.results.F_v_Rd = 0.0;
    EXPECT_EQ(Compute_Shear_Resistance(&C, nullptr, 0), 0);
    EXPECT_EQ(C.results.F_v_Rd, 0.0);
}

// Without lever arm (EN 1992-4 6.2.2.3(1)) the plate stands on the concrete, or on a levelling
// mortar no thicker than d/2, whose strength of at least 30 N/mm² the line states as assumed; at
// t_m = d/2 there is still no lever arm. M20 8.8: V_Rk,s = 0.5·244.8·800 = 97920 N, V_Rd,s = 78336 N.
TEST_F(Shear_Bearing, AnchorPlateWithoutLeverArmSaysWhy) {
    Use_Recommended_Rules();
    Bolt_Connection C = Plate_Anchor(Bolt_Size_M20, Bolt_Class_8_8, Code_Edition_2025);
    const std::string tail =
        " Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = k╬\\7╬r╬/.╬rV╬\\Rk,s╬/0╬r = 97.92 kN,  k╬\\7╬r = 1.0\n"
        "   V╬\\Rk,s╬/0╬r = k╬\\6╬r╬/.╬rA╬\\s╬r╬/.╬rf╬\\uk╬r = 97.92 kN,  k╬\\6╬r = 0.5,  f╬\\uk╬r = 800.0 N/mm²\n"
        " Stahlversagen:  V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 78.34 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.25"
        "  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"
        " Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 78.34 kN\n"_rf;
    EXPECT_EQ(Shear(C, 2), Para_Lines(" Stahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"_rf + tail));
    C.packing = 1;
    C.t_p = 10.0;
    EXPECT_EQ(Shear(C, 2), Para_Lines(" t╬\\m╬r = 10.0 mm ≤ d/2 = 10.0 mm  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3),"
                                 "  vorausgesetzt: Ausgleichsmörtel mit f╬\\c╬r ≥ 30 N/mm²\n"_rf +
                                 tail));
    EXPECT_NEAR(C.results.F_v_Rd, 78336.0, 1e-6);
    // The packing switch off: no grout, whatever its thickness.
    C.packing = 0;
    C.t_p = 30.0;
    EXPECT_NE(Shear(C, 1).find("Stahlplatte direkt auf dem Beton"), std::string::npos);
}

// V_Rd,s of anchors with anchor plate, M12 to M30 in the classes 4.6, 5.6, 8.8 and 10.9, steel plate
// 20 mm, C25/30, worked by hand:
// - without mortar (EN 1992-4 7.2.2.3.1): k_6·A_s·f_uk/γ_Ms, k_6 = 0.6 for f_uk ≤ 500, else 0.5;
// - with 30 mm of mortar and N_Ed 10 kN (7.2.2.3.2): M⁰_Rk,s = 1.2·(π d_s³/32)·f_uk with
//   d_s = (4 A_s/π)^1/2, M_Rk,s = M⁰_Rk,s (1 - N_Ed/N_Rd,s), N_Rd,s = A_s f_uk / max(1.2 f_uk/f_yk, 1.4),
//   l_a = 0.5 d + 20/2 + 30, V_Rd,s = M_Rk,s/(l_a γ_Ms).
// γ_Ms in shear: 400/240 = 1.667 (4.6), 500/300 = 1.667 (5.6), 1.25 (8.8), 1.5 (10.9). E.g. M16 4.6:
// d_s = 14.125 mm, W_el = 276.67 mm³, M⁰ = 132803.6 N·mm, N_Rd,s = 156.7·400/2 = 31340 N,
// M = 132803.6·(1 - 10/31.34) = 90428.5 N·mm, l_a = 48 mm, V_Rd,s = 90428.5/48/1.667 = 1130.36 N.
TEST_F(Shear_Bearing, AnchorPlateSteelFailureBySizeAndClass) {
    Use_Recommended_Rules();
    struct Case {
        int size, strength_class;
        double without_mortar, with_mortar;   // V_Rd,s in N
    };
    constexpr int M16 = 5, M24 = 8, M30 = 10;
    const Case cases[] = {
        {Bolt_Size_M12, Bolt_Class_4_6, 12139.20, 278.10},   {Bolt_Size_M12, Bolt_Class_5_6, 15174.00, 448.98},
        {Bolt_Size_M12, Bolt_Class_8_8, 26976.00, 1417.28},  {Bolt_Size_M12, Bolt_Class_10_9, 28100.00, 1583.31},
        {M16, Bolt_Class_4_6, 22564.80, 1130.36},            {M16, Bolt_Class_5_6, 28206.00, 1545.37},
        {M16, Bolt_Class_8_8, 50144.00, 3897.10},            {M16, Bolt_Class_10_9, 52233.33, 4199.26},
        {Bolt_Size_M20, Bolt_Class_4_6, 35251.20, 2476.18},  {Bolt_Size_M20, Bolt_Class_5_6, 44064.00, 3254.12},
        {Bolt_Size_M20, Bolt_Class_8_8, 78336.00, 7662.43},  {Bolt_Size_M20, Bolt_Class_10_9, 81600.00, 8149.42},
        {M24, Bolt_Class_4_6, 50760.00, 4436.69},            {M24, Bolt_Class_5_6, 63450.00, 5729.20},
        {M24, Bolt_Class_8_8, 112800.00, 13053.40},          {M24, Bolt_Class_10_9, 117500.00, 13790.82},
        {M30, Bolt_Class_4_6, 80726.40, 8928.99},            {M30, Bolt_Class_5_6, 100908.00, 11379.83},
        {M30, Bolt_Class_8_8, 179392.00, 25267.90},          {M30, Bolt_Class_10_9, 186866.67, 26551.47},
    };
    for (const Case& c : cases) {
        Bolt_Connection C = Plate_Anchor(c.size, c.strength_class, Code_Edition_2025);
        C.F_t_Ed = 10000.0;
        const std::string name = std::string(Get_Bolt_Class_Name(c.strength_class)) + " d " + std::to_string(C.fastener.d);
        Compute_Shear_Resistance(&C, nullptr, 0);
        EXPECT_NEAR(C.results.F_v_Rd, c.without_mortar, 0.01) << name;
        C.packing = 1;
        C.t_p = 30.0;
        Compute_Shear_Resistance(&C, nullptr, 0);
        EXPECT_NEAR(C.results.F_v_Rd, c.with_mortar, 0.01) << name << " with mortar";
    }
}
