// The shipped example positions (examples/B001 to B005): the record each input file is written
// from, so that the files never drift from the writer.
#pragma once

#include <string>

#include "app/connection_record.h"

struct Example_Position {
    const char* id;       // component id, "B001"
    const char* number;   // position number of the position file
    const char* title;    // position title (UTF-8)
    void (*setup)(Connection_Record& record);
};

// Switches the four connection types on (1) or off (0).
void Set_Active_Types(Connection_Record& R, int bolted, int welded, int tension, int compression);

// B001 the example record of a new input with all four types; B002 bolted; B003 welded; B004 T-stub
// in tension; B005 T-stub in compression.
extern const Example_Position Example_Positions[5];

// The input file (annex name "Deutschland" included) as the program saves it after opening it, with
// the values a save fills in, and the position file of an example, as bytes.
std::string Example_Input_File(const Example_Position& example);
std::string Example_Position_File(const Example_Position& example);

// The record's input file as the program writes it, with the annex name "Deutschland".
std::string Input_File_Of(const Connection_Record& record);
// B002 with block tearing switched on in its file (A_nt 500, A_nv 1200, A_gv 1400 mm², V_eff,Ed
// 400 kN), which fails: V_eff,Rd = 223.96 kN, U = 1.786 under Code_Edition 1.
void Failing_Block_Tearing(Connection_Record& record);
