// The pin joint of the pin connection tests: a pin of 30 mm (f_yp 340, f_up 420 N/mm²) in holes of
// 31 mm, eye bar 1 of 20 mm and two eye bars 2 of 12 mm S355 with Δt 2 mm, F_Ed 200 kN, F_Ed,ser
// 150 kN, e_1 50.25 mm, e_2 40 mm, double shear; prepared with the verification switch and the code
// edition passed in.
#pragma once

#include <string>

#include "checks/bolt_test_support.h"

// The pin's material "Festigkeitsklasse 4.8" is derived under the active annex: 340 and 420 N/mm² are
// the German annex's values (EN 1993-1-8 Table 3.1 gives 320 and 400 under any other annex).
Bolt_Connection Test_Pin_Joint(const Safety_Factors* factors, int edition = Code_Edition_2010);

// The recommended values with the German annex's rule switch, under which the test pin keeps f_yp
// 340 and f_up 420 N/mm² when a verification derives it anew.
void Use_Pin_Test_Rules();

// The text of a fresh paragraph block around the lines.
inline std::string Pin_Lines(const std::string& lines) { return Para_Head + lines + Para_End; }

// Pin_Lines of a template in which "{ok}", "{not ok}", "{error}" and "{warning}" stand for the
// report marks and a line "{indent cm}" for a change of the first indent.
std::string Expand_Pin_Lines(std::string text);
