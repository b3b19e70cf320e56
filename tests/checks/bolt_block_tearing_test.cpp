#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/bolt_resistances.h"
#include "checks/bolt_test_support.h"
#include "frame/code_edition.h"
#include "report/paragraph_writer.h"

namespace {


double Block(int symmetric, double A_nt, double A_nv, double A_gv, FILE* s = nullptr, int level = 0,
             double gamma_M0 = 1.0, double gamma_M2 = 1.25, int edition = Code_Edition_2010) {
    return Compute_Block_Tearing_Resistance(symmetric, 1.0, A_nt, A_nv, A_gv, 235.0, 360.0, gamma_M0, gamma_M2, s, level, edition);
}

}  // namespace

// EN 1993-1-8 3.10.2 (edition 0): V_eff,Rd = k f_u A_nt/γM2 + f_y A_nv/(√3 γM0), k = 1 or 0.5.
// A_nt 1000, A_nv 2000 mm², S235: 288000 + 271354.6 = 559354.6 N; eccentric 415354.6 N.
TEST(Compute_Block_Tearing_Resistance, Edition2010) {
    Use_Recommended_Rules();
    EXPECT_EQ(Paragraph_Or_Empty([](FILE* s) { EXPECT_NEAR(Block(1, 1000.0, 2000.0, 3000.0, s, 2), 559354.63, 0.01); }),
              Para_Lines(" symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                    " Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r + (A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r) / γ╬\\M0╬r"
                    " = 559.35 kN\n"
                    "   A╬\\nt╬r = 1000.0 mm²,  A╬\\nv╬r = 2000.0 mm²,  f╬\\u╬r = 360.0 N/mm²,  f╬\\y╬r = 235.0 N/mm²\n"_rf));
    EXPECT_EQ(Paragraph_Or_Empty([](FILE* s) { EXPECT_NEAR(Block(0, 1000.0, 2000.0, 0.0, s, 1), 415354.63, 0.01); }),
              Para_Lines(" Zug-Schubwiderstand V╬\\eff,Rd╬r = (0.5╬/.╬rA╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r + (A╬\\nv╬r╬/.╬rf╬\\y╬r/3╬/1/2╬r)"
                    " / γ╬\\M0╬r = 415.35 kN\n"_rf));
    // Tension alone counts as symmetric: 1000·360/1.25 = 288000 N, also for an eccentric group.
    EXPECT_EQ(Paragraph_Or_Empty([](FILE* s) { EXPECT_NEAR(Block(0, 1000.0, 0.0, 0.0, s, 2), 288000.0, 1e-6); }),
              Para_Lines(" symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                    " Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 288.00 kN,"
                    "  A╬\\nt╬r = 1000.0 mm²,  f╬\\u╬r = 360.0 N/mm²\n"_rf));
    // The areas are multiplied by t.
    EXPECT_NEAR(Compute_Block_Tearing_Resistance(1, 10.0, 100.0, 200.0, 0.0, 235.0, 360.0, 1.0, 1.25, nullptr, 2, Code_Edition_2010),
                559354.63, 0.01);
    EXPECT_EQ(Block(1, 0.0, 0.0, 3000.0), 0.0);   // without A_nt and A_nv nothing is verified
    EXPECT_EQ(Paragraph_Or_Empty([](FILE* s) { EXPECT_EQ(Block(1, 1000.0, 2000.0, 0.0, s, 1, 0.0), -1.0); }),
              Para_Lines(" V╬\\eff,Rd╬r nicht ermittelbar "_cp + Error_Mark + "\n"));
    EXPECT_EQ(Block(1, 1000.0, 2000.0, 0.0, nullptr, 0, 1.0, 0.0), -1.0);
}

// Code_Edition 1: V_eff,Rd = (k f_u A_nt + min(f_y A_gv, f_u A_nv)/√3)/γM2. A_gv 3000 mm²:
// (360000 + min(705000, 720000)/√3)/1.25 = 613625.6 N; without shear areas pure tension.
TEST(Compute_Block_Tearing_Resistance, Edition2025) {
    Use_Recommended_Rules();
    EXPECT_EQ(Paragraph_Or_Empty([](FILE* s) { EXPECT_NEAR(Block(1, 1000.0, 2000.0, 3000.0, s, 2, 0.0, 1.25, Code_Edition_2025), 613625.55, 0.01); }),
              Para_Lines(" symmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                    " Zug-Schubwiderstand V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r + min(A╬\\gv╬r╬/.╬rf╬\\y╬r, A╬\\nv╬r╬/.╬rf╬\\u╬r)/3╬/1/2╬r)"
                    " / γ╬\\M2╬r = 613.63 kN\n"
                    "   A╬\\nt╬r = 1000.0 mm²,  A╬\\nv╬r = 2000.0 mm²,  A╬\\gv╬r = 3000.0 mm²,  f╬\\u╬r = 360.0 N/mm²,"
                    "  f╬\\y╬r = 235.0 N/mm²\n"_rf));
    EXPECT_EQ(Paragraph_Or_Empty([](FILE* s) { EXPECT_NEAR(Block(1, 1000.0, 0.0, 0.0, s, 1, 1.0, 1.25, Code_Edition_2025), 288000.0, 1e-6); }),
              Para_Lines(" Zugwiderstand (ohne Schubanteil) V╬\\eff,Rd╬r = (A╬\\nt╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 288.00 kN\n"_rf));
    EXPECT_NEAR(Block(0, 1000.0, 2000.0, 3000.0, nullptr, 0, 1.0, 1.25, Code_Edition_2025), (180000.0 + 705000.0 / std::sqrt(3.0)) / 1.25, 1e-6);
    EXPECT_EQ(Block(1, 0.0, 0.0, 0.0, nullptr, 0, 1.0, 1.25, Code_Edition_2025), 0.0);
}

// EN 1993-1-8:2005 3.10.3(2), Table 3.8, under both editions, each line with its clause. One bolt:
// 2 (e_2 - 0.5 d_0) t f_u/γM2 = 2·19·10·360/1.25 = 109440 N. Two bolts at p_1 = 3.75 d_0: β_2 = 0.55,
// three bolts β_3 = 0.6; A_net 600 mm².
TEST(Compute_Angle_Net_Section_Resistance, Angles) {
    auto angle = [](int n, double p_1, FILE* s, int level, int block = 0) {
        return Compute_Angle_Net_Section_Resistance(n, 40.0, p_1, 30.0, 22.0, 10.0, 600.0, 235.0, 360.0, 1.25, block, s,
                                                    level, Code_Edition_2010);
    };
    for (int edition : {0, 1}) {
        Use_Recommended_Rules();
        EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { EXPECT_NEAR(angle(1, 60.0, s, 2), 109440.0, 1e-6); }),
                  Para_Lines(" Tragfähigkeit N╬\\u,Rd╬r = (2╬/.╬r(e╬\\2╬r-0.5╬/.╬rd╬\\0╬r)╬/.╬rt╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 109.44 kN,"
                        "  f╬\\u╬r = 360.0 N/mm²  (EN 1993-1-8:2005, 3.10.3(2))\n"_rf))
            << edition;
        EXPECT_NEAR(angle(3, 0.0, nullptr, 0), 109440.0, 1e-6);   // no spacing: as one bolt
        EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { EXPECT_NEAR(angle(2, 82.5, s, 2), 0.55 * 600 * 360 / 1.25, 1e-6); }),
                  Para_Lines(" Abminderungsbeiwert β╬\\2╬r = 0.55 für p╬\\1╬r = 82.5 mm\n"
                        " Tragfähigkeit N╬\\u,Rd╬r = (β╬\\2╬r╬/.╬rA╬\\net,L╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 95.04 kN,"
                        "  f╬\\u╬r = 360.0 N/mm²  (EN 1993-1-8:2005, 3.10.3(2), Tab. 3.8)\n"_rf))
            << edition;
        EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { EXPECT_NEAR(angle(3, 82.5, s, 1), 0.6 * 600 * 360 / 1.25, 1e-6); }),
                  Para_Lines(" Tragfähigkeit N╬\\u,Rd╬r = (β╬\\3╬r╬/.╬rA╬\\net,L╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 103.68 kN"
                        "  (EN 1993-1-8:2005, 3.10.3(2), Tab. 3.8)\n"_rf))
            << edition;
        // Outside the range: 0.4 and 0.7 for two bolts, 0.5 and 0.7 for three.
        EXPECT_NEAR(angle(2, 40.0, nullptr, 0), 0.4 * 600 * 360 / 1.25, 1e-6);
        EXPECT_NEAR(angle(2, 120.0, nullptr, 0), 0.7 * 600 * 360 / 1.25, 1e-6);
        EXPECT_NEAR(angle(4, 40.0, nullptr, 0), 0.5 * 600 * 360 / 1.25, 1e-6);
        EXPECT_EQ(
            Compute_Angle_Net_Section_Resistance(2, 40.0, 60.0, 30.0, 22.0, 10.0, 600.0, 235.0, 360.0, 0.0, 0, nullptr, 0, edition),
            -1.0);
    }
    // The edition of 2010 has no block tearing of the leg in this check.
    Use_Recommended_Rules();
    EXPECT_NEAR(angle(3, 82.5, nullptr, 0, 1), 0.6 * 600 * 360 / 1.25, 1e-6);
}

// Edition 2025 takes the same effective net section: three bolts at p_1 = 60 mm = 2.73 d_0 give
// β_3 = 0.5 + 0.2·(60 - 55)/(110 - 55) = 0.518, N_net,Rd = 0.518·600·360/1.25 = 89541.8 N (a flat
// 0.75·A_net·f_u/γM2 = 129600 N would be 45 % more). With block tearing of the leg, an eccentric
// group (0.5·A_nt), t 10: A_nt = (30 - 11)·10 = 190, A_nv = (40 + 2·(60 - 22) - 11)·10 = 1050,
// A_gv = (40 + 2·60)·10 = 1600 mm²; V_eff,Rd = (0.5·190·360 + min(1600·235, 1050·360)/√3)/1.25
// = 201027.0 N: the net section governs.
TEST(Compute_Angle_Net_Section_Resistance, Edition2025WithBlockTearing) {
    Use_Recommended_Rules();
    auto angle = [](FILE* s, int level, int block) {
        return Compute_Angle_Net_Section_Resistance(3, 40.0, 60.0, 30.0, 22.0, 10.0, 600.0, 235.0, 360.0, 1.25, block, s,
                                                    level, Code_Edition_2025);
    };
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { EXPECT_NEAR(angle(s, 1, 0), 89541.82, 0.01); }),
              Para_Lines(" Tragfähigkeit N╬\\u,Rd╬r = (β╬\\3╬r╬/.╬rA╬\\net,L╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 89.54 kN"
                    "  (EN 1993-1-8:2005, 3.10.3(2), Tab. 3.8)\n"_rf));
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { EXPECT_NEAR(angle(s, 2, 1), 89541.82, 0.01); }),
              Para_Lines(" Abminderungsbeiwert β╬\\3╬r = 0.52 für p╬\\1╬r = 60.0 mm\n"
                    " Nettoquerschnitt N╬\\net,Rd╬r = (β╬\\3╬r╬/.╬rA╬\\net,L╬r╬/.╬rf╬\\u╬r) / γ╬\\M2╬r = 89.54 kN,"
                    "  f╬\\u╬r = 360.0 N/mm²  (EN 1993-1-8:2005, 3.10.3(2), Tab. 3.8)\n"
                    " Blockversagen: Schraubengruppe unter exzentrischer Belastung\n"
                    " Zug-Schubwiderstand V╬\\eff,Rd╬r = (0.5╬/.╬rA╬\\nt╬r╬/.╬rf╬\\u╬r + min(A╬\\gv╬r╬/.╬rf╬\\y╬r,"
                    " A╬\\nv╬r╬/.╬rf╬\\u╬r)/3╬/1/2╬r) / γ╬\\M2╬r = 201.03 kN\n"
                    "   A╬\\nt╬r = 190.0 mm²,  A╬\\nv╬r = 1050.0 mm²,  A╬\\gv╬r = 1600.0 mm²,  f╬\\u╬r = 360.0 N/mm²,"
                    "  f╬\\y╬r = 235.0 N/mm²\n"
                    " Tragfähigkeit N╬\\u,Rd╬r = min(N╬\\net,Rd╬r, V╬\\eff,Rd╬r) = 89.54 kN\n"_rf));
    // A shorter leg lets block tearing govern: e_1 20, p_1 30 (β_3 = 0.5: 86400 N), e_2 15, t 4:
    // A_nt = 16, A_nv = 100, A_gv = 320 mm², V_eff,Rd = (0.5·16·360 + min(320·235, 100·360)/√3)/1.25
    // = 18931.7 N.
    EXPECT_NEAR(Compute_Angle_Net_Section_Resistance(3, 20.0, 30.0, 15.0, 22.0, 4.0, 600.0, 235.0, 360.0, 1.25, 1, nullptr,
                                                     0, Code_Edition_2025),
                18931.69, 0.01);
}

// The two group sums, which no verification calls.
TEST(Fastener_Groups, SlipAndShearTensionSums) {
    Use_Recommended_Rules();
    OLI_Reset_Paragraph_Format();
    const double slip[] = {50000.0, 60000.0, 70000.0};
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Slip_Resistance(3, slip, s, 1); }),
              Para_Lines(" Verbindungsmittelgruppe mit 3 Verbindungsmitteln (gleitfest)\n"));
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Slip_Resistance(1, slip, s, 2); }), "");
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Slip_Resistance(3, nullptr, s, 2); }), "");
    EXPECT_NE(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Slip_Resistance(3, slip, s, 2); })
                  .find(" gleitfest:  ΣF╬\\t,Rd╬r = ΣF╬\\s,Rd,i╬r = 180.00 kN\n"_rf),
              std::string::npos);

    // Shear: each F_v,Rd at least 0.8 F_b,Rd (S235 under edition 1) allows plastic redistribution:
    // Σ min = 40 + 50 + 45 = 135 kN; otherwise 3·40 = 120 kN. Tension: Σ 210 kN or 3·60 = 180 kN.
    const double F_b[] = {40000.0, 60000.0, 45000.0}, F_v[] = {50000.0, 50000.0, 50000.0};
    const double F_t[] = {60000.0, 70000.0, 80000.0};
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Resistance(3, 235.0, F_b, F_v, F_t, 1, s, 2, Code_Edition_2025); }),
              Para_Lines(" Verbindungsmittelgruppe mit 3 Verbindungsmitteln\n"
                    " plastische Umverteilung:  ΣF╬\\v,Rd╬r = Σmin(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) = 135.00 kN\n"
                    " Tragfähigkeit:  ΣF╬\\v,Rd╬r = 135.00 kN\n"
                    " plastische Umverteilung:  ΣF╬\\t,Rd╬r = ΣF╬\\t,Rd,i╬r = 210.00 kN\n"_rf));
    const double weak_F_v[] = {50000.0, 40000.0, 50000.0};   // 40 < 0.8·60
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Resistance(3, 235.0, F_b, weak_F_v, F_t, 1, s, 1, Code_Edition_2025); }),
              Para_Lines(" Verbindungsmittelgruppe mit 3 Verbindungsmitteln\n"
                    " elastische Verteilung:  ΣF╬\\v,Rd╬r = min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)╬/.╬rn╬\\s╬r = 120.00 kN\n"
                    " Tragfähigkeit ΣF╬\\v,Rd╬r = 120.00 kN\n"
                    " elastische Verteilung:  ΣF╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)╬/.╬rn╬\\s╬r = 180.00 kN\n"_rf));
    // High-strength steel (c = 1) asks F_v ≥ F_b: 50 < 60 keeps the distribution elastic.
    EXPECT_NE(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Resistance(3, 690.0, F_b, F_v, nullptr, 1, s, 1, Code_Edition_2025); })
                  .find("elastische Verteilung"),
              std::string::npos);
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Resistance(3, 235.0, nullptr, F_v, nullptr, 1, s, 2, Code_Edition_2025); }), "");
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Fastener_Group_Resistance(3, 235.0, F_b, F_v, F_t, 1, s, 0, Code_Edition_2025); }), "");
}
