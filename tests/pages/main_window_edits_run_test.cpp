// The window road as the host drives it, for what the window does with the user's input beyond the
// field edited: choices switched and back, the input checks' messages in one box, the reason of a
// refused connection on its page, a position opened and saved without an edit. The built program
// runs headless on a script in a scratch folder with the host folders and the shipped examples.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "gui/note_lines.h"
#include "gui/screen_dump.h"
#include "pages/headless_window_fixture.h"
#include "pages/window_scripts.h"
#include "platform/host_demo_sheet.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text/stream_print.h"
#include "text_source.h"

namespace fs = std::filesystem;

namespace {

// Screen points of the 1024 x 768 screen of the headless host: the register's tabs and the toolbar,
// the end dialog's OK, and on the bolted tab of B001 and B002 the list of the fastener kinds with
// its rows "Schraube" and "Ankerschraube" and the list of the strength classes with its row "4.6".
constexpr Screen_Point Welded_Tab{181, 30}, Tension_Tab{252, 30};
constexpr Screen_Point Kind_List{283, 98}, Bolt_Row{190, 116}, Anchor_Row{190, 168};
constexpr Screen_Point Class_List{194, 142}, Class_4_6_Row{160, 160};
// On the T-stub tab of B004: the number of bolt rows and e.
constexpr Screen_Point Row_Count_Field{263, 561}, E_Field{263, 641};

const std::string Input_Messages_Box = "message \"Fehler in den Eingabedaten\"";

class Main_Window_Edits : public Headless_Window {};

// The trace from the mark on to the next mark.
std::string Section_To_Next_Mark(const std::string& trace, const std::string& mark) {
    const std::size_t from = trace.find("mark " + mark + "\n");
    if (from == std::string::npos) return {};
    return trace.substr(from, trace.find("\nmark ", from + 1) - from);
}

// The trace from the mark on.
std::string After(const std::string& trace, const std::string& mark) {
    const std::size_t at = trace.find("mark " + mark + "\n");
    return at == std::string::npos ? std::string() : trace.substr(at);
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// B002: "Schraube" → "Ankerschraube" → "Schraube" and "sichern" saves the file that "sichern" saves
// without the round trip; plate 2's designation never shows the concrete's class.
TEST_F(Main_Window_Edits, AFastenerKindAndBackKeepsTheBolt) {
    const std::string original = Input("B002");
    Run(Click(Bolted_Tab) + Click(Save_Icon), "B002");
    const std::string saved = Input("B002");
    Write_File(dir.file("B002_01.INP"), original);
    const std::string trace = Run(Click(Bolted_Tab) + Click(Kind_List) + Click(Anchor_Row) + "mark anker\n" +
                                      Click(Kind_List) + Click(Bolt_Row) + "mark schraube\n" + Click(Save_Icon),
                                  "B002");
    EXPECT_EQ(Input("B002"), saved);
    EXPECT_TRUE(Has(After(trace, "anker"), "\" C20/25\"")) << "the anchor bolt's concrete member";
    EXPECT_FALSE(Has(After(trace, "schraube"), "C20/25")) << "plate 2 shows no concrete text";
    EXPECT_FALSE(Has(trace, "B15"));
}

// A new position: "Vorschau" shows one box listing every input message with its connection, the
// bolted connection's first as its tab comes first; "Ende" → "speichern und beenden" does not say
// them again, since nothing was entered into those connections.
TEST_F(Main_Window_Edits, InputMessagesAreSaidOnceInOneBoxWithTheirConnection) {
    const std::string trace = Run(Click(Preview_Icon) + "mark ende\n" + Click(End_Icon) + Click(End_Ok), "N001");
    const std::string box = Trace_Lines(trace, {"message"});
    EXPECT_EQ(Count(box, Input_Messages_Box), 1) << box;
    const std::string first = box.substr(0, box.find('\n'));
    EXPECT_EQ(first.find(Input_Messages_Box + " \"Schraubenverbindung, Blech 1: Blechdicke t = 0.0 mm < 0.1 mm\" "
                                               "\"Schraubenverbindung, Blech 2: Blechdicke t = 0.0 mm < 0.1 mm\""),
              0u)
        << first;
    EXPECT_EQ(Count(first, "Schraubenverbindung, Blech 1:"), 1);
    for (const char* line : {"\"Schweißverbindung, Blech 1: Blechdicke t = 0.0 mm < 0.1 mm\"",
                             "\"Schweißverbindung, Blech 2: Blechdicke t = 0.0 mm < 0.1 mm\"",
                             "\"T-Stummel unter Zugbelastung: Blechdicke t = 0.0 mm < 0.1 mm\"",
                             "\"T-Stummel unter Druckbelastung, Fehler in den Geometriedaten: Ausbreitungsmaß c1 = 0.0 mm < 1 mm\""})
        EXPECT_TRUE(Has(first, line)) << line << "\n" << first;
    EXPECT_FALSE(Has(box, "\"Äquivalenter T-Stummel")) << "the connection's own name is replaced";
    EXPECT_EQ(Count(Trace_Lines(After(trace, "ende"), {"message"}), Input_Messages_Box), 0);
}

// B004 with two bolt rows: the spacing p that the second row asks for opens empty. No box comes while
// the tab is edited; leaving it says the message of its connection once, leaving it again with the
// cause still there says nothing, and a cause that comes back after it was mended is said again.
TEST_F(Main_Window_Edits, ErrorsLeftOnATabAreSaidOnceWhenTheTabIsLeft) {
    const std::string trace =
        Run(Click(Tension_Tab) + Enter_Value(Row_Count_Field, "2") + Enter_Value(E_Field, "55") + "mark verlassen\n" +
                Click(Bolted_Tab) + "mark wieder\n" + Click(Tension_Tab) + Click(Bolted_Tab) + "mark behoben\n" +
                // p, below the window's edge, reached from e by Enter past m, m2 and e1; then back from
                // F_t,Ed (where Enter goes after p) past the procedure's list.
                Click(Tension_Tab) + Click(E_Field) + "key Enter Enter Enter Enter\ntype \"80\\n\"\n" +
                "key Shift+Tab Shift+Tab\ntype \"10\\n\"\n" + "mark zuletzt\n" +
                Click(Bolted_Tab) + "mark ende\n",
            "B004");
    const auto boxes = [&](const std::string& mark) { return Count(Trace_Lines(Section_To_Next_Mark(trace, mark), {"message"}), Input_Messages_Box); };
    EXPECT_EQ(Count(Trace_Lines(Before(trace, "verlassen"), {"message"}), Input_Messages_Box), 0) << "a box between two entries";
    EXPECT_EQ(boxes("verlassen"), 1);
    EXPECT_EQ(Trace_Lines(Section_To_Next_Mark(trace, "verlassen"), {"message"}),
              "message \"Fehler in den Eingabedaten\" \"T-Stummel unter Zugbelastung, Stützenflansch:\" \"  Abstand der "
              "Schraubenachsen untereinander p < dp = 37.0 mm\"\n");
    EXPECT_EQ(boxes("wieder"), 0) << "the cause that stays is said once";
    EXPECT_EQ(boxes("behoben"), 0) << "no box while the tab is edited";
    EXPECT_EQ(boxes("zuletzt"), 1) << "the cause came back after it was mended";
}

// B003 as a slot weld: its slot's dimensions open at 0. "41", Tab, "100", Enter as typed ahead: no box
// comes between the keys, both values are taken. While the slot is too short for its diameter, the two
// fields are framed in red and the reason stands on the row of l, right of its unit, clear of the rows
// above and below; the sketch names it as well.
TEST_F(Main_Window_Edits, AnErrorIsSaidAtItsFieldAndNoBoxComesBetweenTwoKeys) {
    constexpr Screen_Point Slot_Weld_Radio{25, 152}, Slot_Diameter_Field{230, 192};
    const std::string picture = dir.file("slot.png");
    const std::string trace = Run(Click(Welded_Tab) + Click(Slot_Weld_Radio) + Click(Slot_Diameter_Field) +
                                      "type \"41\"\nkey Tab\nmark d\ndump " + picture + "\ntype \"100\"\nkey Enter\nmark l\n" +
                                      "key Ctrl+S\nmark gesichert\n",
                                  "B003");
    EXPECT_EQ(Count(Trace_Lines(Before(trace, "gesichert"), {"message"}), Input_Messages_Box), 0) << Trace_Lines(trace, {"message"});
    Text_Source in(Input("B003"));
    static Connection_Record stored{};
    ASSERT_EQ(Read_Input_File(in.cursor, &stored), 0);
    EXPECT_EQ(stored.welded.weld.type, Weld_Slot);
    EXPECT_DOUBLE_EQ(stored.welded.weld.d, 41.0);
    EXPECT_DOUBLE_EQ(stored.welded.weld.l, 100.0);

    // After d: the reason beside l, its first line on the row of l (baseline 218) from 8 px right of
    // its unit "mm" (to x 289), its box within the left column (which ends at the separator at 491).
    const std::vector<Note_Line> note = Last_Note(Before(trace, "l"));
    EXPECT_EQ(Joined(note), "Schlitzlänge l = 0.0 mm ≤ Schlitzdurchmesser d = 41.0 mm") << Trace_Lines(Before(trace, "l"), {"text"});
    ASSERT_FALSE(note.empty());
    EXPECT_EQ(note.front().x, 298);
    EXPECT_EQ(note.front().y, 218);
    const Screen_Dump shown(picture);
    int note_off_place = 0, red_frames = 0;
    for (int y = 60; y < 760; ++y)
        for (int x = 10; x < 1000; ++x) {
            if (shown.pixel(x, y) == 0xFFFFE1 && (y < 206 || x < 290 || x > 490)) ++note_off_place;
            if (shown.pixel(x, y) == 0xDC0000 && x < 280 && y > 170 && y < 230) ++red_frames;
        }
    EXPECT_EQ(note_off_place, 0);
    EXPECT_GT(red_frames, 100) << "d framed in red (l has the keyboard, framed in blue)";
    // Mended: no note, no frame.
    EXPECT_FALSE(Has(Notes_Said(Section_To_Next_Mark(trace, "l")), "Schlitzlänge")) << Section_To_Next_Mark(trace, "l");
}

// The note of an input error goes with the choice that brought it, by keyboard as by a click: B003 as a
// slot weld says "Schlitzlänge l = 0.0 mm ≤ Schlitzdurchmesser d = 0.0 mm" at l; Tab and Space choose
// the plug weld, whose own error is said instead, and the slot's note stands nowhere after the switch.
TEST_F(Main_Window_Edits, AnErrorNoteGoesWithTheChoiceThatBroughtIt) {
    constexpr Screen_Point Slot_Weld_Radio{25, 152};
    const std::string trace =
        Run(Click(Welded_Tab) + Click(Slot_Weld_Radio) + "mark slot\nkey Tab\nmark tab\nkey Space\nmark plug\n", "B003");
    EXPECT_EQ(Joined(Last_Note(Section_To_Next_Mark(trace, "slot"))), "Schlitzlänge l = 0.0 mm ≤ Schlitzdurchmesser d = 0.0 mm")
        << Notes_Said(trace);
    // After Space on the plug weld's button: its own error, and no note of the slot.
    EXPECT_EQ(Joined(Last_Note(Section_To_Next_Mark(trace, "tab"))), "Lochdurchmesser d = 0.0 mm < erf d = 18.0 mm") << Notes_Said(trace);
    EXPECT_FALSE(Has(Notes_Said(Section_To_Next_Mark(trace, "tab")), "Schlitzlänge")) << Notes_Said(Section_To_Next_Mark(trace, "tab"));
}

// A tab's key typed on an open list closes the list unchanged and changes the tab, as typed beside
// it: on B001's bolted tab the list of fastener kinds opened, Alt+3 shows the welded tab, and the
// save keeps the bolt.
TEST_F(Main_Window_Edits, ATabsKeyOnAnOpenListChangesTheTab) {
    const std::string trace = Run(Click(Bolted_Tab) + Click(Kind_List) + "mark list\nkey Alt+3\nmark welded\nkey Ctrl+S\n", "B001");
    EXPECT_TRUE(Has(Section_To_Next_Mark(trace, "list"), "\"Nachweis einer Schweißverbindung:\"")) << Section_To_Next_Mark(trace, "list");
    Text_Source in(Input("B001"));
    static Connection_Record stored{};
    ASSERT_EQ(Read_Input_File(in.cursor, &stored), 0);
    EXPECT_EQ(stored.bolted.fastener.type, Fastener_Bolt);
}

// B003 (N_Ed 150 kN) as a slot weld, which carries shear only: the save keeps the normal force that
// the slot weld leaves out, and the fillet weld chosen again computes with it. The penetration depth
// that the fillet weld's choice opens at 0 ("no deep penetration") is a value, not one framed as
// wanted.
TEST_F(Main_Window_Edits, ASlotWeldKeepsTheLoadsItLeavesOutForTheFilletWeldChosenAgain) {
    constexpr Screen_Point Fillet_Weld_Radio{25, 98}, Slot_Weld_Radio{25, 152}, Slot_Diameter_Field{230, 192};
    Run(Click(Welded_Tab) + Click(Slot_Weld_Radio) + Click(Slot_Diameter_Field) + "type \"41\"\nkey Tab\ntype \"100\"\nkey Enter\n" +
            "key Ctrl+S\n",
        "B003");
    static Connection_Record stored{};
    Text_Source slot(Input("B003"));
    ASSERT_EQ(Read_Input_File(slot.cursor, &stored), 0);
    EXPECT_EQ(stored.welded.weld.type, Weld_Slot);
    EXPECT_DOUBLE_EQ(stored.welded.N_Ed, 150000.0);
    EXPECT_TRUE(Has(Batch("B003"), "werden ignoriert"));

    const std::string picture = dir.file("fillet.png");
    Run(Click(Welded_Tab) + Click(Fillet_Weld_Radio) + "dump " + picture + "\nkey Ctrl+S\n", "B003");
    Text_Source fillet(Input("B003"));
    ASSERT_EQ(Read_Input_File(fillet.cursor, &stored), 0);
    EXPECT_EQ(stored.welded.weld.type, Weld_Fillet);
    EXPECT_DOUBLE_EQ(stored.welded.N_Ed, 150000.0);
    const std::string report = Batch("B003");
    EXPECT_FALSE(Has(report, "werden ignoriert"));
    EXPECT_TRUE(Has(report, "N╬\\Ed╬r = 150.00 kN"_cp)) << From_Cp437(report);
    // The row of e (baseline 262): no red frame around its field.
    const Screen_Dump shown(picture);
    int red = 0;
    for (int y = 245; y < 272; ++y)
        for (int x = 150; x < 240; ++x) red += shown.pixel(x, y) == 0xDC0000;
    EXPECT_EQ(red, 0);
}

// B001 with the class 4.6 in the tension category E: the sketch names the reason.
TEST_F(Main_Window_Edits, ARefusedConnectionNamesItsReason) {
    const std::string trace = Run(Click(Bolted_Tab) + "mark klasse\n" + Click(Class_List) + Click(Class_4_6_Row), "B001");
    const std::string after = After(trace, "klasse");
    EXPECT_TRUE(Has(after, " 255,0,0 \"Fehler in den Eingabedaten\"")) << after;
    EXPECT_TRUE(Has(after, " 255,0,0 \"Kategorie E: Fehler Festigkeitsklasse\"")) << after;
    EXPECT_FALSE(Has(after, "siehe Druckliste"));
    // Under the large width across flats a class that cannot be preloaded says so.
    EXPECT_TRUE(Has(after, "\"nicht vorgespannt\"")) << after;
}

// B003 as a slot weld without its dimensions: the box at opening names both rules, the welded tab
// shows the slot's dimensions under the report's words and its sketch names the reason, as for the
// other weld kinds.
TEST_F(Main_Window_Edits, ASlotWeldWithoutDimensionsNamesItsReason) {
    Connection_Record R{};
    Example_Positions[2].setup(R);
    R.welded.weld.type = Weld_Slot;
    R.welded.weld.d = R.welded.weld.l = 0.0;
    R.welded.N_Ed = 0.0;
    R.welded.V_par_Ed = 40000.0;
    Write_Position("B003", R);
    const std::string trace = Run("mark offen\n" + Click(Welded_Tab) + "mark schweissen\n", "B003");
    const std::string box = Trace_Lines(trace, {"message"});
    EXPECT_TRUE(Has(box, "\"Schweißverbindung: Schlitzlänge l = 0.0 mm ≤ Schlitzdurchmesser d = 0.0 mm\"")) << box;
    EXPECT_TRUE(Has(box, "\"Schweißverbindung: Schlitzdurchmesser d = 0.0 mm < erf d = 40.0 mm\"")) << box;
    const std::string opened = After(trace, "offen");
    const std::string page = opened.substr(0, opened.find("mark schweissen"));
    EXPECT_TRUE(Has(page, " 255,0,0 \"Fehler in den Eingabedaten\"")) << page;
    EXPECT_TRUE(Has(page, " 255,0,0 \"Schlitzlänge l = 0.0 mm")) << page;
    EXPECT_FALSE(Has(page, "siehe Druckliste"));
    EXPECT_TRUE(Has(page, "\"Schlitzdurchmesser\"")) << page;
    EXPECT_TRUE(Has(page, "\"Schlitzlänge\"")) << page;
    EXPECT_FALSE(Has(page, "\"Lochdurchmesser\""));
}

// A bolted connection whose block tearing fails (checked by the batch road from the file): opened,
// shown on every tab and saved without an edit, it keeps the check and the verdict.
TEST_F(Main_Window_Edits, OpenAndSaveKeepAFailingBlockTearingCheck) {
    Connection_Record R{};
    Failing_Block_Tearing(R);
    Write_Position("B002", R);
    const std::string before = Batch("B002");
    ASSERT_TRUE(Has(From_Cp437(before), "Blockversagen")) << From_Cp437(before);
    ASSERT_TRUE(Has(From_Cp437(before), "Tragfähigkeit nicht gewährleistet"));
    std::string visits;
    for (int tab : {2, 3, 4, 5, 1}) visits += Click({39 + 71 * (tab - 1), 30});
    Run(visits + Click(Save_Icon), "B002");
    EXPECT_EQ(Batch("B002"), before);
}

// B002 with block tearing and the angle connected by one leg switched on in its file, which the tab
// gives no fields: the Schrauben tab shows both with their stored values, resistances and
// utilisations, and names the angle as governing U_max. By hand (Code_Edition 1, S235 t = 10 mm,
// γM2 = 1.25, M20 with d0 = 22 mm): block tearing of plate 1 V_eff,Rd = (0.5·360·500 + min(235·1400,
// 360·1200)/√3)/1.25 = 223.96 kN (plate 2 with its areas times 16/10 is stronger), U = 400/223.96 =
// 1.786; the angle with n = 2, e1 = 50, p1 = 70, e2 = 30 mm: β2 = 0.4 + 0.3·(70 − 55)/(110 − 55) =
// 0.4818, N_net,Rd = 0.4818·1000·360/1.25 = 138.76 kN below its leg's block (0.5·360·190 +
// min(235·1200, 360·870)/√3)/1.25 = 157.61 kN, so N_u,Rd = 138.76 kN and U = 300/138.76 = 2.162.
TEST_F(Main_Window_Edits, GroupChecksOfTheFileShowOnTheBoltedTabWithWhatGoverns) {
    Connection_Record R{};
    Failing_Block_Tearing(R);
    R.bolted.angle_check = 1;
    R.bolted.n = 2;
    R.bolted.A_net_L = 1000;
    R.bolted.N_Ed = 300000;
    Write_Position("B002", R);
    const std::string report = From_Cp437(Batch("B002"));
    for (const char* line : {"V╬\\eff,Rd╬r = 223.96 kN", "U = 1.786", "N╬\\u,Rd╬r = 138.76 kN", "U = 2.162"})
        ASSERT_TRUE(Has(report, line)) << line << "\n" << report;

    const std::string trace = Run("mark tab\n" + Click(Bolted_Tab) + "move 600 500\nmark scrolled\nwheel -5\nmove 601 500\n", "B002");
    const std::string tab = Section_To_Next_Mark(trace, "tab"), scrolled = After(trace, "scrolled");
    for (const char* shown : {"\"Blockversagen von Schraubengruppen\"", "\" 500.0\"", "\"1200.0\"", "\"1400.0\"", "\" 400.0\"",
                              "\" = 223.96 kN\"", "4096 255,0,0 \"1.786  > 1  nicht ok !!\""})
        EXPECT_TRUE(Has(tab, shown)) << shown << "\n" << tab;
    for (const char* shown : {"\"Einseitig angeschlossene Winkel unter Zugbelastung\"", "\"     2\"", "\"1000.0\"",
                              "\" 300.0\"", "\" = 138.76 kN\""})
        EXPECT_TRUE(Has(scrolled, shown)) << shown << "\n" << scrolled;
    // U_max stays in its place, and the angle, and only it, is named under its own utilisation (the
    // last of the texts "2.162 ...": U_max stands above it) as governing.
    EXPECT_TRUE(Has(tab, " 821 581 4096 255,0,0 \"2.162  > 1  nicht ok !!\"")) << tab;
    const auto y_of_last = [](const std::string& part, const std::string& text) {
        const std::size_t at = part.rfind(" 4096 255,0,0 \"" + text + "\"");
        if (at == std::string::npos) return -1;
        const std::size_t start = part.rfind(' ', at - 1);
        return std::stoi(part.substr(start + 1, at - start - 1));
    };
    const int block = y_of_last(tab, "1.786  > 1  nicht ok !!"), angle = y_of_last(scrolled, "2.162  > 1  nicht ok !!");
    ASSERT_GT(block, 581);
    ASSERT_GT(angle, 0);
    EXPECT_FALSE(Has(tab, " " + std::to_string(block + 12) + " 4098 255,0,0 \"maßgebend für U\"")) << tab;
    EXPECT_TRUE(Has(scrolled, " " + std::to_string(angle + 12) + " 4098 255,0,0 \"maßgebend für U\"")) << scrolled;
}

// B004 (two bolts per row at the column flange) with a web weld in its file, which that arrangement
// gives no fields: the T-stub tab shows a_st and t_st read only and the weld's resistance as the
// report computes it, with U_max where the weld governs F_T,Rd.
TEST_F(Main_Window_Edits, TheWebWeldOfTheFileShowsOnTheTStubTab) {
    for (const double a_st : {1.0, 8.0}) {
        SCOPED_TRACE(a_st);
        Connection_Record R{};
        Example_Positions[3].setup(R);
        R.tension.a_st = a_st;
        R.tension.web.t = 10.0;
        Write_Position("B004", R);
        const std::string report = From_Cp437(Batch("B004"));
        // "Zugtragfähigkeit der Schweißnähte:  F_T,w,Rd = <formula> = 62.87 kN ...".
        const std::size_t at = report.find("Zugtragfähigkeit der Schweißnähte:  F╬\\T,w,Rd╬r");
        ASSERT_NE(at, std::string::npos) << report;
        const std::size_t kN = report.find(" kN", at), value = report.rfind(" = ", kN) + 3;
        const std::string F_w = report.substr(value, kN - value);
        const bool governs = !Has(report.substr(at, report.find('\n', at) - at), "nicht maßgebend");
        EXPECT_EQ(governs, a_st < 2.0) << "a 1 mm weld is weaker than the flange, an 8 mm weld is not";

        const std::string tab = After(Run("mark tab\n" + Click(Tension_Tab), "B004"), "tab");
        for (const std::string& shown : {std::string("\"Schweißnaht zwischen Steg und Flansch\""), "\"   " + Format_Text("%.1f", a_st) + "\"",
                                        std::string("\"  10.0\""), "\" = " + F_w + " kN\""})
            EXPECT_TRUE(Has(tab, shown)) << shown << "\n" << tab;
        EXPECT_EQ(Has(tab, "\"maßgebend für U\""), governs) << tab;
    }
}

// The input file keeps a designation ("Kennung") and the remarks with '~' for each blank, so a typed
// '~' would come back as a blank: B002 with "S235~JR" typed as plate 1's designation, 30 characters as
// plate 2's and "Statik~Vorbemerkung" as the remarks. The '~' is left out with a note at the field (a
// box for the remarks), the designation's limit of 25 characters is said once reached, and the save
// keeps what was taken.
TEST_F(Main_Window_Edits, ATildeTypedIntoAStoredTextIsLeftOutAndTheLimitIsSaid) {
    constexpr Screen_Point Plate_1_Designation{700, 164}, Plate_2_Designation{700, 236};
    constexpr Screen_Point Settings_Icon{769, 25}, Remarks_Button{378, 178}, Remarks_Text{500, 350}, Remarks_Confirm{784, 251},
        Settings_Ok{671, 658};
    const std::string trace =
        Run(Click(Bolted_Tab) + "mark eins\n" + Click(Plate_1_Designation) + "type \"S235~JR\\n\"\nmark zwei\n" +
                Click(Plate_2_Designation) + "type \"abcdefghijklmnopqrstuvwxyz0123\\n\"\nmark bemerkung\n" +
                Click(Settings_Icon) + Click(Remarks_Button) + Click(Remarks_Text) + "type \"Statik~Vorbemerkung\"\n" +
                Click(Remarks_Confirm) + "key Enter\n" + Click(Settings_Ok) + Click(Save_Icon) + "key Enter\n",
            "B002");
    EXPECT_TRUE(Has(Notes_Said(Section_To_Next_Mark(trace, "eins")), "Kennung: \"~\" steht in der Datei für ein Leerzeichen, weggelassen\n"))
        << trace;
    EXPECT_TRUE(Has(Notes_Said(Section_To_Next_Mark(trace, "zwei")), "Kennung: höchstens 25 Zeichen\n")) << trace;
    EXPECT_TRUE(Has(trace, "message \"Vorbemerkungen\" \"Das Zeichen \"~\" steht in der Datei für ein Leerzeichen und "
                           "wurde weggelassen.\"\n"))
        << Trace_Lines(trace, {"message"});

    Text_Source in(Input("B002"));
    static Connection_Record stored{};
    ASSERT_EQ(Read_Input_File(in.cursor, &stored), 0);
    EXPECT_STREQ(stored.bolted.plate_1.material.designation, "S235JR                   ");
    EXPECT_STREQ(stored.bolted.plate_2.material.designation, "abcdefghijklmnopqrstuvwxy");
    ASSERT_NE(stored.print.remarks, nullptr);
    EXPECT_STREQ(stored.print.remarks, "StatikVorbemerkung\n");
}

// B003 (two-sided fillet weld a = 4 mm, U_max = 0.368) given a packing plate of 2 mm: the weld must
// bridge it, which fails the connection without entering U_max; the tab says so beside the packing.
// By hand: a_erf = max(0.368·4, 3) = 3 mm, a1 = 3/cos 45° = 4.24 mm > t_p, so a_erf = (4.24 + 2)·cos 45°
// = 4.4 mm and U = 4.41/4 = 1.104.
TEST_F(Main_Window_Edits, APackingPlateThatTheWeldCannotBridgeShowsOnTheWeldedTab) {
    constexpr Screen_Point Welded_Tab{181, 30}, Packing_Box{517, 262}, Packing_Thickness{700, 262};
    const std::string trace =
        Run(Click(Welded_Tab) + Click(Packing_Box) + Enter_Value(Packing_Thickness, "2") + "mark futter\n", "B003");
    const std::string part = Before(trace, "futter");
    for (const char* shown : {" 349 669 4096 0,128,0 \"0.368  ≤ 1  ok\"", "\" = 4.4 mm\"", "4096 255,0,0 \"U =\"",
                              "4096 255,0,0 \"1.104  > 1  nicht ok !!\""})
        EXPECT_TRUE(Has(part, shown)) << shown << "\n" << part;
}

// B002 under edition 2025 with the tension category "--", whose F_t,Ed field stays editable: 300 kN
// typed there is kept in the saved file, the report of the save states it under "Zugverbindung ohne
// Kategorie" and leaves the result open, the tab shows U_max as not determinable, and the batch road
// on the saved file says the same.
TEST_F(Main_Window_Edits, ATensionTypedUnderTheCategoryNoneLeavesTheResultOpenOnBothRoads) {
    constexpr Screen_Point Tension_Force_Field{845, 511};
    Connection_Record R{};
    Example_Positions[1].setup(R);
    R.bolted.Tension_Category = Tension_Category_None;
    R.bolted.F_t_Ed = 0.0;
    Write_Position("B002", R);
    const std::string trace =
        Run(Click(Bolted_Tab) + Enter_Value(Tension_Force_Field, "300") + "mark typed\n" + Click(Save_Icon), "B002");
    EXPECT_TRUE(Has(Input("B002"), " 300000.000000 ")) << Input("B002");
    for (const std::string& report : {From_Cp437(Read_File(dir.file("B002_01.OLI"))), From_Cp437(Batch("B002"))}) {
        EXPECT_TRUE(Has(report, "Zugverbindung ohne Kategorie (kein Zugnachweis):\n")) << report;
        EXPECT_TRUE(Has(report, "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Ed╬r = 300.0 kN\n")) << report;
        EXPECT_TRUE(Has(report, "Tragfähigkeit nicht nachgewiesen (offen: Zugverbindung ohne Kategorie) !!")) << report;
    }
    EXPECT_TRUE(Has(After(trace, "typed"), "\"XXXXXX\"")) << After(trace, "typed");
}

// Each shipped example opened in the window, every tab shown and saved without an edit: the input
// file keeps its bytes (the examples are written as a save writes them).
TEST_F(Main_Window_Edits, TheExamplesOpenedAndSavedKeepTheirBytes) {
    std::string visits;
    for (int tab : {2, 3, 4, 5, 1}) visits += Click({39 + 71 * (tab - 1), 30});
    for (const Example_Position& example : Example_Positions) {
        SCOPED_TRACE(example.id);
        const std::string original = Input(example.id);
        const std::string trace = Run(visits + Click(Save_Icon) + "key Enter\n", example.id);
        ASSERT_TRUE(Has(trace, "Der aktuelle Datenzustand wurde")) << trace;
        EXPECT_EQ(Input(example.id), original);
    }
}

}  // namespace

// Every switch of a weld's method and of the form of its loads after a load is given keeps that load:
// the page shows the form chosen as the check derives it from the load given, and the report
// verifies the load given, printed as given, or leaves the result open with the line that names it
// where the form chosen does not follow from it; no load given is ever verified as 0. Each case from
// B003 (two-sided fillet weld a = 4 mm, l_eff = l_w = 200 mm, directional method, N_Ed = 150 kN, whose
// forces on the throat F(σ⊥) = F(τ⊥) = 150/(2·0.2 m)·sin 45° = 265.17 kN/m and stresses σ⊥ = τ⊥ =
// 265.17/4 = 66.29 N/mm² the check derives); the save's report and the batch road's on the saved file
// say the same. By hand: F_w,Rd = 360/(√3·0.8·1.25)·4 = 831.38 kN/m.
// - line forces, then the simplified method: N_Ed stays given; F_w,Ed = √2·265.17 = 375.00 kN/m shown
//   as 75.00 kN over 200 mm, U = 0.451;
// - F(σ⊥) typed as 100 kN (500 kN/m), then the simplified method: the forces on the throat are given,
//   F_w,Ed = √(500² + 265.17²) = 565.96 kN/m (113.19 kN on the page), U = 0.681;
// - the simplified method, line forces (75 kN derived), F_w,Ed typed as 100 kN (500 kN/m), then the
//   directional method: no three forces follow from a resultant; open with F_w,Ed named;
// - stresses, σ⊥ typed as 100 N/mm², then line forces: the stresses are given, the page shows
//   F(σ⊥) = 100·4 = 400 kN/m (80.00 kN), F(τ⊥) = 66.29·4 = 265.17 kN/m (53.03 kN);
// - stresses, σ⊥ typed as 100 N/mm², then the simplified method (the stresses go with the directional
//   method, line forces come): F_w,Ed = 4·√(100² + 66.29²) = 479.91 kN/m (95.98 kN on the page),
//   U = 0.577;
// - B003 with N_Ed = 0: line forces, F(σ⊥) typed as 100 kN, then section forces, all 0: open with
//   F(σ⊥) named, the typed force kept in the file;
// - section forces, then stresses: N_Ed stays given, the page shows σ⊥ = τ⊥ = 66.29 N/mm², U_max =
//   0.368 as under the section force.
TEST_F(Main_Window_Edits, ASwitchOfTheWeldsMethodOrFormKeepsTheLoadGiven) {
    constexpr Screen_Point Directional{25, 430}, Simplified{25, 448}, Section_Forces{25, 475}, Line_Forces{25, 493},
        Stresses{25, 511};
    constexpr Screen_Point F_w_Ed{370, 533}, F_Sigma_Perp{370, 558}, Sigma_Perp{370, 538};
    const std::string open = "Tragfähigkeit nicht nachgewiesen (offen: Belastung nur in anderer Form gegeben) !!"_cp;
    struct Case {
        const char* what;
        double N_Ed;   // kN
        std::string steps;
        std::vector<std::string> report;   // lines of the report, each in both
        bool verified;
        std::vector<std::string> page;     // texts the page drew last
    };
    const Case cases[] = {
        {"line forces, then the simplified method", 150, Click(Line_Forces) + Click(Simplified),
         {"Normalkraft  N╬\\Ed╬r = 150.00 kN\n"_cp, "F╬\\w,Ed╬r = 375.00 kN/m  <  F╬\\w,Rd╬r = 831.38 kN/m"_cp,
          "U╬\\max╬r = 0.451"_cp},
         true, {"\"   75.00\""}},
        {"a force on the throat typed, then the simplified method", 150,
         Click(Line_Forces) + Enter_Value(F_Sigma_Perp, "100") + Click(Simplified),
         {"senkrecht zur Schweißnahtebene  F╬\\Ed╬r(σ╬\\⊥╬r) = 100.00 kN\n"_rf, "F╬\\w,Ed╬r = 565.96 kN/m"_cp,
          "U╬\\max╬r = 0.681"_cp},
         true, {"\"  113.19\""}},
        {"a resultant typed, then the directional method", 150,
         Click(Simplified) + Click(Line_Forces) + Enter_Value(F_w_Ed, "100") + Click(Directional),
         {"Belastung der gewählten Form = 0, nur in anderer Form vorhanden: F╬\\w,Ed╬r = 500.00 kN/m  ⇒  "_rf, open},
         false, {"\"offen: Belastung nur in anderer Form", "500.00 kN/m"}},
        {"a stress typed, then line forces", 150, Click(Stresses) + Enter_Value(Sigma_Perp, "100") + Click(Line_Forces),
         {"senkrecht zur Schweißnahtebene  σ╬\\⊥,Ed╬r = 100.0 N/mm²\n"_rf, "U╬\\max╬r = "_cp}, true,
         {"\"   80.00\"", "\"   53.03\""}},
        {"a stress typed, then the simplified method", 150,
         Click(Stresses) + Enter_Value(Sigma_Perp, "100") + Click(Simplified),
         {"σ╬\\⊥,Ed╬r = 100.0 N/mm²\n"_rf, "F╬\\w,Ed╬r = 479.91 kN/m"_cp, "U╬\\max╬r = 0.577"_cp}, true,
         {"\"   95.98\""}},
        {"a force on the throat typed, then section forces of 0", 0,
         Click(Line_Forces) + Enter_Value(F_Sigma_Perp, "100") + Click(Section_Forces),
         {"Belastung der gewählten Form = 0, nur in anderer Form vorhanden: F╬\\Ed╬r(σ╬\\⊥╬r) = 500.00 kN/m"_rf, open}, false,
         {}},
        {"section forces, then stresses", 150, Click(Stresses),
         {"Normalkraft  N╬\\Ed╬r = 150.00 kN\n"_cp, "U╬\\max╬r = 0.368"_cp}, true, {"\"   66.29\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Connection_Record R{};
        Example_Positions[2].setup(R);
        R.welded.N_Ed = c.N_Ed * 1000.0;
        Write_Position("B003", R);
        const std::string trace = Run(Click(Welded_Tab) + c.steps + "mark shown\nkey Ctrl+S\n", "B003");
        const std::string shown = Before(trace, "shown");
        const std::string last_page = shown.substr(shown.rfind("\"Nachweis einer Schweißverbindung:\""));
        for (const std::string& text : c.page) EXPECT_TRUE(Has(last_page, text)) << text << "\n" << last_page;
        for (const std::string& report : {Read_File(dir.file("B003_01.OLI")), Batch("B003")}) {
            for (const std::string& line : c.report) EXPECT_TRUE(Has(report, line)) << From_Cp437(line) << "\n" << From_Cp437(report);
            EXPECT_EQ(Has(report, "Nachweis erbracht"), c.verified) << From_Cp437(report);
        }
    }
}

// B002 (F_v,Ed = 60 kN, F_t,Ed = 40 kN per bolt) whose file switches shear and bearing off: the report
// leaves the result open and names both; the bolted tab shows U_max as not determinable and says
// why under it, in red, as the report does: "offen: Abscheren, Lochleibung Blech 1, Lochleibung
// Blech 2". The file's own example keeps its page without such a line.
TEST_F(Main_Window_Edits, AResultLeftOpenSaysWhyUnderUMax) {
    const std::string picture = dir.file("open.png");
    std::string trace = Run(Click(Bolted_Tab) + "mark shown\n", "B002");
    EXPECT_TRUE(Has(Before(trace, "shown"), "\"maximale Ausnutzung\""));
    EXPECT_FALSE(Has(Before(trace, "shown"), "\"offen: ")) << "the shipped example verifies";
    Connection_Record R{};
    Example_Positions[1].setup(R);
    R.bolted.shear_check = 0;
    R.bolted.bearing_check = 0;
    Write_Position("B002", R);
    trace = Run(Click(Bolted_Tab) + "mark shown\ndump " + picture + "\n", "B002");
    const std::string report = Batch("B002");
    EXPECT_TRUE(Has(report, "offen: Abscheren, Lochleibung Blech 1, Lochleibung Blech 2")) << From_Cp437(report);
    const std::string shown = Before(trace, "shown");
    EXPECT_TRUE(Has(shown, "\"XXXXXX\"")) << shown;
    // On the row under U_max (baseline 581 on B002's tab) from the right column's edge.
    EXPECT_TRUE(Has(shown, " 511 603 4096 255,0,0 \"offen: Abscheren, Lochleibung Blech 1, Lochleibung Blech 2\"")) << shown;
}
