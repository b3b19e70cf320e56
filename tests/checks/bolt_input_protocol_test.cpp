// The input section of a bolted connection: categories, distances, loads and the parts by fastener
// kind.
#include <gtest/gtest.h>

#include <string>

#include "checks/bolt_connection.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "frame/code_edition.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

std::string Protocol(const Bolt_Connection& C) {
    return Paragraph_Or_Empty([&](FILE* s) { Print_Bolt_Input(&C, s, 0); });
}

Bolt_Connection Loaded_Bolt(int verification, int edition = Code_Edition_2010) {
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, {}, edition);
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 30.0;
    C.p_1 = C.p_2 = 60.0;
    C.F_v_Ed = 50000.0;
    C.F_t_Ed = 40000.0;
    Prepare_Bolt_Check(&C, Test_Check_Context(0, verification, &Factors(), edition));
    return C;
}

}  // namespace

TEST(Print_Bolt_Input, NothingForNull) {
    Bolt_Connection C = Loaded_Bolt(1);
    EXPECT_EQ(Paragraph_Or_Empty([&](FILE* s) { Print_Bolt_Input(nullptr, s, 0); }), "");
    Print_Bolt_Input(&C, nullptr, 0);
}

TEST(Print_Bolt_Input, DesignForcesOnlyWithLoads) {
    Use_Recommended_Rules();
    for (const int verification : {0, 1}) {
        const std::string text = Protocol(Loaded_Bolt(verification));
        EXPECT_TRUE(Has(text, "Scherverbindung Kategorie A (Abscheren, Lochleibungsversagen):\n"_cp)) << text;
        EXPECT_TRUE(Has(text, "Randabstand e╬\\1,1╬r = 40.0 mm, e╬\\1,2╬r = 40.0 mm,  Lochabstand p╬\\1╬r = 60.0 mm\n"_cp));
        EXPECT_TRUE(Has(text, "e╬\\2,1╬r = 30.0 mm, e╬\\2,2╬r = 30.0 mm,  Lochabstand p╬\\2╬r = 60.0 mm\n"_cp));
        EXPECT_EQ(Has(text, "Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 50.0 kN\n"_cp),
                  verification == 1);
        EXPECT_EQ(Has(text, "Zugverbindung Kategorie D (Zug, Durchstanzen):\n"), verification == 1) << text;
        EXPECT_EQ(Has(text, "Zugverbindung Kategorie D\n"), verification == 0) << text;
        EXPECT_EQ(Has(text, "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Ed╬r = 40.0 kN\n"_cp),
                  verification == 1);
    }
}

// Categories "none" print no section of their own, but a force given there stands in the protocol
// under its kind, since no verification sets it against a resistance: the shear forces, and the
// tension with the SLS tension of category B, which the slip check in service takes. An injection
// bolt, which carries no tension, states its tension alike; the pin has no categories.
TEST(Print_Bolt_Input, CategoriesZeroPrintTheirForcesOnly) {
    Use_Recommended_Rules();
    Bolt_Connection C = Loaded_Bolt(1);
    C.Shear_Category = Shear_Category_None;
    C.Tension_Category = Tension_Category_None;
    C.F_v_Ed = C.F_t_Ed = 0.0;
    C.F_v_Ed_ser = C.Sum_F_v_Ed = C.F_t_Ed_ser = 0.0;
    std::string text = Protocol(C);
    EXPECT_FALSE(Has(text, "Scherverbindung"));
    EXPECT_FALSE(Has(text, "Zugverbindung"));
    EXPECT_TRUE(Has(text, "einschnittiger Anschluss\n"));

    C.F_v_Ed = 50000.0;
    C.F_t_Ed = 40000.0;
    C.Sum_F_v_Ed = 150000.0;
    text = Protocol(C);
    EXPECT_TRUE(Has(text, "Scherverbindung ohne Kategorie (kein Nachweis):\n")) << text;
    EXPECT_TRUE(Has(text, "Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = 50.0 kN\n"_cp)) << text;
    EXPECT_TRUE(Has(text, "Summe der einwirkenden Scherkräfte im maßgebenden Querschnitt ΣF╬\\v,Ed╬r = 150.0 kN\n"_rf))
        << text;
    EXPECT_FALSE(Has(text, "(GZG)")) << text;
    EXPECT_TRUE(Has(text, "Zugverbindung ohne Kategorie (kein Zugnachweis):\n")) << text;
    EXPECT_TRUE(Has(text, "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Ed╬r = 40.0 kN\n"_cp)) << text;

    // Category B with the tension category "none": F_t,Ed,ser alone stands, which the slip takes.
    C.Shear_Category = Shear_Category_B;
    C.F_t_Ed = 0.0;
    C.F_t_Ed_ser = 30000.0;
    text = Protocol(C);
    EXPECT_TRUE(Has(text, "Zugverbindung ohne Kategorie:\n")) << text;
    EXPECT_TRUE(Has(text, "Bemessungswert der einwirkenden Zugkraft (GZG) je Schraube F╬\\t,Ed,ser╬r = 30.0 kN\n"_cp)) << text;

    // Without the verification no force stands.
    Bolt_Connection N = Loaded_Bolt(0);
    N.Shear_Category = Shear_Category_None;
    N.Tension_Category = Tension_Category_None;
    text = Protocol(N);
    EXPECT_FALSE(Has(text, "Scherverbindung"));
    EXPECT_FALSE(Has(text, "Zugverbindung"));

    // An injection bolt states its tension, whatever category the record holds, under the reason
    // that it is not verified for tension.
    for (const int category : {Tension_Category_D, Tension_Category_None}) {
        Bolt_Connection I = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [](Fastener& f) {
            f.type = Fastener_Injection_Bolt;
            f.f_b_resin = 150.0;
        });
        I.Tension_Category = category;
        I.F_v_Ed = 50000.0;
        I.F_t_Ed = 20000.0;
        Prepare_Bolt_Check(&I, Test_Check_Context(0, 1, &Factors()));
        text = Protocol(I);
        // The heading says what is not verified, not that no tension is given.
        EXPECT_TRUE(Has(text, "Injektionsschraube: kein Nachweis auf Zug:\n")) << text;
        EXPECT_FALSE(Has(text, "ohne Zugbeanspruchung")) << text;
        EXPECT_TRUE(Has(text, "F╬\\t,Ed╬r = 20.0 kN\n"_cp)) << text;
        EXPECT_FALSE(Has(text, "Zugverbindung")) << text;
    }
}

// Under the shear category "none" each shear force given stands alone, whichever of them it is: the
// SLS force or the sum through the critical section without F_v,Ed opens the block as well, and a
// force not given has no line in it.
TEST(Print_Bolt_Input, CategoryZeroStatesEachShearForceGivenAlone) {
    struct Case {
        double F_v_Ed, F_v_Ed_ser, Sum_F_v_Ed;
    };
    const Case cases[] = {
        {0.0, 30000.0, 0.0},
        {0.0, 0.0, 150000.0},
        {0.0, 30000.0, 150000.0},
        {50000.0, 30000.0, 0.0},
    };
    // Each force's line: its words, and its value where it is given.
    struct Line {
        const std::string words, value;
        double Case::*force;
    };
    const Line lines[] = {
        {"Bemessungswert der einwirkenden Scherkraft je Schraube F╬\\v,Ed╬r = "_cp, "50.0 kN\n", &Case::F_v_Ed},
        {"Bemessungswert der einwirkenden Scherkraft (GZG) je Schraube F╬\\v,Ed,ser╬r = "_cp, "30.0 kN\n",
         &Case::F_v_Ed_ser},
        {"Summe der einwirkenden Scherkräfte im maßgebenden Querschnitt ΣF╬\\v,Ed╬r = "_rf, "150.0 kN\n",
         &Case::Sum_F_v_Ed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.F_v_Ed) + " " + std::to_string(c.F_v_Ed_ser) + " " + std::to_string(c.Sum_F_v_Ed));
        Use_Recommended_Rules();
        Bolt_Connection C = Loaded_Bolt(1);
        C.Shear_Category = Shear_Category_None;
        C.F_t_Ed = 0.0;
        C.F_v_Ed = c.F_v_Ed;
        C.F_v_Ed_ser = c.F_v_Ed_ser;
        C.Sum_F_v_Ed = c.Sum_F_v_Ed;
        const std::string text = Protocol(C);
        EXPECT_TRUE(Has(text, "Scherverbindung ohne Kategorie (kein Nachweis):\n")) << text;
        for (const Line& line : lines) {
            const bool given = c.*line.force > 0.0;
            EXPECT_EQ(Has(text, line.words), given) << From_Cp437(line.words) << text;
            if (given) {
                EXPECT_TRUE(Has(text, line.words + line.value)) << From_Cp437(line.words) << text;
            }
        }
    }
}

TEST(Print_Bolt_Input, SlipClassForCategoriesBAndCOnly) {
    Use_Recommended_Rules();
    for (const int category : {Shear_Category_A, Shear_Category_B, Shear_Category_C}) {
        Bolt_Connection C = Loaded_Bolt(1);
        C.Shear_Category = category;
        C.slip_class = 1;
        C.A_net = 1234.5;
        const std::string text = Protocol(C);
        EXPECT_EQ(Has(text, "Gleiten:  Gleitflächenklasse B (Reibungszahl μ = 0.40)\n"_rf), category != Shear_Category_A)
            << text;
        EXPECT_EQ(Has(text, "Gleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A╬\\net╬r = 12.345 cm²\n"_cp),
                  category == Shear_Category_C);
        EXPECT_EQ(Has(text, "Summe der einwirkenden Scherkräfte im maßgebenden Querschnitt"_cp),
                  category == Shear_Category_C);
    }
}

TEST(Print_Bolt_Input, GrossShearAreaUnderTheRevisedRulesOnly) {
    for (const int edition : {0, 1}) {
        Use_Recommended_Rules();
        Bolt_Connection C = Loaded_Bolt(1, edition);
        C.block_tearing_check = 1;
        C.A_nt = 800.0;
        C.A_nv = 1200.0;
        C.A_gv = 1400.0;
        C.V_eff_Ed = 150000.0;
        // V_eff,Ed is the group's force; the areas are plate 1's.
        const std::string text = Report_Text_Lines(Protocol(C));
        EXPECT_TRUE(Has(text, std::string("Blockversagen von Schraubengruppen:\n"
                                          "Bemessungswert der einwirkenden Schubkraft der Schraubengruppe"
                                          " V╬\\eff,Ed╬r = 150.0 kN\n"
                                          "zugbeanspruchte Nettofläche von Blech 1 A╬\\nt╬r = 800.0 mm²\n"
                                          "schubbeanspruchte Nettofläche von Blech 1 A╬\\nv╬r = 1200.0 mm²\n"_cp) +
                                  (edition == 1 ? "schubbeanspruchte Bruttofläche von Blech 1 A╬\\gv╬r = 1400.0 mm²\n"_cp : "") +
                                  "Schraubengruppe unter exzentrischer Belastung\n"))
            << text;
    }
    // Anchors: the group of anchors and the steel plate.
    Use_Recommended_Rules();
    Bolt_Connection A = Test_Anchor_Joint(8, {}, 0.0, 300.0, Code_Edition_2025);
    A.block_tearing_check = 1;
    A.A_nt = 800.0;
    A.V_eff_Ed = 150000.0;
    Prepare_Bolt_Check(&A, Test_Check_Context(0, 1, &Factors(), Code_Edition_2025));
    const std::string anchor = Report_Text_Lines(Protocol(A));
    EXPECT_TRUE(Has(anchor, "Bemessungswert der einwirkenden Schubkraft der Ankergruppe V╬\\eff,Ed╬r = 150.0 kN\n"
                            "zugbeanspruchte Nettofläche der Stahlplatte A╬\\nt╬r = 800.0 mm²\n"_cp))
        << anchor;
}

TEST(Print_Bolt_Input, AnchorWidthNoteAsComputed) {
    Use_Recommended_Rules();
    for (const double p : {0.0, 150.0}) {
        Bolt_Connection C = Test_Anchor_Joint(8);
        C.p_1 = p;
        Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
        const std::string text = Protocol(C);
        const std::string note = p > 0.0 ? "Hinweis: Querschnittsbreite > 3╬/.╬rh╬\\ef╬r+p╬\\1╬r = 750.0 mm, Länge > 3╬/.╬rh╬\\ef╬r = 600.0 mm "_rf
                                         : "Hinweis: Querschnittsbreite > 3╬/.╬rh╬\\ef╬r = 600.0 mm, Länge > 3╬/.╬rh╬\\ef╬r = 600.0 mm "_rf;
        EXPECT_TRUE(Has(text, note + Warning_Mark + "\n")) << text;
        EXPECT_TRUE(Has(text, "Bemessungswert der einwirkenden Scherkraft je Ankerschraube"_cp) ||
                    C.Shear_Category == Shear_Category_None);
    }
}

// The angle's bolts in a row as the check takes them: a record never edited holds n = 0, which the
// check takes as one bolt; the protocol never prints "n = 0".
TEST(Print_Bolt_Input, AngleRowOfAtLeastOneBolt) {
    Use_Recommended_Rules();
    for (const auto& [n, shown] : {std::pair{0, " n = 1\n"}, std::pair{1, " n = 1\n"}, std::pair{3, " n = 3\n"}}) {
        Bolt_Connection C = Loaded_Bolt(1);
        C.angle_check = 1;
        C.n = n;
        C.N_Ed = 60000.0;
        C.A_net_L = 800.0;
        const std::string text = Protocol(C);
        EXPECT_TRUE(Has(text, std::string(" Anzahl Schrauben je Schraubenreihe") + shown)) << n << text;
    }
}

// A force that is set against the resistance of a group or section is named as such, whatever the
// fastener: the sum of the shear forces through the critical section (against N_net,Rd of category
// C) and the axial force of the whole angle (against its N_u,Rd). The per-fastener forces keep
// "je ...". Rivets and injection bolts, which have no check of the angle, give its force under why.
TEST(Print_Bolt_Input, GroupForcesNamedAsGroupForces) {
    Use_Recommended_Rules();
    struct Case {
        int type;
        const char* per_fastener;
        const char* angle;   // the angle's heading
    };
    const Case cases[] = {
        {Fastener_Bolt, "Schraube", "Einseitig angeschlossene Winkel unter Zugbelastung:\n"},
        {Fastener_Rivet, "Niet", "Einseitig angeschlossene Winkel unter Zugbelastung (kein Nachweis für Niete):\n"_cp},
        {Fastener_Injection_Bolt, "Injektionsschraube",
         "Einseitig angeschlossene Winkel unter Zugbelastung (kein Nachweis für Injektionsschrauben):\n"_cp},
    };
    for (const Case& c : cases) {
        Bolt_Connection C = Loaded_Bolt(1);
        C.fastener.type = c.type;
        C.Shear_Category = Shear_Category_C;
        C.Sum_F_v_Ed = 240000.0;
        C.angle_check = 1;
        C.n = 2;
        C.N_Ed = 125000.0;
        C.A_net_L = 800.0;
        const std::string text = Report_Text_Lines(Protocol(C));
        EXPECT_TRUE(Has(text, std::string("Bemessungswert der einwirkenden Scherkraft je ") + c.per_fastener +
                                  " F╬\\v,Ed╬r = 50.0 kN\n"_cp))
            << text;
        EXPECT_TRUE(Has(text, "\nSumme der einwirkenden Scherkräfte im maßgebenden Querschnitt ΣF╬\\v,Ed╬r = 240.0 kN\n"_rf))
            << text;
        EXPECT_TRUE(Has(text, std::string("\n") + c.angle +
                                  "Bemessungswert der einwirkenden Normalkraft im Winkel N╬\\Ed╬r = 125.0 kN\n"_cp))
            << text;
        EXPECT_FALSE(Has(text, "Scherkräfte je"_cp)) << text;
        EXPECT_FALSE(Has(text, "Normalkraft je")) << text;
    }
}
