#include "app/connection_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec2_block.h"
#include "app/input_file_head.h"
#include "checks/check_context_support.h"
#include "common/field_table_checks.h"
#include "common/run_state.h"
#include "frame/code_edition.h"
#include "checks/record_field_tables.h"
#include "checks/weld_record.h"
#include "frame/frame_field_tables.h"
#include "platform/host/host_library.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

std::string Written(const Connection_Record& record) {
    return Capture_Output([&](FILE* s) { EXPECT_EQ(Write_Input_File(s, &record), 0); });
}

// Records live in static storage: a fresh record is zero, as the reset of its print settings needs.

// The default record as the file holds it.
std::string Default_File() {
    static Connection_Record R{};
    Default_Connection_Record(&R);
    return Written(R);
}

// Reads the bytes into the record. Result of the reader.
int Read_Bytes(const std::string& bytes, Connection_Record& R) {
    Text_Source in(bytes);
    return Read_Input_File(in.cursor, &R);
}

// The file without its first two lines (version and switch line).
std::string Blocks_Of(const std::string& file) {
    const std::size_t first = file.find('\n');
    return file.substr(file.find('\n', first + 1) + 1);
}

}  // namespace

TEST(Connection_Record, EmptyRecordHasAllTypesActiveAndNoVerification) {
    Set_Code_Edition(Code_Edition_2025);
    static Connection_Record R{};
    Init_Connection_Record(&R);
    EXPECT_EQ(R.Code_Edition, 0);
    EXPECT_EQ(Current_Code_Edition, Code_Edition_2025);   // the current edition is not touched
    EXPECT_EQ(R.factors.use_annex, 1);
    EXPECT_EQ(R.bolted_active + R.welded_active + R.tension_active + R.compression_active, 4);
    EXPECT_EQ(R.verification, 0);
    EXPECT_EQ(R.uniform_steel, 0);
    EXPECT_EQ(R.U_max, 0.0);
    EXPECT_EQ(Written(R).substr(0, 20), " 1\n 0 1 1 1 1 0 0 0\n");
}

TEST(Connection_Record, DefaultRecordHoldsTheExamplePosition) {
    Set_Code_Edition(Code_Edition_2010);
    static Connection_Record R{};
    Default_Connection_Record(&R);
    EXPECT_EQ(Current_Code_Edition, Code_Edition_2025);
    EXPECT_EQ(Written(R).substr(0, 20), " 1\n 1 1 1 1 1 0 1 0\n");
    EXPECT_EQ(R.bolted.plate_1.t, 10.0);
    EXPECT_EQ(R.bolted.plate_2.t, 16.0);
    EXPECT_EQ(R.bolted.Tension_Category, Tension_Category_E);
    EXPECT_EQ(R.bolted.e_11, 50.0);
    EXPECT_EQ(R.bolted.e_12, 40.0);
    EXPECT_EQ(R.bolted.e_21, 30.0);
    EXPECT_EQ(R.bolted.e_22, 30.0);
    EXPECT_EQ(R.bolted.p_1, 70.0);
    EXPECT_EQ(R.bolted.p_2, 80.0);
    EXPECT_EQ(R.welded.flags, 40);
    EXPECT_EQ(R.welded.side, Weld_Two_Sided);
    EXPECT_EQ(R.tension.single_row, 1);
    EXPECT_EQ(R.tension.flange.t, 20.0);
    EXPECT_EQ(R.tension.flange.l, 140.0);
    EXPECT_EQ(R.compression.plate.t, 20.0);
    EXPECT_EQ(R.compression.plate.b, 250.0);
    EXPECT_EQ(R.compression.plate.l, 400.0);
    EXPECT_EQ(R.compression.c1, 40.0);
    EXPECT_EQ(R.compression.t_s, 10.0);
    EXPECT_EQ(R.compression.b_s, 250.0);
}

// The material readers derive the table strengths of every plate, so the first reading completes
// the file; from then on writing and reading reproduce it byte for byte.
std::string Read_Back_File() {
    static Connection_Record R{};
    EXPECT_EQ(Read_Bytes(Default_File(), R), 0);
    return Written(R);
}

// The context of every check of the position: the record's switches, its factors, its edition and
// γc of the active annex, whatever edition the process holds, and the road: input errors said in
// boxes on the window road only.
TEST(Position_Check_Context, FromTheRecordAndTheActiveAnnex) {
    static Connection_Record R{};
    Init_Connection_Record(&R);
    R.uniform_steel = 1;
    R.verification = 1;
    NAD_Get_EC2()->gamma_c[0] = 1.35;
    for (const int batch : {0, 1})
        for (const int edition : {Code_Edition_2010, Code_Edition_2025}) {
            R.Code_Edition = edition;
            Set_Code_Edition(edition == Code_Edition_2010 ? Code_Edition_2025 : Code_Edition_2010);
            Refresh_Mode = batch;
            Check_Context expected;
            expected.uniform_steel = 1;
            expected.verification = 1;
            expected.summary = 1;
            expected.factors = &R.factors;
            expected.edition = edition;
            expected.gamma_c = 1.35;
            expected.messages = batch ? 0 : 1;
            EXPECT_EQ(Context_Differences(Position_Check_Context(R), expected), "") << edition << " batch " << batch;
        }
    Refresh_Mode = 0;
    R.uniform_steel = R.verification = 0;
    const Check_Context off = Position_Check_Context(R);
    EXPECT_EQ(off.uniform_steel, 0);
    EXPECT_EQ(off.verification, 0);
}

TEST(Connection_Record, DefaultRecordSurvivesWriteAndRead) {
    const std::string file = Read_Back_File();
    static Connection_Record R{};
    ASSERT_EQ(Read_Bytes(file, R), 0);
    EXPECT_EQ(R.Code_Edition, Code_Edition_2025);
    EXPECT_EQ(R.verification, 1);
    EXPECT_EQ(R.bolted.p_2, 80.0);
    EXPECT_EQ(R.welded.plate2.t, 16.0);
    EXPECT_EQ(R.tension.m_1, 25.0);
    EXPECT_EQ(R.compression.b_s, 250.0);
    EXPECT_EQ(Written(R), file);
}

TEST(Connection_Record, NegativeVersionGivesTheDefaultRecord) {
    static Connection_Record R{};
    EXPECT_EQ(Read_Bytes(" -1\nACTIV_NADNAME\n", R), 0);
    EXPECT_EQ(Written(R), Default_File());
    // Only −1 marks the example record: a lower version is a damaged number.
    EXPECT_EQ(Read_Bytes(" -2\nACTIV_NADNAME\n", R), 1);
    // −1 holds no blocks: in front of a whole position, or of its switch line, it is damaged.
    EXPECT_EQ(Read_Bytes(" -1" + Default_File().substr(2), R), 1);
    EXPECT_EQ(Read_Bytes(" -1\n 1 1 1 1 1 0 1 0\n", R), 1);
    EXPECT_EQ(Read_Bytes(" -1\n", R), 0);
    EXPECT_EQ(Read_Bytes(" -2147483648\nACTIV_NADNAME\n", R), 1);
}

TEST(Connection_Record, VersionZeroHasSevenSwitchesAndPrintsIntermediateResults) {
    static Connection_Record D{};
    Default_Connection_Record(&D);
    D.print.intermediate_results = 0;
    D.print.explanatory_sketches = 0;
    D.tension_active = 0;
    Set_Code_Edition(Code_Edition_2010);
    static Connection_Record R{};
    ASSERT_EQ(Read_Bytes(" 0\n 1 1 0 1 0 1 0\n" + Blocks_Of(Written(D)), R), 0);
    EXPECT_EQ(R.Code_Edition, 0);
    EXPECT_EQ(Current_Code_Edition, Code_Edition_2010);
    EXPECT_EQ(R.tension_active, 0);
    EXPECT_EQ(R.verification, 1);
    EXPECT_EQ(R.print.intermediate_results, 1);
    EXPECT_EQ(R.print.explanatory_sketches, 1);
}

TEST(Connection_Record, FileVersionsNewerThanTheProgramAreRefusedExceptNineThousandNineHundredNinetyNine) {
    Expect_Next_Version_Refused(Default_File(), Input_File_Version, [](Text_Cursor& c) {
        static Connection_Record R{};
        return Read_Input_File(c, &R);
    });
    const std::string rest = " 1 1 1 1 1 0 1 0\n" + Blocks_Of(Default_File());
    struct Case {
        const char* version;
        int result;
    };
    // A version beyond the range of int is refused, never taken modulo 2^32 (to 1 or to 9999).
    for (const Case c : {Case{" 9999\n", 0}, Case{" 10000\n", 1}, Case{" 12000\n", 1}, Case{" 2\n", 1},
                         Case{" 9998\n", 1}, Case{" 4294967297\n", 1}, Case{" 4294977295\n", 1}}) {
        static Connection_Record R{};
        EXPECT_EQ(Read_Bytes(c.version + rest, R), c.result) << c.version;
    }
}

TEST(Connection_Record, StoredCopySwitchReadsAndWritesAsZero) {
    const std::string blocks = Blocks_Of(Read_Back_File());
    static Connection_Record R{};
    ASSERT_EQ(Read_Bytes(" 1\n 1 1 1 1 1 1 1 0\n" + blocks, R), 0);
    EXPECT_EQ(R.copy_materials, 0);
    EXPECT_EQ(Written(R), Read_Back_File());
    // A failed read leaves it 0 as well.
    ASSERT_EQ(Read_Bytes(" 1\n 1 1 1 1 1 1 1 0\n 3\n", R), 1);
    EXPECT_EQ(R.copy_materials, 0);
}

TEST(Connection_Record, FileCutShortAnywhereFailsTheRead) {
    const std::string file = Default_File();
    // Cuts inside the version, the switch line and each of the seven blocks.
    for (std::size_t cut : {std::size_t{0}, std::size_t{4}, std::size_t{12}, file.size() / 8, file.size() / 4,
                            file.size() / 2, file.size() * 3 / 4, file.size() - 40, file.size() - 4}) {
        static Connection_Record R{};
        EXPECT_EQ(Read_Bytes(file.substr(0, cut), R), 1) << "cut at " << cut;
    }
    static Connection_Record R{};
    EXPECT_EQ(Read_Bytes("Unsinn\n", R), 1);
    EXPECT_EQ(Read_Bytes(" 1\n 1 1 1\n", R), 1);
}

TEST(Connection_Record, NumberThatIsNotFiniteInAnyBlockFailsTheRead) {
    // A real field of every block of the example file, found by its row in its block's field table
    // (a field of a sub-block by the sub-block's row in its block first).
    static Connection_Record R{};
    Default_Connection_Record(&R);
    const std::string file = Written(R);
    const auto block_at = [&](const std::function<void(FILE*)>& write) { return file.find(Capture_Output(write)); };
    const std::size_t factors = block_at([](FILE* f) { Write_Safety_Factors(f, &R.factors); });
    const std::size_t uniform = block_at([](FILE* f) { Write_Plate_Material(f, &R.uniform_material); });
    const std::size_t bolted = block_at([](FILE* f) { Write_Bolt_Connection(f, &R.bolted); });
    const std::size_t welded = block_at([](FILE* f) { Write_Weld_Connection(f, &R.welded); });
    const std::size_t tension = block_at([](FILE* f) { Write_T_Stub_Tension(f, &R.tension); });
    const std::size_t compression = block_at([](FILE* f) { Write_T_Stub_Compression(f, &R.compression); });
    const std::size_t print = block_at([](FILE* f) { Write_Print_Settings(f, &R.print); });
    const auto bolt_row = [&](const char* name) { return Field_Token_At(file, bolted, Bolt_Block_Field_Table(), R.bolted, name); };
    const auto weld_row = [&](const char* name) { return Field_Token_At(file, welded, Weld_Connection_Block_Field_Table(), R.welded, name); };
    const auto tension_row = [&](const char* name) {
        return Field_Token_At(file, tension, T_Stub_Tension_Block_Field_Table(), R.tension, name);
    };
    const auto compression_row = [&](const char* name) {
        return Field_Token_At(file, compression, T_Stub_Compression_Block_Field_Table(), R.compression, name);
    };
    struct Field {
        const char* name;
        std::size_t at;   // where its token stands in the file
    };
    const Field fields[] = {
        {"partial factor γM2", Field_Token_At(file, factors, Safety_Factors_Block_Field_Table(), R.factors, "gamma_M2")},
        {"uniform steel E", Field_Token_At(file, uniform, Plate_Material_Block_Field_Table(), R.uniform_material, "E")},
        {"bolt strength f_ub", Field_Token_At(file, bolt_row("fastener"), Fastener_Block_Field_Table(), R.bolted.fastener, "f_ub")},
        {"bolted plate t", Field_Token_At(file, bolt_row("plate_1"), Plate_Block_Field_Table(), R.bolted.plate_1, "t")},
        {"bolt shear force F_v,Ed", bolt_row("F_v_Ed")},
        {"edge distance e_12", bolt_row("e_12")},
        {"weld throat a", Field_Token_At(file, weld_row("weld"), Weld_Block_Field_Table(), R.welded.weld, "a")},
        {"filler strength f_u", Field_Token_At(file, weld_row("weld"), Weld_Block_Field_Table(), R.welded.weld, "f_u_FM")},
        {"T-stub distance e", Field_Token_At(file, tension_row("parameters"), T_Stub_Parameter_Field_Table(), R.tension, "e")},
        {"T-stub flange t", Field_Token_At(file, tension_row("flange"), Plate_Block_Field_Table(), R.tension.flange, "t")},
        {"base plate width", Field_Token_At(file, compression_row("plate"), Plate_Block_Field_Table(), R.compression.plate, "b")},
        {"concrete f_ck", compression_row("f_ck")},
        {"concrete modulus", Field_Token_At(file, compression_row("concrete"), Plate_Material_Block_Field_Table(), R.compression.concrete, "E")},
        {"print tolerance", Field_Token_At(file, print, Print_Settings_Block_Field_Table(), R.print, "tolerance_percent")},
    };
    for (const Field& f : fields) {
        ASSERT_NE(f.at, std::string::npos) << f.name;
        const std::size_t length = file.find_first_of(" \n", f.at) - f.at;
        const std::string value = file.substr(f.at, length);
        ASSERT_NE(value.find('.'), std::string::npos) << f.name << ": " << value;
        const std::string line = std::to_string(Text_Line_Of(file, f.at));
        for (const char* word : {"nan", "inf", "-inf", "1e999"}) {
            std::string spoilt = file;
            spoilt.replace(f.at, length, word);
            Text_Source in(spoilt);
            EXPECT_EQ(Read_Input_File(in.cursor, &R), 1) << f.name << " = " << word;
            EXPECT_EQ(Refusal_Text(in.cursor), "Zeile " + line + ": Wert \"" + word + "\"") << f.name;
        }
    }
}

TEST(Connection_Record, FirstFailingBlockEndsTheRead) {
    // A newer safety-factor block: the read stops there, so the bolted block behind it is never read
    // and the connection keeps its empty state.
    std::string file = Default_File();
    const std::string own = " " + std::to_string(Safety_Factors_Block_Version) + "\n";
    const std::size_t factors = file.find(own, 20);
    ASSERT_EQ(factors, 20u);
    file.replace(factors, own.size(), " " + std::to_string(Safety_Factors_Block_Version + 1) + "\n");
    static Connection_Record R{};
    EXPECT_EQ(Read_Bytes(file, R), 1);
    EXPECT_EQ(R.bolted.plate_1.t, 0.0);
}

TEST(Connection_Record, WriteFailsOnAFullDevice) {
    FILE* full = std::fopen("/dev/full", "w");
    if (!full) GTEST_SKIP() << "no /dev/full";
    std::setvbuf(full, nullptr, _IONBF, 0);
    static Connection_Record R{};
    Default_Connection_Record(&R);
    EXPECT_EQ(Write_Input_File(full, &R), 1);
    std::fclose(full);
}

TEST(Input_Head_Fields, EachFieldTravelsAtEveryVersion) {
    static Connection_Record fresh{};
    Init_Connection_Record(&fresh);
    Expect_Fields_Travel_At_Every_Version(Input_Head_Field_Table(), fresh, Input_File_Version);
}

// The notices of old blocks (a bolted block of version 0 whose t2 is halved, a welded block of
// version 4 whose line forces are doubled) are shown by the loader as each block is read: on the
// window road as message boxes, the bolted one only while the bolted connection is active; the batch
// road reads the same values without a box.
TEST(Read_Input_File, NoticesOfOldBlocksAreBoxesOnTheWindowRoadOnly) {
    static Connection_Record R{};
    Default_Connection_Record(&R);
    R.bolted.shear_planes = 2;
    R.bolted.plate_2.t = 20.0;
    const std::string file = Written(R);

    // The bolted block as version 0 wrote it: no line of later fields.
    const std::string bolted = Capture_Output([&](FILE* s) { EXPECT_EQ(Write_Bolt_Connection(s, &R.bolted), 0); });
    std::string bolted_0 = " 0\n" + bolted.substr(bolted.find('\n') + 1);
    bolted_0.erase(bolted_0.rfind('\n', bolted_0.size() - 2) + 1);
    // The welded block of version 4: two-sided (stored as 1), line forces of one weld.
    const std::string welded =
        Capture_Output([&](FILE* s) { EXPECT_EQ(Write_Weld_Connection(s, &R.welded), 0); });
    const std::string forces = " 40 1 0 0 0 0 1000 0 0 0 0 0 0 0 1 0 0\n";
    const std::string welded_4 = " 4\n" + welded.substr(welded.find('\n') + 1, welded.rfind('\n', welded.size() - 2) -
                                                                                  welded.find('\n')) +
                                 forces;
    std::string old = file;
    ASSERT_NE(old.find(bolted), std::string::npos);
    old.replace(old.find(bolted), bolted.size(), bolted_0);
    ASSERT_NE(old.find(welded), std::string::npos);
    old.replace(old.find(welded), welded.size(), welded_4);

    const std::string bolt_notice =
        "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
        "Änderung in der Eingabe der Dicke von Blech 2:\n"
        "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert"_cp;
    const std::string weld_notice =
        "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp;
    std::string inactive = old;
    inactive.replace(inactive.find("\n 1 1 1 1 1 0 1 0\n"), 18, "\n 1 0 1 1 1 0 1 0\n");
    struct Case {
        const std::string* file;
        int refresh;
        std::vector<std::string> boxes;
    };
    const Case cases[] = {
        {&old, 0, {bolt_notice, weld_notice}},
        {&old, 1, {}},                          // batch road
        {&inactive, 0, {weld_notice}},          // the bolted connection inactive
    };
    for (const Case& k : cases) {
        Refresh_Mode = k.refresh;
        Clear_Host_Message_History();
        static Connection_Record read{};
        ASSERT_EQ(Read_Bytes(*k.file, read), 0) << k.refresh;
        EXPECT_EQ(Host_Message_History(), k.boxes) << k.refresh;
        EXPECT_DOUBLE_EQ(read.bolted.plate_2.t, 10.0);
        EXPECT_DOUBLE_EQ(read.welded.F_sigma_perp, 2000.0);
    }
    Refresh_Mode = 0;
}
