// Report marks, verdict phrases and message lines: the coloured outcome of every verification line
// ("ok", "nicht ok !!", "!!"), the overall verdict, the tolerant relation signs and the message
// lines, with the print-list colour tags around them; and the constants that begin report lines.
//
// Every text is rebuilt at each call into a buffer owned by its operation and stays valid until the
// same operation is called again.
#pragma once

#include <cstdio>

#include "report/paragraph_writer.h"   // Times_Dot
#include "report/utilisation_rule.h"
#include "text/cp437.h"

// The first "%s" of nearly every report line.
inline constexpr const char* Report_Line_Prefix = "";
// Subscripts "senkrecht" and "parallel" of the weld and slip formulas.
inline constexpr const char* Subscript_Perpendicular = "s";
inline constexpr const char* Subscript_Parallel = "p";

// Set when a recommended EN 1993-1-8 condition of a weld is not met; cleared only by the footnote.
extern int EC3_Condition_Footnote_Flag;

// Colour tags of the print list.
const char* Colour_Tag_Grey();
const char* Colour_Tag_Violet();
const char* Colour_Tag_Blue();
const char* Colour_Tag_Red();
const char* Colour_Tag_Reset();

// Marks: a verification met or not met, an error, a recommendation not met or met. While the
// suppression is set every mark is the empty text.
const char* Mark_Ok();
const char* Mark_Not_Ok();
const char* Mark_EC3_Condition();
const char* Mark_Error();
const char* Mark_Warning();
const char* Mark_Note_Ok();
int Set_Mark_Suppression(int value);
// The mark of a verification line by the rule of its utilisation: Mark_Ok, or Mark_Not_Ok where the
// line fails. Every line that sets a utilisation against 1 takes its mark from here.
const char* Utilisation_Mark(const Line_Utilisation& line);

// Verdicts of the whole position.
const char* Verdict_Verified();
const char* Verdict_Not_Verified();
const char* Verdict_Not_Determinable();
// "Nachweis erbracht" followed in violet by what was left out, "  (nicht geführt: <left_out>)", so
// that a verdict never hides a verification that was not made; the plain verdict for an empty or
// null text.
const char* Verdict_Verified_Except(const char* left_out);
// "Tragfähigkeit nicht nachgewiesen (offen: <open>) !!" in red: loads that no verification set
// against a resistance above 0, named.
const char* Verdict_Open(const char* open);

// Relation signs with a tolerance of 0.001 for lines that require a ≤ b or a ≥ b; a violated
// requirement shows its sign in red.
const char* Compare_Sign_At_Most(double a, double b);
const char* Compare_Sign_At_Least(double a, double b);

// A text of at most 200 characters in red (with " !!"), violet or grey; a longer text gives the mark
// of Mark_Not_Ok.
const char* Mark_Red_Text(const char* text);
const char* Mark_Violet_Text(const char* text);
const char* Mark_Grey_Text(const char* text);

void Get_Default_Value_Pair(int ignored, double* first, double* second);

// Message lines of the report; each does nothing for a null stream.
void Write_Error_Text_Line(FILE* stream, const char* text);
void Write_Note_Line(FILE* stream, const char* text);
void Write_EC3_Condition_Footnote(FILE* stream);
void Write_Not_Verified_Line(FILE* stream, const char* reference);
// "Fehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden", with the error mark:
// the last line of every connection's input check that refuses its input.
void Write_Input_Error_Line(FILE* stream);
void Write_Calculation_Error_Line(FILE* stream, const char* text);
void Write_Data_Check_Error_Line(FILE* stream, const char* text);
void Write_Ok_Line(FILE* stream, const char* text);
void Write_Not_Performed_Line(FILE* stream, const char* text);

// Marks not suppressed and no condition footnote pending, as at process start.
void Reset_Report_Mark_State();
