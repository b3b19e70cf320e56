#include "checks/weld_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/weld_test_support.h"
#include "checks/weld_verification.h"
#include "report/report_capture.h"
#include "text/stream_print.h"

using namespace weld_text;

namespace {

constexpr int S355 = 2, S620 = 33, S690 = 34;

}   // namespace

TEST(Compute_Simplified_Weld_Resistance, S235FilletWeld) {
    // f_vw,d = 360/√3 / (0.8·1.25) = 207.8 N/mm² (EN 1993-1-8 (4.4)); F_w,Rd = 207.8·4 = 831.4 kN/m.
    Weld_Fixture F;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Compute_Simplified_Weld_Resistance(F.c, f, 2), 0); }),
              Para_Head +
                  " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 207.8 N/mm²,  β╬\\w╬r "
                  "= 0.80,"
                  "  f╬\\u╬r = 360.0 N/mm² (Blech 1)\n"
                  " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 831.38 kN/m\n"_rf +
                  Para_End);
    EXPECT_NEAR(F.c.results.f_vw_d, 207.846, 0.001);
    EXPECT_NEAR(F.c.results.F_w_Rd, 831384.4, 0.1);
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Simplified_Weld_Resistance(F.c, f, 1); }),
              Para_Head +
                  " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 831.38 kN/m,  "
                  "f╬\\vw,d╬r = 207.8 N/mm²,  a = 4.0 mm\n"_cp +
                  Para_End);

    // Without a partial factor the resistance cannot be determined.
    F.factors.gamma_M[Gamma_M2] = 0.0;
    EXPECT_EQ(Compute_Simplified_Weld_Resistance(F.c, nullptr, 0), 1);
    EXPECT_LT(F.c.results.F_w_Rd, -0.001);
}

// β_w of an S420 N/NL plate under edition 2010: 1.0 of EN 1993-1-8:2005 Table 4.1, or the German
// annex's 0.88, named on its line: f_vw,d = 520/√3/(0.88·1.25) = 272.9 N/mm² (240.2 N/mm² with 1.0).
TEST(Compute_Weld_Design_Shear_Strength, GermanAnnexCorrelationFactorNamed) {
    constexpr int S420 = 6;
    for (const int german : {1, 0}) {
        Weld_Fixture F(10, 10);
        NAD_Get_EC3()->variant = german;
        F.Set_Grade(S420);
        EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Weld_Design_Shear_Strength(F.c, f); }),
                  Para_Head +
                      Format_Text(" Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = %.1lf N/mm²,"
                                  "  β╬\\w╬r = %s,  f╬\\u╬r = 520.0 N/mm² (Blech 1)\n"_rf,
                                  520.0 / std::sqrt(3.0) / ((german ? 0.88 : 1.0) * 1.25), german ? "0.88 (NA-DE)" : "1.00") +
                      Para_End);
    }
}

TEST(Compute_Weld_Design_Shear_Strength, GoverningPlateAndGermanAnnexBand) {
    struct Case {
        const char* name;
        int na_de;
        double t2;
        double f_vw_d;
        int plate;
    };
    // Plate 1 S 355, 10 mm (f_u 490); plate 2 S 355 of 50 mm has the design f_u 470 and governs.
    const Case cases[] = {
        {"recommended", 0, 50, 470 / std::sqrt(3.0) / (0.9 * 1.25), 2},
        {"NA-DE band up to 40 mm", 1, 50, 490 / std::sqrt(3.0) / (0.9 * 1.25), 2},
        {"equal plates", 1, 10, 490 / std::sqrt(3.0) / (0.9 * 1.25), 1},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(10, k.t2);
        F.Set_Grade(S355);
        NAD_Get_EC3()->variant = k.na_de;
        const std::string text = Paragraph_Of([&](FILE* f) { Compute_Weld_Design_Shear_Strength(F.c, f); });
        EXPECT_NEAR(F.c.results.f_vw_d, k.f_vw_d, 1e-9) << k.name;
        // The plate that governs, and the German annex where its band rule gave the value.
        const bool band = k.na_de && k.t2 > 40.0;
        EXPECT_NE(text.find(Format_Text("(Blech %d%s)", k.plate, band ? ", NA-DE" : "")), std::string::npos) << k.name;
    }
    // The printed values of the annex case: 490/√3/1.125 = 251.5 N/mm², the f_u named as the annex's.
    Weld_Fixture F(10, 50);
    F.Set_Grade(S355);
    NAD_Get_EC3()->variant = 1;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Weld_Design_Shear_Strength(F.c, f); }),
              Para_Head +
                  " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 251.5 N/mm²,  β╬\\w╬r "
                  "= 0.90,"
                  "  f╬\\u╬r = 490.0 N/mm² (Blech 2, NA-DE)\n"_rf +
                  Para_End);
}

// A plate whose grade or own values give no β_w (S350 MC under the 2025 edition, own values without
// one) takes a stand-in, and every line that prints β_w says why, at levels 1 and 2 and on each road
// of the weld strengths: the shear strength, the simplified and the directional method, the plug
// weld and the T-stub's web weld. 1.0 is the largest factor of EN 1993-1-8:2005 Table 4.1; under the
// 2025 edition a steel of f_u 770 N/mm² takes 1.10, the factor of the grades up to its strength
// (S690 Q/QL/QL1, S650 MC). Hand values: S350 MC f_u 430: f_vw,d = 430/√3/(1.0·1.25) = 198.6 N/mm²,
// F_w,Rd = 198.6·4 = 794.43 kN/m, f_1w,d = 430/1.25 = 344.0 N/mm²; plug d = l = 20 mm:
// A_w = 20·π·20/4 = 314.16 mm², F_w,Rd = 198.6·314.16/20 = 3119.73 kN/m; own f_u 770:
// f_1w,d = 770/(1.10·1.25) = 560.0 N/mm² (2025), 770/1.25 = 616.0 N/mm² (2010).
TEST(Compute_Weld_Design_Shear_Strength, GradeWithoutCorrelationFactor) {
    constexpr int S350_MC = 36;
    const std::string table_4_1 = " (Blech 1 ohne Korrelationsbeiwert  ⇒  größter Wert der EN 1993-1-8:2005 Tabelle 4.1,"
                                  " auf der sicheren Seite)"_rf;
    const std::string flange_4_1 = " (T-Stummelflansch ohne Korrelationsbeiwert  ⇒  größter Wert der EN 1993-1-8:2005"
                                   " Tabelle 4.1, auf der sicheren Seite)"_rf;
    const std::string shear = " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = "_rf;
    const std::string bed_1 = " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = "_rf;
    enum class Road { Shear, Simplified, Directional, Plug, T_Stub };
    struct Case {
        const char* name;
        int edition;
        bool own_770;   // own values f_y 690, f_u 770 without β_w; else S350 MC
        Road road;
        int detail;
        std::string line;
    };
    const Case cases[] = {
        {"shear strength", 1, false, Road::Shear, 2,
         shear + "198.6 N/mm²,  β╬\\w╬r = 1.00"_rf + table_4_1 + ",  f╬\\u╬r = 430.0 N/mm² (Blech 1)\n"_cp},
        {"simplified, level 1", 1, false, Road::Simplified, 1,
         " Tragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬ra = 794.43 kN/m,  f╬\\vw,d╬r = 198.6 N/mm²,"
         "  a = 4.0 mm,  β╬\\w╬r = 1.00"_rf + table_4_1 + "\n"},
        {"directional, level 2", 1, false, Road::Directional, 2,
         bed_1 + "344.0 N/mm²,  f╬\\u╬r = 430.0 N/mm²,  β╬\\w╬r = 1.00"_rf + table_4_1 + "\n"},
        {"directional, level 1", 1, false, Road::Directional, 1, bed_1 + "344.0 N/mm²,  β╬\\w╬r = 1.00"_rf + table_4_1 + "\n"},
        {"plug, level 1", 1, false, Road::Plug, 1,
         " Tragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = f╬\\vw,d╬r╬/.╬rA╬\\w╬r/l╬\\eff╬r = 3119.73 kN/m,"
         "  f╬\\vw,d╬r = 198.6 N/mm²,  l╬\\eff╬r = 20.0 mm,  β╬\\w╬r = 1.00"_rf + table_4_1 + "\n"},
        {"T-stub, level 2", 1, false, Road::T_Stub, 2,
         shear + "198.6 N/mm²,  f╬\\u╬r = 430.0 N/mm²,  β╬\\w╬r = 1.00"_rf + flange_4_1 + "\n"},
        {"T-stub, level 1", 1, false, Road::T_Stub, 1, shear + "198.6 N/mm²,  β╬\\w╬r = 1.00"_rf + flange_4_1 + "\n"},
        {"own values, 2025", 1, true, Road::Directional, 2,
         bed_1 + "560.0 N/mm²,  f╬\\u╬r = 770.0 N/mm²,  β╬\\w╬r = 1.10 (Blech 1 ohne Korrelationsbeiwert  ⇒  größter Wert"
                 " der Stahlsorten mit f╬\\u╬r ≤ 770.0 N/mm² nach EN 1993-1-8:2024, auf der sicheren Seite)\n"_rf},
        {"own values, 2010", 0, true, Road::Directional, 2,
         bed_1 + "616.0 N/mm²,  f╬\\u╬r = 770.0 N/mm²,  β╬\\w╬r = 1.00"_rf + table_4_1 + "\n"},
    };
    for (const Case& c : cases) {
        Weld_Fixture F;
        F.c.context.edition = c.edition;
        if (c.own_770) {
            for (Plate* p : {&F.c.plate1, &F.c.plate2}) {
                p->material.own_values = 1;
                for (Strength_Band& band : p->material.band) band = {690.0, 770.0};
                p->material.beta_w = 0.0;
            }
            F.Derive_Materials();
        } else {
            F.Set_Grade(S350_MC);
        }
        ASSERT_DOUBLE_EQ(F.c.plate1.material.beta_w, 0.0) << c.name;
        F.c.context.verification = 0;
        const std::string text = Paragraph_Of([&](FILE* f) {
            switch (c.road) {
                case Road::Shear: Compute_Weld_Design_Shear_Strength(F.c, f); break;
                case Road::Simplified:
                    F.c.flags = 0;
                    Compute_Simplified_Weld_Resistance(F.c, f, c.detail);
                    break;
                case Road::Directional:
                    F.c.flags = Weld_Flag_Directional;
                    Verify_Fillet_Weld(F.c, f, c.detail, "");
                    break;
                case Road::Plug:
                    F.c.weld.type = Weld_Plug;
                    F.c.weld.a = 10.0;
                    F.c.weld.d = F.c.weld.l = 20.0;
                    Verify_Weld_Connection(F.c, f, c.detail, "");
                    break;
                case Road::T_Stub: Compute_Weld_Shear_Strength(F.c.plate1, F.c.plate2, 0.0, 1.25, f, c.detail, c.edition); break;
            }
        });
        EXPECT_NE(text.find(c.line), std::string::npos) << c.name << "\n" << text;
    }

    // The strengths themselves, never divided by 0.
    Weld_Fixture F;
    F.c.context.edition = Code_Edition_2025;
    F.Set_Grade(S350_MC);
    EXPECT_NEAR(Compute_Fillet_Weld_Strength(F.c.plate1, F.c.plate2, 0.0, 1.25, nullptr, 0, Code_Edition_2025), 344.0, 1e-9);
    EXPECT_NEAR(Compute_Weld_Shear_Strength(F.c.plate1, F.c.plate2, 0.0, 1.25, nullptr, 0, Code_Edition_2025), 430 / std::sqrt(3.0) / 1.25,
                1e-9);
    // A plate with its own β_w names no stand-in.
    F.Set_Grade(S355);
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Weld_Design_Shear_Strength(F.c, f); }).find("ohne Korrelationsbeiwert"),
              std::string::npos);
}

TEST(Verify_Fillet_Weld, HighStrengthSteelWithHighStrengthFiller) {
    struct Case {
        const char* name;
        int own;
        double f_u_FM;
        double f_u_mod, beta_w;
    };
    // S 690 plates of 50 mm: f_u = 710 N/mm²; f_u,mod = 0.25 f_u + 0.75 f_u,FM (EN 1993-1-8:2024).
    const Case cases[] = {
        {"G69", 0, 0.0, 0.25 * 710 + 0.75 * 770, 1.09},
        {"own 800", 1, 800.0, 0.25 * 710 + 0.75 * 800, 1.19},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(50, 50);
        F.c.context.edition = Code_Edition_2025;   // the high-strength grades
        F.Set_Grade(S690);
        F.c.weld.high_strength_filler = 1;
        F.c.weld.filler_index = 2;
        F.c.weld.own_strength = k.own;
        F.c.weld.f_u_FM = k.f_u_FM;
        F.c.context.verification = 0;
        Verify_Fillet_Weld(F.c, nullptr, 1, "");
        EXPECT_NEAR(F.c.results.f_1w_d, k.f_u_mod / (k.beta_w * 1.25), 1e-9) << k.name;
        EXPECT_NEAR(F.c.results.f_2w_d, 0.9 * k.f_u_mod / 1.25, 1e-9) << k.name;
        Compute_Weld_Design_Shear_Strength(F.c, nullptr);
        EXPECT_NEAR(F.c.results.f_vw_d, k.f_u_mod / std::sqrt(3.0) / (k.beta_w * 1.25), 1e-9) << k.name;
    }
    // The strength lines with the filler: 755/(1.09·1.25) = 554.1, 0.9·755/1.25 = 543.6 N/mm².
    Weld_Fixture F(50, 50);
    F.c.context.edition = Code_Edition_2025;   // the high-strength grades
    F.Set_Grade(S690);
    F.c.weld.high_strength_filler = 1;
    F.c.weld.filler_index = 2;
    F.c.context.verification = 0;
    EXPECT_EQ(
        Paragraph_Of([&](FILE* f) { Verify_Fillet_Weld(F.c, f, 2, ""); }),
        Para_Head +
            " Bedingung 1:\n"
            " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u,mod╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 554.1 N/mm²\n"
            "   f╬\\u,mod╬r = 0.25╬/.╬rf╬\\u╬r+0.75╬/.╬rf╬\\u,FM╬r = 755.0 N/mm²"
            " (modifizierte Zugfestigkeit, EN 1993-1-8:2024),\n"
            "   f╬\\u╬r = 710.0 N/mm² (Blech 1),  f╬\\u,FM╬r = 770.0 N/mm²,  β╬\\w╬r = 1.09 (Schweißzusatz)\n"
            " Bedingung 2:\n"
            " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u,mod╬r / γ╬\\M2╬r = 543.6 N/mm²,"
            "  f╬\\u,mod╬r = 755.0 N/mm²\n"_rf +
            Para_End);
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Verify_Fillet_Weld(F.c, f, 0, ""); }),
              Para_Head +
                  " Tragfähigkeiten einer Schweißnaht:  f╬\\1w,d╬r = 554.1 N/mm², f╬\\2w,d╬r = 543.6 N/mm²\n"_cp +
                  Para_End);

    // Without the filler switch the plate governs: 710/(1.10·1.25) = 516.4 N/mm².
    F.c.weld.high_strength_filler = 0;
    Verify_Fillet_Weld(F.c, nullptr, 0, "");
    EXPECT_NEAR(F.c.results.f_1w_d, 710 / (1.10 * 1.25), 1e-9);
}

// Under the edition of 2005 a filler of a high-strength plate counts only where it lowers a
// strength: each strength takes the smaller of the plate's rule and the filler's rule f_u,mod =
// 0.25·f_u + 0.75·f_u,FM with the filler's β_w, and its line says which governs. S460 N/NL plates
// of 10 mm (f_u 540 N/mm², β_w 1.0 of Table 4.1), γM2 1.25:
//   G46 (530, β_w 0.85): f_u,mod = 532.5; 532.5/0.85 = 626.5 > 540: the plate governs f_1w,d =
//     540/1.25 = 432.0 and f_vw,d = 540/√3/1.25 = 249.4; 532.5 < 540: the filler governs f_2w,d =
//     0.9·532.5/1.25 = 383.4 (the plate alone: 388.8).
//   own 420 (β_w 0.89): f_u,mod = 450.0; 450/0.89 = 505.6 < 540: f_1w,d = 404.5, f_vw,d =
//     450/(√3·0.89·1.25) = 233.5, f_2w,d = 0.9·450/1.25 = 324.0, all by the filler.
//   G89 (940, β_w 1.19): f_u,mod = 840.0; 840/1.19 = 705.9 and 840 both above the plate's: the
//     plate governs every strength, the filler never raises one.
// The edition of 2025 takes the filler's rule itself, its modified strength named as such: S460 N/NL
// there has β_w 0.85, G46 the same.
TEST(Verify_Fillet_Weld, HighStrengthFillerLowersButNeverRaisesUnderTheEditionOf2005) {
    constexpr int S460_N = 7;
    struct Case {
        const char* name;
        int filler, own;
        double f_u_FM;
        double f_1w_d, f_2w_d, f_vw_d;
    };
    const Case cases[] = {
        {"G46", 1, 0, 0.0, 432.0, 0.9 * 532.5 / 1.25, 540.0 / std::sqrt(3.0) / 1.25},
        {"own 420", 0, 1, 420.0, 450.0 / 0.89 / 1.25, 0.9 * 450.0 / 1.25, 450.0 / std::sqrt(3.0) / (0.89 * 1.25)},
        {"G89", 3, 0, 0.0, 432.0, 0.9 * 540.0 / 1.25, 540.0 / std::sqrt(3.0) / 1.25},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(10, 10);
        F.Set_Grade(S460_N);
        ASSERT_DOUBLE_EQ(F.c.plate1.material.beta_w, 1.0);
        F.c.weld.high_strength_filler = 1;
        F.c.weld.filler_index = k.filler;
        F.c.weld.own_strength = k.own;
        F.c.weld.f_u_FM = k.f_u_FM;
        F.c.context.verification = 0;
        Verify_Fillet_Weld(F.c, nullptr, 0, "");
        EXPECT_NEAR(F.c.results.f_1w_d, k.f_1w_d, 1e-9) << k.name;
        EXPECT_NEAR(F.c.results.f_2w_d, k.f_2w_d, 1e-9) << k.name;
        Compute_Weld_Design_Shear_Strength(F.c, nullptr);
        EXPECT_NEAR(F.c.results.f_vw_d, k.f_vw_d, 1e-9) << k.name;
        // The T-stub's web weld takes a given filler strength by the same rule.
        const double f_u_FM = Get_Filler_Metal_Strength(k.own, k.filler, k.f_u_FM);
        EXPECT_NEAR(Compute_Fillet_Weld_Strength(F.c.plate1, F.c.plate2, f_u_FM, 1.25, nullptr, 0, Code_Edition_2010), k.f_1w_d, 1e-9)
            << k.name;
        EXPECT_NEAR(Compute_Weld_Shear_Strength(F.c.plate1, F.c.plate2, f_u_FM, 1.25, nullptr, 0, Code_Edition_2010), k.f_vw_d, 1e-9)
            << k.name;
    }

    // The lines: the rule as the smaller of both, which governs, and the filler's values.
    Weld_Fixture F(10, 10);
    F.Set_Grade(S460_N);
    F.c.weld.high_strength_filler = 1;
    F.c.weld.filler_index = 1;   // G46
    F.c.context.verification = 0;
    const std::string G46_Filler_Line =
        "   f╬\\u,mod╬r = 0.25╬/.╬rf╬\\u╬r+0.75╬/.╬rf╬\\u,FM╬r = 532.5 N/mm²,  f╬\\u,FM╬r = 530.0 N/mm²,"
        "  β╬\\w,FM╬r = 0.85 (Schweißzusatz)\n"_rf;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Verify_Fillet_Weld(F.c, f, 2, ""); }),
              Para_Head +
                  " Bedingung 1:\n"
                  " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / γ╬\\M2╬r"
                  " = 432.0 N/mm² (Blech maßgebend),  f╬\\u╬r = 540.0 N/mm²,  β╬\\w╬r = 1.00 (Blech 1)\n"_rf +
                  G46_Filler_Line +
                  " Bedingung 2:\n"
                  " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rmin(f╬\\u╬r, f╬\\u,mod╬r) / γ╬\\M2╬r"
                  " = 383.4 N/mm² (Schweißzusatz maßgebend),  f╬\\u╬r = 540.0 N/mm² (Blech 1),  f╬\\u,mod╬r = 532.5 N/mm²\n"_rf +
                  Para_End);
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Verify_Fillet_Weld(F.c, f, 1, ""); }),
              Para_Head +
                  " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / γ╬\\M2╬r"
                  " = 432.0 N/mm² (Blech maßgebend)\n"
                  " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rmin(f╬\\u╬r, f╬\\u,mod╬r) / γ╬\\M2╬r"
                  " = 383.4 N/mm² (Schweißzusatz maßgebend)\n"_rf +
                  Para_End);
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Weld_Design_Shear_Strength(F.c, f); }),
              Para_Head +
                  " Scherfestigkeit:  f╬\\vw,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M2╬r)"
                  " = 249.4 N/mm² (Blech maßgebend),  β╬\\w╬r = 1.00,  f╬\\u╬r = 540.0 N/mm² (Blech 1)\n"_rf +
                  G46_Filler_Line + Para_End);
    // The T-stub's web weld with an own filler of 420 N/mm²: its own values, the same rule.
    const std::string Own_Filler_Line =
        "   f╬\\u,mod╬r = 0.25╬/.╬rf╬\\u╬r+0.75╬/.╬rf╬\\u,FM╬r = 450.0 N/mm²,  f╬\\u,FM╬r = 420.0 N/mm²,"
        "  β╬\\w,FM╬r = 0.89 (Schweißzusatz)\n"_rf;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) {
                  Compute_Fillet_Weld_Strength(F.c.plate1, F.c.plate2, 420.0, 1.25, f, 2, Code_Edition_2010);
                  Compute_Weld_Shear_Strength(F.c.plate1, F.c.plate2, 420.0, 1.25, f, 2, Code_Edition_2010);
              }),
              Para_Head +
                  " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / γ╬\\M2╬r"
                  " = 404.5 N/mm² (Schweißzusatz maßgebend),  f╬\\u╬r = 540.0 N/mm²,  β╬\\w╬r = 1.00\n"_rf +
                  Own_Filler_Line +
                  " Scherfestigkeit:  f╬\\vw,d╬r = min(f╬\\u╬r/β╬\\w╬r, f╬\\u,mod╬r/β╬\\w,FM╬r) / (3╬/1/2╬r╬/.╬rγ╬\\M2╬r)"
                  " = 233.5 N/mm² (Schweißzusatz maßgebend),  f╬\\u╬r = 540.0 N/mm²,  β╬\\w╬r = 1.00\n"_rf +
                  Own_Filler_Line + Para_End);

    // Without the filler switch, and for plates below the high strengths, the plate's lines stand
    // as they always did.
    F.c.weld.high_strength_filler = 0;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Verify_Fillet_Weld(F.c, f, 2, ""); }),
              Para_Head +
                  " Bedingung 1:\n"
                  " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 432.0 N/mm²,"
                  "  f╬\\u╬r = 540.0 N/mm²,  β╬\\w╬r = 1.00 (Blech 1)\n"
                  " Bedingung 2:\n"
                  " Tragfähigkeit einer Kehlnaht (Bed.2):  f╬\\2w,d╬r = 0.9╬/.╬rf╬\\u╬r / γ╬\\M2╬r = 388.8 N/mm²,"
                  "  f╬\\u╬r = 540.0 N/mm² (Blech 1)\n"_rf +
                  Para_End);
    // A slot or plug weld names no filler (neither its input nor its protocol): a filler switch the
    // record kept from a fillet weld does not enter its strengths.
    for (const int type : {Weld_Slot, Weld_Plug}) {
        Weld_Fixture W(10, 10);
        W.Set_Grade(S460_N);
        W.c.weld.type = type;
        W.c.weld.high_strength_filler = 1;
        W.c.weld.own_strength = 1;
        W.c.weld.f_u_FM = 420.0;
        Compute_Weld_Design_Shear_Strength(W.c, nullptr);
        EXPECT_NEAR(W.c.results.f_vw_d, 540.0 / std::sqrt(3.0) / 1.25, 1e-9) << type;
    }
    Weld_Fixture M(10, 10);
    M.Set_Grade(S355);
    M.c.weld.high_strength_filler = 1;
    M.c.weld.own_strength = 1;
    M.c.weld.f_u_FM = 300.0;   // would lower f_u = 490 N/mm², but S355 is no high-strength steel
    M.c.context.verification = 0;
    Verify_Fillet_Weld(M.c, nullptr, 0, "");
    EXPECT_NEAR(M.c.results.f_1w_d, 490.0 / (0.9 * 1.25), 1e-9);

    F.c.weld.high_strength_filler = 1;
    F.c.context.edition = Code_Edition_2025;
    F.Derive_Materials();
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Weld_Design_Shear_Strength(F.c, f); }),
              Para_Head +
                  " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u,mod╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 289.4 N/mm²,"
                  "  β╬\\w╬r = 0.85 (Schweißzusatz)\n"
                  "   f╬\\u,mod╬r = 0.25╬/.╬rf╬\\u╬r+0.75╬/.╬rf╬\\u,FM╬r = 532.5 N/mm²"
                  " (modifizierte Zugfestigkeit, EN 1993-1-8:2024),\n"
                  "   f╬\\u╬r = 540.0 N/mm² (Blech 1),  f╬\\u,FM╬r = 530.0 N/mm²\n"_rf +
                  Para_End);
    Verify_Fillet_Weld(F.c, nullptr, 0, "");
    EXPECT_NEAR(F.c.results.f_1w_d, 532.5 / (0.85 * 1.25), 1e-9);
    EXPECT_NEAR(Compute_Fillet_Weld_Strength(F.c.plate1, F.c.plate2, 530.0, 1.25, nullptr, 0, Code_Edition_2025), 532.5 / (0.85 * 1.25),
                1e-9);
}

TEST(Verify_Fillet_Weld, DirectionalMethodWithoutNormalStress) {
    // V∥ = 100 kN on two welds of 100 mm: τ∥ = 500 N/mm / 4 mm = 125 N/mm²; only condition 1 applies.
    Weld_Fixture F;
    F.c.V_par_Ed = 100000;
    EXPECT_EQ(
        Paragraph_Of([&](FILE* f) { EXPECT_EQ(Verify_Fillet_Weld(F.c, f, 1, ""), 0); }),
        Para_Head +
            " Kräfte auf der wirksamen Nahtfläche: F╬\\Ed╬r(τ╬\\∥╬r) = 500.00 kN/m\n"
            " Spannungen auf der wirksamen Nahtfläche:  τ╬\\∥╬r = 125.0 N/mm²\n"
            " σ╬\\1,w,Ed╬r = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 216.5 N/mm²\n"
            " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.0 N/mm²\n"
            " σ╬\\1,w,Ed╬r = 216.5 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\╬r = 0.601  <  1  "_rf +
            Ok_Mark + "\n" + Para_End);
    EXPECT_NEAR(F.c.U_max, 216.50635 / 360.0, 1e-6);
    EXPECT_DOUBLE_EQ(F.c.results.sigma_2_w_Ed, 0.0);

    // Flag bit 6: the same line without its mark; a given subscript stands at U.
    F.c.flags |= Weld_Flag_No_Marks;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Verify_Fillet_Weld(F.c, f, 0, "1"); }),
              Para_Head + " σ╬\\1,w,Ed╬r = 216.5 N/mm²  <  f╬\\1w,d╬r = 360.0 N/mm²  ⇒  U╬\\1╬r = 0.601  <  1\n"_rf +
                  Para_End);
}

TEST(Verify_Fillet_Weld, ResistanceThatCannotCarry) {
    // γM2 = 0: the strengths are not determinable; the check reports an error instead of "inf".
    Weld_Fixture F;
    F.c.N_Ed = 100000;
    F.factors.gamma_M[Gamma_M2] = 0.0;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Verify_Fillet_Weld(F.c, f, 0, ""), 1); }),
              Para_Head + " ╬HFehler╬r: f╬\\1w,d╬r < 0 "_cp + Error_Mark + "\n ╬HFehler╬r: f╬\\2w,d╬r < 0 "_cp +
                  Error_Mark + "\n" + Para_End);
    F.c.flags = Weld_Flag_Eccentricity;   // simplified method
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Verify_Fillet_Weld(F.c, f, 0, ""), 1); }),
              Para_Head + " ╬HFehler╬r: F╬\\w,Rd╬r < 0 "_cp + Error_Mark + "\n" + Para_End);

    // A throat of 0 carries nothing: no verification, no error.
    F.factors.gamma_M[Gamma_M2] = 1.25;
    F.c.weld.a = 0.0;
    F.c.N_Ed = 0.0;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Verify_Fillet_Weld(F.c, f, 0, ""), 0); }),
              Para_Head + " F╬\\w,Rd╬r = 0 (Nahtdicke a = 0.0 mm)  ⇒  Nachweis wird nicht geführt "_rf + Warning_Mark +
                  "\n" + Para_End);
}

TEST(Verify_Butt_Weld, FullAndHalfPenetration) {
    struct Case {
        const char* name;
        int full_penetration, side;
        double a;
        bool as_butt_weld;
    };
    // Plate 2 of 12 mm: a two-sided weld of 2 × 6 mm or a one-sided one of 12 mm is fully through.
    const Case cases[] = {
        {"full", 1, Weld_Two_Sided, 3.0, true},
        {"half from both sides", 0, Weld_Two_Sided, 6.0, true},
        {"0.1 mm less", 0, Weld_Two_Sided, 5.9, false},
        {"one-sided through", 0, Weld_One_Sided_Left, 12.0, true},
    };
    for (const Case& k : cases) {
        Weld_Fixture F(12, 12);
        Weld_Connection& c = F.c;
        c.weld.type = Weld_Butt;
        c.weld.full_penetration = k.full_penetration;
        c.side = k.side;
        c.weld.a = k.a;
        c.N_Ed = 100000;
        EXPECT_EQ(Verify_Butt_Weld(c, nullptr, 0, ""), 0) << k.name;
        EXPECT_DOUBLE_EQ(c.weld.a, k.a) << k.name;   // restored
        if (k.as_butt_weld) {
            // The plate's strength min(235/1.0, 0.9·360/1.25 = 259.2) = 235 N/mm² over 12 mm:
            // 2820 kN/m against N/l_eff = 1000 kN/m.
            EXPECT_NEAR(c.results.F_w_Rd, 2820000.0, 0.01) << k.name;
            EXPECT_NEAR(c.U_max, 1000.0 / 2820.0, 1e-9) << k.name;
        } else {
            EXPECT_DOUBLE_EQ(c.results.F_w_Rd, 0.0) << k.name;
            EXPECT_GT(c.results.f_1w_d, 0.0) << k.name;
        }
    }

    // Simplified method with the force per length given, and the report lines: the resultant is
    // carried as a shear, 235·12/√3 = 1628.13 kN/m.
    Weld_Fixture F(12, 12);
    Weld_Connection& c = F.c;
    c.weld.type = Weld_Butt;
    c.weld.full_penetration = 1;
    c.flags = Weld_Flag_Eccentricity;
    c.force_mode = Weld_Line_Forces;
    c.F_w_Ed = 1555200;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Verify_Butt_Weld(c, f, 2, ""), 0); }),
              Para_Head +
                  " Bemessungswert der auf die wirksame Nahtfläche einwirkenden Kraft F╬\\w,Ed╬r = 1555.20 kN/m\n"
                  " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra/3╬/1/2╬r = 1628.13 kN/m,"
                  "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r) = 235.00 N/mm²,  f╬\\y╬r = 235.0 N/mm²,"
                  "  f╬\\u╬r = 360.0 N/mm²  (Blech 1)\n"
                  " F╬\\w,Ed╬r = 1555.20 kN/m  <  F╬\\w,Rd╬r = 1628.13 kN/m  ⇒  U╬\\╬r = 0.955  <  1  "_rf +
                  Ok_Mark + "\n" + Para_End);

    // Directional method with the stresses given: σ = (100² + 3·50²)^1/2 = 132.3 N/mm² over t = 12 mm.
    c.flags = Weld_Flag_Directional | Weld_Flag_Eccentricity;
    c.force_mode = Weld_Stresses;
    c.sigma_perp = 100;
    c.tau_par = 50;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Verify_Butt_Weld(c, f, 2, ""); }),
              Para_Head +
                  " σ = (σ╬\\⊥╬r² + 3╬/.╬r(τ╬\\⊥╬r² + τ╬\\∥╬r²))╬/1/2╬r = 132.3 N/mm²  mit σ╬\\⊥╬r = 100.0 N/mm², "
                  "τ╬\\∥╬r = 50.0 N/mm²\n"
                  " Belastung F╬\\w,Ed╬r = σ╬/.╬ra = 1587.45 kN/m\n"
                  " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra = 2820.00 kN/m,"
                  "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r) = 235.00 N/mm²,  f╬\\y╬r = 235.0 N/mm²,"
                  "  f╬\\u╬r = 360.0 N/mm²  (Blech 1)\n"
                  " F╬\\w,Ed╬r = 1587.45 kN/m  <  F╬\\w,Rd╬r = 2820.00 kN/m  ⇒  U╬\\╬r = 0.563  <  1  "_rf +
                  Ok_Mark + "\n" + Para_End);

    // Simplified method with the resultant stress given: F_w,Ed by the one derivation of the
    // resultant, on the throat a = t, σ_w,Ed = 100 N/mm² over 12 mm, F_w,Ed = 1200 kN/m, which the
    // record holds for the page as well. Without a plate thickness the force cannot be determined,
    // and the weld is not verified as unloaded.
    c.flags = Weld_Flag_Eccentricity;
    c.given_form = Weld_Form_Resultant_Stress;
    c.sigma_w_Ed = 100.0;
    c.U_max = 0.0;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Verify_Butt_Weld(c, f, 1, ""), 0); }),
              Para_Head +
                  " resultierende Nahtkraft F╬\\w,Ed╬r = σ╬\\w,Ed╬r╬/.╬ra = 1200.00 kN/m\n"
                  " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra/3╬/1/2╬r = 1628.13 kN/m,"
                  "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r) = 235.00 N/mm²\n"
                  " F╬\\w,Ed╬r = 1200.00 kN/m  <  F╬\\w,Rd╬r = 1628.13 kN/m  ⇒  U╬\\╬r = 0.737  <  1  "_rf +
                  Ok_Mark + "\n" + Para_End);
    EXPECT_DOUBLE_EQ(c.results.F_w_Ed, 1200000.0);
    EXPECT_DOUBLE_EQ(c.F_w_Ed, 1200000.0) << "the page's F_w,Ed";
    c.plate2.t = 0.0;
    c.U_max = 0.0;
    EXPECT_EQ(Verify_Butt_Weld(c, nullptr, 0, ""), 1);
    EXPECT_DOUBLE_EQ(c.results.F_w_Ed, 0.0);
    EXPECT_EQ(c.U_max, 1000.0) << "not determinable";
}

TEST(Compute_Butt_Weld_Resistance, HighStrengthFiller) {
    // S 620, 20 mm (f_y 620, f_u 700 N/mm²), G46: f_u,mod = 0.85·(0.9·700) + 0.15·530 = 615.0 N/mm²
    // lies below 0.9·f_u = 630 and governs: min(620/1.0, 615/1.25 = 492) = 492 N/mm², ·20 mm.
    Weld_Fixture F(20, 20);
    F.c.context.edition = Code_Edition_2025;   // the high-strength grades
    F.Set_Grade(S620);
    F.c.weld.type = Weld_Butt;
    F.c.weld.full_penetration = 1;
    F.c.weld.high_strength_filler = 1;
    F.c.weld.filler_index = 1;
    F.c.weld.a = 20.0;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Compute_Butt_Weld_Resistance(F.c, f, 2), 0); }),
              Para_Head +
                  " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra = 9840.00 kN/m,"
                  "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, f╬\\u,mod╬r/γ╬\\M2╬r) = 492.00 N/mm²,  f╬\\y╬r = 620.0 N/mm²"
                  "  (Blech 1)\n"
                  "   f╬\\u,mod╬r = 0.85╬/.╬r(0.9╬/.╬rf╬\\u╬r)+0.15╬/.╬rf╬\\u,FM╬r = 615.0 N/mm²\n"_rf +
                  Para_End);
    EXPECT_NEAR(F.c.results.F_w_Rd, 9840000.0, 0.01);

    // An overmatching filler never makes the weld stronger than the plate: G69 would give
    // 0.85·630 + 0.15·770 = 651.0 > 630 N/mm²; the plate's 0.9·700/1.25 = 504 N/mm² stays.
    F.c.weld.filler_index = 2;
    Compute_Butt_Weld_Resistance(F.c, nullptr, 0);
    EXPECT_NEAR(F.c.results.F_w_Rd, 1000 * 0.9 * 700 * 20 / 1.25, 0.01);
    F.c.weld.high_strength_filler = 0;
    Compute_Butt_Weld_Resistance(F.c, nullptr, 0);
    EXPECT_NEAR(F.c.results.F_w_Rd, 1000 * 0.9 * 700 * 20 / 1.25, 0.01);
}

TEST(Compute_Butt_Weld_Resistance, NeverAboveTheWeakerPlate) {
    // S 235 with γM0 1.0: f_sw = min(235/1.0, 0.9·360/1.25 = 259.2) = 235 N/mm², not 259.2; a 10 mm
    // plate carries 2350 kN/m, as a shear of the simplified method 2350/√3 = 1356.78 kN/m.
    Weld_Fixture F;
    F.c.weld.type = Weld_Butt;
    F.c.weld.full_penetration = 1;
    F.c.weld.a = 10.0;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { EXPECT_EQ(Compute_Butt_Weld_Resistance(F.c, f, 1), 0); }),
              Para_Head +
                  " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra = 2350.00 kN/m,"
                  "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r) = 235.00 N/mm²\n"_rf +
                  Para_End);
    F.c.flags = Weld_Flag_Eccentricity;   // simplified method
    Compute_Butt_Weld_Resistance(F.c, nullptr, 0);
    EXPECT_NEAR(F.c.results.F_w_Rd, 2350000.0 / std::sqrt(3.0), 0.01);

    // A γM0 of 0.8 (235/0.8 = 293.75 N/mm²) leaves the f_u term: 259.2 N/mm², the resultant under
    // the root of 3.
    F.factors.gamma_M[Gamma_M0] = 0.8;
    EXPECT_EQ(Paragraph_Of([&](FILE* f) { Compute_Butt_Weld_Resistance(F.c, f, 2); }),
              Para_Head +
                  " Tragfähigkeit einer durchgeschweißten Stumpfnaht:  F╬\\w,Rd╬r = f╬\\sw,d╬r╬/.╬ra/3╬/1/2╬r = 1496.49 kN/m,"
                  "  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r) = 259.20 N/mm²,  f╬\\y╬r = 235.0 N/mm²,"
                  "  f╬\\u╬r = 360.0 N/mm²  (Blech 1)\n"_rf +
                  Para_End);
    // Without γM0 the strength is not determinable.
    F.factors.gamma_M[Gamma_M0] = 0.0;
    EXPECT_EQ(Compute_Butt_Weld_Resistance(F.c, nullptr, 0), 1);
    EXPECT_LT(F.c.results.F_w_Rd, -0.001);
}

TEST(Compute_Weld_Resistance_Per_Length, ByWeldKind) {
    Weld_Fixture F(12, 12);
    F.c.check_error_flags = 3;
    F.c.results.A_w = 5.0;
    Compute_Weld_Resistance_Per_Length(F.c, nullptr, 0);
    EXPECT_EQ(F.c.check_error_flags, 0);
    EXPECT_DOUBLE_EQ(F.c.results.A_w, 0.0);
    EXPECT_NEAR(F.c.results.F_w_Rd, 831384.4, 0.1);
    F.c.weld.type = Weld_Butt;
    F.c.weld.full_penetration = 1;
    F.c.weld.a = 12.0;
    Compute_Weld_Resistance_Per_Length(F.c, nullptr, 0);
    EXPECT_NEAR(F.c.results.F_w_Rd, 2820000.0, 0.01);   // 235 N/mm²·12 mm
    F.c.weld.type = Weld_Plug;
    Compute_Weld_Resistance_Per_Length(F.c, nullptr, 0);
    EXPECT_DOUBLE_EQ(F.c.results.F_w_Rd, 0.0);
}

TEST(T_Stub_Weld_Strengths, WeakerPlateGoverns) {
    Weld_Fixture F(10, 10);
    Plate& flange = F.c.plate1;
    Plate& web = F.c.plate2;
    flange.material.grade = S355;
    F.Derive_Materials();
    // The S 235 web governs: 360/(0.8·1.25) = 360.0, 360/√3/1.0 = 207.8; the butt weld is never
    // stronger than the plate: min(235/1.0, 0.9·360/1.25 = 259.2) = 235 N/mm².
    EXPECT_EQ(
        Paragraph_Of([&](FILE* f) {
            EXPECT_DOUBLE_EQ(Compute_Fillet_Weld_Strength(flange, web, 0.0, 1.25, f, 2, Code_Edition_2010), 360.0);
            EXPECT_NEAR(Compute_Weld_Shear_Strength(flange, web, 0.0, 1.25, f, 2, Code_Edition_2010), 207.8461, 1e-4);
            EXPECT_NEAR(Compute_Butt_Weld_Strength(flange, web, 0.0, 1.0, 1.25, f, 2), 235.0, 1e-9);
        }),
        Para_Head +
            " Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 360.0 N/mm²,"
            "  f╬\\u╬r = 360.0 N/mm²,  β╬\\w╬r = 0.80\n"
            " Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (β╬\\w╬r╬/.╬rγ╬\\M2╬r) = 207.8 N/mm²,"
            "  f╬\\u╬r = 360.0 N/mm²,  β╬\\w╬r = 0.80\n"
            " Festigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r)"
            " = 235.00 N/mm²,  f╬\\y╬r = 235.0 N/mm²,  f╬\\u╬r = 360.0 N/mm²\n"_rf +
            Para_End);

    // Partial factors: the fillet strength gives 0 below 0.01; the other two are not determinable.
    EXPECT_DOUBLE_EQ(Compute_Fillet_Weld_Strength(flange, web, 0.0, 0.0, nullptr, 0, Code_Edition_2010), 0.0);
    EXPECT_DOUBLE_EQ(Compute_Fillet_Weld_Strength(flange, web, 0.0, 0.009, nullptr, 0, Code_Edition_2010), 0.0);
    EXPECT_LT(Compute_Weld_Shear_Strength(flange, web, 0.0, 0.0, nullptr, 0, Code_Edition_2010), -0.001);
    EXPECT_LT(Compute_Butt_Weld_Strength(flange, web, 0.0, 1.0, 0.0, nullptr, 0), -0.001);
    EXPECT_LT(Compute_Butt_Weld_Strength(flange, web, 0.0, 0.0, 1.25, nullptr, 0), -0.001);
    // A larger γM0 lowers the yield term: 235/1.1 = 213.64 N/mm²; a γM0 of 0.8 leaves the f_u term
    // of the web, 259.2 N/mm², under the same min.
    EXPECT_NEAR(Compute_Butt_Weld_Strength(flange, web, 0.0, 1.1, 1.25, nullptr, 0), 235.0 / 1.1, 1e-9);
    EXPECT_EQ(Paragraph_Of([&](FILE* f) {
                  EXPECT_NEAR(Compute_Butt_Weld_Strength(flange, web, 0.0, 0.8, 1.25, f, 2), 259.2, 1e-9);
              }),
              Para_Head +
                  " Festigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,d╬r = min(f╬\\y╬r/γ╬\\M0╬r, 0.9╬/.╬rf╬\\u╬r/γ╬\\M2╬r)"
                  " = 259.20 N/mm²,  f╬\\y╬r = 235.0 N/mm²,  f╬\\u╬r = 360.0 N/mm²\n"_rf +
                  Para_End);

    // A full-penetration butt weld is as strong as the plate at its thickness, under any annex (the
    // German annex's f_u of the band up to 40 mm is a rule of fillet welds, and the welded
    // connection's butt weld never took it): a 50 mm S 355 flange with 470 N/mm² governs against a
    // web of own values with 480 N/mm². With γM0 0.9 the yield terms (335/0.9, 355/0.9) stay above
    // the f_u terms.
    flange.t = 50.0;
    web.material.grade = S355;
    web.material.own_values = 1;
    web.material.band[0] = {355.0, 480.0};
    F.Derive_Materials();
    for (const int german : {1, 0}) {
        NAD_Get_EC3()->variant = german;
        EXPECT_NEAR(Compute_Butt_Weld_Strength(flange, web, 0.0, 0.9, 1.25, nullptr, 0), 0.9 * 470.0 / 1.25, 1e-9);
    }
    // With γM0 1.0 the flange's f_y of 335 N/mm² at 50 mm governs, with or without the annex.
    EXPECT_NEAR(Compute_Butt_Weld_Strength(flange, web, 0.0, 1.0, 1.25, nullptr, 0), 335.0, 1e-9);

    // High-strength plates with a filler strength: 0.25·770 + 0.75·940, β_w 1.19.
    flange.material = Plate_Material{};
    Init_Plate_Material(&flange.material);
    F.c.context.edition = Code_Edition_2025;   // the high-strength grades
    flange.material.grade = S690;
    web.material = flange.material;
    flange.t = web.t = 20.0;
    F.Derive_Materials();
    EXPECT_NEAR(Compute_Fillet_Weld_Strength(flange, web, 940.0, 1.25, nullptr, 0, Code_Edition_2025),
                (0.25 * 770 + 0.75 * 940) / (1.19 * 1.25), 1e-9);
    // The butt strength ignores the filler: min(690/1.0, 0.9·770/1.25 = 554.4).
    EXPECT_NEAR(Compute_Butt_Weld_Strength(flange, web, 940.0, 1.0, 1.25, nullptr, 0), 0.9 * 770 / 1.25, 1e-9);
}
