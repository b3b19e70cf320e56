// A weld's load read from a file as a whole, the switch sweep the other way round: on every setting
// of the weld block (each weld kind, side, method and force mode, read from the block's field tables,
// under each code edition of the file head's table) a load given in one form, and the file that holds
// beside it every form the program derives from it, are one load. The file with every form, at full
// precision, rounded to 2 and to 4 decimals and rounded as the input protocol prints each load, gives
// the verdict and U_max of the file with the source form alone, and so does the file as the program
// writes it after its check; the same file with one derived value off by 1 % or by 10 % is a second
// load: never verified, left open where the load alone verifies, and named with its value on the
// input check's line of loads given in another form. Each file is read and reported as a batch run
// reads and reports it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "app/input_file_head.h"
#include "checks/load_table.h"
#include "checks/record_field_tables.h"
#include "checks/weld_forces.h"
#include "checks/weld_verification.h"
#include "common/text_cursor.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

using W = Weld_Connection;

// ---------------------------------------------------------------------------------------------
// The settings, from the field tables

// The row of a table by its name; the test fails where the table has none.
template <class Record>
const Field_Row<Record>* Forms_Row(std::span<const Field_Row<Record>> rows, const char* name) {
    for (const Field_Row<Record>& row : rows)
        if (std::string(row.name) == name) return &row;
    ADD_FAILURE() << "no row " << name;
    return nullptr;
}

// The values a row takes: an Int or Switch row its range, a custom row of one int token every token
// (within ±64) its reader takes at the block's version, as the row writes it back.
template <class Record>
std::vector<int> Forms_Row_Values(const Field_Row<Record>* row, int version) {
    std::set<int> values;
    if (!row) return {};
    if (row->type == Field_Int || row->type == Field_Switch) {
        for (int v = static_cast<int>(row->low); v <= static_cast<int>(row->high); ++v) values.insert(v);
    } else if (row->type == Field_Custom) {
        for (int token = -64; token <= 64; ++token) {
            static Record probe{};
            const std::string text = " " + std::to_string(token) + " ";
            Text_Cursor c(text);
            if (row->read(c, probe, version) != 0 || !At_Text_End(c)) continue;
            const std::string written = Capture_Output([&](FILE* f) { row->write(f, probe); });
            Text_Cursor back(written);
            int v = 0;
            if (Read_Int(back, v, -64, 64)) values.insert(v);
        }
    }
    return {values.begin(), values.end()};
}

struct Forms_Setting {
    int type, full_penetration, side, directional, mode, edition;
    std::string name() const {
        return "kind " + std::to_string(type) + (full_penetration ? " full" : "") + ", side " + std::to_string(side) +
               (directional ? ", directional" : ", simplified") + ", force mode " + std::to_string(mode) +
               ", edition " + std::to_string(edition);
    }
};

std::vector<Forms_Setting> Forms_Settings() {
    const auto weld = Weld_Block_Field_Table();
    const auto block = Weld_Connection_Block_Field_Table();
    const Field_Row<W>* flags = Forms_Row(block, "flags");
    EXPECT_TRUE(flags && (flags->known & Weld_Flag_Directional)) << "the method is a bit of the flag word";
    const std::vector<int> types = Forms_Row_Values(Forms_Row(weld, "type"), Weld_Block_Version);
    const std::vector<int> full = Forms_Row_Values(Forms_Row(weld, "full_penetration"), Weld_Block_Version);
    const std::vector<int> sides = Forms_Row_Values(Forms_Row(block, "side"), Weld_Connection_Block_Version);
    const std::vector<int> modes = Forms_Row_Values(Forms_Row(block, "force_mode"), Weld_Connection_Block_Version);
    std::vector<int> editions = Forms_Row_Values(Forms_Row(Input_Head_Field_Table(), "Code_Edition"), Input_File_Version);
    Set_Code_Edition(Code_Edition_2010);   // the edition's reader sets it as it reads
    std::vector<Forms_Setting> settings;
    for (int type : types)
        for (int f : full)
            for (int side : sides)
                for (int directional : {0, 1})
                    for (int mode : modes)
                        for (int edition : editions) settings.push_back({type, f, side, directional, mode, edition});
    return settings;
}

// ---------------------------------------------------------------------------------------------
// The loads

// The forms a load is given in, and a load of each, its values exact in the digits the input
// protocol prints (section forces in kN and kNm, forces on the throat in kN/m, stresses in N/mm²), as
// a person types them. A slot or plug weld takes shear only.
struct Forms_Source {
    const char* name;
    int form;
    std::vector<std::pair<double W::*, double>> values;
};

const Forms_Source Forms_Sources[] = {
    {"section forces", Weld_Form_Section,
     {{&W::N_Ed, 150000.0}, {&W::M_par_Ed, 1500.0}, {&W::M_perp_Ed, 2500.0}, {&W::V_par_Ed, 50000.0},
      {&W::V_perp_Ed, 40000.0}}},
    {"forces on the throat", Weld_Form_Throat_Forces,
     {{&W::F_sigma_perp, 200000.0}, {&W::F_tau_perp, 100000.0}, {&W::F_tau_par, 150000.0}}},
    {"resultant force", Weld_Form_Resultant_Force, {{&W::F_w_Ed, 300000.0}}},
    {"stresses on the throat", Weld_Form_Throat_Stresses, {{&W::sigma_perp, 60.0}, {&W::tau_perp, 30.0}, {&W::tau_par, 40.0}}},
    {"resultant stress", Weld_Form_Resultant_Stress, {{&W::sigma_w_Ed, 70.0}}},
};

// The load fields of a form, from the table of loads.
std::vector<const Load_Entry<W>*> Forms_Fields_Of(int form) {
    std::vector<const Load_Entry<W>*> fields;
    const auto of_form = Weld_Form_Fields(form);
    for (const Load_Entry<W>& load : Load_Table_Of(W{}))
        if (std::find(of_form.begin(), of_form.end(), load.field) != of_form.end()) fields.push_back(&load);
    return fields;
}

// B003 (a two-sided 4 mm fillet weld, 200 mm, plates 10 and 16 mm of S235) under the setting, with
// the hole of a slot (d 40, l 100, a 10) or a plug weld (d 22, l 22, a 10) in its 10 mm plate, every
// load 0 but the source's.
Connection_Record Forms_Position(const Forms_Setting& s, const Forms_Source& source) {
    Connection_Record R{};
    Example_Positions[2].setup(R);
    R.Code_Edition = s.edition;
    W& w = R.welded;
    w.weld.type = s.type;
    w.weld.full_penetration = s.full_penetration;
    if (s.type == Weld_Slot) {
        w.weld.d = 40.0;
        w.weld.l = 100.0;
        w.weld.a = 10.0;
    } else if (s.type == Weld_Plug) {
        w.weld.d = 22.0;
        w.weld.l = 22.0;
        w.weld.a = 10.0;
    }
    w.side = s.side;
    w.flags = s.directional ? w.flags | Weld_Flag_Directional : w.flags & ~Weld_Flag_Directional;
    w.force_mode = s.mode;
    for (const Load_Entry<W>& load : Load_Table_Of(w)) w.*load.field = 0.0;
    for (const auto& [field, value] : source.values)
        if (!Is_Slot_Or_Plug(s.type) || field == &W::V_par_Ed || field == &W::V_perp_Ed) w.*field = value;
    return R;
}

// ---------------------------------------------------------------------------------------------
// The batch road

struct Forms_Run {
    std::string report;
    double U_max = 0.0;
    Verdict verdict = Verdict::Verified;
    W welded{};
};

Forms_Run Forms_Batch(const std::string& file) {
    Text_Source input(file);
    Connection_Record R{};
    Forms_Run run;
    EXPECT_EQ(Read_Input_File(input.cursor, &R), 0);
    run.report = Report_Of(R);
    run.U_max = R.welded.U_max;
    run.verdict = Weld_Connection_Verdict(R.welded);
    run.welded = R.welded;
    return run;
}

// The forms the program derives from the source: what a batch run of the source alone leaves beside
// it in the record (the forms a save writes) under the directional method with the stresses shown
// (the forces and stresses on the throat) and under the simplified method with the resultant force
// shown (the resultant force and stress).
W Forms_Derived(const Forms_Setting& s, const Forms_Source& source) {
    W all = Forms_Position(s, source).welded;
    const auto take = [&](bool directional, int mode, std::initializer_list<int> forms) {
        Forms_Setting under = s;
        under.directional = directional;
        under.mode = mode;
        const Forms_Run run = Forms_Batch(Input_File_Of(Forms_Position(under, source)));
        for (int form : forms)
            if (form != source.form)
                for (double W::*field : Weld_Form_Fields(form)) all.*field = run.welded.*field;
    };
    take(true, Weld_Stresses, {Weld_Form_Throat_Forces, Weld_Form_Throat_Stresses});
    take(false, Weld_Line_Forces, {Weld_Form_Resultant_Force, Weld_Form_Resultant_Stress});
    return all;
}

// Each load field rounded to the step (in the record's unit), or to the last digit the input
// protocol prints of it (step 0): its Load_Unit's decimals of the unit it prints in.
W Forms_Rounded(const W& w, double step) {
    W rounded = w;
    for (const Load_Entry<W>& load : Load_Table_Of(w)) {
        const double q = step > 0.0 ? step : std::pow(10.0, -load.unit.decimals) / load.unit.scale;
        rounded.*load.field = std::round(w.*load.field / q) * q;
    }
    return rounded;
}

// How many forms hold a load.
int Forms_Loaded(const W& w) {
    int n = 0;
    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form) n += Weld_Form_Loaded(w, form);
    return n;
}

}  // namespace

TEST(Weld_Forms_Sweep, EveryFormDerivedFromALoadIsThatLoadAndAValueOffIsASecondLoad) {
    const std::vector<Forms_Setting> settings = Forms_Settings();
    // 4 kinds, each of them with the full-penetration switch either way, 3 sides, 2 methods, 3
    // force modes, 2 editions.
    ASSERT_EQ(settings.size(), 4u * 2 * 3 * 2 * 3 * 2);
    int files = 0, seconds = 0, named = 0;
    for (const Forms_Setting& s : settings)
        for (const Forms_Source& source : Forms_Sources) {
            const std::string where = s.name() + ", " + source.name;
            SCOPED_TRACE(where);
            // A slot or plug weld shows its section forces, which follow from no load on the throat:
            // such a load stays open alone, and the program derives no other form from it.
            if (Is_Slot_Or_Plug(s.type) && source.form != Weld_Form_Section) continue;
            Connection_Record R = Forms_Position(s, source);
            const Forms_Run alone = Forms_Batch(Input_File_Of(R));
            ASSERT_FALSE(Has(alone.report, "Fehler in den Eingabedaten")) << From_Cp437(alone.report);

            // The file as the program writes it after its check of the source alone.
            {
                Text_Source input(Input_File_Of(R));
                Connection_Record read{};
                ASSERT_EQ(Read_Input_File(input.cursor, &read), 0);
                Report_Of(read);
                const Forms_Run rewritten = Forms_Batch(Input_File_Of(read));
                EXPECT_EQ(rewritten.verdict, alone.verdict) << "as the program writes it";
                EXPECT_EQ(rewritten.U_max, alone.U_max) << "as the program writes it";
            }

            // Every form derived from the source, at full precision and rounded.
            R.welded = Forms_Derived(s, source);
            ASSERT_GE(Forms_Loaded(R.welded), 2) << "a form derives at least one other";
            const std::pair<const char*, double> roundings[] = {
                {"full precision", -1.0}, {"2 decimals", 0.01}, {"4 decimals", 0.0001}, {"as printed", 0.0}};
            for (const auto& [rounding, step] : roundings) {
                SCOPED_TRACE(rounding);
                Connection_Record F = R;
                if (step >= 0.0) F.welded = Forms_Rounded(R.welded, step);
                const Forms_Run all = Forms_Batch(Input_File_Of(F));
                ++files;
                EXPECT_EQ(all.verdict, alone.verdict) << From_Cp437(all.report);
                EXPECT_NEAR(all.U_max, alone.U_max, 5e-4 * std::fabs(alone.U_max)) << From_Cp437(all.report);
                EXPECT_FALSE(Has(all.report, "Belastung außerdem in anderer Form vorhanden"_cp)) << From_Cp437(all.report);
            }

            // One derived value off: the largest field of each derived form, by 1 % and by 10 %.
            for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form) {
                if (form == source.form || !Weld_Form_Loaded(R.welded, form)) continue;
                const Load_Entry<W>* largest = nullptr;
                for (const Load_Entry<W>* load : Forms_Fields_Of(form))
                    if (!largest || std::fabs(R.welded.*load->field) > std::fabs(R.welded.*largest->field)) largest = load;
                const double value = R.welded.*largest->field;
                // The value lies far enough above the printed digit that 1 % of it is more than one.
                ASSERT_GT(0.01 * std::fabs(value), 1.2 * std::pow(10.0, -largest->unit.decimals) / largest->unit.scale)
                    << From_Cp437(largest->symbol);
                for (const double off : {1.01, 1.10}) {
                    SCOPED_TRACE(From_Cp437(largest->symbol) + " times " + std::to_string(off));
                    Connection_Record F = R;
                    F.welded.*largest->field = value * off;
                    const Forms_Run second = Forms_Batch(Input_File_Of(F));
                    ++seconds;
                    EXPECT_NE(second.verdict, Verdict::Verified) << From_Cp437(second.report);
                    if (alone.verdict == Verdict::Verified) {
                        EXPECT_EQ(second.verdict, Verdict::Open);
                        EXPECT_EQ(second.U_max, -1.0);
                    }
                    EXPECT_TRUE(second.welded.results.left_out & Weld_Left_Out_Form);
                    // Named with its value on the line of loads in another form; of two forms that
                    // derive each other (a resultant force and stress) the one the check takes is the
                    // other's second load.
                    const std::size_t line = second.report.find(" in anderer Form vorhanden: "_cp);
                    if (line == std::string::npos) {
                        ADD_FAILURE() << "no load named: " << From_Cp437(second.report);
                        continue;
                    }
                    const std::string loads = second.report.substr(line, second.report.find('\n', line) - line);
                    const bool off_named = Has(loads, Weld_Load_Named(largest->field, value * off));
                    named += off_named;
                    if (!off_named) {
                        EXPECT_EQ(Forms_Loaded(F.welded), 2) << From_Cp437(loads);
                        EXPECT_EQ(Weld_Check_Form(second.welded), form) << From_Cp437(loads);
                    }
                }
            }
        }
    // The sweep reached every file it promises.
    RecordProperty("files_of_one_load", files);
    RecordProperty("files_of_a_second_load", seconds);
    RecordProperty("second_loads_named", named);
    EXPECT_GT(files, 2000);
    EXPECT_GT(seconds, 3000);
    EXPECT_GT(named, seconds * 9 / 10);
}

namespace {

// B003 as shipped: N_Ed = 150 kN on two 4 mm fillet welds of 200 mm beside the forms the program
// derived from it. By hand: each weld carries 75 kN over 200 mm at 45°, F(σ⊥) = F(τ⊥) = 375·sin 45°
// = 265.17 kN/m, σ⊥ = τ⊥ = 265.17/4 = 66.29 N/mm²; the directional method σ_1 = (σ⊥² + 3τ⊥²)^1/2 =
// 132.58 N/mm² against f_1w,d = 360/(0.8·1.25) = 360 N/mm², U = 0.368; the simplified method
// F_w,Ed = (265.17² + 265.17²)^1/2 = 375.00 kN/m (σ_w,Ed = 93.75 N/mm²) against F_w,Rd =
// 360/(√3·0.8·1.25)·4 = 831.38 kN/m, U = 0.451. Line 61 holds the flag word (40 directional, 32
// simplified), the force mode and the loads: N_Ed at token 2, F(σ⊥) 6, F(τ⊥) 7, σ⊥ 9, τ⊥ 10, F_w,Ed
// 12, σ_w,Ed 13.
struct Forms_File {
    const char* name;
    std::vector<Token_Edit> edits;
    double U;                  // by hand; -1 open
    std::string named = {};    // the second load, as the input check's line names it
};

}  // namespace

// The files of the issue, each a file that the program writes in ordinary use or one rounded: the
// force mode clicked to the forces or the stresses on the throat, the method switched, a resultant
// left as the check prints it, the stresses rounded, and a version-4 block of a two-sided weld in
// force mode 1 (its forces and the stresses derived from them of one weld, half today's: the reader
// doubles both). Each is the one load N_Ed = 150 kN, verified as B003 is; a value 1 % off is a second
// load, named.
TEST(Weld_Forms_Files, TheFormsOfOneLoadAreThatLoadInEveryMode) {
    const std::string shipped = Read_File(std::string(BASIS_SOURCE_DIR) + "/examples/B003_01.INP");
    const Token_Edit simplified{61, 0, "32"};
    const Forms_File files[] = {
        {"as shipped", {}, 0.368},
        {"the forces on the throat shown", {{61, 1, "1"}}, 0.368},
        {"the stresses shown", {{61, 1, "2"}}, 0.368},
        {"the simplified method", {simplified}, 0.451},
        {"the simplified method, its resultant shown", {simplified, {61, 1, "1"}}, 0.451},
        {"the simplified method, its resultant stress shown", {simplified, {61, 1, "2"}}, 0.451},
        {"the resultant left as printed", {{61, 1, "1"}, {61, 12, "375000.00"}, {61, 13, "93.75"}}, 0.368},
        {"the resultant left, the method switched", {simplified, {61, 1, "1"}, {61, 12, "375000.00"}}, 0.451},
        {"the stresses to 2 decimals", {{61, 9, "66.29"}, {61, 10, "66.29"}}, 0.368},
        {"the stresses to 4 decimals, shown", {{61, 1, "2"}, {61, 9, "66.2913"}, {61, 10, "66.2913"}}, 0.368},
        {"the stresses as printed", {{61, 9, "66.3"}, {61, 10, "66.3"}}, 0.368},
        {"the forces on the throat as printed, shown",
         {{61, 1, "1"}, {61, 6, "265170"}, {61, 7, "265170"}, {61, 9, "66.3"}, {61, 10, "66.3"}}, 0.368},
        // A load of the other sense, which the check takes as its magnitude, beside the form derived
        // from it with its sign (σ_w,Ed = F_w,Ed/a, F_w,Ed = σ_w,Ed·a, F(σ⊥) = σ⊥·a): one load.
        {"a compressive resultant beside its stress, shown",
         {simplified, {61, 1, "1"}, {61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"}, {61, 9, "0"}, {61, 10, "0"},
          {61, 12, "-375000"}, {61, 13, "-93.75"}},
         0.451},
        {"a compressive resultant stress beside its force, shown",
         {simplified, {61, 1, "2"}, {61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"}, {61, 9, "0"}, {61, 10, "0"},
          {61, 12, "-375000"}, {61, 13, "-93.75"}},
         0.451},
        {"a compressive stress beside its force on the throat, shown",
         {{61, 1, "2"}, {61, 2, "0"}, {61, 6, "-265165.042945"}, {61, 9, "-66.291261"}}, 0.368},
        {"a compressive resultant beside a stress 1 % off",
         {simplified, {61, 1, "1"}, {61, 2, "0"}, {61, 6, "0"}, {61, 7, "0"}, {61, 9, "0"}, {61, 10, "0"},
          {61, 12, "-375000"}, {61, 13, "-94.6875"}},
         -1.0, "σ╬\\w,Ed╬r = -94.7 N/mm²"_rf},
        {"a resultant 1 % off", {{61, 1, "1"}, {61, 12, "378750"}}, -1.0, "F╬\\w,Ed╬r = 378.75 kN/m"_cp},
        {"a stress 1 % off", {{61, 10, "66.954173"}}, -1.0, "σ╬\\⊥,Ed╬r = 66.3 N/mm², τ╬\\⊥,Ed╬r = 67.0 N/mm²"_rf},
        {"a force on the throat 1 % off, shown", {{61, 1, "1"}, {61, 6, "267816.693"}}, -1.0,
         "F╬\\Ed╬r(σ╬\\⊥╬r) = 267.82 kN/m, F╬\\Ed╬r(τ╬\\⊥╬r) = 265.17 kN/m"_rf},
    };
    for (const Forms_File& f : files) {
        SCOPED_TRACE(f.name);
        const Forms_Run run = Forms_Batch(Edited_Tokens(shipped, f.edits));
        if (f.U > 0.0) {
            EXPECT_EQ(run.verdict, Verdict::Verified) << From_Cp437(run.report);
            EXPECT_NEAR(run.U_max, f.U, 0.0005);
            EXPECT_TRUE(Has(run.report, "Nachweis erbracht")) << From_Cp437(run.report);
            EXPECT_FALSE(Has(run.report, "in anderer Form")) << From_Cp437(run.report);
        } else {
            EXPECT_EQ(run.verdict, Verdict::Open);
            EXPECT_EQ(run.U_max, -1.0);
            EXPECT_TRUE(Has(run.report, "Belastung außerdem in anderer Form vorhanden: "_cp + f.named + "  ⇒  "_rf))
                << From_Cp437(run.report);
            EXPECT_TRUE(Has(run.report, "(offen: Belastung außerdem in anderer Form vorhanden)"_cp));
        }
    }

    // A version-4 block (its line 61 without the reserved values, its side 1 meaning two-sided) in
    // force mode 1, as the program of then stored B003: F(σ⊥) = F(τ⊥) = 132.58 kN/m and σ⊥ = τ⊥ =
    // 33.15 N/mm² of one weld beside N_Ed = 150 kN.
    const std::string v4 = Edited_Tokens(
        shipped, {{39, 0, "4"},
                  {61, 1, "1"}, {61, 6, "132582.521472"}, {61, 7, "132582.521472"}, {61, 9, "33.145631"},
                  {61, 10, "33.145631"}, {61, 14, "1"}});
    std::string block = v4;
    const std::size_t line = block.find(" 40 1 150000.000000");
    ASSERT_NE(line, std::string::npos);
    const std::size_t end = block.find('\n', line);
    const std::string reserved = " 0 0.000000";
    ASSERT_EQ(block.compare(end - reserved.size(), reserved.size(), reserved), 0);
    block.erase(end - reserved.size(), reserved.size());
    Text_Source input(block);
    Connection_Record read{};
    ASSERT_EQ(Read_Input_File(input.cursor, &read), 0);
    EXPECT_NEAR(read.welded.F_sigma_perp, 265165.042944, 1e-6);
    EXPECT_NEAR(read.welded.tau_perp, 66.291262, 1e-6);
    const Forms_Run old = Forms_Batch(block);
    EXPECT_EQ(old.verdict, Verdict::Verified) << From_Cp437(old.report);
    EXPECT_NEAR(old.U_max, 0.368, 0.0005);
}
