// The table of the verifications that a bolted connection may leave out, against what the checks
// do: every design force of the record is a load of the table, and a verification that a switch of
// the table leaves out while its load is given leaves the result open, whichever load it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "checks/bolt_test_support.h"
#include "checks/pin_test_support.h"
#include "checks/record_field_tables.h"
#include "checks/verification_table.h"
#include "report/report_capture.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

using Bolt_Row = Verification_Row<Bolt_Connection>;

// A joint of each fastener kind with every verification its categories ask for switched on, the
// distances inside the rules and no loads: bolts in the three shear categories (with tension
// categories D and E and the net section of category C; the first with block tearing and an angle
// connected by one leg), a rivet, an injection bolt, a replaceable pin and an anchor bolt.
struct Road {
    const char* name;
    Bolt_Connection C;
};

Bolt_Connection Spaced(Bolt_Connection C, int shear, int tension) {
    C.Shear_Category = shear;
    C.Tension_Category = tension;
    C.e_11 = C.e_12 = 50.0;
    C.e_21 = C.e_22 = 40.0;
    C.p_1 = C.p_2 = 70.0;
    C.A_net = 2000.0;
    return C;
}

std::vector<Road> Roads() {
    auto slip_resistant = [](Fastener& f) {
        f.class_index = Bolt_Class_10_9;
        f.large_width = 1;
        f.slip_resistant = 1;
    };
    Bolt_Connection pin = Test_Pin_Joint(&Factors());
    pin.fastener.replaceable = 1;
    pin.pin_geometry = 2;
    pin.plate_2 = Test_Plate(16.0, 2);
    pin.e_11 = 80.0;
    pin.e_21 = 60.0;
    Bolt_Connection group = Spaced(Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8), Shear_Category_A, Tension_Category_D);
    group.block_tearing_check = 1;
    group.A_nt = 800.0;
    group.A_nv = 1500.0;
    group.A_gv = 1800.0;
    group.angle_check = 1;
    group.n = 2;
    group.A_net_L = 900.0;
    return {
        {"bolt, categories A and D, block tearing and angle", group},
        {"bolt, categories B and E", Spaced(Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, slip_resistant),
                                          Shear_Category_B, Tension_Category_E)},
        {"bolt, categories C and D", Spaced(Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_10_9, slip_resistant),
                                          Shear_Category_C, Tension_Category_D)},
        {"rivet", Spaced(Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8,
                                         [](Fastener& f) {
                                             f.type = Fastener_Rivet;
                                             f.d_0 = 21.0;
                                         }),
                         Shear_Category_A, Tension_Category_D)},
        {"injection bolt", Spaced(Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8,
                                                  [](Fastener& f) {
                                                      f.type = Fastener_Injection_Bolt;
                                                      f.f_b_resin = 150.0;
                                                  }),
                                  Shear_Category_A, Tension_Category_None)},
        {"anchor bolt", Spaced(Test_Anchor_Joint(7), Shear_Category_A, Tension_Category_D)},
        {"pin", pin},
    };
}

// The report of the verification at level 0, as its text lines.
std::string Verification_Report(Bolt_Connection C) {
    Prepare_Bolt_Check(&C, Test_Check_Context(0, 1, &Factors()));
    return Report_Text_Lines(Report_Of([&](FILE* s) {
        Verify_Bolt_Connection(&C, s, 0);
        OLI_End_Paragraph(s);
    }));
}

// The lines that set one design force against one resistance with a utilisation above 0, each as
// often as it stands; a line of a sum of ratios (an interaction of shear and tension) is no single
// verification's and does not count.
std::map<std::string, int> Utilisation_Lines(const std::string& report) {
    static const std::regex utilisation("U = ([0-9]+\\.[0-9]{3})  ");
    std::map<std::string, int> lines;
    std::size_t start = 0;
    while (start < report.size()) {
        const std::size_t end = report.find('\n', start);
        const std::string line = report.substr(start, end - start);
        std::smatch m;
        if (Has(line, "U = ") && !Has(line, " + ") && std::regex_search(line, m, utilisation) && std::stod(m[1]) > 0.0)
            ++lines[line];
        start = end == std::string::npos ? report.size() : end + 1;
    }
    return lines;
}

}  // namespace

// Each switch of each verification on each fastener kind it applies to, under each design force
// alone: where the verification, switched on, sets that force against its resistance (a line with a
// utilisation above 0 that the run without it lacks), the run without it must not end "Nachweis
// erbracht". A load that a verification takes but its row does not name, or a new verification
// whose row leaves out its load, fails here.
TEST(Verification_Table, AVerificationSwitchedOffUnderTheLoadItTakesLeavesTheResultOpen) {
    Use_Pin_Test_Rules();
    int carried = 0;
    for (const Road& road : Roads())
        for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(road.C)) {
            if (!In_Force(load, road.C)) continue;
            Bolt_Connection on = road.C;
            for (const Load_Entry<Bolt_Connection>& other : Load_Table_Of(road.C)) Load_At(other, on, 0) = 0.0;
            Load_At(load, on, 0) = 30000.0;
            const std::map<std::string, int> with = Utilisation_Lines(Verification_Report(on));
            for (const Bolt_Row& row : Bolt_Verifications()) {
                if (Row_Of(Bolt_Verifications(), row.bit, on) != &row) continue;
                for (const Check_Switch<Bolt_Connection>& s : row.switches) {
                    if (!s.member || Is_Off(s, on)) continue;
                    Bolt_Connection off = on;
                    Switch_Off(s, off);
                    const std::string without = Verification_Report(off);
                    std::map<std::string, int> taken = with;
                    for (const auto& [line, n] : Utilisation_Lines(without)) taken[line] -= n;
                    if (std::none_of(taken.begin(), taken.end(), [](const auto& t) { return t.second > 0; })) continue;
                    ++carried;
                    SCOPED_TRACE(std::string(road.name) + ": " + From_Cp437(row.name) + " switched off under a load\n" +
                                 From_Cp437(without));
                    EXPECT_FALSE(Has(without, "Nachweis erbracht"));
                }
            }
        }
    // The sweep reaches the verifications of every kind under their loads.
    EXPECT_GT(carried, 40) << carried;
}
