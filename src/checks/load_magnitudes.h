// Design forces and moments whose sign means nothing to a check: the shear and tension forces of a
// fastener, the force of a pin in its eye bars, the shear forces and the moment about the axis
// perpendicular to a weld, the forces and stresses on a weld's throat. A value below zero (which a
// file may hold; the window takes a typed one as its magnitude) is computed as its magnitude, and
// the report says so on a line of its own. The record keeps the value as given: the caller puts it
// back after the check (Keep_Given_Load_Signs), so that each run says it again and a save writes
// what was given.
//
// Loads whose sign the check reads are not listed here: the normal force and the moment about the
// weld axis of a one-sided weld (they load its root in tension or press it), and the forces of the
// T-stubs, whose input checks refuse a force of the other sense.
#pragma once

#include <cstdio>
#include <span>

// A load by its field and the way the report names it.
template <class Record>
struct Magnitude_Load {
    double Record::*field;
    const char* symbol;   // as the report writes it: "F╬\\v,Ed╬r"
    const char* what;     // "Kraft", "Moment", "Spannung"
    const char* unit;     // of the report: "kN", "kNm", "kN/m", "N/mm²"
    double scale;         // from the record's unit to the report's
    int decimals;         // as the input protocol prints the load
};

// A value from this one down is below zero (N, N·m, N/m, N/mm²).
inline constexpr double Negative_Load_Limit = -0.001;

// The line of a load taken as its magnitude, in the report's units:
//   F╬\v,Ed╬r = -300.0 kN < 0  ⇒  Kraft als Betrag übernommen: F╬\v,Ed╬r = 300.0 kN !!
// Nothing without a stream.
void Print_Load_Magnitude_Taken(FILE* stream, const char* symbol, const char* what, const char* unit, int decimals,
                                double value);

// Each listed load below zero becomes its magnitude, with its line. Result: how many did.
template <class Record>
int Take_Load_Magnitudes(Record& record, std::span<const Magnitude_Load<Record>> loads, FILE* stream) {
    int taken = 0;
    for (const Magnitude_Load<Record>& load : loads) {
        double& value = record.*load.field;
        if (value > Negative_Load_Limit) continue;
        Print_Load_Magnitude_Taken(stream, load.symbol, load.what, load.unit, load.decimals, value * load.scale);
        value = -value;
        ++taken;
    }
    return taken;
}

// Puts back each listed load that `given`, the record before the check, holds below zero.
template <class Record>
void Keep_Given_Load_Signs(const Record& given, Record& record, std::span<const Magnitude_Load<Record>> loads) {
    for (const Magnitude_Load<Record>& load : loads)
        if (given.*load.field <= Negative_Load_Limit) record.*load.field = given.*load.field;
}
