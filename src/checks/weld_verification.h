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
// off: the welded tab shows the loads in the form chosen, greyed then. The load given, loads in
// several forms and the results stay as they are.
void Derive_Weld_Loads(Weld_Connection& connection);

// Finds the forms in which a record's loads are given, from the loads as a whole: where one loaded
// form (the form shown first, then the others nearest first: Weld_Source_Order) derives every other
// loaded form as the checks derive it, each value within one unit of the last digit the input
// protocol prints of it, the loads are that one form's (`given_form`, no `also_given`). Otherwise
// they stand in several forms: the form whose derivation reproduces the most of the others, and
// beside it in `also_given` those it does not; the record then keeps every load field as it stands,
// and each check finds them again (a record of one form given, once found or typed, keeps it).
void Pin_Weld_Given_Forms(Weld_Connection& connection);
