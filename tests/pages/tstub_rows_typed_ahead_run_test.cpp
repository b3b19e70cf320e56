// The rows of a new T-stub in tension typed by keyboard in the window, headless on a script whose
// waits are pauses between keys: the row forces typed after a pause land in the rows the page shows;
// typed on without a pause for the page of one row, row 2's force is refused, its note stands beside
// the row over no value until the person acts on it, and a save meanwhile names it.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "gui/note_lines.h"
#include "pages/window_scripts.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

class T_Stub_Rows_Typed : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string trace;

    void SetUp() override {
        std::filesystem::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), std::filesystem::copy_options::recursive);
    }
    // The window on the new position N001, headless on the script; its trace is kept.
    Program_Run Run(const std::string& script) {
        Write_File(dir.file("script.txt"), script);
        std::filesystem::remove(dir.file("N001_01.INP"));
        const Program_Run run = Run_Executable(dir.path, {"N001", "0", "1", "1"},
                                               {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                                                "DRAM=" + dir.file("host/DRAM"), "VEK_HEADLESS=1",
                                                "VEK_SCRIPT=" + dir.file("script.txt"), "VEK_TRACE=" + dir.file("trace.txt")});
        trace = Read_File(dir.file("trace.txt"));
        return run;
    }
    const T_Stub_Tension& Saved() {
        Text_Source in(Read_File(dir.file("N001_01.INP")));
        static Connection_Record R{};
        EXPECT_EQ(Read_Input_File(in.cursor, &R), 0);
        return R.tension;
    }
};

// The verification switched on, the T-stub tab with t_f 20, M20 10.9 and "Vorgabe der wirksamen
// Längen", whose lengths 300 and 280 are typed on the box; the keyboard then stands in n_b's editor.
const std::string T_Stub_Given_Lengths = Click({276, 478}) + "key Alt+4\n" + Click({645, 120}) + "type \"20\\n\"\n" +
                                         Click({193, 98}) + Click({170, 220}) + Click({193, 120}) + Click({170, 216}) +
                                         Click({25, 457}) + "type \"300\\n280\\n\"\n";
// Row 2's force field, and the end without saving again.
constexpr Screen_Point Row_2_Force{840, 480};
const std::string End_Unsaved = "key Ctrl+Q\n" + Click({418, 389}) + Click({616, 440});

// The trace from the mark on to the next mark (to its end when none follows).
std::string From_Mark(const std::string& trace, const std::string& mark) {
    const std::size_t start = trace.find("mark " + mark + "\n");
    if (start == std::string::npos) return {};
    const std::size_t end = trace.find("\nmark ", start + 1);
    return trace.substr(start, end == std::string::npos ? end : end + 1 - start);
}

// The notes of the saves, one a line.
std::string Save_Notes(const std::string& trace) { return Trace_Lines(trace, {"note"}); }

// The rectangles of the right column's number texts that show the value (" 150.0"), as drawn last in
// the trace: x, top, right, bottom of a font of 8 x 13 (10 rows above the baseline, 3 below).
struct Text_Box {
    int x1, y1, x2, y2;
};
std::vector<Text_Box> Values_Shown(const std::string& trace, const std::string& value) {
    std::vector<Text_Box> boxes;
    std::istringstream in(trace);
    const std::string quoted = " 0,0,0 \"" + value + "\"";
    for (std::string line; std::getline(in, line);) {
        int frame = 0, x = 0, y = 0;
        std::istringstream fields(line.substr(std::min<std::size_t>(5, line.size())));
        if (line.rfind("text ", 0) != 0 || !(fields >> frame >> x >> y) || x < 700) continue;
        if (line.size() < quoted.size() || line.compare(line.size() - quoted.size(), quoted.size(), quoted) != 0) continue;
        const Text_Box b{x, y - 10, x + 8 * static_cast<int>(value.size()), y + 3};
        if (std::none_of(boxes.begin(), boxes.end(), [&](const Text_Box& o) { return o.x1 == b.x1 && o.y1 == b.y1; })) boxes.push_back(b);
    }
    return boxes;
}

}  // namespace

// n_b 2, e 40 and m 50 typed on without a pause (the last Enter opens row 1's force), then the forces
// 150 and 120 after a pause of 1.5 s: before the forces, amid row 1's (in its editor), or before row
// 2's. The person has looked at the page of two rows: both land, nothing is refused, and the save's
// note is the plain one.
TEST_F(T_Stub_Rows_Typed, TheForcesTypedAfterAPauseLandInTheRowsShown) {
    const struct {
        const char* where;
        const char* keys;
    } pauses[] = {
        {"before the forces", "type \"2\\n40\\n50\\n\"\nwait 1500\ntype \"150\\n120\\n\"\n"},
        {"amid row 1's force", "type \"2\\n40\\n50\\n15\"\nwait 1500\ntype \"0\\n120\\n\"\n"},
        {"before row 2's force", "type \"2\\n40\\n50\\n150\\n\"\nwait 1500\ntype \"120\\n\"\n"},
    };
    for (const auto& p : pauses) {
        SCOPED_TRACE(p.where);
        const Program_Run run = Run(T_Stub_Given_Lengths + p.keys + "key Ctrl+S\n" + End_Unsaved);
        ASSERT_EQ(run.exit_code, 1) << run.err;
        EXPECT_EQ(Notes_Said(trace).find("verworfen"), std::string::npos) << Notes_Said(trace);
        EXPECT_EQ(Save_Notes(trace), "note \"Der aktuelle Datenzustand wurde gesichert.\"\n");
        const T_Stub_Tension& T = Saved();
        EXPECT_EQ(T.row_count, 2);
        EXPECT_DOUBLE_EQ(T.e, 40.0);
        EXPECT_DOUBLE_EQ(T.m, 50.0);
        EXPECT_DOUBLE_EQ(T.F_t_Ed[0], 150000.0);
        EXPECT_DOUBLE_EQ(T.F_t_Ed[1], 120000.0);
    }
}

// The same keys typed on without any pause, for the page of one row that the person last saw: row 1
// takes 150, and "120" and the Backspace after it, typed for the field after row 1 (round the page to
// t_f), are refused at row 2's force, which has the keyboard. Their note stands beside the row, in
// the right column and over neither force's value. A save 1.5 s later keeps it and says in its own
// note which keys the file lacks; the note goes only when the person acts on it: Esc (row 2 stays 0
// in the file), or row 2 typed anew (120 lands); the next save's note is the plain one.
TEST_F(T_Stub_Rows_Typed, ARefusedForcesNoteStaysUntilThePersonActsAndTheSaveNamesIt) {
    const std::string refusal = "\"120\" und eine Taste verworfen: Seite umgestellt, Feld bitte neu wählen";
    const struct {
        const char* act;
        std::string keys;
        double row_2;   // N, as saved at the end
    } acts[] = {
        {"Esc", "key Esc\n", 0.0},
        {"row 2 typed anew", Click(Row_2_Force) + "type \"120\\n\"\n", 120000.0},
    };
    for (const auto& a : acts) {
        SCOPED_TRACE(a.act);
        const Program_Run run = Run(T_Stub_Given_Lengths + "type \"2\\n40\\n50\\n150\\n120\"\nkey Backspace\nmark refused\n" +
                                    "wait 1500\nkey Ctrl+S\nmark saved\nwait 1500\n" + a.keys + "mark acted\nkey Ctrl+S\nmark again\n" +
                                    End_Unsaved);
        ASSERT_EQ(run.exit_code, 1) << run.err;
        // Beside row 2 in the right column, over no value of its block.
        const std::vector<Note_Line> note = Last_Note(trace.substr(0, trace.find("mark refused\n")));
        ASSERT_FALSE(note.empty());
        EXPECT_EQ(Joined(note), refusal);
        std::vector<Text_Box> values = Values_Shown(trace.substr(0, trace.find("mark refused\n")), " 150.0");
        const std::vector<Text_Box> row_2 = Values_Shown(trace.substr(0, trace.find("mark refused\n")), "   0.0");
        values.insert(values.end(), row_2.begin(), row_2.end());
        ASSERT_GE(values.size(), 2u);
        for (const Note_Line& line : note) {
            EXPECT_GE(line.x, 495) << line.text;
            for (const Text_Box& v : values)
                EXPECT_TRUE(line.x2 + 4 < v.x1 || line.x - 4 > v.x2 || line.y + 4 < v.y1 || line.y - 12 > v.y2)
                    << "over the value at " << v.x1 << "," << v.y1 << ": " << line.text;
        }
        // The save names the keys it lacks; the note stands on after it until the act.
        EXPECT_EQ(Save_Notes(trace), "note \"Der aktuelle Datenzustand wurde gesichert. Nicht gesichert (verworfen): \"120\" und "
                                     "eine Taste\"\n"
                                     "note \"Der aktuelle Datenzustand wurde gesichert.\"\n");
        const std::size_t save = trace.find("\nnote "), saved = trace.find("mark saved\n");
        ASSERT_LT(save, saved);
        const std::string after_save = trace.substr(save, saved - save);
        EXPECT_NE(Notes_Said(after_save).find(refusal), std::string::npos) << Notes_Said(after_save);
        EXPECT_EQ(Notes_Said(From_Mark(trace, "acted")).find("verworfen"), std::string::npos) << Notes_Said(From_Mark(trace, "acted"));
        const T_Stub_Tension& T = Saved();
        EXPECT_DOUBLE_EQ(T.F_t_Ed[0], 150000.0);
        EXPECT_DOUBLE_EQ(T.F_t_Ed[1], a.row_2);
    }
}
