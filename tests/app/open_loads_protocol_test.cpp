// A result left open names the verification or the load behind it ("offen: Zug", "offen: N_Ed und
// M_Ed", "offen: F_Ed = 0"); the loads it stands open under are the user's to check, so each stands
// with its value in the input protocol of the report, on every kind of the bolted connection (every
// fastener and category, every verification switched off in turn) and of the welded one (slot and
// plug welds given a normal force and moments that they cannot carry).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec3_block.h"
#include "checks/load_table.h"
#include "checks/verification_table.h"
#include "example_positions.h"
#include "pages/generated_positions.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/stream_print.h"
#include "text/cp437.h"

namespace {

// The input protocol of a report: from its heading to the heading of the resistances.
std::string Protocol_Of(const std::string& report) {
    const std::size_t from = report.find("Eingabeprotokoll");
    const std::size_t to = report.find("Tragfähigkeit"_cp, from);
    return from == std::string::npos ? std::string() : report.substr(from, to - from);
}

// The line of a load as the protocol writes its value: "F╬\v,Ed╬r = 12.5 kN".
template <class Record>
std::string Value_Line(const Load_Entry<Record>& load, double value) {
    return std::string(load.symbol) + " = " +
           Format_Text("%.*lf", load.unit.decimals, std::fabs(value) * load.unit.scale) + " " + load.unit.unit;
}

// The bits of the record's left-out word whose rows leave the result open.
template <class Record>
int Open_Bits(std::span<const Verification_Row<Record>> rows, const Record& r, int left_out) {
    int open = 0;
    for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(left_out); bit <<= 1)
        if ((left_out & bit) && Leaves_Open(Row_Of(rows, static_cast<int>(bit), r), r)) open |= static_cast<int>(bit);
    return open;
}

// What an open result of the connection fails to show in the protocol: each load in force given to
// a verification that stands open, with its value; each load given that no check takes (its untaken
// bit open); each load that the verdict names at 0 ("F_Ed = 0"), at 0; and beside the missing force
// at the ultimate limit state the forces in service given.
template <class Record>
std::vector<std::string> Missing_Values(const Record& r, int open_bits, const std::string& open_text,
                                        bool ultimate_missing, const std::string& protocol) {
    std::vector<std::string> missing;
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) {
        const bool in_force = In_Force(load, r);
        if (!in_force && !Load_Untaken(load, r)) continue;
        for (int k = 0; k < Load_Count(load, r); ++k) {
            const double value = Load_At(load, r, k);
            const bool given = std::fabs(value) > Load_Zero;
            const int bits = in_force ? load.takes : load.untaken;
            const bool open = given && ((bits & open_bits) ||
                                        (ultimate_missing && load.state == Limit_State::Service));
            const bool named_zero = !given && Has(open_text, std::string(load.symbol) + " = 0");
            if ((open || named_zero) && !Has(protocol, Value_Line(load, value))) missing.push_back(From_Cp437(Value_Line(load, value)));
        }
    }
    return missing;
}

// The bolted positions: every fastener (the pin replaceable or not), the shear and tension
// categories of bolts, each with every load of its table given a value of its own (small enough to
// pass its verification; those that no check of the setting takes stand open where the setting asks
// their check, or without the force beside them), and each once more with one load at 0 and once
// with every verification switch of the table off in turn.
std::vector<std::pair<std::string, Connection_Record>> Bolted_Positions() {
    std::vector<std::pair<std::string, Connection_Record>> bases;
    for (int type : {Fastener_Bolt, Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Pin, Fastener_Anchor_Bolt})
        for (int variant = 0; variant <= (type == Fastener_Pin ? 1 : 0); ++variant)
            for (int shear : {Shear_Category_None, Shear_Category_A, Shear_Category_B, Shear_Category_C})
                for (int tension : {Tension_Category_None, Tension_Category_D, Tension_Category_E}) {
                    if (type != Fastener_Bolt && type != Fastener_Injection_Bolt && shear != Shear_Category_A) continue;
                    if (type == Fastener_Pin && tension != Tension_Category_None) continue;
                    Connection_Record R{};
                    Example_Positions[1].setup(R);
                    R.verification = 1;
                    Bolt_Connection& B = R.bolted;
                    Fastener& f = B.fastener;
                    Set_Fastener_Kind(B, type);
                    f.slip_resistant = shear == Shear_Category_B || shear == Shear_Category_C ? 1 : 0;
                    B.Shear_Category = shear;
                    B.Tension_Category = tension;
                    B.A_net = 2000.0;
                    B.block_tearing_check = B.angle_check = 1;
                    B.A_nt = 800.0;
                    B.A_nv = 1500.0;
                    B.A_gv = 1800.0;
                    B.n = 2;
                    B.A_net_L = 900.0;
                    if (type == Fastener_Pin) {
                        // With room around its eye bars for geometry option A.
                        f.replaceable = variant;
                        B.pin_geometry = 1;
                        B.e_11 = B.e_21 = 120.0;
                    }
                    if (type == Fastener_Rivet) f.material_index = Fastener_Material_Table_1;
                    double value = 2100.0;   // N: 2.1 kN, 3.4 kN, ...
                    for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(B)) {
                        B.*load.field = value;
                        value += 1300.0;
                    }
                    bases.emplace_back("fastener " + std::to_string(type) + "." + std::to_string(variant) +
                                           ", categories " + std::to_string(shear) + std::to_string(tension),
                                       R);
                }
    std::vector<std::pair<std::string, Connection_Record>> positions = bases;
    for (const auto& [name, given] : bases) {
        for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(given.bolted)) {
            Connection_Record zero = given;
            zero.bolted.*load.field = 0.0;
            positions.emplace_back(name + ", " + From_Cp437(load.symbol) + " = 0", zero);
        }
        for (const Verification_Row<Bolt_Connection>& row : Bolt_Verifications())
            for (const Check_Switch<Bolt_Connection>& s : row.switches) {
                if (!s.member || Is_Off(s, given.bolted)) continue;
                Connection_Record off = given;
                Switch_Off(s, off.bolted);
                positions.emplace_back(name + ", " + From_Cp437(row.name) + " off", off);
            }
    }
    return positions;
}

}  // namespace

TEST(Open_Loads_Protocol, EveryLoadAResultStandsOpenUnderStandsWithItsValueInTheProtocol) {
    NAD_Get_EC3()->variant = 1;   // the rivet's RSt 38 takes its strengths from the German rules
    int open = 0, ultimate_missing = 0;
    for (auto& [name, R] : Bolted_Positions())
        for (int edition : {Code_Edition_2010, Code_Edition_2025}) {
            SCOPED_TRACE(name + ", edition " + std::to_string(edition));
            Connection_Record run = R;
            run.Code_Edition = edition;
            const std::string report = Report_Of(run);
            const Bolt_Connection& B = run.bolted;
            const std::string open_text = Bolt_Open_Text(B);
            if (open_text.empty() || !Has(report, "(offen: ")) continue;
            ++open;
            const bool missing_force = B.results.left_out & Left_Out_Ultimate_Force;
            ultimate_missing += missing_force ? 1 : 0;
            const int bits = Open_Bits(Bolt_Verifications(), B, B.results.left_out);
            for (const std::string& value : Missing_Values(R.bolted, bits, open_text, missing_force, Protocol_Of(report)))
                ADD_FAILURE() << "offen: " << From_Cp437(open_text) << ", not in the protocol: " << value;
        }
    // Open results of many kinds are reached, the missing force at the ultimate limit state as well.
    EXPECT_GT(open, 100);
    EXPECT_GT(ultimate_missing, 0);

    // Slot and plug welds given a normal force and both moments, by either method.
    int welds = 0;
    for (const Generated_Kind kind : {Generated_Kind::Slot_Weld, Generated_Kind::Plug_Weld})
        for (int directional : {0, 1}) {
            SCOPED_TRACE("weld kind " + std::to_string(static_cast<int>(kind)) + ", directional " +
                         std::to_string(directional));
            Connection_Record R = Generate_Position(kind, 1);
            Weld_Connection& W = R.welded;
            R.verification = 1;
            W.flags = directional ? Weld_Flag_Directional : 0;
            W.V_par_Ed = 1000.0;   // N: the shear that the weld carries, far below its resistance
            W.V_perp_Ed = 0.0;
            W.N_Ed = 20000.0;
            W.M_par_Ed = 1500.0;
            W.M_perp_Ed = 2500.0;
            Connection_Record checked = R;
            const std::string report = Report_Of(checked);
            ASSERT_TRUE(Has(report, "(offen: ")) << From_Cp437(report);
            ++welds;
            const int bits = Open_Bits(Weld_Verifications(), checked.welded, checked.welded.results.left_out);
            // The loads that the weld cannot carry are no loads of its kind: each named as given.
            for (double Weld_Connection::*load : {&Weld_Connection::N_Ed, &Weld_Connection::M_par_Ed,
                                                  &Weld_Connection::M_perp_Ed}) {
                for (const Load_Entry<Weld_Connection>& entry : Load_Table_Of(R.welded)) {
                    if (entry.field != load) continue;
                    EXPECT_TRUE(entry.takes & bits) << From_Cp437(entry.symbol);
                    EXPECT_TRUE(Has(Protocol_Of(report), Value_Line(entry, R.welded.*load))) << From_Cp437(report);
                }
            }
        }
    EXPECT_EQ(welds, 4);
}
