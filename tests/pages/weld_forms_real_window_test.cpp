// Weld files whose forms are one load, in the real window (Xvfb, xdotool at typing speed): B003 as
// shipped and as the window saves it after a click on another force mode or method, and with its
// derived forms rounded. Opened on the welded tab, each is verified, never open; saved unchanged and
// saved again after the weld length is typed, the page's verdict as last drawn, the report written at
// each save and the batch report of the file saved agree, byte for byte between the reports.
#include "real_window_driver.h"

#include <string>
#include <vector>

#include "platform/host_demo_sheet.h"
#include "text/cp437.h"

namespace {

class Weld_Forms_Real : public Main_Window_Real {
  protected:
    // The batch road on the file, in a folder of its own with the host's folders: its report.
    std::string Batch_Report_Of(const std::string& file) {
        const std::string folder = dir.file("batch");
        if (!File_Exists(folder + "/host/EXEC")) {
            fs::create_directories(folder);
            fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", folder + "/host", fs::copy_options::recursive);
            fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", folder, fs::copy_options::recursive);
        }
        Write_File(folder + "/B003_01.INP", file);
        fs::remove(folder + "/B003_01.OLI");
        const Program_Run batch =
            Run_Executable(folder, {"B003", "0", "1", "1", "-refresh"},
                           {"EXEC=" + folder + "/host/EXEC", "DATA=" + folder + "/host/DATA", "DRAM=" + folder + "/host/DRAM"});
        EXPECT_EQ(batch.exit_code, 1) << batch.err;
        return Read_File(folder + "/B003_01.OLI");
    }
};

// The weld length of B003's fillet weld on the welded tab.
constexpr Point_On_Page Weld_Length{185, 192};

// The nth save by Ctrl+S, its file, its report and the length of the trace kept under the name.
std::string Weld_Forms_Save(int nth, const std::string& name) {
    return "key ctrl+s\nawait " + std::to_string(nth) + " note \"Der aktuelle Datenzustand wurde gesichert.\"\n" +
           "sh cp B003_01.INP " + name + ".INP; cp B003_01.OLI " + name + ".OLI; wc -c < trace.txt > " + name + ".len\n";
}

}  // namespace

TEST_F(Weld_Forms_Real, WeldFilesOfOneLoadAreVerifiedAlikeOnThePageAtTheSaveAndInTheBatchRunUnderXvfb) {
    position = "B003";
    const std::string shipped = Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B003_01.INP");
    // Line 61 of B003: the flag word (40 directional, 32 simplified), the force mode, N_Ed 150 kN at
    // token 2, F(σ⊥) 6, F(τ⊥) 7 (265.17 kN/m), σ⊥ 9, τ⊥ 10 (66.29 N/mm²).
    const std::pair<const char*, std::vector<Token_Edit>> files[] = {
        {"as shipped", {}},
        {"the forces on the throat clicked", {{61, 1, "1"}}},
        {"the stresses clicked", {{61, 1, "2"}}},
        {"the simplified method clicked", {{61, 0, "32"}}},
        {"the stresses rounded, the forces on the throat clicked",
         {{61, 1, "1"}, {61, 6, "265170"}, {61, 7, "265170"}, {61, 9, "66.29"}, {61, 10, "66.3"}}},
    };
    for (const auto& [name, edits] : files) {
        SCOPED_TRACE(name);
        Write_File(dir.file("B003_01.INP"), Edited_Tokens(shipped, edits));
        if (!Drive("await 1 sheet define 1 \nclick 181 30\nawait 1 sheet 1 code 10003\n" + Weld_Forms_Save(1, "unchanged") +
                   Click_At(Weld_Length) + "type 160\nkey Return\nawait 1 169 196 0 0,0,0 \" 160.0\"\n" +
                   Weld_Forms_Save(2, "edited") + "shot saved\n" + End_By_Key + "key Return\n"))
            GTEST_SKIP() << run.err;
        ASSERT_TRUE(Driven());
        EXPECT_GT(Saved_Note_Pixels(Shot("saved")), 100) << "the save's note shows";
        std::size_t from = 0;
        for (const char* save : {"unchanged", "edited"}) {
            SCOPED_TRACE(save);
            const std::string saved = Read_File(dir.file(std::string(save) + ".INP"));
            const std::string at_save = Read_File(dir.file(std::string(save) + ".OLI"));
            const std::string batch = Batch_Report_Of(saved);
            EXPECT_TRUE(at_save == batch) << "written at the save:\n" << From_Cp437(at_save) << "\nbatch:\n" << From_Cp437(batch);
            EXPECT_TRUE(Has(batch, "Nachweis erbracht")) << From_Cp437(batch);
            EXPECT_FALSE(Has(batch, "in anderer Form")) << From_Cp437(batch);
            // The page as drawn up to the save: U_max as the report prints it, in green, and no open
            // reason. By hand (N_Ed 150 kN on two 4 mm fillet welds): over 200 mm σ⊥ = τ⊥ = 66.29 N/mm²,
            // U = 2·66.29/360 = 0.368; over 160 mm 82.86 N/mm², U = 0.460; simplified 375.00 and 468.75
            // kN/m against 831.38 kN/m, U = 0.451 and 0.564.
            const bool simplified = Has(saved, "\n 32 ");
            const bool shorter = std::string(save) == "edited";
            const char* U = simplified ? (shorter ? "0.564" : "0.451") : (shorter ? "0.460" : "0.368");
            EXPECT_TRUE(Has(batch, std::string("maximale Ausnutzung U╬\\max╬r = "_cp) + U)) << From_Cp437(batch);
            const std::size_t to = std::stoul(Read_File(dir.file(std::string(save) + ".len")));
            const std::string page = trace.substr(from, to - from);
            from = to;
            EXPECT_TRUE(Has(page, "0,128,0 \"" + std::string(U) + "  ")) << Trace_Lines(page, {"text"});
            EXPECT_FALSE(Has(page, "\"offen: ")) << "a consistent file is never open";
            EXPECT_TRUE(Has(saved, " 150000.000000 ")) << "the load given saved";
        }
    }
}
