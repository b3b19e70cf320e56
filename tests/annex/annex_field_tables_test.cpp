// The field tables of the annex records: each field travels through the table's writer and reader
// at every version of its record, and the readers of the blocks set a factor outside its range aside
// for its built-in value and name it in the cursor, which the loader of an annex file refuses.
#include "annex/annex_field_tables.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "annex/annex_test_support.h"
#include "common/field_table_checks.h"

namespace {

// One record's table, filled and walked from a record set to its defaults.
template <class Block>
void Expect_Record_Travels(const char* name, void (*set_defaults)(Block*), std::span<const Field_Row<Block>> table,
                           int version) {
    SCOPED_TRACE(name);
    Expect_Fields_Travel_At_Every_Version(table, Block_Set_By(set_defaults), version);
}

}  // namespace

TEST(AnnexFieldTables, EachFieldTravelsAtEveryVersion) {
    for (const auto table : NAD_EC2_Field_Tables())
        Expect_Record_Travels("EN 1992", NAD_Set_EC2_Defaults, table, NAD_EC2_Block_Version);
    Expect_Record_Travels("EN 1993-1-1", NAD_Set_EC3_1_Defaults, NAD_EC3_1_Field_Table(), NAD_EC3_Record_Version);
    Expect_Record_Travels("EN 1993-1-8", NAD_Set_EC3_8_Defaults, NAD_EC3_8_Field_Table(), NAD_EC3_Record_Version);
    Expect_Record_Travels("EN 1995", NAD_Set_EC5_Defaults, NAD_EC5_Field_Table(), NAD_EC5_Block_Version);
    Expect_Record_Travels("EN 1996", NAD_Set_EC6_Defaults, NAD_EC6_Field_Table(), NAD_EC6_Block_Version);
    Expect_Record_Travels("EN 1999", NAD_Set_EC9_Defaults, NAD_EC9_Field_Table(), NAD_EC9_Block_Version);
}

namespace {

// A block reader run on a text: what it returned, the factor it read and what the cursor noted.
struct Read_Result {
    int result;
    double factor;
    std::string noted;
};

template <class Block>
Read_Result Read_Block_Text(const std::string& text, int (*read)(Text_Cursor&, Block*), double Block::*factor) {
    Block b{};
    Text_Source in(text);
    const int result = read(in.cursor, &b);
    return {result, b.*factor, in.cursor.set_aside};
}

int Read_EC5_Block(Text_Cursor& c, NAD_EC5_Block* b) { return NAD_Read_EC5(c, b, 1); }

// The EN 1992 block as written with its built-in values, the value at a place of a line (both from
// 1) replaced by the token.
std::string EC2_Text_With(int line, int place, const std::string& token) {
    std::string text = Written_Text(NAD_Write_EC2, Block_Set_By(NAD_Set_EC2_Defaults));
    std::size_t at = 0;
    for (int n = 1; n < line; ++n) at = text.find('\n', at) + 1;
    for (int p = 0; p < place; ++p) at = text.find_first_not_of(' ', text.find(' ', at));
    text.replace(at, text.find_first_of(" \n", at) - at, token);
    return text;
}

}  // namespace

TEST(AnnexFieldTables, BlockReadersSetAFactorOutsideItsRangeAsideAndNameIt) {
    struct Case {
        const char* what;
        Read_Result read;
        Read_Result expected;
    };
    const Case cases[] = {
        {"EN 1993 γM2 = 0",
         Read_Block_Text<NAD_EC3_1_Record>(" 1 1.0 1.1 0 1.0 1.0 1.15\n", NAD_Read_EC3_1, &NAD_EC3_1_Record::gamma_M2),
         {0, 1.25, "EN 1993 γM2 = 0"}},
        {"EN 1993 γMf above 10",
         Read_Block_Text<NAD_EC3_8_Record>(" 3 1.25 1 1 1 1.1 1.1\n 3 1.2\n 1 11 1.15 1.35\n", NAD_Read_EC3_8,
                                           &NAD_EC3_8_Record::gamma_M3),
         {0, 1.25, "EN 1993 γMf = 11"}},
        {"EN 1996 γM accidental negative",
         Read_Block_Text<NAD_EC6_Block>(" 1\n 0\n 1.5 -1.3 1.2 1.0\n", NAD_Read_EC6, &NAD_EC6_Block::gamma_M_accidental),
         {0, 1.5, "EN 1996 γM (außergewöhnlich) = -1.3"}},
        {"EN 1999 γM1 of version 4",
         Read_Block_Text<NAD_EC9_Block>(" 4 0 1.2 0.0001 1.3 1.35 1.4 1.1 1.3 2.5 1.05 1.25", NAD_Read_EC9,
                                        &NAD_EC9_Block::gamma_M1),
         {0, 1.1, "EN 1999 γM1 = 0.0001"}},
        {"EN 1995 γM of fire",
         Read_Block_Text<NAD_EC5_Block>(" 10\n 0\n 0\n 1 0 0 0\n 0\n 1.3 1.3 1.2 1.3 1.3 1.3\n 1.3 1.3 1.3 1.25 1.0\n"
                                        " 1.3 1.3\n 0\n 0\n 0\n 0 0\n 0 1.3 1.3 1.0\n 0.6 0.7 0.8 0.9 1.1\n"
                                        " 0.6 0.7 0.8 0.9 1.1\n 0.5 0.55 0.65 0.7 0.9\n 0.6 0.8 2.0\n"
                                        " 300 200 300 150 100 150 1 0.67 1.0 1 1 20\n",
                                        Read_EC5_Block, &NAD_EC5_Block::gamma_M_fire),
         {0, 1.0, "EN 1995 γM (Brand) = 20"}},
        {"EN 1992 γF,fat = 0 in line 1",
         Read_Block_Text<NAD_EC2_Block>(EC2_Text_With(1, 13, "0"), NAD_Read_EC2, &NAD_EC2_Block::gamma_F_fat),
         {0, 1.0, "EN 1992 γF,fat = 0"}},
        {"EN 1992 αcc above 1",
         Read_Block_Text<NAD_EC2_Block>(EC2_Text_With(13, 1, "1.2"), NAD_Read_EC2, &NAD_EC2_Block::alpha_cc),
         {0, 1.0, "EN 1992 αcc = 1.2"}},
        {"EN 1992 γcE above 10",
         Read_Block_Text<NAD_EC2_Block>(EC2_Text_With(21, 1, "12.5"), NAD_Read_EC2, &NAD_EC2_Block::gamma_cE),
         {0, 1.2, "EN 1992 γcE = 12.5"}},
        {"in range",
         Read_Block_Text<NAD_EC6_Block>(" 1\n 0\n 1.5 1.3 1.2 1.0\n", NAD_Read_EC6, &NAD_EC6_Block::gamma_M_accidental),
         {0, 1.3, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.read.result, c.expected.result);
        EXPECT_DOUBLE_EQ(c.read.factor, c.expected.factor);
        EXPECT_EQ(c.read.noted, c.expected.noted);
    }
}

// The EN 1992 reader takes its values in groups (a pair of a line, the twelve cover values, the five
// k of 7.2) and, when a value is refused, returns the count of the values of its group read before
// it, less 1 for a group of a single value; a refused word of line 4 or block version counts as such.
TEST(AnnexFieldTables, EN1992ReaderCountsTheValuesReadInARefusedGroup) {
    struct Case {
        const char* what;
        int line;
        int place;
        const char* token;
        int result;
    };
    const Case cases[] = {
        {"k2 form, first of a pair", 1, 1, "x", 0},
        {"k4 form, second of a pair", 1, 2, "1.5", 1},
        {"cot θ,max, a value of its own", 4, 3, "x", -1},
        {"the fourth value of line 4 not a number", 4, 4, "frei", -1},
        {"fifth minimum cover of twelve", 6, 5, "x", 4},
        {"block version unknown", 8, 1, "21", -1},
        {"thermal conductivity value, second of three", 11, 2, "x", 1},
        {"γS of the fatigue situation, second of its pair", 16, 4, "x", 1},
        {"k4 of 7.2, fourth of five", 27, 4, "x", 3},
        {"γM,fi at the end of line 30", 30, 2, "x", -1},
        {"nothing refused", 1, 1, "2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = EC2_Text_With(c.line, c.place, c.token);
        NAD_EC2_Block b{};
        Text_Source in(text);
        EXPECT_EQ(NAD_Read_EC2(in.cursor, &b), c.result);
        if (c.result != 0) {
            EXPECT_EQ(Text_Line_Of(in.cursor.text, in.cursor.refused), c.line);
        }
    }
}
