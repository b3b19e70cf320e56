// Records and report helpers of the T-stub in tension tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "annex/annex_test_support.h"
#include "checks/check_context_support.h"
#include "checks/check_report_text.h"
#include "checks/tstub_row_lengths.h"
#include "checks/tstub_tension.h"
#include "frame/safety_factors.h"

// Partial factors of the tests: γM0 1.0, γM2 1.25, γM7 1.1.
Safety_Factors T_Stub_Test_Factors();

// The washer diameter d_p (mm) against which the edge distance and length tests check the bolt
// distances.
inline constexpr double D_P = 37.0;

// A column flange with given effective lengths Σl_eff,1 = Σl_eff,2 = 200 mm, t_f 20 mm S235, one
// row of two M20 8.8 bolts (normal set, not preloaded), e = e_min = 50 mm, m = m_check as given,
// F_t,Ed = 100 kN per bolt; prepared with the verification switch, the factors and the edition.
T_Stub_Tension Given_Column_Flange(double m, const Safety_Factors* factors, int edition = Code_Edition_2010);

// An inner row of four M20 8.8 next to a stiffener, by the method given, on the column flange above:
// w 60 mm, m₂ 40 mm, flange 400 mm long, stiffener (web plate) 300 × 10 mm S235, t_w 10 mm, no load.
T_Stub_Tension Four_Bolt_Row(int method, const Safety_Factors* factors, int edition = Code_Edition_2010);

// The lengths record of a row of four bolts under the edition: m 30, e 40, w 60, m₂ 20, p 80, e₁ 45 mm.
Row_Length_Record Four_Bolt_Row_Lengths(int individual, int inner_row, int next_to_stiffener,
                                        int edition = Code_Edition_2010);

// M20 8.8, normal set, derived under the edition: A_s 244.8 mm², d_p 37 mm, t_p 3 mm, t_k 12.5 mm,
// t_m 19 mm.
void Use_M20_8_8(Fastener& F, int edition = Code_Edition_2010);

// The report driver's steps before the check of computed lengths: b_p, Σl_eff, e_min and m.
void Prepare_Distances(T_Stub_Tension& T);

// The report of the check alone, and of the input protocol followed by the check.
std::string Tension_Report(T_Stub_Tension& T, int detail);
std::string Tension_Chapter(T_Stub_Tension& T, int detail);

// The fixture of the check tests: the shipped host, the standard annex and no message boxes
// (Refresh_Mode), restored afterwards; the test factors.
struct T_Stub_Tension_Test : ::testing::Test {
    Annex_Folders folders;
    Safety_Factors factors = T_Stub_Test_Factors();
    int saved_refresh = 0;
    void SetUp() override;
    void TearDown() override;
};
