// A weld file's loads on the window's road as on the batch road: B003 whose file holds beside its
// N_Ed = 150 kN the forms the program derived from it, under each force mode and method a person
// clicks, with a resultant left as the check prints it and with the derived forms rounded, and the
// same block as a program of block version 4 stored it. Opened by the built program on the welded
// tab (headless, on a script), each is the one load, never open; saved unchanged and after an edit of
// the weld length, the page's verdict is the verdict of the report written at the save, which is the
// batch report of the saved file byte for byte. A file that really holds a second load shows it on
// the page, named with its value beside the open result; the load typed in the form shown is the one
// load, on the page, in the report of the save and in the batch report of the saved file alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "pages/window_scripts.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// On the welded tab of B003: the tab, the weld length l_w and, under the forces on the throat, F(σ⊥).
constexpr Screen_Point Weld_Forms_Tab{181, 30}, Weld_Length_Field{185, 192}, Throat_Force_Field{370, 558};

class Weld_Forms_Window : public ::testing::Test {
  protected:
    Scratch_Dir dir;

    void SetUp() override {
        for (const char* folder : {"window", "batch"}) {
            fs::create_directories(dir.file(folder));
            fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file(std::string(folder) + "/host"), fs::copy_options::recursive);
            fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", dir.file(folder), fs::copy_options::recursive);
        }
    }
    std::vector<std::string> Host(const std::string& folder) {
        return {"EXEC=" + dir.file(folder + "/host/EXEC"), "DATA=" + dir.file(folder + "/host/DATA"),
                "DRAM=" + dir.file(folder + "/host/DRAM")};
    }

    // What the window on B003 did on the script, opened on the file: its trace, the file saved and the
    // report written at the save.
    struct Window_Save {
        std::string trace, saved, report;
    };
    Window_Save Run_Window(const std::string& file, const std::string& steps) {
        const std::string folder = dir.file("window");
        Write_File(folder + "/B003_01.INP", file);
        fs::remove(folder + "/B003_01.OLI");
        Write_File(folder + "/script.txt", Click(Weld_Forms_Tab) + steps + "mark shown\nkey Ctrl+S\n");
        fs::remove(folder + "/trace.txt");
        std::vector<std::string> environment = Host("window");
        environment.insert(environment.end(),
                           {"VEK_HEADLESS=1", "VEK_SCRIPT=" + folder + "/script.txt", "VEK_TRACE=" + folder + "/trace.txt"});
        const Program_Run run = Run_Executable(folder, {"B003", "0", "1", "1"}, environment);
        EXPECT_LE(run.exit_code, 1) << run.err;
        Window_Save w;
        w.trace = Read_File(folder + "/trace.txt");
        w.saved = Read_File(folder + "/B003_01.INP");
        w.report = File_Exists(folder + "/B003_01.OLI") ? Read_File(folder + "/B003_01.OLI") : "";
        return w;
    }
    // The batch road on the file: its report.
    std::string Batch(const std::string& file) {
        const std::string folder = dir.file("batch");
        Write_File(folder + "/B003_01.INP", file);
        fs::remove(folder + "/B003_01.OLI");
        const Program_Run run = Run_Executable(folder, {"B003", "0", "1", "1", "-refresh"}, Host("batch"));
        EXPECT_EQ(run.exit_code, 1) << run.err;
        return Read_File(folder + "/B003_01.OLI");
    }

    // The window's save on one road with the batch run of the file it saved: the report written at
    // the save is the batch report, and the page as last drawn before the save says what the report
    // says: open where it is open, else its U_max. Result: whether the report is open.
    bool Expect_One_Road(const Window_Save& w) {
        EXPECT_FALSE(w.report.empty()) << "a report written at the save";
        const std::string batch = Batch(w.saved);
        EXPECT_TRUE(w.report == batch) << "written at the save:\n" << From_Cp437(w.report) << "\nbatch:\n" << From_Cp437(batch);
        const std::string shown = Before(w.trace, "shown");
        const std::size_t page_at = shown.rfind("\"Nachweis einer Schweißverbindung:\"");
        EXPECT_NE(page_at, std::string::npos);
        const std::string page = page_at == std::string::npos ? std::string() : shown.substr(page_at);
        const bool open = Has(batch, "Tragfähigkeit nicht nachgewiesen (offen: "_cp);
        EXPECT_EQ(Has(page, "\"offen: "), open) << page;
        const std::string label = "maximale Ausnutzung U╬\\max╬r = "_cp;
        const std::size_t U_at = batch.find(label);
        if (!open && U_at != std::string::npos) {
            const std::string U = batch.substr(U_at + label.size(), 5);   // "0.368"
            EXPECT_TRUE(Has(page, "\"" + U + "  ")) << U << "\n" << page;
        }
        return open;
    }
};

// B003's line 61: the flag word (40 directional, 32 simplified), the force mode, N_Ed at token 2,
// F(σ⊥) 6, F(τ⊥) 7, σ⊥ 9, τ⊥ 10, F_w,Ed 12, σ_w,Ed 13; the block's version on line 39.
std::string Weld_Forms_Shipped() { return Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B003_01.INP"); }

// The block of version 4 in force mode 1 (its side 1 for two-sided, without the reserved values of
// version 7), its forces and stresses on the throat those of one weld, half today's.
std::string Weld_Forms_Version_4() {
    std::string file = Edited_Tokens(Weld_Forms_Shipped(), {{39, 0, "4"},
                                                            {61, 1, "1"},
                                                            {61, 6, "132582.521472"},
                                                            {61, 7, "132582.521472"},
                                                            {61, 9, "33.145631"},
                                                            {61, 10, "33.145631"},
                                                            {61, 14, "1"}});
    const std::string reserved = " 0 0.000000\n";
    file.erase(file.find(reserved, file.find(" 40 1 150000.000000")), reserved.size() - 1);
    return file;
}

}  // namespace

TEST_F(Weld_Forms_Window, AConsistentFileIsOneLoadOnThePageAtTheSaveAndInTheBatchRun) {
    const Token_Edit simplified{61, 0, "32"};
    const std::pair<const char*, std::vector<Token_Edit>> edits[] = {
        {"as shipped", {}},
        {"the forces on the throat clicked", {{61, 1, "1"}}},
        {"the stresses clicked", {{61, 1, "2"}}},
        {"the simplified method clicked", {simplified}},
        {"the simplified method, its resultant clicked", {simplified, {61, 1, "1"}}},
        {"the resultant left as printed", {{61, 1, "1"}, {61, 12, "375000.00"}, {61, 13, "93.75"}}},
        {"the stresses rounded, the stresses clicked", {{61, 1, "2"}, {61, 9, "66.29"}, {61, 10, "66.29"}}},
        {"the forces on the throat as printed, clicked",
         {{61, 1, "1"}, {61, 6, "265170"}, {61, 7, "265170"}, {61, 9, "66.3"}, {61, 10, "66.3"}}},
    };
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, tokens] : edits) files.emplace_back(name, Edited_Tokens(Weld_Forms_Shipped(), tokens));
    files.emplace_back("a block of version 4 in force mode 1", Weld_Forms_Version_4());
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        const Window_Save unchanged = Run_Window(file, "");
        EXPECT_FALSE(Expect_One_Road(unchanged)) << "a consistent file is never open";
        EXPECT_TRUE(Has(unchanged.report, "Nachweis erbracht")) << From_Cp437(unchanged.report);
        // The weld length typed as 160 mm: the load stays the one given, F(σ⊥) = F(τ⊥) = 75/0.16·sin 45°
        // = 331.46 kN/m, σ⊥ = τ⊥ = 82.86 N/mm², U = 2·82.86/360 = 0.460 (simplified: 468.75/831.38 =
        // 0.564).
        const Window_Save edited = Run_Window(file, Enter_Value(Weld_Length_Field, "160"));
        EXPECT_FALSE(Expect_One_Road(edited));
        EXPECT_TRUE(Has(edited.saved, " 160.000000 ")) << "the length typed";
        EXPECT_TRUE(Has(edited.saved, " 150000.000000 ")) << "the load given";
        const bool directional = Has(file, "\n 40 ");
        EXPECT_TRUE(Has(edited.report, directional ? "U╬\\max╬r = 0.460"_cp : "U╬\\max╬r = 0.564"_cp))
            << From_Cp437(edited.report);
    }
}

// A compressive resultant F_w,Ed = -375 kN/m under the simplified method beside its stress derived
// with its sign, σ_w,Ed = F_w,Ed/a = -93.75 N/mm², shown either way: the check takes the magnitude, so
// the two forms are one load, verified on the page, at the save and in the batch run alike with
// U = 375/831.38 = 0.451.
TEST_F(Weld_Forms_Window, ACompressiveResultantBesideItsStressIsOneLoad) {
    for (const char* mode : {"1", "2"}) {
        SCOPED_TRACE(mode);
        const std::string file = Edited_Tokens(Weld_Forms_Shipped(),
                                               {{61, 0, "32"}, {61, 1, mode}, {61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"},
                                                {61, 9, "0"}, {61, 10, "0"}, {61, 12, "-375000"}, {61, 13, "-93.75"}});
        const Window_Save unchanged = Run_Window(file, "");
        EXPECT_FALSE(Expect_One_Road(unchanged)) << From_Cp437(unchanged.report);
        EXPECT_TRUE(Has(unchanged.report, "U╬\\max╬r = 0.451"_cp)) << From_Cp437(unchanged.report);
        EXPECT_TRUE(Has(unchanged.report, "Nachweis erbracht")) << From_Cp437(unchanged.report);
    }
}

// B003 with F_w,Ed = 500 kN/m beside N_Ed = 150 kN under the forces on the throat: a second load
// (N_Ed gives 375 kN/m). The page is open and names it with its value, as the report does, on both
// roads alike. Typed in the form shown, F(σ⊥) = 60 kN over 200 mm (300 kN/m) beside the F(τ⊥) shown,
// the load is that one: σ⊥ = 75 N/mm², τ⊥ = 66.29 N/mm², U = (75² + 3·66.29²)^1/2/360 = 0.381, verified
// on the page, in the save's report and in the batch report of the saved file.
TEST_F(Weld_Forms_Window, ASecondLoadIsNamedOnThePageAndTheLoadTypedInTheFormShownIsTheLoad) {
    const std::string file = Edited_Tokens(Weld_Forms_Shipped(), {{61, 1, "1"}, {61, 12, "500000"}});
    const Window_Save opened = Run_Window(file, "");
    EXPECT_TRUE(Expect_One_Road(opened));
    const std::string shown = Before(opened.trace, "shown");
    EXPECT_TRUE(Has(shown, "\"offen: Belastung außerdem in anderer Form vorhanden: F")) << shown;
    EXPECT_TRUE(Has(shown, "500.00 kN/m")) << "the load beside, with its value";
    EXPECT_TRUE(Has(opened.saved, " 500000.000000 ")) << "the second load saved";

    const Window_Save typed = Run_Window(file, Enter_Value(Throat_Force_Field, "60"));
    EXPECT_FALSE(Expect_One_Road(typed));
    EXPECT_TRUE(Has(typed.report, "U╬\\max╬r = 0.381"_cp)) << From_Cp437(typed.report);
    EXPECT_TRUE(Has(typed.saved, " 300000.000000 265165.042945 ")) << typed.saved;
    EXPECT_FALSE(Has(typed.saved, " 500000.000000 ")) << "the load typed replaces the loads given before";
}
