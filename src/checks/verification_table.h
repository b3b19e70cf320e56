// The verifications that a run may leave out, declared once for each connection kind: the name by
// which the verdict says it, the inputs that switch it off, the design forces it sets against its
// resistance, and what leaving it out makes of the verdict. The connections' verdicts and closing
// blocks, the chapter "Ergebnis" and the tests read these tables; a left-out bit of a kind without a
// row of its own does not compile.
//
// A verification that a load reaches and that is left out (switched off, or with a resistance of 0)
// leaves the result open: "Tragfähigkeit nicht nachgewiesen (offen: …) !!". One left out without a
// load, a rule without a load of its own and a verification left to the engineer are named after a
// positive verdict: "Nachweis erbracht  (nicht geführt: …)".
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "checks/bolt_connection.h"
#include "checks/load_table.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"

// What leaving a verification out makes of the verdict.
enum class Left_Out_Rule : int {
    Open_Under_Load,      // one of its loads is not 0: the result stays open; else it is named
    Open,                 // its bit is set only when a load is given that the check cannot take: open
    Without_Load,         // a rule without a load of its own (spacings, detailing): named
    Separate,             // no input lets it be verified here: named, and its report line says that it
                          // is to be verified separately, whatever it carries
    Not_Met_Under_Load,   // a resistance of 0 under a load fails the connection by its own check; named
                          // only when no load met it
};

// An input that switches a verification off: the member, masked, holds `off`. No member: none.
template <class Record>
struct Check_Switch {
    int Record::*member = nullptr;
    int mask = 0;
    int off = 0;
};

// One verification of a connection kind. Rows that speak for some records only (`applies`: a pin's
// eye bar instead of a plate) stand before the row of the same bit for all records, which every bit
// has. The design forces it sets against its resistance are the loads of the kind's table of loads
// that name its bit (checks/load_table.h).
template <class Record>
struct Verification_Row {
    int bit;                                        // the kind's left-out bit
    const char* name;                               // as the verdict names it
    Left_Out_Rule rule;
    std::array<Check_Switch<Record>, 2> switches{};  // the inputs that leave it out
    bool (*applies)(const Record&) = nullptr;       // null: every record of the kind
};

// The switch of an int member that is off at 0 ("shear_check"), and of one or more bits of an int
// member that are off when set (an option bit, "spacing_off").
template <class Record>
constexpr Check_Switch<Record> Off_At_Zero(int Record::*member) {
    return {member, ~0, 0};
}
template <class Record>
constexpr Check_Switch<Record> Off_When_Set(int Record::*member, int bits) {
    return {member, bits, bits};
}

// Whether the switch is off in the record, and the record with it switched off.
template <class Record>
bool Is_Off(const Check_Switch<Record>& s, const Record& r) {
    return s.member && (r.*s.member & s.mask) == s.off;
}
template <class Record>
void Switch_Off(const Check_Switch<Record>& s, Record& r) {
    if (s.member) r.*s.member = (r.*s.member & ~s.mask) | s.off;
}

// The row of a bit for the record; null when the kind has none (a bit beyond its table).
template <class Record>
const Verification_Row<Record>* Row_Of(std::span<const Verification_Row<Record>> rows, int bit, const Record& r) {
    for (const Verification_Row<Record>& row : rows)
        if (row.bit == bit && (!row.applies || row.applies(r))) return &row;
    return nullptr;
}

// Whether one of the inputs of the row leaves the verification out in the record.
template <class Record>
bool Switched_Off(const Verification_Row<Record>& row, const Record& r) {
    for (const Check_Switch<Record>& s : row.switches)
        if (Is_Off(s, r)) return true;
    return false;
}

// Whether one of the row's design forces (a load of the kind's table in force that names the row's
// bit) is given in the record.
template <class Record>
bool Row_Loaded(const Verification_Row<Record>& row, const Record& r) {
    return Loaded_For(r, row.bit);
}

// Whether leaving the row's verification out leaves the result open in the record. A left-out bit
// without a row (null) leaves it open: what the table cannot name was not verified.
template <class Record>
bool Leaves_Open(const Verification_Row<Record>* row, const Record& r) {
    if (!row) return true;
    return row->rule == Left_Out_Rule::Open || (row->rule == Left_Out_Rule::Open_Under_Load && Row_Loaded(*row, r));
}

// How the verdict names a left-out bit without a row.
inline constexpr const char* Unnamed_Verification = "Nachweis ohne Eintrag";

// The names of the verifications whose bits are set, in the order of the bits and joined by ", ":
// those that leave the result open (open) or those that a positive verdict names; "" when none is.
template <class Record>
std::string Left_Out_Names(std::span<const Verification_Row<Record>> rows, const Record& r, int bits, bool open) {
    std::string text;
    for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(bits); bit <<= 1) {
        if (!(bits & bit)) continue;
        const Verification_Row<Record>* row = Row_Of(rows, static_cast<int>(bit), r);
        if (Leaves_Open(row, r) != open) continue;
        text += (text.empty() ? "" : ", ") + std::string(row ? row->name : Unnamed_Verification);
    }
    return text;
}

// Whether every bit below end has a row for all records of the kind (checked where a table stands).
template <class Record, std::size_t N>
constexpr bool Every_Bit_Has_A_Row(const Verification_Row<Record> (&rows)[N], int end) {
    for (int bit = 1; bit < end; bit <<= 1) {
        bool found = false;
        for (const Verification_Row<Record>& row : rows) found = found || (row.bit == bit && !row.applies);
        if (!found) return false;
    }
    return true;
}

// The tables of the kinds: the bolted connection (bolts, rivets, injection bolts, pins, anchor
// bolts; Bolt_Left_Out bits), the welded connection (Weld_Left_Out) and the T-stub in tension
// (T_Stub_Left_Out). The T-stub in compression leaves nothing out: its one verification fails at a
// resistance of 0.
std::span<const Verification_Row<Bolt_Connection>> Bolt_Verifications();
std::span<const Verification_Row<Weld_Connection>> Weld_Verifications();
std::span<const Verification_Row<T_Stub_Tension>> T_Stub_Tension_Verifications();


// Whether an input of the bolted connection switches the verification of the bit off.
bool Bolt_Switched_Off(const Bolt_Connection& connection, int bit);
// Whether one of the design forces of the bit's row for the record is given.
bool Bolt_Loaded(const Bolt_Connection& connection, int bit);

// What the T-stub in tension left out, as its verdict names it ("Schraubenreihen einzeln"), and
// what of it stands open; "" when nothing, and always without loads.
std::string T_Stub_Tension_Left_Out_Text(const T_Stub_Tension& tstub);
std::string T_Stub_Tension_Open_Text(const T_Stub_Tension& tstub);
