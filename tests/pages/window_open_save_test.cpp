// Opening a position in the window and saving it without an edit keeps it as it was: the saved file
// holds the same bytes, reads back to the same record, and the batch road writes the same report
// from it, byte for byte. Checked on the shipped examples (written as the program saves them) and on
// generated positions of every connection type.
#include <gtest/gtest.h>

#include <string>

#include "annex/annex_choice.h"
#include "app/example_positions.h"
#include "generated_positions.h"
#include "window_record_fixture.h"

namespace {

class Window_Open_Save : public Window_Record {
  protected:
    // The window road on the input: opened, every tab shown and painted, saved without an edit.
    std::string Open_And_Save(const std::string& input) {
        Open(input);
        for (int tab : {2, 3, 4, 5, 1, 2}) Show_Tab(tab);
        return Save();
    }
};

TEST_F(Window_Open_Save, TheExamplesKeepEveryValue) {
    for (const Example_Position& example : Example_Positions) {
        SCOPED_TRACE(example.id);
        const std::string input = Example_Input_File(example);
        const std::string report = Batch_Report(input);
        const std::string record = Computed_Record(input);
        const std::string saved = Open_And_Save(input);
        EXPECT_EQ(saved, input);
        EXPECT_EQ(Computed_Record(saved), record);
        EXPECT_EQ(Batch_Report(saved), report);
    }
}

// How many valid positions of each kind are checked.
struct Generated_Case {
    Generated_Kind kind;
    const char* name;
    int count;
};
constexpr Generated_Case Generated_Cases[] = {
    {Generated_Kind::Bolt, "Schrauben", 60},
    {Generated_Kind::Rivet, "Niete", 20},
    {Generated_Kind::Injection_Bolt, "Injektionsschrauben", 20},
    {Generated_Kind::Pin, "Bolzen", 25},
    {Generated_Kind::Anchor_Bolt, "Ankerschrauben", 30},
    {Generated_Kind::Fillet_Weld, "Kehlnaehte", 25},
    {Generated_Kind::Slot_Weld, "Schlitznaehte", 15},
    {Generated_Kind::Butt_Weld, "Stumpfnaehte", 25},
    {Generated_Kind::Plug_Weld, "Lochschweissungen", 15},
    {Generated_Kind::T_Stub_Tension, "T_Stummel_Zug", 60},
    {Generated_Kind::T_Stub_Compression, "T_Stummel_Druck", 25},
};

class Window_Open_Save_Generated : public Window_Open_Save, public testing::WithParamInterface<Generated_Case> {};

bool Input_Error(const Connection_Record& R) {
    return (R.bolted_active && (R.bolted.Check_Error_Flags & 1)) || (R.welded_active && (R.welded.check_error_flags & 1)) ||
           (R.tension_active && R.tension.Check_Error_Flags) || (R.compression_active && R.compression.Check_Error_Flags);
}

TEST_P(Window_Open_Save_Generated, KeepEveryValue) {
    const Generated_Case& c = GetParam();
    int valid = 0, drawn = 0;
    for (unsigned seed = 1; valid < c.count && drawn < 10 * c.count; ++seed, ++drawn) {
        SCOPED_TRACE(std::string(c.name) + ", seed " + std::to_string(seed));
        Connection_Record R = Generate_Position(c.kind, seed);
        NAD_Set_Annex_By_Name("Deutschland");
        const std::string annex = Capture_Output([](FILE* s) { NAD_Write_Input_Name(s); });
        const std::string drawn_input = Capture_Output([&](FILE* s) { Write_Input_File(s, &R); }) + annex;
        // A valid position: the batch road reads it and its input checks pass. It is taken as the
        // batch road leaves it, so that its derived values stand as computed.
        const std::string input = Computed_Record(drawn_input) + annex;
        if (Input_Error(Connection)) continue;
        ++valid;
        const std::string report = Batch_Report(input);
        const std::string record = Computed_Record(input);
        const std::string saved = Open_And_Save(input);
        ASSERT_EQ(saved, input);
        ASSERT_EQ(Computed_Record(saved), record);
        ASSERT_EQ(Batch_Report(saved), report);
    }
    std::printf("%s: %d valid positions of %d drawn\n", c.name, valid, drawn);
    EXPECT_EQ(valid, c.count) << "too few of the drawn positions are valid";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Window_Open_Save_Generated, testing::ValuesIn(Generated_Cases),
                         [](const testing::TestParamInfo<Generated_Case>& info) { return info.param.name; });

}  // namespace
