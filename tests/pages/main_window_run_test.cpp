// The window road as the host drives it: the built program started without "-refresh" in a scratch
// folder with the host folders and the shipped examples, run headless on a script of user actions.
// The trace, the exit code, the input file and the report are read back. Screen points are those of
// the 1024 x 768 screen of the headless host.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "frame/code_edition.h"
#include "gui/note_lines.h"
#include "gui/screen_dump.h"
#include "pages/window_scripts.h"
#include "platform/host_demo_sheet.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace fs = std::filesystem;

namespace {

// The register's tabs and the toolbar's icons (bar from x 703, icons 42 x 37 from y 9).
constexpr Screen_Point Tab[6] = {{0, 0}, {39, 30}, {110, 30}, {181, 30}, {252, 30}, {323, 30}};
constexpr Screen_Point Annex_Icon{714, 25}, Settings_Icon{769, 25}, Help_Icon{949, 25};
// F_t,Ed of the bolted example on tab 2 (its text at 821, 515, its unit at 886), and the utilisation
// display's value text; the thickness t1 of plate 1 on tab 2; on tab 1 the box "genormt" and γM2.
constexpr Screen_Point Tension_Force_Text{821, 515}, Tension_Force_Unit{886, 515};
constexpr Screen_Point Utilisation_Display{821, 581};
constexpr Screen_Point Plate_1_Thickness_Field{700, 120}, Plate_1_Thickness_Text{681, 124};
constexpr Screen_Point Standardised_Box{392, 137}, Gamma_M2_Field{675, 181};


struct Window_Run {
    Program_Run run;
    std::string trace;
};

class Main_Window_Run : public ::testing::Test {
  protected:
    Scratch_Dir dir;

    void SetUp() override {
        Copy_Host_And_Examples(dir);
    }

    // The host folders as full paths, or relative to the position's folder as the README runs it;
    // `more` adds to the environment (a name alone removes the variable).
    Window_Run Run(const std::string& script, const std::string& id = "B001", bool relative_folders = false,
                   const std::vector<std::string>& more = {}) {
        Write_File(dir.file("script.txt"), script);
        std::remove(dir.file("trace.txt").c_str());
        const auto folder = [&](const std::string& name) { return relative_folders ? name : dir.file(name); };
        std::vector<std::string> environment = {"EXEC=" + folder("host/EXEC"), "DATA=" + folder("host/DATA"),
                                                "DRAM=" + folder("host/DRAM"), "VEK_HEADLESS=1",
                                                "VEK_SCRIPT=" + dir.file("script.txt"), "VEK_TRACE=" + dir.file("trace.txt")};
        environment.insert(environment.end(), more.begin(), more.end());
        Window_Run w;
        w.run = Run_Executable(dir.path, {id, "0", "1", "1"}, environment);
        w.trace = Read_File(dir.file("trace.txt"));
        return w;
    }

    std::string Input(const std::string& id = "B001") { return Read_File(dir.file(id + "_01.INP")); }
    std::string Report() {
        const std::string path = dir.file("B001_01.OLI");
        return File_Exists(path) ? From_Cp437(Read_File(path)) : std::string();
    }
    // The record stored in the input file.
    const Connection_Record& Stored(const std::string& id = "B001") {
        Text_Source in(Input(id));
        static Connection_Record R{};
        EXPECT_EQ(Read_Input_File(in.cursor, &R), 0);
        return R;
    }
    // F_t,Ed of the bolted connection stored in the input file, in N.
    double Stored_Tension_Force() { return Stored().bolted.F_t_Ed; }
};

// The trace line of the text last drawn with its baseline starting at the point, from its font on
// ("FONT R,G,B "TEXT""); empty when none was.
std::string Last_Text_Line_At(const std::string& trace, Screen_Point p) {
    std::istringstream in(trace);
    std::string line, found;
    const std::string where = " " + std::to_string(p.x) + " " + std::to_string(p.y) + " ";
    while (std::getline(in, line)) {
        if (line.rfind("text ", 0) != 0) continue;
        const std::size_t frame_end = line.find(' ', 5);
        if (line.compare(frame_end, where.size(), where) != 0) continue;
        found = line.substr(frame_end + where.size());
    }
    return found;
}

// The text last drawn with its baseline starting at the point.
std::string Last_Text_At(const std::string& trace, Screen_Point p) {
    const std::string line = Last_Text_Line_At(trace, p);
    return line.empty() ? line : line.substr(line.find('"'));
}

// The trace from the mark on to the next mark.
std::string Section(const std::string& trace, const std::string& mark) {
    const std::size_t from = trace.find("mark " + mark + "\n");
    if (from == std::string::npos) return {};
    const std::size_t to = trace.find("\nmark ", from + 1);
    return trace.substr(from, to == std::string::npos ? std::string::npos : to + 1 - from);
}

const std::string Tension_Line_50 = "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Ed╬r = 50.0 kN";
// The end of a run that the script left in the window: the host's close, asked and allowed.
const std::string Closed_By_Host =
    "close request\n"
    "sheet define 2 368,332,655,434 \"Frage\"\n"
    "sheet undefine 2\n"
    "sheet undefine 1\n"
    "close allowed\n"
    "process end 0\n";
// The note of a save, which stands beside the page and takes no key.
const std::string Saved_Note = "note \"Der aktuelle Datenzustand wurde gesichert.\"\n";

// The glyph cells of a drawn word: a trace line "text F X Y FONT R,G,B "TEXT"" split at its blanks.
// Cell sizes of the screen fonts (docs/host-screen.md): width, rows above the baseline row, rows below.
struct Word_Cell {
    int x1, y1, x2, y2;
    std::string word;
};

std::vector<Word_Cell> Drawn_Words(const std::string& trace) {
    struct Face {
        int width, above, below;
    };
    const auto face = [](int font) {
        if (font == 0x1000 || font == 0x1003) return Face{6, 10, 2};
        if (font == 0x1002) return Face{5, 6, 1};
        return Face{8, 10, 2};
    };
    // Each drawn text once; a bold text is drawn twice, the second copy 1 px to the right.
    std::vector<std::tuple<int, int, int, std::string>> texts;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        int frame = 0, x = 0, y = 0, font = 0;
        char quote = 0;
        std::istringstream fields(line.substr(std::min<std::size_t>(5, line.size())));
        std::string colour;
        if (line.rfind("text ", 0) != 0 || !(fields >> frame >> x >> y >> font >> colour >> quote) || quote != '"') continue;
        const std::size_t open = line.find('"'), close = line.rfind('"');
        if (close != line.size() - 1) continue;   // a graphic text with its height and angle
        const auto text = std::make_tuple(x, y, font, line.substr(open + 1, close - open - 1));
        if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    }
    std::vector<Word_Cell> cells;
    for (const auto& [x, y, font, text] : texts) {
        if (std::find(texts.begin(), texts.end(), std::make_tuple(x - 1, y, font, text)) != texts.end()) continue;
        const bool bold = std::find(texts.begin(), texts.end(), std::make_tuple(x + 1, y, font, text)) != texts.end();
        const Face f = face(font);
        // One cell a character; the trace is UTF-8, so a character may take several bytes.
        std::vector<std::string> characters;
        for (const char c : text) {
            if ((static_cast<unsigned char>(c) & 0xC0) == 0x80 && !characters.empty()) characters.back() += c;
            else characters.emplace_back(1, c);
        }
        for (std::size_t at = 0; at < characters.size();) {
            if (characters[at] == " ") {
                ++at;
                continue;
            }
            std::size_t end = at;
            std::string word;
            while (end < characters.size() && characters[end] != " ") word += characters[end++];
            cells.push_back({x + static_cast<int>(at) * f.width, y - f.above, x + static_cast<int>(end) * f.width - 1 + (bold ? 1 : 0),
                             y + f.below, word});
            at = end;
        }
    }
    return cells;
}

// The pairs of drawn words whose cells meet, one a line; empty when every word stands clear.
std::string Overlapping_Words(const std::string& trace) {
    const std::vector<Word_Cell> words = Drawn_Words(trace);
    std::string pairs;
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j) {
            const Word_Cell &a = words[i], &b = words[j];
            if (a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2)
                pairs += "\"" + a.word + "\" at " + std::to_string(a.x1) + "," + std::to_string(a.y1) + " and \"" + b.word +
                         "\" at " + std::to_string(b.x1) + "," + std::to_string(b.y1) + "\n";
        }
    return pairs;
}

// The reference pictures of the five pages of B001 on their first visit. With the environment
// variable MAIN_WINDOW_WRITE_REFERENCES set (make references) the dumps are written as the new
// references instead; they are then checked by eye.
const std::string Reference_Dir = std::string(BASIS_SOURCE_DIR) + "/tests/pages/main_window_references";

// How two screen dumps differ: empty when every pixel agrees.
std::string Picture_Difference(const Screen_Dump& shown, const Screen_Dump& reference) {
    if (shown.width != reference.width || shown.height != reference.height || shown.width == 0)
        return "size " + std::to_string(shown.width) + "x" + std::to_string(shown.height) + " against " +
               std::to_string(reference.width) + "x" + std::to_string(reference.height);
    int differing = 0, first_x = -1, first_y = -1;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.pixel(x, y) != reference.pixel(x, y) && differing++ == 0) {
                first_x = x;
                first_y = y;
            }
    if (differing == 0) return {};
    return std::to_string(differing) + " pixels, the first at " + std::to_string(first_x) + "," + std::to_string(first_y);
}

}  // namespace

// F_t,Ed = 50 kN on one M20 10.9 bolt: F_t,Rd = 0.9·1000·244.8 / 1.25 = 176.26 kN, U = 0.284. B001
// as shipped carries no loads: before the edit its lines show U = 0 and its report says "Nachweis
// erbracht", and so does its page, with the 0 of its lines.
TEST_F(Main_Window_Run, EditingAForceOnTheBoltedTabRecomputesTheUtilisation) {
    const Window_Run w = Run(Click(Tab[2]) + "mark vorher\n" + Enter_Value(Tension_Force_Field, "50") + "mark nachher\n");
    EXPECT_EQ(w.run.exit_code, 0) << w.run.err;
    EXPECT_EQ(Last_Text_At(Before(w.trace, "vorher"), Utilisation_Display), "\"0.000  ≤ 1  ok\"");
    EXPECT_EQ(Last_Text_At(w.trace, Utilisation_Display), "\"0.284  ≤ 1  ok\"");
    // The window was left through the host's close: nothing was saved.
    EXPECT_EQ(Input(), Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B001_01.INP"));
    EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
}

TEST_F(Main_Window_Run, SaveWritesTheFileAndSaysSo) {
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Save_Icon));
    EXPECT_EQ(w.run.exit_code, 1) << "the host's close after a save: " << w.run.err;
    EXPECT_TRUE(Has(w.trace, Saved_Note)) << w.trace;
    EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 50000.0);
    EXPECT_TRUE(Has(Input(), "ACTIV_NADNAME\n"));
    for (const auto& e : fs::directory_iterator(dir.path))   // no temporary of the save is left
        EXPECT_NE(e.path().filename().string().rfind("B001_01.INP~", 0), 0u) << e.path();
}

// Exit codes of the end dialog: saved data or not, and which choice.
TEST_F(Main_Window_Run, EndWithoutSavingBeforeAnySaveEndsWithZeroAndTouchesNothing) {
    const std::string before = Input();
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + End_Without_Save);
    EXPECT_EQ(w.run.exit_code, 0) << w.run.err;
    EXPECT_EQ(Input(), before);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
    EXPECT_FALSE(Has(w.trace, "process end")) << "the window ended by itself, not through the host's close";
}

TEST_F(Main_Window_Run, EndWithoutSavingAfterASaveWritesTheReportOfTheSavedFile) {
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Save_Icon) +
                             Enter_Value(Tension_Force_Field, "70") + End_Without_Save);
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 50000.0);
    EXPECT_TRUE(Has(Report(), Tension_Line_50)) << "the report must follow the saved file, not the later edit";
}

// Ending without saving right after a save computes nothing: the save wrote the report of the saved
// input beside it, so no box of input errors comes, as none comes for a close by the host. B001 with
// plate 1 at 0 mm says its errors when it opens and with the save; the end says none.
TEST_F(Main_Window_Run, EndWithoutSavingRightAfterASaveSaysNoInputErrors) {
    static Connection_Record R{};
    Example_Positions[0].setup(R);
    R.bolted.plate_1.t = 0.0;
    Write_File(dir.file("B001_01.INP"), Input_File_Of(R));
    const Window_Run w = Run(Click(Save_Icon) + "mark gesichert\n" + End_Without_Save);
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    const std::string after_save = w.trace.substr(w.trace.find("mark gesichert\n"));
    EXPECT_TRUE(Has(Before(w.trace, "gesichert"), "message \"Fehler in den Eingabedaten\"")) << "said with the save";
    EXPECT_EQ(Trace_Lines(after_save, {"message", "question"}), "") << "nothing is said where nothing is saved";
    EXPECT_TRUE(Has(Report(), "Blechdicke t = 0.0 mm")) << "the report of the saved input stays";
}

// A new position holds its four connections empty: the first save says their input errors, later
// saves and the end do not say them again while nothing is entered into them. Once the welded
// connection takes its plate 1, its own errors are said at every save; those of the connections still
// empty are not.
TEST_F(Main_Window_Run, TheErrorsOfConnectionsLeftEmptyAreSaidOnce) {
    const Window_Run w = Run(Click(Save_Icon) + "mark erste\n" + Click(Save_Icon) + "mark zweite\n" + Click(Tab[3]) +
                                 Enter_Value(Plate_1_Thickness_Field, "10") + Click(Save_Icon) + "mark dritte\n" +
                                 Click(Save_Icon) + "mark vierte\n" + End_With_Save,
                             "N001");
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    const std::string first = Trace_Lines(Before(w.trace, "erste"), {"message"});
    for (const char* connection : {"Schraubenverbindung", "Schweißverbindung, Blech 1", "T-Stummel unter Zugbelastung",
                                   "T-Stummel unter Druckbelastung"})
        EXPECT_TRUE(Has(first, connection)) << first;
    EXPECT_EQ(Trace_Lines(Section(w.trace, "erste"), {"message"}), "") << "said once";
    for (const char* save : {"zweite", "dritte"}) {
        SCOPED_TRACE(save);
        const std::string box = Trace_Lines(Section(w.trace, save), {"message"});
        EXPECT_EQ(box, "message \"Fehler in den Eingabedaten\" \"Schweißverbindung, Blech 2: Blechdicke t = 0.0 mm < 0.1 mm\"\n");
    }
    EXPECT_EQ(Trace_Lines(Section(w.trace, "vierte"), {"message"}),
              "message \"Fehler in den Eingabedaten\" \"Schweißverbindung, Blech 2: Blechdicke t = 0.0 mm < 0.1 mm\"\n")
        << "the end's save says the welded connection's error again, the empty ones not";
}

// The note of a save goes with the next command, before that command's box shows: the top strip
// shows the annex's name again when the preview's box ("Kein Anzeigeprogramm gefunden.") stands.
TEST_F(Main_Window_Run, TheNoteOfASaveGoesBeforeTheNextCommandsBox) {
    const Window_Run w = Run(Click(Save_Icon) + Click(Preview_Icon));
    ASSERT_TRUE(Has(w.trace, Saved_Note)) << w.trace;
    const std::size_t box = w.trace.find("Kein Anzeigeprogramm gefunden.");
    ASSERT_NE(box, std::string::npos) << Trace_Lines(w.trace, {"message"});
    const std::string until_box = w.trace.substr(0, box);
    // The strip's last drawing before the box: the annex's name, not the note's lines.
    EXPECT_GT(until_box.rfind("\"NA: Deutschland\""), until_box.rfind("\"Der aktuelle Datenzustand\""))
        << Trace_Lines(until_box.substr(until_box.rfind(Saved_Note)), {"text", "message", "note"});
}

TEST_F(Main_Window_Run, SaveAndEndWritesFileAndReportWithOne) {
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + End_With_Save);
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 50000.0);
    EXPECT_TRUE(Has(Report(), Tension_Line_50));
    EXPECT_TRUE(Has(w.trace, "sheet define 2 382,307,642,462 \"BEARBEITUNG BEENDEN\"\n")) << w.trace;
}

TEST_F(Main_Window_Run, BreakInTheEndDialogKeepsTheWindow) {
    const Window_Run w = Run(Click(End_Icon) + Click(End_Break) + "mark weiter\n" + Click(Tab[3]));
    // The window stayed and took the tab click; the run ended through the host's close.
    EXPECT_EQ(Trace_Lines(w.trace, {"sheet", "mark", "close", "process"}),
              "sheet define 1 0,0,1023,767 \"\"\n"
              "sheet 1 code 1\n"
              "sheet define 2 382,307,642,462 \"BEARBEITUNG BEENDEN\"\n"
              "sheet 2 code 1\n"
              "sheet undefine 2\n"
              "mark weiter\n"
              "sheet 1 code 10003\n" +
                  Closed_By_Host);
    EXPECT_EQ(w.run.exit_code, 0);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
}

TEST_F(Main_Window_Run, PreviewAndPrintHandTheReportToTheViewerWithIdAndPath) {
    // The component id is the path prefix as the host passed it, here relative to the folder.
    const std::string path = "B001_01.OLI";
    const Window_Run w = Run(Click(Preview_Icon) + Click(Print_Icon));
    EXPECT_EQ(Trace_Lines(w.trace, {"viewer", "printer"}),
              "viewer \"B001\" \"" + path + "\"\nprinter \"B001\" \"" + path + "\"\n");
    EXPECT_TRUE(File_Exists(dir.file("B001_01.pdf")));
    EXPECT_TRUE(Has(Report(), "Bemessungswert der einwirkenden Zugkraft je Schraube"));
}

TEST_F(Main_Window_Run, HelpShowsTheTopicOfTheTabShown) {
    const Window_Run w = Run(Click(Help_Icon) + Click(Tab[2]) + Click(Help_Icon) + Click(Tab[3]) + Click(Help_Icon) +
                             Click(Tab[4]) + Click(Help_Icon) + Click(Tab[5]) + Click(Help_Icon));
    EXPECT_EQ(Trace_Lines(w.trace, {"help"}),
              "help file \"VEVO_150.HLP\"\n"
              "help \"ec301_allgemein\"\n"
              "help \"ec301_schraube\"\n"
              "help \"ec301_schweiss\"\n"
              "help \"ec301_stummel_zug\"\n"
              "help \"ec301_stummel_druck\"\n");
}

// The host's close asks; no keeps the window (the next click still reaches it), yes ends the process
// with the host's exit code 0 and saves nothing.
TEST_F(Main_Window_Run, TheHostsCloseAsksAndSavesNothing) {
    const std::string before = Input();
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + "answer no\nclose\n" +
                             Click(Tab[3]) + "answer yes\nclose\n");
    EXPECT_EQ(Trace_Lines(w.trace, {"question", "answer", "close", "process"}),
              "close request\n"
              "question \"Frage\" \"Aktuelle Bearbeitung abbrechen?\"\n"
              "answer no\n"
              "close refused\n"
              "close request\n"
              "question \"Frage\" \"Aktuelle Bearbeitung abbrechen?\"\n"
              "answer yes\n"
              "close allowed\n"
              "process end 0\n");
    EXPECT_TRUE(Has(w.trace, "sheet 1 code 10003\n"));
    EXPECT_EQ(w.run.exit_code, 0);
    EXPECT_EQ(Input(), before);
    EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
}

TEST_F(Main_Window_Run, TheFrameTitleNamesThePosition) {
    const Window_Run w = Run("");
    EXPECT_EQ(Trace_Lines(w.trace, {"title"}), "title \"Position 1: Anschluss Träger an Stütze\"\n");
}

// A read-only input file is kept: "sichern" says so and counts as no save, "speichern und beenden"
// keeps the window open.
TEST_F(Main_Window_Run, AReadOnlyInputFileIsNeitherReplacedNorCountedAsSaved) {
    const std::string before = Input();
    ASSERT_EQ(chmod(dir.file("B001_01.INP").c_str(), 0444), 0);
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Save_Icon) + End_With_Save +
                             "mark geblieben\n" + End_Without_Save);
    EXPECT_EQ(w.run.exit_code, 0) << "no save succeeded, so ending without saving gives 0";
    EXPECT_EQ(Input(), before);
    EXPECT_FALSE(Has(w.trace, Saved_Note));
    const std::string failure =
        "message \"Fehler beim Sichern\" \"Die Eingabedatei ist schreibgeschützt:\" \"B001_01.INP\" "
        "\"Die bisherige Eingabedatei bleibt unverändert.\"\n";
    EXPECT_EQ(Trace_Lines(w.trace, {"message", "mark"}), failure + failure + "mark geblieben\n");
    EXPECT_FALSE(File_Exists(dir.file("B001_01.INP~")));
    EXPECT_FALSE(File_Exists(dir.file("B001_01.OLI")));
}

// The save writes only a file it made, under a name of its own process: whatever stands at the old
// fixed temporary name "B001_01.INP~" (a folder, a link to a file outside) is passed by and stays as
// it was; a link or a second name at the input file's own name opens the window read only, with what
// it is, and the save is refused, and nothing is written through it.
TEST_F(Main_Window_Run, TheSaveWritesOnlyAFileItMade) {
    const std::string input = dir.file("B001_01.INP"), temporary = dir.file("B001_01.INP~");
    const std::string outside = dir.file("aussen.INP"), example = Input();
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* refusal;   // empty: saved
    };
    const Case cases[] = {
        {"folder at the old temporary name", [&] { fs::create_directory(temporary); }, ""},
        {"link at the old temporary name to a file outside", [&] { fs::create_symlink(outside, temporary); }, ""},
        {"input file a link to a file outside",
         [&] {
             fs::rename(input, outside);
             fs::create_symlink(outside, input);
         },
         "ein Link"},
        {"input file with a second name",
         [&] {
             fs::remove(outside);
             fs::create_hard_link(input, outside);
         },
         "eine Datei mit zweitem Namen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& p : {input, temporary, outside, dir.file("B001_01.OLI")}) fs::remove_all(p);
        Write_File(input, example);
        Write_File(outside, example);
        c.make();
        const fs::file_type before = fs::symlink_status(input).type();
        const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Save_Icon));
        EXPECT_EQ(Read_File(outside), example);
        if (!*c.refusal) {
            EXPECT_TRUE(Has(w.trace, Saved_Note)) << Trace_Lines(w.trace, {"message"});
            EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 50000.0);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(input)));
            EXPECT_TRUE(fs::exists(fs::symlink_status(temporary)));
        } else {
            const std::string why = std::string("\"Die Position kann hier nicht gesichert werden (B001_01.INP: ") + c.refusal + ").\" ";
            EXPECT_EQ(Trace_Lines(w.trace, {"message"}),
                      "message \"Position schreibgeschützt\" " + why +
                          "\"Sie wird hier nur zum Ansehen gezeigt: Änderungen können nicht gesichert werden.\"\n"
                          "message \"Sichern nicht möglich\" " + why +
                          "\"Dieses Fenster zeigt sie nur zum Ansehen; die Eingabedatei bleibt unverändert.\"\n");
            EXPECT_EQ(Input(), example);
            EXPECT_EQ(fs::symlink_status(input).type(), before);
        }
        for (const auto& e : fs::directory_iterator(dir.path))
            EXPECT_EQ(e.path().filename().string().rfind("B001_01.INP~", 0) == 0, e.path() == temporary) << e.path();
    }
}

// A preview of unsaved edits writes its report only as a file it made: a link planted at that
// report's name is refused with what it is, the link's target stays as it was, and the window does
// not remove what it did not make when it ends.
TEST_F(Main_Window_Run, APreviewOfUnsavedEditsWritesNoFileItDidNotMake) {
    const std::string outside = dir.file("aussen.OLI"), planted = dir.file("B001_01.ungesichert.OLI");
    Write_File(outside, "fremd\n");
    fs::create_symlink(outside, planted);
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Preview_Icon) +
                             End_Without_Save);
    EXPECT_EQ(Trace_Lines(w.trace, {"viewer", "message"}),
              "message \"Fehler\" \"Der Bericht kann nicht geschrieben werden:\" \"B001_01.ungesichert.OLI (ein Link; bitte "
              "umbenennen oder entfernen)\" \"Die Vorschau wird nicht gezeigt.\"\n");
    EXPECT_EQ(Read_File(outside), "fremd\n");
    EXPECT_TRUE(fs::is_symlink(planted));
}

// A link planted at the PDF's name beside the report: the PDF is written as a file of its own, the
// link's target stays as it was.
TEST_F(Main_Window_Run, APdfIsNeverWrittenThroughALink) {
    const std::string outside = dir.file("aussen.pdf"), pdf = dir.file("B001_01.pdf");
    Write_File(outside, "fremd\n");
    fs::create_symlink(outside, pdf);
    const Window_Run w = Run(Click(Preview_Icon));
    EXPECT_EQ(Read_File(outside), "fremd\n");
    EXPECT_TRUE(Has(Trace_Lines(w.trace, {"viewer"}), "viewer \"B001\""));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pdf)));
    EXPECT_EQ(Read_File(pdf).rfind("%PDF", 0), 0u);
}

// After a failed load the record holds defaults; the first save asks before it overwrites the file.
TEST_F(Main_Window_Run, AfterAFailedLoadTheSaveAsksBeforeOverwriting) {
    const std::string unreadable = " 1\n 1 1 1 1 1 0 1 0\n kaputt\n";
    const std::string question = "question \"Frage\" \"Die Eingabedatei konnte nicht gelesen werden. Trotzdem überschreiben?\"\n";
    const std::string closing = "question \"Frage\" \"Aktuelle Bearbeitung abbrechen?\"\n";

    Write_File(dir.file("B001_01.INP"), unreadable);
    Window_Run w = Run("answer no\n" + Click(Save_Icon) + "answer no\n" + Click(Save_Icon) + "answer no\n" + End_With_Save);
    EXPECT_TRUE(Has(w.trace, "message \"Lesefehler\"")) << w.trace;
    EXPECT_EQ(Trace_Lines(w.trace, {"question"}), question + question + question + closing);
    EXPECT_EQ(Input(), unreadable) << "no must write nothing";
    EXPECT_FALSE(Has(w.trace, Saved_Note));
    EXPECT_EQ(w.run.exit_code, 0) << "save and end answered no: the window stayed until the host closed it";

    // Yes overwrites; the file then holds the user's data again, so the second save does not ask.
    w = Run("answer yes\n" + Click(Save_Icon) + Click(Save_Icon));
    EXPECT_EQ(Trace_Lines(w.trace, {"question"}), question + closing);
    EXPECT_NE(Input(), unreadable);
    EXPECT_EQ(Trace_Lines(w.trace, {"note"}), Saved_Note + Saved_Note);
}

// An input file that exists but does not open (a link to itself) is a failed load, not a new position:
// the window says so, and, a link being nothing a save writes through, shows the position read only
// from the start; the save replaces nothing.
TEST_F(Main_Window_Run, AnInputThatDoesNotOpenIsAFailedLoad) {
    fs::remove(dir.file("B001_01.INP"));
    fs::create_symlink(dir.file("B001_01.INP"), dir.file("B001_01.INP"));
    const Window_Run w = Run("answer no\n" + Click(Save_Icon));
    EXPECT_TRUE(Has(w.trace, "message \"Lesefehler\"")) << w.trace;
    EXPECT_TRUE(Has(w.trace, "message \"Sichern nicht möglich\" \"Die Position kann hier nicht gesichert werden (B001_01.INP: ein Link).\""))
        << Trace_Lines(w.trace, {"message", "question"});
    EXPECT_TRUE(fs::is_symlink(dir.file("B001_01.INP")));
}

// The mark of a new position (version −1) in front of a whole position is a damaged version, not a
// new position: the window takes the "Lesefehler" road, and the save asks before it writes over the
// user's blocks.
TEST_F(Main_Window_Run, NewPositionMarkBeforeAWholePositionIsAFailedLoad) {
    const std::string spoilt = " -" + Input().substr(1);
    ASSERT_EQ(spoilt.rfind(" -1\n 1 ", 0), 0u);
    Write_File(dir.file("B001_01.INP"), spoilt);
    const Window_Run w = Run("answer no\n" + Click(Save_Icon));
    EXPECT_TRUE(Has(w.trace, "message \"Lesefehler\"")) << w.trace;
    EXPECT_TRUE(Has(w.trace, "question \"Frage\" \"Die Eingabedatei konnte nicht gelesen werden. Trotzdem überschreiben?\"\n"))
        << w.trace;
    EXPECT_EQ(Input(), spoilt);
}

// A report that cannot be written (the name is taken by a folder) is neither shown nor printed: the
// window opens read only and says what stands in the report's place, and its preview and print show
// the window's own report of what it shows, never what stands at the report's name.
TEST_F(Main_Window_Run, AnUnwritableReportIsNotHandedOn) {
    fs::create_directory(dir.file("B001_01.OLI"));
    const Window_Run w = Run(Click(Preview_Icon) + Click(Print_Icon));
    const std::string own = "\"B001_01.ungesichert-";   // named for the read-only window
    const std::string viewed = Trace_Lines(w.trace, {"viewer", "printer"});
    EXPECT_TRUE(Has(viewed, "viewer \"B001\" " + own) && Has(viewed, "printer \"B001\" " + own)) << viewed;
    EXPECT_FALSE(Has(viewed, "\"B001_01.OLI\"")) << viewed;
    const std::string boxes = Trace_Lines(w.trace, {"message"});
    EXPECT_EQ(boxes.rfind("message \"Position schreibgeschützt\" \"Die Position kann hier nicht gesichert werden (B001_01.OLI: ein "
                          "Ordner).\"", 0), 0u) << boxes;
    EXPECT_TRUE(Has(boxes, "\"Die bleibende Druckliste schreibt erst ein Fenster, das die Position sichern kann.\"")) << boxes;
    EXPECT_TRUE(fs::is_directory(dir.file("B001_01.OLI")));
}

// An inactive welded connection: its tab shows only the note.
TEST_F(Main_Window_Run, AnInactiveConnectionTabShowsOnlyTheNote) {
    // The third switch of the general tab, "einer Schweißverbindung", at x 280 − 20 + 9 (content x
    // from 9) on the row of y 394.
    const Window_Run w = Run(Click({276, 394}) + Click(Tab[3]) + "mark reiter\n");
    const std::string after = w.trace.substr(w.trace.find("sheet 1 code 10003"));
    EXPECT_TRUE(Has(after, "\"Der Nachweis ist inaktiv (siehe erstes Registerblatt)\"")) << after;
    EXPECT_FALSE(Has(after, "Nachweis einer Schweißverbindung:"));
}

// The annex selection sheet from the toolbar, around the screen centre: its first row
// "EC-Standardparameter", OK and break. OK makes the chosen annex the one saved with the input; break
// restores the annex of entry.
TEST_F(Main_Window_Run, TheAnnexChosenInTheSelectionSheetIsSavedWithTheInput) {
    constexpr Screen_Point First_Row{450, 315}, Sheet_Ok{632, 511}, Sheet_Break{398, 511};
    const struct {
        Screen_Point button;
        const char* saved;
    } cases[] = {{Sheet_Ok, "«EC-Standardparameter»"}, {Sheet_Break, "«Deutschland»"}};
    const std::string example = Input();   // its annex is "Deutschland"
    for (const auto& c : cases) {
        Write_File(dir.file("B001_01.INP"), example);
        const Window_Run w = Run(Click(Annex_Icon) + Click(First_Row) + Click(c.button) + Click(Save_Icon));
        EXPECT_TRUE(Has(w.trace, "sheet define 2 367,239,657,528 \"Nationale Anwendungsdokumente\"\n")) << w.trace;
        EXPECT_TRUE(Has(Input(), "\nACTIV_NADNAME\n" + To_Cp437(c.saved) + "\n")) << c.saved;
    }
}

// An input file naming an annex that no longer exists: the window road shows the sheet "Warnung".
TEST_F(Main_Window_Run, AnInputNamingADeletedAnnexShowsTheWarning) {
    std::string input = Input();
    const std::string name = To_Cp437("«Deutschland»");
    ASSERT_NE(input.find(name), std::string::npos);
    input.replace(input.find(name), name.size(), To_Cp437("«Atlantis»"));
    Write_File(dir.file("B001_01.INP"), input);
    const Window_Run w = Run("");
    EXPECT_TRUE(Has(Trace_Lines(w.trace, {"sheet"}), "\"Warnung\"\n")) << w.trace;
}

// "Ausdrucksteuerung" from the toolbar (around the screen centre): "Grafik" switched off and the
// dialog left with break; the change is kept and saved with the input.
TEST_F(Main_Window_Run, PrintSettingsChangedAndBrokenOffAreKept) {
    constexpr Screen_Point Graphics_Box{378, 198}, Settings_Break{355, 657};
    ASSERT_EQ(Stored().print.graphics, 1);
    const Window_Run w = Run(Click(Settings_Icon) + Click(Graphics_Box) + Click(Settings_Break) + Click(Save_Icon));
    EXPECT_TRUE(Has(w.trace, "\"Ausdrucksteuerung\"\n")) << w.trace;
    EXPECT_EQ(Stored().print.graphics, 0);
}

// ---- What the window shows ----

// Every word a page draws, the sketches' labels among them, stands clear of every other: checked on
// the glyph cells of the fonts. Each page is dumped on its first visit and compared with its
// reference picture; the welded page visited again after the two T-stub pages looks as on its first
// visit, and no page needs the horizontal slider (its strip shows the page).
TEST_F(Main_Window_Run, EachPageShowsItsTextsClearOfOneAnotherAsOnItsReferencePicture) {
    std::string script = "dump " + dir.file("B001-tab1.png") + "\n";
    for (int tab = 2; tab <= 5; ++tab)
        script += "mark " + std::to_string(tab) + "\n" + Click(Tab[tab]) + "dump " +
                  dir.file("B001-tab" + std::to_string(tab) + ".png") + "\nmark gezeigt\n";
    script += Click(Tab[4]) + Click(Tab[5]) + Click(Tab[3]) + "dump " + dir.file("again.png") + "\n";
    const Window_Run w = Run(script);
    ASSERT_EQ(w.run.exit_code, 0) << w.run.err;
    for (int tab = 1; tab <= 5; ++tab) {
        SCOPED_TRACE("tab " + std::to_string(tab));
        const std::string drawn = tab == 1 ? Before(w.trace, "2") : Section(w.trace, std::to_string(tab));
        ASSERT_FALSE(drawn.empty());
        EXPECT_GT(Drawn_Words(drawn).size(), 40u);
        EXPECT_EQ(Overlapping_Words(drawn), "");
        const std::string name = "B001-tab" + std::to_string(tab) + ".png";
        const Screen_Dump shown(dir.file(name));
        EXPECT_EQ(shown.pixel(500, 747), 0xFFFBF0) << "the strip of a horizontal slider shows the page";
        if (std::getenv("MAIN_WINDOW_WRITE_REFERENCES")) {
            fs::create_directories(Reference_Dir);
            fs::copy_file(dir.file(name), Reference_Dir + "/" + name, fs::copy_options::overwrite_existing);
            continue;
        }
        EXPECT_EQ(Picture_Difference(shown, Screen_Dump(Reference_Dir + "/" + name)), "") << name;
    }
    EXPECT_EQ(Picture_Difference(Screen_Dump(dir.file("again.png")), Screen_Dump(dir.file("B001-tab3.png"))), "");
}

// The model notes of the T-stub in tension (B004 has a utilisation) stand below its sketch on the
// page's first visit.
TEST_F(Main_Window_Run, TheTStubNotesStandBelowItsSketchOnTheFirstVisit) {
    const Window_Run w = Run("mark 4\n" + Click(Tab[4]) + "mark end\n", "B004");
    const std::string drawn = Section(w.trace, "4");
    ASSERT_TRUE(Has(drawn, "Das Modell des äquivalenten T-Stummels")) << drawn;
    EXPECT_EQ(Overlapping_Words(drawn), "");
}

// 200000 kN on one M20 10.9 bolt (F_t,Rd 176.26 kN) is a utilisation of 1134.7, 0.001 kN one of
// 0.0000057: both are shown with their verdict, in its colour.
TEST_F(Main_Window_Run, AUtilisationBeyondTheDisplayShowsItsVerdict) {
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "200000") + "mark gross\n" +
                             Enter_Value(Tension_Force_Field, "0.001") + "mark klein\n");
    EXPECT_EQ(Last_Text_Line_At(Before(w.trace, "gross"), Utilisation_Display),
              "4096 255,0,0 \"> 999.9  > 1  nicht ok !!\"");
    EXPECT_EQ(Last_Text_Line_At(Before(w.trace, "klein"), Utilisation_Display),
              "4096 0,128,0 \"< 0.01  ≤ 1  ok\"");
}

// A value longer than its six-character field: 10500 shows as " 10500" (it reads back), 123456.7
// whole with the field widened and its unit moved right of it; the editor shows the value whole. A
// value beyond the bound of a force is refused, the note at the field names field and bound.
TEST_F(Main_Window_Run, NumberFieldsShowTheirWholeValueAndRefuseOneBeyondTheirBound) {
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "10500") + "mark kompakt\n" +
                             Click(Tension_Force_Field) + "mark editor\nkey Esc\n" + Enter_Value(Tension_Force_Field, "123456.7") +
                             "mark breit\n" + Enter_Value(Tension_Force_Field, "1000000000") + "mark zu gross\n" + Click(Save_Icon));
    EXPECT_EQ(Last_Text_At(Before(w.trace, "kompakt"), Tension_Force_Text), "\" 10500\"");
    EXPECT_TRUE(Has(Section(w.trace, "kompakt"), " 821 515 0 0,0,0 \"10500.0\"")) << "the editor's text";
    // 8 characters of 8 px: the frame ends at 812 + 64 + 7 in the page, the unit 4 px after it.
    const std::string widened = Before(w.trace, "breit");
    const std::string last_paint = widened.substr(widened.rfind(" 821 515 0 0,0,0 \"123456.7\""));
    EXPECT_TRUE(Has(last_paint, " 896 515 4096 160,160,160 \"kN\"")) << last_paint;
    EXPECT_FALSE(Has(last_paint, " 886 515 ")) << last_paint;
    EXPECT_EQ(Last_Text_At(Before(w.trace, "zu gross"), Tension_Force_Text), "\"123456.7\"");
    EXPECT_TRUE(Has(Notes_Said(Section(w.trace, "breit")), "Ft,Ed höchstens 1000000 kN, Eingabe verworfen\n")) << w.trace;
    EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 123456700.0);
}

// Values as engineers type them are taken ("5 kN" in a field of kN); every entry outside a field's
// range is refused by one rule, the field keeping its value, with one kind of note on the field's row
// that names the range; the field shows the value taken.
TEST_F(Main_Window_Run, RefusedOrCorrectedInputIsSaidAtTheField) {
    constexpr Screen_Point Gamma_M2_Text{654, 185};
    // B001's T-stub in tension: the number of bolt rows n_b (1), a count from 1 to 20.
    constexpr Screen_Point Row_Count_Field{263, 561}, Row_Count_Text{239, 565};
    const std::string count_note = "nb ganzzahlig von 1 bis 20, Eingabe verworfen";
    const struct {
        int tab;
        std::string before;   // script steps before the value is typed
        Screen_Point field, text;
        const char* typed;
        const char* shown;
        std::string note;   // empty: none
    } cases[] = {
        {2, "", Tension_Force_Field, Tension_Force_Text, "-50", "  50.0", "Kraft als Betrag übernommen"},
        {2, "", Tension_Force_Field, Tension_Force_Text, "5kN", "   5.0", ""},
        {2, "", Tension_Force_Field, Tension_Force_Text, "5 kN", "   5.0", ""},
        {2, "", Tension_Force_Field, Tension_Force_Text, "5 N", "   0.0", "Ft,Ed in kN, Eingabe verworfen"},
        {2, "", Plate_1_Thickness_Field, Plate_1_Thickness_Text, "-8", "  10.0", "t1 von 0 bis 1000 mm, Eingabe verworfen"},
        // The throat of the welded example, refused below zero as every weld's throat.
        {3, "", {193, 236}, {169, 240}, "-3", "   4.0", "a von 0 bis 1000 mm, Eingabe verworfen"},
        {1, Click(Standardised_Box), Gamma_M2_Field, Gamma_M2_Text, "0", "  1.25", "γM2 über 0 bis 10, Eingabe verworfen"},
        // A given load spread factor lies from 1 to 9; 0 lets the check determine it.
        {5, "", {280, 346}, {259, 350}, "0.5", " 0.000", "Ac1/Ac0 0 oder von 1 bis 9, Eingabe verworfen"},
        {4, "", Row_Count_Field, Row_Count_Text, "0", "     1", count_note},
        {4, "", Row_Count_Field, Row_Count_Text, "1000", "     1", count_note},
        {4, "", Row_Count_Field, Row_Count_Text, "2,5", "     1", count_note},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Window_Run w = Run((c.tab == 1 ? "" : Click(Tab[c.tab])) + c.before + Enter_Value(c.field, c.typed) + "mark danach\n");
        const std::string drawn = Before(w.trace, "danach");
        EXPECT_EQ(Last_Text_At(drawn, c.text), "\"" + std::string(c.shown) + "\"");
        // The note beside the field, never over its text, within the page (where it stands among the
        // page's other items: ANoteCoversNoOtherItemOfItsPage).
        const std::vector<Note_Line> note = Last_Note(drawn);
        if (c.note.empty()) {
            EXPECT_TRUE(note.empty()) << Trace_Lines(drawn, {"text"});
        } else {
            EXPECT_EQ(Joined(note), c.note) << Trace_Lines(drawn, {"text"});
            ASSERT_FALSE(note.empty());
            for (const Note_Line& line : note) {
                const bool clear = line.x >= c.text.x + 48 || line.x2 <= c.text.x || line.y - 12 > c.text.y + 5 || line.y + 4 < c.text.y - 13;
                EXPECT_TRUE(clear) << "over the field: " << line.text;
                EXPECT_LE(line.x2, 993) << line.text;
                EXPECT_GE(line.y - 12, 55) << line.text;
            }
            const auto nearest = std::min_element(note.begin(), note.end(), [&](const Note_Line& p, const Note_Line& q) {
                return std::abs(p.y - c.text.y) < std::abs(q.y - c.text.y);
            });
            EXPECT_LE(std::abs(nearest->y - c.text.y), 5 * 24 + 18) << "far from the field";
        }
    }
}

// A note stands beside its field within the field's column, never over the field nor over the
// column beside: the reason of the edge distances of a new T-stub's end plate at its e (text at
// 239, 756 of the left column, which ends at the separator at x 482), and the refused count of bolt
// rows of B004 (text at 239, 565), which would reach into the right column's error display; nor
// over the rule that closes the field's block.
TEST_F(Main_Window_Run, ANoteStandsBesideItsFieldWithinItsColumn) {
    const struct {
        const char* name;
        std::string script, id;
        Screen_Point text;
        int block_top = 0;   // the rule above the field's block, 0 none
    } cases[] = {
        {"distances", Click({276, 478}) + "key Alt+4\n" + Click({645, 120}) + "type \"20\\n\"\n" + Click({25, 499}), "N001", {239, 756}},
        {"row count", Click(Tab[4]) + Enter_Value({263, 561}, "0"), "B004", {239, 565}},
        // The pin's e_1 of 0 mm with its eye bars' geometry checked: the reason stands under the rule
        // at y 262 that closes the pin's own block, where e_1 is, not beside d_0 above it.
        {"pin's e1", Click(Tab[2]) + Click({218, 98}) + Click({175, 155}) + Click({518, 301}) + Enter_Value({258, 142}, "30") +
                         Enter_Value({352, 323}, "0"),
         "B001", {329, 327}, 262},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Window_Run w = Run(c.script + "mark danach\n", c.id);
        const std::vector<Note_Line> note = Last_Note(Before(w.trace, "danach"));
        ASSERT_FALSE(note.empty()) << Trace_Lines(w.trace, {"text"});
        for (const Note_Line& line : note) {
            // Right of the field, under it or over its row.
            EXPECT_TRUE(line.x >= c.text.x + 56 || line.y >= c.text.y + 18 || line.y + 4 < c.text.y - 13)
                << "over the field: " << line.text;
            EXPECT_LE(line.x2, 482) << "into the right column: " << line.text;
            EXPECT_GT(line.y - 12, c.block_top) << "above the block of the field: " << line.text;
        }
    }
}

// Where a page draws a field's value: the baseline start of the text shown exactly so (" 100.0"), on
// a row that also draws a text holding `row` when one is given; {-1, -1} when no text or texts at
// several places show it.
Screen_Point Shown_At(const std::string& trace, const std::string& shown, const std::string& row = "") {
    std::vector<std::pair<int, int>> places;
    std::vector<int> rows;   // the baselines of the texts holding `row`
    std::istringstream in(trace);
    const std::string quoted = "\"" + shown + "\"";
    for (std::string line; std::getline(in, line);) {
        int frame = 0, x = 0, y = 0;
        std::istringstream fields(line.substr(std::min<std::size_t>(5, line.size())));
        if (line.rfind("text ", 0) != 0 || !(fields >> frame >> x >> y)) continue;
        if (!row.empty() && line.find(row) != std::string::npos) rows.push_back(y);
        if (line.size() < quoted.size() || line.compare(line.size() - quoted.size(), quoted.size(), quoted) != 0) continue;
        if (std::find(places.begin(), places.end(), std::make_pair(x, y)) == places.end()) places.emplace_back(x, y);
    }
    if (!row.empty())
        std::erase_if(places, [&](const std::pair<int, int>& p) { return std::find(rows.begin(), rows.end(), p.second) == rows.end(); });
    return places.size() == 1 ? Screen_Point{places[0].first, places[0].second} : Screen_Point{-1, -1};
}

// A point inside the field whose text starts at the point.
Screen_Point Inside_Field(Screen_Point text) { return {text.x + 20, text.y - 4}; }

// Every note stands where it covers nothing else of its page while free room is left: not over a
// label, a field, a radio or check box with its label, a unit, a trailing text, a rule, the sketch or
// the error display, and always within the page and beside its own field. The fields are found by
// the values their page shows, so that rows may move. For each note the page is dumped with the note
// and, after a click inside the note's box (where nothing else may stand, so the click only takes the
// note away), without it: under the note's box the page without the note shows nothing but its
// background, and no word the page draws meets the box.
TEST_F(Main_Window_Run, ANoteCoversNoOtherItemOfItsPage) {
    const struct {
        const char* name;
        std::string id;
        int tab;
        std::vector<std::pair<std::string, std::string>> entries;   // (the value a field shows, what is typed into it)
        std::string note;
        std::string before = "", row = "";   // steps before the entries; a text on the last field's row
    } cases[] = {
        // The refused count of bolt rows, after an edge distance e whose error display fills the right
        // column: the radio buttons under n_b and the error display keep their texts.
        {"row count", "B004", 4, {{"  50.0", "5"}, {"     1", "99"}}, "nb ganzzahlig von 1 bis 20, Eingabe verworfen"},
        // The reason of the column flange's distances at e, a long paragraph: clear of the units of m
        // and e1 and of the procedure's trailing text, with the page scrolled so that e stands in the
        // window's middle (its rows reach below the window's edge).
        {"flange distances", "B004", 4, {{"  50.0", "5"}}, "", "move 400 400\nwheel -4\n"},
        // A unit refused at F_t,Ed in the right column: clear of the rule under the force, of U_max
        // and of the grey rule above the sketch.
        {"tension force unit", "B004", 4, {{" 100.0", "5mm"}}, "Ft,Ed in kN, Eingabe verworfen"},
        // The other pages: the bolted page's plate thickness and a bolt distance amid the rows of
        // its lower block, the weld's throat, the compression T-stub's spread ratio.
        {"plate thickness", "B001", 2, {{"  10.0", "-8"}}, "t1 von 0 bis 1000 mm, Eingabe verworfen"},
        {"bolt distance", "B001", 2, {{"  70.0", "-5"}}, ""},
        {"weld throat", "B001", 3, {{"   4.0", "-3"}}, "a von 0 bis 1000 mm, Eingabe verworfen"},
        {"spread ratio", "B001", 5, {{" 0.000", "0.5"}}, "Ac1/Ac0 0 oder von 1 bis 9, Eingabe verworfen"},
        // The general page's γM2, given once "genormt" is cleared, amid its column of factors.
        {"partial factor", "B001", 1, {{"  1.25", "0"}}, "γM2 über 0 bis 10, Eingabe verworfen", Click(Standardised_Box),
         "Verbindungsmitteln"},
    };
    constexpr int Page_Background = 0xFFFBF0, Note_Background = 0xFFFFE1;
    // The main window's view area on the screen, less its vertical slider's strip.
    constexpr int Page_X1 = 9, Page_Y1 = 55, Page_X2 = 993, Page_Y2 = 755;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page as shown before the entries, where the fields are found.
        // (after the steps before the entries, the tab clicked once more to draw the page as they left it)
        const Window_Run shown =
            Run((c.before.empty() ? "" : Click(Tab[c.tab]) + c.before) + "mark seite\n" + Click(Tab[c.tab]) + "mark gezeigt\n", c.id);
        const std::string page = Section(shown.trace, "seite");
        std::string steps = Click(Tab[c.tab]) + c.before;
        Screen_Point last{-1, -1};
        for (const auto& [value, typed] : c.entries) {
            last = Shown_At(page, value, &value == &c.entries.back().first ? c.row : "");
            ASSERT_GE(last.x, 0) << "no single field shows \"" << value << "\"\n" << Trace_Lines(page, {"text"});
            steps += (&value == &c.entries.back().first ? "mark wert\n" : "") + Enter_Value(Inside_Field(last), typed);
        }
        const std::string with_note = dir.file("mit.png"), without_note = dir.file("ohne.png");
        const Window_Run w = Run(steps + "dump " + with_note + "\nmark danach\n", c.id);
        ASSERT_EQ(w.run.exit_code, 0) << w.run.err;
        const std::string drawn = Section(w.trace, "wert");
        const std::vector<Note_Line> note = Last_Note(drawn);
        ASSERT_FALSE(note.empty()) << Trace_Lines(drawn, {"text"});
        if (!c.note.empty()) {
            EXPECT_EQ(Joined(note), c.note);
        }
        // The note's box: its pale fill and the frame round it.
        const Screen_Dump noted(with_note);
        int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
        for (int y = 0; y < noted.height; ++y)
            for (int x = 0; x < noted.width; ++x)
                if (noted.pixel(x, y) == Note_Background) {
                    x1 = std::min(x1, x - 1), y1 = std::min(y1, y - 1);
                    x2 = std::max(x2, x + 1), y2 = std::max(y2, y + 1);
                }
        ASSERT_GE(x2, x1) << "no note box on the screen";
        for (const Note_Line& line : note) EXPECT_TRUE(line.x > x1 && line.x2 <= x2 + 1 && line.y > y1 && line.y < y2) << line.text;
        // Within the page.
        EXPECT_GE(x1, Page_X1);
        EXPECT_GE(y1, Page_Y1);
        EXPECT_LE(x2, Page_X2);
        EXPECT_LE(y2, Page_Y2);
        // Beside its field: clear of the field's frame round its text, on its row right of it, or
        // under or over it within a few rows (past the rows packed round it, where they leave no room).
        const int f_x1 = last.x - 7, f_y1 = last.y - 13, f_x2 = last.x + 8 * static_cast<int>(c.entries.back().first.size()) + 7,
                  f_y2 = last.y + 5;
        const int gap_x = std::max({0, x1 - f_x2, f_x1 - x2}), gap_y = std::max({0, y1 - f_y2, f_y1 - y2});
        EXPECT_TRUE(gap_x > 0 || gap_y > 0) << "over its field: " << x1 << "," << y1 << " " << x2 << "," << y2;
        EXPECT_LE(gap_x, 80) << "far from its field: " << x1 << "," << y1 << " " << x2 << "," << y2;
        EXPECT_LE(gap_y, 5 * 24) << "far from its field: " << x1 << "," << y1 << " " << x2 << "," << y2;
        EXPECT_EQ(gap_y == 0, y1 <= f_y2 && y2 >= f_y1);
        if (gap_y == 0) {
            EXPECT_GT(x1, f_x2) << "on the field's row, the note stands right of it";
        }
        // No word of the page meets the box (the note's own words left out).
        std::string page_words;
        std::istringstream in(drawn);
        for (std::string line; std::getline(in, line);)
            if (line.find(" 192,0,0 \"") == std::string::npos) page_words += line + "\n";
        for (const Word_Cell& word : Drawn_Words(page_words))
            EXPECT_FALSE(word.x1 <= x2 && x1 <= word.x2 && word.y1 <= y2 && y1 <= word.y2)
                << "\"" << word.word << "\" at " << word.x1 << "," << word.y1 << " under the note at " << x1 << "," << y1 << " " << x2
                << "," << y2;
        // The page without the note: a click inside the box, where nothing may stand, takes it away.
        const Screen_Point inside{(x1 + x2) / 2, (y1 + y2) / 2};
        const Window_Run cleared = Run(steps + Click(inside) + "dump " + without_note + "\n", c.id);
        ASSERT_EQ(cleared.run.exit_code, 0) << cleared.run.err;
        EXPECT_TRUE(Notes_Said(Section(cleared.trace, "wert")).find(Joined(note)) != std::string::npos);
        const Screen_Dump bare(without_note);
        std::string covered;
        for (int y = y1 - 1; y <= y2 + 1; ++y)
            for (int x = x1 - 1; x <= x2 + 1; ++x)
                if (bare.pixel(x, y) != Page_Background && covered.size() < 400)
                    covered += std::to_string(x) + "," + std::to_string(y) + " ";
        EXPECT_EQ(covered, "") << "what the note at " << x1 << "," << y1 << " " << x2 << "," << y2 << " covers";
    }
}

TEST_F(Main_Window_Run, PreviewWithoutAViewerSaysWhereThePdfIs) {
    const Window_Run w = Run(Click(Preview_Icon), "B001", false, {"DISPLAY", "WAYLAND_DISPLAY"});
    const std::string pdf = (fs::canonical(dir.path) / "B001_01.pdf").string();
    EXPECT_TRUE(File_Exists(pdf));
    EXPECT_TRUE(Has(w.trace, "message \"Hinweis\" \"Kein Anzeigeprogramm gefunden. Die Druckliste steht als PDF in " + pdf + "\"\n"))
        << Trace_Lines(w.trace, {"message"});
}

// A click that brings its own move from a pointer resting elsewhere (over the page): the sheet's
// wait or the toolbar's own takes the press, the release completes the click.
TEST_F(Main_Window_Run, AToolbarClickFromAPointerRestingElsewhereIsNotLost) {
    const Window_Run w = Run("move 500 400\nwait 200\nclick 994 25\n" + Click(End_Break) + "move 500 400\nwait 200\nclick 904 25\n");
    EXPECT_TRUE(Has(w.trace, "sheet define 2 382,307,642,462 \"BEARBEITUNG BEENDEN\"\n")) << Trace_Lines(w.trace, {"sheet"});
    EXPECT_TRUE(Has(w.trace, Saved_Note)) << Trace_Lines(w.trace, {"message"});
}

// Enter after t1 = 2 mm takes the value and computes at once: the punching resistance of the 2 mm
// plate governs the utilisation shown before the next action, and no list opens (the steel grades
// of the field that follows t1).
TEST_F(Main_Window_Run, EnterAfterANumberRecomputesAndOpensNoList) {
    const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + "mark vorher\n" +
                             Enter_Value(Plate_1_Thickness_Field, "2") + "mark nachher\n");
    const std::string after = Section(w.trace, "vorher");
    EXPECT_EQ(Last_Text_At(after, Plate_1_Thickness_Text), "\"   2.0\"");
    EXPECT_FALSE(Has(after, "\"S355\"")) << "the steel grade list opened";
    EXPECT_EQ(Last_Text_At(Before(w.trace, "vorher"), Utilisation_Display), "\"0.284  ≤ 1  ok\"");
    const std::string computed = Last_Text_At(after, Utilisation_Display);
    EXPECT_TRUE(Has(computed, "> 1  nicht ok !!")) << computed;
}

// With EXEC, DATA and DRAM relative to the position's folder, as the README runs the example, the
// annex sheet's flags are found.
TEST_F(Main_Window_Run, TheAnnexSheetsFlagsLoadWithFoldersRelativeToThePosition) {
    constexpr Screen_Point Sheet_Break{398, 511};
    const Window_Run w = Run(Click(Annex_Icon) + Click(Sheet_Break), "B001", true);
    EXPECT_TRUE(Has(w.trace, "\"Nationale Anwendungsdokumente\"\n")) << Trace_Lines(w.trace, {"sheet"});
    EXPECT_FALSE(Has(w.run.err, "EuroFlags")) << w.run.err;
}

// The editor covers its field only: the unit beside it looks the same while the value is edited.
TEST_F(Main_Window_Run, TheEditorLeavesTheUnitInView) {
    const Window_Run w = Run(Click(Tab[2]) + "dump " + dir.file("page.png") + "\n" + Click(Tension_Force_Field) + "dump " +
                             dir.file("editing.png") + "\nkey Esc\n");
    EXPECT_TRUE(Has(w.trace, " 821 515 0 0,0,0 \"0.0\"")) << "the editor's text over the field's";
    const Screen_Dump page(dir.file("page.png")), editing(dir.file("editing.png"));
    int unit_ink = 0;
    for (int y = Tension_Force_Unit.y - 10; y <= Tension_Force_Unit.y + 2; ++y)
        for (int x = Tension_Force_Unit.x; x < Tension_Force_Unit.x + 12; ++x) {
            EXPECT_EQ(editing.pixel(x, y), page.pixel(x, y)) << x << "," << y;
            unit_ink += page.pixel(x, y) == 0xA0A0A0;
        }
    EXPECT_GT(unit_ink, 10);   // the unit's grey letters are there
}

// Without a scale of its own (B001 asks for the automatic one) the print settings say so instead of
// "1 : 0.0".
TEST_F(Main_Window_Run, PrintSettingsShowAScaleOnlyWhereOneIsGiven) {
    constexpr Screen_Point Settings_Break{355, 657};
    const Window_Run w = Run(Click(Settings_Icon) + Click(Settings_Break));
    const std::string texts = Trace_Lines(w.trace, {"text"});
    EXPECT_TRUE(Has(texts, "\"im Maßstab\"\n")) << texts;
    EXPECT_TRUE(Has(texts, "\"automatisch\"\n")) << texts;
    EXPECT_FALSE(Has(texts, "1 :")) << texts;
}

// The main window in a real window on a virtual X display (Xvfb): every tab is shown once and the
// screen dumped; the same script run headless gives the same course and the same pictures.
TEST_F(Main_Window_Run, SwitchesThroughAllFiveTabsInARealWindowUnderXvfb) {
    auto script = [&](const std::string& prefix) {
        std::string s;
        for (int tab : {2, 3, 4, 5, 1})
            s += Click(Tab[tab]) + "mark " + std::to_string(tab) + "\ndump " + dir.file(prefix + std::to_string(tab) + ".png") + "\n";
        return s + "close\n";
    };
    const std::vector<std::string> environment = {
        "EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"), "DRAM=" + dir.file("host/DRAM"),
        "VEK_TRACE=" + dir.file("trace.txt"), "VEK_SCRIPT=" + dir.file("script.txt"),
        // The window system's libraries keep allocations to the process end.
        "ASAN_OPTIONS=detect_leaks=0"};

    const Virtual_Display display("1280x1024x24");
    if (!display.started()) GTEST_SKIP() << display.failure;
    Write_File(dir.file("script.txt"), script("window"));
    std::vector<std::string> in_window = environment;
    in_window.insert(in_window.end(), {"VEK_HEADLESS", "SDL_VIDEODRIVER=x11"});
    for (const std::string& e : display.Environment()) in_window.push_back(e);
    const Program_Run window = Run_Executable(dir.path, {"B001", "0", "1", "1"}, in_window);
    const std::string window_trace = Read_File(dir.file("trace.txt"));

    Write_File(dir.file("script.txt"), script("headless"));
    std::vector<std::string> headless_environment = environment;
    headless_environment.push_back("VEK_HEADLESS=1");
    const Program_Run headless = Run_Executable(dir.path, {"B001", "0", "1", "1"}, headless_environment);
    const std::string headless_trace = Read_File(dir.file("trace.txt"));

    EXPECT_EQ(window.exit_code, 0) << window.err;
    EXPECT_EQ(headless.exit_code, 0) << headless.err;
    const std::string course = Trace_Lines(window_trace, {"title", "sheet", "mark", "close", "process"});
    EXPECT_EQ(course,
              "title \"Position 1: Anschluss Träger an Stütze\"\n"
              "sheet define 1 0,0,1023,767 \"\"\n"
              "sheet 1 code 10002\nmark 2\n"
              "sheet 1 code 10003\nmark 3\n"
              "sheet 1 code 10004\nmark 4\n"
              "sheet 1 code 10005\nmark 5\n"
              "sheet 1 code 10001\nmark 1\n" +
                  Closed_By_Host);
    EXPECT_EQ(Trace_Lines(headless_trace, {"title", "sheet", "mark", "close", "process"}), course);
    // Each tab shows its own page: the five pictures differ, and the window drew what the headless
    // run drew.
    for (int tab = 1; tab <= 5; ++tab) {
        const std::string picture = Read_File(dir.file("window" + std::to_string(tab) + ".png"));
        ASSERT_FALSE(picture.empty()) << tab;
        EXPECT_TRUE(picture == Read_File(dir.file("headless" + std::to_string(tab) + ".png"))) << tab;
        for (int other = 1; other < tab; ++other)
            EXPECT_FALSE(picture == Read_File(dir.file("window" + std::to_string(other) + ".png"))) << tab << " " << other;
    }
}

// ---- Remarks, reports of unsaved edits and number fields ----

namespace {

// "Vorbemerkungen" in the print settings, the comment editor's text box and its "bestätigen", and
// the print settings' OK; each sheet opens around the screen centre.
constexpr Screen_Point Remarks_Button{378, 178}, Remarks_Text{500, 350}, Remarks_Confirm{784, 251}, Settings_Ok{671, 658};

std::string Type_Remarks(const std::string& text) {
    return Click(Settings_Icon) + Click(Remarks_Button) + Click(Remarks_Text) + "type \"" + text + "\"\n" +
           Click(Remarks_Confirm) + Click(Settings_Ok);
}

}  // namespace

// Every key typed into the remarks goes into the text (o, h and Enter among them, whose codes hold
// the bit of a right press), no key opens the context menu, one click on "bestätigen" takes the
// text, and the save keeps it in the input file and in the report written with it.
TEST_F(Main_Window_Run, RemarksTypedInTheEditorAreSavedWithTheInputAndTheReport) {
    const Window_Run w = Run(Type_Remarks("Vorbemerkung Prüfung\\nLasten: ÄÖÜ äöü ß") + Click(Save_Icon));
    EXPECT_EQ(Trace_Lines(w.trace, {"menu", "special"}), "");
    EXPECT_TRUE(Has(w.trace, "sheet undefine 3\n")) << "one click on bestätigen ends the editor";
    ASSERT_NE(Stored().print.remarks, nullptr);
    EXPECT_STREQ(Stored().print.remarks, "Vorbemerkung Prüfung\nLasten: ÄÖÜ äöü ß\n"_cp);
    EXPECT_TRUE(Has(Report(), "Vorbemerkung Prüfung")) << Report();
}

// Preview and print of unsaved edits never touch the position's report or PDF: they write a report
// of their own, removed when the window ends, however it ends. The position's report follows the
// saved input from the save on, and a PDF beside it is never older than its last change.
TEST_F(Main_Window_Run, AReportOnDiskNeverContradictsTheSavedInput) {
    const std::string unsaved_report = dir.file("B001_01.ungesichert.OLI"), unsaved_pdf = dir.file("B001_01.ungesichert.pdf");
    const std::string report = dir.file("B001_01.OLI"), pdf = dir.file("B001_01.pdf");
    const struct {
        const char* what;
        std::string script;
        int exit_code;
        bool report_50;   // the position's report holds F_t,Ed = 50 kN; else there is none
    } cases[] = {
        {"preview of an edit, then the host's close", Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Preview_Icon) + "answer yes\nclose\n", 0, false},
        {"print of an edit, then the end without saving", Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Print_Icon) + End_Without_Save, 0, false},
        {"saved 50, preview of 70, the host's close", Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Save_Icon) +
             Enter_Value(Tension_Force_Field, "70") + Click(Preview_Icon) + "answer yes\nclose\n", 1, true},
        {"preview of the saved input, then an edit saved", Click(Preview_Icon) + Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") +
             Click(Save_Icon) + "answer yes\nclose\n", 1, true},
    };
    const std::string example = Input();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write_File(dir.file("B001_01.INP"), example);
        for (const std::string& f : {report, pdf}) std::remove(f.c_str());
        const Window_Run w = Run(c.script, "B001", false, {"DISPLAY", "WAYLAND_DISPLAY"});
        EXPECT_EQ(w.run.exit_code, c.exit_code) << w.run.err;
        EXPECT_FALSE(File_Exists(unsaved_report));
        EXPECT_FALSE(File_Exists(unsaved_pdf));
        EXPECT_EQ(File_Exists(report), c.report_50);
        if (c.report_50) {
            EXPECT_TRUE(Has(Report(), Tension_Line_50));
        }
        if (File_Exists(pdf)) {
            EXPECT_GE(fs::last_write_time(pdf), fs::last_write_time(report));
        }
    }
    // The unsaved report was the one handed on, the saved input's the position's own.
    Write_File(dir.file("B001_01.INP"), example);
    const Window_Run w = Run(Click(Preview_Icon) + Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + Click(Print_Icon),
                             "B001", false, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(Trace_Lines(w.trace, {"viewer", "printer"}),
              "viewer \"B001\" \"B001_01.OLI\"\nprinter \"B001\" \"B001_01.ungesichert.OLI\"\n");
}

// A click into a number field selects its number, so that what is typed replaces it; Ctrl+A selects
// it again after the caret was moved. A value too small for the field's decimals shows its digits,
// and a field opened and left with Enter keeps its value exactly.
TEST_F(Main_Window_Run, TypingIntoANumberFieldReplacesItsNumber) {
    const Window_Run w = Run(Click(Tab[2]) + Click(Tension_Force_Field) + "type \"100\\n\"\nmark ersetzt\n" + Click(Tension_Force_Field) +
                             "key End Ctrl+A\ntype \"0.01\\n\"\nmark klein\n" + Click(Tension_Force_Field) + "type \"12.345\\n\"\n" +
                             "mark gerundet\n" + Click(Tension_Force_Field) + "key Enter\n" + Click(Save_Icon));
    EXPECT_EQ(Last_Text_At(Before(w.trace, "ersetzt"), Tension_Force_Text), "\" 100.0\"");
    EXPECT_EQ(Last_Text_At(Before(w.trace, "klein"), Tension_Force_Text), "\"  0.01\"");
    EXPECT_EQ(Last_Text_At(Before(w.trace, "gerundet"), Tension_Force_Text), "\"  12.3\"");
    EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 12345.0);
}

// ---- The keyboard, options that open empty fields, radio buttons that keep their places ----

namespace {

// B003's welded tab: the plate forces N_Ed and, one row below, M⊥,Ed (kNm), each field's text.
constexpr Screen_Point Normal_Force_Field{370, 533}, Normal_Force_Text{339, 537}, Moment_Text{339, 559};
constexpr int Focus_Blue = 0x005AD2, Mark_Red = 0xDC0000;

// The pixels of the colour in the rectangle of a screen dump.
int Pixels_Of(const Screen_Dump& d, int colour, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += d.pixel(x, y) == colour;
    return n;
}

}  // namespace

// "250", Tab, "3", Enter into N_Ed: Tab takes 250 and opens the next field, which the 3 replaces;
// Enter takes it and moves on as Tab does, and the field that has the keyboard (its editor open) is
// framed, it alone; Ctrl+S saves as "sichern" does. Shift+Tab goes back, Esc in a field puts back the
// value it had, F1 shows the tab's help, Page Down scrolls.
TEST_F(Main_Window_Run, TabTakesTheValueAndOpensTheNextFieldAndCtrlSSaves) {
    const std::string picture = dir.file("tab.png");
    const Window_Run w = Run(Click(Tab[3]) + Click(Normal_Force_Field) + "type \"250\"\nkey Tab\ntype \"3\"\nkey Enter\n" +
                                 "dump " + picture + "\nmark tab\nkey Shift+Tab\ntype \"17\"\nkey Esc\nmark esc\n" +
                                 "key Ctrl+S F1\nmark sichern\nkey PageDown\nmark seite\n",
                             "B003");
    EXPECT_EQ(w.run.exit_code, 1) << "saved, then closed by the host: " << w.run.err;
    EXPECT_EQ(Last_Text_At(Before(w.trace, "tab"), Normal_Force_Text), "\"  250.00\"");
    EXPECT_EQ(Last_Text_At(Before(w.trace, "tab"), Moment_Text), "\"    3.00\"");
    EXPECT_EQ(Last_Text_At(Before(w.trace, "esc"), Moment_Text), "\"    3.00\"") << "Esc puts back 3";
    EXPECT_EQ(Trace_Lines(Section(w.trace, "esc"), {"message", "help", "note"}),
              Saved_Note + "help \"ec301_schweiss\"\n"
              "message \"Hilfe\" \"Hilfethema: ec301_schweiss\" \"Die Hilfedatei VEVO_150.HLP wird nicht mitgeliefert.\"\n");
    EXPECT_TRUE(Has(Section(w.trace, "sichern"), " 339 509 0 0,0,0 \"  250.00\"")) << "the page scrolled up by what it could";
    // The stored plate forces: N in N, the moment in N·m.
    EXPECT_DOUBLE_EQ(Stored("B003").welded.N_Ed, 250000.0);
    EXPECT_DOUBLE_EQ(Stored("B003").welded.M_perp_Ed, 3000.0);
    // V∥,Ed, the field after M⊥,Ed, has the keyboard and its editor open: framed in blue 2 px outside
    // its dotted frame (text at 339, 581): from x 330 to 412, y 566 to 588, where the editor's box
    // leaves the frame in view; nothing else is framed.
    const Screen_Dump shown(picture);
    EXPECT_GT(Pixels_Of(shown, Focus_Blue, 330, 566, 412, 588), 150);
    EXPECT_EQ(Pixels_Of(shown, Focus_Blue, 0, 0, 1023, 767), Pixels_Of(shown, Focus_Blue, 330, 566, 412, 588)) << "one frame";
}

// N_Ed, M⊥,Ed and V∥,Ed stand one under another on B003's welded tab: Enter and Down take the value
// typed and move to the next field, Up to the one before, as Tab and Shift+Tab do; what is typed
// next goes into the field reached, never into the one just left.
TEST_F(Main_Window_Run, EnterAndTheArrowsTakeTheValueAndMoveOn) {
    struct Move_Case {
        const char* keys;
        double N, M, V;   // kN, kNm, kN; a negative value: as the example holds it
    };
    const Move_Case cases[] = {
        {"type \"250\"\nkey Enter\ntype \"3\"\nkey Enter\n", 250, 3, -1},
        {"type \"300\"\nkey Down\ntype \"7\"\nkey Enter\n", 300, 7, -1},
        {"type \"250\"\nkey Down\ntype \"3\"\nkey Down\ntype \"5\"\nkey Enter\n", 250, 3, 5},
        {"type \"250\"\nkey Enter\ntype \"3\"\nkey Up\ntype \"9\"\nkey Enter\n", 9, 3, -1},
    };
    const std::string example = Input("B003");
    const Connection_Record& original = Stored("B003");
    const double V_original = original.welded.V_par_Ed;
    for (const Move_Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Write_File(dir.file("B003_01.INP"), example);
        const Window_Run w = Run(Click(Tab[3]) + Click(Normal_Force_Field) + c.keys + "key Ctrl+S\n", "B003");
        EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
        const Connection_Record& R = Stored("B003");
        EXPECT_DOUBLE_EQ(R.welded.N_Ed, c.N * 1000.0);
        EXPECT_DOUBLE_EQ(R.welded.M_perp_Ed, c.M * 1000.0);
        EXPECT_DOUBLE_EQ(R.welded.V_par_Ed, c.V < 0 ? V_original : c.V * 1000.0);
    }
}

// B004's T-stub in tension typed ahead from the count of bolt rows in the order of the rows shown for
// one row: "2" greys the single row's choice and gives p and the group's box their input, which all
// keep their places, so the keys typed after it land in the rows they were typed for: past the inner
// and outer row and the group's box to e = 50, m = 40, past m2 to e1 = 60, and p = 70.
TEST_F(Main_Window_Run, KeysTypedAfterAValueThatReLaysThePageLandInTheRowsShownBefore) {
    constexpr Screen_Point Row_Count_Field{263, 561};
    const std::string example = Input("B004");
    Write_File(dir.file("B004_01.INP"), example);
    const Window_Run w =
        Run(Click(Tab[4]) + Click(Row_Count_Field) + "type \"2\t\t\t\t50\t40\t\t60\t70\\n\"\nkey Ctrl+S\n", "B004");
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    const T_Stub_Tension& T = Stored("B004").tension;
    EXPECT_EQ(T.row_count, 2);
    EXPECT_DOUBLE_EQ(T.e, 50.0);
    EXPECT_DOUBLE_EQ(T.m, 40.0);
    EXPECT_DOUBLE_EQ(T.e_1, 60.0);
    EXPECT_DOUBLE_EQ(T.p, 70.0);
}

// Tab follows the reading order of each plate's rows on the bolted tab: from plate 1's "Kennung" to
// t2, which stands left of plate 2's "ohne Nachweis", so a value typed after one Tab goes into t2.
TEST_F(Main_Window_Run, TabGoesFromPlate1ToTheThicknessOfPlate2) {
    constexpr Screen_Point Plate_1_Designation{700, 164};
    const Window_Run w = Run(Click(Tab[2]) + Click(Plate_1_Designation) + "key Tab\ntype \"8\"\nkey Enter\nkey Ctrl+S\n");
    EXPECT_DOUBLE_EQ(Stored().bolted.plate_2.t, 8.0);
    EXPECT_EQ(Stored().bolted.options & Bolt_Option_Plate_2_Unverified, 0);
}

// A name reached by keyboard opens as a number does, its old text selected: what is typed replaces
// it, whichever key reached it (Enter, Up, Tab, Shift+Tab from t1 and t2 of B001's bolted tab), and
// Backspace on the name that shows only its keyboard frame (after Esc) empties it.
TEST_F(Main_Window_Run, ANameReachedByKeyboardIsReplacedByWhatIsTyped) {
    constexpr Screen_Point Plate_2_Thickness_Field{700, 191};
    const struct {
        Screen_Point start;
        const char* keys;
        const char* saved;   // plate 1's designation
    } cases[] = {
        {Plate_1_Thickness_Field, "key Enter\ntype \"AB\\n\"\nkey Up\ntype \"CD\\n\"\n", "CD"},
        {Plate_1_Thickness_Field, "key Tab Tab Tab\ntype \"AB\\n\"\nkey Up\ntype \"XY\"\nkey Tab\n", "XY"},
        {Plate_2_Thickness_Field, "key Shift+Tab\ntype \"ZZ\\n\"\n", "ZZ"},
        {Plate_1_Thickness_Field, "key Enter\ntype \"AB\\n\"\nkey Up Esc Backspace\ntype \"\\n\"\n", ""},
    };
    const std::string example = Input();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Write_File(dir.file("B001_01.INP"), example);
        const Window_Run w = Run(Click(Tab[2]) + Click(c.start) + c.keys + "key Ctrl+S\n");
        EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
        std::string name = Stored().bolted.plate_1.material.designation;
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(name, c.saved);
    }
}

// Digits typed while a radio button has the keyboard go on to the next field that takes them, as the
// values typed after them do: Shift+Tab from N_Ed of B003's welded tab gives the keyboard to the
// radio button before it, and "250" with Enter lands in N_Ed, the radio button's choice unchanged.
TEST_F(Main_Window_Run, DigitsTypedOnARadioButtonGoToTheNextField) {
    const int mode = Stored("B003").welded.force_mode;
    const Window_Run w = Run(Click(Tab[3]) + Click(Normal_Force_Field) + "key Shift+Tab\ntype \"250\\n\"\nkey Ctrl+S\n", "B003");
    EXPECT_EQ(w.run.exit_code, 1) << w.run.err;
    EXPECT_DOUBLE_EQ(Stored("B003").welded.N_Ed, 250000.0);
    EXPECT_EQ(Stored("B003").welded.force_mode, mode);
}

// The end dialog opened by Ctrl+Q from a field of the page that has the keyboard: one blue mark, the
// dialog's choice; the page behind it shows none, and has it again once the dialog is cancelled.
TEST_F(Main_Window_Run, TheEndDialogShowsTheOnlyKeyboardFrame) {
    const std::string dialog = dir.file("dialog.png"), back = dir.file("back.png");
    Run(Click(Tab[3]) + Click(Normal_Force_Field) + "key Esc Ctrl+Q\ndump " + dialog + "\nkey Esc\ndump " + back + "\n", "B003");
    const Screen_Dump d(dialog), b(back);
    EXPECT_GT(Pixels_Of(d, Focus_Blue, 400, 360, 620, 379), 300);
    EXPECT_EQ(Pixels_Of(d, Focus_Blue, 0, 0, 1023, 767), Pixels_Of(d, Focus_Blue, 400, 360, 620, 379)) << "one mark";
    // N_Ed's frame (its text at 339, 537) is back.
    EXPECT_GT(Pixels_Of(b, Focus_Blue, 330, 522, 412, 544), 150);
}

// A field is framed in red only while the page says why, and never for a value the check accepts:
// a new T-stub in tension with four bolts per row, whose stiffener t_st = 0 the check accepts (it is
// tested only when thicker than 0.1 mm), and a new welded connection whose throat a = 4 mm lies below
// the German annex's a_min = sqrt(25) - 0.5 = 4.5 mm for the 25 mm plate, a note the check accepts:
// its reason is said at a when it comes, and once the user moves on no frame is left. A refused
// input keeps its frame while the page's error display says why: B001's plate 1 at 0 mm.
TEST_F(Main_Window_Run, ARedFrameStandsOnlyWithItsReason) {
    const std::string verification = Click({276, 478});
    // w, e, m, m2, past the single row's greyed e1 and p to t_w, then F_t,Ed.
    const std::string four_bolts = verification + "key Alt+4\n" + Click({645, 120}) + "type \"20\\n\"\n" + Click({25, 499}) +
                                   Click({270, 665}) + Click({264, 696}) + Click({262, 727}) +
                                   "type \"60\\n40\\n40\\n40\\n\\n\\n12\\n3\\n\"\n";
    // Past the seven partial factors, the filler's strength and the packing's thickness, greyed in
    // their places.
    const std::string weld = "key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Space Tab Tab Space Tab Space Tab Space Ctrl+Tab Ctrl+Tab "
                             "Tab Tab Tab Tab Tab\n"
                             "type \"200\\n4\\n\\n\\n\\n25\\nB1\\n12\\nB2\\n\\n15\\n2\\n\"\n";
    const struct {
        const char* name;
        std::string script, id;
        const char* said;   // the note said at a field on the way, or none
        bool framed;
    } cases[] = {
        {"four bolts", four_bolts, "N001", nullptr, false},
        {"weld", weld, "N002", "amin = 4.50 mm", false},
        {"plate 1 at 0 mm", Click(Tab[2]) + Enter_Value(Plate_1_Thickness_Field, "0"), "B001", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = dir.file(c.id + ".png");
        const Window_Run w = Run(c.script + "dump " + picture + "\n", c.id);
        if (c.said) {
            EXPECT_TRUE(Has(w.trace, c.said)) << Trace_Lines(w.trace, {"text"});
        }
        const Screen_Dump shown(picture);
        ASSERT_EQ(shown.width, 1024);
        const int red = Pixels_Of(shown, Mark_Red, 0, 0, 1023, 767);
        if (c.framed) {
            // t1's frame (its text at 681, 124), and the page's display with the reason.
            EXPECT_GT(Pixels_Of(shown, Mark_Red, 670, 105, 750, 135), 150);
            EXPECT_TRUE(Has(w.trace, "\"Fehler in den Eingabedaten\""));
        } else {
            EXPECT_EQ(red, 0);
            EXPECT_TRUE(Has(w.trace, "  ok\"")) << "computed, the utilisation shown";
        }
    }
}

// A fastener that the checks refuse frames its field or list in red while the page's input-error
// display says why, as a refused plate thickness does: the pin's d and the rivet's d0 of 0 mm, an
// anchor bolt of M10 (its list of sizes, which shows the sizes in an order of its own) and an
// injection bolt of class 4.6.
TEST_F(Main_Window_Run, ARefusedFastenerFramesItsFieldOrList) {
    struct Case {
        const char* name;
        void (*change)(Bolt_Connection& c);
        const char* reason;   // as the page's display says it
        const char* shown;    // the text of the field or list framed
        const char* row;      // a text on its row
    };
    const Case cases[] = {
        {"pin of 0 mm", [](Bolt_Connection& c) { c.fastener.type = Fastener_Pin, c.fastener.d_pin = 0; },
         "Bolzendurchmesser = 0.0 mm", "   0.0", "Bolzendurchmesser"},
        {"rivet hole of 0 mm", [](Bolt_Connection& c) { c.fastener.type = Fastener_Rivet, c.fastener.d_0 = 0; },
         "Nietlochdurchmesser = 0.0 mm", "   0.0", "Nietlochdurchmesser"},
        // In concrete thick enough for its anchorage depth, so that the size is the only reason.
        {"anchor bolt M10",
         [](Bolt_Connection& c) { c.fastener.type = Fastener_Anchor_Bolt, c.fastener.size_index = Bolt_Size_M12 - 1, c.plate_2.t = 1000; },
         "Schraubengröße M10 nicht zugelassen", "M10", "Schraubengröße"},
        {"injection bolt 4.6",
         [](Bolt_Connection& c) { c.fastener.type = Fastener_Injection_Bolt, c.fastener.class_index = Bolt_Class_4_6; },
         "Schraubenklasse 4.6 nicht zugelassen", "4.6", "Festigkeitsklasse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        static Connection_Record R{};
        Example_Positions[0].setup(R);
        R.Code_Edition = Code_Edition_2025;
        R.bolted.Shear_Category = Shear_Category_A;
        R.bolted.Tension_Category = Tension_Category_D;
        c.change(R.bolted);
        Write_File(dir.file("B001_01.INP"), Input_File_Of(R));
        const std::string picture = dir.file("fastener.png");
        const Window_Run w = Run(Click(Tab[2]) + "dump " + picture + "\nmark gezeigt\n");
        const std::string drawn = Before(w.trace, "gezeigt");
        EXPECT_TRUE(Has(drawn, std::string(c.reason) + "\"")) << Trace_Lines(w.trace, {"message"});
        const Screen_Point at = Shown_At(drawn, c.shown, c.row);
        ASSERT_GE(at.x, 0) << c.shown << " on the row of " << c.row << "\n" << Trace_Lines(drawn, {"text"});
        const Screen_Dump shown(picture);
        EXPECT_GT(Pixels_Of(shown, Mark_Red, at.x - 12, at.y - 17, at.x + 60, at.y + 9), 100) << "not framed at " << at.x << "," << at.y;
    }
}

// Each tab and each toolbar command has a key: Ctrl+Tab and Ctrl+Page Down to the next tab,
// Ctrl+Shift+Tab and Ctrl+Page Up to the one before (round the register), Alt with the tab's number;
// Ctrl+P, Ctrl+F2, Alt+D, Alt+N, F1 and Ctrl+Q run "drucken", "Vorschau", "Druckeinstellung",
// "nationaler Anhang zum EC", "Hilfe" and "Ende", also from an open field, whose value is taken
// first. Each icon's tooltip names its key.
TEST_F(Main_Window_Run, EachTabAndEachCommandHasAKey) {
    const Window_Run tabs = Run("key Ctrl+Tab F1\nkey Ctrl+PageDown F1\nkey Ctrl+Shift+Tab F1\nkey Ctrl+PageUp F1\n"
                                "key Ctrl+PageUp F1\nkey Alt+4 F1\nkey Alt+1 F1\n");
    EXPECT_EQ(Trace_Lines(tabs.trace, {"help"}),
              "help file \"VEVO_150.HLP\"\nhelp \"ec301_schraube\"\nhelp \"ec301_schweiss\"\nhelp \"ec301_schraube\"\nhelp \"ec301_allgemein\"\n"
              "help \"ec301_stummel_druck\"\nhelp \"ec301_stummel_zug\"\nhelp \"ec301_allgemein\"\n");

    const Window_Run commands =
        Run(Click(Tab[2]) + Click(Tension_Force_Field) + "type \"50\"\nmark drucken\nkey Ctrl+P\nmark vorschau\nkey Ctrl+F2\n" +
                "mark einstellung\nkey Alt+D\nkey Esc\nmark anhang\nkey Alt+N\nkey Esc\nmark ende\nkey Ctrl+Q\nkey Esc\n" +
                "mark weiter\nkey Ctrl+Q\nkey Enter\n",
            "B001", false, {"DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(commands.run.exit_code, 1) << "saved and ended: " << commands.run.err;
    EXPECT_TRUE(Has(Section(commands.trace, "drucken"), "printer \"B001\"")) << Trace_Lines(commands.trace, {"printer", "mark"});
    EXPECT_TRUE(Has(Section(commands.trace, "vorschau"), "viewer \"B001\"")) << Trace_Lines(commands.trace, {"viewer", "mark"});
    EXPECT_TRUE(Has(Section(commands.trace, "einstellung"), "sheet define 2 ")) << Section(commands.trace, "einstellung");
    EXPECT_TRUE(Has(Section(commands.trace, "anhang"), "sheet define 2 ")) << Section(commands.trace, "anhang");
    EXPECT_TRUE(Has(Section(commands.trace, "ende"), "\"BEARBEITUNG BEENDEN\"")) << Section(commands.trace, "ende");
    EXPECT_TRUE(Has(Section(commands.trace, "weiter"), "\"BEARBEITUNG BEENDEN\"")) << "Esc cancelled the end dialog";
    EXPECT_DOUBLE_EQ(Stored_Tension_Force(), 50000.0) << "the value typed before Ctrl+P was taken";

    // The tooltip of "Vorschau" after the mouse rested on its icon for a second.
    const Window_Run tip = Run("move 814 25\nwait 1500\nmark tip\nmove 600 400\n");
    const std::string texts = Trace_Lines(Section(tip.trace, "tip"), {"text"}) + Trace_Lines(Before(tip.trace, "tip"), {"text"});
    EXPECT_TRUE(Has(texts, "\"Vorschau\"")) << texts;
    EXPECT_TRUE(Has(texts, "\"Strg+F2\"")) << texts;

    // Each tab's tooltip names its own key once the mouse rested on the tab; a tab just clicked
    // shows none while the mouse stays on it.
    std::string rests;
    for (int k = 1; k <= 5; ++k) {
        const std::string at = std::to_string(Tab[k].x) + " " + std::to_string(Tab[k].y);
        rests += "mark " + std::to_string(k) + "\nmove " + at + "\nwait 700\nmove 600 400\n";
    }
    const Window_Run tab_tips = Run(rests + "mark klick\n" + Click(Tab[3]) + "wait 700\nmark fort\n");
    for (int k = 1; k <= 5; ++k) {
        const std::string shown = Trace_Lines(Section(tab_tips.trace, std::to_string(k)), {"text"});
        for (int other = 1; other <= 5; ++other)
            EXPECT_EQ(Has(shown, "\"Alt+" + std::to_string(other) + "\""), other == k) << "tab " << k << ": " << shown;
        EXPECT_TRUE(Has(shown, "\"Strg+Tab: nächstes, Strg+Umschalt+Tab: voriges Register\"")) << shown;
    }
    EXPECT_FALSE(Has(Section(tab_tips.trace, "klick"), "\"Alt+")) << Section(tab_tips.trace, "klick");
}

// The end dialog by keyboard: its choice framed in blue; Tab and the arrow keys move the frame and the
// choice with it, Enter takes the choice, Esc cancels.
TEST_F(Main_Window_Run, TheEndDialogIsWorkedByKeys) {
    struct End_Case {
        const char* keys;
        int exit_code;
        bool saved;
    };
    const End_Case cases[] = {
        {"key Ctrl+Q\nkey Enter\n", 1, true},
        {"key Ctrl+Q\nkey Down\nkey Enter\n", 0, false},
        {"key Ctrl+Q\nkey Tab\nkey Tab\nkey Enter\n", 1, true},
        {"key Ctrl+Q\nkey Right\nkey Up\nkey Shift+Tab\nkey Enter\n", 0, false},
    };
    const std::string example = Input();
    for (const End_Case& c : cases) {
        SCOPED_TRACE(c.keys);
        Write_File(dir.file("B001_01.INP"), example);
        const Window_Run w = Run(Click(Tab[2]) + Enter_Value(Tension_Force_Field, "50") + c.keys);
        EXPECT_EQ(w.run.exit_code, c.exit_code) << w.run.err;
        EXPECT_DOUBLE_EQ(Stored_Tension_Force(), c.saved ? 50000.0 : Stored_Tension_Force()) << c.keys;
        if (!c.saved) {
            EXPECT_EQ(Input(), example);
        }
    }
    // The first choice framed when the dialog opens, the second after Down: the frame 2 px outside
    // each radio button with its label (the dialog's content from 392, 336; the buttons at 40, 38 and
    // 40, 56 in it).
    const std::string first = dir.file("first.png"), second = dir.file("second.png");
    Run("key Ctrl+Q\ndump " + first + "\nkey Down\ndump " + second + "\nkey Esc\n");
    const Screen_Dump a(first), b(second);
    EXPECT_GT(Pixels_Of(a, Focus_Blue, 400, 360, 620, 379), 300);
    EXPECT_EQ(Pixels_Of(a, Focus_Blue, 400, 381, 620, 400), 0);
    EXPECT_EQ(Pixels_Of(b, Focus_Blue, 400, 360, 620, 377), 0);
    EXPECT_GT(Pixels_Of(b, Focus_Blue, 400, 378, 620, 400), 300);
}

// Where the text was drawn last before the mark: its trace line from the position on, without the
// frame number (" X Y FONT R,G,B "); empty when it was not drawn.
std::string Last_Place_Of(const std::string& trace, const std::string& mark, const std::string& text) {
    const std::string texts = Trace_Lines(Before(trace, mark), {"text"});
    const std::size_t at = texts.rfind("\"" + text + "\"");
    if (at == std::string::npos) return std::string();
    const std::size_t start = texts.rfind("\ntext ", at);
    const std::size_t place = texts.find(' ', start + 6);
    return texts.substr(place, at - place);
}

// The location of B004's T-stub keeps every row where it was: "Nachweisparameter" and the radio
// buttons below it stand where they stood whichever location is chosen, so that a click where a row
// was still hits it.
TEST_F(Main_Window_Run, TheLocationOfTheTStubKeepsTheRowsInPlace) {
    constexpr Screen_Point End_Plate_Radio{25, 499}, Extension_Radio{25, 521}, Column_Flange_Radio{25, 477};
    const Window_Run w = Run(Click(Tab[4]) + "mark stuetze\n" + Click(End_Plate_Radio) + "mark stirnblech\n" +
                                 Click(Extension_Radio) + "mark ueberstand\n" + Click(Column_Flange_Radio) + "mark zurueck\n",
                             "B004");
    const auto heading = [&](const std::string& mark) { return Last_Place_Of(w.trace, mark, "Nachweisparameter"); };
    ASSERT_NE(heading("stuetze"), "");
    for (const char* mark : {"stirnblech", "ueberstand", "zurueck"}) EXPECT_EQ(heading(mark), heading("stuetze")) << mark;
    EXPECT_EQ(Stored("B004").tension.location, T_Stub_Column_Flange);
}

// Four bolts per row, the inner row, the row next to the beam flange and the method of B004's T-stub
// between the beam flanges keep the rows being worked where they were: "Nachweisparameter", the count
// of rows and the bolts per row stand where they stood after each choice, so that each click where a
// row was still hits it (the stiffener, the connection type of the inner row and the method's
// procedure take input or stand greyed as clicked).
TEST_F(Main_Window_Run, FourBoltsPerRowAndTheInnerRowKeepTheRowsInPlace) {
    constexpr Screen_Point End_Plate_Radio{25, 499}, Next_To_Flange_Box{45, 539}, Inner_Row_Radio{215, 607},
        Outer_Row_Radio{215, 625};
    constexpr Screen_Point Bolts_List{285, 665}, Two_Bolts{264, 683}, Four_Bolts{264, 696}, Method_List{285, 687},
        Dissertation_Row{240, 718};
    const Window_Run w = Run(Click(Tab[4]) + Click(End_Plate_Radio) + "mark stirnblech\n" + Click(Bolts_List) +
                                 Click(Four_Bolts) + "mark vier\n" + Click(Inner_Row_Radio) + "mark innen\n" +
                                 Click(Next_To_Flange_Box) + "mark neben\n" + Click(Outer_Row_Radio) + "mark aussen\n" +
                                 Click(Inner_Row_Radio) + "mark wieder_innen\n" + Click(Method_List) +
                                 Click(Dissertation_Row) + "mark methode\n" + Click(Bolts_List) + Click(Two_Bolts) +
                                 "mark zwei\n",
                             "B004");
    const char* const marks[] = {"vier", "innen", "neben", "aussen", "wieder_innen", "methode", "zwei"};
    for (const char* text : {"Nachweisparameter", "Anzahl der Schraubenreihen", "Anzahl Schrauben je Reihe"}) {
        ASSERT_NE(Last_Place_Of(w.trace, "stirnblech", text), "") << text;
        for (const char* mark : marks)
            EXPECT_EQ(Last_Place_Of(w.trace, mark, text), Last_Place_Of(w.trace, "stirnblech", text)) << text << ", " << mark;
    }
    // Each click took: the page drawn last before the mark after it (from its heading on) shows its rows
    // in black where they take input (greyed rows stand in their places in grey).
    const auto shown = [&](const std::string& mark, const std::string& text) {
        const std::string before = Before(w.trace, mark);
        const std::size_t page = before.rfind("\"Nachweis eines T-Stummels unter Zugbeanspruchung:\"");
        return page != std::string::npos && Has(before.substr(page), " 0,0,0 \"" + text + "\"");
    };
    EXPECT_TRUE(shown("vier", "Zugsteife")) << "four bolts per row";
    EXPECT_TRUE(shown("innen", "Schraubenreihe neben dem Trägerzugflansch")) << "the inner row";
    EXPECT_TRUE(shown("neben", "IH2-Anschluss")) << "next to the beam flange";
    EXPECT_FALSE(shown("aussen", "IH2-Anschluss")) << "the outer row";
    EXPECT_TRUE(shown("wieder_innen", "IH2-Anschluss")) << "the inner row again, next to the flange as it was";
    // The procedure it brings stands below the window's edge (the form's test shows it taking input).
    EXPECT_TRUE(shown("methode", "Dissert.")) << "the method of the dissertation";
    EXPECT_FALSE(shown("zwei", "Zugsteife")) << "two bolts per row";
}

// A note said at a field goes when the user moves on: "-50" in F_t,Ed ended by Ctrl+S or by Ctrl+F2
// ("Vorschau") is taken as 50 with its note, and the page drawn after the command shows it no more.
TEST_F(Main_Window_Run, ANoteGoesWhenTheUserMovesOn) {
    for (const char* command : {"key Ctrl+S\n", "key Ctrl+F2\n"}) {
        SCOPED_TRACE(command);
        const Window_Run w = Run(Click(Tab[2]) + Click(Tension_Force_Field) + "type \"-50\"\n" + command + "mark danach\n",
                                 "B001", false, {"DISPLAY", "WAYLAND_DISPLAY"});
        const std::string before = Before(w.trace, "danach");
        // The last line the command traced: the save's note, or the viewer with the box of its failure.
        std::size_t command_done = before.rfind("\nmessage ");
        if (command_done == std::string::npos) command_done = before.rfind("\nnote ");
        if (command_done == std::string::npos) command_done = before.rfind("\nviewer ");
        ASSERT_NE(command_done, std::string::npos) << Trace_Lines(before, {"message", "note", "viewer"});
        EXPECT_TRUE(Has(Notes_Said(before.substr(0, command_done)), "Kraft als Betrag übernommen\n")) << "said before the command";
        const std::string redrawn = before.substr(command_done);
        EXPECT_TRUE(Has(redrawn, " 821 515 0 0,0,0 \"  50.0\"")) << "the page drawn again after the command";
        EXPECT_FALSE(Has(Notes_Said(redrawn), "Kraft als Betrag")) << Notes_Said(redrawn);
    }
}

// Ticking "Verstärkung" of B004's T-stub opens the plate's thickness t_p at 0: no box at once, the
// field is framed in red; the box says the error when the page is left.
TEST_F(Main_Window_Run, AnOptionWhoseFieldStartsEmptyMarksTheFieldAndSaysTheErrorLater) {
    constexpr Screen_Point Backing_Plate_Box{517, 257};
    const std::string picture = dir.file("marked.png");
    const Window_Run w = Run(Click(Tab[4]) + "mark vorher\n" + Click(Backing_Plate_Box) + "dump " + picture +
                                 "\nmark angekreuzt\n" + Click(Tab[2]) + "mark verlassen\n",
                             "B004");
    EXPECT_EQ(Trace_Lines(Section(w.trace, "vorher"), {"message"}), "");
    EXPECT_EQ(Trace_Lines(Section(w.trace, "angekreuzt"), {"message"}),
              "message \"Fehler in den Eingabedaten\" "
              "\"T-Stummel unter Zugbelastung: Dicke des Verstärkungsblechs t_bp = 0.0 mm < 0.1 mm\"\n");
    // The field t_p right of "Verstärkung mit": framed in red.
    const Screen_Dump shown(picture);
    EXPECT_GT(Pixels_Of(shown, Mark_Red, 660, 236, 760, 276), 150);
}

// B001's welded tab: the three ways of giving the loads stand one below the other whichever is
// chosen, so that a click on the next one after a choice hits it.
TEST_F(Main_Window_Run, RadioButtonsKeepTheirPlacesAfterAChoice) {
    constexpr Screen_Point Line_Forces_Radio{30, 492}, Stresses_Radio{30, 510};
    const Window_Run w = Run(Click(Tab[3]) + Click(Line_Forces_Radio) + Click(Stresses_Radio) + Click(Save_Icon));
    EXPECT_EQ(Stored().welded.force_mode, Weld_Stresses);
}

// The scale of the print settings as engineers write it: "1:20" is taken as 20 and the page then
// says "1 :" before the field; "1:0" asks for the automatic scale again.
TEST_F(Main_Window_Run, TheScaleIsTakenAsEngineersWriteIt) {
    constexpr Screen_Point Scale_Field{560, 199}, Scale_Text{532, 203}, Settings_Ok{671, 658};
    const std::string scale = Click(Settings_Icon) + Click(Scale_Field) + "type \"1:20\\n\"\nmark gesetzt\n";
    Window_Run w = Run(scale + Click(Settings_Ok) + Click(Save_Icon));
    EXPECT_TRUE(Has(Before(w.trace, "gesetzt"), "\"im Maßstab  1 :\"")) << Trace_Lines(w.trace, {"text"});
    EXPECT_EQ(Last_Text_At(Before(w.trace, "gesetzt"), Scale_Text), "\" 20.0\"");
    EXPECT_DOUBLE_EQ(Stored().print.sketch_scale, 20);
    w = Run(Click(Settings_Icon) + Click(Scale_Field) + "type \"1:0\\n\"\n" + Click(Settings_Ok) + Click(Save_Icon));
    EXPECT_DOUBLE_EQ(Stored().print.sketch_scale, 0);
}
