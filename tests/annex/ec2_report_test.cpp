// Annex tables of the EN 1992 block in the report: the rows this program's application description
// chooses, the complete EN 1992 report and the rows of an application without a description, each
// compared as the whole print-list text; the choice of rows and the value or formula forms.
#include "annex/ec2_report.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "text/cp437.h"

namespace {

// Rows of the EN 1992 tables as the comparisons show them (CP437 as UTF-8) from their formula text:
// these rows write α and θ at Annex_Alpha and Annex_Theta, not where the formulas write them.
std::string EC2_Rows(std::string_view rows) {
    // Works on a copy of the formula text so the shared literals stay as they are; the byte
    // substitutions run before From_Cp437 because they compare single bytes of the literal form,
    // not UTF-8 sequences.
    std::string bytes(rows);
    // Each byte is taken by reference so the substitution rewrites the copy in place; only the
    // first byte of each literal symbol is compared and replaced.
    for (char& b : bytes) {
        // A byte equal to the first byte of the literal form of α becomes Annex_Alpha's first
        // byte, which is where these rows write α.
        if (b == "α"_rf[0]) b = Annex_Alpha[0];
        // The same single-byte substitution for θ, checked after the α test on the same byte.
        if (b == "θ"_rf[0]) b = Annex_Theta[0];
    }
    // The result is UTF-8 text that can be compared whole against what Report_Text returns.
    return From_Cp437(bytes);
}


// Caption of the EN 1992-1-1 table with the annex name, and head.
std::string Building_Table_Open(const std::string& annex) {
    // The caption block comes first and the table head directly after it; the annex name is
    // appended to the caption after "NA ", so each annex gets its own caption.
    return Annex_Caption_Block("EN 1992-1-1 (EC 2, Hochbau), NA " + annex) + Annex_Table_Head;
}

// Caption of the fire or the bridge table below the EN 1992-1-1 table, and head.
std::string Further_Table_Open(const std::string& title) {
    // A further table reserves space before its caption and sets its margins between the caption
    // and the head; because the tests compare the whole text, this order of layout lines must
    // match the writer exactly.
    return "#LAYOUT reserveSpaceCM 4\n" + Annex_Caption_Block(title) + "#LAYOUT setMarginsCM 1 0 0\n" +
           Annex_Table_Head;
}

// The layout and title at the start of the complete EN 1992 report.
std::string EC2_Report_Title(const std::string& annex) {
    // The two layout lines are adjacent literals joined at compile time and then appended to the
    // title block; this prefix appears only in the parameter report, never in the table written by
    // NAD_Write_EC2_Report.
    return "#LAYOUT setFlags 0x380\n"
           "#LAYOUT reserveSpaceCM 6\n" +
           Annex_Title_Block("Ausgewählte Bemessungsparameter des nationalen Anhangs", annex);
}

// The rows this program's description chooses: gamma_c and gamma_s, alpha_cc, alpha_ct and the shear
// rows of 6.2.2 and 6.2.3.
const std::string Standard_Rows = EC2_Rows(
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
    " 2.4.2.4(2)   γ╬\\c╬r = 1.00   γ╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
    " 3.1.6(1)P    α╬\\cc╬r = 1.00                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(2)P    α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 6.2.2(1)     C╬\\Rd,c╬r =  0.18 / γ╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\min╬r = 0.0525/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"
    "              k╬\\1╬r = 0.15                     \n"
    " 6.2.2(6)     ν╬\\V╬r = 0.600(1 - f╬\\ck╬r/250)       Festigkeitsabminderungsbeiwert für Querkraft\n"
    " 6.2.3(2)     min cot θ = 1.00              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 2.50              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(3)     α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              ν╬\\1╬r = 0.600(1 - f╬\\ck╬r/250)       Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    "#END_OF_TEXT\n"_rf);

// The same rows as Standard_Rows under the German annex: alpha_cc 0.85, C_Rd,c 0.15, k_1 0.12, the
// factor 0.750 in the ν_V and ν_1 formulas, cot θ limits of 0.58 and 3.00, and a reference "s.
// NA-DE" in place of the ν_min formula.
const std::string German_Rows = EC2_Rows(
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
    " 2.4.2.4(2)   γ╬\\c╬r = 1.00   γ╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
    " 3.1.6(1)P    α╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(2)P    α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 6.2.2(1)     C╬\\Rd,c╬r =  0.15 / γ╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\min╬r s. NA-DE                 \n"
    "              k╬\\1╬r = 0.12                     \n"
    " 6.2.2(6)     ν╬\\V╬r = 0.750(1 - f╬\\ck╬r/250)       Festigkeitsabminderungsbeiwert für Querkraft\n"
    " 6.2.3(2)     min cot θ = 0.58              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 3.00              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(3)     α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              ν╬\\1╬r = 0.750(1 - f╬\\ck╬r/250)       Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    "#END_OF_TEXT\n"_rf);

// Every row with the built-in values.
const std::string Standard_All_Building_Rows = EC2_Rows(
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         Bemessungssituation für Ermüdung\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         Bemessungssituation für Erdbeben\n"
    "              γ╬\\c╬r = 1.20   γ╬\\s╬r = 1.00         außergewöhnliche Bemessungssituation\n"
    " 2.4.2.4(2)   γ╬\\c╬r = 1.00   γ╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
    " 3.1.6(1)P    α╬\\cc╬r = 1.00                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(2)P    α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  Δc╬\\dur,γ╬r    Mindestbetondeckung in Abhängigkeit von der\n"
    "                ---      0.00      0.00     Expositionsklasse C╬\\min,dur╬r [cm]\n"
    " 4.4.1.2(6)     X0       1.00      0.00     Mindestbetondeckung: additives Sicherheitselement Δc╬\\dur,γ╬r [cm]\n"
    "                XC1      1.50      0.00     \n"
    "                XC2      2.50      0.00     \n"
    "                XC3      2.50      0.00     \n"
    "                XC4      3.00      0.00     \n"
    "                XD1      3.50      0.00     \n"
    "                XD2      4.00      0.00     \n"
    "                XD3      4.50      0.00     \n"
    "                XS1      3.50      0.00     \n"
    "                XS2      4.00      0.00     \n"
    "                XS3      4.50      0.00     \n"
    " 4.4.1.2(7)   Δc╬\\dur,st╬r  = 0.00              Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"
    " 4.4.1.2(8)   Δc╬\\dur,add╬r = 0.00              Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"
    " 4.4.1.3(1)P  Δc╬\\dev╬r     = 1.00              Vorhaltemaß für die Betondeckung [cm]\n"
    " 5.2(6)       θ╬\\0╬r = 1/200                    Imperfektion: Grundwert der Schiefstellung\n"
    " 5.5(4)       k╬\\1╬r = 0.44                     Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"
    "              k╬\\2╬r = 1.25 (0.6+0.0014/ε╬\\cu2╬r)               Umlagerungsverhältnisses\n"
    "              k╬\\3╬r = 0.54                                 \n"
    "              k╬\\4╬r = 1.25 (0.6+0.0014/ε╬\\cu2╬r)               \n"
    "              k╬\\5╬r = 0.70                                 \n"
    "              k╬\\6╬r = 0.80                                 \n"
    " 5.8.3.1(1)   λ╬\\lim╬r = 10.78 / n╬/1/2╬r           Grenzwert der Schlankheit für Einzeldruckglieder\n"
    " 5.8.6(3)     γ╬\\cE╬r = 1.20                    Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"
    "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n"
    " 6.2.2(1)     C╬\\Rd,c╬r =  0.18 / γ╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\min╬r = 0.0525/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"
    "              k╬\\1╬r = 0.15                     \n"
    " 6.2.2(6)     ν╬\\V╬r = 0.600(1 - f╬\\ck╬r/250)       Festigkeitsabminderungsbeiwert für Querkraft\n"
    " 6.3.2(4)     ν╬\\T╬r = 0.600(1 - f╬\\ck╬r/250)       Festigkeitsabminderungsbeiwert für Torsion\n"
    " 6.2.3(2)     min cot θ = 1.00              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 2.50              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(3)     α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              ν╬\\1╬r = 0.600(1 - f╬\\ck╬r/250)       Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    " 6.2.4(4)     cot θ╬\\fz╬r = 1.00                Anschlüsse: Druckstrebenneigung für Zuggurte\n"
    "              cot θ╬\\fd╬r = 1.20                Anschlüsse: Druckstrebenneigung für Druckgurte\n"
    " 6.2.4(6)     k = 0.40                      Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"
    "                                                        Anschlussbewehrung\n"
    " 6.2.5(1)     c = 0.50, μ = 0.90, ν = 0.60  Fugen: Rauhigkeitsbeiwerte für verzahnte Fugen\n"
    "              c = 0.40, μ = 0.70, ν = 0.60         raue Fugen\n"
    "              c = 0.20, μ = 0.60, ν = 0.60         glatte Fugen\n"
    "              c = 0.05, μ = 0.50, ν = 0.60         sehr glatte Fugen\n"
    " 6.8.4(1)     γ╬\\F,fat╬r = 1.00                 Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"
    " 6.8.7(1)     k╬\\1╬r = 0.85                     Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
    "                                                      Betons\n"
    " 7.3.4(3)     k╬\\3╬r = 3.40                     Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
    "                                                   abgeschlossenem Rissbild\n"
    "              k╬\\4╬r = 0.425                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
    "                                                   abgeschlossenem Rissbild\n"
    " 7.4.2(2)     K╬\\Einfeld    ╬r = 1.00           Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"
    "              K╬\\Endfeld    ╬r = 1.30           Beiwert zur Berücksichtigung des statischen Systems\n"
    "              K╬\\Mittelfeld ╬r = 1.50 \n"
    "              K╬\\Flachdecke ╬r = 1.20 \n"
    "              K╬\\Kragträger ╬r = 0.40 \n"
    " 8.2(2)       k╬\\1╬r = 1.00                     Stababstände: Beiwert für den lichten Abstand zwischen\n"
    "                                                          parallelen Betonstählen oder Stahllagen\n"
    " 9.2.1.1(1)   A╬\\s,min╬r =  0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
    "                     ≥ 0.0013 b╬\\t╬r d          Mindestbewehrung für Balken und Platten [cm²]\n"
    " 9.2.1.2(1)   β╬\\1╬r = 0.15                     Mindeststützmomente an gelenkigen Endauflagern:\n"
    "                                            Anteil des größten Feldmoments am Stützmoment\n"
    " 9.2.1.4(1)   β╬\\2╬r = 0.25                     Verankerung der unteren Bewehrung an Endauflagern:\n"
    "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"
    " 9.2.2(5)     ρ╬\\w,min╬r = 0.080 f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   Mindestbewehrungsgrad der Querkraftbewehrung\n"
    " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n"
    "                     ≥ 0.002 A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n"
    " 9.6.2(1)     A╬\\s,vmin╬r = 0.002 A╬\\c╬r            Vertikale Mindestbewehrung für Wände [cm²]\n"
    " 11.3.5(1)    α╬\\lcc╬r = 0.85                   Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 11.3.5(2)    α╬\\lct╬r = 0.85                   Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 11.6.1(1)    C╬\\lRd,c╬r = 0.15 / γ╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\l,min╬r = 0.0420 k╬/3/2╬r f╬\\lck╬r╬/1/2╬r               \n"
    "              k╬\\l1╬r = 0.15                                 \n"
    " 11.6.1(2)    ν╬\\l╬r = 0.500 η╬\\1╬r (1 - f╬\\lck╬r/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"
    "              ν╬\\l╬r = 0.500 η╬\\1╬r (1 - f╬\\lck╬r/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"
    " 11.6.2(1)    ν╬\\1l╬r = 0.500 η╬\\1╬r (1 - f╬\\lck╬r/250) Leichtbeton: Beiwert zur Ermittlung der maximalen\n"
    "                                                         Querkrafttragfähigkeit\n"
    " 12.3.1(1)    α╬\\cc,pl╬r = 0.80                 unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"
    "              α╬\\ct,pl╬r = 0.80                 unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 12.6.3(2)    k╬\\p╬r = 1.50                     unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"
    "                                                         bei der Querkraftbemessung\n"
    "#END_OF_TEXT\n"_rf);

// The fire table with its built-in values: steel class N, the thermal conductivity left to the
// design options, and high-strength concrete class 1; FireTableWithTheConductivityFormulaAndClassX
// changes these three rows.
const std::string Standard_All_Fire_Rows = EC2_Rows(
    " 2.3(2)       γ╬\\M,fi╬r = 1.00                  Materialsicherheitsbeiwert\n"
    " 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n"
    "                                            beziehung bei erhöhten Temperaturen\n"
    " 3.3.3(1)     λ╬\\c╬r = λ╬\\co╬r oder λ╬\\cu╬r             thermische Leitfähigkeit des Betons\n"
    "              s. Bemessungsoptionen         λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"
    " 6.1(5)       Klasse 1 (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n"
    "                                                              Festigkeitsreduktion\n"
    " 6.4.2.1(3)   k = 1.100                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"
    " 6.4.2.2(2)   k╬\\m╬r = 0.950                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"
    "                                                              bei Brandbeanspruchung in der Zugzone\n"
    "#END_OF_TEXT\n"_rf);

// The bridge table uses its own clause numbers, such as 3.1.6(101)P and 6.2.2(101), and includes
// prestress scatter and the stress limits of 7.2. Its column minimum shows the lower bound line,
// which depends on bridge_column_lower_bound.
const std::string Standard_All_Bridge_Rows = EC2_Rows(
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         Bemessungssituation für Ermüdung\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         Bemessungssituation für Erdbeben\n"
    "              γ╬\\c╬r = 1.20   γ╬\\s╬r = 1.00         außergewöhnliche Bemessungssituation\n"
    " 5.10.9(1)P                                 Streuung der Vorspannkraft\n"
    "              P╬\\sup╬r = 1.05   P╬\\inf╬r = 0.95     Sofortiger oder ohne Verbund\n"
    "              P╬\\sup╬r = 1.10   P╬\\inf╬r = 0.90     Nachträglicher Verbund\n"
    " 3.1.6(101)P  α╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(102)P  α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 6.2.2(101)   C╬\\Rd,c╬r =  0.18 / γ╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\min╬r = 0.0525/γ╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n"
    "              k╬\\1╬r = 0.15                     \n"
    " 6.2.3(2)     min cot θ = 1.00              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 2.50              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(103)   α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              ν╬\\1╬r = 0.600(1 - f╬\\ck╬r/250)       Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    " 6.8.7(101)   k╬\\1╬r = 0.85                     Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
    "                                                      Betons\n"
    " 7.2(102)     k╬\\1╬r = 0.60                     Beiwert zur Ermittlung der zul. Betondruckspannung\n"
    " 7.2(3)       k╬\\2╬r = 0.45                     Beiwert zur Ermittlung der Betondruckspannung für\n"
    "                                                        lineares Kriechen\n"
    " 7.2(3)       k╬\\3╬r = 0.80                     Beiwert zur Ermittlung der Stahlspannung\n"
    " 7.2(3)       k╬\\4╬r = 1.00                     Beiwert zur Ermittlung der Stahlspannung für\n"
    "                                                        indirekte Einwirkungen\n"
    " 7.2(3)       k╬\\5╬r = 0.65                     Beiwert zur Ermittlung der Spannstahlspannung\n"
    " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n"
    "                     ≥ 0.002 A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n"
    "#END_OF_TEXT\n"_rf);

// Every row of the German annex: its values, "s. NA-DE" in place of four formulas and k_p, k_2 and
// k_4 as plain values.
const std::string German_All_Building_Rows = EC2_Rows(
    " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und Betonstahl\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         ständige und vorübergehende Bemessungssituation\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         Bemessungssituation für Ermüdung\n"
    "              γ╬\\c╬r = 1.50   γ╬\\s╬r = 1.15         Bemessungssituation für Erdbeben\n"
    "              γ╬\\c╬r = 1.30   γ╬\\s╬r = 1.00         außergewöhnliche Bemessungssituation\n"
    " 2.4.2.4(2)   γ╬\\c╬r = 1.00   γ╬\\s╬r = 1.00         Grenzzustand der Gebrauchstauglichkeit\n"
    " 3.1.6(1)P    α╬\\cc╬r = 0.85                    Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 3.1.6(2)P    α╬\\ct╬r = 1.00                    Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  Δc╬\\dur,γ╬r    Mindestbetondeckung in Abhängigkeit von der\n"
    "                ---      0.00      0.00     Expositionsklasse C╬\\min,dur╬r [cm]\n"
    " 4.4.1.2(6)     X0       0.00      0.00     Mindestbetondeckung: additives Sicherheitselement Δc╬\\dur,γ╬r [cm]\n"
    "                XC1      1.00      0.00     \n"
    "                XC2      2.00      0.00     \n"
    "                XC3      2.00      0.00     \n"
    "                XC4      2.50      0.00     \n"
    "                XD1      4.00      1.00     \n"
    "                XD2      4.00      0.50     \n"
    "                XD3      4.00      0.00     \n"
    "                XS1      4.00      1.00     \n"
    "                XS2      4.00      0.50     \n"
    "                XS3      4.00      0.00     \n"
    " 4.4.1.2(7)   Δc╬\\dur,st╬r  = 0.00              Mindestbetondeckung: Verwendung von rostfreiem Stahl [cm]\n"
    " 4.4.1.2(8)   Δc╬\\dur,add╬r = 0.00              Mindestbetondeckung: Beton mit zusätzlichem Schutz [cm]\n"
    " 4.4.1.3(1)P  Δc╬\\dev╬r     = 1.50              Vorhaltemaß für die Betondeckung [cm]\n"
    " 5.2(6)       θ╬\\0╬r = 1/200                    Imperfektion: Grundwert der Schiefstellung\n"
    " 5.5(4)       k╬\\1╬r = 0.64                     Umlagerung: Beiwerte zur Ermittlung des erlaubten\n"
    "              k╬\\2╬r = 0.80                                 Umlagerungsverhältnisses\n"
    "              k╬\\3╬r = 0.72                                 \n"
    "              k╬\\4╬r = 0.80                                 \n"
    "              k╬\\5╬r = 0.70                                 \n"
    "              k╬\\6╬r = 0.85                                 \n"
    " 5.8.3.1(1)   λ╬\\lim╬r s. NA-DE                 Grenzwert der Schlankheit für Einzeldruckglieder\n"
    " 5.8.6(3)     γ╬\\cE╬r = 1.50                    Teilsicherheitsbeiwert für den E-Modul beim Nachweis\n"
    "                                            der Knicksicherheit (Th. II. O. im Zust. 2)\n"
    " 6.2.2(1)     C╬\\Rd,c╬r =  0.15 / γ╬\\c╬r            Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\min╬r s. NA-DE                 \n"
    "              k╬\\1╬r = 0.12                     \n"
    " 6.2.2(6)     ν╬\\V╬r = 0.750(1 - f╬\\ck╬r/250)       Festigkeitsabminderungsbeiwert für Querkraft\n"
    " 6.3.2(4)     ν╬\\T╬r = 0.750(1 - f╬\\ck╬r/250)       Festigkeitsabminderungsbeiwert für Torsion\n"
    " 6.2.3(2)     min cot θ = 0.58              untere Grenze der Druckstrebenneigung\n"
    "              max cot θ = 3.00              obere Grenze der Druckstrebenneigung\n"
    " 6.2.3(3)     α╬\\cw╬r = 1.00                    Beiwert zur Berücksichtigung des Spannungszustands im Druckgurt\n"
    "              ν╬\\1╬r = 0.750(1 - f╬\\ck╬r/250)       Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"
    " 6.2.4(4)     cot θ╬\\fz╬r = 1.00                Anschlüsse: Druckstrebenneigung für Zuggurte\n"
    "              cot θ╬\\fd╬r = 1.20                Anschlüsse: Druckstrebenneigung für Druckgurte\n"
    " 6.2.4(6)     k = 0.00                      Anschlüsse: Beiwert für die aufnehmbare Zugspannung ohne\n"
    "                                                        Anschlussbewehrung\n"
    " 6.2.5(1)     c = 2.40, μ = 1.00, ν = 0.75  Fugen: Rauhigkeitsbeiwerte für verzahnte Fugen\n"
    "              c = 2.00, μ = 0.70, ν = 0.75         raue Fugen\n"
    "              c = 1.40, μ = 0.60, ν = 0.75         glatte Fugen\n"
    "              c = 0.00, μ = 0.50, ν = 0.75         sehr glatte Fugen\n"
    " 6.8.4(1)     γ╬\\F,fat╬r = 1.00                 Ermüdung: Sicherheitsbeiwert für die Einwirkungen\n"
    " 6.8.7(1)     k╬\\1╬r = 1.00                     Ermüdung: Beiwert zur Ermittlung der Bemessungsfestigkeit des\n"
    "                                                      Betons\n"
    " 7.3.4(3)     k╬\\3╬r = 0.00                     Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
    "                                                   abgeschlossenem Rissbild\n"
    "              k╬\\4╬r = 0.278                    Risse: Beiwert zur Ermittlung des maximalen Rissabstands bei\n"
    "                                                   abgeschlossenem Rissbild\n"
    " 7.4.2(2)     K╬\\Einfeld    ╬r = 1.00           Verformungen ohne direkte Berechnung (Biegeschlankheit):\n"
    "              K╬\\Endfeld    ╬r = 0.80           Beiwert zur Berücksichtigung des statischen Systems\n"
    "              K╬\\Mittelfeld ╬r = 0.60 \n"
    "              K╬\\Flachdecke ╬r = 0.70 \n"
    "              K╬\\Kragträger ╬r = 2.40 \n"
    " 8.2(2)       k╬\\1╬r = 1.00                     Stababstände: Beiwert für den lichten Abstand zwischen\n"
    "                                                          parallelen Betonstählen oder Stahllagen\n"
    " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               Mindestbewehrung für Balken und Platten [cm²]\n"
    " 9.2.1.2(1)   β╬\\1╬r = 0.25                     Mindeststützmomente an gelenkigen Endauflagern:\n"
    "                                            Anteil des größten Feldmoments am Stützmoment\n"
    " 9.2.1.4(1)   β╬\\2╬r = 0.25                     Verankerung der unteren Bewehrung an Endauflagern:\n"
    "                                            Mindestanteil der größten Feldbewehrung an der unteren Bew.\n"
    " 9.2.2(5)     ρ╬\\w,min╬r s. NA-DE               Mindestbewehrungsgrad der Querkraftbewehrung\n"
    " 9.5.2(2)     A╬\\s,min╬r = 0.150 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung für Stützen [cm²]\n"
    " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              Vertikale Mindestbewehrung für Wände [cm²]\n"
    " 11.3.5(1)    α╬\\lcc╬r = 0.75                   Leichtbeton: Abminderungsbeiwert für die Betondruckfestigkeit\n"
    " 11.3.5(2)    α╬\\lct╬r = 1.00                   Leichtbeton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 11.6.1(1)    C╬\\lRd,c╬r = 0.15 / γ╬\\c╬r            Leichtbeton: Beiwerte zur Ermittlung des Querkraftwiderstandes\n"
    "              ν╬\\l,min╬r s. NA-DE                              \n"
    "              k╬\\l1╬r = 0.12                                 \n"
    " 11.6.1(2)    ν╬\\l╬r = 0.750 η╬\\1╬r (1 - f╬\\lck╬r/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"
    "              ν╬\\l╬r = 0.750 η╬\\1╬r (1 - f╬\\lck╬r/250)  Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"
    " 11.6.2(1)    ν╬\\1l╬r = 0.750 η╬\\1╬r (1 - f╬\\lck╬r/250) Leichtbeton: Beiwert zur Ermittlung der maximalen\n"
    "                                                         Querkrafttragfähigkeit\n"
    " 12.3.1(1)    α╬\\cc,pl╬r = 0.85                 unbew.Beton: Abminderungsbeiwert für die Betondruckfestigkeit\n"
    "              α╬\\ct,pl╬r = 1.00                 unbew.Beton: Abminderungsbeiwert für die Betonzugfestigkeit\n"
    " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur Ermittlung der Bemessungsspannung\n"
    "                                                         bei der Querkraftbemessung\n"
    "#END_OF_TEXT\n"_rf);

// The shipped annex files; the application described by the shipped description unless a test
// describes its own.
struct EC2Report : ::testing::Test {
    // Constructed fresh for each test; Describe_Nothing takes the program path from its exec
    // member.
    Annex_Folders f;
    // Runs before every test body, so each test starts from the shipped annex files and
    // description unless it describes its own or calls Describe_Nothing.
    void SetUp() override { Use_Shipped_Host(); }
    // No description of this program.
    void Describe_Nothing() { setenv("EXEC", f.exec.c_str(), 1); }
};


}  // namespace

// NAD_Write_EC2_Report writes only the EN 1992-1-1 table, with no report title. Under the shipped
// description each annex yields just the chosen rows; equality of the whole text means an extra
// row, a changed spacing or a missing #END_OF_TEXT fails.
TEST_F(EC2Report, RowsOfThisProgram) {
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Report, Standard), Building_Table_Open(Standard) + Standard_Rows);
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Report, Germany), Building_Table_Open(Germany) + German_Rows);
}

// The parameter report adds the layout lines and title ahead of the same building table; the
// shipped description chooses no fire or bridge rows, so those writers produce empty text.
TEST_F(EC2Report, FullReportOfThisProgramHasNoFireOrBridgeTable) {
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Parameter_Report, Standard),
              EC2_Report_Title(Standard) + Building_Table_Open(Standard) + Standard_Rows);
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Parameter_Report, Germany),
              EC2_Report_Title(Germany) + Building_Table_Open(Germany) + German_Rows);
    // Called without an annex name, these writers use the annex that is currently set; an empty
    // string means no caption and no #END_OF_TEXT either.
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Fire_Report), "");
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Bridge_Report), "");
}

// Without a description every row is chosen, so the parameter report carries all three tables in
// the order building, fire, bridge, each with its own caption.
TEST_F(EC2Report, WithoutADescriptionEveryTable) {
    Describe_Nothing();
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Parameter_Report, Standard),
              EC2_Report_Title(Standard) + Building_Table_Open(Standard) + Standard_All_Building_Rows +
                  Further_Table_Open("EN 1992-1-2 (EC 2, Brandfall)") + Standard_All_Fire_Rows +
                  Further_Table_Open("EN 1992-2 (EC 2, Betonbrücken)") + Standard_All_Bridge_Rows);
    // The German annex's building table lists every row with its own values; the fire and bridge
    // tables belong only to the parameter report.
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Report, Germany), Building_Table_Open(Germany) + German_All_Building_Rows);
}

// Form code 1 switches a row from formula or "s. NA-DE" form to the plain value. The test sets it
// on every form field under the German annex, which otherwise writes "s. NA-DE" for these rows.
TEST_F(EC2Report, FormCodeOneShowsTheValueEvenForTheGermanRules) {
    // Clearing the description makes every row appear, including the ones this program would
    // otherwise leave out.
    Describe_Nothing();
    NAD_Set_Annex_By_Name(Germany);
    NAD_EC2_Block* b = NAD_Get_EC2();
    // A nonzero variant marks the German rules; without it the later checks would exercise the
    // standard path instead.
    ASSERT_NE(b->variant, 0);
    // An initializer list of pointers lets one loop set all thirteen form fields to 1.
    for (int* form : {&b->k2_form, &b->k4_form, &b->lambda_lim_form, &b->v_min_form, &b->nu_form, &b->nu_1_form,
                      &b->As_min_beam_form, &b->rho_w_min_form, &b->As_min_column_form, &b->As_vmin_wall_form,
                      &b->v_l_min_form, &b->nu_l_form, &b->nu_1l_form})
        *form = 1;
    // 0.0002 lies above the 0.0001 threshold that ColumnLowerBoundShownAboveOneTenThousandth
    // establishes, so the lower bound line appears; at three decimals it prints as "≥ 0.000".
    b->column_lower_bound = 0.0002;
    // These values are set so the plain-value rows can be recognised: ν_min prints as 0.035 and
    // ν_l,min as 0.028, each with three decimals.
    b->v_min = 0.035;
    b->v_l_min = 0.028;
    // 1.5 prints with two decimals as "1.50" in the wall row.
    b->As_vmin_wall = 1.5;
    // Written for the annex set above, which is the German one.
    const std::string text = Report_Text(NAD_Write_EC2_Report);
    // Each line must occur somewhere in the report. The ν rows keep only their factor, so "0.750(1
    // - f_ck/250)" becomes "0.750". The lightweight rows keep the η_1 factor but drop the bracket.
    // The column row shows the factor 0.15 and the lower bound line.
    const char* const lines[] = {
        "              k╬\\2╬r = 0.80                                 Umlagerungsverhältnisses\n"_rf,
        "              k╬\\4╬r = 0.80                                 \n"_rf,
        " 5.8.3.1(1)   λ╬\\lim╬r = 16.00                  Grenzwert der Schlankheit für Einzeldruckglieder\n"_rf,
        "              ν╬\\min╬r = 0.035                  \n"_rf,
        " 6.2.2(6)     ν╬\\V╬r = 0.750                    Festigkeitsabminderungsbeiwert für Querkraft\n"_rf,
        " 6.3.2(4)     ν╬\\T╬r = 0.750                    Festigkeitsabminderungsbeiwert für Torsion\n"_rf,
        "              ν╬\\1╬r = 0.750                    Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n"_rf,
        " 9.2.1.1(1)   A╬\\s,min╬r = 1.00  cm²            Mindestbewehrung für Balken und Platten [cm²]\n"_rf,
        " 9.2.2(5)     ρ╬\\w,min╬r = 0.160                Mindestbewehrungsgrad der Querkraftbewehrung\n"_rf,
        " 9.5.2(2)     A╬\\s,min╬r = 0.15         \n"
        "                     ≥ 0.000 A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n"_rf,
        " 9.6.2(1)     A╬\\s,vmin╬r = 1.50                Vertikale Mindestbewehrung für Wände [cm²]\n"_rf,
        "              ν╬\\l,min╬r = 0.028                             \n"_rf,
        " 11.6.1(2)    ν╬\\l╬r = 0.750 η╬\\1╬r                 Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n"_rf,
        "              ν╬\\l╬r = 0.750 η╬\\1╬r                 Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n"_rf,
        " 11.6.2(1)    ν╬\\1l╬r = 0.750 η╬\\1╬r                Leichtbeton: Beiwert zur Ermittlung der maximalen\n"_rf,
    };
    // find on the converted line; on failure the missing line is streamed with the message so it
    // can be compared by eye.
    for (const char* line : lines) EXPECT_NE(text.find(EC2_Rows(line)), std::string::npos) << EC2_Rows(line);
    // k_p has no form code: it refers to the German annex whatever the codes.
    const std::size_t k_p = text.find(" 12.6.3(2)    k╬\\p╬r s. NA-DE");
    // Asserted rather than expected, because the two checks below compare positions against k_p.
    ASSERT_NE(k_p, std::string::npos);
    // A first and a last occurrence at the same position means "s. NA-DE" occurs exactly once; it
    // is known to be present because the k_p row contains it.
    EXPECT_EQ(text.find("s. NA-DE"), text.rfind("s. NA-DE"));
    // That single occurrence lies past the start of the k_p row, so it is the reference inside
    // that row. No form-coded row fell back to "s. NA-DE".
    EXPECT_GT(text.find("s. NA-DE"), k_p);
}

// A minimum shear strength given by a formula with the coefficient 0 follows a rule of the annex's
// own (the German annex's, which depends on the effective depth): the row refers to the annex,
// "s. NA-DE" under its rules and "s. NA" otherwise, instead of a formula with the factor 0.
TEST_F(EC2Report, ZeroCoefficientOfTheMinimumShearStrengthRefersToTheAnnex) {
    // Without a description both minimum-shear rows are written, including the lightweight ν_l,min
    // row.
    Describe_Nothing();
    NAD_Set_Annex_By_Name(Standard);
    NAD_EC2_Block* b = NAD_Get_EC2();
    // Variant 0 is the standard annex's rules, so the reference must read "s. NA" rather than "s.
    // NA-DE".
    ASSERT_EQ(b->variant, 0);
    // Zeroing both coefficients is what turns each formula row into an annex reference.
    b->v_min = 0.0;
    b->v_l_min = 0.0;
    const std::string text = Report_Text(NAD_Write_EC2_Report);
    // The reference keeps the row's column padding, so the whole padded line must match.
    EXPECT_NE(text.find(EC2_Rows("              ν╬\\min╬r s. NA                    \n"_rf)), std::string::npos) << text;
    EXPECT_NE(text.find(EC2_Rows("              ν╬\\l,min╬r s. NA                                 \n"_rf)), std::string::npos)
        << text;
    // The standard ν_min coefficient prints with four decimals (0.0525), so a formula built from a
    // zero coefficient would show "0.0000"; its absence shows that no such formula was written.
    EXPECT_EQ(text.find("0.0000"), std::string::npos);
}

// The column minimum shows its lower bound only above 0.0001. At exactly 0.0001 the row is a
// single line; at 0.0002 a second line "≥ 0.000 A_c" follows, since three decimals round 0.0002 to
// 0.000. Both the building and the bridge writers follow this rule.
TEST_F(EC2Report, ColumnLowerBoundShownAboveOneTenThousandth) {
    Describe_Nothing();
    NAD_Set_Annex_By_Name(Standard);
    // One lower bound with the column row expected for it.
    struct Case {
        // Written to both the building and the bridge field, so one value drives both reports.
        double lower_bound;
        // Used as written and matched by find against the report text; the two-line form must
        // appear with its line break.
        const char* rows;
    };
    const Case cases[] = {
        {0.0001, " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung für Stützen [cm²]\n"},
        {0.0002, " 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n"
                 "                     ≥ 0.000 A╬\\c╬r             Mindestbewehrung für Stützen [cm²]\n"},
    };
    // Each case overwrites both fields before writing, so no reset between cases is needed.
    for (const Case& c : cases) {
        // NAD_Get_EC2 is called for each write, so the value lands in the block that the writers
        // read.
        NAD_Get_EC2()->column_lower_bound = c.lower_bound;
        NAD_Get_EC2()->bridge_column_lower_bound = c.lower_bound;
        // The building table and the bridge table below are written from the same block state.
        const std::string building = Report_Text(NAD_Write_EC2_Report);
        // The lower bound is streamed so a failure shows which case broke.
        EXPECT_NE(building.find(c.rows), std::string::npos) << c.lower_bound;
        // The bridge table has the same 9.5.2(2) column row and must follow the same threshold.
        const std::string bridge = Report_Text(NAD_Write_EC2_Bridge_Report);
        EXPECT_NE(bridge.find(c.rows), std::string::npos) << c.lower_bound;
    }
}

// Compared with Standard_All_Fire_Rows, three rows change here: steel class 1 prints "Klasse X
// (Tabelle 3.2b)" in place of class N, and high-strength class 3 prints "Klasse 3". Thermal form 2
// with x = 0.25 prints the interpolation λ_cu + 0.250 (λ_co-λ_cu), and the reference to the design
// options is left blank.
TEST_F(EC2Report, FireTableWithTheConductivityFormulaAndClassX) {
    Describe_Nothing();
    NAD_Set_Annex_By_Name(Standard);
    NAD_EC2_Block* b = NAD_Get_EC2();
    b->steel_class_fire = 1;
    // Form 2 is the one that prints the interpolation formula; thermal_x supplies its coefficient,
    // printed with three decimals.
    b->thermal_form = 2;
    b->thermal_x = 0.25;
    b->hsc_class_fire = 3;
    // The fire writer alone, under the standard annex, starts with the further-table opening and
    // ends with #END_OF_TEXT.
    EXPECT_EQ(Report_Text(NAD_Write_EC2_Fire_Report),
              Further_Table_Open("EN 1992-1-2 (EC 2, Brandfall)") +
                  EC2_Rows(" 2.3(2)       γ╬\\M,fi╬r = 1.00                  Materialsicherheitsbeiwert\n"
                           " 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl-Klasse zur Beschreibung der Spannungs-Dehnungs-\n"
                           "                                            beziehung bei erhöhten Temperaturen\n"
                           " 3.3.3(1)     λ╬\\c╬r = λ╬\\cu╬r + 0.250 (λ╬\\co╬r-λ╬\\cu╬r)    thermische Leitfähigkeit des Betons\n"
                           "                                            λ╬\\co╬r oberer Grenzwert, λ╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n"
                           " 6.1(5)       Klasse 3 (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur Beschreibung der\n"
                           "                                                              Festigkeitsreduktion\n"
                           " 6.4.2.1(3)   k = 1.100                     hochfester Beton: Beiwert für die Querschnittsreduktion\n"
                           " 6.4.2.2(2)   k╬\\m╬r = 0.950                    hochfester Beton: Beiwert für die Momententragfähigkeit\n"
                           "                                                              bei Brandbeanspruchung in der Zugzone\n"
                           "#END_OF_TEXT\n"_rf));
}

// The rows chosen for this program by its description.
struct Row_Choice_Case {
    // Shown as the parameter's printed form and used as the generated test name suffix, so it must
    // be unique within the suite.
    const char* name;
    // When it is set, the text is converted to CP437 and written as the program's description file
    // before the rows are chosen.
    const char* description;  // null: no description
    // Indices into NAD_EC2_Row_Flags that must be 1; every other index must be 0.
    std::vector<int> positions;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Row_Choice_Case& c, std::ostream* os) { *os << c.name; }

// Unlike EC2Report, this fixture has no SetUp, so each case sets up its own folders and
// description.
class EC2RowChoice : public ::testing::TestWithParam<Row_Choice_Case> {};

// A full round trip: it writes the description, lets the selector read it, and compares every
// flag.
TEST_P(EC2RowChoice, ChoosesThePositions) {
    // Local folders for this case; the description file is placed under their exec path.
    Annex_Folders f;
    // A null description writes no file, which is the case where every position is expected.
    if (GetParam().description)
        Write_File(f.exec + "/Talvo-EC301/APP0150.DEF", To_Cp437(GetParam().description));
    // Fills NAD_EC2_Row_Flags from whatever description the folders hold.
    NAD_Select_EC2_Report_Rows();
    // Value-initialised to all zeros, so any position not listed stays 0 and must also be 0 in the
    // result.
    std::array<int, NAD_EC2_Row_Count> expected{};
    // A duplicate position in the list would just set the same element twice.
    for (int k : GetParam().positions) expected[k] = 1;
    // Comparing whole arrays catches both a missing flag and a spurious one in a single check.
    EXPECT_EQ(NAD_EC2_Row_Flags, expected);
}

// Returns 0 through NAD_EC2_Row_Count - 1, the expectation when no description exists; this
// matches WithoutADescriptionEveryTable, where every row of every table is printed.
std::vector<int> Every_Position() {
    std::vector<int> all;
    // Built from the count, so it stays in step if the number of positions changes.
    for (int k = 0; k < NAD_EC2_Row_Count; ++k) all.push_back(k);
    return all;
}

// Each case names the description text and the positions it must select. The last case has no
// description and expects every position. The lambda returns the case name, which becomes the
// suffix of each generated test.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, EC2RowChoice,
    ::testing::Values(
        // The shipped description's flag string.
        Row_Choice_Case{"Shipped", "#NADS -1\n 0 0 1011000000100000000000000000001 1111 0 0 0 0 0 100\n", {0, 2, 3, 10, 30}},
        // No flag strings: the partial factors and alpha_cc of the building rows.
        Row_Choice_Case{"WithoutFlagStrings", "#NADS 12\n", {0, 2, 30}},
        // A flag string without the building or bridge position: the building rows for this program.
        Row_Choice_Case{"WithoutBuildingOrBridgePosition", "#NADS -1\n 0 0 1 1 0 0 0 0 0 0\n", {0, 30}},
        // The bridge table alone.
        Row_Choice_Case{"BridgesOnly", "#NADS -1\n 0 0 00000000001000000000000000000001 1 0 0 0 0 0 0\n", {10, 31}},
        Row_Choice_Case{"NoDescription", nullptr, Every_Position()}),
    [](const ::testing::TestParamInfo<Row_Choice_Case>& info) { return std::string(info.param.name); });
