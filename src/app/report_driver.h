// The report driver: runs every active connection check of the connection record in a fixed order
// (bolted, welded, T-stub in tension, T-stub in compression), combines their utilisations into the
// overall U_max and, given a report stream, writes the whole calculation report between its head
// and its close: per connection a chapter with the standard line, the input protocol with sketch
// and partial factors and the resistances; then the result block, the annex tables and the list of
// standards. Without a stream the same computations run and nothing is written.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "app/connection_record.h"

// Runs the active checks; their results, the overall U_max and the current code edition are the
// effects. A null stream writes nothing.
void Run_Connection_Checks(Connection_Record* record, FILE* stream);

// The connection that the input checks' messages of a connection type name (Run_Connection_Checks
// gives it to each of them, common/input_messages.h): 0 "Schraubenverbindung" (a rivet's or pin's
// own), 1 "Schweißverbindung", 2 "T-Stummel unter Zugbelastung", 3 "T-Stummel unter Druckbelastung";
// empty for any other type.
const char* Input_Message_Place(const Connection_Record& record, int type);

// One run of Connection: with the report switch the report file is opened, written and closed
// (a line on standard error when it cannot be opened or a write fails, and the old report stays),
// without it only computed. The report is the position's own (Report_File_Suffix) unless another
// suffix names it (the report of input not yet saved).
// Both roads compute the record as it is, in its own units. Result: 0, or 1 when the report was
// wanted and could not be opened or written completely.
int Compute_And_Report(int report, const char* suffix = nullptr);

// Gives every plate of every connection (also of an inactive one) the uniform material of
// Connection, for the plate's own thickness; plate 2 of an anchor bolt (the concrete) is skipped.
void Apply_Uniform_Steel_Grade();

// Reads the position's input file as both roads read it: Load_Input_File, then the partial factors
// taken from the annex when the record asks for them, and with the uniform-steel switch every plate
// given the uniform material, so that the window and a batch run of one file compute and report
// alike. A plate of an active connection that the file holds with another material is said in one
// sentence, which the report writes in red at its head while the switch is on, and a batch run once
// on standard error, e.g.
//   Eingabedatei: einheitliche Stahlsorte S355 gewählt, Schraubenverbindung Blech 1 mit S235 gespeichert, mit S355 gerechnet
// Result: that of Load_Input_File.
int Load_Position_Input();
// The window forgets the sentence once it has saved the record, which then agrees with its switch.
void Forget_Uniform_Steel_Remarks();

// The welded connection's check context as the driver sets it (Position_Check_Context).
void Prepare_Weld_Check(Connection_Record* record);

// The chapter "Ergebnis": the overall utilisation, an error line per active connection whose check
// failed, and the verdict (with the tolerance of the print settings for U a little above 1).
void Write_Result_Block(const Connection_Record& record, FILE* stream, int detail);

// The overall utilisation after one more check: the larger of both, or the check's value when that
// is not determinable (below −0.001); an overall value that is not determinable stays so. A value
// that is not a number makes the overall value not determinable (−1).
double Combine_U_Max(double overall, double check);

// Which factor lines the chapter of a connection prints under "Materialsicherheitsbeiwerte", for the
// connection as its input check has brought it into form (the preload of a bolt is derived there).
int Bolt_Safety_Factor_Mask(const Bolt_Connection& bolted);
// The welded chapter prints γM2 and γM0: a full-penetration butt weld is limited by f_y/γM0 of the
// weaker plate.
inline constexpr int Weld_Safety_Factor_Mask = 0x006;
// The T-stub in tension prints γM0 (the flange's plastic moments) and γM2 (F_t,Rd of its bolts and
// the web weld); the T-stub in compression γM0 only.
inline constexpr int T_Stub_Tension_Safety_Factor_Mask = 0x006;
inline constexpr int T_Stub_Compression_Safety_Factor_Mask = 0x004;
