// The tables of loads against the records' file tables and the verification tables: every field of a
// connection block that holds a design force, moment or stress (each row force of a T-stub, both
// limit states) is a load of its kind's table, for every kind; every verification left open under a
// load has a load that names it; every serviceability load names its force at the ultimate limit
// state. A new load field without an entry, or a verification without a load, fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "checks/bolt_test_support.h"
#include "checks/load_table.h"
#include "checks/load_table_support.h"
#include "checks/pin_test_support.h"
#include "checks/record_field_tables.h"
#include "checks/verification_table.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

// The values of every entry of the record's table set apart (1001, 1002, ...), so that a token a
// block writes names its entry.
template <class Record>
void Fill_Loads(Record& r) {
    double v = 1000.0;
    for (const Load_Entry<Record>& load : Load_Table_Of(r))
        for (int k = 0; k < Load_Count(load, r); ++k) Load_At(load, r, k) = ++v;
}

// Each field of the block's table that holds a load is a value of an entry of the record's table:
// a real row by its place in the record, any other row (V⊥,Ed read in the light of the side, the
// row forces of a T-stub) by every token it writes. Result: how many load values were found.
template <class Record>
int Expect_Every_Load_Field_Has_An_Entry(std::span<const Field_Row<Record>> rows, Record r, const std::string& kind) {
    Fill_Loads(r);
    std::set<double> values;
    std::set<const double*> places;
    for (const Load_Entry<Record>& load : Load_Table_Of(r))
        for (int k = 0; k < Load_Count(load, r); ++k) {
            values.insert(Load_At(load, r, k));
            places.insert(&Load_At(load, r, k));
        }
    int found = 0;
    for (const Field_Row<Record>& row : rows) {
        if (!Names_A_Load(row.name)) continue;
        SCOPED_TRACE(kind + ": field " + row.name);
        if (const double* place = Real_Of_Row(row, r)) {
            EXPECT_TRUE(places.count(place)) << "a load field without an entry in the table of loads";
            ++found;
        } else if (row.type == Field_Custom) {
            std::istringstream tokens(Capture_Output([&](FILE* f) { EXPECT_EQ(row.write(f, r), 0); }));
            int written = 0;
            for (double token; tokens >> token; ++written) EXPECT_TRUE(values.count(token)) << token;
            EXPECT_GT(written, 0);
            found += written;
        } else {
            ADD_FAILURE() << "a load field of a kind the test does not read";
        }
    }
    return found;
}

// A record of each kind of the bolted connection: each fastener, the pin also replaceable.
std::vector<std::pair<std::string, Bolt_Connection>> Bolt_Kinds() {
    std::vector<std::pair<std::string, Bolt_Connection>> kinds;
    for (int type : {Fastener_Bolt, Fastener_Rivet, Fastener_Injection_Bolt, Fastener_Anchor_Bolt}) {
        Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, [type](Fastener& f) { f.type = type; });
        kinds.emplace_back("fastener " + std::to_string(type), C);
    }
    for (int replaceable : {0, 1}) {
        Bolt_Connection pin = Test_Pin_Joint(&Factors());
        pin.fastener.replaceable = replaceable;
        kinds.emplace_back(replaceable ? "replaceable pin" : "pin", pin);
    }
    return kinds;
}

// How many load values the record's table holds: one an entry, a row force of a T-stub each.
template <class Record>
int Load_Values(const Record& r) {
    int n = 0;
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) n += Load_Count(load, r);
    return n;
}

}  // namespace

// Every load field of the bolted, the welded and both T-stub blocks, of every kind, is an entry of
// its kind's table, and every entry is a load field of a block (the load fields found are as many as
// the table's values); a T-stub in tension with all its 20 rows, whose parameter block holds none.
TEST(Load_Table, EveryLoadFieldOfEveryBlockIsALoadOfItsKind) {
    for (auto& [kind, C] : Bolt_Kinds())
        EXPECT_EQ(Expect_Every_Load_Field_Has_An_Entry(Bolt_Block_Field_Table(), C, kind), Load_Values(C)) << kind;
    Weld_Connection W{};
    EXPECT_EQ(Expect_Every_Load_Field_Has_An_Entry(Weld_Connection_Block_Field_Table(), W, "weld"), Load_Values(W));
    T_Stub_Tension T{};
    Init_T_Stub_Tension(&T);
    T.row_count = T_Stub_Max_Rows;
    EXPECT_EQ(Expect_Every_Load_Field_Has_An_Entry(T_Stub_Tension_Block_Field_Table(), T, "T-stub in tension") +
                  Expect_Every_Load_Field_Has_An_Entry(T_Stub_Parameter_Field_Table(), T, "T-stub parameters"),
              Load_Values(T));
    T_Stub_Compression TC{};
    Init_T_Stub_Compression(&TC);
    EXPECT_EQ(Expect_Every_Load_Field_Has_An_Entry(T_Stub_Compression_Block_Field_Table(), TC, "T-stub in compression"),
              Load_Values(TC));
}

// What each entry declares holds together: a symbol, a unit for its magnitude line, a verification
// that takes it (or, where none of the kind ever does, the bit under which it stands open), a load in
// service names its force at the ultimate limit state, and a verification
// left open under a load has a load of its kind that names it, on every kind it applies to.
TEST(Load_Table, EveryEntryIsCompleteAndEveryLoadedVerificationHasItsLoad) {
    auto complete = [](const auto& r, const std::string& kind) {
        for (const auto& load : Load_Table_Of(r)) {
            SCOPED_TRACE(kind + ": " + From_Cp437(load.symbol));
            EXPECT_GT(std::string(load.symbol).size(), 0u);
            EXPECT_GT(load.unit.scale, 0.0);
            EXPECT_NE(load.unit.unit, nullptr);
            EXPECT_EQ(load.state == Limit_State::Service, load.ultimate != nullptr);
            EXPECT_TRUE(load.service_required == nullptr || load.state == Limit_State::Service);
            // A required force in service names the bit by which the verdict says it is 0, and that
            // bit is a verification of its own, not one that takes the force.
            EXPECT_EQ(load.zero_bit != 0, load.service_required != nullptr);
            EXPECT_EQ(load.takes & load.zero_bit, 0);
            // Every load names a verification that takes it, so that nothing that walks the loads by
            // their verifications passes one by (a kind whose one verification is never left out
            // names it too); a load that no check of the kind ever takes (a pin's force of block
            // tearing, its force in service where it is not replaceable) is out of force and names
            // where it stands open: by the bit of its own, or, in service, by its force at the
            // ultimate limit state beside it, whose 0 the verdict names.
            if (load.takes == 0) {
                EXPECT_TRUE(load.in_force && !load.in_force(r)) << "a load that no verification takes, in force";
                EXPECT_TRUE(load.untaken != 0 || (load.state == Limit_State::Service && load.beside == load.ultimate))
                    << "a load that no verification takes, and that stands open under no bit";
            }
            // The force beside a load whose check a choice asks no more is one that the kind's checks
            // take under every choice.
            if (load.beside) {
                int besides = 0;
                for (const auto& other : Load_Table_Of(r))
                    if (other.field == load.beside) besides += !other.in_force && other.takes != 0 ? 1 : 0;
                EXPECT_EQ(besides, 1) << "the force beside it is no load that the checks always take";
            }
        }
    };
    for (auto& [kind, C] : Bolt_Kinds()) complete(C, kind);
    // A force in service that a category requires is a load under that category.
    for (auto& [kind, C] : Bolt_Kinds())
        for (int category = Shear_Category_None; category <= Shear_Category_C; ++category) {
            C.Shear_Category = category;
            for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(C))
                if (load.service_required && load.service_required(C)) {
                    EXPECT_TRUE(In_Force(load, C)) << kind << ", category " << category << ": " << From_Cp437(load.symbol);
                }
        }
    // A pin has no plates, a bolt no eye bars: each verification left open under a load has a load
    // that names it on some kind.
    for (const Verification_Row<Bolt_Connection>& row : Bolt_Verifications()) {
        if (row.rule != Left_Out_Rule::Open_Under_Load) continue;
        int takers = 0;
        for (auto& [kind, C] : Bolt_Kinds())
            for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(C)) takers += (load.takes & row.bit) ? 1 : 0;
        EXPECT_GT(takers, 0) << From_Cp437(row.name);
    }
    Weld_Connection W{};
    complete(W, "weld");
    for (const Verification_Row<Weld_Connection>& row : Weld_Verifications()) {
        if (row.rule == Left_Out_Rule::Without_Load) continue;
        int takers = 0;
        for (const Load_Entry<Weld_Connection>& load : Load_Table_Of(W)) takers += (load.takes & row.bit) ? 1 : 0;
        EXPECT_GT(takers, 0) << From_Cp437(row.name);
    }
    T_Stub_Tension T{};
    complete(T, "T-stub in tension");
    for (const Verification_Row<T_Stub_Tension>& row : T_Stub_Tension_Verifications()) {
        int takers = 0;
        for (const Load_Entry<T_Stub_Tension>& load : Load_Table_Of(T)) takers += (load.takes & row.bit) ? 1 : 0;
        EXPECT_GT(takers, 0) << From_Cp437(row.name);
    }
    T_Stub_Compression TC{};
    complete(TC, "T-stub in compression");
}

// Every load of the record's table that holds a value no check of the record's choices takes (in
// force neither nor a value derived from another load) is named where it leaves the result open.
// A load whose check the standard asks under the choices (no force beside it) names an untaken bit
// whose row, for that record, leaves the result open, and the record's untaken loads hold that bit.
// A load that the choices ask no check of leaves the untaken loads alone while the force beside it is
// given; with that force at 0 it stands open under its untaken bit, or, a load in service, under the
// missing force at the ultimate limit state (the force beside it), which the kind's verdict names.
// The rule of every kind's table; the record's loads hold values.
struct Untaken_Count {
    int asked = 0, unasked = 0;
};
template <class Record>
Untaken_Count Expect_Every_Untaken_Load_Open_Where_Asked_Or_Alone(const Record& r,
                                                                  std::span<const Verification_Row<Record>> rows) {
    Untaken_Count count;
    // The bit of a load, open under its row for the record.
    const auto expect_open_bit = [&](const Load_Entry<Record>& load, const Record& record) {
        EXPECT_NE(load.untaken, 0) << "a load no check takes, without the bit that names it";
        const Verification_Row<Record>* row = Row_Of(rows, load.untaken, record);
        if (!row) {
            ADD_FAILURE() << "its bit has no row";
            return;
        }
        EXPECT_EQ(row->rule, Left_Out_Rule::Open) << From_Cp437(row->name);
        EXPECT_TRUE(Untaken_Loads(record) & load.untaken);
    };
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) {
        if (In_Force(load, r) || (load.derived && load.derived(r))) continue;
        SCOPED_TRACE(From_Cp437(load.symbol));
        EXPECT_TRUE(Load_Untaken(load, r));
        if (!load.beside) {
            ++count.asked;
            expect_open_bit(load, r);
            continue;
        }
        ++count.unasked;
        EXPECT_TRUE(Load_Unasked_Beside_Taken(load, r));
        EXPECT_FALSE(load.untaken && (Untaken_Loads(r) & load.untaken)) << "open beside the force that the checks take";
        Record alone = r;
        alone.*load.beside = 0.0;
        EXPECT_FALSE(Load_Unasked_Beside_Taken(load, alone));
        if (load.state == Limit_State::Service)
            EXPECT_EQ(load.beside, load.ultimate) << "alone, named by no rule";
        else
            expect_open_bit(load, alone);
    }
    return count;
}

// No load of the bolted connection vanishes behind a choice: under every fastener kind (the pin
// replaceable or not) and every shear and tension category, a load that no check of the record takes
// stands open under its untaken bit where the standard asks its check (block tearing of rivets);
// one that the setting asks no check of (a force in service outside category B, the sum outside
// category C) stands open only without the force beside it, in service as the missing force at the
// ultimate limit state.
TEST(Load_Table, ABoltedLoadNoCheckTakesIsOpenWhereItsCheckIsAskedOrNoTakenForceStandsBeside) {
    Untaken_Count count;
    for (auto& [kind, base] : Bolt_Kinds())
        for (int shear = Shear_Category_None; shear <= Shear_Category_C; ++shear)
            for (int tension : {Tension_Category_None, Tension_Category_D, Tension_Category_E}) {
                SCOPED_TRACE(kind + ", categories " + std::to_string(shear) + std::to_string(tension));
                Bolt_Connection C = base;
                C.Shear_Category = shear;
                C.Tension_Category = tension;
                C.context.verification = 1;
                Fill_Loads(C);
                const Untaken_Count found = Expect_Every_Untaken_Load_Open_Where_Asked_Or_Alone(C, Bolt_Verifications());
                count.asked += found.asked;
                count.unasked += found.unasked;
                // A force in service alone: the force at the ultimate limit state beside it is missing.
                for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(C)) {
                    if (load.state != Limit_State::Service || In_Force(load, C)) continue;
                    Bolt_Connection alone = C;
                    alone.*load.beside = 0.0;
                    EXPECT_EQ(Bolt_Missing_Ultimate_Forces(alone), Left_Out_Ultimate_Force) << From_Cp437(load.symbol);
                }
            }
    // The kinds without block tearing and angle and the pins' forces of block tearing and the angle
    // (asked), the forces of other categories and the pins' foreign forces (asked none) are reached.
    EXPECT_GT(count.asked, 40);
    EXPECT_GT(count.unasked, 100);
}

// A left-out bit that no row of the table names leaves the result open under its own words instead
// of vanishing from the verdict.
TEST(Load_Table, ALeftOutBitWithoutARowLeavesTheResultOpen) {
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8);
    C.context.verification = 1;
    const int beyond = Left_Out_End;
    EXPECT_EQ(Left_Out_Names(Bolt_Verifications(), C, beyond, true), Unnamed_Verification);
    EXPECT_EQ(Left_Out_Names(Bolt_Verifications(), C, beyond, false), "");
}

// A weld's loads are those of the form they were given in, whatever the kind, the method and the
// force mode show: a check takes them where the form shown follows from them, else they are untaken
// and name Weld_Left_Out_Form, whose row leaves the result open; a slot or plug weld takes no normal
// force or moment given (Weld_Left_Out_Loads). The fields of every other form hold what the check
// derived (neither taken nor untaken). A record read from a file gives its loads in the form it shows
// where that form holds one (every value filled: the form shown), else in the nearest form that holds
// one: the other method's form of the same mode, the section forces, the other mode's forms; with the
// section forces shown and more than one other form loaded, all of them, untaken.
TEST(Load_Table, AWeldsLoadsAreThoseOfTheFormGivenTakenWhereTheFormShownFollows) {
    using W = Weld_Connection;
    using Fields = std::vector<double W::*>;
    const Fields bending = {&W::N_Ed, &W::M_par_Ed, &W::M_perp_Ed};
    const Fields shear = {&W::V_par_Ed, &W::V_perp_Ed};
    const Fields throat_forces = {&W::F_sigma_perp, &W::F_tau_perp, &W::F_tau_par};
    const Fields resultant_force = {&W::F_w_Ed};
    const Fields throat_stresses = {&W::sigma_perp, &W::tau_perp, &W::tau_par};
    const Fields resultant_stress = {&W::sigma_w_Ed};
    auto join = [](Fields a, const Fields& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Fields section = join(bending, shear);
    struct Case {
        int type, mode;
        bool directional;
        Fields filled;   // empty: every load field
        int given;
        Fields taken, untaken;
        int untaken_bits;
    };
    const Case cases[] = {
        {Weld_Fillet, Weld_Section_Forces, false, {}, Weld_Form_Section, section, {}, 0},
        {Weld_Butt, Weld_Section_Forces, true, {}, Weld_Form_Section, section, {}, 0},
        {Weld_Fillet, Weld_Line_Forces, true, {}, Weld_Form_Throat_Forces, throat_forces, {}, 0},
        {Weld_Fillet, Weld_Line_Forces, false, {}, Weld_Form_Resultant_Force, resultant_force, {}, 0},
        {Weld_Fillet, Weld_Stresses, true, {}, Weld_Form_Throat_Stresses, throat_stresses, {}, 0},
        {Weld_Butt, Weld_Stresses, false, {}, Weld_Form_Resultant_Stress, resultant_stress, {}, 0},
        {Weld_Slot, Weld_Line_Forces, true, {}, Weld_Form_Section, shear, bending, Weld_Left_Out_Loads},
        {Weld_Plug, Weld_Stresses, false, {}, Weld_Form_Section, shear, bending, Weld_Left_Out_Loads},
        // The form shown empty: the nearest form that holds a load, taken where the form shown follows.
        {Weld_Fillet, Weld_Line_Forces, true, join(section, resultant_force), Weld_Form_Resultant_Force, {},
         resultant_force, Weld_Left_Out_Form},
        {Weld_Fillet, Weld_Line_Forces, false, join(section, throat_stresses), Weld_Form_Section, section, {}, 0},
        {Weld_Butt, Weld_Stresses, true, join(throat_forces, resultant_force), Weld_Form_Throat_Forces, throat_forces,
         {}, 0},
        {Weld_Fillet, Weld_Stresses, false, join(resultant_force, throat_forces), Weld_Form_Resultant_Force,
         resultant_force, {}, 0},
        {Weld_Plug, Weld_Section_Forces, false, throat_stresses, Weld_Form_Throat_Stresses, {}, throat_stresses,
         Weld_Left_Out_Form},
        {Weld_Fillet, Weld_Section_Forces, true, join(throat_forces, resultant_stress), Weld_Form_Several, {},
         join(throat_forces, resultant_stress), Weld_Left_Out_Form},
        {Weld_Slot, Weld_Line_Forces, false, join(resultant_force, throat_stresses), Weld_Form_Several, {},
         join(resultant_force, throat_stresses), Weld_Left_Out_Form},
        // No load at all: the form shown, whose loads a check takes once they hold a value.
        {Weld_Fillet, Weld_Line_Forces, true, {&W::reserved_double}, Weld_Form_Throat_Forces, throat_forces, {}, 0},
    };
    const auto holds = [](const Fields& fields, double W::*field) {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + ", mode " + std::to_string(c.mode) +
                     (c.directional ? ", directional" : ", simplified") + ", " + std::to_string(c.filled.size()) +
                     " fields filled");
        W w{};
        w.weld.type = c.type;
        w.force_mode = c.mode;
        w.flags = c.directional ? Weld_Flag_Directional : 0;
        Fill_Loads(w);
        if (!c.filled.empty()) {
            W filled = w;
            for (const Load_Entry<W>& load : Load_Table_Of(w)) w.*load.field = 0.0;
            for (double W::*field : c.filled) w.*field = filled.*field + 1.0;
        }
        EXPECT_EQ(Weld_Given_Form(w), c.given);
        for (const Load_Entry<W>& load : Load_Table_Of(w)) {
            SCOPED_TRACE(From_Cp437(load.symbol));
            const bool filled = w.*load.field != 0.0;
            EXPECT_EQ(Load_Given(load, w), holds(c.taken, load.field) && filled);
            EXPECT_EQ(Load_Untaken(load, w), holds(c.untaken, load.field));
            // Every load neither taken nor untaken that holds a value is one derived from the load given.
            if (filled && !In_Force(load, w) && !Load_Untaken(load, w)) {
                EXPECT_TRUE(load.derived && load.derived(w));
            }
        }
        EXPECT_EQ(Untaken_Loads(w), c.untaken_bits);
        // Every untaken bit has its row, which leaves the result open.
        for (const Load_Entry<W>& load : Load_Table_Of(w)) {
            const Verification_Row<W>* row = Row_Of(Weld_Verifications(), load.untaken, w);
            ASSERT_NE(row, nullptr) << From_Cp437(load.symbol);
            EXPECT_EQ(row->rule, Left_Out_Rule::Open);
        }
        // Once the form is known (the input check keeps it), no other form's loads count, whatever the
        // record holds: they are derived.
        if (c.given == Weld_Form_Several) continue;
        Fill_Loads(w);
        w.given_form = c.given;
        for (const Load_Entry<W>& load : Load_Table_Of(w))
            EXPECT_EQ(In_Force(load, w) || Load_Untaken(load, w), holds(join(c.taken, c.untaken), load.field))
                << From_Cp437(load.symbol);
    }
}
