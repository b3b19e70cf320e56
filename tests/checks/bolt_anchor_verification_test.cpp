// The verifications of single anchors after EN 1992-4 on every anchor kind: the steel in tension, a
// lever arm that the tension leaves without bending resistance, the pry-out of a bonded anchor and
// the interactions of steel and concrete, each with a hand-worked position and its report lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/bolt_connection.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "frame/code_edition.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr int Concrete_C50_60 = 13;

std::string Verify_Lines(Bolt_Connection& C, int detail, int edition = Code_Edition_2010) {
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), edition));
    return Report_Text_Lines(Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, detail); }));
}

// Threaded rod 4.6 M16 (A_s 156.7 mm², f_yk 240, f_uk 400 N/mm²) with suitability tests, h_ef 400 mm
// in C50/60 of 500 mm, through a plate of 15 mm on 25 mm of mortar; F_t,Ed 33 kN, F_v,Ed 0.5 kN.
// anchorage: the same steel as a threaded rod or as a headed anchor.
Bolt_Connection Rod_With_Lever_Arm(int anchorage) {
    Bolt_Connection C = Test_Anchor_Joint(
        Concrete_C50_60,
        [&](Fastener& f) {
            f.size_index = Size_M16;
            f.material_index = Fastener_Material_Bolt_Class;
            f.class_index = Bolt_Class_4_6;
            f.suitability_tests = 1;
            f.anchorage = anchorage;
            f.l_e = 400.0;
        },
        0.0, 500.0);
    C.plate_1.t = 15.0;
    C.packing = 1;
    C.t_p = 25.0;
    C.e_11 = C.e_21 = 60.0;
    C.F_t_Ed = 33000.0;
    C.F_v_Ed = 500.0;
    return C;
}

// Bonded ribbed bar B500B M16 (A_s 156.7 mm², f_yk 500, f_uk 525 N/mm²) with suitability tests,
// h_ef 100 mm in C20/25 of 200 mm, no mortar; F_v,Ed 10 kN and the tension given.
Bolt_Connection Bonded_Bar(double F_t_Ed) {
    Bolt_Connection C = Test_Anchor_Joint(
        Concrete_C20_25,
        [](Fastener& f) {
            f.size_index = Size_M16;
            f.suitability_tests = 1;
            f.l_e = 100.0;
        },
        0.0, 200.0);
    C.e_11 = C.e_21 = 60.0;
    C.F_v_Ed = 10000.0;
    C.F_t_Ed = F_t_Ed;
    return C;
}

}  // namespace

// Steel in tension of every anchor kind by EN 1992-4 7.2.1.3, a rod taking the smaller of it and
// its F_t,Rd of EN 1993-1-8; edition 2010. The rod 4.6 M16 of the lever arm position:
//   EN 1993-1-8: F_t,Rd = 0.9·400·156.7/1.25 = 45129.6 N;
//   EN 1992-4:   γ_Ms,N = max(1.2·400/240, 1.4) = 2.0, N_Rd,s = 156.7·400/2.0 = 31340 N, which governs;
//   bond (C50/60): f_ctm = 0.3·50^2/3 = 4.0716, f_ctd = 0.7·4.0716/1.5 = 1.9001, f_bd = 2.25·0.7·1.9001
//   = 2.9926 N/mm², u = 4·156.7/16 = 39.175 mm, F_bd = 400·39.175·2.9926 = 46894 N, above N_Rd,s;
//   U = 33/31.34 = 1.053, as for the same steel as a headed anchor (before: 45.13 kN, U 0.731).
TEST(Anchor_Verification, SteelInTensionByEN1992OnEveryAnchorKind) {
    Use_Recommended_Rules();
    Bolt_Connection rod = Rod_With_Lever_Arm(Anchorage_Threaded_Rod);
    const std::string text = Verify_Lines(rod, 1);
    EXPECT_TRUE(Has(text,
                    "╬_Zugversagen╬r\n"
                    "Zugtragfähigkeit einer Schraube F╬\\t,Rd╬r = (k╬\\2╬r╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r) / γ╬\\M2╬r = 45.13 kN,"
                    "  k╬\\2╬r = 0.90\n"
                    "Widerstand gegen Stahlbruch N╬\\Rk,s╬r = A╬\\s╬r╬/.╬rf╬\\uk╬r = 62.68 kN\n"
                    "  N╬\\Rd,s╬r = N╬\\Rk,s╬r/γ╬\\Ms╬r = 31.34 kN,  γ╬\\Ms╬r = max(1.2╬/.╬rf╬\\uk╬r/f╬\\yk╬r,1.4) = 2.00\n"
                    "Zugtragfähigkeit einer Ankerschraube für N╬\\Rd,s╬r < F╬\\t,Rd╬r: F╬\\t,Rd╬r = 31.34 kN\n"
                    "Verbundtragfähigkeit einer Ankerschraube F╬\\bd╬r = h╬\\ef╬r╬/.╬ru╬/.╬rf╬\\bd╬r = 46.89 kN,"
                    "  Umfang u = 4╬/.╬rA╬\\s╬r/d = 39.2 mm (statt π╬/.╬rd = 50.3 mm),  f╬\\bd╬r = 2.99 N/mm²\n"
                    "Zugtragfähigkeit einer Ankerschraube für F╬\\bd╬r > F╬\\t,Rd╬r: F╬\\t,Rd╬r = 31.34 kN\n"
                    "F╬\\t,Ed╬r = 33.0 kN  >  F╬\\t,Rd╬r = 31.34 kN  ⇒  U = 1.053  >  1  "_rf +
                        Not_Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(rod.results.N_Rd_s, 31340.0, 1e-6);
    EXPECT_NEAR(rod.results.F_t_Rd, 31340.0, 1e-6);
    EXPECT_NEAR(rod.results.N_Rd_p, 46894.0, 1.0);
    EXPECT_EQ(rod.results.F_t_Rd_by_concrete, 0);

    // The headed anchor of the same steel takes the same N_Rd,s.
    Bolt_Connection headed = Rod_With_Lever_Arm(Anchorage_Anchor_Plate);
    const std::string headed_text = Verify_Lines(headed, 0);
    EXPECT_TRUE(Has(headed_text, "Zugversagen: F╬\\t,Ed╬r = 33.0 kN  >  F╬\\t,Rd╬r = 31.34 kN  ⇒  U = 1.053  >  1  "_rf +
                                     Not_Ok_Mark + "\n"))
        << headed_text;
    EXPECT_DOUBLE_EQ(headed.results.N_Rd_s, rod.results.N_Rd_s);
}

// With the lever arm (t_m 25 mm > d/2 = 8 mm: l_a = 0.5·16 + 15/2 + 25 = 40.5 mm) the tension of
// 33 kN reaches N_Rd,s = 31.34 kN: M_Rk,s = M⁰_Rk,s·(1 − 33/31.34) < 0, so the anchor has no bending
// resistance left and carries no shear with this lever arm (EN 1992-4 7.2.2.3). Both anchor kinds
// print M_Rk,s = 0 with its cause and V_Rk,s = 0, not the negative −0.17 kN of the formula, and the
// shear load of 0.5 kN is not met: no utilisation can be given, and the connection is not verified.
// Without a shear load the zero resistance leaves the verification out, as before.
TEST(Anchor_Verification, LeverArmWithoutBendingResistanceCarriesNoShear) {
    Use_Recommended_Rules();
    for (const int anchorage : {Anchorage_Threaded_Rod, Anchorage_Anchor_Plate}) {
        SCOPED_TRACE(anchorage);
        Bolt_Connection C = Rod_With_Lever_Arm(anchorage);
        const std::string text = Verify_Lines(C, 1);
        EXPECT_TRUE(Has(text,
                        "Widerstand gegen Stahlbruch V╬\\Rk,s╬r = (α╬\\M╬r╬/.╬rM╬\\Rk,s╬r)/l╬\\a╬r = 0.00 kN,  α╬\\M╬r = 1.0,"
                        "  l╬\\a╬r = 40.5 mm,  M╬\\Rk,s╬r = 0 (N╬\\Ed╬r ≥ N╬\\Rd,s╬r)\n"
                        "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 0.00 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.67  für  "
                        "f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"
                        "Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 0.00 kN\n"
                        "F╬\\v,Ed╬r = 0.5 kN  >  F╬\\v,Rd╬r = 0 (M╬\\Rk,s╬r = 0 mit Hebelarm: F╬\\t,Ed╬r ≥ N╬\\Rd,s╬r,"
                        " EN 1992-4 7.2.2.3)  ⇒  keine Querlast aufnehmbar  "_rf +
                            Not_Ok_Mark + "\n"))
            << text;
        EXPECT_TRUE(Has(text, "Maximale Ausnutzung nicht ermittelbar\n")) << text;
        EXPECT_FALSE(Has(text, "= -")) << text;
        EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
        EXPECT_FALSE(Has(text, "Nachweis wird nicht geführt"_cp)) << text;
        // The record keeps what the verdict reads: a loaded shear against a resistance of 0.
        EXPECT_EQ(C.results.F_v_Rd, 0.0);
        EXPECT_GT(C.F_v_Ed, 0.0);
        EXPECT_EQ(C.U_max, -1.0);
        EXPECT_EQ(C.Check_Error_Flags & Bolt_Error_Shear, Bolt_Error_Shear);
        EXPECT_EQ(C.results.left_out & Left_Out_Shear, 0);

        C.F_v_Ed = 0.0;
        const std::string unloaded = Verify_Lines(C, 0);
        EXPECT_TRUE(Has(unloaded, "Abscheren: F╬\\v,Rd╬r = 0 (M╬\\Rk,s╬r ≤ 0 mit Hebelarm: F╬\\t,Ed╬r ≥ N╬\\Rd,s╬r)  ⇒  "
                                  "Nachweis wird nicht geführt "_rf))
            << unloaded;
        EXPECT_NEAR(C.U_max, 33.0 / 31.34, 1e-3);
    }
}

// Pry-out of a bonded anchor (EN 1992-4 7.2.2.4): V_Rk,cp = k_8·min(N_Rk,c; N_Rk,p), N_Rk,p the
// characteristic bond γ_c·F_bd. The bonded bar B500B M16, h_ef 100 mm, C20/25, F_v,Ed 10 kN:
//   N_Rk,c = 7.7·√20·100^1.5 = 34435.5 N;
//   f_ctm = 0.3·20^2/3 = 2.2104, f_ctd = 0.7·2.2104/1.5 = 1.03152, f_bd = 2.25·0.7·1.03152 = 1.62464 N/mm²,
//   F_bd = 100·39.175·1.62464 = 6364.5 N, N_Rk,p = 1.5·6364.5 = 9546.8 N;
//   V_Rk,cp = 9.55 kN, V_Rd,cp = 9546.8/1.5 = 6364.5 N, U = 10/6.3645 = 1.571
//   (before: V_Rk,cp = N_Rk,c, V_Rd,cp = 22.96 kN, U 0.436 and U_max 0.524).
TEST(Anchor_Verification, PryOutOfABondedAnchorTakesTheBond) {
    Use_Recommended_Rules();
    Bolt_Connection C = Bonded_Bar(0.0);
    const std::string text = Verify_Lines(C, 1);
    EXPECT_TRUE(Has(text,
                    "╬_Betonausbruch auf der lastabgewandten Seite╬r\n"
                    "Widerstand gegen Betonausbruch V╬\\Rk,cp╬r = k╬\\8╬r╬/.╬rmin(N╬\\Rk,c╬r; N╬\\Rk,p╬r) = 9.55 kN,"
                    "  k╬\\8╬r = 1.0 (Mindestwert ohne ETA, EN 1992-4 7.2.2.4),  N╬\\Rk,c╬r = 34.44 kN,"
                    "  N╬\\Rk,p╬r = γ╬\\c╬r╬/.╬rF╬\\bd╬r = 9.55 kN\n"
                    "  V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/γ╬\\Mc╬r = 6.36 kN,  γ╬\\Mc╬r = 1.50\n"
                    "F╬\\v,Ed╬r = 10.0 kN  >  V╬\\Rd,cp╬r = 6.36 kN  ⇒  U = 1.571  >  1  "_rf +
                        Not_Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.V_Rd_cp, 6364.5, 0.1);
    EXPECT_NEAR(C.U_max, 10000.0 / 6364.5, 1e-4);
    // At level 2 the bond stands under the cone with its own line.
    const std::string detailed = Verify_Lines(C, 2);
    EXPECT_TRUE(Has(detailed,
                    "  Verbundtragfähigkeit einer Ankerschraube F╬\\bd╬r = h╬\\ef╬r╬/.╬ru╬/.╬rf╬\\bd╬r = 6.36 kN,"
                    "  Umfang u = 4╬/.╬rA╬\\s╬r/d = 39.2 mm (statt π╬/.╬rd = 50.3 mm),  f╬\\bd╬r = 1.62 N/mm²\n"
                    "  N╬\\Rk,p╬r = γ╬\\c╬r╬/.╬rF╬\\bd╬r = 9.55 kN  (Verbund: kombiniertes Herausziehen und Betonversagen)\n"
                    "  V╬\\Rd,cp╬r = V╬\\Rk,cp╬r/γ╬\\Mc╬r = 6.36 kN,  γ╬\\Mc╬r = γ╬\\c╬r = 1.50\n"_rf))
        << detailed;
}

// The interactions of EN 1992-4 7.2.3.1, Table 7.3, each naming its clause. The bonded bar with
// F_t,Ed 3 kN:
//   steel: F_v,Rd = (0.44 − 0.0003·500)·525·156.7/1.25 = 19086.1 N, N_Rd,s = 156.7·525/1.4 = 58762.5 N;
//     (10/19.0861)² + (3/58.7625)² = 0.27451 + 0.00261 = 0.277 (before: the bolt formula with the
//     bond, 10/19.0861 + 3/(1.4·6.3645) = 0.861);
//   concrete: β_V = 10/6.3645 = 1.57122, β_N = 3/min(22.957; 6.3645) = 0.47137 (bond, before the
//     cone: 0.13068); β_V^1.5 + β_N^1.5 = 1.96948 + 0.32363 = 2.293, (β_V + β_N)/1.2 = 1.702.
TEST(Anchor_Verification, InteractionsOfSteelAndConcrete) {
    Use_Recommended_Rules();
    Bolt_Connection C = Bonded_Bar(3000.0);
    const std::string text = Verify_Lines(C, 0);
    EXPECT_TRUE(Has(text,
                    "Kombination von Querlast mit Zug (Stahlbruch, EN 1992-4 Tabelle 7.3): (F╬\\v,Ed╬r/F╬\\v,Rd╬r)² +"
                    " (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = 0.277  <  1  "_rf +
                        Ok_Mark +
                        "\n"
                        "Kombination von Querlast mit Zug (Betonbruch, EN 1992-4 Tabelle 7.3): (F╬\\v,Ed╬r/V╬\\Rd,cp╬r)╬/1.5╬r"
                        " + (F╬\\t,Ed╬r/F╬\\bd╬r)╬/1.5╬r = 2.293  oder  (F╬\\v,Ed╬r/V╬\\Rd,cp╬r + F╬\\t,Ed╬r/F╬\\bd╬r)/1.2"
                        " = 1.702\n"
                        " ⇒  Ausnutzung U = 1.702  >  1  "_rf +
                        Not_Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.U_interaction, std::pow(10000.0 / (0.29 * 525.0 * 156.7 / 1.25), 2) + std::pow(3000.0 / 58762.5, 2), 1e-6);
    EXPECT_NEAR(C.U_max, (10000.0 / 6364.46 + 3000.0 / 6364.46) / 1.2, 1e-4);
    // At level 1 the line before the concrete formula names the mode that gives β_N.
    const std::string detailed = Verify_Lines(C, 1);
    EXPECT_TRUE(Has(detailed, "╬_Kombination von Querlast mit Zug (Betonbruch, EN 1992-4 Tabelle 7.3)╬r\n"
                              "β╬\\N╬r mit min(N╬\\Rd,c╬r; F╬\\bd╬r) = min(22.96; 6.36) kN = F╬\\bd╬r (Verbund)\n"_rf))
        << detailed;
    // The bond enters β_N also where the tension resistance is not verified.
    C.tension_check = 0;
    const std::string without_tension = Verify_Lines(C, 0);
    EXPECT_FALSE(Has(without_tension, "Zugversagen:")) << without_tension;
    EXPECT_TRUE(Has(without_tension, " + (F╬\\t,Ed╬r/F╬\\bd╬r)╬/1.5╬r = 2.293  oder  "_cp)) << without_tension;
}

// The concrete interaction's line decides by the rule of every utilisation line: with β_V = β_N = β
// (F_v,Ed = β·V_Rd,cp, F_t,Ed = β·F_bd) the first line gives 2·β^1.5, which governs the second,
// 2·β/1.2. Just above 1, within the tolerance, it reads 1.000 ≤ 1 ok and the anchor's largest
// utilisation is 1; beyond it, 1.002 > 1 not ok and the anchor fails. Both single lines stay at
// β = 0.63, and the steel interaction far below 1.
TEST(Anchor_Verification, ConcreteInteractionAroundOneTakesTheRule) {
    Use_Recommended_Rules();
    Bolt_Connection probe = Bonded_Bar(3000.0);
    Verify_Lines(probe, 0);
    const double V = probe.results.V_Rd_cp, N = Compute_Anchor_Concrete_Tension_Resistance(&probe);
    ASSERT_LT(N, probe.results.N_Rd_c);   // the bond governs β_N
    struct Case {
        double U;
        std::string line;      // the end of the interaction's line
        std::string maximum;   // the anchor's closing line
        double U_max;
        bool failed;
    };
    const Case cases[] = {
        {1.0004, " ⇒  Ausnutzung U = 1.000  ≤  1  "_rf + Ok_Mark + "\n",
         "Maximale Ausnutzung U╬\\max╬r = 1.000  ≤  1  "_cp + Ok_Mark + "\n", 1.0, false},
        {1.0018, " ⇒  Ausnutzung U = 1.002  >  1  "_rf + Not_Ok_Mark + "\n",
         "Maximale Ausnutzung U╬\\max╬r = 1.002  >  1  "_cp + Not_Ok_Mark + "\n", 1.0018, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.U);
        const double beta = std::pow(c.U / 2.0, 2.0 / 3.0);
        Bolt_Connection C = Bonded_Bar(beta * N);
        C.F_v_Ed = beta * V;
        const std::string text = Verify_Lines(C, 0);
        EXPECT_TRUE(Has(text, "(F╬\\v,Ed╬r/V╬\\Rd,cp╬r)╬/1.5╬r + (F╬\\t,Ed╬r/F╬\\bd╬r)╬/1.5╬r = "_cp +
                                  Format_Text("%.3lf", std::min(c.U, c.U_max)) + "  oder  "))
            << text;
        EXPECT_TRUE(Has(text, c.line)) << text;
        EXPECT_TRUE(Has(text, c.maximum)) << text;
        EXPECT_NEAR(C.U_max, c.U_max, 1e-9);
        EXPECT_EQ(Has(text, "Tragfähigkeit nicht gewährleistet"_cp), c.failed) << text;
    }
}

namespace {

// The steel of an anchor's shear road: a bolt class, a plate steel grade, own values of a steel
// (f_yk, f_uk) or a ribbed bar of the table; its name for the trace.
struct Anchor_Steel {
    int material, code;
    double own_f_y, own_f_u;
    const char* name;
};
constexpr Anchor_Steel Class_4_6{Fastener_Material_Bolt_Class, Bolt_Class_4_6, 0.0, 0.0, "4.6"};
constexpr Anchor_Steel Class_8_8{Fastener_Material_Bolt_Class, Bolt_Class_8_8, 0.0, 0.0, "8.8"};
constexpr Anchor_Steel Bar_B500A{Fastener_Material_Table_0, 0, 0.0, 0.0, "B500A"};
constexpr Anchor_Steel Bar_B500B{Fastener_Material_Table_1, 0, 0.0, 0.0, "B500B"};
constexpr Anchor_Steel Steel_S235{Fastener_Material_Steel_Grade, 0, 0.0, 0.0, "S235"};
constexpr Anchor_Steel Own_235_520{Fastener_Material_Steel_Grade, 0, 235.0, 520.0, "f_yk 235, f_uk 520"};

constexpr int Concrete_C30_37 = 9;

// A bonded anchor (threaded rod or ribbed bar) M16 of the steel, h_ef as given, in 500 mm of the
// concrete class, plate 20 mm on the concrete or on t_m of mortar; F_v,Ed 10 kN, no tension.
Bolt_Connection Bonded_Anchor(const Anchor_Steel& steel, int tests, int concrete, double h_ef, double t_m = 0.0,
                              int anchorage = Anchorage_Threaded_Rod, int edition = Code_Edition_2010) {
    Bolt_Connection C = Test_Anchor_Joint(
        concrete,
        [&](Fastener& f) {
            f.size_index = Size_M16;
            f.material_index = steel.material;
            if (steel.material == Fastener_Material_Bolt_Class) f.class_index = steel.code;
            if (steel.material == Fastener_Material_Steel_Grade) f.material.grade = steel.code;
            if (steel.own_f_u > 0.0) {
                f.material.own_values = 1;
                for (Strength_Band& b : f.material.band) b = {steel.own_f_y, steel.own_f_u};
            }
            f.suitability_tests = tests;
            f.anchorage = anchorage;
            f.l_e = h_ef;
        },
        0.0, 500.0, edition);
    C.e_11 = C.e_21 = 60.0;
    C.packing = t_m > 0.0;
    C.t_p = t_m;
    C.F_v_Ed = 10000.0;
    return C;
}

}  // namespace

// Steel in shear of a bonded anchor without lever arm (EN 1992-4 7.2.2.3.1): the smaller of
// V_Rd,s = k_7·k_6·A_s·f_uk/γ_Ms,V (k_7 = 1, k_6 = 0.6 for f_uk ≤ 500 N/mm², else 0.5; 0.8·V⁰_Rk,s in
// concrete below C20/25 with h_ef < 5·d; γ_Ms,V = max(f_uk/f_yk, 1.25) for f_uk ≤ 800 N/mm² and
// f_yk/f_uk ≤ 0.8, else 1.5) and F_v,Rd of EN 1993-1-8 for anchor bolts, the shank α_v·f_ub·A/γ_M2
// (α_v = 0.6) or the thread α_b·f_ub·A_s/γ_M2 with α_b = 0.44 − 0.0003·f_yb (f_yb from 235 to 640),
// × 0.85 without suitability tests. M16: A_s = 156.7 mm², A = π·16²/4 = 201.06 mm², γ_M2 = 1.25.
// The verification puts an anchor's thread in the shear plane (its input check); the shank is the
// formula's other branch, reached by the resistance alone.
//   4.6 (f_yk 240, f_uk 400, γ_Ms,V = 400/240 = 1.667): V_Rd,s = 0.6·156.7·400/1.667 = 22564.8 N;
//     shank 0.6·400·201.06/1.25 = 38603.9 N (0.85·: 32813.3 N), so V_Rd,s governs (before: 38.60 kN);
//     thread α_b = 0.44 − 0.072 = 0.368: 0.368·400·156.7/1.25 = 18453.0 N (0.85·: 15685.0 N) governs;
//     in C16/20 with h_ef 60 < 5·16 mm: V_Rd,s = 0.8·22564.8 = 18051.8 N < 18453.0 N (before 18.45 kN);
//   8.8 (γ_Ms,V = max(800/640, 1.25) = 1.25): V_Rd,s = 0.5·156.7·800/1.25 = 50144.0 N; thread α_b =
//     0.44 − 0.192 = 0.248: 0.248·800·156.7/1.25 = 24871.4 N governs; shank 0.6·800·201.06/1.25 =
//     77207.8 N (before);
//   B500A, B500B (f_yk 500, f_uk 525, 500/525 > 0.8: 1.5): V_Rd,s = 0.5·156.7·525/1.5 = 27422.5 N;
//     thread α_b = 0.29: 0.29·525·156.7/1.25 = 19086.1 N (0.85·: 16223.2 N) governs; shank
//     0.85·0.6·525·201.06/1.25 = 43067.5 N (before);
//   S235 (f_yk 235, f_uk 360, 360/235 = 1.532): V_Rd,s = 0.6·156.7·360/1.532 = 22094.7 N; thread
//     α_b = 0.3695: 0.85·0.3695·360·156.7/1.25 = 14174.1 N governs;
//   own values f_yk 235, f_uk 520 (520/235 = 2.213): V_Rd,s = 0.5·156.7·520/2.213 = 18412.3 N below the
//     thread's 0.3695·520·156.7/1.25 = 24086.7 N (0.85·: 20473.7 N), which stood before.
// Each road in both editions and at each detail level; with the thread, also through the whole
// verification, whose shear line and steel interaction take the same value.
TEST(Anchor_Verification, ShearSteelOfABondedAnchorWithoutLeverArmTakesTheSmallerOfBoth) {
    const struct {
        Anchor_Steel steel;
        int tests, thread, concrete;
        double h_ef, F_v_Rd;
        const char* relation;   // of V_Rd,s to F_v,Rd of EN 1993-1-8
    } roads[] = {
        {Class_4_6, 1, 0, Concrete_C30_37, 200.0, 22564.80, "<"},
        {Class_4_6, 0, 0, Concrete_C30_37, 200.0, 22564.80, "<"},
        {Class_4_6, 1, 1, Concrete_C30_37, 200.0, 18452.99, ">"},
        {Class_4_6, 0, 1, Concrete_C30_37, 200.0, 15685.04, ">"},
        {Class_4_6, 1, 1, Concrete_C16_20, 60.0, 18051.84, "<"},
        {Class_8_8, 1, 1, Concrete_C30_37, 200.0, 24871.42, ">"},
        {Class_8_8, 1, 0, Concrete_C30_37, 200.0, 50144.00, "<"},
        {Bar_B500A, 1, 1, Concrete_C30_37, 200.0, 19086.06, ">"},
        {Bar_B500B, 0, 1, Concrete_C30_37, 200.0, 16223.15, ">"},
        {Bar_B500B, 0, 0, Concrete_C30_37, 200.0, 27422.50, "<"},
        {Steel_S235, 0, 1, Concrete_C30_37, 200.0, 14174.08, ">"},
        {Own_235_520, 1, 1, Concrete_C30_37, 200.0, 18412.25, "<"},
        {Own_235_520, 0, 1, Concrete_C30_37, 200.0, 18412.25, "<"},
    };
    for (const auto& r : roads)
        for (const int edition : {0, 1})
            for (const int level : {0, 1, 2}) {
                SCOPED_TRACE(Format_Text("%s, tests %d, thread %d, h_ef %.0f, edition %d, level %d", r.steel.name,
                                         r.tests, r.thread, r.h_ef, edition, level));
                Use_Recommended_Rules();
                Bolt_Connection C = Bonded_Anchor(r.steel, r.tests, r.concrete, r.h_ef, 0.0, Anchorage_Threaded_Rod, edition);
                if (r.thread)
                    C.options |= Bolt_Option_Thread_In_Shear_Plane;
                else
                    C.options &= ~Bolt_Option_Thread_In_Shear_Plane;
                Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors(), edition));
                const std::string text = Report_Text_Lines(
                    Paragraph_Or_Empty([&](FILE* s) { EXPECT_EQ(Compute_Shear_Resistance(&C, s, level), 0); }));
                EXPECT_NEAR(C.results.F_v_Rd, r.F_v_Rd, 0.01);
                const std::string governing =
                    Format_Text("Abschertragfähigkeit einer Ankerschraube für V╬\\Rd,s╬r %s F╬\\v,Rd╬r: F╬\\v,Rd╬r = %.2lf kN"
                                " (EN 1992-4 7.2.2.3.1)\n"_cp,
                                r.relation, r.F_v_Rd * 0.001);
                // Levels 1 and 2 print V_Rd,s and the line that names the governing one; level 0 no line.
                EXPECT_EQ(Has(text, governing), level >= 1) << text;
                EXPECT_EQ(Has(text, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = "_rf), level >= 1) << text;
                EXPECT_FALSE(Has(text, "F╬\\v,Rd╬r = V╬\\Rd,s╬r"_cp)) << text;
                if (!r.thread) continue;
                // The whole verification: its shear line and the steel interaction take the same value.
                C.F_t_Ed = 1000.0;
                const std::string report = Verify_Lines(C, level, edition);
                EXPECT_NEAR(C.results.F_v_Rd, r.F_v_Rd, 0.01);
                EXPECT_TRUE(Has(report, Format_Text("F╬\\v,Ed╬r = 10.0 kN  <  F╬\\v,Rd╬r = %.2lf kN  ⇒  U = %.3lf"_rf,
                                                    r.F_v_Rd * 0.001, 10000.0 / r.F_v_Rd)))
                    << report;
                const double beta_V = 10000.0 / C.results.F_v_Rd, beta_N = 1000.0 / C.results.N_Rd_s;
                EXPECT_NEAR(C.results.U_interaction, beta_V * beta_V + beta_N * beta_N, 1e-9);
            }
}

// With a lever arm every anchor kind keeps V_Rd,s of EN 1992-4 7.2.2.3.2 alone, as the headed anchor
// of the same steel; no line sets it against EN 1993-1-8. 4.6 M16, plate 20 mm on 30 mm of mortar,
// no tension: l_a = 0.5·16 + 20/2 + 30 = 48 mm, d_s = (4·156.7/π)^1/2 = 14.125 mm, W_el = π·d_s³/32 =
// 276.67 mm³, M_Rk,s = M⁰_Rk,s = 1.2·276.67·400 = 132803.6 N·mm, V_Rd,s = 132803.6/48/1.667 = 1660.0 N.
TEST(Anchor_Verification, ShearSteelWithLeverArmStaysByEN1992Alone) {
    for (const int edition : {0, 1}) {
        SCOPED_TRACE(edition);
        Use_Recommended_Rules();
        Bolt_Connection rod = Bonded_Anchor(Class_4_6, 1, Concrete_C30_37, 200.0, 30.0, Anchorage_Threaded_Rod, edition);
        const std::string text = Verify_Lines(rod, 1, edition);
        EXPECT_NEAR(rod.results.F_v_Rd, 1660.04, 0.01);
        EXPECT_TRUE(Has(text, "Abschertragfähigkeit einer Ankerschraube F╬\\v,Rd╬r = V╬\\Rd,s╬r = 1.66 kN\n"_cp)) << text;
        EXPECT_FALSE(Has(text, "7.2.2.3.1")) << text;
        EXPECT_FALSE(Has(text, "Abschertragfähigkeit F╬\\v,Rd╬r = α"_cp)) << text;
        Bolt_Connection headed = Bonded_Anchor(Class_4_6, 1, Concrete_C30_37, 200.0, 30.0, Anchorage_Anchor_Plate, edition);
        Verify_Lines(headed, 0, edition);
        EXPECT_DOUBLE_EQ(rod.results.F_v_Rd, headed.results.F_v_Rd);
    }
}

// The road where V_Rd,s falls below the bolt formula decides the verdict: a threaded rod of own
// steel values f_yk 235, f_uk 520 N/mm², M16 with suitability tests, h_ef 400 mm in C50/60, plate
// 15 mm on the concrete, F_v,Ed 20 kN, edition 2010:
//   EN 1993-1-8: α_b = 0.44 − 0.0003·235 = 0.3695, F_v,Rd = 0.3695·520·156.7/1.25 = 24086.7 N,
//     which stood alone before: U = 20/24.09 = 0.830 and "Nachweis erbracht";
//   EN 1992-4:   V⁰_Rk,s = 0.5·156.7·520 = 40742 N, γ_Ms,V = max(520/235, 1.25) = 2.213,
//     V_Rd,s = 40742/2.213 = 18412.3 N governs: U = 20/18.41 = 1.086;
//   steel interaction (EN 1992-4 Table 7.3) with the same value: (20/18.41)² + 0² = 1.180 = U_max,
//   "Tragfähigkeit nicht gewährleistet". At 16 kN: U = 0.869, (16/18.41)² = 0.755, "Nachweis erbracht".
TEST(Anchor_Verification, ShearSteelBelowTheBoltFormulaDecidesTheVerdict) {
    Use_Recommended_Rules();
    Bolt_Connection C = Bonded_Anchor(Own_235_520, 1, Concrete_C50_60, 400.0);
    C.plate_1.t = 15.0;
    C.F_v_Ed = 20000.0;
    const std::string text = Verify_Lines(C, 2);
    EXPECT_TRUE(Has(text,
                    "╬_Abscheren╬r\n"
                    "Stahlplatte direkt auf dem Beton  ⇒  ohne Hebelarm (EN 1992-4 6.2.2.3)\n"
                    "Ankerschraube:  α╬\\v╬r = 0.44-0.0003╬/.╬rf╬\\yb╬r = 0.369,  f╬\\yb╬r = 235.0 N/mm²,  A = 1.57 cm²\n"
                    "Abschertragfähigkeit:  F╬\\v,Rd╬r = α╬\\v╬r╬/.╬rf╬\\ub╬r╬/.╬rA / γ╬\\M2╬r = 24.09 kN,"
                    "  f╬\\ub╬r = 520.0 N/mm²\n"
                    "Widerstand gegen Stahlbruch:  V╬\\Rk,s╬r = k╬\\7╬r╬/.╬rV╬\\Rk,s╬/0╬r = 40.74 kN,  k╬\\7╬r = 1.0\n"
                    "  V╬\\Rk,s╬/0╬r = k╬\\6╬r╬/.╬rA╬\\s╬r╬/.╬rf╬\\uk╬r = 40.74 kN,  k╬\\6╬r = 0.5,  f╬\\uk╬r = 520.0 N/mm²\n"
                    "Stahlversagen:  V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 18.41 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 2.21"
                    "  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"
                    "Abschertragfähigkeit einer Ankerschraube für V╬\\Rd,s╬r < F╬\\v,Rd╬r: F╬\\v,Rd╬r = 18.41 kN"
                    " (EN 1992-4 7.2.2.3.1)\n"
                    "F╬\\v,Ed╬r = 20.0 kN  >  F╬\\v,Rd╬r = 18.41 kN  ⇒  U = 1.086  >  1  "_rf +
                        Not_Ok_Mark + "\n"))
        << text;
    EXPECT_TRUE(Has(text, "(F╬\\v,Ed╬r/F╬\\v,Rd╬r)² + (F╬\\t,Ed╬r/N╬\\Rd,s╬r)² = 1.180  >  1  "_cp + Not_Ok_Mark + "\n"))
        << text;
    EXPECT_NEAR(C.results.F_v_Rd, 0.5 * 156.7 * 235.0, 1e-6);
    EXPECT_NEAR(C.results.U_interaction, std::pow(20000.0 / 18412.25, 2), 1e-9);
    EXPECT_NEAR(C.U_max, std::pow(20000.0 / 18412.25, 2), 1e-9);
    EXPECT_TRUE(Has(text, "Maximale Ausnutzung╬r U╬\\max╬r = 1.180  >  1  "_cp)) << text;
    EXPECT_TRUE(Has(text, "Tragfähigkeit nicht gewährleistet !!"_cp)) << text;
    EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
    // Level 1 prints the same two lines without the details; level 0 the one line with the value.
    const std::string brief = Verify_Lines(C, 1);
    EXPECT_TRUE(Has(brief,
                    "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 18.41 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 2.21"
                    "  für  f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"
                    "Abschertragfähigkeit einer Ankerschraube für V╬\\Rd,s╬r < F╬\\v,Rd╬r: F╬\\v,Rd╬r = 18.41 kN"
                    " (EN 1992-4 7.2.2.3.1)\n"_rf))
        << brief;
    const std::string line = Verify_Lines(C, 0);
    EXPECT_TRUE(Has(line, "Abscheren: F╬\\v,Ed╬r = 20.0 kN  >  F╬\\v,Rd╬r = 18.41 kN  ⇒  U = 1.086  >  1  "_rf)) << line;
    EXPECT_TRUE(Has(line, "Tragfähigkeit nicht gewährleistet !!"_cp)) << line;

    C.F_v_Ed = 16000.0;
    const std::string passing = Verify_Lines(C, 0);
    EXPECT_TRUE(Has(passing, "Abscheren: F╬\\v,Ed╬r = 16.0 kN  <  F╬\\v,Rd╬r = 18.41 kN  ⇒  U = 0.869  <  1  "_rf)) << passing;
    EXPECT_NEAR(C.U_max, 16000.0 / 18412.25, 1e-9);
    EXPECT_TRUE(Has(passing, "Nachweis erbracht")) << passing;
}
