// The checks compute the rules of the code edition and the partial factors that their check context
// holds, whatever edition and annex the process holds besides: each connection kind, checked and
// reported at detail 2 under a context of either edition, gives the same report when the process's
// edition is the other one and the annex's γc another value, and the two editions give different
// reports, so that a read of the process's edition or of the annex's factor on any of these roads
// shows as a difference.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annex/annex_record.h"
#include "annex/ec2_block.h"
#include "checks/bolt_connection.h"
#include "checks/bolt_test_support.h"
#include "checks/check_context_support.h"
#include "checks/pin_connection.h"
#include "checks/pin_test_support.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_compression_test_support.h"
#include "checks/tstub_tension.h"
#include "checks/tstub_tension_test_support.h"
#include "checks/weld_input_protocol.h"
#include "checks/weld_test_support.h"
#include "checks/weld_verification.h"
#include "frame/code_edition.h"
#include "report/report_capture.h"

namespace {

constexpr int Grade_S275 = 1;   // f_u 430 N/mm² under the edition 2010, 390 under 2025

// One connection of each kind whose report depends on the edition: its input protocol, input check
// and verification under the context, as the report driver runs them.
struct Kind {
    const char* name;
    std::function<std::string(const Check_Context&)> report;
};

// The input protocol and the verification of a bolted connection under the context.
std::string Checked_Bolt_Report(Bolt_Connection& C, const Check_Context& context) {
    Prepare_Bolt_Check(&C, context);
    return Paragraph_Of([&](FILE* f) {
        Print_Bolt_Input(&C, f, 1);
        Verify_Bolt_Connection(&C, f, 2);
    });
}

// An M20 8.8 through two plates of 12 mm S275, e_1 40, e_2 30, p 60 mm, F_v,Ed 60 kN, F_t,Ed 40 kN.
std::string Bolted_Report(const Check_Context& context) {
    Bolt_Connection C = Test_Bolt_Joint(Bolt_Size_M20, Bolt_Class_8_8, {}, context.edition);
    C.plate_1 = C.plate_2 = Test_Plate(12.0, Grade_S275, context.edition);
    C.e_11 = C.e_12 = 40.0;
    C.e_21 = C.e_22 = 30.0;
    C.p_1 = C.p_2 = 60.0;
    C.F_v_Ed = 60000.0;
    C.F_t_Ed = 40000.0;
    return Checked_Bolt_Report(C, context);
}

// The pin joint of the pin tests: one load distribution under 2010, four situations under 2025.
std::string Pin_Report(const Check_Context& context) {
    Bolt_Connection C = Test_Pin_Joint(context.factors, context.edition);
    return Checked_Bolt_Report(C, context);
}

// Threaded rods M20 into C25/30 with F_t,Ed 20 kN: the bond takes γc.
std::string Anchor_Report(const Check_Context& context) {
    Bolt_Connection C = Test_Anchor_Joint(8, {}, 0.0, 300.0, context.edition);
    C.plate_1 = Test_Plate(20.0, Grade_S275, context.edition);
    C.p_1 = C.p_2 = 100.0;
    C.F_t_Ed = 20000.0;
    return Checked_Bolt_Report(C, context);
}

// A fillet weld a 4 mm, 100 mm long, between plates of 10 mm S275 under N 100 kN and V⊥ 100 kN.
std::string Welded_Report(const Check_Context& context) {
    Weld_Fixture F;
    F.c.context = context;
    F.Set_Grade(Grade_S275);
    F.c.N_Ed = 100000.0;
    F.c.V_perp_Ed = 100000.0;
    return Paragraph_Of([&](FILE* f) {
        Print_Weld_Input(F.c, f, 1);
        Verify_Weld_Connection(F.c, f, 2, "");
    });
}

// The inner row of two M20 next to a stiffener (m₂ 40 mm) on a column flange of 20 mm S275, its
// lengths computed (α from the chart under 2010, from K and L under 2025), F_t,Ed 100 kN.
std::string T_Stub_Tension_Report(const Check_Context& context) {
    T_Stub_Tension T = Given_Column_Flange(30.0, context.factors, context.edition);
    T.lengths_given = 0;
    T.inner_row = T.row_next_to_stiffener = 1;
    T.m_2 = 40.0;
    T.flange.material.grade = Grade_S275;
    Prepare_T_Stub_Tension_Check(&T, context);
    return Paragraph_Of([&](FILE* f) {
        Print_T_Stub_Tension_Input(&T, f, 1);
        Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, f, 2, 0);
        T.e_min = Compute_T_Stub_Min_Edge_Distance(T.location, 0.0, 0.0, T.e, T.e_1, f, 2);
        T.m_check = Compute_T_Stub_Web_Distance(T.location, 0.0, 0.0, 0.0, 0.0, T.m_1, T.m, f, 2);
        Verify_T_Stub_Tension(&T, f, 2, 0);
    });
}

// The base plate of the compression tests in S275 on C20/25: f_jd takes γc, the plate's f_y its
// table.
std::string T_Stub_Compression_Report(const Check_Context& context) {
    T_Stub_Compression T = Test_Base_Plate();
    T.plate.t = 45.0;   // f_y 255 under 2010, 245 under 2025 above 40 mm
    T.plate.material.grade = Grade_S275;
    Prepare_T_Stub_Compression_Check(&T, context);
    return Paragraph_Of([&](FILE* f) {
        Print_T_Stub_Compression_Input(&T, f, 1);
        Verify_T_Stub_Compression(&T, f, 2);
    });
}

}  // namespace

TEST(Check_Context, ChecksComputeTheEditionAndFactorsOfTheirContextWhateverTheProcessHolds) {
    Use_Recommended_Rules();
    const Safety_Factors factors = Test_Safety_Factors();
    const Kind kinds[] = {
        {"bolted", Bolted_Report},
        {"pin", Pin_Report},
        {"anchor", Anchor_Report},
        {"welded", Welded_Report},
        {"T-stub in tension", T_Stub_Tension_Report},
        {"T-stub in compression", T_Stub_Compression_Report},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        std::string under[2];
        for (const int edition : {Code_Edition_2010, Code_Edition_2025}) {
            const int other = edition == Code_Edition_2010 ? Code_Edition_2025 : Code_Edition_2010;
            const Check_Context context = Test_Check_Context(0, 1, &factors, edition);
            // The process agrees with the context: the annex's γc is the context's.
            Set_Code_Edition(edition);
            NAD_Get_EC2()->gamma_c[0] = context.gamma_c;
            under[edition] = kind.report(context);
            // The process holds the other edition and another γc.
            Set_Code_Edition(other);
            NAD_Get_EC2()->gamma_c[0] = 1.2;
            EXPECT_EQ(kind.report(context), under[edition]) << "edition " << edition;
        }
        EXPECT_NE(under[Code_Edition_2010], under[Code_Edition_2025]);
    }
}
