// Roads of the bolted checks that the other tests leave: block tearing with shear areas but no
// tension area, the partial factor of an anchor's steel in shear for a strong steel, and a
// concrete of own values without strength, which the input check refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/bolt_connection.h"
#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "frame/code_edition.h"
#include "platform/host/host_library.h"
#include "report/paragraph_writer.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {



// An injection bolt M20 10.9 (f_b,resin 150 N/mm²) in an oversize hole of the given clearance
// Δd_groß, edition 2010, the distances 40 and 80 mm, under F_v,Ed 20 kN, prepared for its check.
Bolt_Connection Injection_Bolt_In_Oversize_Hole(double enlargement) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [&](Fastener& f) {
        f.type = Fastener_Injection_Bolt;
        f.f_b_resin = 150.0;
        f.hole_type = Hole_Oversize;
        f.hole_enlargement = enlargement;
    });
    C.e_11 = C.e_12 = C.e_21 = C.e_22 = 40.0;
    C.p_1 = C.p_2 = 80.0;
    C.F_v_Ed = 20000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    return C;
}

}  // namespace

// EN 1993-1-8 3.10.2 with an area that is 0: S235/S355 values f_y 235, f_u 360 N/mm², γM0 1.0,
// γM2 1.25, t = 1 (areas in mm²).
//   edition 0, eccentric, A_nt 0, A_nv 2000: V = 0.5·360·0/1.25 + 235·2000/(√3·1.0) = 271354.6 N;
//     a group without tension area stays eccentric as entered (only tension alone counts as
//     symmetric), and the shear part brings f_y into the level-2 line.
//   edition 1, symmetric, A_nt 1000, A_nv 0, A_gv 3000: (360·1000 + min(235·3000, 360·0)/√3)/1.25
//     = 288000 N: the gross shear area alone makes it a tension-and-shear line, whose net part is 0.
//   edition 1, A_gv alone: (0 + min(705000, 0)/√3)/1.25 = 0, from the formula (no early return).
TEST(Compute_Block_Tearing_Resistance, ShearAreasWithoutTheirPartner) {
    const struct {
        int edition, symmetric;
        double A_nt, A_nv, A_gv, V;
        std::string lines;
    } cases[] = {
        {0, 0, 0.0, 2000.0, 0.0, 271354.6265,
         " Schraubengruppe unter exzentrischer Belastung\n"
         " Zug-Schubwiderstand V╬\\eff,Rd╬r = (0.5╬/.╬rA╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r + (A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r)"
         " / γ╬\\M0╬r = 271.35 kN\n"
         "   A╬\\nt╬r = 0.0 mm²,  A╬\\nv╬r = 2000.0 mm²,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"_rf},
        {1, 1, 1000.0, 0.0, 3000.0, 288000.0,
         " symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
         " Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r + min(A╬\\gv╬r╬/.╬rf╬\\y╬r, A╬\\nv╬r╬/.╬rf╬\\u╬r)/3╬/1/2╬r)"
         " / γ╬\\M2╬r = 288.00 kN\n"
         "   A╬\\nt╬r = 1000.0 mm²,  A╬\\nv╬r = 0.0 mm²,  A╬\\gv╬r = 3000.0 mm²,  f╬\\u╬r = 360.0 N/mm²,"
         "  f╬\\y╬r = 235.0 N/mm²\n"_rf},
        {1, 1, 0.0, 0.0, 3000.0, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition * 10 + c.symmetric);
        Use_Recommended_Rules();
        double V = -2.0;
        const std::string text = Paragraph_Or_Empty([&](FILE* s) {
            V = Compute_Block_Tearing_Resistance(c.symmetric, 1.0, c.A_nt, c.A_nv, c.A_gv, 235.0, 360.0, 1.0, 1.25, s, 2, c.edition);
        });
        EXPECT_NEAR(V, c.V, 0.001);
        if (!c.lines.empty()) {
            EXPECT_EQ(text, Para_Lines(c.lines));
        }
    }
}

// The partial factor of an anchor's steel in shear (EN 1992-4 Table 4.1): γ_Ms,V = max(f_uk/f_yk,
// 1.25) for f_uk ≤ 800 N/mm² and f_yk/f_uk ≤ 0.8, else 1.5. A headed M16 of own strengths (A_s
// 156.7 mm²) without lever arm: V⁰_Rk,s = 0.5·A_s·f_uk, V_Rd,s = V⁰_Rk,s/γ_Ms.
//   f_uk 850, f_yk 600: f_uk > 800           ⇒ γ 1.50, V = 0.5·156.7·850/1.5 = 44398 N
//   f_uk 800, f_yk 600: 800 ≤ 800, 0.75 ≤ 0.8 ⇒ γ max(1.333, 1.25) = 1.33, V = 62680/1.3333 = 47010 N
//   f_uk 700, f_yk 600: 0.857 > 0.8           ⇒ γ 1.50, V = 54845/1.5 = 36563 N
TEST(Anchor_Steel_Shear, PartialFactorByTheStrengthsOfTheSteel) {
    Use_Recommended_Rules();
    const std::string above = "  für  f╬\\uk╬r > 800 N/mm² oder f╬\\yk╬r/f╬\\uk╬r > 0.8\n"_rf;
    const struct {
        double f_ub, f_yb, F_v_Rd;
        std::string line;
    } cases[] = {
        {850.0, 600.0, 44398.3, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 44.40 kN,  γ╬\\Ms╬r = 1.50"_rf + above},
        {800.0, 600.0, 47010.0,
         "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 47.01 kN,  γ╬\\Ms╬r = max(f╬\\uk╬r/f╬\\yk╬r,1.25) = 1.33  für  "
         "f╬\\uk╬r ≤ 800 N/mm² und f╬\\yk╬r/f╬\\uk╬r ≤ 0.8\n"_rf},
        {700.0, 600.0, 36563.3, "V╬\\Rd,s╬r = V╬\\Rk,s╬r/γ╬\\Ms╬r = 36.56 kN,  γ╬\\Ms╬r = 1.50"_rf + above},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f_ub);
        Bolt_Connection C = Test_Anchor_Joint(Concrete_C20_25, [&](Fastener& f) {
            f.size_index = Size_M16;
            f.material_index = Fastener_Material_Bolt_Class;
            f.own_strengths = 1;
            f.f_ub = c.f_ub;
            f.f_yb = c.f_yb;
            f.anchorage = Anchorage_Anchor_Plate;
            f.d_h = 40.0;
        });
        C.e_11 = C.e_21 = 60.0;
        C.F_v_Ed = 10000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 1); });
        EXPECT_TRUE(Has(text, " " + c.line)) << text;
        EXPECT_NEAR(C.results.F_v_Rd, c.F_v_Rd, 1.0);
    }
}

// A concrete of own values without strength gives every concrete resistance 0 (N⁰_Rk,c = k_1·√f_ck
// ·h_ef^1.5, f_bd from f_ctd): the cone and pry-out would be left out silently and the verdict read
// "Nachweis erbracht". The input check refuses it by name, at 0 and below; a small strength is a
// concrete and passes to the verification.
TEST(Check_Bolt_Input, AnchorConcreteWithoutStrength) {
    Use_Recommended_Rules();
    const struct {
        double f_ck;
        int result;
        std::string line, box;
    } cases[] = {
        {0.0, 1, " Fehler: Betonfestigkeit f╬\\ck╬r = 0.0 N/mm² ≤ 0 "_cp,
         "Fehler: Betonfestigkeit fck = 0.0 N/mm² ≤ 0 !!"_cp},
        {-20.0, 1, " Fehler: Betonfestigkeit f╬\\ck╬r = -20.0 N/mm² ≤ 0 "_cp,
         "Fehler: Betonfestigkeit fck = -20.0 N/mm² ≤ 0 !!"_cp},
        {0.5, 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.f_ck);
        Bolt_Connection C = Test_Anchor_Joint(Concrete_C20_25);
        C.plate_2.material.own_values = 1;
        C.plate_2.material.f_y = c.f_ck;
        C.e_11 = C.e_21 = 60.0;
        C.F_v_Ed = 10000.0;
        C.F_t_Ed = 5000.0;
        OLI_Reset_Paragraph_Format();
        Clear_Host_Message_History();
        int result = -1;
        const std::string report = Paragraph_Or_Empty([&](FILE* s) { result = Check_Bolt_Input(&C, s, 1); });
        EXPECT_EQ(result, c.result);
        if (c.result) {
            EXPECT_TRUE(Has(report, c.line + Error_Mark + "\n")) << report;
            EXPECT_EQ(Host_Message_History(), std::vector<std::string>{c.box});
        } else {
            EXPECT_FALSE(Has(report, "Betonfestigkeit")) << report;
        }
        // The whole verification: refused, not verified; the small strength verifies the cone.
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_EQ(Has(text, "Nachweis erbracht"), c.result == 0 && C.U_max <= 1.0) << text;
        if (c.result) {
            EXPECT_EQ(C.U_max, -1.0);
        } else {
            EXPECT_GT(C.results.N_Rd_c, 0.0);
            EXPECT_GT(C.results.V_Rd_cp, 0.0);
        }
    }
}

// Slip under tension (EN 1993-1-8 3.9.2): F_s,Rd = k_s·n·μ·(F_p,C − 0.8·F_t,Ed)/γM3. An M20 10.9
// (A_s 244.8 mm²) takes F_p,C = 0.7·1000·244.8 = 171360 N; F_t,Ed = F_p,C/0.8 = 214200 N leaves no
// slip resistance, which the line names; more tension makes it negative, an error (in service the
// error line names the design force F_v,Ed,ser that the slip verification sets against it).
TEST(Bolt_Slip_Verification, TensionThatTakesThePreload) {
    Use_Recommended_Rules();
    const struct {
        int category;
        double F_t;
        std::string line;
    } cases[] = {
        {Shear_Category_C, 214200.0,
         "Gleiten: F╬\\s,Rd╬r = 0 (F╬\\t,Ed╬r = F╬\\p,C╬r/0.8)  ⇒  Nachweis wird nicht geführt "_rf + Warning_Mark},
        {Shear_Category_B, 250000.0, "Gleiten: ╬HFehler╬r: F╬\\v,Ed,ser╬r < 0 "_cp + Error_Mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, [](Fastener& f) {
            f.large_width = 1;
            f.slip_resistant = 1;
        });
        C.Shear_Category = c.category;
        C.Tension_Category = Tension_Category_E;
        C.net_section_check = 0;
        C.e_11 = C.e_12 = 40.0;
        C.e_21 = C.e_22 = 30.0;
        C.F_v_Ed = C.F_v_Ed_ser = 50000.0;
        C.F_t_Ed = C.F_t_Ed_ser = c.F_t;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_TRUE(Has(text, " " + c.line + "\n")) << text;
        EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
    }
}

// An anchor whose bearing is switched off under a shear load: the verdict names the steel plate's
// bearing as open (the anchor has no plate 2 of its own).
TEST(Anchor_Verification, BearingLeftOutNamesTheSteelPlate) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Anchor_Joint(Concrete_C20_25);
    C.e_11 = C.e_21 = 60.0;
    C.F_v_Ed = 10000.0;
    C.bearing_check = 0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
    EXPECT_TRUE(Has(text, " " + Open_Verdict("Lochleibung der Stahlplatte"))) << text;
    EXPECT_EQ(C.results.left_out & Left_Out_Bearing_1, Left_Out_Bearing_1);
}

// A record from a file may hold a negative tension (the window takes every force as its magnitude).
// A tension below zero, as a file may hold it, means nothing to the verifications of a fastener: it is
// taken as its magnitude, said on its own line, and the interactions add the ratios of the magnitudes
// (a negative tension no longer subtracts from the shear):
//   M20 8.8 bolt (A_s 244.8 mm²): 10/94.00 + 100/(1.4·141.00) = 0.106 + 0.507 = 0.613 (steel, EN 1993-1-8
//   Table 3.4);
//   anchor M20 in C20/25 under 1 kN shear and 50 kN tension: the report of +50 kN.
TEST(Bolt_Interaction, NegativeTensionIsTakenAsItsMagnitude) {
    Use_Recommended_Rules();
    Bolt_Connection bolt = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    bolt.options = Bolt_Option_Thread_In_Shear_Plane;
    bolt.e_11 = bolt.e_12 = 40.0;
    bolt.e_21 = bolt.e_22 = 30.0;
    bolt.F_v_Ed = 10000.0;
    bolt.F_t_Ed = -100000.0;
    Bolt_Connection anchor = Test_Anchor_Joint(Concrete_C20_25);
    anchor.e_11 = anchor.e_21 = 60.0;
    anchor.F_v_Ed = 1000.0;
    anchor.F_t_Ed = -50000.0;
    const struct {
        Bolt_Connection* C;
        const char* label;
        const char* taken;
    } cases[] = {
        {&bolt, "Kombination von Abscheren und Zug", "F╬\\t,Ed╬r = -100.0 kN < 0  ⇒  Kraft als Betrag übernommen: F╬\\t,Ed╬r = 100.0 kN"_rf},
        {&anchor, "Kombination von Querlast mit Zug (Betonbruch, EN 1992-4 Tabelle 7.3)",
         "F╬\\t,Ed╬r = -50.0 kN < 0  ⇒  Kraft als Betrag übernommen: F╬\\t,Ed╬r = 50.0 kN"_rf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Bolt_Connection positive = *c.C;
        positive.F_t_Ed = -positive.F_t_Ed;
        Prepare_Bolt_Check(c.C, Test_Check_Context(0, 1, &Factors()));
        Prepare_Bolt_Check(&positive, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(c.C, s, 0); });
        const std::string positive_text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&positive, s, 0); });
        EXPECT_TRUE(Has(text, std::string(" ") + c.taken + " " + Warning_Mark + "\n")) << text;
        EXPECT_TRUE(Has(text, std::string(" ") + c.label + ": ")) << text;
        EXPECT_FALSE(Has(text, "U < 0")) << text;
        EXPECT_EQ(text.substr(text.find(c.label)), positive_text.substr(positive_text.find(c.label)));
        EXPECT_GT(c.C->U_max, 0.0);
        EXPECT_EQ(c.C->U_max, positive.U_max);
        EXPECT_EQ(c.C->Check_Error_Flags, positive.Check_Error_Flags);
    }
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&bolt, s, 0); });
    EXPECT_TRUE(Has(text, " Kombination von Abscheren und Zug: F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) = 0.613  <  1  "_cp))
        << text;
}

// Resin bearing of an injection bolt M20 10.9 in an oversize hole (EN 1993-1-8 3.6.2.2): k_s = 1 −
// 0.1·(Δd_groß − Δd) with the nominal clearance Δd = 2 mm. An enlargement of 13 mm (d_0 = 33 mm, the
// distances at least 1.2, 2.2 and 2.4 d_0) gives k_s = 1 − 1.1 = −0.1, taken as 0: no resin
// resistance, the verification is left out naming the hole, and the loaded shear stays open.
TEST(Injection_Bolt_Verification, OversizeHoleBeyondTheFactorsRange) {
    Bolt_Connection C = Injection_Bolt_In_Oversize_Hole(13.0);
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 2); });
    EXPECT_TRUE(Has(text, " übergroßes Loch  ⇒  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(Δd╬\\groß╬r-Δd) = 1-0.1╬/.╬r(13.0-2.0)"
                          " = -0.100 < 0  ⇒  ks = 0\n"_rf))
        << text;
    EXPECT_TRUE(Has(text, " F╬\\b,Rd,resin╬r = 0 (übergroßes Loch Δd╬\\groß╬r = 13.0 mm: k╬\\s╬r = 0)  ⇒  Nachweis wird"
                          " nicht geführt "_rf + Warning_Mark + "\n"))
        << text;
    EXPECT_EQ(C.results.F_b_Rd_resin, 0.0);
    EXPECT_EQ(C.results.left_out & Left_Out_Resin, Left_Out_Resin);
    EXPECT_FALSE(Has(text, "Nachweis erbracht")) << text;
}

// One symbol, one meaning: in the report of an injection bolt M20 10.9 in an oversize hole of 6 mm,
// beyond the table's 4 mm (edition 2010), Δd names the normal clearance of 2 mm alone, as
// k_s = 1 − 0.1·(Δd_groß − Δd) = 1 − 0.1·(6 − 2) = 0.600 takes it (EN 1993-1-8 3.6.2.2): the
// protocol gives the hole's own clearance as Δd_groß (d_0 = 26 mm), and the shear line names the
// table's value in words.
TEST(Injection_Bolt_Verification, DeltaDNamesTheNormalClearanceAlone) {
    Bolt_Connection C = Injection_Bolt_In_Oversize_Hole(6.0);
    const std::string protocol = Paragraph_Or_Empty([&](FILE* s) { Print_Bolt_Input(&C, s, 1); });
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 2); });
    EXPECT_TRUE(Has(protocol, " Schaftdurchmesser d = 20.0 mm,  Lochspiel Δd╬\\groß╬r = 6.0 mm  ⇒  Lochdurchmesser"
                              " d╬\\0╬r = 26.0 mm\n"_rf))
        << protocol;
    EXPECT_TRUE(Has(text, "Übergroßes Loch mit Δd╬\\groß╬r = 6.0 mm außerhalb der Tabelle (Tabellenwert 4.0 mm):"
                          " F╬\\v,Rd╬r hängt vom Loch nicht ab"_rf))
        << text;
    EXPECT_TRUE(Has(text, " übergroßes Loch  ⇒  Beiwert k╬\\s╬r = 1-0.1╬/.╬r(Δd╬\\groß╬r-Δd) = 1-0.1╬/.╬r(6.0-2.0)"
                          " = 0.600\n"_rf))
        << text;
    for (const char* other : {"Δd = 4.0"_rf, "Δd = 6.0"_rf, "Nennlochspiel"})
        EXPECT_FALSE(Has(protocol + text, other)) << other << protocol << text;
}

// Bearing of an edge bolt M20 8.8 (d_0 22 mm) with the spacing rules switched off: k_1 = 2.8·e_2/d_0
// − 1.7 is 0 at e_2 = 1.7·22/2.8 = 13.357 mm, every input of F_b,Rd = k_1·α_b·f_u·d·t/γM2 is above
// 0, and the line names the distances that give the factor 0, for plate 1 and plate 2; the loaded
// shear stays open.
TEST(Bolt_Bearing_Verification, DistancesThatGiveNoBearingFactor) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.options = Bolt_Option_Thread_In_Shear_Plane;
    C.spacing_off = 1;
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 1.7 * 22.0 / 2.8;
    C.F_v_Ed = 10000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
    for (const char* plate : {"1", "2"}) {
        EXPECT_TRUE(Has(text, std::string(" Lochleibung Blech ") + plate +
                                  ": F╬\\b,Rd╬r = 0 (α╬\\b╬r oder k aus e╬\\1╬r = 40.0 mm, p╬\\1╬r = 0.0 mm, e╬\\2╬r = 13.4 mm,"
                                  " p╬\\2╬r = 0.0 mm)  ⇒  Nachweis wird nicht geführt "_rf + Warning_Mark + "\n"))
            << text;
    }
    EXPECT_TRUE(Has(text, " " + Open_Verdict("Lochleibung Blech 1, Lochleibung Blech 2"))) << text;
}

// An angle connected by one bolt (EN 1993-1-8 3.10.3(2)): N_u,Rd = 2·(e_2 − 0.5·d_0)·t·f_u/γM2, S235
// plate of 10 mm (f_u 360 N/mm²), M20 8.8:
//   normal hole d_0 22 mm, e_2 = 11 mm = 0.5·d_0 (spacing rules off): every input is above 0 and the
//     resistance 0: left out, naming the factors;
//   oversize hole (enlargement 4 mm, d_0 = 24 mm), e_2 = 40 mm: 2·(40 − 12)·10·360/1.25 = 161280 N.
TEST(Angle_Verification, OneBoltByItsHoleAndEdgeDistance) {
    Use_Recommended_Rules();
    const struct {
        int hole_type;
        double enlargement, e_2, N_u;
        std::string line;
    } cases[] = {
        {Hole_Normal, 0.0, 11.0, 0.0,
         "Einseitig angeschlossene Winkel unter Zugbeanspruchung: N╬\\u,Rd╬r = 0 (Beiwerte der Tragfähigkeit = 0)"
         "  ⇒  Nachweis wird nicht geführt "_rf + Warning_Mark},
        {Hole_Oversize, 4.0, 40.0, 161280.0,
         "Einseitig angeschlossene Winkel unter Zugbeanspruchung: N╬\\Ed╬r = 50.0 kN  <  N╬\\u,Rd╬r = 161.28 kN  ⇒  U = 0.310"
         "  <  1  "_rf + Ok_Mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e_2);
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [&](Fastener& f) {
            f.hole_type = c.hole_type;
            f.hole_enlargement = c.enlargement;
        });
        C.options = Bolt_Option_Thread_In_Shear_Plane;
        C.Tension_Category = Tension_Category_None;
        C.spacing_off = 1;
        C.e_11 = C.e_12 = 40.0;
        C.e_21 = C.e_22 = c.e_2;
        C.angle_check = 1;
        C.n = 1;
        C.N_Ed = 50000.0;
        C.F_v_Ed = 10000.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_TRUE(Has(text, " " + c.line + "\n")) << text;
        EXPECT_NEAR(C.results.N_u_Rd, c.N_u, 0.01);
    }
}

// A utilisation above 999.999 is not shown as a number: F_v,Ed = 100000 kN on an M20 8.8 with
// F_v,Rd = 94.08 kN gives U = 1063; the closing line says that it cannot be determined, and the
// connection is not verified.
TEST(Bolt_Verification_Summary, UtilisationTooLargeToShow) {
    Use_Recommended_Rules();
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.options = Bolt_Option_Thread_In_Shear_Plane;
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 30.0;
    C.Tension_Category = Tension_Category_None;
    C.F_v_Ed = 1e8;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
    EXPECT_TRUE(Has(text, "⇒  U = 1063.794  >  1  "_rf)) << text;
    EXPECT_TRUE(Has(text, " Maximale Ausnutzung nicht ermittelbar\n")) << text;
    EXPECT_TRUE(Has(text, " " + Not_Verified)) << text;
    EXPECT_GT(C.U_max, 999.999);
}

namespace {

// An M20 (A_s 244.8 mm²) of the class between two S235 plates of 10 mm, e_1 40, e_2 30 mm, shear
// category A, no tension category, F_v,Ed = F_v,Ed,ser = 10 kN; class 10.9 as a slip-resistant set.
Bolt_Connection Shear_Joint(int strength_class, int type = Fastener_Bolt) {
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, strength_class, [&](Fastener& f) {
        f.type = type;
        f.f_b_resin = 150.0;
        f.large_width = f.slip_resistant = strength_class == Bolt_Class_10_9;
    });
    C.options = type == Fastener_Injection_Bolt ? 0 : Bolt_Option_Thread_In_Shear_Plane;
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 30.0;
    C.Tension_Category = Tension_Category_None;
    C.F_v_Ed = C.F_v_Ed_ser = 10000.0;
    return C;
}

}  // namespace

// A verification that the category asks for, switched off under load, stays open and is named:
// the shear or the bearing of a slip-resistant connection in service (category B), and the
// bearing of an injection bolt, which leaves out its resin bearing with it.
TEST(Bolt_Verification_Switches, VerificationsSwitchedOffStayOpen) {
    Use_Recommended_Rules();
    const struct {
        int strength_class, type, category;
        bool shear, bearing;
        const char* open;
    } cases[] = {
        {Bolt_Class_10_9, Fastener_Bolt, Shear_Category_B, false, true, "Abscheren"},
        {Bolt_Class_10_9, Fastener_Bolt, Shear_Category_B, true, false, "Lochleibung Blech 1, Lochleibung Blech 2"},
        {Bolt_Class_8_8, Fastener_Injection_Bolt, Shear_Category_A, true, false,
         "Lochleibung Blech 1, Lochleibung Blech 2, Lochleibung des Injektionsharzes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        Bolt_Connection C = Shear_Joint(c.strength_class, c.type);
        C.Shear_Category = c.category;
        C.shear_check = c.shear;
        C.bearing_check = c.bearing;
        // The force in service of category B: in category A no check takes it.
        if (c.category != Shear_Category_B) C.F_v_Ed_ser = 0.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_TRUE(Has(text, " " + Open_Verdict(c.open))) << text;
        EXPECT_EQ(Has(text, "Abscheren:"), c.shear) << text;
        EXPECT_EQ(Has(text, "Lochleibung Blech 1:"), c.bearing) << text;
        EXPECT_FALSE(Has(text, "Lochleibung des Injektionsharzes:")) << text;
    }
}

// A utilisation up to 0.001 above 1 counts as 1 in the interaction of shear and tension
// (EN 1993-1-8 Table 3.4), a larger one does not. F_v,Rd = 0.6·800·244.8/1.25 = 94003.2 N,
// F_t,Ed = 0: U = 94050/94003.2 = 1.0005 → 1.000 (ok); 94100/94003.2 = 1.00103 (not ok).
TEST(Bolt_Interaction, UtilisationJustAboveOneCountsAsOne) {
    Use_Recommended_Rules();
    const struct {
        double F_v;
        std::string line;
    } cases[] = {
        {94050.0, "= 1.000  ≤  1  "_rf + Ok_Mark},
        {94100.0, "= 1.001  >  1  "_rf + Not_Ok_Mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.F_v);
        Bolt_Connection C = Shear_Joint(Bolt_Class_8_8);
        C.Tension_Category = Tension_Category_D;
        C.bearing_check = 0;
        C.F_v_Ed = c.F_v;
        C.F_t_Ed = 0.0;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Paragraph_Or_Empty([&](FILE* s) { Verify_Bolt_Connection(&C, s, 0); });
        EXPECT_TRUE(Has(text, " Kombination von Abscheren und Zug: F╬\\v,Ed╬r/F╬\\v,Rd╬r + F╬\\t,Ed╬r/(1.4╬/.╬rF╬\\t,Rd╬r) "_cp +
                                  c.line + "\n"))
            << text;
    }
}
