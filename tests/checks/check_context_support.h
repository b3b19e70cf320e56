// The check context that a report run gives a connection, as the tests pass it in: the position's
// switches, its partial factors, its code edition and γc.
#pragma once

#include <string>

#include "checks/check_context.h"

// γc 1.5 of EN 1992-1-1 2.4.2.4 (persistent and transient design situation), the value of the
// recommended and of the German annex.
inline constexpr double Test_Gamma_c = 1.5;

// The context of a report run: the uniform-steel and verification switches, the factors (not owned,
// the caller keeps them), the summary switch on, the code edition and γc.
Check_Context Test_Check_Context(int uniform_steel, int verification, const Safety_Factors* factors,
                                 int edition = Code_Edition_2010, double gamma_c = Test_Gamma_c);

// The members in which two contexts differ, named and with both values ("edition 1 / 0"); empty when
// they agree in every member.
std::string Context_Differences(const Check_Context& actual, const Check_Context& expected);
