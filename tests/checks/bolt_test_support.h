// Records and rules of the bolted connection tests: partial factors as EN 1993-1-8 recommends them,
// the recommended EN 1992 values, plates of a table steel and fasteners derived silently under the
// code edition the test passes in (2010 when it names none).
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "checks/bolt_connection.h"
#include "checks/check_context_support.h"
#include "checks/check_report_text.h"
#include "frame/code_edition.h"
#include "frame/safety_factors.h"

// γM0 1.0, γM1 1.0, γM2 1.25, γM3 1.25, γM4 1.25, γM6,ser 1.0, γM7 1.1, γM3,ser 1.1.
Safety_Factors Test_Safety_Factors();
// The same, made once for the tests that hand it to a check context.
inline const Safety_Factors& Factors() {
    static const Safety_Factors factors = Test_Safety_Factors();
    return factors;
}

// Rows of the tables the tests name: M16 in Bolt_Size_Table, S235 in the steel grade table, C16/20
// and C20/25 in the concrete table.
inline constexpr int Size_M16 = 5;
inline constexpr int Grade_S235 = 0;
inline constexpr int Concrete_C16_20 = 6;
inline constexpr int Concrete_C20_25 = 7;

// The context of a record that no report run has prepared yet, as the input check of the page sees
// it: the edition, and γc.
void Use_Edition(Check_Context& context, int edition);

// A plate of thickness t of the steel grade (table values of the edition, derived for t).
Plate Test_Plate(double t, int grade = 0, int edition = Code_Edition_2010);

// A connection of two S235 plates of 10 mm with an M20 of the class in a normal hole, one shear
// plane, categories A and D, no distances; the fastener derived silently under the edition, which
// the record's context holds (Use_Edition). set changes the fastener before its derivation.
Bolt_Connection Test_Bolt_Joint(int size, int strength_class, const std::function<void(Fastener&)>& set = {},
                                int edition = Code_Edition_2010);

// Anchor bolts M20 of B500B, threaded rod, ℓ_e 200 mm, anchor plate 60 × 15 mm, through a steel plate
// of 20 mm S235 into concrete of the class (an own f_ck when given) and thickness h; set changes the
// fastener before its derivation under the edition, which the record's context holds.
Bolt_Connection Test_Anchor_Joint(int concrete_class, const std::function<void(Fastener&)>& set = {},
                                  double own_f_ck = 0.0, double h = 300.0, int edition = Code_Edition_2010);

// The recommended annex values (EN 1993 without the German rules, EN 1992 recommended: γ_c 1.5,
// α_ct 1.0, v_min factor 0.0525); the edition is the test's to pass in.
void Use_Recommended_Rules();

// The report text that print writes, as one string; "" when it writes nothing.
std::string Paragraph_Or_Empty(const std::function<void(FILE*)>& print);
// The same for an operation with a result, which must be the expected one.
std::string Report_With_Result(const std::function<int(FILE*)>& run, int expected_result);

// The text lines of a report capture without the paragraph markup around them (indents, spaces,
// tabs), each with its line end: the lines as the reader sees them, in their order.
std::string Report_Text_Lines(const std::string& report);

