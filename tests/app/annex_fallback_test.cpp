// Damaged annex files on the batch road: whatever stands in for the annex that the input names, the
// report computes with the values its annex line names and says at its head why, in the same words
// as standard error; the run ends with exit code 1, and no annex file is written or changed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "annex/old_annex_text.h"
#include "app/connection_record.h"
#include "example_positions.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// The red remark line of the report (in UTF-8, "╬" the escape byte), as an input error stands; a
// line of text in the print list begins with a blank.
std::string Remark_Line(const std::string& sentence) {
    const std::string red = "╬{C 1 230 0 0}", reset = "╬{C 768}";
    return " " + red + From_Cp437(To_Cp437(sentence)) + reset + " " + red + "╬H!!" + reset + "\n";
}

// The line of a position in a text, counted from 1.
int Line_Of(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

struct Annex_Fallback : ::testing::Test {
    Scratch_Dir dir;
    std::string nad = dir.file("host/DATA/NAD/");
    std::string dram = dir.file("host/DRAM");
    std::string user_annex;   // "Büro": the built-in defaults with γM2 = 1.50
    std::string old_file;     // one old section "Alt" with γM2 = 1.50

    void SetUp() override {
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), fs::copy_options::recursive);
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", dir.path,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        user_annex = Read_File(nad + "Standard.NAD");
        Replace(user_annex, To_Cp437(" 19 «EC-Standardparameter» 0"), To_Cp437(" 40 «Büro» 0"));
        Replace(user_annex, " 5 1.000000 1.000000 1.250000 ", " 5 1.000000 1.000000 1.500000 ");
        Old_Section alt;
        alt.country_type = 40;
        alt.name = "Alt";
        old_file = Old_Section_Text(alt);
        Replace(old_file, " 2 1.00 1.0 1.25 ", " 2 1.00 1.0 1.50 ");
    }

    static void Replace(std::string& text, const std::string& what, const std::string& by) {
        const std::size_t at = text.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        text.replace(at, what.size(), by);
    }

    // The position's input naming the annex.
    static std::string Input_Text(const std::string& id, const char* annex) {
        static Connection_Record R{};
        Example_Positions[id == "B002" ? 1 : 4].setup(R);
        const std::string blocks = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); });
        return blocks + "\n\nACTIV_NADNAME\n" + To_Cp437(std::string("«") + annex + "»") + "\n";
    }
    void Write_Input(const std::string& id, const char* annex) { Write_File(dir.file(id + "_01.INP"), Input_Text(id, annex)); }

    Program_Run Run(const std::string& id, const std::vector<std::string>& environment) {
        return Run_Executable(dir.path, {id, "0", "1", "1", "-refresh"}, environment);
    }
};

}  // namespace

TEST_F(Annex_Fallback, ReportNamesTheAnnexItComputedWithAndWhy) {
    const std::vector<std::string> host = {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                                           "DRAM=" + dram};
    // F_v,Rd = α_v f_ub A / γM2 of B002 (M20 10.9, shank in the shear plane): 0.6 · 1000 · 314.16 mm²
    // / 1.25 = 150.80 kN with the German γM2, / 1.50 = 125.66 kN with the user's. F_c,Rd of B005 with
    // the German EN 1992 values is 235.92 kN (with the recommended ones it would be 266.37 kN).
    const std::string F_v_German = "F╬\\v,Rd╬r = 150.80 kN", F_v_User = "F╬\\v,Rd╬r = 125.66 kN";
    const std::string F_c_German = "F╬\\c,Rd╬r = 235.92 kN";
    const std::string user_file = dram + "/NADS/1.NAD";
    const std::string ec3_1_end = user_annex.substr(0, user_annex.find(" EC3-8 Parameter") - 1);
    const std::string ec9 = "\n\n#EC9\n";
    struct Case {
        const char* name;
        const char* id;      // the position: B002 bolted, B005 T-stub in compression
        const char* annex;   // named by its input
        std::function<std::vector<std::string>()> spoil;   // spoils the host; gives the environment
        std::string annex_line;
        std::string value;   // a line of the report computed with the annex used
        std::vector<std::string> remarks;
        std::string user_file;   // what 1.NAD holds after the run; empty for none, "pipe" for a pipe
        std::string told = {};   // what standard error holds before the remarks, where not the migration's line
    };
    const auto with_user_annex = [&](const std::string& text) {
        return [&, text] {
            Write_File(user_file, text);
            return host;
        };
    };
    const auto with_old_file = [&](const std::string& text) {
        return [&, text] {
            Write_File(dram + "/NADs-EC2.DEF", text);
            return host;
        };
    };
    const auto with_germany_file = [&](const std::string& text) {
        return [&, text] {
            Write_File(nad + "Deutschland.NAD", text);
            return host;
        };
    };
    // The input of the case with the text added after its annex-name section.
    const auto with_input_tail = [&](const char* id, const std::string& user, const std::string& tail) {
        return [&, id, user, tail] {
            Write_File(user_file, user);
            Write_File(dir.file(std::string(id) + "_01.INP"), Read_File(dir.file(std::string(id) + "_01.INP")) + tail);
            return host;
        };
    };
    const std::string germany_built_in = "), die eingebauten Werte von \"Deutschland\" verwendet";
    const std::string buero_refused = "nationaler Anhang \"Büro\" nicht verwendet (" + user_file + ": ";
    const std::string old_path = dram + "/NADs-EC2.DEF, Abschnitt 1: ";
    const std::string germany = Read_File(std::string(BASIS_SOURCE_DIR) + "/host/DATA/NAD/Deutschland.NAD");
    const std::string cut_germany = germany.substr(0, germany.find(" EC3-8 Parameter"));
    const std::string cut_old = old_file.substr(0, old_file.find(" Lastfaktoren") + 25);
    std::string comma_old = old_file;
    Replace(comma_old, " 1.50 ", " 1,50 ");
    const std::string ec3_twice = user_annex + "\n\n#EC3\n" + user_annex.substr(user_annex.find(" EC3-1 Parameter"),
                                                                            user_annex.find("\n\n#EC5") -
                                                                                user_annex.find(" EC3-1 Parameter"));
    const std::string extra = ec3_1_end + " 7" + user_annex.substr(ec3_1_end.size());
    const std::string standard = Read_File(std::string(BASIS_SOURCE_DIR) + "/host/DATA/NAD/Standard.NAD");
    // Headers of the annex files: a country type below 0, another annex's, the German annex without
    // its variant.
    std::string germany_minus = germany, germany_variant_0 = germany, buero_minus = user_annex,
                buero_minus_100 = user_annex;
    Replace(germany_minus, To_Cp437(" 18 «Deutschland» 1"), To_Cp437(" -1 «Deutschland» 1"));
    Replace(germany_variant_0, To_Cp437(" 18 «Deutschland» 1"), To_Cp437(" 18 «Deutschland» 0"));
    Replace(buero_minus, To_Cp437(" 40 «Büro» 0"), To_Cp437(" -1 «Büro» 0"));
    Replace(buero_minus_100, To_Cp437(" 40 «Büro» 0"), To_Cp437(" -100 «Büro» 1"));
    Old_Section minus = {};
    minus.country_type = -2;
    minus.name = "Alt";
    const std::string old_minus = Old_Section_Text(minus);
    // The EN 1996 or the EN 1999 block of the user annex in the form of older annex editors (version
    // 0, the values behind it left unread).
    std::string old_ec6 = user_annex, old_ec9 = user_annex;
    Replace(old_ec6, "#EC6\n 1\n", "#EC6\n 0\n");
    Replace(old_ec9, "#EC9\n 5\n", "#EC9\n 0\n");
    // A second user annex of the name "Büro" with γM2 = 1.40.
    std::string second_buero = user_annex;
    Replace(second_buero, " 5 1.000000 1.000000 1.500000 ", " 5 1.000000 1.000000 1.400000 ");
    // EN 1992 coefficients outside the ranges of their standard: C_Rd,c = 0.5 (6.2.2(1), at most
    // 0.18), max cot θ = 4 (6.2.3(2), at most 3).
    std::string c_rd_c = user_annex, cot_theta = user_annex, cot_theta_just_above = user_annex;
    Replace(c_rd_c, " 0.180000 0.052500 ", " 0.500000 0.052500 ");
    Replace(cot_theta, " 0.500000 1.000000 2.500000 ", " 0.500000 1.000000 4.000000 ");
    Replace(cot_theta_just_above, " 0.500000 1.000000 2.500000 ", " 0.500000 1.000000 3.000001 ");
    // User annexes under names that the report must write as plain text, that hold a control
    // character, that a built-in annex bears, or that are longer than the list once kept (99).
    const auto named = [&](const std::string& name) {
        std::string text = user_annex;
        Replace(text, To_Cp437(" 40 «Büro» 0"), " 40 " + To_Cp437("«") + name + To_Cp437("»") + " 0");
        return text;
    };
    const std::string markup_name = "Deutschland╬{C 1 255 255 255}", long_name(301, 'X');
    // Names beyond what a report line quotes (Quoted_Text_Limit), and the input's name line replaced
    // by a damaged one.
    const std::string name_970(970, 'X'), name_950(950, 'Y'), damaged_line(100000, 'z');
    const auto with_name_line = [&](const std::string& line) {
        return [&, line] {
            Write_File(user_file, user_annex);
            const std::string input = Read_File(dir.file("B002_01.INP"));
            Write_File(dir.file("B002_01.INP"), input.substr(0, input.rfind(To_Cp437("«"))) + line + "\n");
            return host;
        };
    };
    const auto with_control_name = [&](const std::string& name) {
        return [&, name] {
            Write_File(user_file, named(name));
            static Connection_Record R{};
            Example_Positions[1].setup(R);
            const std::string blocks = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); });
            Write_File(dir.file("B002_01.INP"), blocks + "\n\nACTIV_NADNAME\n" + To_Cp437("«") + name + To_Cp437("»") + "\n");
            return host;
        };
    };
    const std::string germany_file = nad + "Deutschland.NAD";
    const auto header_refused = [&](const std::string& file, const char* annex, const std::string& why) {
        return std::string("Datei des nationalen Anhangs \"") + annex + "\" nicht verwendet (" + file + ": " + why +
               "), die eingebauten Werte von \"" + annex + "\" verwendet";
    };
    // The input line of a text added after the annex-name section.
    const std::string b002 = Input_Text("B002", "Büro");
    const std::string second_section = "ACTIV_NADNAME\n" + To_Cp437("«Büro»") + "\n";
    const auto tail_line = [&](const std::string& tail) { return std::to_string(Line_Of(b002 + tail, b002.size() + 1)); };
    const std::string name_line = std::to_string(Line_Of(b002, b002.size() - 1));
    const Case cases[] = {
        {"undamaged user annex", "B002", "Büro", with_user_annex(user_annex), "NA: Büro (benutzerdefiniert)", F_v_User,
         {}, user_annex},
        {"Deutschland.NAD missing", "B005", "Deutschland",
         [&] {
             fs::remove(nad + "Deutschland.NAD");
             return host;
         },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (" + nad + "Deutschland.NAD: Datei fehlt" +
          germany_built_in},
         ""},
        {"Deutschland.NAD unreadable", "B005", "Deutschland",
         [&] {
             fs::remove(nad + "Deutschland.NAD");
             fs::create_directory(nad + "Deutschland.NAD");   // a folder in its place, named as such
             return host;
         },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (" + nad + "Deutschland.NAD: ein Ordner" +
          germany_built_in},
         ""},
        // A pipe at a user annex's file ends the list there: the annex named is not found, and the
        // remark says what stands in the file that may hold it.
        {"user annex file a pipe", "B002", "Büro",
         [&] {
             fs::create_directories(dram + "/NADS");
             EXPECT_EQ(mkfifo(user_file.c_str(), 0644), 0);
             return host;
         },
         "NA: Deutschland", F_v_German,
         {"nationaler Anhang \"Büro\" nicht gefunden (" + user_file + ": eine Pipe), \"Deutschland\" verwendet"}, "pipe"},
        {"Deutschland.NAD over the size limit", "B005", "Deutschland",
         [&] {
             fs::resize_file(nad + "Deutschland.NAD", 17u << 20);   // padded with NUL bytes, as a damaged copy
             return host;
         },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (" + nad + "Deutschland.NAD: größer als 16 MB" +
          germany_built_in},
         ""},
        {"DATA not set", "B005", "Deutschland",
         [&] { return std::vector<std::string>{"EXEC=" + dir.file("host/EXEC"), "DATA", "DRAM=" + dram}; },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (DATA nicht gesetzt" + germany_built_in}, ""},
        {"DATA empty", "B005", "Deutschland",
         [&] { return std::vector<std::string>{"EXEC=" + dir.file("host/EXEC"), "DATA=", "DRAM=" + dram}; },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (DATA nicht gesetzt" + germany_built_in}, ""},
        {"Deutschland.NAD cut inside EN 1993", "B005", "Deutschland",
         [&] {
             Write_File(nad + "Deutschland.NAD", cut_germany);
             return host;
         },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (" + nad + "Deutschland.NAD: #EC3, Zeile " +
          std::to_string(Line_Of(cut_germany, cut_germany.size())) + ": Datei endet vorzeitig" + germany_built_in},
         ""},
        {"Deutschland.NAD no annex file", "B005", "Deutschland",
         [&] {
             Write_File(nad + "Deutschland.NAD", "Anhang\n");
             return host;
         },
         "NA: Deutschland", F_c_German,
         {"Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (" + nad +
          "Deutschland.NAD: keine Datei eines nationalen Anhangs" + germany_built_in},
         ""},
        {"Standard.NAD missing", "B005", "EC-Standardparameter",
         [&] {
             fs::remove(nad + "Standard.NAD");
             return host;
         },
         "NA: EC-Standardparameter", "F╬\\c,Rd╬r = 266.37 kN",
         {"Datei des nationalen Anhangs \"EC-Standardparameter\" nicht verwendet (" + nad +
          "Standard.NAD: Datei fehlt), die eingebauten Werte von \"EC-Standardparameter\" verwendet"},
         ""},
        {"old annex file migrated whole", "B002", "Alt", with_old_file(old_file), "NA: Alt (benutzerdefiniert)",
         F_v_User, {}, "migrated"},
        {"old annex file cut", "B002", "Alt", with_old_file(cut_old), "NA: Deutschland", F_v_German,
         {"nationaler Anhang \"Alt\" nicht verwendet (" + old_path + "Lastfaktoren, Zeile " +
          std::to_string(Line_Of(cut_old, cut_old.size())) + ": Datei endet vorzeitig), \"Deutschland\" verwendet"},
         ""},
        {"old annex file with a decimal comma", "B002", "Alt", with_old_file(comma_old), "NA: Deutschland", F_v_German,
         {"nationaler Anhang \"Alt\" nicht verwendet (" + old_path +
          "EN 1993, Zeile 14: Wert \"1,50\"), \"Deutschland\" verwendet"},
         ""},
        {"block twice", "B002", "Büro", with_user_annex(ec3_twice), "NA: Deutschland", F_v_German,
         {buero_refused + "Zeile " + std::to_string(Line_Of(ec3_twice, ec3_twice.rfind("#EC3"))) +
          ": #EC3 doppelt), \"Deutschland\" verwendet"},
         ec3_twice},
        {"unknown block", "B002", "Büro", with_user_annex(user_annex + "\n\n#EC7\n 1\n"), "NA: Deutschland", F_v_German,
         {buero_refused + "Zeile " + std::to_string(Line_Of(user_annex, user_annex.size()) + 2) +
          ": Block \"#EC7\" unbekannt), \"Deutschland\" verwendet"},
         user_annex + "\n\n#EC7\n 1\n"},
        {"extra token at the end of a record", "B002", "Büro", with_user_annex(extra), "NA: Deutschland", F_v_German,
         {buero_refused + "#EC3, Zeile " + std::to_string(Line_Of(extra, ec3_1_end.size())) +
          ": überzähliger Text \"7\"), \"Deutschland\" verwendet"},
         extra},
        {"block missing", "B002", "Büro", with_user_annex(user_annex.substr(0, user_annex.find(ec9))),
         "NA: Büro (benutzerdefiniert)", F_v_User,
         {"nationaler Anhang \"Büro\" unvollständig (" + user_file + ": #EC9 fehlt), für EN 1999 die eingebauten Werte "
          "verwendet"},
         user_annex.substr(0, user_annex.find(ec9))},
        // A block of version 0 ends its read; the file is taken, with the user's γM2.
        {"user annex with an EN 1996 block of version 0", "B002", "Büro", with_user_annex(old_ec6),
         "NA: Büro (benutzerdefiniert)", F_v_User, {}, old_ec6},
        {"user annex with an EN 1999 block of version 0", "B002", "Büro", with_user_annex(old_ec9),
         "NA: Büro (benutzerdefiniert)", F_v_User, {}, old_ec9},
        // A country type below 0 is a damaged header: the built-in German file gives way to the
        // German values, a user annex to "Deutschland", an old section is not migrated.
        {"Deutschland.NAD with country type -1", "B005", "Deutschland", with_germany_file(germany_minus), "NA: Deutschland",
         F_c_German, {header_refused(germany_file, "Deutschland", "Zeile 3: Wert \"-1\"")}, ""},
        {"user annex with country type -1", "B002", "Büro", with_user_annex(buero_minus), "NA: Deutschland", F_v_German,
         {buero_refused + "Zeile 3: Wert \"-1\"), \"Deutschland\" verwendet"}, buero_minus},
        {"user annex with country type -100 and variant 1", "B002", "Büro", with_user_annex(buero_minus_100),
         "NA: Deutschland", F_v_German, {buero_refused + "Zeile 3: Wert \"-100\"), \"Deutschland\" verwendet"},
         buero_minus_100},
        {"old annex file with country type -2", "B002", "Alt", with_old_file(old_minus), "NA: Deutschland", F_v_German,
         {"nationaler Anhang \"Alt\" nicht verwendet (" + old_path + "Kopf, Zeile 2: Wert \"-2\"), \"Deutschland\" verwendet"},
         ""},
        // A built-in annex's file must name its own annex in its header.
        {"Standard.NAD in Deutschland.NAD's place", "B005", "Deutschland", with_germany_file(standard), "NA: Deutschland",
         F_c_German,
         {header_refused(germany_file, "Deutschland", "Zeile 3: Kopf 19 «EC-Standardparameter» 0 statt 18 «Deutschland» 1")},
         ""},
        {"Deutschland.NAD with variant 0", "B005", "Deutschland", with_germany_file(germany_variant_0), "NA: Deutschland",
         F_c_German, {header_refused(germany_file, "Deutschland", "Zeile 3: Kopf 18 «Deutschland» 0 statt 18 «Deutschland» 1")},
         ""},
        {"Deutschland.NAD in Standard.NAD's place", "B005", "EC-Standardparameter",
         [&] {
             Write_File(nad + "Standard.NAD", germany);
             return host;
         },
         "NA: EC-Standardparameter", "F╬\\c,Rd╬r = 266.37 kN",
         {header_refused(nad + "Standard.NAD", "EC-Standardparameter",
                         "Zeile 3: Kopf 18 «Deutschland» 1 statt 19 «EC-Standardparameter» 0")},
         ""},
        // Two user annexes of one name: neither is used.
        {"two user annexes named Büro", "B002", "Büro",
         [&] {
             Write_File(user_file, user_annex);
             Write_File(dram + "/NADS/2.NAD", second_buero);
             return host;
         },
         "NA: Deutschland", F_v_German,
         {"nationaler Anhang \"Büro\" nicht verwendet (" + user_file + " und " + dram +
          "/NADS/2.NAD tragen denselben Namen), \"Deutschland\" verwendet"},
         user_annex},
        // An old annex file that cannot be read leaves the folder empty, and says how to migrate again.
        {"old annex file that cannot be read", "B002", "Alt",
         [&] {
             fs::create_directories(dram + "/NADs-EC2.DEF");
             return host;
         },
         "NA: Deutschland", F_v_German, {"nationaler Anhang \"Alt\" nicht gefunden, \"Deutschland\" verwendet"}, "",
         "alte Datei der nationalen Anhänge nicht lesbar: " + dram + "/NADs-EC2.DEF; zum erneuten Übernehmen den leeren "
         "Ordner " + dram + "/NADS löschen\n"},
        // The annex name ends the input: a second section or text after it is damage.
        {"second annex-name section", "B002", "Büro", with_input_tail("B002", user_annex, second_section),
         "NA: Deutschland", F_v_German,
         {"nationaler Anhang unlesbar (Zeile " + tail_line(second_section) +
          ": ACTIV_NADNAME doppelt), \"Deutschland\" verwendet"},
         user_annex},
        {"text after the annex name", "B002", "Büro", with_input_tail("B002", user_annex, "\nEnde der Eingabe\n"),
         "NA: Deutschland", F_v_German,
         {"nationaler Anhang unlesbar (Zeile " + tail_line("\nEnde der Eingabe\n") +
          ": Text nach dem Namen: Ende der Eingabe), \"Deutschland\" verwendet"},
         user_annex},
        // EN 1992 coefficients of a user annex have the ranges of their standard.
        {"user annex with C_Rd,c = 0.5", "B002", "Büro", with_user_annex(c_rd_c), "NA: Deutschland", F_v_German,
         {buero_refused + "EN 1992 CRd,c = 0.5), \"Deutschland\" verwendet"}, c_rd_c},
        {"user annex with max cot θ = 4", "B002", "Büro", with_user_annex(cot_theta), "NA: Deutschland", F_v_German,
         {buero_refused + "EN 1992 max cot θ = 4), \"Deutschland\" verwendet"}, cot_theta},
        // A value just outside its range is named with the digits that put it there.
        {"user annex with max cot θ = 3.000001", "B002", "Büro", with_user_annex(cot_theta_just_above),
         "NA: Deutschland", F_v_German, {buero_refused + "EN 1992 max cot θ = 3.000001), \"Deutschland\" verwendet"},
         cot_theta_just_above},
        // Annex names are the user's text: the escape byte stands as a plain "+", a control character
        // refuses the name with its line, a built-in annex's name is said, a long name is found whole.
        {"user annex named with markup", "B002", markup_name.c_str(), with_user_annex(named(To_Cp437(markup_name))),
         "NA: Deutschland+{C 1 255 255 255} (benutzerdefiniert)", F_v_User, {}, named(To_Cp437(markup_name))},
        {"name beginning with NUL", "B002", "Büro", with_control_name(std::string(1, '\0') + "Büro"), "NA: Deutschland",
         F_v_German,
         {"nationaler Anhang unlesbar (Zeile " + name_line + ": Steuerzeichen 0x00 im Namen), \"Deutschland\" verwendet"},
         named(std::string(1, '\0') + "Büro")},
        {"name with a tab", "B002", "Büro", with_control_name("B\tro"), "NA: Deutschland", F_v_German,
         {"nationaler Anhang unlesbar (Zeile " + name_line + ": Steuerzeichen 0x09 im Namen), \"Deutschland\" verwendet"},
         named("B\tro")},
        {"name with ESC and DEL", "B002", "Büro", with_control_name("B\x1B\x7F"), "NA: Deutschland", F_v_German,
         {"nationaler Anhang unlesbar (Zeile " + name_line + ": Steuerzeichen 0x1B im Namen), \"Deutschland\" verwendet"},
         named("B\x1B\x7F")},
        {"user annex named Deutschland", "B002", "Deutschland", with_user_annex(named("Deutschland")), "NA: Deutschland",
         F_v_German,
         {"nationaler Anhang \"Deutschland\" aus " + user_file +
          " nicht verwendet (Name eines eingebauten Anhangs), der eingebaute \"Deutschland\" verwendet"},
         named("Deutschland")},
        {"user annex with a name of 301 characters", "B002", long_name.c_str(), with_user_annex(named(long_name)),
         "NA: " + long_name + " (benutzerdefiniert)", F_v_User, {}, named(long_name)},
        // A longer name is still found whole and computed with; its line stands in every chapter, the
        // name cut with a mark, and so does the red remark of a name not found.
        {"user annex with a name of 970 characters", "B002", name_970.c_str(), with_user_annex(named(name_970)),
         "NA: " + name_970.substr(0, 400) + "... (benutzerdefiniert)", F_v_User, {}, named(name_970)},
        {"annex with a name of 950 characters not there", "B002", name_950.c_str(), with_user_annex(user_annex),
         "NA: Deutschland", F_v_German,
         {"nationaler Anhang \"" + name_950.substr(0, 400) + "...\" nicht gefunden, \"Deutschland\" verwendet"},
         user_annex},
        // A damaged line of any length is quoted by its start, never whole.
        {"name line of 100 000 characters without « »", "B002", "Büro", with_name_line(damaged_line), "NA: Deutschland",
         F_v_German,
         {"nationaler Anhang unlesbar (Name ohne « »: " + damaged_line.substr(0, 400) + "...), \"Deutschland\" verwendet"},
         user_annex},
    };
    const std::string shipped = std::string(BASIS_SOURCE_DIR) + "/host/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir.file("host"));
        fs::copy(shipped, dir.file("host"), fs::copy_options::recursive);
        Write_Input(c.id, c.annex);
        const std::vector<std::string> environment = c.spoil();
        const Program_Run run = Run(c.id, environment);
        EXPECT_EQ(run.exit_code, 1);
        // The migration tells a section it refuses once, in its own words, before the run's remark.
        std::string err = c.told;
        if (c.told.empty() && std::string(c.annex) == "Alt" && !c.remarks.empty()) {
            const std::string why = c.remarks[0].substr(c.remarks[0].find('(') + 1);
            err = "alter nationaler Anhang \"Alt\" nicht übernommen (" + why.substr(0, why.rfind("), ")) + ")\n";
        }
        for (const std::string& remark : c.remarks) err += remark + "\n";
        EXPECT_EQ(run.err, err);
        const std::string report = From_Cp437(Read_File(dir.file(std::string(c.id) + "_01.OLI")));
        EXPECT_HAS(report, " ╬SEC 3-1-8 (04.25), " + c.annex_line + "\n");
        EXPECT_HAS(report, c.value);
        // θ stands in the report as the report font's letter.
        for (const std::string& remark : c.remarks) {
            if (remark.find("θ") != std::string::npos) {
                EXPECT_HAS(Read_File(dir.file("B002_01.OLI")), "max cot \xDA = ");
            }
        }
        // The remarks stand at the report's head, before its first chapter, under their heading, one
        // red line each.
        std::string head = c.remarks.empty() ? "" : " ╬H╬{C 1 230 0 0}Nationaler Anhang╬{C 768}\n";
        for (const std::string& remark : c.remarks) head += Remark_Line(remark);
        if (head.empty()) {
            EXPECT_EQ(report.find("nationale"), std::string::npos);
        } else {
            const std::size_t at = report.find("\n" + head);
            ASSERT_NE(at, std::string::npos) << report.substr(0, 2000);
            EXPECT_LT(at, report.find("╬@1."));
        }
        if (c.user_file == "pipe") {
            EXPECT_TRUE(fs::is_fifo(user_file));
        } else if (c.user_file == "migrated") {
            EXPECT_TRUE(File_Exists(user_file));
        } else if (c.user_file.empty()) {
            EXPECT_FALSE(File_Exists(user_file));
        } else {
            EXPECT_EQ(Read_File(user_file), c.user_file);   // the annex files are never written
        }
        if (std::string(c.annex) == "Alt") { EXPECT_TRUE(File_Exists(dram + "/NADs-EC2.DEF")); }
    }
}

// An old section without its EN 1995 part: the first run migrates it and says so, and every later
// run computes with the annex (γM2 = 1.50: F_v,Rd = 125.66 kN of B002) and says at the report's head
// that EN 1995 takes the built-in values, where the section was once refused whole and the later
// runs computed with "Deutschland" under "nicht gefunden".
TEST_F(Annex_Fallback, OldSectionWithoutAPartIsSaidInEveryRun) {
    const std::vector<std::string> host = {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                                           "DRAM=" + dram};
    Write_File(dram + "/NADs-EC2.DEF",
               old_file.substr(0, old_file.find(" EC5 Parameter")) + old_file.substr(old_file.find(" Lastfaktoren")));
    Write_Input("B002", "Alt");
    const std::string remark = "nationaler Anhang \"Alt\" unvollständig (" + dram +
                               "/NADS/1.NAD: #EC5 fehlt), für EN 1995 die eingebauten Werte verwendet";
    const std::string migrated = "alter nationaler Anhang \"Alt\" unvollständig übernommen (" + dram +
                                 "/NADs-EC2.DEF, Abschnitt 1: EN 1995 fehlt), für EN 1995 die eingebauten Werte "
                                 "verwendet\n";
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const Program_Run result = Run("B002", host);
        EXPECT_EQ(result.exit_code, 1);
        EXPECT_EQ(result.err, (run == 0 ? migrated : "") + remark + "\n");
        const std::string report = From_Cp437(Read_File(dir.file("B002_01.OLI")));
        EXPECT_HAS(report, " ╬SEC 3-1-8 (04.25), NA: Alt (benutzerdefiniert)\n");
        EXPECT_HAS(report, "F╬\\v,Rd╬r = 125.66 kN");
        EXPECT_HAS(report, "\n ╬H╬{C 1 230 0 0}Nationaler Anhang╬{C 768}\n" + Remark_Line(remark));
    }
}
