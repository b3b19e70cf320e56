// One input file, one report: the window that opens a file and shows its report, and a batch run of
// the same file, read it alike (the partial factors of the annex, the uniform steel, the values the
// window derives or replaces before it computes) and write the same bytes. Run on the built program,
// headless, over generated positions of every connection kind, preloaded bolts of every shear and
// tension category, files with zero or missing values and switches only a file sets, and a file whose
// plates disagree with its uniform-steel switch.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "generated_positions.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// The toolbar's preview and end icons, the end dialog's "beenden ohne zu speichern" and its OK.
std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "move " + at + "\nclick " + at + "\n";
}
const std::string Preview_And_End = Click(814, 25) + Click(994, 25) + Click(418, 389) + Click(616, 440);

std::string Input_Text(const Connection_Record& R) {
    return Capture_Output([&](FILE* s) { Write_Input_File(s, &R); }) + "\n\nACTIV_NADNAME\n" + To_Cp437("«Deutschland»") + "\n";
}

// A file of the trials and the line (code page 437) its report must hold on both roads; empty where
// the bytes alone are compared.
struct Trial_File {
    std::string id;
    Connection_Record record;
    std::string line;
};

// The files on which the roads once parted: an M20 10.9 preloadable set, slip-resistant, of every
// shear category with every tension category (the preload is derived; γ_M7 follows it); a plug weld
// whose hole length is 0 (taken as d on every run); a T-stub whose bolt stands at e = 0 from the edge,
// measured against the washer of the bolt as derived, not as the file holds it; a T-stub whose file
// names another kind of fastener, whose bolt keeps its large width across flats; an anchor beside an
// inactive weld of 1 mm throat (a check without report leaves no footnote); welds with the detailing
// rules or the marks switched off, which only a file does; a bolt under F_v,Ed = -300 kN.
std::vector<Trial_File> Files_With_Values_The_Window_Derives() {
    std::vector<Trial_File> files;
    for (int shear : {Shear_Category_A, Shear_Category_B, Shear_Category_C})
        for (int tension : {Tension_Category_None, Tension_Category_D, Tension_Category_E}) {
            Connection_Record R = Generate_Position(Generated_Kind::Bolt, 3);
            Fastener& f = R.bolted.fastener;
            f.size_index = Bolt_Size_M20;
            f.class_index = Bolt_Class_10_9;
            f.large_width = f.slip_resistant = 1;
            f.countersunk = f.fitted = f.tapped_hole = 0;
            f.hole_type = Hole_Normal;
            R.bolted.Shear_Category = shear;
            R.bolted.Tension_Category = tension;
            R.bolted.A_net = 2000.0;
            const bool preload_factor = tension == Tension_Category_E && R.print.safety_factors;
            files.push_back({"P" + std::to_string(shear) + std::to_string(tension), R,
                             preload_factor ? "Vorspannung hochfester Schrauben γ╬\\M7╬r = "_rf : ""});
        }
    Connection_Record plug = Generate_Position(Generated_Kind::Plug_Weld, 1);
    plug.welded.weld.l = 0.0;
    files.push_back({"W3", plug, "Lochlänge l = 0.0 mm < Lochdurchmesser d = "_cp});
    Connection_Record tstub = Generate_Position(Generated_Kind::T_Stub_Tension, 1);
    tstub.tension.e = 0.0;
    tstub.tension.fastener.d_p = 0.0;
    files.push_back({"T1", tstub, "Abstand der Schraubenachse zum Rand e = 0.0 mm < d╬\\p╬r/2 = "_cp});
    Connection_Record rivet_kind = Generate_Position(Generated_Kind::T_Stub_Tension, 1);
    Fastener& bolt = rivet_kind.tension.fastener;
    bolt.type = Fastener_Rivet;
    bolt.class_index = Bolt_Class_10_9;
    bolt.large_width = 1;
    files.push_back({"T2", rivet_kind, "große Schlüsselweite (HV-Schraube)"_cp});
    Connection_Record anchor = Generate_Position(Generated_Kind::Anchor_Bolt, 1);
    anchor.welded.weld.a = 1.0;
    files.push_back({"A1", anchor, ""});
    for (int flag : {Weld_Flag_No_Detailing, Weld_Flag_No_Marks}) {
        Connection_Record weld = Generate_Position(Generated_Kind::Butt_Weld, 2);
        weld.welded.flags |= flag;
        files.push_back({"F" + std::to_string(flag), weld,
                         flag == Weld_Flag_No_Detailing ? "Konstruktionsregeln der Naht (Blechdicke, Nahtdicke, Nahtlänge)"
                                                          " ausgeschaltet: nicht überprüft"_cp
                                                        : ""});
    }
    Connection_Record negative = Generate_Position(Generated_Kind::Bolt, 1);
    negative.verification = 1;
    negative.bolted.F_v_Ed = -300000.0;
    files.push_back({"N1", negative,
                     "F╬\\v,Ed╬r = -300.0 kN < 0  ⇒  Kraft als Betrag übernommen: F╬\\v,Ed╬r = 300.0 kN"_rf});
    return files;
}

// The first line (UTF-8) in which two reports differ, with its number, for a failure's message.
std::string First_Difference(const std::string& window, const std::string& batch) {
    std::size_t at = 0, line = 1;
    while (at < window.size() && at < batch.size() && window[at] == batch[at]) line += window[at++] == '\n';
    auto line_at = [&](const std::string& text) {
        const std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t from = begin == std::string::npos || at == 0 ? 0 : begin + 1;
        return From_Cp437(text.substr(from, text.find('\n', from) - from));
    };
    return "line " + std::to_string(line) + "\nwindow: " + line_at(window) + "\nbatch:  " + line_at(batch);
}

}  // namespace

TEST(Two_Roads, TheWindowAndABatchRunReportOneFileByteForByte) {
    Scratch_Dir dir;
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", dir.file("host"), fs::copy_options::recursive);
    const std::vector<std::string> host = {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                                           "DRAM=" + dir.file("host/DRAM")};
    std::vector<std::string> ids;
    int n = 0;
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= 2; ++seed) {
            const std::string id = "G" + std::to_string(++n);
            Write_File(dir.file(id + "_01.INP"), Input_Text(Generate_Position(kind, seed)));
            ids.push_back(id);
        }
    const std::vector<Trial_File> trials = Files_With_Values_The_Window_Derives();
    for (const Trial_File& trial : trials) {
        Write_File(dir.file(trial.id + "_01.INP"), Input_Text(trial.record));
        ids.push_back(trial.id);
    }
    // The bolted example with "einheitliche Stahlsorte" on as S355 while its plates hold S235.
    std::string uniform = Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B002_01.INP");
    const std::string switches = " 1 1 0 0 0 0 1 0\n 3\n", uniform_s355 = " 1 1 0 0 0 0 1 1\n 3\n";
    ASSERT_NE(uniform.find(switches), std::string::npos);
    uniform.replace(uniform.find(switches), switches.size(), uniform_s355);
    const std::size_t grade = uniform.find("\n 3\n 0 0 ") + 4;   // the uniform material's grade
    uniform.replace(grade, 3, " 2 ");
    Write_File(dir.file("U001_01.INP"), uniform);
    ids.push_back("U001");

    // The windows, a few at a time: each shows its report and ends without saving.
    std::vector<std::string> window(ids.size());
    for (std::size_t first = 0; first < ids.size(); first += 4) {
        std::vector<std::future<Program_Run>> runs;
        for (std::size_t k = first; k < std::min(first + 4, ids.size()); ++k) {
            const std::string script = dir.file(ids[k] + ".script");
            Write_File(script, Preview_And_End);
            std::vector<std::string> environment = host;
            environment.insert(environment.end(), {"VEK_HEADLESS=1", "VEK_SCRIPT=" + script});
            runs.push_back(std::async(std::launch::async, [&, k, environment] {
                return Run_Executable(dir.path, {ids[k], "0", "1", "1"}, environment);
            }));
        }
        for (std::size_t k = first; k < first + runs.size(); ++k) {
            EXPECT_EQ(runs[k - first].get().exit_code, 0) << ids[k];
            window[k] = Read_File(dir.file(ids[k] + "_01.OLI"));
        }
    }
    std::string uniform_err;
    for (std::size_t k = 0; k < ids.size(); ++k) {
        SCOPED_TRACE(ids[k]);
        fs::remove(dir.file(ids[k] + "_01.OLI"));
        const Program_Run batch = Run_Executable(dir.path, {ids[k], "0", "1", "1", "-refresh"}, host);
        EXPECT_EQ(batch.exit_code, 1);
        ASSERT_FALSE(window[k].empty());
        const std::string report = Read_File(dir.file(ids[k] + "_01.OLI"));
        EXPECT_TRUE(window[k] == report) << First_Difference(window[k], report);
        if (ids[k] == "U001") uniform_err = batch.err;
        for (const Trial_File& trial : trials)
            if (trial.id == ids[k] && !trial.line.empty()) {
                EXPECT_HAS(window[k], trial.line);
            }
    }
    // The file that disagrees with its switch is computed with its uniform steel on both roads, and
    // the report says so at its head, in the words of standard error.
    const std::string sentence = "Eingabedatei: einheitliche Stahlsorte S355 gewählt, Schraubenverbindung Blech 1 mit "
                                 "S235 gespeichert, Schraubenverbindung Blech 2 mit S235 gespeichert, mit S355 gerechnet";
    EXPECT_EQ(uniform_err, sentence + "\n");
    const std::string report = From_Cp437(window.back());
    EXPECT_HAS(report, " ╬H╬{C 1 230 0 0}Einheitliche Stahlsorte╬{C 768}\n ╬{C 1 230 0 0}" + sentence);
    EXPECT_HAS(report, "Stahlgüte S355");
    EXPECT_HAS(report, "F╬\\b,Rd╬r = 148.96 kN");
}
