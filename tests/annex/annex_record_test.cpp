// The active annex: the lazy start of the accessors, the built-in annexes as shipped, the reset
// before every load and the name the report shows.
#include "annex/annex_record.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_file.h"
#include "annex/annex_test_support.h"
#include "common/run_state.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {


// The twelve partial factors in the order of the connection record's Safety_Factors:
// gamma_M0, M1, M2, M3, M4, M5, M6,ser, M7, M3,ser, M,ser, M,fi, Mu.
std::array<double, 12> Safety_Factor_Order(const NAD_EC3_Block& b) {
    const NAD_EC3_1_Record& r1 = b.ec3_1;
    const NAD_EC3_8_Record& r8 = b.ec3_8;
    return {r1.gamma_M0,  r1.gamma_M1,     r1.gamma_M2,   r8.gamma_M3,    r8.gamma_M4,     r8.gamma_M5,
            r8.gamma_M6_ser, r8.gamma_M7, r8.gamma_M3_ser, r8.gamma_M_ser, r1.gamma_M_fi, r8.gamma_Mu};
}

void Add_User_Annex(const Annex_Folders& f, int number, const NAD_Record& record) {
    std::filesystem::create_directories(f.dram + "/NADS");
    Write_Annex_File(f.dram + "/NADS/" + std::to_string(number) + ".NAD", record);
}

}  // namespace

TEST(AnnexRecord, FirstQueryActivatesGermany) {
    Annex_Folders f;
    setenv("DATA", Shipped_Data.c_str(), 1);
    const NAD_EC3_Block* b = NAD_Get_EC3();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->variant, 1);  // the rules of the German annex ("NA-DE")
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_Active_Type(), NAD_Country_Germany);
    EXPECT_EQ(NAD_Get_Variant(), 1);
    EXPECT_STREQ(NAD_Active_Record()->name, "Deutschland");
    EXPECT_EQ(NAD_Active_Record()->user_flag, 0);
}

TEST(AnnexRecord, PartialFactorsOfTheShippedAnnexes) {
    Annex_Folders f;
    setenv("DATA", Shipped_Data.c_str(), 1);
    struct Case {
        const char* annex;
        int variant;
        std::array<double, 12> factors;
    };
    const Case cases[] = {
        {"EC-Standardparameter", 0, {1.0, 1.0, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0, 1.1}},
        {"Deutschland", 1, {1.0, 1.1, 1.25, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 1.0, 1.0, 1.1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NAD_Set_Annex_By_Name(c.annex), 0) << c.annex;
        EXPECT_STREQ(NAD_Get_Active_Name(), c.annex);
        EXPECT_STREQ(NAD_Active_Record()->name, c.annex);
        EXPECT_EQ(NAD_Get_EC3()->variant, c.variant) << c.annex;
        const std::array<double, 12> got = Safety_Factor_Order(*NAD_Get_EC3());
        for (int k = 0; k < 12; ++k) EXPECT_DOUBLE_EQ(got[k], c.factors[k]) << c.annex << " factor " << k;
        // Aluminium plates take gamma_M0 and gamma_M1 of EN 1999.
        EXPECT_DOUBLE_EQ(NAD_Get_EC9()->gamma_M0, 1.1);
        EXPECT_DOUBLE_EQ(NAD_Get_EC9()->gamma_M1, 1.1);
        EXPECT_EQ(NAD_Get_EC9()->variant, c.variant);
        EXPECT_DOUBLE_EQ(NAD_Get_EC2()->gamma_c[0], 1.5);
    }
}

TEST(AnnexRecord, WithoutTheGermanFileTheGermanValuesOfTheProgramStand) {
    // The German values are built into the program: without their file (missing, or DATA not set)
    // they stand, under their name, and a remark says why.
    Annex_Folders f;  // an empty DATA/NAD
    const NAD_EC3_Block* b = NAD_Get_EC3();
    EXPECT_EQ(b->variant, 1);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC2()->alpha_cc, 0.85);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_STREQ(NAD_Active_Record()->name, "Deutschland");
    EXPECT_EQ(NAD_Active_Record()->country_type, NAD_Country_Germany);
    EXPECT_EQ(NAD_Prepare_Active_Annex(), 0);
    EXPECT_EQ(NAD_Fallback_Remarks(), std::vector<std::string>{"Datei des nationalen Anhangs \"Deutschland\" nicht "
                                                               "verwendet (" + f.data_file("Deutschland.NAD") +
                                                               ": Datei fehlt), die eingebauten Werte von "
                                                               "\"Deutschland\" verwendet"});
    // The record is that of the shipped file.
    auto shipped = Default_Record(NAD_Country_Standard, "EC-Standard", 0);
    Text_Source s(Read_File(Shipped_Data + "/NAD/Deutschland.NAD"));
    ASSERT_EQ(NAD_Read_File(s, shipped.get()), 0);
    NAD_Complete_Annex_Record(0, shipped.get());
    EXPECT_EQ(Annex_Text(*NAD_Active_Record()), Annex_Text(*shipped));
}

TEST(AnnexRecord, WithoutAnyHostFolderTheGermanValuesStand) {
    Annex_Folders f(false, false, false);
    testing::internal::CaptureStderr();
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(NAD_Get_EC2()->alpha_cc, 0.85);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(NAD_Set_Annex_By_Name("Deutschland"), 0);
    EXPECT_EQ(NAD_Active_Record()->country_type, NAD_Country_Germany);
    EXPECT_EQ(NAD_Fallback_Remarks(), std::vector<std::string>{"Datei des nationalen Anhangs \"Deutschland\" nicht "
                                                               "verwendet (DATA nicht gesetzt), die eingebauten "
                                                               "Werte von \"Deutschland\" verwendet"});
    // The migration cannot find the user folder and says so on standard error.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Safeguard_Proper_Version: ERROR 1\n"), std::string::npos);
}

TEST(AnnexRecord, ReportNameMarksUserAnnexes) {
    Annex_Folders f;
    Add_User_Annex(f, 1, *Default_Record(40, "Ingenieurbüro Nord", 0));
    EXPECT_STREQ(NAD_Get_Report_Name(), "Deutschland");
    NAD_Set_Annex_By_Name("Ingenieurbüro Nord");
    EXPECT_EQ(NAD_Get_Active_Type(), 40);
    EXPECT_STREQ(NAD_Get_Report_Name(), "Ingenieurbüro Nord (benutzerdefiniert)");
    EXPECT_EQ(NAD_Active_Record()->user_flag, 1);
    NAD_Set_Annex_By_Name("EC-Standardparameter");
    EXPECT_STREQ(NAD_Get_Report_Name(), "EC-Standardparameter");
}

TEST(AnnexRecord, UserAnnexAfterGermanyKeepsNoGermanValue) {
    Annex_Folders f;
    setenv("DATA", Shipped_Data.c_str(), 1);
    // A user annex file whose blocks hold the built-in values.
    std::filesystem::create_directories(f.dram + "/NADS");
    Write_Annex_File(f.dram + "/NADS/1.NAD", *Default_Record(40, "Leer", 0));
    ASSERT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);
    NAD_Set_Annex_By_Name("Leer");
    const NAD_EC3_Block* b = NAD_Get_EC3();
    EXPECT_EQ(b->variant, 0);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M1, 1.0);
    EXPECT_DOUBLE_EQ(b->ec3_1.gamma_M2_acc, 1.25);
    EXPECT_EQ(b->ec3_1.apply_f_to_chi_LT, 0);
    EXPECT_DOUBLE_EQ(b->ec3_1.e0_elastic[0], 350);
    EXPECT_EQ(NAD_Get_EC5()->variant, 0);
}

TEST(AnnexRecord, AnnexFileWithAFactorOutsideItsRangeIsRefusedWhole) {
    // One value each that cannot be a factor (a partial factor above the window's bound of 10 makes
    // every resistance vanish); the file's other values (γM0 1.05) must not stay either.
    struct Case {
        const char* reason;
        void (*spoil)(NAD_Record& r);
    };
    const Case cases[] = {
        {"EN 1993 γM2 = 0", [](NAD_Record& r) { r.ec3.ec3_1.gamma_M2 = 0; }},
        {"EN 1993 γM2 = -1.25", [](NAD_Record& r) { r.ec3.ec3_1.gamma_M2 = -1.25; }},
        {"EN 1993 γM2 = 1e+09", [](NAD_Record& r) { r.ec3.ec3_1.gamma_M2 = 1e9; }},
        {"EN 1993 γM2 = 10.5", [](NAD_Record& r) { r.ec3.ec3_1.gamma_M2 = 10.5; }},
        {"#EC3, Zeile 198: Wert \"nan\"", [](NAD_Record& r) { r.ec3.ec3_1.gamma_M2 = NAN; }},
        {"#EC3, Zeile 202: Wert \"inf\"", [](NAD_Record& r) { r.ec3.ec3_8.gamma_M7 = INFINITY; }},
        {"EN 1993 γM7 = 0.0004", [](NAD_Record& r) { r.ec3.ec3_8.gamma_M7 = 0.0004; }},
        {"EN 1999 γM1 = 0", [](NAD_Record& r) { r.ec9.gamma_M1 = 0; }},
        {"EN 1992 γC = 0", [](NAD_Record& r) { r.ec2.gamma_c[0] = 0; }},
        {"EN 1992 αcc = 1.2", [](NAD_Record& r) { r.ec2.alpha_cc = 1.2; }},
        {"EN 1992 αct = 0", [](NAD_Record& r) { r.ec2.alpha_ct = 0; }},
        {"#EC2, Zeile 166: Wert \"-inf\"", [](NAD_Record& r) { r.ec2.C_Rd_c = -INFINITY; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Annex_Folders f;
        setenv("DATA", Shipped_Data.c_str(), 1);
        auto r = Default_Record(40, "Null", 0);
        r->ec3.ec3_1.gamma_M0 = 1.05;
        c.spoil(*r);
        Add_User_Annex(f, 1, *r);
        Refresh_Mode = 1;
        testing::internal::CaptureStderr();
        NAD_Set_Annex_By_Name("Null");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "nationaler Anhang \"Null\" nicht verwendet (" + f.dram + "/NADS/1.NAD: " + c.reason +
                      "), \"Deutschland\" verwendet\n");
        Refresh_Mode = 0;
        EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
        EXPECT_STREQ(NAD_Get_Report_Name(), "Deutschland");
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.0);
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);   // the German value
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
        EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_8.gamma_M7, 1.1);
        EXPECT_DOUBLE_EQ(NAD_Get_EC2()->alpha_cc, 0.85);
    }
}

TEST(AnnexRecord, RefusedAnnexIsARemarkAndItsNameIsKeptForTheSave) {
    // On the window road a refused file shows no warning of its own: the window shows the remark
    // once when the position opens. A save writes the name asked for, not the stand-in's.
    Annex_Folders f;
    setenv("DATA", Shipped_Data.c_str(), 1);
    auto r = Default_Record(40, "Null", 0);
    r->ec3.ec3_1.gamma_M2 = 0;
    Add_User_Annex(f, 1, *r);
    Refresh_Mode = 0;
    Clear_Host_Message_History();
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Annex_By_Name("Null"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(Host_Message_History().empty());
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(NAD_Fallback_Remarks(), std::vector<std::string>{"nationaler Anhang \"Null\" nicht verwendet (" + f.dram +
                                                               "/NADS/1.NAD: EN 1993 γM2 = 0), \"Deutschland\" "
                                                               "verwendet"});
    EXPECT_FALSE(NAD_Fallback_Remarks_Told());
    EXPECT_STREQ(NAD_Kept_Input_Name(), "Null");
    EXPECT_EQ(Capture_Output([](FILE* s) { NAD_Write_Input_Name(s); }), To_Cp437("\n\nACTIV_NADNAME\n«Null»\n"));
    // A name the list does not hold shows the warning at once; its remark counts as told.
    EXPECT_EQ(NAD_Set_Annex_By_Name("Atlantis"), 0);
    ASSERT_EQ(Host_Message_History().size(), 1u);
    EXPECT_EQ(Host_Message_History()[0].rfind("Warnung\nDas mit dem Programm verknüpfte NAD\nAtlantis\n"_cp, 0), 0u);
    EXPECT_EQ(NAD_Fallback_Remarks(),
              std::vector<std::string>{"nationaler Anhang \"Atlantis\" nicht gefunden, \"Deutschland\" verwendet"});
    EXPECT_TRUE(NAD_Fallback_Remarks_Told());
    EXPECT_STREQ(NAD_Kept_Input_Name(), "Atlantis");
    // The annex asked for in use: nothing kept, nothing to say.
    EXPECT_EQ(NAD_Set_Annex_By_Name("Deutschland"), 0);
    EXPECT_EQ(NAD_Kept_Input_Name(), nullptr);
    EXPECT_TRUE(NAD_Fallback_Remarks().empty());
    EXPECT_EQ(Capture_Output([](FILE* s) { NAD_Write_Input_Name(s); }), To_Cp437("\n\nACTIV_NADNAME\n«Deutschland»\n"));
}

TEST(AnnexRecord, RefusedBuiltInAnnexTakesTheValuesOfTheProgram) {
    // A German file with γM2 = 0: the German values built into the program stand, under the name
    // "Deutschland"; "EC-Standardparameter" with a refused file stands with the built-in defaults.
    Annex_Folders f;
    auto germany = Default_Record(NAD_Country_Germany, "Deutschland", 1);
    germany->ec3.ec3_1.gamma_M1 = 1.2;
    germany->ec3.ec3_1.gamma_M2 = 0;
    Write_Annex_File(f.data_file("Deutschland.NAD"), *germany);
    Refresh_Mode = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Annex_By_Name("Deutschland"), 0);
    const std::string germany_line = "Datei des nationalen Anhangs \"Deutschland\" nicht verwendet (" +
                                     f.data_file("Deutschland.NAD") +
                                     ": EN 1993 γM2 = 0), die eingebauten Werte von \"Deutschland\" verwendet";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), germany_line + "\n");
    Refresh_Mode = 0;
    EXPECT_EQ(NAD_Fallback_Remarks(), std::vector<std::string>{germany_line});
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(NAD_Get_Variant(), 1);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M1, 1.1);   // the program's, not the file's 1.2
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.25);
    EXPECT_EQ(NAD_Kept_Input_Name(), nullptr);   // the annex asked for stands

    auto standard = Default_Record(NAD_Country_Standard, "EC-Standardparameter", 0);
    standard->ec2.alpha_cc = 0;
    Write_Annex_File(f.data_file("Standard.NAD"), *standard);
    Refresh_Mode = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Set_Annex_By_Name("EC-Standardparameter"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Datei des nationalen Anhangs \"EC-Standardparameter\" nicht verwendet (" + f.data_file("Standard.NAD") +
                  ": EN 1992 αcc = 0), die eingebauten Werte von \"EC-Standardparameter\" verwendet\n");
    Refresh_Mode = 0;
    EXPECT_STREQ(NAD_Get_Active_Name(), "EC-Standardparameter");
    EXPECT_DOUBLE_EQ(NAD_Get_EC2()->alpha_cc, 1.0);
    EXPECT_EQ(NAD_Get_Variant(), 0);
}

TEST(AnnexRecord, UserAnnexWithoutABlockIsTakenWithARemark) {
    Annex_Folders f;
    setenv("DATA", Shipped_Data.c_str(), 1);
    auto r = Default_Record(40, "Eigen", 0);
    r->ec3.ec3_1.gamma_M2 = 1.5;
    r->ec9.gamma_M1 = 1.3;
    std::string text = Annex_Text(*r);
    text.erase(text.find("\n\n#EC9\n"));
    text += "\n";
    std::filesystem::create_directories(f.dram + "/NADS");
    Write_File(f.dram + "/NADS/1.NAD", text);
    EXPECT_EQ(NAD_Set_Annex_By_Name("Eigen"), 0);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Eigen");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M2, 1.5);
    EXPECT_DOUBLE_EQ(NAD_Get_EC9()->gamma_M1, 1.1);   // the built-in value of the block it lacks
    EXPECT_EQ(NAD_Fallback_Remarks(), std::vector<std::string>{"nationaler Anhang \"Eigen\" unvollständig (" + f.dram +
                                                               "/NADS/1.NAD: #EC9 fehlt), für EN 1999 die eingebauten "
                                                               "Werte verwendet"});
    EXPECT_EQ(NAD_Kept_Input_Name(), nullptr);
}

TEST(AnnexRecord, LongUserAnnexNameStaysWhole) {
    Annex_Folders f;
    const std::string name = "Nationaler Anhang mit einem sehr langen Namen";
    // The record keeps 27 characters of the name; the list reads the name whole from the file.
    std::filesystem::create_directories(f.dram + "/NADS");
    const std::string header = To_Cp437(" 40 «Leer» 0");
    std::string text = Annex_Text(*Default_Record(40, "Leer", 0));
    text.replace(text.find(header), header.size(), To_Cp437(" 40 «" + name + "» 0"));
    Write_File(f.dram + "/NADS/1.NAD", text);
    EXPECT_EQ(NAD_Set_Annex_By_Name(name.c_str()), 0);
    EXPECT_EQ(std::string(NAD_Get_Active_Name()), name);
    EXPECT_EQ(std::string(NAD_Active_Record()->name), name.substr(0, 27));
}

TEST(AnnexRecord, WhileReuseIsOnTheAnnexIsReadOnceAndAfterwardsAnew) {
    Annex_Folders f;
    setenv("DATA", Shipped_Data.c_str(), 1);
    auto r = Default_Record(40, "Eigen", 0);
    r->ec3.ec3_1.gamma_M0 = 1.05;
    Add_User_Annex(f, 1, *r);
    NAD_Reuse_Read_Annex(true);
    NAD_Set_Annex_By_Name("Eigen");
    ASSERT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.05);
    // A value changed in memory goes as it would on reading; the file changed meanwhile is not read.
    NAD_Get_EC3()->ec3_1.gamma_M0 = 2;
    r->ec3.ec3_1.gamma_M0 = 1.02;
    Add_User_Annex(f, 1, *r);
    NAD_Set_Annex_By_Name("Eigen");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.05);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Eigen");
    EXPECT_EQ(NAD_Active_Record()->user_flag, 1);
    // Another annex in between is read and kept instead.
    NAD_Set_Annex_By_Name("Deutschland");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.0);
    NAD_Set_Annex_By_Name("Eigen");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.02);
    // Without reuse every preparation reads the file.
    NAD_Reuse_Read_Annex(false);
    r->ec3.ec3_1.gamma_M0 = 1.03;
    Add_User_Annex(f, 1, *r);
    NAD_Set_Annex_By_Name("Eigen");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.03);
    // A refused file is never kept: each preparation reads it, and why it is refused is told once.
    r->ec3.ec3_1.gamma_M2 = 0;
    Add_User_Annex(f, 1, *r);
    NAD_Reuse_Read_Annex(true);
    Refresh_Mode = 1;
    testing::internal::CaptureStderr();
    NAD_Set_Annex_By_Name("Eigen");
    NAD_Set_Annex_By_Name("Eigen");
    const std::string told = testing::internal::GetCapturedStderr();
    Refresh_Mode = 0;
    const std::string line =
        "nationaler Anhang \"Eigen\" nicht verwendet (" + f.dram + "/NADS/1.NAD: EN 1993 γM2 = 0), \"Deutschland\" verwendet\n";
    EXPECT_EQ(told, line);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    r->ec3.ec3_1.gamma_M2 = 1.25;
    Add_User_Annex(f, 1, *r);
    NAD_Set_Annex_By_Name("Eigen");
    EXPECT_STREQ(NAD_Get_Active_Name(), "Eigen");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_M0, 1.03);
}
