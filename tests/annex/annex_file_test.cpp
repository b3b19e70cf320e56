// The annex file: its format, the reader that finds every block by its key, and the loader that
// completes a record from the file of a list entry.
#include "annex/annex_file.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "annex/annex_field_tables.h"
#include "annex/annex_test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

// An annex whose every block differs from the built-in values somewhere.
std::unique_ptr<NAD_Record> Changed_Record() {
    // The name passed here is replaced at once by its CP437 form, which is the form the file
    // holds. Country type 4 and variant 2 come back through the header.
    auto r = Default_Record(4, "Prüfanhang", 2);
    NAD_Set_Record_Name(r.get(), To_Cp437("Prüfanhang").c_str());
    // Each block gets one change, and EN 1993 gets one in each of its two records. A block that is
    // lost, or read into the wrong fields, therefore shows as a mismatch.
    r->ec0.building_gamma[0][0][0] = 1.4;
    r->ec0.building_psi[6][3] = 0.25;
    r->ec0.rail_a[2] = 0.55;
    r->ec2.gamma_c[0] = 1.45;
    r->ec2.alpha_cc = 0.85;
    r->ec2.v_min_form = 1;
    r->ec2.bridge_gamma_c[3] = 1.3;
    r->ec2.gamma_M_fi = 1.0;
    r->ec3.ec3_1.gamma_M1 = 1.1;
    r->ec3.ec3_8.gamma_Mu = 1.25;
    r->ec5.gamma_M_solid = 1.35;
    r->ec5.k_mod[4][2] = 0.95;
    r->ec5.na7_switch = 1;
    r->ec6.gamma_M_accidental = 1.3;
    r->ec9.gamma_M1 = 1.2;
    r->ec9.C = 1.1;
    return r;
}

// Reading starts from the standard record, so any value the file fails to supply stays standard. A
// successful read returns 0.
std::unique_ptr<NAD_Record> Read_Back(const std::string& text) {
    auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    Text_Source s(text);
    EXPECT_EQ(NAD_Read_File(s, r.get()), 0);
    return r;
}

// The text of the file without the block of the key.
std::string Without_Block(const std::string& text, const std::string& key) {
    // A block starts at "\n\n" + key + "\n" and runs to the next "\n\n#EC". For #EC9, the last
    // block, end is npos and the text is cut at start. The key must be present.
    const std::size_t start = text.find("\n\n" + key + "\n");
    const std::size_t end = text.find("\n\n#EC", start + 2);
    return text.substr(0, start) + (end == std::string::npos ? "" : text.substr(end));
}

}  // namespace

TEST(AnnexFile, HeaderAndBlocksInTheirOrder) {
    // The header is "NAD/Version 1", an empty line, then " country «name» variant", and two empty
    // lines before #EC0.
    const std::string text = Annex_Text(*Default_Record(5, To_Cp437("Prüfanhang").c_str(), 0));
    const std::string head = To_Cp437("NAD/Version 1\n\n 5 «Prüfanhang» 0\n\n\n#EC0\n 1.35 1.00\n");
    EXPECT_EQ(text.substr(0, head.size()), head);
    // Each key must be found after the previous one, so the writer's order is EC0, EC2, EC3, EC5,
    // EC6, EC9.
    std::size_t last = 0;
    for (const char* key : {"\n\n#EC0\n", "\n\n#EC2\n", "\n\n#EC3\n", "\n\n#EC5\n", "\n\n#EC6\n", "\n\n#EC9\n"}) {
        const std::size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, last) << key;
        last = at;
    }
    // The EN 1993-1-1 record follows its title line, and its factors are written with six
    // decimals.
    EXPECT_NE(text.find("\n\n#EC3\n EC3-1 Parameter\n 5 1.000000 1.000000 1.250000"), std::string::npos);
    EXPECT_NE(text.find(" 0.50\n\n#EC2\n 2 2 2 2"), std::string::npos);  // the EN 1990 block ends without a line end
    const std::string tail =
        "\n\n#EC6\n 1\n 0\n 1.500000 1.500000 1.500000 1.000000\n"
        "\n\n#EC9\n 5\n 0\n 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000 1.200000"
        " 1.100000\n";
    // The text ends with the EC6 and EC9 blocks. Each has a version line, a variant line and a
    // line of factors, and the file ends with a line end.
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(AnnexFile, WriteReadRoundTrip) {
    const auto written = Changed_Record();
    // Country type, variant and name come back from the header line.
    const auto r = Read_Back(Annex_Text(*written));
    EXPECT_EQ(r->country_type, 4);
    EXPECT_EQ(r->variant, 2);
    EXPECT_STREQ(r->name, To_Cp437("Prüfanhang").c_str());
    EXPECT_DOUBLE_EQ(r->ec0.building_gamma[0][0][0], 1.4);
    EXPECT_DOUBLE_EQ(r->ec0.building_psi[6][3], 0.25);
    EXPECT_DOUBLE_EQ(r->ec0.rail_a[2], 0.55);
    // The block versions were not set by the test; the writer puts them in the file, and the
    // reader takes them back.
    EXPECT_EQ(r->ec0.version, 5);
    EXPECT_DOUBLE_EQ(r->ec2.gamma_c[0], 1.45);
    EXPECT_DOUBLE_EQ(r->ec2.alpha_cc, 0.85);
    EXPECT_EQ(r->ec2.v_min_form, 1);
    EXPECT_DOUBLE_EQ(r->ec2.bridge_gamma_c[3], 1.3);
    EXPECT_EQ(r->ec2.version, 20);
    // The Compare functions give 0 for equal blocks. They cover every field, not only the sampled
    // ones above.
    EXPECT_EQ(NAD_Compare_EC2(&r->ec2, &written->ec2), 0);
    EXPECT_DOUBLE_EQ(r->ec3.ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r->ec3.ec3_8.gamma_Mu, 1.25);
    EXPECT_DOUBLE_EQ(r->ec5.gamma_M_solid, 1.35);
    EXPECT_DOUBLE_EQ(r->ec5.k_mod[4][2], 0.95);
    EXPECT_EQ(r->ec5.na7_switch, 1);
    EXPECT_EQ(NAD_Compare_EC5(&r->ec5, &written->ec5), 0);
    EXPECT_DOUBLE_EQ(r->ec6.gamma_M_accidental, 1.3);
    EXPECT_DOUBLE_EQ(r->ec9.gamma_M1, 1.2);
    EXPECT_DOUBLE_EQ(r->ec9.C, 1.1);
    // Written again, the record gives the same file.
    EXPECT_EQ(Annex_Text(*r), Annex_Text(*written));
}

TEST(AnnexFile, EveryValueOfTheMasonryTimberAluminiumAndActionBlocksSurvivesTheFile) {
    // Every field of these four blocks gets its own value, so two swapped fields or a dropped
    // field would show.
    auto written = Default_Record(4, "Rundlauf", 2);
    Set_Distinct_Values(&written->ec0);
    Set_Distinct_Values(&written->ec5);
    Set_Distinct_Values(&written->ec6);
    Set_Distinct_Values(&written->ec9);
    const std::string text = Annex_Text(*written);
    const auto r = Read_Back(text);
    EXPECT_EQ(NAD_Compare_EC0(&r->ec0, &written->ec0), 0);
    EXPECT_EQ(NAD_Compare_EC5(&r->ec5, &written->ec5), 0);
    // The EC6 and EC9 checks use Equal functions, which give 1 for equal, unlike the Compare
    // functions, which give 0.
    EXPECT_EQ(NAD_Equal_EC6(&r->ec6, &written->ec6), 1);
    EXPECT_EQ(NAD_Equal_EC9(&r->ec9, &written->ec9), 1);
    // These two fields are also checked directly, besides the block comparison.
    EXPECT_EQ(r->ec5.further_switch, written->ec5.further_switch);
    EXPECT_DOUBLE_EQ(r->ec5.gamma_M_fire, written->ec5.gamma_M_fire);
    // The rewritten record must give the same text byte for byte.
    EXPECT_EQ(Annex_Text(*r), text);
}

TEST(AnnexFile, MissingBlockKeepsItsDefaults) {
    const std::string text = Without_Block(Annex_Text(*Changed_Record()), "#EC9");
    ASSERT_EQ(text.find("#EC9"), std::string::npos);
    const auto r = Read_Back(text);
    // 1.1 and 1.2 are the standard record's EC9 values. The 1.2 and 1.1 that Changed_Record set
    // were in the removed block.
    EXPECT_DOUBLE_EQ(r->ec9.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(r->ec9.C, 1.2);
    EXPECT_DOUBLE_EQ(r->ec3.ec3_1.gamma_M1, 1.1);  // the other blocks are read
}

TEST(AnnexFile, BlocksInAnyOrderReadTheSame) {
    const std::string text = Annex_Text(*Changed_Record());
    const std::size_t ec9 = text.find("\n\n#EC9\n");
    const std::size_t ec0 = text.find("\n\n#EC0\n");
    // The text becomes: everything before #EC0, then #EC9 to the end, then #EC0 up to #EC9.
    // Because #EC9 is last, it now comes first. Writing the record back must still restore the
    // writer's order.
    const std::string reordered = text.substr(0, ec0) + text.substr(ec9) + text.substr(ec0, ec9 - ec0);
    EXPECT_EQ(Annex_Text(*Read_Back(reordered)), text);
}

TEST(AnnexFile, LineEndsWithCarriageReturnReadTheSame) {
    std::string text = Annex_Text(*Changed_Record());
    std::string crlf;
    // Every line end becomes "\r\n", empty lines included.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Annex_Text(*Read_Back(crlf)), text);
}

TEST(AnnexFile, FileMustBeginWithTheVersionLine) {
    // The three cases are a line end before the version line, "NAD Version" without the slash, and
    // an empty file. Each returns 1 and leaves the record untouched.
    for (const std::string& text : {std::string("\nNAD/Version 1\n 4 «X» 1\n"), std::string("NAD Version 1\n"),
                                   std::string("")}) {
        auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
        Text_Source s(To_Cp437(text));
        EXPECT_EQ(NAD_Read_File(s, r.get()), 1);
        EXPECT_EQ(r->country_type, NAD_Country_Standard);
        EXPECT_STREQ(r->name, "EC-Standard");
        EXPECT_EQ(r->variant, 0);
    }
}

TEST(AnnexFile, LongNameIsCutToTheNameField) {
    // Eighty N are kept to 27 characters. The variant after the long name is still read as 1, so
    // cutting the name does not shift what follows.
    const std::string long_name(80, 'N');
    const auto r = Read_Back("NAD/Version 1\n\n 4 " + To_Cp437("«" + long_name + "»") + " 1\n");
    EXPECT_EQ(std::string(r->name), long_name.substr(0, 27));
    EXPECT_EQ(r->variant, 1);
}

TEST(AnnexFile, LoaderCompletesTheRecordFromItsFile) {
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    // The record is stored as entry 3. Loading with number 3 and no name reads NADS/3.NAD under
    // the dram folder.
    Write_Annex_File(f.dram + "/NADS/3.NAD", *Changed_Record());
    auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    ASSERT_EQ(NAD_Load_Annex_File(3, nullptr, r.get()), 0);
    // user_flag 1 marks a record read from a user file. The header's variant 2 is set in every
    // block, and ec1.kind is 2 here, against 1 after the load of "Standard" below.
    EXPECT_EQ(r->user_flag, 1);
    EXPECT_EQ(r->ec2.variant, 2);
    EXPECT_EQ(r->ec3.variant, 2);
    EXPECT_EQ(r->ec5.variant, 2);
    EXPECT_EQ(r->ec6.variant, 2);
    EXPECT_EQ(r->ec9.variant, 2);
    EXPECT_EQ(r->ec1.kind, 2);

    // With number 0 the name is used, so the file read is "Standard.NAD" in the data folder.
    // user_flag goes back to 0.
    Write_Annex_File(f.data_file("Standard.NAD"), *Default_Record(NAD_Country_Standard, NAD_Name_Standard, 0));
    ASSERT_EQ(NAD_Load_Annex_File(0, "Standard", r.get()), 0);
    EXPECT_EQ(r->user_flag, 0);
    EXPECT_EQ(r->ec3.variant, 0);
    EXPECT_EQ(r->ec1.kind, 1);
    EXPECT_STREQ(r->name, NAD_Name_Standard);
}

TEST(AnnexFile, LoaderRefusesAFileWithAValueThatIsNotWhollyANumber) {
    // The first decimal number of every block, written with a decimal comma, as a word, with
    // trailing letters, in hexadecimal, or as a value that is not finite: the file is refused whole,
    // the reason names the block, the line and the value, and the record keeps what it held, the
    // values read before the bad one included.
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    const std::string text = Annex_Text(*Changed_Record());
    for (const char* key : {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"})
        for (const char* word : {"1,5", "abc", "1.5abc", "0x1.8p0", "nan", "inf", "-inf", "1e999"}) {
            SCOPED_TRACE(std::string(key) + " " + word);
            // The first '.' after the key lies in the block's first decimal number. start and end
            // take the whole number, bounded by a space or line end, and the word replaces it.
            const std::size_t block = text.find(std::string("\n") + key + "\n");
            ASSERT_NE(block, std::string::npos);
            const std::size_t point = text.find('.', block);
            const std::size_t start = text.find_last_of(" \n", point) + 1;
            const std::size_t end = text.find_first_of(" \n", point);
            std::string spoilt = text;
            spoilt.replace(start, end - start, word);
            Write_File(f.dram + "/NADS/1.NAD", spoilt);
            auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
            EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 1);
            EXPECT_EQ(NAD_Last_Refusal().path, f.dram + "/NADS/1.NAD");
            // The line is one plus the line ends before start. The words hold no line end, so the
            // count is the same in the spoilt text.
            const long line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(start), '\n');
            EXPECT_EQ(NAD_Last_Refusal().reason,
                      std::string(key) + ", Zeile " + std::to_string(line) + ": Wert \"" + word + "\"");
            // The whole record is compared through its written text. Blocks read before the bad
            // value must not have reached it either.
            EXPECT_EQ(Annex_Text(*r), Annex_Text(*Default_Record(NAD_Country_Standard, "EC-Standard", 0)));
            EXPECT_EQ(r->user_flag, 0);   // as it was: not marked as read from a user file
        }
    // The same file whole is taken, and a load that refuses nothing leaves no refusal behind.
    Write_File(f.dram + "/NADS/1.NAD", text);
    auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 0);
    EXPECT_EQ(NAD_Last_Refusal().path, "");
    EXPECT_EQ(NAD_Last_Refusal().reason, "");
}

TEST(AnnexFile, FileWithoutABlockIsTakenAndTheBlockKeepsItsValues) {
    // A file that is whole but lacks a block: the block keeps what the record held (here the
    // built-in values), the file's other blocks are read, and the refusal names the missing block. A
    // file without any block is refused. (A user annex: a built-in annex's file must name its own
    // annex in its header.)
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    const auto changed = Changed_Record();
    const std::string text = Annex_Text(*changed);
    const struct {
        const char* key;
        const char* standard;
    } blocks[] = {{"#EC0", "EN 1990"}, {"#EC2", "EN 1992"}, {"#EC3", "EN 1993"},
                  {"#EC5", "EN 1995"}, {"#EC6", "EN 1996"}, {"#EC9", "EN 1999"}};
    // Each block is left out in turn. The load still returns 0, with the path set and no reason,
    // and the one missing block is named by key and standard.
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.key);
        Write_File(f.dram + "/NADS/1.NAD", Without_Block(text, b.key));
        auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
        EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 0);
        EXPECT_EQ(NAD_Last_Refusal().path, f.dram + "/NADS/1.NAD");
        EXPECT_EQ(NAD_Last_Refusal().reason, "");
        ASSERT_EQ(NAD_Last_Refusal().missing_blocks.size(), 1u);
        EXPECT_STREQ(NAD_Last_Refusal().missing_blocks[0].key, b.key);
        EXPECT_STREQ(NAD_Last_Refusal().missing_blocks[0].standard, b.standard);
        // Written again, the record is the changed one with that block's defaults.
        auto expected = Changed_Record();
        // The defaults use the same country type 4 and variant 2 as Changed_Record, so only the
        // missing block differs from it.
        const auto defaults = Default_Record(4, "", 2);
        const std::string key = b.key;
        if (key == "#EC0") expected->ec0 = defaults->ec0;
        if (key == "#EC2") expected->ec2 = defaults->ec2;
        if (key == "#EC3") expected->ec3 = defaults->ec3;
        if (key == "#EC5") expected->ec5 = defaults->ec5;
        if (key == "#EC6") expected->ec6 = defaults->ec6;
        if (key == "#EC9") expected->ec9 = defaults->ec9;
        NAD_Complete_Annex_Record(1, expected.get());   // the header's variant in every block
        EXPECT_EQ(Annex_Text(*r), Annex_Text(*expected));
    }
    // A file with only its header has no block. It is refused with "unvollständig, kein Block",
    // and the record stays as it was.
    Write_File(f.data_file("Standard.NAD"), To_Cp437("NAD/Version 1\n\n 4 «Leer» 0\n"));
    auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    EXPECT_EQ(NAD_Load_Annex_File(0, "Standard", r.get()), 1);
    EXPECT_EQ(NAD_Last_Refusal().reason, "unvollständig, kein Block");
    EXPECT_EQ(Annex_Text(*r), Annex_Text(*Default_Record(NAD_Country_Standard, "EC-Standard", 0)));
}

TEST(AnnexFile, LoaderRefusesADamagedLayoutWithItsLine) {
    // Each defect refuses the file whole with its line; the record keeps what it held.
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    const std::string text = Annex_Text(*Changed_Record());
    // The line number is one plus the line ends before the offset.
    const auto line_of = [](const std::string& t, std::size_t at) {
        return std::to_string(1 + std::count(t.begin(), t.begin() + static_cast<long>(at), '\n'));
    };
    // The text is inserted before the first occurrence of the marker.
    const auto insert = [&](const std::string& before, const std::string& what) {
        std::string t = text;
        t.insert(t.find(before), what);
        return t;
    };
    const std::size_t ec3 = text.find("\n\n#EC3\n");
    const std::size_t ec5 = text.find("\n\n#EC5\n");
    const std::string ec3_block = text.substr(ec3, ec5 - ec3);
    // The EC3 block is appended after #EC9. The duplicate is reported at the line of the second
    // #EC3.
    const std::string twice = text + ec3_block;
    // The unknown key #EC4 is placed before #EC5, and the refusal names it without naming a block.
    const std::string unknown = insert("\n\n#EC5\n", "\n\n#EC4\n 1\n");
    const std::string header_twice = insert("\n\n#EC2\n", "\nNAD/Version 1\n");
    // A second header line goes between the header and #EC0. The refusal quotes "4", its first
    // word, with no block named.
    const std::string header_line_twice = insert("\n\n\n#EC0\n", To_Cp437("\n 4 «Prüfanhang» 2"));
    const std::string trailing = text + "\nEnde\n";
    // " 1.0" is added at the end of the EC3-1 value line. The title's offset minus 4 falls on the
    // '1', so the expected line is that value line.
    const std::string end_of_record = insert("\n EC3-8 Parameter", " 1.0");
    const std::string end_of_ec2 = insert("\n\n#EC3\n", " 0.5");
    // The last line end is dropped and " 2\n" is added, so the extra value sits on the last line.
    const std::string end_of_ec9 = text.substr(0, text.size() - 1) + " 2\n";
    const std::string no_line_end = text.substr(0, text.size() - 1);
    // "1.100000\n" loses "000\n" and ends as "1.1000" without a line end. This is reported like
    // the missing line end above.
    const std::string cut_number = text.substr(0, text.size() - 4);
    struct Case {
        const char* name;
        std::string file;
        std::string reason;
    };
    // The final character is the last line end, so this is the line of the last values.
    const std::string last = line_of(text, text.size() - 1);
    const Case cases[] = {
        {"block twice", twice, "Zeile " + line_of(twice, twice.rfind("#EC3")) + ": #EC3 doppelt"},
        {"unknown block", unknown, "Zeile " + line_of(unknown, unknown.find("#EC4")) + ": Block \"#EC4\" unbekannt"},
        {"header twice", header_twice, "Zeile " + line_of(header_twice, header_twice.rfind("NAD/")) + ": Kopf doppelt"},
        {"header line twice", header_line_twice,
         "Zeile " + line_of(header_line_twice, header_line_twice.rfind(" 4 ")) + ": überzähliger Text \"4\""},
        {"text after the last block", trailing,
         "#EC9, Zeile " + line_of(trailing, trailing.rfind("Ende")) + ": überzähliger Text \"Ende\""},
        {"value too many in a record", end_of_record,
         "#EC3, Zeile " + line_of(end_of_record, end_of_record.find(" EC3-8 Parameter") - 4) +
             ": überzähliger Text \"1.0\""},
        {"value too many in EN 1992", end_of_ec2,
         "#EC2, Zeile " + line_of(end_of_ec2, end_of_ec2.find("\n\n#EC3\n")) + ": überzähliger Text \"0.5\""},
        {"value too many at the end", end_of_ec9, "#EC9, Zeile " + last + ": überzähliger Text \"2\""},
        {"last line without its line end", no_line_end, "#EC9, Zeile " + last + ": Datei endet vorzeitig"},
        {"last number cut", cut_number, "#EC9, Zeile " + last + ": Datei endet vorzeitig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write_File(f.dram + "/NADS/1.NAD", c.file);
        auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
        EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 1);
        EXPECT_EQ(NAD_Last_Refusal().reason, c.reason);
        // For every defect, the record is left as it was.
        EXPECT_EQ(Annex_Text(*r), Annex_Text(*Default_Record(NAD_Country_Standard, "EC-Standard", 0)));
    }
}

TEST(AnnexFile, RecordVersionsBeyondTheReaderAreRefused) {
    // Every block names its form by a version; one that the reader does not know (newer than the
    // writer's, or below the oldest) would take its values into the wrong fields.
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    const std::string text = Annex_Text(*Changed_Record());
    struct Case {
        const char* block;   // the block's key, from which the version is looked for; "" the file's head
        const char* before;  // what stands in front of the version
        const char* after;
        int written;         // the version that the writer writes
        int spoilt;          // the one put in its place: the next one, or one below the oldest
    };
    // Each version is replaced by the writer's version plus one. For EC3-8, EC6 and EC9 it is also
    // replaced by -1.
    const Case cases[] = {
        {"", "NAD/Version ", "\n", NAD_File_Version, NAD_File_Version + 1},
        {"#EC0", "\n ", "\n", NAD_EC0_Block_Version, NAD_EC0_Block_Version + 1},
        {"#EC3", " EC3-1 Parameter\n ", " ", NAD_EC3_Record_Version, NAD_EC3_Record_Version + 1},
        {"#EC3", " EC3-8 Parameter\n ", " ", NAD_EC3_Record_Version, NAD_EC3_Record_Version + 1},
        {"#EC3", " EC3-8 Parameter\n ", " ", NAD_EC3_Record_Version, -1},
        {"#EC2", "\n ", "\n", NAD_EC2_Block_Version, NAD_EC2_Block_Version + 1},
        {"#EC5", "#EC5\n ", "\n", NAD_EC5_Block_Version, NAD_EC5_Block_Version + 1},
        {"#EC6", "#EC6\n ", "\n", NAD_EC6_Block_Version, NAD_EC6_Block_Version + 1},
        {"#EC6", "#EC6\n ", "\n", NAD_EC6_Block_Version, -1},
        {"#EC9", "#EC9\n ", "\n", NAD_EC9_Block_Version, NAD_EC9_Block_Version + 1},
        {"#EC9", "#EC9\n ", "\n", NAD_EC9_Block_Version, -1},
    };
    for (const Case& c : cases) {
        const std::string value = std::to_string(c.spoilt);
        SCOPED_TRACE(std::string(c.block) + " " + value);
        std::string spoilt = text;
        const std::string written = c.before + std::to_string(c.written) + c.after;
        // The search starts at the block's key. For the head, find("") is 0, so the search starts
        // at the beginning of the file.
        const std::size_t at = spoilt.find(written, spoilt.find(c.block));
        ASSERT_NE(at, std::string::npos);
        spoilt.replace(at, written.size(), c.before + value + c.after);
        Write_File(f.dram + "/NADS/1.NAD", spoilt);
        auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
        EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 1);
        // This offset points at the first character of the new version, which is used to count its
        // line.
        const std::size_t value_at = at + std::string(c.before).size();
        const std::string line = std::to_string(1 + std::count(spoilt.begin(), spoilt.begin() + static_cast<long>(value_at), '\n'));
        EXPECT_EQ(NAD_Last_Refusal().reason,
                  std::string(c.block) + (*c.block ? ", " : "") + "Zeile " + line + ": Wert \"" + value + "\"");
    }
}

TEST(AnnexFile, AnOldMasonryOrAluminiumBlockOfVersionZeroIsTakenWithTheFile) {
    // Older annex editors wrote the EN 1996 and EN 1999 blocks with the version 0, with or without
    // values behind the variant. Their read ends after the variant: EN 1996 keeps factors of 0, EN
    // 1999 its built-in values, and the rest of the block is not read. The file is taken whole, its
    // other blocks (the EN 1993 factors the connections are computed with) as they stand.
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    const std::string text = Annex_Text(*Changed_Record());
    // These key lines, with the current versions, locate the two blocks to replace.
    const std::string ec6 = "#EC6\n " + std::to_string(NAD_EC6_Block_Version) + "\n";
    const std::string ec9 = "#EC9\n " + std::to_string(NAD_EC9_Block_Version) + "\n";
    // The text is replaced from the key line through the line end that closes the block. For #EC9,
    // the last block, min() stops at the final character. Each replacement ends with "\n", so the
    // empty line before a following block stays.
    const auto spoilt = [](std::string t, const std::string& key_line, const std::string& block) {
        const std::size_t at = t.find(key_line);
        const std::size_t end = std::min(t.find("\n\n#EC", at), t.size() - 1);
        t.replace(at, end + 1 - at, block);
        return t;
    };
    const struct {
        const char* what;
        std::string file;
        bool ec6_old, ec9_old;
    } cases[] = {
        {"EN 1996 of version 0 with its four factors", spoilt(text, ec6, "#EC6\n 0\n 2\n 1.500000 1.300000 1.200000 1.000000\n"), true, false},
        {"EN 1996 of version 0 ending after its variant", spoilt(text, ec6, "#EC6\n 0\n 2\n"), true, false},
        {"EN 1999 of version 0 with factors", spoilt(text, ec9, "#EC9\n 0\n 2\n 1.200000 1.300000\n"), false, true},
        {"EN 1999 of version 0 ending after its variant", spoilt(text, ec9, "#EC9\n 0\n 2\n"), false, true},
        {"both of version 0", spoilt(spoilt(text, ec6, "#EC6\n 0\n 2\n 1.5 1.3 1.2 1.0\n"), ec9, "#EC9\n 0\n 2\n 1.2\n"), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This check makes sure that the replacement actually took place.
        ASSERT_NE(c.file, text);
        Write_File(f.dram + "/NADS/1.NAD", c.file);
        auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
        EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 0);
        EXPECT_EQ(NAD_Last_Refusal().reason, "");
        EXPECT_TRUE(NAD_Last_Refusal().missing_blocks.empty());
        EXPECT_EQ(r->user_flag, 1);
        auto expected = Changed_Record();
        // An old EC6 block leaves the value-initialised factors; an old EC9 block leaves the
        // built-in ones. The header's variant is then set as for any load.
        if (c.ec6_old) expected->ec6 = NAD_EC6_Block{};
        if (c.ec9_old) NAD_Set_EC9_Defaults(&expected->ec9);
        NAD_Complete_Annex_Record(1, expected.get());   // the header's variant in every block
        EXPECT_EQ(Annex_Text(*r), Annex_Text(*expected));
        EXPECT_DOUBLE_EQ(r->ec3.ec3_1.gamma_M1, 1.1) << "the EN 1993 block of the file";
        // Old: γM of EC6 is 0.0, and the EC9 values are 1.1 and 1.2, the built-in ones. The
        // 1.200000 written in the old EC9 block is not read. Current: 1.5, and Changed_Record's
        // 1.2 and 1.1.
        EXPECT_DOUBLE_EQ(r->ec6.gamma_M_persistent, c.ec6_old ? 0.0 : 1.5);
        EXPECT_DOUBLE_EQ(r->ec9.gamma_M1, c.ec9_old ? 1.1 : 1.2);
        EXPECT_DOUBLE_EQ(r->ec9.C, c.ec9_old ? 1.2 : 1.1);
    }
}

TEST(AnnexFile, LoaderWithoutFileOrFolderLeavesTheRecord) {
    Annex_Folders f;
    auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    // With no file, the load returns 1. The path is still given, the reason is "Datei fehlt", and
    // missing is true.
    EXPECT_EQ(NAD_Load_Annex_File(0, "Deutschland", r.get()), 1);
    EXPECT_EQ(NAD_Last_Refusal().path, f.data_file("Deutschland.NAD"));   // no file: missing, not refused
    EXPECT_EQ(NAD_Last_Refusal().reason, "Datei fehlt");
    EXPECT_TRUE(NAD_Last_Refusal().missing);
    // A user entry without its file is missing in the same way.
    EXPECT_EQ(NAD_Load_Annex_File(1, nullptr, r.get()), 1);
    EXPECT_EQ(NAD_Last_Refusal().path, f.dram + "/NADS/1.NAD");
    EXPECT_TRUE(NAD_Last_Refusal().missing);
    // A file that exists but lacks the version line is refused, not missing.
    Write_File(f.data_file("Deutschland.NAD"), "kein Anhang\n");
    EXPECT_EQ(NAD_Load_Annex_File(0, "Deutschland", r.get()), 1);
    EXPECT_EQ(NAD_Last_Refusal().reason, "keine Datei eines nationalen Anhangs");
    EXPECT_FALSE(NAD_Last_Refusal().missing);
    // Without DATA there is no path, so the load counts as missing even though a valid file is
    // written. Through all four failures the record keeps its name and user_flag 0.
    unsetenv("DATA");
    Write_Annex_File(f.data_file("Deutschland.NAD"), *Changed_Record());
    EXPECT_EQ(NAD_Load_Annex_File(0, "Deutschland", r.get()), 1);
    EXPECT_EQ(NAD_Last_Refusal().path, "");
    EXPECT_EQ(NAD_Last_Refusal().reason, "DATA nicht gesetzt");
    EXPECT_TRUE(NAD_Last_Refusal().missing);
    EXPECT_STREQ(r->name, "EC-Standard");
    EXPECT_EQ(r->user_flag, 0);
}

TEST(AnnexFile, UserFileIsStoredAndDeleted) {
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    const auto record = Changed_Record();
    // Storing writes the record's annex text, and a null record deletes the file. Entry 0, and any
    // entry once DRAM is unset, give 1.
    EXPECT_EQ(NAD_Store_User_File(2, record.get()), 0);
    EXPECT_EQ(Read_File(f.dram + "/NADS/2.NAD"), Annex_Text(*record));
    EXPECT_EQ(NAD_Store_User_File(2, nullptr), 0);
    EXPECT_FALSE(File_Exists(f.dram + "/NADS/2.NAD"));
    EXPECT_EQ(NAD_Store_User_File(0, record.get()), 1);
    unsetenv("DRAM");
    EXPECT_EQ(NAD_Store_User_File(2, record.get()), 1);
}

TEST(AnnexFile, ExportWritesTheActiveAnnex) {
    Annex_Folders f;
    // The export writes to the base name with "_EC2.NAD" added. It fails with 1 when the folder
    // does not exist.
    EXPECT_EQ(NAD_Export_Active_Annex(f.dir.file("B001").c_str()), 0);
    const std::string text = Read_File(f.dir.file("B001_EC2.NAD"));
    // No "Deutschland" file: the active record holds the German values built into the program.
    auto germany = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    // The expected record is the standard one, filled with the built-in annex of NAD_Name_Germany.
    NAD_Set_Built_In_Annex(NAD_Name_Germany, germany.get());
    EXPECT_EQ(text, Annex_Text(*germany));
    EXPECT_EQ(NAD_Export_Active_Annex(f.dir.file("missing/B001").c_str()), 1);
}
