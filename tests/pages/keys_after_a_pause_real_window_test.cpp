// The rows of a new T-stub in tension typed in the real window as a person types them, at 60 to 70 ms a
// key, with real pauses of 1.5 s where a person reads: after the pause, and after the answer to each
// box that can come amid the typing (the save's box of input errors, the box of a tab change, the
// save refused in a window that shows the position read only, the question before another program's
// input is overwritten), every value lands in the row the page shows; a value typed on for the page
// as it stood before is refused, and its note stands until the person acts on it, while a save says
// that the file lacks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "gui/note_lines.h"
#include "real_window_driver.h"
#include "test_support.h"
#include "text/cp437.h"
#include "window_scripts.h"

class Keys_After_A_Pause : public Main_Window_Real {};

namespace {

// The general tab's switches: the verification on, and the bolted and welded connections and the
// T-stub in compression off where their errors are not wanted, so that a save asks nothing.
const std::string Verification_On = "click 276 478\n";
const std::string Only_The_T_Stub = "click 276 372\nclick 276 394\nclick 276 438\n" + Verification_On;
// The T-stub tab of the new position N001: t_f 20, M20 10.9 (chosen in the lists once they stand
// open), "Vorgabe der wirksamen Längen" and the lengths 300 and 280 typed on its box. The last Enter
// opens n_b's editor, which has the keyboard when the window is settled.
const std::string T_Stub_Lengths_Given = "key alt+4\nawait 1 \"Nachweis eines T-Stummels unter Zugbeanspruchung:\"\n"
                                         "click 645 120\nxdo type --delay 60 20 ; key --delay 60 Return\n"
                                         "click 193 98\nupto size-list\nclick 170 220\nupto size\n"
                                         "click 193 120\nupto class-list\nclick 170 216\nupto class\n"
                                         "click 25 457\nawait 1 \"für Modus 1\"\n"
                                         "xdo type --delay 60 300 ; key --delay 60 Return ; type --delay 60 280 ; key --delay 60 Return\n"
                                         "upto lengths\n";
// n_b's field, and n_b 2, e 40 and m 50 typed on at 60 ms a key in one run; the last Enter opens row
// 1's force.
constexpr Point_On_Page N_b{263, 555};
const std::string Rows_Typed = "ahead type --delay 60 2 ; key --delay 60 Return ; type --delay 60 40 ; key --delay 60 Return ; "
                               "type --delay 60 50 ; key --delay 60 Return";
// The rows' forces as the page shows them (F_t,Ed of row 1 and row 2, text in the field font).
std::string Row_Force_Shown(int row, const char* shown) {
    return std::string(row == 1 ? "811 459" : "811 484") + " 0 0,0,0 \"" + shown + "\"";
}
// The program's title in the top strip (its blue in the tab strip's picture), which a save's note
// that names refused keys covers while it stands.
constexpr std::uint32_t Title_Text_Blue = 0x1E4FA0;

}  // namespace

// The walk of a person: n_b, e and m in one run (the page gets row 2 at n_b), a pause of 1.5 s, then
// the forces 150 and 120 at 70 ms a key. The person has seen the two rows: both land, nothing is
// refused; the file holds them, and with 120 kN U_max = 1.175 > 1.
TEST_F(Keys_After_A_Pause, RowForcesTypedAfterAPauseLandInTheRowsShownUnderXvfb) {
    position = "N001";
    if (!Drive("await 1 sheet define 1 \n" + Only_The_T_Stub + T_Stub_Lengths_Given + Rows_Typed + "\nsh sleep 1.5\n"
               "ahead type --delay 70 150 ; key --delay 70 Return ; type --delay 70 120 ; key --delay 70 Return\n"
               "await 1 " + Row_Force_Shown(2, " 120.0") + "\nshot rows\n" + Save_By_Key + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("rows", "tstub-row-forces-after-a-pause");
    EXPECT_EQ(exit_code, 1) << "saved, then ended without saving again";
    EXPECT_FALSE(Has(Notes_Said(trace), "verworfen")) << Notes_Said(trace);
    const T_Stub_Tension& T = Saved().tension;
    EXPECT_EQ(T.row_count, 2);
    EXPECT_DOUBLE_EQ(T.e, 40.0);
    EXPECT_DOUBLE_EQ(T.m, 50.0);
    EXPECT_DOUBLE_EQ(T.F_t_Ed[0], 150000.0);
    EXPECT_DOUBLE_EQ(T.F_t_Ed[1], 120000.0);
    EXPECT_TRUE(Has(trace, "\"1.175  > 1  nicht ok !!\"")) << "U_max with row 2's 120 kN";
}

// The rows typed in one run and, in the same run, the key that brings a box; the box answered after a
// pause of 1.5 s and the forces typed 0.3 s after the answer, at 70 ms a key, from the page's last
// stop back (Shift+Tab): row 2's 120, row 1's 150. The answer renews the page as the person sees it:
// both land.
// - the save's box of input errors (the new position's other connections, still on, are empty);
// - the box of a tab change: Alt+3 and Alt+4 typed on, the welded tab's errors said as it is left;
// - the box of a save refused in a window that shows the position read only (another window holds
//   its mark): nothing is saved, the page shows both forces;
// - the question before another program's input is overwritten (the input saved once, then replaced
//   by another program's text, a blank more on a line), answered yes with J.
TEST_F(Keys_After_A_Pause, RowForcesTypedAfterABoxsAnswerLandInTheRowsShownUnderXvfb) {
    // In the chain of the answer: Esc takes the keyboard from the field that had it before the
    // command, then from the page's last stop back.
    const std::string forces = "key --delay 70 Escape Escape shift+Tab ; type --delay 70 120 ; key --delay 70 shift+Tab ; "
                               "type --delay 70 150 ; key --delay 70 Return\n";
    const std::string overwrite = "question \"Frage\" \"N001_01.INP wurde seit dem Öffnen von einem anderen Programm "
                                  "geändert. Trotzdem überschreiben?\"";
    const std::string errors = "message \"Fehler in den Eingabedaten\"";
    const std::string plain_note = "note \"Der aktuelle Datenzustand wurde gesichert.\"";
    const struct {
        const char* name;
        bool read_only;
        std::string general;      // the switches of the general tab
        std::string before_rows;  // after the lengths, before the rows (ending in n_b's editor)
        std::string box_keys;     // typed on after the rows, bringing the box
        std::string box;          // as the trace says it
        std::string answer;       // the key that answers it after the pause
        std::string end;
    } cases[] = {
        {"save's input errors", false, Verification_On, "", "ctrl+s", errors, "Return", Save_By_Key + End_By_Key + "key Down Return\n"},
        {"tab change", false, Verification_On, "", "alt+3 alt+4", errors, "Return",
         "key ctrl+s\nawait 2 " + errors + "\nsh sleep 1.2\nkey Return\nawait 1 " + plain_note + "\n" + End_By_Key + "key Down Return\n"},
        {"save refused read only", true, Only_The_T_Stub, "", "ctrl+s", "message \"Sichern nicht möglich\"", "Return",
         "key ctrl+q\n" + End_Dialog_Shown() + "key Return\n"},
        {"overwrite question", false, Only_The_T_Stub,
         "xdo type --delay 60 1 ; key --delay 60 Return ; type --delay 60 40 ; key --delay 60 Return ; type --delay 60 50 ; "
         "key --delay 60 Return ctrl+s\nawait 1 " + plain_note + "\nsh sed 's/^ 1$/ 1 /' N001_01.INP > other.INP && mv other.INP N001_01.INP\n" +
             Click_At(N_b),
         "ctrl+s", overwrite, "j",
         Save_By_Key + End_By_Key + "key Down Return\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* left : {"N001_01.INP", "N001_01.OLI", "N001_01.LCK"}) fs::remove(dir.file(left));
        position = "N001";
        // Another window holds the position's mark.
        std::optional<Held_Mark> mark;
        if (c.read_only) mark.emplace(dir.file("N001_01.LCK"), "4711 rechner\n");
        // A window that shows the position read only says so when it opens; the first key answers.
        const std::string opened = c.read_only ? "await 1 message \"Position schreibgeschützt\"\nkey Return\n" : "";
        if (!Drive("await 1 sheet define 1 \n" + opened + c.general + T_Stub_Lengths_Given + c.before_rows + Rows_Typed + " " +
                   c.box_keys + "\nawait 1 " + c.box + "\nsh sleep 1.5\nahead key --delay 70 " + c.answer + " ; sleep 0.3 ; " +
                   forces + "await 1 " + Row_Force_Shown(1, " 150.0") + "\nawait 1 " + Row_Force_Shown(2, " 120.0") +
                   "\nshot forces\n" + c.end))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        std::string kept = std::string("tstub-row-forces-after-") + c.name;
        std::replace_if(kept.begin(), kept.end(), [](char ch) { return ch == ' ' || ch == '\''; }, '-');
        Keep_Shot("forces", kept);
        EXPECT_FALSE(Has(Notes_Said(trace), "verworfen")) << Notes_Said(trace);
        if (c.read_only) {
            EXPECT_EQ(exit_code, 0);
            EXPECT_FALSE(File_Exists(dir.file("N001_01.INP")));
            continue;
        }
        EXPECT_EQ(exit_code, 1);
        const T_Stub_Tension& T = Saved().tension;
        EXPECT_EQ(T.row_count, 2);
        EXPECT_DOUBLE_EQ(T.F_t_Ed[0], 150000.0);
        EXPECT_DOUBLE_EQ(T.F_t_Ed[1], 120000.0);
    }
}

// Typed on without a pause for the page of one row the person last saw: n_b, e, m, row 1's 150 and
// Enter, then "120" and Backspace meant for the field after row 1 (round the page): both refused at
// row 2's force, which has the keyboard; the note stands beside the row, clear of both forces'
// values. A save 1.5 s later names them in its note, which reaches over the program's title, and the
// file lacks them (row 2 = 0); the refusal's note stands on. Row 2 typed anew takes 120 and the note
// goes; the next save's note is the plain one, and the title is back.
TEST_F(Keys_After_A_Pause, ARefusedForcesNoteStaysUntilThePersonActsAndTheSaveNamesItUnderXvfb) {
    position = "N001";
    const std::string named = "note \"Der aktuelle Datenzustand wurde gesichert. Nicht gesichert (verworfen): \"120\" und eine Taste\"";
    if (!Drive("await 1 sheet define 1 \n" + Only_The_T_Stub + T_Stub_Lengths_Given + Rows_Typed +
               " ; type --delay 60 150 ; key --delay 60 Return ; type --delay 60 120 ; key --delay 60 BackSpace\n"
               "await 1 192,0,0 \"\"120\" und eine Taste verworfen\nshot refused\nsh sleep 1.5\n"
               "key ctrl+s\nawait 1 " + named + "\nshot saved\nsh cp N001_01.INP first-save.INP\nsh sleep 1.5\n"
               "click 840 480\nxdo type --delay 70 120 ; key --delay 70 Return\nawait 1 " + Row_Force_Shown(2, " 120.0") + "\n" +
               Save_By_Key + "shot after\n" + End_By_Key + "key Down Return\n"))
        GTEST_SKIP() << run.err;
    ASSERT_TRUE(Driven());
    Keep_Shot("refused", "tstub-row-force-refused");
    Keep_Shot("saved", "tstub-save-names-the-refused-keys");
    EXPECT_EQ(exit_code, 1);
    const Window_Shot refused = Shot("refused"), saved = Shot("saved"), after = Shot("after");
    ASSERT_EQ(refused.width, 1024);
    // The note's pale box in the right column's block of the forces, the forces' values (black on
    // white, from x 811 on their baselines 459 and 484) uncovered.
    EXPECT_GT(refused.count(Note_Pale, 495, 415, 990, 540), 1500);
    EXPECT_GT(refused.count(0x000000, 811, 449, 860, 462), 20) << "row 1's value covered";
    EXPECT_EQ(refused.count(Note_Pale, 800, 445, 870, 490), 0) << "a force's field covered";
    // The save's note over the title, and the refusal's note on.
    EXPECT_GT(saved.count(Note_Pale, 380, 12, 520, 48), 1000);
    EXPECT_GT(saved.count(Note_Pale, 495, 415, 990, 540), 1500);
    EXPECT_EQ(saved.count(Title_Text_Blue, 300, 12, 520, 30), 0) << "the title shows beside the note";
    // Acted on: no note in the page, the save's plain note, the title back.
    EXPECT_EQ(after.count(Note_Pale, 0, 60, 1023, 767), 0);
    EXPECT_EQ(after.count(Note_Pale, 296, 10, 523, 50), 0);
    EXPECT_GT(after.count(Title_Text_Blue, 378, 12, 520, 30), 50);
    EXPECT_EQ(Trace_Lines(trace, {"note"}), named + "\nnote \"Der aktuelle Datenzustand wurde gesichert.\"\n");
    Text_Source first(Read_File(dir.file("first-save.INP")));
    static Connection_Record R{};
    ASSERT_EQ(Read_Input_File(first, &R), 0);
    EXPECT_DOUBLE_EQ(R.tension.F_t_Ed[0], 150000.0);
    EXPECT_DOUBLE_EQ(R.tension.F_t_Ed[1], 0.0) << "the refused 120 is not in the file its save named it for";
    EXPECT_DOUBLE_EQ(Saved().tension.F_t_Ed[1], 120000.0);
}
