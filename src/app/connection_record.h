// The one connection record of a position and its input file (component id + "_NN.INP"): the code
// edition, the partial factors, the uniform plate steel, the switches that choose the connection
// checks, the four connection records, the overall utilisation and the print settings.
//
// This unit and the report driver are the frame's upper floor: they hold and run the connection
// records of the checks, so they stand above the checks and sketches; the frame's lower units
// (plates, steel grades, partial factors, print settings, marks) stand below them.
#pragma once

#include <cstdio>

#include "checks/bolt_connection.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"
#include "frame/print_settings.h"
#include "frame/safety_factors.h"
#include "frame/steel_grades.h"

// Version of the input file that this program writes.
inline constexpr int Input_File_Version = 1;

struct Connection_Record {
    int Code_Edition;                  // Code_Edition_Value of the position
    Safety_Factors factors;
    int uniform_steel;                 // 1: every plate takes the uniform material
    Plate_Material uniform_material;
    int copy_materials;                // kept in the switch line; always 0
    int verification;                  // 1: utilisations are computed and the result block written
    int bolted_active;
    Bolt_Connection bolted;
    int welded_active;
    Weld_Connection welded;
    int tension_active;
    T_Stub_Tension tension;
    int compression_active;
    T_Stub_Compression compression;
    double U_max;                      // overall utilisation; below −0.001 not determinable
    Print_Settings print;
};

// The record of the running position.
extern Connection_Record Connection;

// The check context of each connection of the position, the one place that fills it for the batch
// run, the previews, the recomputation after an edit and the window's page check: the record's
// uniform-steel and verification switches, the summary switch on, the record's partial factors
// (referred to, so the record must outlive the check), its code edition and γc of the active
// annex's EN 1992 block (persistent and transient design situation).
Check_Context Position_Check_Context(const Connection_Record& record);

// The empty record: code edition 0 (the current edition stays), factors from the annex, uniform
// steel off, verification off, all four connection types active and empty, default print settings.
// The remarks of the print settings must be a valid pointer (null in a fresh record).
void Init_Connection_Record(Connection_Record* record);
// The example position of a new input: edition 1 (made current), verification on, uniform material
// S235 and the example values of the four connections. Nothing for null.
void Default_Connection_Record(Connection_Record* record);

// The input file without its annex-name block, which the caller appends (NAD_Write_Input_Name).
// Result: 0 written, 1 when a write or a block failed.
int Write_Input_File(FILE* stream, const Connection_Record* record);
// Reads what Write_Input_File wrote (and the files of version 0, seven switches without the edition)
// from the cursor's place, the start of the file. Version −1, which marks a new position, gives the
// example record when nothing but the annex section follows it; blocks behind it fail the read, as a
// version below −1 or above 9999 does. Every value is one token of its type and in its range, and only
// the annex section may follow the blocks, so that a deleted, doubled or merged value fails the read.
// Result: 0 read, 1 failed: the record then holds what was read up to the failure, and the cursor
// notes the refused field. The copy switch is 0 afterwards in every case.
int Read_Input_File(Text_Cursor& c, Connection_Record* record);

// Loads Connection from the position's input file and activates the annex named in it. A file that
// does not exist gives the empty record. A file that exists but cannot be opened or read fails the
// load: on the batch road with the line "Lesefehler: <file>" on standard error, for a damaged field
// followed by its line and token ("Lesefehler: B002_01.INP, Zeile 36: Wert \"0.000000\""), for a
// file beyond Text_File_Limit by its size ("Lesefehler: B002_01.INP, größer als 16 MB"), and no annex
// taken; on the window road with the box "Lesefehler" and the example record in its place.
// Result: 0 loaded (also the empty record of a missing file), 1 failed.
int Load_Input_File();
// 1 after a load whose input file existed but could not be read (also one newer than the program),
// so that the record holds defaults in place of the user's data; 0 after any other load.
extern int Input_File_Load_Failed;

// Called at the end of every load of the input file off the batch road, so that the editing state
// kept across page rebuilds follows the loaded record; null for none. The record keeps its units on
// both roads: the window's fields convert what they show.
using Input_Load_Hook = void (*)();
void Set_Input_Load_Hook(Input_Load_Hook hook);

// The empty record of process start (its remarks freed), no hooks, no failed load.
void Reset_Connection_Record_State();
