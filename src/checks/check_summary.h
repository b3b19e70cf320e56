// The closing block of a check that prints its own summary: "maximale Ausnutzung" and the verdict;
// and the one rule by which every verdict of the report is decided.
#pragma once

#include <cstdio>
#include <string>

#include "text/cp437.h"

// "maximale Ausnutzung U_max", the label of every connection's largest utilisation.
inline constexpr const char* U_Max_Label = "maximale Ausnutzung U╬\\max╬r"_cp;

// The verdict of a connection or of the position.
enum class Verdict : int {
    Verified,           // "Nachweis erbracht", naming what was left out without load
    Open,               // "Tragfähigkeit nicht nachgewiesen (offen: …) !!"
    Not_Verified,       // "Tragfähigkeit nicht gewährleistet !!"
    Not_Determinable,   // "Tragfähigkeit nicht ermittelbar !!": loads that no line set against a resistance
};

// The one rule of every verdict: "Nachweis erbracht" only when nothing failed, U_max is
// determinable and at most 1, and no verification that carries a load stands open (left out, or
// with a resistance of 0 or below); open names those, "" for none. A failure or a utilisation above
// 1 is not met whatever stands open; open verifications otherwise leave the result open.
Verdict Decide_Verdict(double U_max, bool failed, const std::string& open);

// The phrase of the verdict: a verified one names the verifications without load left out
// (left_out), an open one the open ones. Each connection's verdict is decided once, by its
// ..._Verdict function beside its check, which its closing block in the report and its page show.
const char* Verdict_Phrase(Verdict verdict, const std::string& open, const std::string& left_out);

// The largest utilisation of a connection whose loaded verifications stand open: not determinable
// (-1), since a load without resistance has no utilisation; a failed one (above 1) stays.
double U_Max_With_Open(double U_max, const std::string& open);

// At detail 1 and 2 the line of U_max (when U_Shown_Min < U_max < U_Shown_Max; bold labels at detail 2), or
// its line of not determinable when the verdict is not "erbracht"; and at every detail level the
// connection's verdict, decided by the rule above. A positive verdict names what was left out
// (left_out, "" for nothing). Then the EC 3 condition footnote. Nothing without a stream.
void Print_Check_Summary(FILE* stream, int detail, double U_max, Verdict verdict, const std::string& open = {},
                         const std::string& left_out = {});

// The verdict's phrase in bold after paragraph space, then the EC 3 condition footnote: the end of
// every connection's closing block (the bolted connection writes its own U_max line before it).
void Print_Verdict_Line(FILE* stream, const char* phrase);
