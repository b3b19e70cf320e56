// What the window shows of the National Annex: the active annex beside the toolbar's annex button on
// every page, the remark of an annex that could not be used (once in a box when the position opens,
// in red on the general page), the save that keeps the name the input asked for, and the annex
// editor that is not there. The built program runs headless on a script in a scratch folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_demo_sheet.h"
#include "test_support.h"
#include "text/cp437.h"

namespace fs = std::filesystem;

namespace {

// Screen points of the 1024 x 768 headless screen: the tabs "allgemein" and "Schrauben", the
// toolbar's annex and save icons, and the end of the work without saving.
const std::string Click_Bolted_Tab = "move 110 30\nclick 110 30\n";
const std::string Click_Annex_Icon = "move 714 25\nclick 714 25\n";
const std::string Click_Save_Icon = "move 904 25\nclick 904 25\n";

struct Main_Window_Annex : ::testing::Test {
    Scratch_Dir dir;
    std::string trace;

    void SetUp() override {
        Copy_Host_And_Examples(dir);
    }

    // B001 naming the annex; the user annex "Büro" (the built-in defaults, γM2 as given) as 1.NAD.
    void Name_Annex(const std::string& annex, const char* gamma_M2 = "1.500000") {
        std::string input = Read_File(dir.file("B001_01.INP"));
        const std::string name = To_Cp437("«Deutschland»");
        input.replace(input.find(name), name.size(), To_Cp437("«" + annex + "»"));
        Write_File(dir.file("B001_01.INP"), input);
        std::string user = Read_File(dir.file("host/DATA/NAD/Standard.NAD"));
        const std::string header = To_Cp437(" 19 «EC-Standardparameter» 0"), gamma = " 5 1.000000 1.000000 1.250000 ";
        user.replace(user.find(header), header.size(), To_Cp437(" 40 «Büro» 0"));
        user.replace(user.find(gamma), gamma.size(), std::string(" 5 1.000000 1.000000 ") + gamma_M2 + " ");
        Write_File(dir.file("host/DRAM/NADS/1.NAD"), user);
    }

    Program_Run Run(const std::string& script) {
        Write_File(dir.file("script.txt"), script);
        const Program_Run run = Run_Executable(
            dir.path, {"B001", "0", "1", "1"},
            {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"), "DRAM=" + dir.file("host/DRAM"),
             "VEK_HEADLESS=1", "VEK_SCRIPT=" + dir.file("script.txt"), "VEK_TRACE=" + dir.file("trace.txt")});
        trace = Read_File(dir.file("trace.txt"));
        return run;
    }

    // The badge's lines as the trace shows them ("text FRAME X Y FONT R,G,B "TEXT""): baseline, font,
    // colour and text of each line drawn at x 540.
    static std::string Badge(const std::string& part) {
        std::string lines;
        for (std::size_t at = part.find(" 540 "); at != std::string::npos; at = part.find(" 540 ", at + 1)) {
            const std::size_t line = part.rfind('\n', at) + 1;
            if (part.compare(line, 5, "text ") == 0) lines += part.substr(at + 5, part.find('\n', at) + 1 - at - 5);
        }
        return lines;
    }

    // The lines of the message boxes with the title, joined by blanks: the box breaks its lines
    // between words, wherever the paths of the scratch folder let it.
    std::string Box_Text(const std::string& title) const {
        std::string text;
        const std::string head = "message \"" + title + "\" \"";
        for (std::size_t at = trace.find(head); at != std::string::npos; at = trace.find(head, at + 1)) {
            std::string line = trace.substr(at + head.size(), trace.find('\n', at) - at - head.size() - 1);
            for (std::size_t cut = line.find("\" \""); cut != std::string::npos; cut = line.find("\" \"", cut))
                line.replace(cut, 3, " ");
            text += line + "\n";
        }
        return text;
    }
};

}  // namespace

TEST_F(Main_Window_Annex, EveryPageNamesTheActiveAnnexBesideTheAnnexButton) {
    Name_Annex("Büro");
    Run("mark 1\n" + Click_Bolted_Tab + "mark 2\nclose\n");
    const std::string black = "28 4096 0,0,0 \"NA: Büro\"\n";
    const std::size_t bolted = trace.find("mark 1\n");
    EXPECT_EQ(Badge(trace.substr(0, bolted)), black);
    EXPECT_EQ(Badge(trace.substr(bolted, trace.find("mark 2\n") - bolted)), black);
    EXPECT_EQ(Trace_Lines(trace, {"message"}), "");
}

TEST_F(Main_Window_Annex, AnAnnexThatCannotBeUsedIsSaidOnceAndShownOnEveryPage) {
    // γM2 = 0: the file is refused, "Deutschland" stands in.
    Name_Annex("Büro", "0");
    Run("mark 1\n" + Click_Bolted_Tab + "mark 2\n" + Click_Save_Icon + "mark 3\nclose\n");
    const std::string path = dir.file("host/DRAM/NADS/1.NAD");
    // The box when the position opens and no other; the save says itself by its note.
    const std::string sentence = "nationaler Anhang \"Büro\" nicht verwendet (" + path +
                                 ": EN 1993 γM2 = 0), \"Deutschland\" verwendet";
    EXPECT_EQ(Box_Text("Nationaler Anhang"), sentence + "\n");
    EXPECT_EQ(Trace_Lines(trace, {"message", "note"}).substr(Trace_Lines(trace, {"message", "note"}).find('\n') + 1),
              "note \"Der aktuelle Datenzustand wurde gesichert.\"\n");
    const std::string red_badge = "28 4096 255,0,0 \"NA: Deutschland\"\n"
                                  "45 4096 255,0,0 \"!! siehe allgemein\"\n";
    const std::string opened = trace.substr(0, trace.find("mark 1\n"));
    EXPECT_EQ(Badge(opened), red_badge);
    EXPECT_TRUE(Has(opened, " 29 115 4096 255,0,0 \"" + sentence + "\"\n")) << opened;
    const std::size_t bolted = trace.find("mark 1\n");
    EXPECT_EQ(Badge(trace.substr(bolted, trace.find("mark 2\n") - bolted)), red_badge);
    // The save keeps the name the input asked for; its report says what it computed with.
    EXPECT_TRUE(Has(Read_File(dir.file("B001_01.INP")), To_Cp437("\nACTIV_NADNAME\n«Büro»\n")));
    const std::string report = From_Cp437(Read_File(dir.file("B001_01.OLI")));
    EXPECT_TRUE(Has(report, "nationaler Anhang \"Büro\" nicht verwendet (" + path + ": EN 1993 "));
    EXPECT_TRUE(Has(report, ", NA: Deutschland\n"));
}

TEST_F(Main_Window_Annex, AnAnnexChosenInTheSheetIsTheOneSaved) {
    // "EC-Standardparameter", the first row of the selection sheet, chosen with OK over the refused
    // annex: the remark goes, and the save writes the chosen name.
    Name_Annex("Büro", "0");
    Run(Click_Annex_Icon + "move 450 315\nclick 450 315\nmove 632 511\nclick 632 511\nmark chosen\n" + Click_Save_Icon +
        "close\n");
    const std::size_t chosen = trace.find("mark chosen\n");
    ASSERT_NE(chosen, std::string::npos);
    EXPECT_EQ(Badge(trace.substr(chosen)), "28 4096 0,0,0 \"NA: EC-Standardparameter\"\n");
    EXPECT_TRUE(Has(Read_File(dir.file("B001_01.INP")), To_Cp437("\nACTIV_NADNAME\n«EC-Standardparameter»\n")));
}

TEST_F(Main_Window_Annex, TheEditButtonWithoutTheAnnexEditorSaysSo) {
    // The selection sheet stands at 367, 239; its top band's edit button at 251, 7 in the band that
    // begins 12, 35 inside the sheet.
    Run(Click_Annex_Icon + "move 634 284\nclick 634 284\nmove 398 511\nclick 398 511\nclose\n");
    EXPECT_TRUE(Has(Trace_Lines(trace, {"message"}),
                    "message \"Anwendungsdokumente bearbeiten\" \"Der Editor der nationalen Anhänge ist nicht vorhanden:\" \"" +
                        dir.file("host/EXEC") + "/Talvo-EC301/nad-editor\"\n"))
        << Trace_Lines(trace, {"message", "sheet"});
}
