// Every setting of the bolted connection, read from the bolted block's field tables: each fastener
// kind, shear category, tension category and pin replaceable or not. On each, every load that the
// table of loads declares out of force is run from the input file as the program writes it:
// - a load that the setting asks no check of (out of force, with a force beside it that the checks
//   take) stands in the report with its value and why, and beside a moderate force that the checks
//   take leaves the verdict and U_max of the file without it; alone (that force at 0) it leaves the
//   result open;
// - a load whose check the setting asks but no check of the fastener makes (block tearing of a rivet,
//   the angle of a pin) leaves the result open beside that force as well.
// Which loads a setting asks no check of is held to EN 1993-1-8 besides, so that a load marked
// "asked no check" where the standard asks one fails here rather than verify unchecked.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec3_block.h"
#include "app/connection_record.h"
#include "checks/load_table.h"
#include "checks/record_field_tables.h"
#include "checks/verification_table.h"
#include "common/text_cursor.h"
#include "example_positions.h"
#include "material/fastener_materials.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

using BC = Bolt_Connection;

// One setting of the bolted connection.
struct Bolt_Setting {
    int type, shear, tension, replaceable;
    std::string Name() const {
        return "fastener " + std::to_string(type) + ", categories " + std::to_string(shear) + std::to_string(tension) +
               ", replaceable " + std::to_string(replaceable);
    }
};

template <class Record>
const Field_Row<Record>* Sweep_Row_Named(std::span<const Field_Row<Record>> rows, std::string_view name) {
    for (const Field_Row<Record>& row : rows)
        if (name == row.name) return &row;
    ADD_FAILURE() << "no row " << name << " in the block's table";
    return nullptr;
}

// The values of an int or switch row: its range.
template <class Record>
std::vector<int> Range_Values(const Field_Row<Record>* row) {
    std::vector<int> values;
    if (!row) return values;
    EXPECT_TRUE(row->type == Field_Int || row->type == Field_Switch) << row->name;
    EXPECT_LT(row->high - row->low, 16.0) << row->name << ": a switch, not a count";
    for (int v = static_cast<int>(row->low); v <= static_cast<int>(row->high); ++v) values.push_back(v);
    return values;
}

// The values that a custom row of one int token reads: each token its reader takes whole, asked
// token by token over a span far wider than any switch of the file.
std::vector<int> Tokens_Read(const Field_Row<BC>* row) {
    std::vector<int> values;
    if (!row) return values;
    for (int token = -100; token <= 100; ++token) {
        BC probe{};
        const std::string text = " " + std::to_string(token) + " ";
        Text_Cursor c(text);
        if (row->read(c, probe, Bolt_Block_Version) == 0 && At_Text_End(c)) values.push_back(token);
    }
    return values;
}

// Every setting: the product of the kinds, the categories and the pin's switch as the tables give them.
std::vector<Bolt_Setting> Bolt_Settings() {
    const std::vector<int> types = Range_Values(Sweep_Row_Named(Fastener_Block_Field_Table(), "type"));
    const std::vector<int> replaceable = Range_Values(Sweep_Row_Named(Fastener_Block_Field_Table(), "replaceable"));
    const std::vector<int> shear = Range_Values(Sweep_Row_Named(Bolt_Block_Field_Table(), "Shear_Category"));
    const std::vector<int> tension = Tokens_Read(Sweep_Row_Named(Bolt_Block_Field_Table(), "Tension_Category"));
    std::vector<Bolt_Setting> settings;
    for (int t : types)
        for (int s : shear)
            for (int n : tension)
                for (int r : replaceable) settings.push_back({t, s, n, r});
    return settings;
}

// The setting on the bolted example without loads, made computable for its kind (a pin with the room
// of geometry option A around its eye bars, a rivet of RSt 38, a preloaded bolt where a category asks
// slip, the net area that category C verifies).
std::unique_ptr<Connection_Record> Unloaded_Position(const Bolt_Setting& s) {
    auto R = std::make_unique<Connection_Record>();
    Example_Positions[1].setup(*R);
    R->verification = 1;
    BC& B = R->bolted;
    Fastener& f = B.fastener;
    Set_Fastener_Kind(B, s.type);
    f.replaceable = s.replaceable;
    f.slip_resistant = s.shear == Shear_Category_B || s.shear == Shear_Category_C ? 1 : 0;
    if (s.type == Fastener_Rivet) f.material_index = Fastener_Material_Table_1;
    if (s.type == Fastener_Pin) {
        B.pin_geometry = 1;
        B.e_11 = B.e_21 = 120.0;
    }
    B.Shear_Category = s.shear;
    B.Tension_Category = s.tension;
    B.slip_class = 0;
    B.A_net = 2000.0;
    for (const Load_Entry<BC>& load : Load_Table_Of(B)) B.*load.field = 0.0;
    return R;
}

// A moderate force that the checks take (F_v,Ed 20 kN, F_t,Ed 15 kN), with the forces in service
// that the setting requires beside it at three quarters of it (category B, a replaceable pin).
void Give_Taken_Force(BC& B, double BC::*force) {
    B.*force = force == &BC::F_t_Ed ? 15000.0 : 20000.0;
    for (const Load_Entry<BC>& load : Load_Table_Of(B))
        if (load.service_required && load.service_required(B) && load.ultimate == force)
            B.*load.field = 0.75 * B.*force;
}

// The position run as the batch road runs its file: written, read back, checked.
struct File_Run {
    std::string report;   // UTF-8
    BC checked{};
};
File_Run Run_Written(const Connection_Record& R) {
    Text_Source written(Capture_Output([&](FILE* s) { Write_Input_File(s, &R); }));
    auto read = std::make_unique<Connection_Record>();
    EXPECT_EQ(Read_Input_File(written.cursor, read.get()), 0);
    File_Run run;
    run.report = From_Cp437(Report_Of(*read));
    run.checked = read->bolted;
    return run;
}

// The lines that carry the verdict: the maximum utilisation and the verdict.
std::string Sweep_Verdict_Lines(const std::string& report) {
    std::string verdict;
    std::size_t from = 0;
    for (std::size_t end; (end = report.find('\n', from)) != std::string::npos; from = end + 1) {
        const std::string line = report.substr(from, end - from);
        if (Has(line, "aximale Ausnutzung") || Has(line, "Nachweis erbracht") || Has(line, "Tragfähigkeit nicht"))
            verdict += line + "\n";
    }
    return verdict;
}

// Whether EN 1993-1-8 asks a check of the load of the checked record's setting. A force in service:
// slip in service of category B (3.4.1(1)b, Table 3.2), which the tension in service lowers (3.9.2);
// of a pin, its checks in service where it is to be replaceable (3.13.2(2), Table 3.10). The sum
// through the net section: N_net,Rd of category C (3.4.1(1)c). Under the shear category "none" the
// category meant is not known: its forces are asked, while the tension in service lowers nothing
// but slip of category B. Every other force is asked under every setting (the shear and tension
// of every fastener, block tearing 3.10.2, the angle 3.10.3).
bool Standard_Asks_A_Check(double BC::*field, const BC& C) {
    const bool pin = C.fastener.type == Fastener_Pin;
    const int category = C.Shear_Category;
    if (field == &BC::F_v_Ed_ser)
        return pin ? C.fastener.replaceable != 0 : category == Shear_Category_B || category == Shear_Category_None;
    if (field == &BC::F_t_Ed_ser) return !pin && category == Shear_Category_B;
    if (field == &BC::Sum_F_v_Ed) return !pin && (category == Shear_Category_C || category == Shear_Category_None);
    return true;
}

}  // namespace

TEST(Unasked_Load_Sweep, ALoadTheSettingAsksNoCheckOfLeavesTheVerdictToTheForceBesideIt) {
    NAD_Get_EC3()->variant = 1;   // the rivet's RSt 38 takes its strengths from the German rules
    const std::vector<Bolt_Setting> settings = Bolt_Settings();
    // Five kinds, four shear and three tension categories, the pin's switch.
    EXPECT_EQ(settings.size(), 5u * 4u * 3u * 2u);
    int unasked = 0, asked = 0, verified = 0;
    std::set<std::string> reached;
    for (const Bolt_Setting& s : settings) {
        SCOPED_TRACE(s.Name());
        const std::unique_ptr<Connection_Record> base = Unloaded_Position(s);
        // The loads out of force as the check takes the setting (rivets and anchor bolts know
        // categories A and D only).
        const BC checked = Run_Written(*base).checked;
        for (const Load_Entry<BC>& load : Load_Table_Of(checked)) {
            if (In_Force(load, checked)) continue;
            const std::string symbol = load.symbol;
            SCOPED_TRACE(From_Cp437(symbol));
            EXPECT_EQ(load.beside == nullptr, Standard_Asks_A_Check(load.field, checked))
                << (load.beside ? "asked no check where the standard asks one" : "open where the standard asks no check");
            Connection_Record without = *base;
            Give_Taken_Force(without.bolted, load.beside ? load.beside : &BC::F_v_Ed);
            const File_Run run_without = Run_Written(without);
            Connection_Record with = without;
            with.bolted.*load.field = 12000.0;
            const File_Run run_with = Run_Written(with);
            if (!load.beside) {
                // Asked and made by no check: open beside the force that the checks take.
                ++asked;
                EXPECT_TRUE(Has(run_with.report, "nicht nachgewiesen (offen: ")) << run_with.report;
                EXPECT_NE(Bolt_Open_Text(run_with.checked), "");
                continue;
            }
            ++unasked;
            reached.insert(From_Cp437(symbol) + " " + std::to_string(checked.fastener.type));
            // Its value and why, whatever the verdict.
            EXPECT_TRUE(Has(run_with.report, From_Cp437(symbol + " = 12.0 kN (kein Nachweis"))) << run_with.report;
            EXPECT_EQ(Sweep_Verdict_Lines(run_with.report), Sweep_Verdict_Lines(run_without.report)) << run_with.report;
            EXPECT_EQ(run_with.checked.U_max, run_without.checked.U_max);
            EXPECT_EQ(Bolt_Open_Text(run_with.checked), Bolt_Open_Text(run_without.checked));
            verified += Has(Sweep_Verdict_Lines(run_with.report), "Nachweis erbracht") ? 1 : 0;
            // Alone: open.
            Connection_Record alone = with;
            alone.bolted.*load.beside = 0.0;
            const File_Run run_alone = Run_Written(alone);
            EXPECT_TRUE(Has(run_alone.report, "nicht nachgewiesen (offen: ")) << run_alone.report;
            EXPECT_EQ(run_alone.checked.U_max, -1.0);
        }
    }
    // Every kind's loads asked no check of are reached (the forces in service, the sum, of the pin
    // its force in service where it is not replaceable), the verdicts beside them verified on many
    // settings, and the loads asked but made by no check (block tearing and the angle of rivets,
    // injection bolts and pins).
    EXPECT_EQ(reached.size(), 4u * 3u + 3u) << ::testing::PrintToString(reached);
    EXPECT_GT(unasked, 250);
    EXPECT_GT(verified, 150);
    EXPECT_GT(asked, 100);
}
