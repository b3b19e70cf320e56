// The annex list built from the annex files, and the one-time migration of the old single annex file.
#include "annex/annex_list.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "annex/annex_file.h"
#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "annex/old_annex_text.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

void Add_User_Annex(const Annex_Folders& f, int number, int country_type, const char* name) {
    std::filesystem::create_directories(f.dram + "/NADS");
    Write_Annex_File(f.dram + "/NADS/" + std::to_string(number) + ".NAD",
                     *Default_Record(country_type, To_Cp437(name).c_str(), 0));
}

std::unique_ptr<NAD_Record> Read_Annex(const std::string& path) {
    auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    Text_Source s(Read_File(path));
    EXPECT_EQ(NAD_Read_File(s, r.get()), 0) << path;
    return r;
}

}  // namespace

TEST(AnnexList, BuiltInAnnexesThenUserAnnexesUpToTheFirstGap) {
    Annex_Folders f;
    Add_User_Annex(f, 1, 40, "Büro Nord");
    Add_User_Annex(f, 2, 41, "Büro Süd");
    Add_User_Annex(f, 4, 42, "Büro West");
    EXPECT_STREQ(NAD_List_Annexes(), "Deutschland");
    ASSERT_EQ(NAD_Get_List_Count(), 4);
    struct Row {
        int number, type;
        std::string name;
    };
    const Row rows[] = {{0, 19, "EC-Standardparameter"}, {0, 18, "Deutschland"}, {1, 40, To_Cp437("Büro Nord")},
                        {2, 41, To_Cp437("Büro Süd")}};
    for (int i = 0; i < 4; ++i) {
        const NAD_List_Entry* e = NAD_Get_List_Entry(i);
        EXPECT_EQ(e->file_number, rows[i].number) << i;
        EXPECT_EQ(e->country_type, rows[i].type) << i;
        EXPECT_EQ(e->name, rows[i].name) << i;
    }
    EXPECT_EQ(NAD_Get_List_Entry(4), nullptr);
    EXPECT_EQ(NAD_Find_List_Entry(To_Cp437("Büro Süd").c_str()), 3);
    EXPECT_EQ(NAD_Find_List_Entry("Büro West"), -1);
    EXPECT_EQ(NAD_Find_List_Entry("deutschland"), -1);  // names compare exactly

    // A rebuild sees what the annex editor changed in between; the active name survives.
    std::filesystem::remove(f.dram + "/NADS/2.NAD");
    NAD_Set_Active_Name("EC-Standardparameter");
    EXPECT_STREQ(NAD_List_Annexes(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Get_List_Count(), 3);
}

TEST(AnnexList, KeptWhileOneInputFileIsRead) {
    Annex_Folders f;
    Add_User_Annex(f, 1, 40, "Büro Nord");
    NAD_Keep_Annex_List(true);
    EXPECT_STREQ(NAD_List_Annexes(), "Deutschland");
    ASSERT_EQ(NAD_Get_List_Count(), 3);
    // A later listing while kept takes the first one, and still makes sure of an active name.
    Add_User_Annex(f, 2, 41, "Büro Süd");
    NAD_Set_Active_Name(nullptr);
    EXPECT_STREQ(NAD_List_Annexes(), "Deutschland");
    EXPECT_EQ(NAD_Get_List_Count(), 3);
    // Keeping anew, or no longer, lists the files again.
    NAD_Keep_Annex_List(true);
    NAD_List_Annexes();
    EXPECT_EQ(NAD_Get_List_Count(), 4);
    std::filesystem::remove(f.dram + "/NADS/2.NAD");
    NAD_Keep_Annex_List(false);
    NAD_List_Annexes();
    EXPECT_EQ(NAD_Get_List_Count(), 3);
}

TEST(AnnexList, WithoutTheFolderEveryListingTriesAgainWhileKept) {
    // The error stands once on standard error, however often the listing tries; a later listing finds
    // the folder that has come meanwhile.
    Annex_Folders f(true, false, true);
    NAD_Keep_Annex_List(true);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_List_Annexes(), nullptr);
    EXPECT_EQ(NAD_List_Annexes(), nullptr);
    std::filesystem::create_directories(f.dram);
    setenv("DRAM", f.dram.c_str(), 1);
    EXPECT_NE(NAD_List_Annexes(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Safeguard_Proper_Version: ERROR 1\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(std::filesystem::is_directory(f.dram + "/NADS"));
}

TEST(AnnexList, WithoutDramOnlyTheBuiltInAnnexes) {
    Annex_Folders f(true, false, true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_List_Annexes(), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Safeguard_Proper_Version: ERROR 1\n");
    EXPECT_EQ(NAD_Get_List_Count(), 2);
    EXPECT_EQ(NAD_Current_Active_Name(), nullptr);
}

TEST(AnnexList, HoldsAtMostTwoHundredNinetyEightUserAnnexes) {
    Annex_Folders f;
    std::filesystem::create_directories(f.dram + "/NADS");
    for (int n = 1; n <= 301; ++n)
        Write_File(f.dram + "/NADS/" + std::to_string(n) + ".NAD",
                   To_Cp437("NAD/Version 1\n\n 40 «A" + std::to_string(n) + "» 0\n"));
    NAD_List_Annexes();
    EXPECT_EQ(NAD_Get_List_Count(), 300);
    EXPECT_EQ(NAD_Get_List_Entry(299)->name, "A298");
}

TEST(AnnexList, MigrationWritesEverySectionOfTheOldFile) {
    Annex_Folders f;
    Old_Section first;
    first.ec3_variant = 1;
    first.gamma_M0 = 1.05;
    first.gamma_G_sup = 1.4;
    Old_Section second;
    second.country_type = 40;
    second.name = "Büro Nord";
    second.gamma_M3 = 1.3;
    Old_Section third;
    third.country_type = 41;
    third.name = "Büro Süd";
    Write_File(f.dram_file("NADs-EC2.DEF"),
               "; alte Anhangsdatei\n" + Old_Section_Text(first) + Old_Section_Text(second) + Old_Section_Text(third));
    NAD_List_Annexes();

    ASSERT_TRUE(File_Exists(f.dram + "/NADS/1.NAD"));
    ASSERT_TRUE(File_Exists(f.dram + "/NADS/2.NAD"));
    ASSERT_TRUE(File_Exists(f.dram + "/NADS/3.NAD"));
    EXPECT_FALSE(File_Exists(f.dram + "/NADS/4.NAD"));
    EXPECT_TRUE(File_Exists(f.dram_file("NADs-EC2.DEF")));  // the old file stays

    const auto a = Read_Annex(f.dram + "/NADS/1.NAD");
    EXPECT_EQ(a->country_type, 18);
    EXPECT_STREQ(a->name, "Deutschland");
    EXPECT_EQ(a->variant, 0);
    EXPECT_EQ(a->ec3.ec3_1.version, 5);  // written in the current form
    EXPECT_DOUBLE_EQ(a->ec3.ec3_1.gamma_M0, 1.05);
    EXPECT_DOUBLE_EQ(a->ec0.building_gamma[0][0][0], 1.4);
    EXPECT_DOUBLE_EQ(a->ec2.v_min, 0.035 * 1.5);  // version 0 stored v_min without gamma_c
    // The old file carries no EN 1996 and EN 1999 blocks: the built-in ones are written.
    EXPECT_DOUBLE_EQ(a->ec6.gamma_M_persistent, 1.5);
    EXPECT_DOUBLE_EQ(a->ec9.gamma_M1, 1.1);

    const auto b = Read_Annex(f.dram + "/NADS/2.NAD");
    EXPECT_EQ(b->country_type, 40);
    EXPECT_STREQ(b->name, To_Cp437("Büro Nord").c_str());
    EXPECT_DOUBLE_EQ(b->ec3.ec3_8.gamma_M3, 1.3);
    EXPECT_DOUBLE_EQ(b->ec3.ec3_1.gamma_M0, 1.0);

    ASSERT_EQ(NAD_Get_List_Count(), 5);
    EXPECT_EQ(NAD_Get_List_Entry(4)->name, To_Cp437("Büro Süd"));

    // The folder now exists: a second run leaves the files alone.
    std::filesystem::remove(f.dram + "/NADS/3.NAD");
    NAD_List_Annexes();
    EXPECT_FALSE(File_Exists(f.dram + "/NADS/3.NAD"));
    EXPECT_EQ(NAD_Get_List_Count(), 4);
}

// Sixteen first runs at once, each of which finds no folder and migrates the old file: the folder is
// filled under a name of its process and takes its place complete, so that every run lists every
// migrated annex (none finds a part of the folder and takes an annex as not found), and no
// temporary folder stays behind.
TEST(AnnexList, ConcurrentFirstRunsEachListEveryMigratedAnnex) {
    Annex_Folders f;
    std::string old_file = "; alte Anhangsdatei\n";
    for (int k = 0; k < 6; ++k) {
        Old_Section section;
        section.country_type = 40 + k;
        section.name = "Büro " + std::to_string(k + 1);
        old_file += Old_Section_Text(section);
    }
    Write_File(f.dram_file("NADs-EC2.DEF"), old_file);
    int go[2], counts[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(counts), 0);
    constexpr int Runs = 16;
    std::vector<pid_t> runs;
    for (int k = 0; k < Runs; ++k) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            char c;
            (void)!read(go[0], &c, 1);   // all start when the test closes its end
            NAD_List_Annexes();
            const char count = static_cast<char>(NAD_Get_List_Count());
            (void)!write(counts[1], &count, 1);
            _exit(0);
        }
        runs.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    close(counts[1]);
    std::string listed;
    char chunk[64];
    for (ssize_t n; (n = read(counts[0], chunk, sizeof chunk)) > 0;) listed.append(chunk, static_cast<std::size_t>(n));
    close(counts[0]);
    for (pid_t pid : runs) waitpid(pid, nullptr, 0);
    EXPECT_EQ(listed, std::string(Runs, static_cast<char>(2 + 6)));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(f.dram)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"NADS", "NADs-EC2.DEF"}));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(File_Exists(f.dram + "/NADS/" + std::to_string(k) + ".NAD")) << k;
}

TEST(AnnexList, MigrationWithoutOldFileCreatesTheFolderOnly) {
    Annex_Folders f;
    NAD_List_Annexes();
    EXPECT_TRUE(std::filesystem::is_directory(f.dram + "/NADS"));
    EXPECT_TRUE(std::filesystem::is_empty(f.dram + "/NADS"));
}

TEST(AnnexList, MigrationReportsAFolderItCannotCreate) {
    Annex_Folders f;
    Write_File(f.dram + "/NADS", "");  // a file stands where the folder belongs
    Write_File(f.dram_file("NADs-EC2.DEF"), Old_Section_Text(Old_Section{}));
    testing::internal::CaptureStderr();
    NAD_List_Annexes();
    NAD_List_Annexes();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Safeguard_Proper_Version: ERROR 2\n");
    EXPECT_EQ(NAD_Get_List_Count(), 2);
}

TEST(AnnexList, MigrationTakesASectionWholeOrNotAtAll) {
    // The middle one of three sections damaged: γM2 of EN 1993-1-1 that is not wholly a number or
    // lies outside its range, a value too many, or the section cut short by the next one. That section
    // is written nowhere and told once; the others are numbered without a gap.
    Old_Section first;
    Old_Section second;
    second.country_type = 40;
    second.name = "Alt";
    Old_Section third;
    third.country_type = 41;
    third.name = "Büro Süd";
    const std::string middle = Old_Section_Text(second);
    const std::string gamma = " 2 1.00 1.0 1.25 ";
    ASSERT_NE(middle.find(gamma), std::string::npos);
    const auto with_gamma = [&](const std::string& value) {
        std::string t = middle;
        t.replace(t.find(gamma), gamma.size(), " 2 1.00 1.0 " + value + " ");
        return t;
    };
    const std::string before = "; alte Anhangsdatei\n" + Old_Section_Text(first);
    const int gamma_line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 13;
    const std::string lastfaktoren = middle.substr(0, middle.find(" Lastfaktoren") + 16);
    struct Case {
        std::string section;
        std::string reason;
    };
    const std::string at = "Zeile " + std::to_string(gamma_line) + ": ";
    const Case cases[] = {
        {with_gamma("1,50"), "EN 1993, " + at + "Wert \"1,50\""},
        {with_gamma("abc"), "EN 1993, " + at + "Wert \"abc\""},
        {with_gamma("1.5abc"), "EN 1993, " + at + "Wert \"1.5abc\""},
        {with_gamma("nan"), "EN 1993, " + at + "Wert \"nan\""},
        {with_gamma("0"), "EN 1993 γM2 = 0"},
        {with_gamma("1e9"), "EN 1993 γM2 = 1e+09"},
        {with_gamma("-1.5"), "EN 1993 γM2 = -1.5"},
        {with_gamma("1.50 0.7"), "EN 1993, " + at + "Wert \"1.25\""},
        {middle.substr(0, middle.size() - 1) + " 0.3\n",
         "Zeile " + std::to_string(gamma_line + 47) + ": überzähliger Text \"0.3\""},
        {lastfaktoren, "Lastfaktoren, Zeile " + std::to_string(gamma_line + 8) + ": Abschnitt endet vorzeitig"},
        {middle.substr(0, middle.find(" EC3-8 Parameter")),
         "EN 1993, Zeile " + std::to_string(gamma_line + 1) + ": Abschnitt endet vorzeitig"},
        // A part whose header stands without its record, and a section with no part at all.
        {middle.substr(0, middle.find(" EC3-1 Parameter")) + middle.substr(middle.find(" EC3-8 Parameter")),
         "EN 1993 unvollständig"},
        {middle.substr(0, middle.find(" 2 2 2 2")), "unvollständig, kein Teil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Annex_Folders f;
        const std::string old = before + c.section + Old_Section_Text(third);
        Write_File(f.dram_file("NADs-EC2.DEF"), old);
        testing::internal::CaptureStderr();
        NAD_List_Annexes();
        NAD_List_Annexes();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "alter nationaler Anhang \"Alt\" nicht übernommen (" + f.dram_file("NADs-EC2.DEF") +
                      ", Abschnitt 2: " + c.reason + ")\n");
        EXPECT_EQ(Read_Annex(f.dram + "/NADS/1.NAD")->country_type, 18);
        EXPECT_STREQ(Read_Annex(f.dram + "/NADS/2.NAD")->name, To_Cp437("Büro Süd").c_str());
        EXPECT_FALSE(File_Exists(f.dram + "/NADS/3.NAD"));
        EXPECT_EQ(Read_File(f.dram_file("NADs-EC2.DEF")), old);
        ASSERT_NE(NAD_Migration_Refusal("Alt"), nullptr);
        EXPECT_EQ(*NAD_Migration_Refusal("Alt"), f.dram_file("NADs-EC2.DEF") + ", Abschnitt 2: " + c.reason);
        Reset_Annex_List_State();
    }
}

namespace {

// The text of each block of an annex file by its key ("#EC5" → its lines), from one key line to the
// next.
std::map<std::string, std::string> Blocks_Of(const std::string& file) {
    std::map<std::string, std::string> blocks;
    for (std::size_t at = file.find("\n#EC"); at != std::string::npos;) {
        const std::size_t next = file.find("\n#EC", at + 1);
        const std::string block = file.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        blocks[block.substr(0, 4)] = block.substr(4);
        at = next;
    }
    return blocks;
}

}  // namespace

// Every combination of the four parts that a section of the old file may lack, the first section
// whole and the second (with values of its own in EN 1993 and the load factors) without them: the
// section is migrated with the built-in values of the missing parts, written without their blocks,
// and one line names the parts and says that their built-in values stand. The parts it holds are
// taken as from the whole section; loading the annex names the blocks it lacks and keeps their
// built-in values, in this run and every later one.
TEST(AnnexList, MigrationTakesASectionWithoutSomeParts) {
    Old_Section second;
    second.country_type = 40;
    second.name = "Alt Zwei";
    second.gamma_M3 = 1.5;
    second.gamma_G_sup = 1.4;
    const std::string parts = Old_Section_Parts(second);
    const std::size_t head_end = parts.find('\n') + 1;
    struct Part {
        const char* name;
        const char* key;
        const char* standard;
        std::size_t start, end;   // in parts
    };
    const Part all[] = {
        {"EN 1992", "#EC2", "EN 1992", head_end, parts.find(" EC3 Parameter")},
        {"EN 1993", "#EC3", "EN 1993", parts.find(" EC3 Parameter"), parts.find(" EC5 Parameter")},
        {"EN 1995", "#EC5", "EN 1995", parts.find(" EC5 Parameter"), parts.find(" Lastfaktoren")},
        {"Lastfaktoren", "#EC0", "EN 1990", parts.find(" Lastfaktoren"), parts.size()},
    };
    // The blocks migrated from the whole section, and the built-in ones.
    std::map<std::string, std::string> whole, built_in;
    {
        Annex_Folders f;
        Write_File(f.dram_file("NADs-EC2.DEF"), "#NAD\n" + parts);
        NAD_List_Annexes();
        whole = Blocks_Of(Read_File(f.dram + "/NADS/1.NAD"));
        built_in = Blocks_Of(Capture_Output([](FILE* s) { NAD_Write_File(s, Default_Record(40, "x", 0).get()); }));
        Reset_Annex_List_State();
    }
    ASSERT_EQ(whole.size(), 6u);
    ASSERT_NE(whole["#EC3"], built_in["#EC3"]);
    ASSERT_NE(whole["#EC0"], built_in["#EC0"]);
    for (unsigned lacking = 1; lacking < 15; ++lacking) {
        std::string section = "#NAD\n" + parts.substr(0, head_end), names, standards;
        std::vector<std::string> missing_keys;
        for (unsigned k = 0; k < 4; ++k) {
            if (!(lacking & (1u << k))) {
                section += parts.substr(all[k].start, all[k].end - all[k].start);
                continue;
            }
            names += (names.empty() ? "" : ", ") + std::string(all[k].name);
            standards += (standards.empty() ? "" : ", ") + std::string(all[k].standard);
            missing_keys.push_back(all[k].key);
        }
        SCOPED_TRACE(names);
        const bool plural = missing_keys.size() > 1 || missing_keys[0] == "#EC0";
        Annex_Folders f;
        Write_File(f.dram_file("NADs-EC2.DEF"), Old_Section_Text(Old_Section{}) + section);
        testing::internal::CaptureStderr();
        NAD_List_Annexes();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "alter nationaler Anhang \"Alt Zwei\" unvollständig übernommen (" + f.dram_file("NADs-EC2.DEF") +
                      ", Abschnitt 2: " + names + (plural ? " fehlen" : " fehlt") + "), für " + standards +
                      " die eingebauten Werte verwendet\n");
        ASSERT_EQ(NAD_Get_List_Count(), 4);
        EXPECT_EQ(NAD_Get_List_Entry(3)->name, To_Cp437("Alt Zwei"));
        EXPECT_EQ(NAD_Migration_Refusal(To_Cp437("Alt Zwei").c_str()), nullptr);
        // The blocks of the parts it holds as from the whole section; those of the missing parts left
        // out, the EN 1996 and EN 1999 blocks built in, as for every old section.
        const std::map<std::string, std::string> written = Blocks_Of(Read_File(f.dram + "/NADS/2.NAD"));
        for (const auto& [key, text] : whole) {
            SCOPED_TRACE(key);
            if (std::find(missing_keys.begin(), missing_keys.end(), key) != missing_keys.end()) {
                EXPECT_EQ(written.count(key), 0u);
            } else {
                ASSERT_EQ(written.count(key), 1u);
                EXPECT_EQ(written.at(key), text);
            }
        }
        // Loading names the blocks the file lacks, which keep their built-in values.
        for (int run = 0; run < 2; ++run) {
            auto r = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
            ASSERT_EQ(NAD_Load_Annex_File(2, nullptr, r.get()), 0);
            std::vector<std::string> told;
            for (const NAD_Missing_Block& block : NAD_Last_Refusal().missing_blocks) told.push_back(block.key);
            std::vector<std::string> in_file_order = missing_keys;
            std::sort(in_file_order.begin(), in_file_order.end());
            EXPECT_EQ(told, in_file_order);
            const std::map<std::string, std::string> loaded =
                Blocks_Of(Capture_Output([&](FILE* s) { NAD_Write_File(s, r.get()); }));
            for (const std::string& key : missing_keys) EXPECT_EQ(loaded.at(key), built_in.at(key)) << key;
        }
        Reset_Annex_List_State();
    }
}

TEST(AnnexList, MigrationOfAFileCutShort) {
    // Cut inside its only section, or in its last line: nothing is written. Cut right after its last
    // line end, the file is whole.
    Old_Section alt;
    alt.name = "Alt";
    const std::string text = Old_Section_Text(alt);   // CP437
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    struct Case {
        std::size_t size;
        std::string reason;   // empty: migrated
    };
    const Case cases[] = {
        {text.size(), ""},
        {text.size() - 1, "Zeile " + std::to_string(lines) + ": Datei endet vorzeitig"},
        {text.size() - 4, "Lastfaktoren, Zeile " + std::to_string(lines) + ": Datei endet vorzeitig"},
        {text.find('\xAE') + 2, "Kopf, Zeile 2: Wert \"«A\""},
        {5, "Kopf, Zeile 2: Datei endet vorzeitig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Annex_Folders f;
        Write_File(f.dram_file("NADs-EC2.DEF"), text.substr(0, c.size));
        testing::internal::CaptureStderr();
        NAD_List_Annexes();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(File_Exists(f.dram + "/NADS/1.NAD"), c.reason.empty());
        const std::string name = c.size > text.find('\xAF') ? " \"Alt\"" : "";
        EXPECT_EQ(err, c.reason.empty() ? "" : "alter nationaler Anhang" + name + " nicht übernommen (" +
                                                   f.dram_file("NADs-EC2.DEF") + ", Abschnitt 1: " + c.reason + ")\n");
        Reset_Annex_List_State();
    }
}
