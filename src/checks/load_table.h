// The design forces, moments and stresses of each connection kind, declared once: the member that
// holds a load (or the row forces of a T-stub), its symbol as the report writes it, its limit state,
// what a value below zero means to the checks, the verifications that set it against their
// resistance (the kind's left-out bits) and the choices of the record under which it is a load at
// all. The input check takes the magnitudes from here, the report driver and the window's page put
// the given signs back from here, and the verification table asks here whether a verification left
// out carries load. A field of a record's file table that holds a design force, moment or stress has
// an entry in its kind's table (tests/checks/load_table_test.cpp holds every row of every table to it).
//
// Units as the record stores them (N, N·m, N/m, N/mm²); the report prints the scaled value.
#pragma once

#include <cmath>
#include <cstdio>
#include <span>

#include "checks/bolt_connection.h"
#include "checks/check_context.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"

enum class Limit_State : int { Ultimate, Service };

// What a value below zero means to the checks.
enum class Sign_Rule : int {
    Magnitude,   // nothing: it is computed as its magnitude, and the report says so on a line of its own
    Direction,   // the check combines it by its sign (the normal force and the moment about the weld axis,
                 // which load the root of a one-sided weld in tension or press it)
    Refused,     // a load of the other sense belongs to another check: the input check refuses it (a
                 // T-stub in tension under compression and the reverse)
};

// How the report names the kind and the unit of a load on the line of its magnitude.
struct Load_Unit {
    const char* what;   // "Kraft", "Moment", "Spannung"
    const char* unit;   // "kN", "kNm", "kN/m", "N/mm²"
    double scale;       // from the record's unit to the report's
    int decimals;       // as the input protocol prints the load
};

// One unit of the last digit with which the input protocol prints a load (0.01 kN, 0.01 kNm, 0.01
// kN/m, 0.1 N/mm²), in the record's unit (10 N, 10 N·m, 10 N/m, 0.1 N/mm²). Two values of a load
// less than this apart are the same load as the report shows it: a value rounded to the printed
// digits, or to the decimals of a file, lies within half a unit of the value it stands for, and a
// second load of a per cent of a moderate load lies farther off.
inline double Load_Print_Unit(const Load_Unit& unit) { return std::pow(10.0, -unit.decimals) / unit.scale; }

template <class Record>
struct Load_Entry {
    double Record::*field = nullptr;             // the member; null for the row forces
    double* (*rows)(Record&) = nullptr;          // instead: the force of row 1, the further rows after it
    int (*row_count)(const Record&) = nullptr;   // how many rows the record gives
    const char* symbol = "";                     // as the report writes it (code page 437)
    Limit_State state = Limit_State::Ultimate;
    Sign_Rule sign = Sign_Rule::Magnitude;
    int takes = 0;                               // left-out bits of the verifications that take it (a
                                                 // kind whose one verification is never left out names
                                                 // it by a bit of its own)
    bool (*in_force)(const Record&) = nullptr;   // whether a check of the record's choices takes this
                                                 // load (the form of a weld's loads, a category, the
                                                 // fastener kind); null: always
    // The left-out bit by which the verdict names the load where it holds a value that no check of
    // the record's choices takes (in_force false): its row leaves the result open, and the input
    // protocol prints the load with its value and the reason. A load never vanishes behind a choice:
    // every entry with in_force names one, or stands in service beside its force at the ultimate
    // limit state, whose 0 the verdict names (Left_Out_Ultimate_Force of the bolted connection).
    int untaken = 0;
    // A load whose check EN 1993-1-8 asks only under the choices in which a check of the record takes
    // it (in_force): the force beside it that the connection's checks take. Under the other choices
    // the standard asks no check of the load (a force in service outside category B): the input
    // protocol prints it with its value and why, and the verdict rests on that force; the load leaves
    // the result open only where that force is 0. Null: a load whose check the standard asks under
    // every choice, so that where no check of the record takes it (block tearing of rivets) it leaves
    // the result open.
    double Record::*beside = nullptr;
    // Whether the field holds a value the program derived from the load given in another field (a
    // weld's load shown in another form), not a load of its own: neither taken nor untaken. Null:
    // never.
    bool (*derived)(const Record&) = nullptr;
    Load_Unit unit{};
    // A serviceability load: its force at the ultimate limit state, whether the record requires its
    // check in service (category B, a replaceable pin), and the left-out bit by which the verdict
    // names it at 0 ("F_v,Ed,ser = 0"): a 0 beside its force at the ultimate limit state proves
    // nothing where a check in service that takes it (its other bits of `takes`) has a load to check.
    double Record::*ultimate = nullptr;
    bool (*service_required)(const Record&) = nullptr;
    int zero_bit = 0;
};

// The loads of a record's kind under its choices. Every entry of the table, in force or not.
std::span<const Load_Entry<Bolt_Connection>> Load_Table_Of(const Bolt_Connection& connection);
std::span<const Load_Entry<Weld_Connection>> Load_Table_Of(const Weld_Connection& connection);
std::span<const Load_Entry<T_Stub_Tension>> Load_Table_Of(const T_Stub_Tension& tstub);
std::span<const Load_Entry<T_Stub_Compression>> Load_Table_Of(const T_Stub_Compression& tstub);

// How many values the entry holds in the record (the rows of a T-stub, else 1), and each of them.
template <class Record>
int Load_Count(const Load_Entry<Record>& load, const Record& r) {
    return load.rows ? load.row_count(r) : 1;
}
template <class Record>
double& Load_At(const Load_Entry<Record>& load, Record& r, int k) {
    return load.rows ? load.rows(r)[k] : r.*load.field;
}
template <class Record>
double Load_At(const Load_Entry<Record>& load, const Record& r, int k) {
    return Load_At(load, const_cast<Record&>(r), k);
}

template <class Record>
bool In_Force(const Load_Entry<Record>& load, const Record& r) {
    return !load.in_force || load.in_force(r);
}

// Whether the load holds a value (one of its values above Load_Zero in magnitude), whether a check
// takes it or not.
template <class Record>
bool Load_Value_Given(const Load_Entry<Record>& load, const Record& r) {
    for (int k = 0; k < Load_Count(load, r); ++k)
        if (std::fabs(Load_At(load, r, k)) > Load_Zero) return true;
    return false;
}

// Whether the load is in force and given.
template <class Record>
bool Load_Given(const Load_Entry<Record>& load, const Record& r) {
    return In_Force(load, r) && Load_Value_Given(load, r);
}

// Whether the load holds a value that no check of the record's choices takes (and that is no value
// derived from another load).
template <class Record>
bool Load_Untaken(const Load_Entry<Record>& load, const Record& r) {
    return !In_Force(load, r) && !(load.derived && load.derived(r)) && Load_Value_Given(load, r);
}

// Whether the load holds a value that the record's choices ask no check of (EN 1993-1-8 asks its
// check under other choices only) beside a force that the connection's checks take: it stands in the
// input protocol with its value and why, and leaves the verdict to that force.
template <class Record>
bool Load_Unasked_Beside_Taken(const Load_Entry<Record>& load, const Record& r) {
    return load.beside && Load_Untaken(load, r) && std::fabs(r.*load.beside) > Load_Zero;
}

// The untaken bits of the loads that hold a value no check of the record's choices takes (0 for
// none): each leaves the result open under its own name, but a load that the choices ask no check of
// beside the force that the checks take. A load in service beside a force at the ultimate limit
// state of 0 is left to the verdict's rule of the missing ultimate force, which names it already.
template <class Record>
int Untaken_Loads(const Record& r) {
    int bits = 0;
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) {
        if (!Load_Untaken(load, r) || Load_Unasked_Beside_Taken(load, r)) continue;
        if (load.state == Limit_State::Service && !(std::fabs(r.*load.ultimate) > Load_Zero)) continue;
        bits |= load.untaken;
    }
    return bits;
}

// Whether a load that a verification of the bits takes is given in the record.
template <class Record>
bool Loaded_For(const Record& r, int bits) {
    for (const Load_Entry<Record>& load : Load_Table_Of(r))
        if ((load.takes & bits) && Load_Given(load, r)) return true;
    return false;
}

// Whether any load of the record is given.
template <class Record>
bool Any_Load_Given(const Record& r) {
    for (const Load_Entry<Record>& load : Load_Table_Of(r))
        if (Load_Given(load, r)) return true;
    return false;
}

// The required serviceability loads at 0 that leave the result open, as their zero bits (0 for
// none): in force, their check in service required by the record, their force at the ultimate limit
// state given (so that the 0 stands for a force not entered, not for none), and a load given to a
// check in service that takes them. A tension in service only lowers the slip resistance: without a
// shear in service to set against it, its 0 changes no check and leaves the verdict alone.
template <class Record>
int Zero_Service_Loads(const Record& r) {
    int bits = 0;
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) {
        if (!load.zero_bit || !load.service_required || !load.service_required(r) || !In_Force(load, r)) continue;
        if (Load_Given(load, r) || !(std::fabs(r.*load.ultimate) > Load_Zero)) continue;
        if (Loaded_For(r, load.takes & ~load.zero_bit)) bits |= load.zero_bit;
    }
    return bits;
}

// The line of a load taken as its magnitude, in the report's units:
//   F╬\v,Ed╬r = -300.0 kN < 0  ⇒  Kraft als Betrag übernommen: F╬\v,Ed╬r = 300.0 kN !!
// Nothing without a stream.
void Print_Load_Magnitude_Taken(FILE* stream, const char* symbol, const Load_Unit& unit, double value);

// Each load in force whose sign means nothing (Sign_Rule::Magnitude) and that lies below zero
// becomes its magnitude, with its line. The record keeps the value as given otherwise: the caller
// puts it back after the check (Keep_Given_Load_Signs), so that each run says it again and a save
// writes what was given. Result: how many did.
template <class Record>
int Take_Load_Magnitudes(Record& record, FILE* stream) {
    int taken = 0;
    for (const Load_Entry<Record>& load : Load_Table_Of(record)) {
        if (load.sign != Sign_Rule::Magnitude || !In_Force(load, record)) continue;
        for (int k = 0; k < Load_Count(load, record); ++k) {
            double& value = Load_At(load, record, k);
            if (value > -Load_Zero) continue;
            Print_Load_Magnitude_Taken(stream, load.symbol, load.unit, value * load.unit.scale);
            value = -value;
            ++taken;
        }
    }
    return taken;
}

// Puts back each load of the table that `given`, the record before the check, holds below zero.
template <class Record>
void Keep_Given_Load_Signs(const Record& given, Record& record) {
    for (const Load_Entry<Record>& load : Load_Table_Of(given))
        for (int k = 0; k < Load_Count(load, given); ++k)
            if (Load_At(load, given, k) <= -Load_Zero) Load_At(load, record, k) = Load_At(load, given, k);
}
