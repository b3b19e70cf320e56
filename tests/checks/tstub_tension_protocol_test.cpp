#include <gtest/gtest.h>

#include <string>

#include "checks/tstub_tension_test_support.h"
#include "frame/code_edition.h"
#include "report/report_capture.h"
#include "text/cp437.h"

namespace {

// The lines of the note after the opening format block, which carries the writer's tab state.
std::string Note(int method, int row_case, int detail) {
    const std::string text = Paragraph_Of([&](FILE* f) { Print_Four_Bolt_Row_Note(method, row_case, f, detail); });
    const size_t head_end = text.find("\n-1\n");
    return head_end == std::string::npos ? text : text.substr(head_end + 4);
}

std::string Protocol(const T_Stub_Tension& T) {
    return Paragraph_Of([&](FILE* f) { Print_T_Stub_Tension_Input(&T, f, 0); });
}

// The paragraph space that closes the note.
const std::string Note_End = "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n";
const std::string Not_Covered =
    "Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n"_cp;

}  // namespace

TEST(Print_Four_Bolt_Row_Note, CasesAndSources) {
    // Without a case the sentence starts at the prefix.
    EXPECT_EQ(Note(Four_Bolt_Handbook, -1, 1),
              " " + Not_Covered + " Die Bemessung erfolgt nach dem Handbuch Stahlbau-Praxis nach EC 3, Band 3.\n" +
                  Note_End);
    // IH2 at level 2 with its description; the next line begins with a tab.
    EXPECT_EQ(Note(Four_Bolt_Dissertation, 1, 2),
              std::string(" IH2-Anschluss: ╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer Schraubenreihe "
                  "mit Zugbelastung\n ╬t"_cp) +
                  Not_Covered +
                  " Die Bemessung erfolgt nach einer Dissertation zu Stirnplattenverbindungen mit 4 Schrauben je "
                  "Schraubenreihe.\n" +
                  Note_End);
    // IH4 below level 2: the type only.
    EXPECT_EQ(Note(Four_Bolt_Research_Report, 0, 1),
              " IH4-Anschluss: ╬t"_cp + Not_Covered +
                  " Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059.\n" + Note_End);
    // An unknown method names no source; no stream writes nothing.
    EXPECT_NE(Note(7, -1, 0).find(" Die Bemessung erfolgt nach .\n"), std::string::npos);
    Print_Four_Bolt_Row_Note(0, 1, nullptr, 2);
}

TEST(Print_T_Stub_Tension_Input, Sections) {
    const Safety_Factors factors = T_Stub_Test_Factors();

    // Without the verification switch there is no "Belastung" section.
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.check_context.verification = 0;
    std::string text = Protocol(T);
    EXPECT_EQ(text.find("Belastung"), std::string::npos);
    // Given lengths: no location heading, the distances and the two lengths.
    EXPECT_EQ(text.find("Nachweis des"), std::string::npos);
    EXPECT_NE(text.find(" Wirksame Länge des T-Stummels für Modus 1 Σl╬\\eff,1╬r = 200.0 mm\n"_rf), std::string::npos);

    // A single row on a column flange, next to a stiffener, with a backing plate and t_2; several
    // rows with their forces.
    T = Given_Column_Flange(30.0, &factors);
    T.lengths_given = 0;
    T.inner_row = 1;
    T.row_next_to_stiffener = 1;
    T.m_2 = 40.0;
    T.backing_plate = 1;
    T.t_bp = 8.0;
    T.t_2 = 15.0;
    text = Protocol(T);
    // The backing plate is t_bp, as in the input check and the resistance M_bp,Rd: t_p is the
    // washer of L_b.
    EXPECT_NE(text.find(" Verstärkungsblech mit Dicke t╬\\bp╬r = 8.0 mm\n"_cp), std::string::npos) << text;
    EXPECT_NE(text.find(" Dicke des Anschlussblechs t╬\\2╬r = 15.0 mm\n"_cp), std::string::npos);
    EXPECT_NE(text.find(" Nachweis des Stützenflanschs\n"_cp), std::string::npos);
    EXPECT_NE(text.find(" Abstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = 40.0 mm\n"
                        " Schraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"
                        " innere Schraubenreihe neben einer Steife\n"_cp),
              std::string::npos)
        << text;

    T.row_count = 3;
    T.single_row = 0;
    T.p = 80.0;
    T.F_t_Ed = {100000.0, 90000.0, 80000.0};
    text = Protocol(T);
    EXPECT_NE(text.find(" Bemessungswert der Zugkraft je Schraube in Reihe 3 F╬\\t,Ed╬r = 80.0 kN\n"_cp), std::string::npos);
    EXPECT_NE(text.find(" Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 3\n"
                        " Abstand der Schraubenreihen voneinander p = 80.0 mm\n"
                        " Schraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n"
                        " Endreihe: Reihe 1 mit e╬\\1╬r = 60.0 mm\n"
                        " Eine (innere) Schraubenreihe befindet sich neben einer Steife\n"_cp),
              std::string::npos)
        << text;

    // Four bolts per row: the stiffener plate, the method, and no procedure except in the
    // dissertation model.
    T = Given_Column_Flange(30.0, &factors);
    T.lengths_given = 0;
    T.location = T_Stub_End_Plate;
    T.bolts_per_row = 4;
    T.inner_row = T.row_next_to_stiffener = 1;
    T.ih2_connection = 1;
    T.web.t = 12.0;
    T.web.l = 250.0;
    T.w = 60.0;
    text = Protocol(T);
    EXPECT_NE(text.find(" ╬HZugsteife╬r mit Dicke t╬\\st╬r = 12.0 mm"_cp), std::string::npos) << text;
    EXPECT_NE(text.find(" Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (IH2-Anschluss)\n"
                        " Berechnungsmethode nach dem Handbuch Stahlbau-Praxis nach EC 3, Band 3\n"
                        " Abstand der inneren zur äußeren Schraubenachse w = w╬\\2╬r = 60.0 mm\n"
                        " Abstand der äußeren Schraubenachse zum seitlichen Rand des Anschlussblechs e = w╬\\3╬r = 50.0 mm\n"_cp),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Verfahren"), std::string::npos);
    // The single row counts the bolts of the record; a web thickness that is not entered is not
    // printed as if it were given, an entered one is.
    EXPECT_NE(text.find(" Schraubenreihe (4 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"_cp), std::string::npos)
        << text;
    EXPECT_EQ(text.find("T-Stummelstegs"), std::string::npos) << text;
    T.t_w = 10.0;
    EXPECT_NE(Protocol(T).find(" Dicke des T-Stummelstegs t╬\\w╬r = 10.0 mm\n"_cp), std::string::npos);
    T.four_bolt_method = Four_Bolt_Dissertation;
    text = Protocol(T);
    EXPECT_NE(text.find(" Anwendung von Verfahren 1\n"), std::string::npos);
    EXPECT_NE(text.find("Länge l╬\\st╬r = 250.0 mm"_cp), std::string::npos) << text;
    // Neither is a stiffener plate without its thickness; a group of rows of four bolts says four.
    T.four_bolt_method = Four_Bolt_Handbook;
    T.web.t = 0.0;
    T.row_count = 2;
    T.p = 80.0;
    text = Protocol(T);
    EXPECT_EQ(text.find("Zugsteife"), std::string::npos) << text;
    EXPECT_NE(text.find(" Anzahl Schraubenreihen (4 Schrauben je Reihe) n╬\\b╬r = 2\n"_cp), std::string::npos) << text;

    // An L-stub with given lengths.
    T = Given_Column_Flange(30.0, &factors);
    T.l_stub = 1;
    EXPECT_NE(Protocol(T).find(" Berechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n"), std::string::npos);

    // Nothing without a stream or record.
    Print_T_Stub_Tension_Input(nullptr, nullptr, 0);
    Print_T_Stub_Tension_Input(&T, nullptr, 0);
}

// L_b, which decides on prying forces for rows of two bolts without preload, takes the clamping
// length t_f + t_2: a connected plate that is not given is taken as thick as the flange, and the
// protocol says so. With preload (prying always) or four bolts per row t_2 is not used and not
// named.
TEST(Print_T_Stub_Tension_Input, AssumedConnectedPlateIsSaid) {
    const Safety_Factors factors = T_Stub_Test_Factors();
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    ASSERT_EQ(T.fastener.preloaded, 0);
    T.t_2 = 0.0;
    const std::string line = " Dicke des Anschlussblechs nicht eingegeben: t╬\\2╬r = t╬\\f╬r = 20.0 mm angenommen\n"_cp;
    std::string text = Protocol(T);
    const std::size_t at = text.find("╬HVerbindungsmittel\n"_cp);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find(line, at), std::string::npos) << text;
    T.t_2 = 0.1;
    EXPECT_NE(Protocol(T).find(line), std::string::npos);
    T.t_2 = 12.0;
    text = Protocol(T);
    EXPECT_EQ(text.find("angenommen"), std::string::npos) << text;
    EXPECT_NE(text.find(" Dicke des Anschlussblechs t╬\\2╬r = 12.0 mm\n"_cp), std::string::npos) << text;
    T.t_2 = 0.0;
    T.fastener.preloaded = 1;
    EXPECT_EQ(Protocol(T).find("angenommen"), std::string::npos);
    // Without a flange thickness there is nothing to assume (the input check names the flange).
    T.fastener.preloaded = 0;
    T.flange.t = 0.0;
    EXPECT_EQ(Protocol(T).find("angenommen"), std::string::npos);
    T.flange.t = 20.0;
    T.fastener.preloaded = 0;
    T.bolts_per_row = 4;
    EXPECT_EQ(Protocol(T).find("angenommen"), std::string::npos);
}

// A record that the window has never packed holds 0 bolts per row, which the check takes as 2: the
// protocol says 2, a single row and a group alike, never "0 Schrauben je Reihe".
TEST(Print_T_Stub_Tension_Input, BoltsPerRowAsTheCheckTakesThem) {
    const Safety_Factors factors = T_Stub_Test_Factors();
    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.lengths_given = 0;
    T.bolts_per_row = 0;
    std::string text = Protocol(T);
    EXPECT_NE(text.find(" Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 2\n"_cp), std::string::npos) << text;
    EXPECT_NE(text.find(" Schraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n"_cp), std::string::npos)
        << text;
    EXPECT_EQ(text.find("0 Schrauben"), std::string::npos) << text;
    T.row_count = 2;
    T.single_row = 0;
    T.p = 80.0;
    text = Protocol(T);
    EXPECT_NE(text.find(" Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 2\n"_cp), std::string::npos) << text;
    EXPECT_EQ(text.find("0 Schrauben"), std::string::npos) << text;
}

// Several rows name their end row by its number, as the check's lines number the rows (on the column
// flange the first, between the beam flanges the last), with the end distance its lengths take: e₁,
// or none (e₁ = ∞) where e₁ is 0, which the report showed nowhere. Several rows with given lengths
// state their count beside the lengths they share; one row does not.
TEST(Print_T_Stub_Tension_Input, EndRowAndTheRowsOfGivenLengths) {
    const Safety_Factors factors = T_Stub_Test_Factors();
    const struct {
        int location;
        double e_1;
        std::string line;
    } cases[] = {
        {T_Stub_End_Plate, 0.0, " Endreihe: Reihe 3 ohne freies Ende (e╬\\1╬r = ∞)\n"_cp},
        {T_Stub_End_Plate, 0.1, " Endreihe: Reihe 3 ohne freies Ende (e╬\\1╬r = ∞)\n"_cp},
        {T_Stub_End_Plate, 45.0, " Endreihe: Reihe 3 mit e╬\\1╬r = 45.0 mm\n"_cp},
        {T_Stub_Column_Flange, 0.0, " Endreihe: Reihe 1 ohne freies Ende (e╬\\1╬r = ∞)\n"_cp},
        {T_Stub_Column_Flange, 60.0, " Endreihe: Reihe 1 mit e╬\\1╬r = 60.0 mm\n"_cp},
    };
    for (const auto& c : cases)
        for (int single_row : {0, 1}) {
            T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
            T.lengths_given = 0;
            T.location = c.location;
            T.row_count = 3;
            T.single_row = single_row;
            T.p = 80.0;
            T.e_1 = c.e_1;
            T.inner_row = T.row_next_to_stiffener = 1;
            T.m_2 = 40.0;
            const std::string text = Protocol(T);
            EXPECT_NE(text.find(c.line), std::string::npos) << c.location << " " << c.e_1 << text;
            T.row_count = 1;
            EXPECT_EQ(Protocol(T).find("Endreihe:"), std::string::npos);
        }

    T_Stub_Tension T = Given_Column_Flange(30.0, &factors);
    T.row_count = 2;
    EXPECT_NE(Protocol(T).find(" Wirksame Länge des T-Stummels für Modus 2 Σl╬\\eff,2╬r = 200.0 mm\n"
                               " Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 2\n"_rf),
              std::string::npos);
    EXPECT_EQ(Protocol(T).find("Endreihe"), std::string::npos) << "given lengths have no end row of their own";
    T.row_count = 1;
    EXPECT_EQ(Protocol(T).find("Anzahl Schraubenreihen"), std::string::npos);
}
