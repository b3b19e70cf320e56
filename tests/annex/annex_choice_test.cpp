// Activation of an annex by name, on the window road and on the batch road, and the annex name in
// the input file.
#include "annex/annex_choice.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "annex/annex_record.h"
#include "annex/annex_test_support.h"
#include "common/run_state.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {


// Each test starts from a user annex named "Büro Nord" stored as NADS/1.NAD under the dram folder.
// Its γM0 is set to 1.05 so that its activation can be told apart from the built-in values. DATA
// points at the shipped data, and the host message history is cleared.
struct AnnexChoice : ::testing::Test {
    Annex_Folders f;
    void SetUp() override {
        setenv("DATA", Shipped_Data.c_str(), 1);
        std::filesystem::create_directories(f.dram + "/NADS");
        // The name is written in its CP437 form because every check below compares names in that
        // form. A plain UTF-8 "Büro Nord" would not match.
        auto nord = Default_Record(40, To_Cp437("Büro Nord").c_str(), 0);
        nord->ec3.ec3_1.gamma_M0 = 1.05;
        Write_Annex_File(f.dram + "/NADS/1.NAD", *nord);
        // This is cleared last, so messages from earlier tests in the same process cannot spoil
        // the empty-history checks.
        Clear_Host_Message_History();
    }
};

}  // namespace

TEST_F(AnnexChoice, KnownNameBecomesActive) {
    // Refresh_Mode 0 is the window road: a failure is told through a host message, not on stderr.
    Refresh_Mode = 0;
    EXPECT_EQ(NAD_Set_Annex_By_Name(To_Cp437("Büro Nord").c_str()), 0);
    EXPECT_EQ(std::string(NAD_Get_Active_Name()), To_Cp437("Büro Nord"));
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.05);
    // Activated again by its own active name, the annex is reloaded.
    NAD_Get_EC3()->ec3_1.gamma_M0 = 2.0;
    // γM0 was changed to 2.0 in memory first. Activating the annex by its own active name rereads
    // the file, so γM0 returns to 1.05 instead of keeping 2.0.
    EXPECT_EQ(NAD_Set_Annex_By_Name(NAD_Get_Active_Name()), 0);
    EXPECT_EQ(std::string(NAD_Get_Active_Name()), To_Cp437("Büro Nord"));
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.05);
    EXPECT_TRUE(Host_Message_History().empty());
}

TEST_F(AnnexChoice, UnknownNameFallsBackToGermanyWithALineOnTheBatchRoad) {
    // Refresh_Mode 1 is the batch road: an unknown name is told as one line on stderr, and no host
    // message is sent.
    Refresh_Mode = 1;
    testing::internal::CaptureStderr();
    // The result is still 0, because falling back to "Deutschland" is not a failure for the
    // caller.
    EXPECT_EQ(NAD_Set_Annex_By_Name(To_Cp437("Gelöschter Anhang").c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "nationaler Anhang \"Gelöschter Anhang\" nicht gefunden, \"Deutschland\" verwendet\n");
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_EC3()->variant, 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
    EXPECT_TRUE(Host_Message_History().empty());
    // A name read across a line break (an old annex file whose » is missing) keeps the line whole.
    testing::internal::CaptureStderr();
    // Only the text before the first line break is quoted in the message; "Lastfaktoren 0" is
    // dropped.
    NAD_Set_Annex_By_Name("Atlantis\n\nLastfaktoren 0");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "nationaler Anhang \"Atlantis\" nicht gefunden, \"Deutschland\" verwendet\n");
    // The mode is reset so that later tests in the same process start on the window road.
    Refresh_Mode = 0;
}

TEST_F(AnnexChoice, UnknownNameIsToldOnTheWindowRoad) {
    Refresh_Mode = 0;
    const std::string requested = To_Cp437("Gelöschter Anhang");
    EXPECT_EQ(NAD_Set_Annex_By_Name(requested.c_str()), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    // Exactly one message is sent. It names the requested annex and "Deutschland", each on a line
    // of its own.
    ASSERT_EQ(Host_Message_History().size(), 1u);
    EXPECT_EQ(Host_Message_History()[0], To_Cp437("Warnung\n"
                                                  "Das mit dem Programm verknüpfte NAD\n"
                                                  "Gelöschter Anhang\n"
                                                  "kann nicht gefunden werden.\n"
                                                  "Um die Stabilität des Programms zu\n"
                                                  "gewährleisten, wird auf das NAD\n"
                                                  "Deutschland\n"
                                                  "umgeschaltet. Wenn Sie dies\n"
                                                  "nicht wünschen, wählen Sie\n"
                                                  "bitte ein anderes NAD aus."));
}

TEST_F(AnnexChoice, LocalDefinitionsAndNullActivateGermanyWithoutWarning) {
    Refresh_Mode = 0;
    // "lokale Definitionen" is taken as no annex: "Deutschland" is chosen, and no warning is
    // given.
    EXPECT_EQ(NAD_Set_Annex_By_Name("lokale Definitionen"), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    // "Büro Nord" is switched in first, so the null call has to change the active annex.
    NAD_Set_Annex_By_Name(To_Cp437("Büro Nord").c_str());
    EXPECT_EQ(NAD_Set_Annex_By_Name(nullptr), 1);  // the result of loading the German file
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_TRUE(Host_Message_History().empty());
}

TEST_F(AnnexChoice, InputFileNamesTheAnnex) {
    // The batch road is used so that damaged sections show on stderr.
    Refresh_Mode = 1;
    {
        // The reader finds the ACTIV_NADNAME section behind other content. The name is taken from
        // between « and ».
        Text_Source s(To_Cp437("1\nBLOCK\n\n\nACTIV_NADNAME\n«Büro Nord»\n"));
        EXPECT_EQ(NAD_Read_Input_Name(s), 0);
        EXPECT_EQ(std::string(NAD_Get_Active_Name()), To_Cp437("Büro Nord"));
    }
    // Without the section silently, with a damaged one told on the batch road.
    struct Case {
        const char* text;
        const char* err;
    };
    // These texts, in order: no section at all (no line), a key with no name line, and an empty
    // «».
    const Case cases[] = {
        {"1\nBLOCK\n", ""},
        {"ACTIV_NADNAME\n", "nationaler Anhang unlesbar (kein Name nach ACTIV_NADNAME), \"Deutschland\" verwendet\n"},
        {"ACTIV_NADNAME\n«»\n", "nationaler Anhang unlesbar (leerer Name «»), \"Deutschland\" verwendet\n"},
    };
    for (const Case& c : cases) {
        // "Büro Nord" is activated again before each case, so the fall back to "Deutschland" can
        // be observed.
        NAD_Set_Annex_By_Name(To_Cp437("Büro Nord").c_str());
        Text_Source s(To_Cp437(c.text));
        testing::internal::CaptureStderr();
        EXPECT_EQ(NAD_Read_Input_Name(s), 1) << c.text;  // "Deutschland", read from its file
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.err);
        EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland") << c.text;
    }
    EXPECT_TRUE(Host_Message_History().empty());
}

TEST_F(AnnexChoice, InputFileKeepsTheActiveName) {
    // The stream is rewound before rest() so that the written text is read from its start.
    Memory_Stream out("");
    NAD_Write_Input_Name(out);  // nothing active yet: "Deutschland"
    std::rewind(out);
    // The section is two empty lines, the key, and the name in « » in CP437. This is the shape
    // that the reader at the top of the previous test accepts.
    EXPECT_EQ(out.rest(), To_Cp437("\n\nACTIV_NADNAME\n«Deutschland»\n"));

    NAD_Set_Annex_By_Name(To_Cp437("Büro Nord").c_str());
    Memory_Stream again("");
    NAD_Write_Input_Name(again);
    std::rewind(again);
    const std::string text = again.rest();
    EXPECT_EQ(text, To_Cp437("\n\nACTIV_NADNAME\n«Büro Nord»\n"));
    // Read back, the file activates the same annex.
    Text_Source in(text);
    // "Deutschland" is activated first, so reading the file back has to switch the active annex to
    // "Büro Nord".
    NAD_Set_Annex_By_Name("Deutschland");
    NAD_Read_Input_Name(in);
    EXPECT_EQ(std::string(NAD_Get_Active_Name()), To_Cp437("Büro Nord"));
    NAD_Write_Input_Name(nullptr);
}

// These pin how many annex parameters of each part this program uses. EN 1996 (EC6) has none in
// use.
TEST(AnnexParameterUse, EveryParameterCountsInThisProgram) {
    EXPECT_EQ(NAD_Count_Used_EC2_Parameters(), 16);
    EXPECT_EQ(NAD_Count_Used_EC3_Parameters(), 4);
    EXPECT_EQ(NAD_Count_Used_EC5_Parameters(), 4);
    EXPECT_EQ(NAD_Count_Used_EC6_Parameters(), 0);
    EXPECT_EQ(NAD_Count_Used_EC9_Parameters(), 2);
    EXPECT_EQ(NAD_Count_Used_Other_Parameters(), 4);
}
