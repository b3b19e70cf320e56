/*
 * Checks the text that Print_Fastener_Input writes for bolts, anchor bolts, rivets, pins and
 * injection bolts, and the three preload formulas with their report lines. Each record is built by
 * Derived_Bolt and passed through Derive_Fastener_Data before printing, so the printed values are
 * the derived ones, not raw inputs. Protocol captures one call's output through Paragraph_Of, and
 * the expected texts are assembled from the shared pieces below. The annex variant is global state
 * read by both the derivation and the printer, so every test sets it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annex/annex_record.h"
#include "checks/check_report_text.h"
#include "checks/fastener.h"
#include "frame/code_edition.h"
#include "report/report_capture.h"
#include "text/cp437.h"

namespace {

// The value lines of a block stand 0.3 cm further in, and back.
const std::string In = "#END_OF_TEXT\n0x4\n0x20\n4\n2 0.3 2 0\n-1\n";
// Closes the indented block that In opens; the strength lines at detail 1 and the own-strength
// lines at every detail stand between the two.
const std::string Out = "#END_OF_TEXT\n0x4\n0x0\n4\n-1\n";
// Not_Ok follows a given preload above 0.7·f_ub·A_s, and Note_Ok one below it.
const std::string Not_Ok = "╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}"_cp;
const std::string Note_Ok = "╬{C 1 165 75 165}ok╬{C 768}"_cp;

// F_p,C* = 0.7·900·244.8 N = 154.2 kN of an M20 10.9; F_p,C = 0.7·1000·244.8 N = 171.4 kN.
const std::string Regular_Preload_M20_10_9 = "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 154.2 kN"_cp;
// Used both as the reference value a given preload is compared against and as the computed preload
// line of a slip-resistant bolt.
const std::string Preload_M20_10_9 = "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.4 kN"_cp;

// The calculation values of an M20 in a normal hole with the preloadable set.
const std::string M20_HV_Dimensions =
    " Rechenparameter:\n" + In +
    " Schaftdurchmesser d = 20.0 mm,  Nennlochspiel Δd = 2.0 mm  ⇒  Lochdurchmesser d╬\\0╬r = 22.0 mm\n"
    " Bruttoquerschnittsfläche (Schaft) A = 3.142 cm²\n"
    " Spannungsquerschnittsfläche A╬\\s╬r = 2.448 cm²\n"
    " Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 32.00 mm\n"
    " Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 35.03 mm\n"
    " Schraubenkopfhöhe t╬\\k╬r = 12.5 mm\n"
    " Höhe der Mutter t╬\\m╬r = 18.0 mm\n"
    " Durchmesser der Unterlegscheibe d╬\\p╬r = 37.0 mm\n"
    " Blechdicke der Unterlegscheibe t╬\\p╬r = 4.0 mm\n"
    " Unterlegscheibe beidseitig\n"_rf;

// The variant lives in a shared annex record that persists across tests, so each test sets it
// again rather than relying on test order.
void German_Annex_Rules() { NAD_Get_EC3()->variant = 1; }

// A bolt of the size and class with the further inputs that set gives it, derived silently.
Fastener Derived_Bolt(int size, int strength_class, int large_width,
                      const std::function<void(Fastener&)>& set = [](Fastener&) {}, int edition = Code_Edition_2010) {
    // Init_Fastener supplies every field the test does not set, including the kind, which the
    // callbacks below overwrite for rivets, pins and anchors.
    Fastener f;
    Init_Fastener(&f);
    f.size_index = size;
    f.class_index = strength_class;
    f.large_width = large_width;
    set(f);
    // The result is not checked, so a record whose inputs are refused is still returned in
    // whatever state the derivation left it.
    Derive_Fastener_Data(&f, nullptr, 0, edition);
    return f;
}

std::string Protocol(const Fastener& f, int options, int detail, int edition = Code_Edition_2010) {
    // In every call shown here, Print_Fastener_Input returns its second argument, so passing -1
    // and getting -1 back confirms the call ran through.
    return Paragraph_Of([&](FILE* s) { EXPECT_EQ(Print_Fastener_Input(&f, -1, options, s, detail, edition), -1); });
}

}  // namespace

// The bolted connection passes options 0, the T-stub in tension 6, which leaves the kind out.
TEST(Print_Fastener_Input, PreloadedBoltWithTheInformationPreload) {
    German_Annex_Rules();
    // M20 with class 10.9 and the large width under edition 2025 derives as preloaded, which is
    // what brings in the informative regular-preload line.
    const Fastener f = Derived_Bolt(6, 6, 1, [](Fastener&) {}, Code_Edition_2025);
    for (int options : {0, 6}) {
        // Options 6 leave out the kind word but keep its leading space.
        const std::string kind = options == 0 ? " Schraube: " : " ";
        // At detail 0, the class and the size share one line.
        EXPECT_EQ(Protocol(f, options, 0, Code_Edition_2025),
                  Para_Head + kind + "Festigkeitsklasse 10.9, Schraubengröße M20\n"
                                " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "_cp +
                      Regular_Preload_M20_10_9 + ")\n" + Para_End)
            << options;
        // At detail 1, the strengths go into an indented block after the class, the size moves to
        // its own line, and the hole type and all dimensions follow.
        EXPECT_EQ(Protocol(f, options, 1, Code_Edition_2025),
                  Para_Head + kind + "Festigkeitsklasse 10.9\n Rechenparameter:\n" + In +
                      " char. Streckgrenze f╬\\yb╬r = 900.0 N/mm²\n char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²\n"_cp +
                      Out +
                      " Schraubengröße M20\n"
                      " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "_cp +
                      Regular_Preload_M20_10_9 + ")\n normales Lochspiel\n" + M20_HV_Dimensions + Para_End)
            << options;
    }
}

// A given preload is compared with 0.7 f_ub A_s = 171.4 kN.
TEST(Print_Fastener_Input, GivenPreloadOfSlipResistantBolt) {
    German_Annex_Rules();
    Fastener f = Derived_Bolt(6, 6, 1, [](Fastener&) {}, Code_Edition_2025);
    // Set after the derivation, so the printer sees a slip-resistant bolt without running the
    // derivation again.
    f.slip_resistant = 1;
    struct Case {
        double given;
        const char* line;
        std::string mark;
    };
    // 200 kN lies above the permitted 171.4 kN and gets Not_Ok; 150 kN lies below it and gets
    // Note_Ok.
    const Case cases[] = {
        {200000.0, " Vorspannkraft je Schraube F╬\\p,C╬r = 200.0 kN  >  zul "_cp, Not_Ok},
        {150000.0, " Vorspannkraft je Schraube F╬\\p,C╬r = 150.0 kN  <  zul "_cp, Note_Ok},
    };
    // A given preload is reported as "kontrolliert vorgespannt". The computed case below says
    // "voll vorgespannt".
    const std::string preload_line =
        " große Schlüsselweite (HV-Schraube), gleitfeste Verbindung (kontrolliert vorgespannt)\n"_cp;
    for (const Case& c : cases) {
        f.F_pC_given = c.given;
        // Order on the line: the given value, the comparison, the F_p,C formula as the limit, two
        // spaces, then the mark.
        const std::string preload = preload_line + c.line + Preload_M20_10_9 + "  " + c.mark + "\n";
        EXPECT_EQ(Protocol(f, 0, 0, Code_Edition_2025),
                  Para_Head + " Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n"_cp + preload + Para_End);
        EXPECT_EQ(Protocol(f, 0, 1, Code_Edition_2025),
                  Para_Head + " Schraube: Festigkeitsklasse 10.9\n Rechenparameter:\n" + In +
                      " char. Streckgrenze f╬\\yb╬r = 900.0 N/mm²\n char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²\n"_cp +
                      Out + " Schraubengröße M20\n"_cp + preload + " normales Lochspiel\n" + M20_HV_Dimensions + Para_End);
    }
    // Without a given preload the computed one; at detail 2 with f_ub and A_s.
    f.F_pC_given = 0.0;
    // With F_pC_given at 0, the line shows the computed F_p,C itself in place of a comparison.
    const std::string computed =
        " große Schlüsselweite (HV-Schraube), gleitfeste Verbindung (kontrolliert voll vorgespannt)\n"
        " Vorspannkraft "_cp +
        Preload_M20_10_9;
    EXPECT_EQ(Protocol(f, 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n"_cp + computed + "\n" + Para_End);
    // Detail 2 appends f_ub and A_s to the same formula line, matching Compute_Preload_Force at
    // detail 2 below.
    EXPECT_NE(Protocol(f, 0, 2, Code_Edition_2025).find(computed + ",  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 244.8 mm²\n normales Lochspiel\n"_cp),
              std::string::npos);
}

TEST(Print_Fastener_Input, StainlessBoltHasNoInformationPreload) {
    German_Annex_Rules();
    // Class index 8 is stainless 70. Even with the large width, no preload information is printed,
    // because the stainless bolt is not preloaded.
    const Fastener f = Derived_Bolt(6, 8, 1, [](Fastener&) {}, Code_Edition_2025);
    EXPECT_EQ(Protocol(f, 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 70 (Edelstahl), Schraubengröße M20\n große Schlüsselweite\n"_cp + Para_End);
    std::string dimensions = M20_HV_Dimensions;
    // Swaps the first four letters "beid" for "ein", which turns "beidseitig" into "einseitig":
    // without preload the derivation gives a washer on one side only.
    dimensions.replace(dimensions.find("beidseitig"), 4, "ein");   // not preloaded: one washer
    EXPECT_EQ(Protocol(f, 0, 1, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 70 (Edelstahl)\n Rechenparameter:\n" + In +
                  " char. Streckgrenze f╬\\yb╬r = 450.0 N/mm²\n char. Zugfestigkeit f╬\\ub╬r = 700.0 N/mm²\n"_cp + Out +
                  " Schraubengröße M20\n große Schlüsselweite\n normales Lochspiel\n"_cp + dimensions + Para_End);
    // With the normal width, "normale Schlüsselweite" joins the class-and-size line, where the
    // large width took a line of its own.
    EXPECT_EQ(Protocol(Derived_Bolt(6, 8, 0, [](Fastener&) {}, Code_Edition_2025), 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 70 (Edelstahl), Schraubengröße M20, normale Schlüsselweite\n"_cp + Para_End);
}

// Edition 2010 knows one slot length: hole type 3 is "Langloch in Kraftrichtung" of d + enlargement.
TEST(Print_Fastener_Input, SlotUnderEdition2010) {
    German_Annex_Rules();
    // Under edition 2010 the slot length is d + enlargement: 20 + 6.5 = 26.5 mm.
    const Fastener f = Derived_Bolt(6, 5, 0, [](Fastener& b) {
        b.hole_type = Hole_Short_Slot_Parallel;
        b.hole_enlargement = 6.5;
    });
    EXPECT_EQ(Protocol(f, 0, 0), Para_Head +
                                     " Schraube: Festigkeitsklasse 8.8, Schraubengröße M20, normale Schlüsselweite\n"
                                     " Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 26.5 mm)\n"_cp +
                                     Para_End);
    // The normal-width set gives d_s 30.00, d_e 32.95, t_m 19.0 and t_p 3.0 in place of the HV
    // set's 32.00, 35.03, 18.0 and 4.0. Two washers are printed although the bolt is not
    // preloaded, because the derivation gives slotted holes washers on both sides.
    EXPECT_EQ(Protocol(f, 0, 1),
              Para_Head + " Schraube: Festigkeitsklasse 8.8\n Rechenparameter:\n" + In +
                  " char. Streckgrenze f╬\\yb╬r = 640.0 N/mm²\n char. Zugfestigkeit f╬\\ub╬r = 800.0 N/mm²\n"_cp + Out +
                  " Schraubengröße M20, normale Schlüsselweite\n"
                  " Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 26.5 mm)\n"
                  " Rechenparameter:\n"_cp +
                  In +
                  " Schaftdurchmesser d = 20.0 mm,  Nennlochspiel Δd = 2.0 mm  ⇒  Lochdurchmesser d╬\\0╬r = 22.0 mm\n"
                  " Bruttoquerschnittsfläche (Schaft) A = 3.142 cm²\n"
                  " Spannungsquerschnittsfläche A╬\\s╬r = 2.448 cm²\n"
                  " Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 30.00 mm\n"
                  " Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 32.95 mm\n"
                  " Schraubenkopfhöhe t╬\\k╬r = 12.5 mm\n"
                  " Höhe der Mutter t╬\\m╬r = 19.0 mm\n"
                  " Durchmesser der Unterlegscheibe d╬\\p╬r = 37.0 mm\n"
                  " Blechdicke der Unterlegscheibe t╬\\p╬r = 3.0 mm\n"
                  " Unterlegscheibe beidseitig\n"_rf +
                  Para_End);
    // The printer takes the edition as an argument, so the unchanged record is simply printed
    // again with edition 2025.
    German_Annex_Rules();   // the same record under edition 2025 names the short slot
    EXPECT_EQ(Protocol(f, 0, 0, Code_Edition_2025), Para_Head +
                                     " Schraube: Festigkeitsklasse 8.8, Schraubengröße M20, normale Schlüsselweite\n"
                                     " kurzes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 26.5 mm)\n"_cp +
                                     Para_End);
}

TEST(Print_Fastener_Input, FittedCountersunkAndTwoMillimetreClearance) {
    German_Annex_Rules();
    // F_p,C* = 0.7·900·156.7 N = 98.7 kN of an M16 10.9.
    EXPECT_EQ(Protocol(Derived_Bolt(5, 6, 1, [](Fastener& b) { b.fitted = 1; }, Code_Edition_2025), 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 10.9, Schraubengröße M16, Passschraube\n"
                     " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "
                     "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 98.7 kN)\n"_cp +
                  Para_End);

    // M12 with class 5.6 under edition 2025, normal hole, no tapped hole: the 2 mm clearance
    // survives the derivation and appears on the size line.
    const Fastener countersunk = Derived_Bolt(4, 2, 0, [](Fastener& b) {
        b.countersunk = 1;
        b.t_ks = 6.0;
        b.clearance_2mm = 1;
    }, Code_Edition_2025);
    EXPECT_EQ(Protocol(countersunk, 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 5.6, Schraubengröße M12, 2 mm Lochspiel\n"
                     " Senkschraube (t╬\\k,s╬r = 6.0 mm), normale Schlüsselweite\n"_cp +
                  Para_End);
    // Without either depth the protocol shows the head side's 0.0 mm, which the input check refuses.
    Fastener no_depth = countersunk;
    // Only the copy is changed and it is not derived again, so the printer shows whatever depth is
    // stored.
    no_depth.t_ks = 0.0;
    EXPECT_EQ(Protocol(no_depth, 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 5.6, Schraubengröße M12, 2 mm Lochspiel\n"
                     " Senkschraube (t╬\\k,s╬r = 0.0 mm), normale Schlüsselweite\n"_cp +
                  Para_End);
}

// Own strengths of 680 N/mm² do not make a preloadable set: the preload against loosening is shown,
// 0.5·0.7·600·244.8 N = 51.4 kN with F_p,C* = 102.8 kN.
TEST(Print_Fastener_Input, OwnStrengthsInATappedHole) {
    German_Annex_Rules();
    // Class index 0 is only a starting value: with own strengths the derivation puts the nearest
    // class in its place, while the entered 600 and 680 N/mm² stay.
    const Fastener f = Derived_Bolt(6, 0, 1, [](Fastener& b) {
        b.tapped_hole = 1;
        // In a tapped hole, l_e is printed as Δe on the size line.
        b.l_e = 24.0;
        b.own_strengths = 1;
        b.f_yb = 600.0;
        b.f_ub = 680.0;
    }, Code_Edition_2025);
    // With own strengths the kind line ends after the colon, and the strengths block follows even
    // at detail 0, standing in for a class name.
    const std::string strengths = " Schraube: \n Festigkeiten:\n" + In +
                                  " char. Streckgrenze f╬\\yb╬r = 600.0 N/mm²\n"
                                  " char. Zugfestigkeit f╬\\ub╬r = 680.0 N/mm²\n"_cp +
                                  Out + " Schraubengröße M20, Bohrloch mit Gewinde (Δe = 24.0 mm)\n"_rf;
    EXPECT_EQ(Protocol(f, 0, 0, Code_Edition_2025), Para_Head + strengths +
                                     " große Schlüsselweite (zur Info: Vorspannkraft gegen Lockern "
                                     "0.5╬/.╬rF╬\\p,C╬r* = 51.4 kN)\n"_cp +
                                     Para_End);
    // The detailed text must begin exactly as at detail 0, then differ only in the preload note
    // further on.
    const std::string detailed = Protocol(f, 0, 1, Code_Edition_2025);
    EXPECT_EQ(detailed.substr(0, Para_Head.size() + strengths.size()), Para_Head + strengths);
    // At detail 1, the loosening note continues on an indented line with F_p,C* = 0.7·600·244.8 N
    // = 102816 N, printed as 102.8 kN.
    EXPECT_NE(detailed.find(" große Schlüsselweite (zur Info: Vorspannkraft gegen Lockern 0.5╬/.╬rF╬\\p,C╬r* = 51.4 kN\n"
                            "   F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 102.8 kN)\n normales Lochspiel\n"_cp),
              std::string::npos);
}

// A non-standard size prints its dimensions and warns of a clearance above that of the nearest size.
TEST(Print_Fastener_Input, NonStandardSizeWithLargeClearance) {
    German_Annex_Rules();
    // Size index 0 is replaced by the size nearest to d = 15 mm, whose standard clearance of 2.0
    // mm is what the entered 3.0 mm is compared against. Every entered dimension is kept.
    const Fastener f = Derived_Bolt(0, 5, 0, [](Fastener& b) {
        b.non_standard_size = 1;
        b.d = 15.0;
        b.delta_d = 3.0;
        b.A = 176.7;
        b.A_s = 140.0;
        b.d_s = 24.0;
        b.d_e = 26.0;
        b.t_k = 9.0;
        b.t_m = 13.0;
        b.d_p = 28.0;
        b.t_p = 2.5;
        b.washer_sides = 1;
    }, Code_Edition_2025);
    // With no standard size behind them, the dimensions are printed under "Abmessungen" even at
    // detail 0, and d_0 = 15 + 3 = 18 mm.
    EXPECT_EQ(Protocol(f, 0, 0, Code_Edition_2025),
              Para_Head + " Schraube: Festigkeitsklasse 8.8, Schraubengröße nicht normiert, normale Schlüsselweite\n"
                     " normales Lochspiel (Nennlochspiel Δd = 3.0 mm > 2.0 mm ╬{C 1 165 75 165}╬H!!╬{C 768})\n"
                     " Abmessungen:\n"_rf +
                  In +
                  " Schaftdurchmesser d = 15.0 mm,  Nennlochspiel Δd = 3.0 mm  ⇒  Lochdurchmesser d╬\\0╬r = 18.0 mm\n"
                  " Bruttoquerschnittsfläche (Schaft) A = 1.767 cm²\n"
                  " Spannungsquerschnittsfläche A╬\\s╬r = 1.400 cm²\n"
                  " Durchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = 24.00 mm\n"
                  " Durchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = 26.00 mm\n"
                  " Schraubenkopfhöhe t╬\\k╬r = 9.0 mm\n"
                  " Höhe der Mutter t╬\\m╬r = 13.0 mm\n"
                  " Durchmesser der Unterlegscheibe d╬\\p╬r = 28.0 mm\n"
                  " Blechdicke der Unterlegscheibe t╬\\p╬r = 2.5 mm\n"
                  " Unterlegscheibe einseitig\n"_rf +
                  Para_End);
}

TEST(Print_Fastener_Input, AnchorBolts) {
    German_Annex_Rules();
    // Anchor plate: the entered 100 mm diameter becomes d + 6·t_h = 20 + 60 = 80 mm, which the
    // plate line shows.
    const Fastener rebar = Derived_Bolt(6, 0, 0, [](Fastener& b) {
        b.type = Fastener_Anchor_Bolt;
        b.material_index = Fastener_Material_Table_1;
        b.anchorage = Anchorage_Anchor_Plate;
        b.d_h = 100.0;
        b.t_h = 10.0;
        b.l_e = 200.0;
    }, Code_Edition_2025);
    const std::string plate =
        " Ankerschraube: Ausführung mit Ankerplatte/Kopfbolzen, Durchmesser d╬\\h╬r = 80.0 mm, Dicke t╬\\h╬r = 10.0 mm\n"_cp;
    // The material name stands in for a class, and l_e is printed as the embedment depth h_ef.
    EXPECT_EQ(Protocol(rebar, 0, 0, Code_Edition_2025), Para_Head + plate +
                                         " Bewehrungsstahl B500B, Schraubengröße M20, Einbindetiefe h╬\\ef╬r = 200.0 mm\n"
                                         " normale Schlüsselweite\n"_rf +
                                         Para_End);
    // Anchor dimensions name the nut where a bolt names its head, and print no head height.
    EXPECT_EQ(Protocol(rebar, 0, 1, Code_Edition_2025),
              Para_Head + plate + " Bewehrungsstahl B500B\n Rechenparameter:\n" + In +
                  " char. Streckgrenze f╬\\yb╬r = 500.0 N/mm²\n char. Zugfestigkeit f╬\\ub╬r = 525.0 N/mm²\n"_cp + Out +
                  " Schraubengröße M20, Einbindetiefe h╬\\ef╬r = 200.0 mm\n"
                  " normale Schlüsselweite\n"
                  " normales Lochspiel\n"
                  " Rechenparameter:\n"_rf +
                  In +
                  " Schaftdurchmesser d = 20.0 mm,  Nennlochspiel Δd = 2.0 mm  ⇒  Lochdurchmesser d╬\\0╬r = 22.0 mm\n"
                  " Bruttoquerschnittsfläche (Schaft) A = 3.142 cm²\n"
                  " Spannungsquerschnittsfläche A╬\\s╬r = 2.448 cm²\n"
                  " Durchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = 30.00 mm\n"
                  " Durchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = 32.95 mm\n"
                  " Höhe der Mutter t╬\\m╬r = 19.0 mm\n"
                  " Durchmesser der Unterlegscheibe d╬\\p╬r = 37.0 mm\n"
                  " Blechdicke der Unterlegscheibe t╬\\p╬r = 3.0 mm\n"_rf +
                  Para_End);

    Fastener rod = rebar;
    rod.anchorage = 0;
    rod.suitability_tests = 1;
    rod.material_index = Fastener_Material_Bolt_Class;
    rod.class_index = 2;
    rod.l_e = 0.0;
    // Derived again because the kind of anchorage, the material and l_e all changed. The
    // derivation raises l_e from 0 to the 40.0 mm printed.
    Derive_Fastener_Data(&rod, nullptr, 0, Code_Edition_2025);
    EXPECT_EQ(Protocol(rod, 0, 0, Code_Edition_2025),
              Para_Head + " Ankerschraube: Ausführung als Rippenstahl/Gewindestange mit Eignungsprüfungen\n"
                     " Festigkeitsklasse 5.6, Schraubengröße M20, Einbindetiefe h╬\\ef╬r = 40.0 mm\n"
                     " normale Schlüsselweite\n"_rf +
                  Para_End);
}

TEST(Print_Fastener_Input, RivetsPinsAndInjectionBolts) {
    German_Annex_Rules();
    // Rivet material index 0 derives as USt 36 with f_y,r 205 and f_u,r 330 N/mm². A countersunk
    // rivet also gets t_m,s equal to t_k,s, so both 5.0 mm depths are printed.
    Fastener rivet = Derived_Bolt(0, 0, 0, [](Fastener& b) {
        b.type = Fastener_Rivet;
        b.d_0 = 21.0;
        b.countersunk = 1;
        b.t_ks = 5.0;
    }, Code_Edition_2025);
    EXPECT_EQ(Protocol(rivet, 0, 1, Code_Edition_2025),
              Para_Head + " Niet: \n Nietwerkstoff: USt 36\n Rechenparameter:\n" + In +
                  " char. Streckgrenze f╬\\yr╬r = 205.0 N/mm²\n char. Zugfestigkeit f╬\\ur╬r = 330.0 N/mm²\n"_cp + Out +
                  " Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm, Senkniet (t╬\\k,s╬r = 5.0 mm, t╬\\m,s╬r = 5.0 mm)\n"_cp +
                  Para_End);
    rivet.material_index = Fastener_Material_Steel_Grade;
    rivet.countersunk = 0;
    // Derived again so the material strengths follow the new steel-grade choice before printing.
    Derive_Fastener_Data(&rivet, nullptr, 0, Code_Edition_2025);
    EXPECT_EQ(Protocol(rivet, 0, 0, Code_Edition_2025),
              Para_Head + " Niet: Stahlgüte S235\n Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm\n"_cp + Para_End);

    const Fastener pin = Derived_Bolt(0, 0, 0, [](Fastener& b) {
        b.type = Fastener_Pin;
        b.replaceable = 1;
        b.material_index = Fastener_Material_Table_1;
        b.d_pin = 30.0;
        b.d_0 = 31.0;
    }, Code_Edition_2025);
    // The material name is compared including its trailing spaces.
    EXPECT_EQ(Protocol(pin, 0, 0, Code_Edition_2025), Para_Head +
                                       " Bolzen, austauschbar: Bolzenwerkstoff: S235J2 + C450        \n"
                                       " Durchmesser des Bolzens d = 30.0 mm\n"
                                       " Durchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n"_cp +
                                       Para_End);

    Fastener injection = Derived_Bolt(6, 6, 0, [](Fastener& b) {
        b.type = Fastener_Injection_Bolt;
        // The derivation turns this slot into an oversize hole, printed with Δd_groß = 4.0 mm for
        // M20.
        b.hole_type = Hole_Long_Slot_Parallel;   // counts as an oversize hole
        b.f_b_resin = 150.0;
    }, Code_Edition_2025);
    // Passed 0 as the shear-plane argument, the call returns 0, and the injection bolt's lines end
    // with the shank's position.
    EXPECT_EQ(Paragraph_Of([&](FILE* s) { EXPECT_EQ(Print_Fastener_Input(&injection, 0, 0, s, 0, Code_Edition_2025), 0); }),
              Para_Head + " Injektionsschraube: Festigkeitsklasse 10.9, Schraubengröße M20\n"
                     " große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: Regelvorspannkraft "_cp +
                  Regular_Preload_M20_10_9 +
                  ")\n"
                  " übergroßes Loch (Lochspiel Δd╬\\groß╬r = 4.0 mm)\n"
                  " Festigkeit des Injektionsharzes f╬\\b,resin╬r = 150.0 N/mm²\n"
                  " Schaft in der Scherfuge\n"_rf +
                  Para_End);

    // Nothing for a missing record or stream or an unknown kind; the shear plane comes back.
    EXPECT_EQ(Print_Fastener_Input(nullptr, 1, 0, nullptr, 0, Code_Edition_2025), 1);
    // With kind 5, which is outside the known kinds, nothing is printed and the passed 1 comes
    // back.
    injection.type = 5;
    EXPECT_EQ(Paragraph_Of([&](FILE* s) { EXPECT_EQ(Print_Fastener_Input(&injection, 1, 0, s, 0, Code_Edition_2025), 1); }), "");
}

// F_p,C = 0.7·1000·244.8 N = 171360 N; with γM7 = 1.1 F_p,Cd = 155781.8 N.
TEST(Compute_Preload_Force, FormulaLinesAndValues) {
    // With γ_M7 at 0, there is no division, and the result is 0.7·1000·244.8 = 171360 N.
    EXPECT_NEAR(Compute_Preload_Force(1000.0, 244.8, 0.0, nullptr, 0), 171360.0, 1e-6);
    // 0.001 is not above the threshold, so it is treated like 0 and not divided by.
    EXPECT_NEAR(Compute_Preload_Force(1000.0, 244.8, 0.001, nullptr, 0), 171360.0, 1e-6);   // not above 0.001
    // 171360 / 1.1 = 155781.818… N.
    EXPECT_NEAR(Compute_Preload_Force(1000.0, 244.8, 1.1, nullptr, 0), 155781.818182, 1e-5);
    // The regular preload uses f_yb: 0.7·900·244.8 = 154224 N.
    EXPECT_NEAR(Compute_Regular_Preload(900.0, 244.8, nullptr, 0), 154224.0, 1e-6);
    // Half of the regular preload: 154224 / 2 = 77112 N.
    EXPECT_NEAR(Compute_Loosening_Preload(900.0, 244.8, nullptr, 0), 77112.0, 1e-6);

    // Detail 1 shows the design formula with the division by γ_M7 and 155.8 kN.
    EXPECT_EQ(Paragraph_Of([](FILE* s) { Compute_Preload_Force(1000.0, 244.8, 1.1, s, 1); }),
              Para_Head + " F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / γ╬\\M7╬r = 155.8 kN\n"_rf + Para_End);
    // Detail 2 adds the input values after the F_p,C formula.
    EXPECT_EQ(Paragraph_Of([](FILE* s) { Compute_Preload_Force(1000.0, 244.8, 0.0, s, 2); }),
              Para_Head + " " + Preload_M20_10_9 + ",  f╬\\ub╬r = 1000.0 N/mm²,  A╬\\s╬r = 244.8 mm²\n"_cp + Para_End);
    EXPECT_EQ(Paragraph_Of([](FILE* s) { Compute_Loosening_Preload(900.0, 244.8, s, 0); }),
              Para_Head + " 0.5╬/.╬rF╬\\p,C╬r* = 77.1 kN\n"_cp + Para_End);
    // At detail 2, the loosening value is followed by an indented line with the regular preload
    // formula and its inputs.
    EXPECT_EQ(Paragraph_Of([](FILE* s) { Compute_Loosening_Preload(900.0, 244.8, s, 2); }),
              Para_Head + " 0.5╬/.╬rF╬\\p,C╬r* = 77.1 kN\n   "_cp + Regular_Preload_M20_10_9 +
                  ",  f╬\\yb╬r = 900.0 N/mm²,  A╬\\s╬r = 244.8 mm²\n"_cp + Para_End);
}
