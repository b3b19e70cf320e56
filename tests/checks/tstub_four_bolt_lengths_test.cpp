#include <gtest/gtest.h>

#include <string>

#include "checks/tstub_compression_test_support.h"
#include "checks/tstub_tension_test_support.h"
#include "checks/tstub_row_lengths.h"
#include "checks/tstub_tension.h"
#include "frame/code_edition.h"
#include "report/report_capture.h"
#include "text/cp437.h"

// Hand values of rows with four bolts: m 30 (inner bolt to web), w 60 (w2, inner to outer bolt),
// e 40 (w3, outer bolt to edge), m2 20, p 80.
//   Inner row: 4πm = 376.991, 2(πm + w) = 308.496, πm + 2(w + e) = 294.248; 4m + 1.25(w + e) = 245;
//   α from m 30, e + w = 100, m2 20 (λ1 0.231 left of the curve 8 at λ2 0.154): 8, αm = 240.
//   Dissertation: A = 4w + 3m + 4e = 490, B = e + w + m = 130, sin β = 0.5·(A/B)^1/2 = 0.9707,
//   cos α = 0.5·(A·m)^1/2/B = 0.4663, sin γ = sin(arctan(m/m2)) = 0.8321, D = 2(e + w) + m = 230,
//   l = 0.5m·(11.5 + 0.6667 + 3.7940 + 0.2474 + 0.6736 + 4.0415) = 313.847.
namespace {

// The extension: m_x = m1 40, e_x = e1 44, b_p 300 (w1 = 300 − 2·100 = 100), b_st 200, a_st 6.
Row_Length_Record Extension(int stiffener) {
    Row_Length_Record R = Four_Bolt_Row_Lengths(1, 0, 1);
    R.m_1 = 40.0;
    R.e_1 = 44.0;
    R.b_p = 300.0;
    R.b_st = 200.0;
    R.a_st = 6.0;
    R.extension_stiffener = stiffener;
    return R;
}

// An end row, alone or in a group, whose end distance e₁ is the one given.
Row_Length_Record Without_Free_End(int individual, double e_1) {
    Row_Length_Record R = Four_Bolt_Row_Lengths(individual, 0, 0);
    R.e_1 = e_1;
    return R;
}

std::string Report(Row_Length_Record& R, int method, int detail) {
    return Paragraph_Of([&](FILE* f) { Compute_Four_Bolt_Row_Lengths(&R, method, f, detail); });
}

}  // namespace

TEST(Compute_Four_Bolt_Row_Lengths, LengthsByMethodAndRow) {
    struct Case {
        const char* what;
        Row_Length_Record row;
        int method;
        Row_Lengths Row_Length_Record::*slot;
        double nc, cp;
    };
    const Case cases[] = {
        {"inner next to flange, report", Four_Bolt_Row_Lengths(1, 1, 1), 0, &Row_Length_Record::si, 240, 376.99111843077515},
        {"inner next to flange, dissertation", Four_Bolt_Row_Lengths(1, 1, 1), 1, &Row_Length_Record::si, 313.84718624063987,
         294.2477796076938},
        {"inner next to flange, handbook", Four_Bolt_Row_Lengths(1, 1, 1), 2, &Row_Length_Record::si, 240, 294.2477796076938},
        // Extension, handbook: cp = min(2(πm_x + w) 371.3, πm_x + 2w + w1 345.7, πm_x + 2(w + e) 325.7,
        // 4πm_x 502.7); nc = min(4m_x + 1.25e_x + w 275, 2m_x + 0.625e_x + w + 0.5w1 217.5,
        // 2m_x + 0.625e_x + w + e 207.5, 8m_x + 2.5e_x 430, w + e + 0.5w1 150).
        {"extension, handbook", Extension(0), 2, &Row_Length_Record::sa, 150, 325.66370614359175},
        // Dissertation: cp4 = 0.5πm_x + w + e + e_x = 206.8, cp5 = 0.5πm_x + w + 0.5w1 + e_x = 216.8,
        // cp6 = πm_x + w + 2e_x = 273.7; nc4 = min(0.5b_p 150, 0.5b_st + 0.8·2^1/2·a_st 106.79).
        {"extension, dissertation", Extension(0), 1, &Row_Length_Record::sa, 106.78822509939086, 206.83185307179588},
        // With the stiffener cp2, cp5, nc2 and nc4 take no part.
        {"extension, dissertation, stiffened", Extension(1), 1, &Row_Length_Record::sa, 207.5, 206.83185307179588},
        {"extension, handbook, stiffened", Extension(1), 2, &Row_Length_Record::sa, 207.5, 325.66370614359175},
        {"other inner row, handbook", Four_Bolt_Row_Lengths(1, 1, 0), 2, &Row_Length_Record::i, 245, 294.2477796076938},
        // min(4πm, 2πm + 2w 308.5); min(245, 2m + 0.625(w + e) + e1 = 167.5).
        {"other end row, handbook", Four_Bolt_Row_Lengths(1, 0, 0), 2, &Row_Length_Record::a, 167.5, 308.4955592153876},
        // Group rows: min(2πm + 2w + 2p 468.5, πm + 2(w + e) + p 374.2).
        {"group, next to stiffener", Four_Bolt_Row_Lengths(0, 1, 1), 2, &Row_Length_Record::si, 320, 374.2477796076938},
        {"group, inner", Four_Bolt_Row_Lengths(0, 1, 0), 2, &Row_Length_Record::i, 325, 374.2477796076938},
        // min(468.5, 2πm + 4e1 + 4p 688.5, πm + 2e1 + 2p + w 404.2); 2m + 0.625(w + e) + e1.
        {"group, end", Four_Bolt_Row_Lengths(0, 0, 0), 2, &Row_Length_Record::a, 167.5, 404.2477796076938},
        // An end row without a free end (e₁ 0, or up to 0.1 mm) has no end pattern: it yields as an
        // inner row, alone 4m + 1.25(w + e) and the three circular patterns, in a group with p.
        {"end row, e1 0, handbook", Without_Free_End(1, 0.0), 2, &Row_Length_Record::a, 245, 294.2477796076938},
        {"end row, e1 0.1, handbook", Without_Free_End(1, 0.1), 2, &Row_Length_Record::a, 245, 294.2477796076938},
        {"group, end, e1 0", Without_Free_End(0, 0.0), 2, &Row_Length_Record::a, 325, 374.2477796076938},
    };
    for (const Case& c : cases) {
        Row_Length_Record R = c.row;
        Compute_Four_Bolt_Row_Lengths(&R, c.method, nullptr, 2);
        EXPECT_NEAR((R.*c.slot).nc, c.nc, 1e-9) << c.what;
        EXPECT_NEAR((R.*c.slot).cp, c.cp, 1e-9) << c.what;
    }
}

TEST(Compute_Four_Bolt_Row_Lengths, RowsAMethodDoesNotCover) {
    for (int method : {0, 1, 3}) {
        for (Row_Length_Record R : {Four_Bolt_Row_Lengths(1, 1, 0), Four_Bolt_Row_Lengths(1, 0, 0), Four_Bolt_Row_Lengths(0, 1, 1)}) {
            R.si = R.i = R.a = R.sa = {7.0, 7.0};
            EXPECT_EQ(Report(R, method, 2), "") << method;
            for (Row_Lengths L : {R.i, R.si, R.a, R.sa}) {
                EXPECT_EQ(L.nc, 0.0) << method;
                EXPECT_EQ(L.cp, 0.0) << method;
            }
        }
    }
}

// The handbook's single end row: its second non-circular pattern adds the end distance e_1 (m 30,
// w₂ 60, w₃ 40, e_1 45 mm: 2·30 + 0.625·100 + 45 = 167.5 mm), and its line names e_1, not p_1.
TEST(Compute_Four_Bolt_Row_Lengths, EndRowOfTheHandbookNamesItsEndDistance) {
    Row_Length_Record R = Four_Bolt_Row_Lengths(1, 0, 0);
    EXPECT_EQ(Report(R, 2, 1), Para_Head + " andere äußere Schraubenreihe\n"_cp +
                                   " l╬\\eff,cp,1╬r = 4╬/.╬rπ╬/.╬rm = 377.0 mm\n"
                                   " l╬\\eff,cp,2╬r = 2╬/.╬rπ╬/.╬rm + 2╬/.╬rw╬\\2╬r = 308.5 mm\n"
                                   " l╬\\eff,cp,a╬r = 308.5 mm\n"
                                   " l╬\\eff,nc,1╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 245.0 mm\n"
                                   " l╬\\eff,nc,2╬r = 2╬/.╬rm + 0.625╬/.╬r(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = 167.5 mm\n"
                                   " l╬\\eff,nc,a╬r = 167.5 mm\n"_rf +
                                   Para_End);
}

TEST(Compute_Four_Bolt_Row_Lengths, InnerRowReports) {
    const std::string description = " innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp;
    const std::string alpha_2 = " Beiwert für ausgesteifte Stützenflansche/Stirnbleche:\n"_cp + Para_Indent(0.6) +
                                " Eingabewerte λ╬\\1╬r = m / (m+w╬\\2╬r+w╬\\3╬r) = 0.231,  λ╬\\2╬r = m╬\\2╬r / (m+w╬\\2╬r+w╬\\3╬r) = 0.154  ⇒ "
                                " α = 8.00 (berechnet)\n"_rf +
                                Para_Indent(0.3);
    // Research report at detail 2: one formula each, α from the inner bolt's edge distance w₂ + w₃,
    // which is not called e (e is w₃, the outer bolt's).
    Row_Length_Record R = Four_Bolt_Row_Lengths(1, 1, 1);
    EXPECT_EQ(Report(R, 0, 2), Para_Head + description + Para_Indent(0.3) +
                                   " l╬\\eff,cp,si╬r = l╬\\eff,cp╬r = 4╬/.╬rπ╬/.╬rm = 377.0 mm\n"
                                   " Abstand der inneren Schraubenachse vom seitlichen Rand w╬\\2╬r+w╬\\3╬r = 100.0 mm\n"_rf +
                                   alpha_2 + " l╬\\eff,nc,si╬r = l╬\\eff,nc╬r = α╬/.╬rm = 240.0 mm\n"_rf + Para_End);
    // Handbook at detail 1: the candidates, then the governing lengths without their lists.
    R = Four_Bolt_Row_Lengths(1, 1, 1);
    EXPECT_EQ(Report(R, 2, 1), Para_Head + description +
                                   " l╬\\eff,cp,1╬r = 4╬/.╬rπ╬/.╬rm = 377.0 mm\n"
                                   " l╬\\eff,cp,2╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 308.5 mm\n"
                                   " l╬\\eff,cp,3╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 294.2 mm\n"
                                   " l╬\\eff,cp,si╬r = 294.2 mm\n"
                                   " Beiwert für ausgesteifte Stützenflansche/Stirnbleche α = 8.00 (berechnet)\n"
                                   " l╬\\eff,nc,1╬r = α╬/.╬rm = 240.0 mm\n"
                                   " l╬\\eff,nc,2╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 245.0 mm\n"
                                   " l╬\\eff,nc,si╬r = 240.0 mm\n"_rf +
                                   Para_End);
    // Dissertation at detail 2 with the angles.
    R = Four_Bolt_Row_Lengths(1, 1, 1);
    EXPECT_EQ(Report(R, 1, 2), Para_Head + description + Para_Indent(0.3) +
                                   " l╬\\eff,cp,1╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 308.5 mm\n"
                                   " l╬\\eff,cp,2╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 294.2 mm\n"
                                   " l╬\\eff,cp,si╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,2╬r) = 294.2 mm\n"
                                   " l╬\\eff,nc,si╬r = 313.8 mm, sin(β) = 0.971,  cos(α) = 0.466,  sin(γ) = 0.832\n"_rf +
                                   Para_End);
    // Without m2 the non-circular length stays 0 and only the circular lines are printed.
    R = Four_Bolt_Row_Lengths(1, 1, 1);
    R.m_2 = 0.0;
    EXPECT_EQ(Report(R, 1, 1), Para_Head + description +
                                   " l╬\\eff,cp,1╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 308.5 mm\n"
                                   " l╬\\eff,cp,2╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 294.2 mm\n"
                                   " l╬\\eff,cp,si╬r = 294.2 mm\n"_rf +
                                   Para_End);
    EXPECT_EQ(R.si.nc, 0.0);
    EXPECT_NEAR(R.si.cp, 294.2477796076938, 1e-9);
}

// Edition 2025, research report, detail 2: α of EN 1993-1-8:2024 from m 30, m₂ 20 and the inner
// bolt's edge distance w₂ + w₃ = 60 + 40 = 100 mm, named so: K = 4 + 1.25·100/30 = 8.17,
// L = 4 + 1.67·(100/30)·(30/20)^2/3 = 11.29 > 8, so α = 8 and l_eff,nc,si = 8·30 = 240 mm.
TEST(Compute_Four_Bolt_Row_Lengths, InnerRowAlphaOfEdition2025NamesItsEdgeDistance) {
    Row_Length_Record R = Four_Bolt_Row_Lengths(1, 1, 1, Code_Edition_2025);
    const std::string text = Report(R, 0, 2);
    EXPECT_NE(text.find(" Abstand der inneren Schraubenachse vom seitlichen Rand w╬\\2╬r+w╬\\3╬r = 100.0 mm\n"_cp),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" α = 4+1.67╬/.╬r(w╬\\2╬r+w╬\\3╬r)/m╬/.╬r(m/m╬\\2╬r)╬/2/3╬r = 11.29 > 8  ⇒  α = 8,"
                        " w╬\\2╬r+w╬\\3╬r = 100.0 mm, m = 30.0 mm, m╬\\2╬r = 20.0 mm\n"_rf),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find(" e = "), std::string::npos) << text;
    EXPECT_NEAR(R.si.nc, 240.0, 1e-9);
}

TEST(Compute_Four_Bolt_Row_Lengths, ExtensionReports) {
    const std::string description = " äußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n"_cp;
    const std::string geometry =
        " ╬Se╬\\x╬r╬S = 44.0 mm,  m╬\\x╬r╬S = 40.0 mm,  w╬\\3╬r╬S = 40.0 mm,  w╬\\2╬r╬S = 60.0 mm"_cp;
    // Dissertation with the extension stiffener: cp2, cp5, nc2 and nc4 are left out.
    Row_Length_Record R = Extension(1);
    EXPECT_EQ(Report(R, 1, 2),
              Para_Head + geometry + ",  ausgesteift\n" + description + Para_Indent(0.3) +
                  " l╬\\eff,cp,1╬r = 2╬/.╬r(π╬/.╬rm╬\\x╬r + w╬\\2╬r) = 371.3 mm\n"
                  " l╬\\eff,cp,3╬r = π╬/.╬rm╬\\x╬r + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 325.7 mm\n"
                  " l╬\\eff,cp,4╬r = 0.5╬/.╬rπ╬/.╬rm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = 206.8 mm\n"
                  " l╬\\eff,cp,6╬r = π╬/.╬rm╬\\x╬r + w╬\\2╬r + 2╬/.╬re╬\\x╬r = 273.7 mm\n"
                  " l╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,3╬r, l╬\\eff,cp,4╬r, l╬\\eff,cp,6╬r) = 206.8 mm\n"
                  " l╬\\eff,nc,1╬r = 4╬/.╬rm╬\\x╬r + 1.25╬/.╬re╬\\x╬r + w╬\\2╬r = 275.0 mm\n"
                  " l╬\\eff,nc,3╬r = 2╬/.╬rm╬\\x╬r + 0.625╬/.╬re╬\\x╬r + w╬\\2╬r + w╬\\3╬r = 207.5 mm\n"
                  " l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r) = 207.5 mm\n"_rf +
                  Para_End);

    // Handbook, end plate narrower than 2(w + e): m_x 10, e_x 20, b_p 10, w1 = 10 − 200 = −190.
    // cp2 = πm_x + 2w + w1 = −38.6 and nc2 = 2m_x + 0.625e_x + w + 0.5w1 = −2.5 are neither printed
    // nor used; nc5 = w + e + 0.5w1 = 5 governs.
    R = Extension(0);
    R.m_1 = 10.0;
    R.e_1 = 20.0;
    R.b_p = 10.0;
    EXPECT_EQ(Report(R, 2, 2),
              Para_Head +
                  " ╬Se╬\\x╬r╬S = 20.0 mm,  m╬\\x╬r╬S = 10.0 mm,  w╬\\3╬r╬S = 40.0 mm,  w╬\\2╬r╬S = 60.0 mm,  "
                  "w╬\\1╬r╬S = b╬\\p╬r╬S-2╬/.╬r╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = -190.0 mm  mit  b╬\\p╬r╬S = 10.0 mm,  "
                  "b╬\\st╬r╬S = 200.0 mm\n"_cp +
                  description + Para_Indent(0.3) +
                  " l╬\\eff,cp,1╬r = 2╬/.╬r(π╬/.╬rm╬\\x╬r + w╬\\2╬r) = 182.8 mm\n"
                  " l╬\\eff,cp,3╬r = π╬/.╬rm╬\\x╬r + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 231.4 mm\n"
                  " l╬\\eff,cp,4╬r = 4╬/.╬rπ╬/.╬rm╬\\x╬r = 125.7 mm\n"
                  " l╬\\eff,cp,sa╬r = min(l╬\\eff,cp,1╬r, l╬\\eff,cp,3╬r, l╬\\eff,cp,4╬r) = 125.7 mm\n"
                  " l╬\\eff,nc,1╬r = 4╬/.╬rm╬\\x╬r + 1.25╬/.╬re╬\\x╬r + w╬\\2╬r = 125.0 mm\n"
                  " l╬\\eff,nc,3╬r = 2╬/.╬rm╬\\x╬r + 0.625╬/.╬re╬\\x╬r + w╬\\2╬r + w╬\\3╬r = 132.5 mm\n"
                  " l╬\\eff,nc,4╬r = 8╬/.╬rm╬\\x╬r + 2.5╬/.╬re╬\\x╬r = 130.0 mm\n"
                  " l╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5╬/.╬rw╬\\1╬r = 5.0 mm\n"
                  " l╬\\eff,nc,sa╬r = min(l╬\\eff,nc,1╬r, l╬\\eff,nc,3╬r, l╬\\eff,nc,4╬r, l╬\\eff,nc,5╬r) = 5.0 mm\n"_rf +
                  Para_End);
    EXPECT_NEAR(R.sa.cp, 125.66370614359172, 1e-9);
    EXPECT_NEAR(R.sa.nc, 5.0, 1e-9);
}

// An end row without a free end (e₁ = 0: the compression flange lies beyond it) takes no end-row term
// with an end distance of 0, which its report would show nowhere (2m + 0.625(w₂ + w₃) + e₁ = 142.5 mm
// here): it yields as an inner row does, as the rows of two bolts do with e₁ = ∞, and its description
// says so.
TEST(Compute_Four_Bolt_Row_Lengths, EndRowWithoutAFreeEndYieldsAsAnInnerRow) {
    Row_Length_Record R = Without_Free_End(1, 0.0);
    EXPECT_EQ(Report(R, 2, 1), Para_Head +
                                   " andere äußere Schraubenreihe ohne freies Ende (e╬\\1╬r = ∞): wie innere Schraubenreihe\n"_cp +
                                   " l╬\\eff,cp,1╬r = 4╬/.╬rπ╬/.╬rm = 377.0 mm\n"
                                   " l╬\\eff,cp,2╬r = 2╬/.╬r(π╬/.╬rm + w╬\\2╬r) = 308.5 mm\n"
                                   " l╬\\eff,cp,3╬r = π╬/.╬rm + 2╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 294.2 mm\n"
                                   " l╬\\eff,cp,a╬r = 294.2 mm\n"
                                   " l╬\\eff,nc,a╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) = 245.0 mm\n"_rf +
                                   Para_End);
    EXPECT_EQ(R.i.nc, 0.0) << "the end row's own slot";
    Row_Length_Record G = Without_Free_End(0, 0.0);
    const std::string group = Report(G, 2, 1);
    EXPECT_NE(group.find(" l╬\\eff,nc,a╬r = 4╬/.╬rm + 1.25╬/.╬r(w╬\\2╬r+w╬\\3╬r) + p = 325.0 mm\n"_cp), std::string::npos)
        << group;
    for (const char* term : {" + e╬\\1╬r", "2╬/.╬re╬\\1╬r", "4╬/.╬re╬\\1╬r"})
        EXPECT_EQ(group.find(To_Cp437(term)), std::string::npos) << term << group;
}
