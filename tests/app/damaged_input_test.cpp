// Damaged input files and annex files on the batch road, as the host starts the program: a field
// that is not wholly a number of its type, a code outside its table, a partial factor beyond the
// window's bound. An input file so damaged ends the run with exit code 2, one line on standard error
// names the file and the line, and the old report stays byte for byte; a user annex so damaged gives
// way to "Deutschland", which the line on standard error names, and the report is that of
// "Deutschland".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "app/input_file_head.h"
#include "checks/record_field_tables.h"
#include "common/field_table_checks.h"
#include "common/text_cursor.h"
#include "example_positions.h"
#include "frame/frame_field_tables.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace fs = std::filesystem;

namespace {

const std::string Old_Report = "alter Bericht\n";

struct Damaged_Input : ::testing::Test {
    Scratch_Dir dir;
    // B002_01.INP, bolted M20 10.9, F_v,Ed 60 kN, F_t,Ed 40 kN, as the program writes the example
    // (the shipped file holds these bytes, Example_Files.InputAndPositionFilesMatchTheWriter): so
    // that a field or block version that the writer gains moves each case's place with it, also
    // before the shipped examples are written anew.
    std::string input;
    std::string report;   // its report

    void SetUp() override {
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), fs::copy_options::recursive);
        fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", dir.path,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        input = Example_Input_File(Example_Positions[1]);
        Write_File(dir.file("B002_01.INP"), input);
        ASSERT_EQ(Run().exit_code, 1);
        report = Read_File(dir.file("B002_01.OLI"));
    }

    Program_Run Run() {
        return Run_Executable(dir.path, {"B002", "0", "1", "1", "-refresh"},
                              {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                               "DRAM=" + dir.file("host/DRAM")});
    }

    // Runs the input with an old report beside it.
    Program_Run Run_Input(const std::string& text) {
        Write_File(dir.file("B002_01.INP"), text);
        Write_File(dir.file("B002_01.OLI"), Old_Report);
        return Run();
    }

    // A user annex "Büro" as DRAM/NADS/1.NAD: the built-in values with γM2 1.50, or the text the
    // change makes of it.
    std::string User_Annex() const {
        std::string text = Read_File(dir.file("host/DATA/NAD/Standard.NAD"));
        const std::string header = To_Cp437(" 19 «EC-Standardparameter»");
        const std::string gamma = " 5 1.000000 1.000000 1.250000 ";
        text.replace(text.find(header), header.size(), To_Cp437(" 40 «Büro»"));
        text.replace(text.find(gamma), gamma.size(), " 5 1.000000 1.000000 1.500000 ");
        return text;
    }
    Program_Run Run_With_User_Annex(const std::string& annex) {
        fs::create_directories(dir.file("host/DRAM/NADS"));
        Write_File(dir.file("host/DRAM/NADS/1.NAD"), annex);
        std::string text = input;
        const std::string name = To_Cp437("«Deutschland»");
        text.replace(text.find(name), name.size(), To_Cp437("«Büro»"));
        return Run_Input(text);
    }
    std::string Refusal_Line(const std::string& reason) const {
        return "nationaler Anhang \"Büro\" nicht verwendet (" + dir.file("host/DRAM") + "/NADS/1.NAD: " + reason +
               "), \"Deutschland\" verwendet\n";
    }
};

// The places of the fields of the shipped example's input file, each found by its row in its block's
// table (a field of a sub-block by the sub-block's row first) in the file as the program writes it,
// which the example is: so that no case holds a line or a token's index of the file, and a field that
// a block gains moves none of them.
class Example_Places {
  public:
    explicit Example_Places(const std::string& file) : text(file) {
        Text_Source in(text);
        EXPECT_EQ(Read_Input_File(in.cursor, &R()), 0);
        head = Block_At(0, [](FILE* f) { Write_Input_Head(f, R()); });
        factors = Block_At(head, [](FILE* f) { Write_Safety_Factors(f, &R().factors); });
        bolted = Block_At(factors, [](FILE* f) { Write_Bolt_Connection(f, &R().bolted); });
        welded = Block_At(bolted, [](FILE* f) { Write_Weld_Connection(f, &R().welded); });
        tension = Block_At(welded, [](FILE* f) { Write_T_Stub_Tension(f, &R().tension); });
        compression = Block_At(tension, [](FILE* f) { Write_T_Stub_Compression(f, &R().compression); });
        print = Block_At(compression, [](FILE* f) { Write_Print_Settings(f, &R().print); });
    }

    // The file's version, its first token.
    std::size_t Version() const { return text.find_first_not_of(' '); }
    std::size_t Head(const char* row) const { return Field_Token_At(text, head, Input_Head_Field_Table(), R(), row); }
    std::size_t Factor(const char* row) const {
        return Field_Token_At(text, factors, Safety_Factors_Block_Field_Table(), R().factors, row);
    }
    std::size_t Bolt(const char* row) const {
        return Field_Token_At(text, bolted, Bolt_Block_Field_Table(), R().bolted, row);
    }
    std::size_t Fastener(const char* row) const {
        return Field_Token_At(text, Bolt("fastener"), Fastener_Block_Field_Table(), R().bolted.fastener, row);
    }
    // A field of the material of the bolted connection's plate 1, which follows the plate's own line.
    std::size_t Plate_1_Material(const char* row) const {
        const std::size_t l = Field_Token_At(text, Bolt("plate_1"), Plate_Block_Field_Table(), R().bolted.plate_1, "l");
        return Field_Token_At(text, text.find('\n', l), Plate_Material_Block_Field_Table(), R().bolted.plate_1.material,
                              row);
    }
    std::size_t Welded(const char* row) const {
        return Field_Token_At(text, welded, Weld_Connection_Block_Field_Table(), R().welded, row);
    }
    std::size_t Weld(const char* row) const {
        return Field_Token_At(text, Welded("weld"), Weld_Block_Field_Table(), R().welded.weld, row);
    }
    std::size_t Tension(const char* row) const {
        return Field_Token_At(text, tension, T_Stub_Tension_Block_Field_Table(), R().tension, row);
    }
    std::size_t Tension_Parameter(const char* row) const {
        return Field_Token_At(text, Tension("parameters"), T_Stub_Parameter_Field_Table(), R().tension, row);
    }
    // The grade of the T-stub in compression's concrete: a material block holds it after its version.
    std::size_t Concrete_Grade() const {
        return Next_Token(Field_Token_At(text, compression, T_Stub_Compression_Block_Field_Table(), R().compression,
                                         "concrete"));
    }
    std::size_t Print(const char* row) const {
        return Field_Token_At(text, print, Print_Settings_Block_Field_Table(), R().print, row);
    }
    // The key line of the annex section after the blocks.
    std::size_t Key(const char* key) const { return text.find("\n" + std::string(key) + "\n") + 1; }

    // The token at the place, and the line it stands on (from 1).
    std::string Token(std::size_t at) const { return text.substr(at, text.find_first_of(" \n", at) - at); }
    int Line(std::size_t at) const { return Text_Line_Of(text, at); }

  private:
    // The example's record; in static storage, as records are (a fresh one is zero).
    static Connection_Record& R() {
        static Connection_Record record{};
        return record;
    }
    std::size_t Block_At(std::size_t from, const std::function<void(FILE*)>& write) const {
        const std::size_t at = text.find(Capture_Output(write), from);
        EXPECT_NE(at, std::string::npos) << "a block of the example is not as the writer writes it";
        return at;
    }
    std::size_t Next_Token(std::size_t at) const {
        return at == std::string::npos ? at : text.find_first_not_of(" \n", text.find_first_of(" \n", at));
    }

    const std::string& text;
    std::size_t head = 0, factors = 0, bolted = 0, welded = 0, tension = 0, compression = 0, print = 0;
};

// The text with the token at the place replaced; an empty token deletes it, a token beginning with
// "+ " is put behind it.
std::string Spoil(const std::string& text, std::size_t at, const std::string& token) {
    const std::size_t end = text.find_first_of(" \n", at);
    if (token.starts_with("+ ")) return text.substr(0, end) + " " + token.substr(2) + text.substr(end);
    return text.substr(0, at) + token + text.substr(end);
}

// A damaged input: the token put at the place, and where the reader refuses the file: the line of a
// place and the value it names there ("Zeile 36: Wert \"60000,0\""); none when the report is the same.
struct Case {
    std::string name;
    std::size_t at;
    std::string value;
    std::optional<std::pair<int, std::string>> refused;
};

// The case whose refusal names the token it puts, on its line.
Case Refused(const Example_Places& e, std::string name, std::size_t at, std::string value) {
    const int line = e.Line(at);
    return {std::move(name), at, value, std::pair{line, value}};
}
// The case whose refusal names the token that stands at another place.
Case Refused_At(const Example_Places& e, std::string name, std::size_t at, std::string value, std::size_t named) {
    return {std::move(name), at, std::move(value), std::pair{e.Line(named), e.Token(named)}};
}

void Expect_Refused_Or_Same(Damaged_Input& t, const Case& c, const std::string& text) {
    SCOPED_TRACE(c.name);
    const Program_Run run = t.Run_Input(text);
    if (!c.refused) {
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(Read_File(t.dir.file("B002_01.OLI")), t.report);
        return;
    }
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "Lesefehler: B002_01.INP, Zeile " + std::to_string(c.refused->first) + ": Wert \"" +
                           c.refused->second + "\"\n");
    EXPECT_EQ(Read_File(t.dir.file("B002_01.OLI")), Old_Report);
}

void Expect_Refused_Or_Same(Damaged_Input& t, const Case& c) {
    Expect_Refused_Or_Same(t, c, Spoil(t.input, c.at, c.value));
}

}  // namespace

// Every field is one token that is wholly of its type: a deleted, doubled or merged value cannot
// pass as the next one split in two.
TEST_F(Damaged_Input, FieldThatIsNotWhollyItsNumberIsADamagedBlock) {
    const Example_Places e(input);
    const std::size_t F_v_Ed = e.Bolt("F_v_Ed"), options = e.Bolt("options"), remarks = e.Print("remarks");
    const Case cases[] = {
        // F_v,Ed deleted: the next values move up until the option word meets a real, that of e_1,1;
        // doubled: the option word meets the real before it, that of V_eff,Ed.
        Refused_At(e, "F_v,Ed deleted", F_v_Ed, "", e.Bolt("e_11")),
        Refused_At(e, "F_v,Ed doubled", F_v_Ed, "+ 60000.000000", e.Bolt("V_eff_Ed")),
        Refused(e, "decimal comma", F_v_Ed, "60000,0"),
        Refused(e, "trailing letters", F_v_Ed, "6e4kN"),
        Refused(e, "hexadecimal real", F_v_Ed, "0x1.8p0"),
        Refused(e, "real in the option word", options, "0.000000"),
        Refused(e, "fraction in an int", options, "1.5"),
        Refused(e, "hexadecimal int", options, "0x10"),
        Refused(e, "int beyond its range", options, "4294967304"),
        // The remarks' length deleted: the key of the annex section stands where it is read.
        Refused_At(e, "value cut off", remarks, "", e.Key("ACTIV_NADNAME")),
        // Only the annex section may follow the blocks.
        {"value after the blocks", remarks, "+ 7", std::pair{e.Line(remarks), "7"}},
        // A leading zero is decimal: "04" is tension category D as "4" is.
        {"leading zero", e.Bolt("Tension_Category"), "04", std::nullopt},
    };
    for (const Case& c : cases) Expect_Refused_Or_Same(*this, c);
}

// Every code and count lies in its table: a value outside it would drop checks or choose rules that
// the user never chose.
TEST_F(Damaged_Input, CodeOrCountOutsideItsTableIsADamagedField) {
    const Example_Places e(input);
    const Case cases[] = {
        Refused(e, "code edition -5", e.Head("Code_Edition"), "-5"),
        Refused(e, "code edition 2", e.Head("Code_Edition"), "2"),
        Refused(e, "code edition 2147483647", e.Head("Code_Edition"), "2147483647"),
        Refused(e, "active switch 2", e.Head("bolted_active"), "2"),
        Refused(e, "fastener kind 5", e.Fastener("type"), "5"),
        Refused(e, "class index 10", e.Fastener("class_index"), "10"),
        Refused(e, "hole type 6", e.Fastener("hole_type"), "6"),
        Refused(e, "size index 14", e.Fastener("size_index"), "14"),
        Refused(e, "material index 4", e.Fastener("material_index"), "4"),
        Refused(e, "washer sides 3", e.Fastener("washer_sides"), "3"),
        Refused(e, "anchorage 2", e.Fastener("anchorage"), "2"),
        Refused(e, "shear category 4", e.Bolt("Shear_Category"), "4"),
        Refused(e, "tension category -1", e.Bolt("Tension_Category"), "-1"),
        Refused(e, "tension category 017", e.Bolt("Tension_Category"), "017"),
        Refused(e, "tension category 2147483647", e.Bolt("Tension_Category"), "2147483647"),
        Refused(e, "tension category 2", e.Bolt("Tension_Category"), "2"),
        Refused(e, "unknown option bit", e.Bolt("options"), "1"),
        Refused(e, "shear planes 3", e.Bolt("shear_planes"), "3"),
        Refused(e, "slip class 5", e.Bolt("slip_class"), "5"),
        Refused(e, "bolts in the angle -1", e.Bolt("n"), "-1"),
        Refused(e, "pin geometry 3", e.Bolt("pin_geometry"), "3"),
        Refused(e, "weld kind 4", e.Weld("type"), "4"),
        Refused(e, "filler metal 4", e.Weld("filler_index"), "4"),
        Refused(e, "unknown weld flag", e.Welded("flags"), "41"),
        Refused(e, "weld force mode 3", e.Welded("force_mode"), "3"),
        Refused(e, "weld side 3", e.Welded("side"), "3"),
        Refused(e, "bolt rows 21", e.Tension_Parameter("row_count"), "21"),
        Refused(e, "bolt rows -1", e.Tension_Parameter("row_count"), "-1"),
        Refused(e, "bolts per row 3", e.Tension_Parameter("bolts_per_row"), "3"),
        Refused(e, "four-bolt method 3", e.Tension_Parameter("four_bolt_method"), "3"),
        Refused(e, "T-stub location 3", e.Tension("location"), "3"),
        Refused(e, "concrete class 20", e.Concrete_Grade(), "20"),
        Refused(e, "print switch 2", e.Print("graphics"), "2"),
        Refused(e, "detail level 4", e.Print("detail_level"), "4"),
        Refused(e, "tolerance 10.5 %", e.Print("tolerance_percent"), "10.5"),
        Refused_At(e, "remarks longer than the file", e.Print("remarks"), "40", e.Key("ACTIV_NADNAME")),
    };
    for (const Case& c : cases) Expect_Refused_Or_Same(*this, c);
}

// The user's own partial factors lie within the window's bound of 10: a γM2 of 1e9 would make every
// resistance vanish, so that no verification is made and the position still counts as verified.
TEST_F(Damaged_Input, OwnPartialFactorAboveTheWindowsBoundIsRefused) {
    const Example_Places e(input);
    // The factors of the file instead of the annex's: the switch's one digit replaced by another, so
    // that every place stays where it was.
    ASSERT_EQ(e.Token(e.Factor("use_annex")), "1");
    const std::string own = Spoil(input, e.Factor("use_annex"), "0");
    const std::size_t gamma_M2 = e.Factor("gamma_M2");
    for (const char* value : {"1e9", "1e308", "10.500000", "-1.250000"})
        Expect_Refused_Or_Same(*this, Refused(e, value, gamma_M2, value), Spoil(own, gamma_M2, value));
    // The bound itself is taken.
    const Program_Run run = Run_Input(Spoil(own, gamma_M2, "10.000000"));
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(Read_File(dir.file("B002_01.OLI")).find("Lochleibung γ╬\\M2╬r = 10.00\n"_rf), std::string::npos);
}

// A user annex is taken whole or not at all: a partial factor beyond the bound, a value that is not
// wholly a number, a file cut short inside a block or at a key. Each gives way to "Deutschland" with
// the line on standard error, and the report is that of "Deutschland" with that line at its head.
TEST_F(Damaged_Input, DamagedUserAnnexGivesWayToGermany) {
    const std::string annex = User_Annex();
    const std::string gamma = "1.500000";
    const std::size_t gamma_at = annex.find(gamma, annex.find("#EC3"));
    const auto with_gamma = [&](const std::string& value) {
        std::string text = annex;
        return text.replace(gamma_at, gamma.size(), value);
    };
    const long gamma_line = 1 + std::count(annex.begin(), annex.begin() + static_cast<long>(gamma_at), '\n');
    const std::string at_gamma = "#EC3, Zeile " + std::to_string(gamma_line) + ": Wert ";
    const std::size_t ec2 = annex.find("#EC2"), ec3 = annex.find("#EC3");
    // A file cut short ends on its last line.
    const auto ends = [](const std::string& text) {
        return ", Zeile " + std::to_string(1 + std::count(text.begin(), text.end(), '\n')) + ": Datei endet vorzeitig";
    };
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"γM2 1e9", with_gamma("1000000000.000000"), "EN 1993 γM2 = 1e+09"},
        {"γM2 1e308", with_gamma("1e308"), "EN 1993 γM2 = 1e+308"},
        {"decimal comma", with_gamma("1,5"), at_gamma + "\"1,5\""},
        {"word", with_gamma("abc"), at_gamma + "\"abc\""},
        {"trailing letters", with_gamma("1.5abc"), at_gamma + "\"1.5abc\""},
        {"hexadecimal", with_gamma("0x1.8p0"), at_gamma + "\"0x1.8p0\""},
        {"cut at 40 bytes", annex.substr(0, 40), "#EC0" + ends(annex.substr(0, 40))},
        {"cut inside #EC2", annex.substr(0, ec2 + 3),
         "Zeile " + std::to_string(1 + std::count(annex.begin(), annex.begin() + static_cast<long>(ec2), '\n')) +
             ": Block \"#EC\" unbekannt"},
        {"cut behind #EC2", annex.substr(0, ec2 + 5), "#EC2" + ends(annex.substr(0, ec2 + 5))},
        {"cut 20 bytes into #EC3", annex.substr(0, ec3 + 25), "#EC3" + ends(annex.substr(0, ec3 + 25))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Program_Run run = Run_With_User_Annex(c.text);
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, Refusal_Line(c.reason));
        // The report of "Deutschland" with the line in red at its head.
        const std::string sentence = To_Cp437(Refusal_Line(c.reason).substr(0, Refusal_Line(c.reason).size() - 1));
        std::string said = report;
        const std::string flags = "#LAYOUT setFlags 0x380\n";
        said.insert(said.find(flags) + flags.size(),
                    "\n#SHOWPARA\n0x0\n4\n-1\n ╬H╬{C 1 230 0 0}Nationaler Anhang╬{C 768}\n ╬{C 1 230 0 0}"_cp + sentence +
                        "╬{C 768} ╬{C 1 230 0 0}╬H!!╬{C 768}\n"_cp +
                        "#END_OF_TEXT\n0x1000\n2 0.3\n-1\n");
        EXPECT_EQ(Read_File(dir.file("B002_01.OLI")), said);
    }
    // Cut between two blocks, the file is whole but for the blocks behind the cut, which keep their
    // built-in values: taken, and said.
    const Program_Run cut = Run_With_User_Annex(annex.substr(0, ec2));
    EXPECT_EQ(cut.exit_code, 1);
    EXPECT_EQ(cut.err, "nationaler Anhang \"Büro\" unvollständig (" + dir.file("host/DRAM") +
                           "/NADS/1.NAD: #EC2, #EC3, #EC5, #EC6, #EC9 fehlen), für EN 1992, EN 1993, EN 1995, "
                           "EN 1996, EN 1999 die eingebauten Werte verwendet\n");
    EXPECT_NE(Read_File(dir.file("B002_01.OLI")).find("NA: Büro (benutzerdefiniert)"_cp), std::string::npos);
    // The file whole is taken: its γM2 of 1.50 is the report's.
    const Program_Run run = Run_With_User_Annex(annex);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "");
    const std::string taken = Read_File(dir.file("B002_01.OLI"));
    EXPECT_NE(taken.find("NA: Büro (benutzerdefiniert)"_cp), std::string::npos);
    EXPECT_NE(taken.find("Lochleibung γ╬\\M2╬r = 1.50\n"_rf), std::string::npos);
}

// The mark of a new position (version −1) stands alone: in front of blocks it is a damaged version,
// so that a single minus sign cannot turn a position into the example record. A stored strength,
// length or area of the fastener below zero is a damaged field.
TEST_F(Damaged_Input, NewPositionMarkBeforeBlocksAndNegativeFastenerValuesAreDamage) {
    const Example_Places e(input);
    const Case cases[] = {
        Refused(e, "-1 before the whole position", e.Version(), "-1"),
        Refused(e, "f_yb negative", e.Fastener("f_yb"), "-900.000000"),
        Refused(e, "f_ub negative", e.Fastener("f_ub"), "-1000.000000"),
        Refused(e, "A_s negative", e.Fastener("A_s"), "-244.800000"),
        Refused(e, "d negative", e.Fastener("d"), "-20.000000"),
    };
    for (const Case& c : cases) Expect_Refused_Or_Same(*this, c);
    // −1 before a file cut after its switch line, and before the annex section alone: the first is
    // damaged, the second a new position with its annex.
    const std::string cut = " -1\n 1 1 0 0 0 0 1 0\n";
    Expect_Refused_Or_Same(*this, {"-1 before the switch line", 0, "", std::pair{1, "-1"}}, cut);
    const Program_Run run = Run_Input(" -1\n\n\nACTIV_NADNAME\n«Deutschland»\n"_cp);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "");
    EXPECT_NE(Read_File(dir.file("B002_01.OLI")).find("#CONTENTS"), std::string::npos);
}

// Remarks written in UTF-8 are taken in code page 437; remarks with a character that it lacks, or
// with a NUL byte or another control character, are a damaged field; the print list's escape byte
// in them is written as the plain "+". A plate's own designation alike. A file beyond the size limit
// is refused with the reason.
TEST_F(Damaged_Input, RemarksInUtf8AndFilesBeyondTheLimit) {
    const Example_Places e(input);
    // The remarks' length (0) and the text behind it.
    const std::size_t remarks = e.Print("remarks");
    const int line = e.Line(remarks);
    // "Stütze~Nord" is 12 bytes in UTF-8, "100~€" 7.
    const Program_Run utf8 = Run_Input(Spoil(input, remarks, "12 Stütze~Nord"));
    EXPECT_EQ(utf8.exit_code, 1);
    EXPECT_EQ(utf8.err, "");
    const std::string with_remarks = Read_File(dir.file("B002_01.OLI"));
    EXPECT_NE(with_remarks.find("╬HVorbemerkungen\n"_cp), std::string::npos);
    EXPECT_NE(with_remarks.find("Stütze Nord\n"_cp), std::string::npos);
    const Case cases[] = {
        {"remarks with a character CP437 lacks", remarks, "7 100~€", std::pair{line, "100~€"}},
        {"remarks with a NUL byte", remarks, std::string("3 a\0b", 5), std::pair{line, "a\\x00b"}},
        // BEL and ESC have no place in a report either.
        {"remarks with a BEL", remarks, "3 a\ab", std::pair{line, "a\\x07b"}},
        {"remarks with an ESC", remarks, "3 a\x1B" "b", std::pair{line, "a\\x1Bb"}},
    };
    for (const Case& c : cases) Expect_Refused_Or_Same(*this, c);
    // The print list's escape byte begins no markup: it stands as "+" (its plain form).
    const Program_Run markup = Run_Input(Spoil(input, remarks, "18 rot~\xCE{C~1~230~0~0}"));
    EXPECT_EQ(markup.exit_code, 1);
    EXPECT_EQ(markup.err, "");
    const std::string marked = Read_File(dir.file("B002_01.OLI"));
    EXPECT_NE(marked.find(" rot +{C 1 230 0 0}\n"), std::string::npos) << marked.substr(0, 1500);

    // A plate's own designation (plate 1 of the bolted connection) is the user's text as well.
    const std::size_t designation = e.Plate_1_Material("designation");
    const Program_Run designated = Run_Input(Spoil(input, designation, "Blech\xCE{C~1~255~255~255}"));
    EXPECT_EQ(designated.exit_code, 1);
    EXPECT_NE(Read_File(dir.file("B002_01.OLI")).find("(Blech+{C 1 255 255 255})"), std::string::npos);
    Expect_Refused_Or_Same(*this, {"designation with an ESC", designation, "a\x1B" "b",
                                   std::pair{e.Line(designation), "a\\x1Bb"}});

    std::string large = input;
    large.resize(Text_File_Limit + 1, ' ');
    const Program_Run run = Run_Input(large);
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.err, "Lesefehler: B002_01.INP, größer als 16 MB\n");
    EXPECT_EQ(Read_File(dir.file("B002_01.OLI")), Old_Report);
}
