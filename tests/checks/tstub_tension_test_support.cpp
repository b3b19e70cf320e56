/*
 * Builds the records that the T-stub tension tests check: the partial factors, an M20 8.8 bolt, a
 * column flange with given lengths, a four-bolt row derived from it, and a row-lengths record.
 * Given_Column_Flange fills in every field and the fastener before it calls
 * Prepare_T_Stub_Tension_Check. Prepare_Distances repeats the report driver's length and distance
 * steps. The report helpers capture the check's output as text. The fixture saves Refresh_Mode in
 * SetUp and restores it in TearDown.
 */
#include "checks/tstub_tension_test_support.h"

#include "annex/annex_choice.h"
#include "checks/check_context_support.h"
#include "common/run_state.h"
#include "platform/host/host_library.h"
#include "report/report_capture.h"

Safety_Factors T_Stub_Test_Factors() {
    Safety_Factors factors{};
    factors.gamma_M[Gamma_M0] = 1.0;
    factors.gamma_M[Gamma_M2] = 1.25;
    factors.gamma_M[Gamma_M7] = 1.1;
    return factors;
}

void Use_M20_8_8(Fastener& F, int edition) {
    Default_Fastener(&F, edition);
    F.class_index = Bolt_Class_8_8;
    F.large_width = 0;
    // The data is derived only after the class and width are set, so A_s and the heights follow
    // 8.8.
    Derive_Fastener_Data(&F, nullptr, 0, edition);
}

T_Stub_Tension Given_Column_Flange(double m, const Safety_Factors* factors, int edition) {
    T_Stub_Tension T;
    Default_T_Stub_Tension(&T, edition);
    T.bolts_per_row = 2;
    T.lengths_given = 1;
    T.sum_l_eff_1 = T.sum_l_eff_2 = 200.0;
    T.e = 50.0;
    T.m = m;
    T.flange.t = 20.0;
    Use_M20_8_8(T.fastener, edition);
    T.F_t_Ed[0] = 100000.0;
    T.e_min = 50.0;
    T.m_check = m;
    // Preparation comes last, so it sees the finished record and its fastener.
    Prepare_T_Stub_Tension_Check(&T, Test_Check_Context(0, 1, factors, edition));
    return T;
}

T_Stub_Tension Four_Bolt_Row(int method, const Safety_Factors* factors, int edition) {
    T_Stub_Tension T = Given_Column_Flange(40.0, factors, edition);
    // The record was prepared with two bolts and m 40; these fields change afterwards and no
    // second preparation follows.
    T.bolts_per_row = 4;
    T.four_bolt_method = method;
    T.inner_row = T.row_next_to_stiffener = 1;
    T.w = 60.0;
    T.m_2 = 40.0;
    T.flange.l = 400.0;
    T.web.t = 10.0;
    T.web.l = 300.0;
    T.t_w = 10.0;
    T.F_t_Ed[0] = 0.0;
    return T;
}

Row_Length_Record Four_Bolt_Row_Lengths(int individual, int inner_row, int next_to_stiffener, int edition) {
    Row_Length_Record R{};
    R.edition = edition;
    R.individual = individual;
    R.inner_row = inner_row;
    R.next_to_stiffener = next_to_stiffener;
    R.m = 30.0;
    R.e = 40.0;
    R.w = 60.0;
    R.m_2 = 20.0;
    R.p = 80.0;
    R.e_1 = 45.0;
    return R;
}

void Prepare_Distances(T_Stub_Tension& T) {
    T.b_p = T.flange.l;
    Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, nullptr, 0, 0);
    // One location feeds both e_min and m_check, so the two distances always agree on where the
    // row sits.
    const int at = T_Stub_Distance_Location(T);
    T.e_min = Compute_T_Stub_Min_Edge_Distance(at, 0, 0, T.e, T.e_1, nullptr, 0);
    T.m_check = Compute_T_Stub_Web_Distance(at, 0, 0, 0, 0, T.m_1, T.m, nullptr, 0);
}

std::string Tension_Report(T_Stub_Tension& T, int detail) {
    return Paragraph_Of([&](FILE* f) { Verify_T_Stub_Tension(&T, f, detail, 0); });
}

std::string Tension_Chapter(T_Stub_Tension& T, int detail) {
    return Paragraph_Of([&](FILE* f) {
        Print_T_Stub_Tension_Input(&T, f, 0);
        Verify_T_Stub_Tension(&T, f, detail, 0);
    });
}

void T_Stub_Tension_Test::SetUp() {
    Use_Shipped_Host();
    NAD_Set_Annex_By_Name("EC-Standardparameter");
    // Kept so TearDown can restore the global after each test sets it to 1.
    saved_refresh = Refresh_Mode;
    Refresh_Mode = 1;
}

void T_Stub_Tension_Test::TearDown() {
    Refresh_Mode = saved_refresh;
}
