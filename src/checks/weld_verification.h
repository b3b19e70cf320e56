// Verification of a welded connection: the input check, the resistance checks by weld kind (both
// welds of an inclined two-sided weld), fillet welds with packing plates, and the result block with
// the largest utilisation and the verdict.
#pragma once

#include <cstdio>

#include "checks/check_summary.h"
#include "checks/weld_record.h"

// Runs the whole check; with a stream it writes every line at the detail level. The input check says
// its errors in boxes as well where the connection's context asks for them (the window road); the
// subscript stands in every utilisation "U". Result: 1 when the input check or a resistance check
// reported an error (U_max −1), else 0.
int Verify_Weld_Connection(Weld_Connection& connection, FILE* stream, int detail, const char* subscript);
// The connection's verdict after its last verification, as its closing block prints it and its page
// shows it: the one rule (Decide_Verdict) over U_max, the error bits and the open verifications.
Verdict Weld_Connection_Verdict(const Weld_Connection& connection);

// The forms of the loads that the verification derives from the form given (checks/weld_forces.h),
// into the record without a line or a result, also where the position's verification is switched
// off: the welded tab shows the loads in the form chosen, greyed then. The load given and the
// results stay as they are.
void Derive_Weld_Loads(Weld_Connection& connection);

// Finds once the forms in which a record's loads are given (a record just read or built): the nearest
// loaded form (Weld_Nearest_Loaded_Form), and beside it every loaded form whose fields hold other
// values than the derivation from it gives (within the six decimals a file holds); those are loads
// given in several forms, none of which a check derives or clears.
void Pin_Weld_Given_Forms(Weld_Connection& connection);
