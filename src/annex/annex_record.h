// The National Annex record and the active annex. The library keeps exactly one annex active for the
// whole process: a static record with one block of nationally determined parameters per Eurocode,
// loaded over the built-in defaults from the annex file of the active name. Every query goes through
// the accessors below, which first make sure that an annex is active ("Deutschland" by default).
#pragma once

#include <string>
#include <vector>

#include "annex/ec0_block.h"
#include "annex/ec1_block.h"
#include "annex/ec2_block.h"
#include "annex/ec3_block.h"
#include "annex/ec5_block.h"
#include "annex/ec6_block.h"
#include "annex/ec9_block.h"

// Country type of an annex. Any other number is the country of a user annex, written by the annex
// editor; it chooses the flag shown for the annex.
enum NAD_Country_Type {
    NAD_Country_Local = 17,     // "lokale Definitionen": a record kept inside an old input file
    NAD_Country_Germany = 18,   // "Deutschland"
    NAD_Country_Standard = 19,  // "EC-Standardparameter": the built-in defaults
};

// Names of the built-in annexes and of the local record of old input files.
inline constexpr const char* NAD_Name_Germany = "Deutschland";
inline constexpr const char* NAD_Name_Standard = "EC-Standardparameter";
inline constexpr const char* NAD_Name_Local = "lokale Definitionen";

inline constexpr int NAD_Name_Size = 28;  // 27 characters and the terminator

struct NAD_Record {
    int country_type = -1;    // NAD_Country_Type, never below 0 in a file; -1 until the record is first set
    int user_flag = -1;       // 1 read from a numbered user annex file, 0 otherwise
    int variant = -1;         // variant of the annex file header; nonzero switches the German rules on
    char name[NAD_Name_Size] = {};
    NAD_EC0_Block ec0{};
    NAD_EC1_Block ec1{};
    NAD_EC2_Block ec2{};
    NAD_EC3_Block ec3{};
    NAD_EC5_Block ec5{};
    NAD_EC6_Block ec6{};
    NAD_EC9_Block ec9{};
};

// Diagnostic trace of activation and reading on standard output; off.
extern int NAD_Trace_Switch;

// Start-up hook, called once by main before anything else of the library; nothing needs preparing.
void NAD_Init_Library(int kind);

// Blocks of the active annex; never null.
NAD_EC0_Block* NAD_Get_EC0();
NAD_EC1_Block* NAD_Get_EC1();
NAD_EC2_Block* NAD_Get_EC2();
NAD_EC3_Block* NAD_Get_EC3();
NAD_EC5_Block* NAD_Get_EC5();
NAD_EC6_Block* NAD_Get_EC6();
NAD_EC9_Block* NAD_Get_EC9();
int NAD_Get_Variant();

// Whether the active annex carries the rules of the German National Annex to EN 1993 ("NA-DE"):
// its EN 1993 block's variant is nonzero ("Deutschland", or a user annex made from it). Every
// national value and rule of the checks, the steel grades and the fastener materials asks this one
// question and names "NA-DE" on the line that uses it; under any other annex the EN value holds.
bool NAD_Has_German_EC3_Rules();

// The name of the active annex (never null), its country type, and the name as the report shows it:
// a user annex followed by " (benutzerdefiniert)" (a static text that the next call overwrites).
// The report quotes a user's name as every read text is quoted (Quoted_Text), so that a name of any
// length leaves its line whole.
const char* NAD_Get_Active_Name();
int NAD_Get_Active_Type();
const char* NAD_Get_Report_Name();
// The active name as the report's annex tables print it (Report_User_Text of Quoted_Text).
std::string NAD_Report_Active_Name();

// Loads the annex of the active name into the active record over the built-in defaults; a name that
// is not in the annex list is replaced by "Deutschland". A user annex whose file is refused
// (NAD_Load_Annex_File) gives way to "Deutschland"; a built-in annex whose file is missing, cannot be
// read or is refused keeps its name and takes the values built into the program ("Deutschland" the
// German values, "EC-Standardparameter" the defaults), so that the name always names the values in
// use. Each such step is a fallback remark (NAD_Fallback_Remarks). Result: 1 when an annex file was
// read.
int NAD_Prepare_Active_Annex();

// Why the values in use are not, or not wholly, those of the annex that was asked for (by the input
// file or by the user's choice): one sentence per cause, in UTF-8, in the order of the causes, e.g.
//   nationaler Anhang "Büro" nicht verwendet (…/DRAM/NADS/1.NAD: EN 1993 γM2 = 0), "Deutschland" verwendet
// Empty when the annex asked for is used whole. Every activation states them anew; on the batch road
// each sentence also stands once on standard error (NAD_Tell_Fallback_Remarks). The report writes
// them at its head, the window shows them.
const std::vector<std::string>& NAD_Fallback_Remarks();
// Adds a sentence before those of the preparation (the cause that led to it, such as a name not
// found), or after them.
void NAD_Add_Fallback_Remark(const std::string& sentence, bool before);
// On the batch road, writes the remarks of the activation on standard error, each sentence once a
// run however often the annex is prepared; the activations by name and by the input file call it.
void NAD_Tell_Fallback_Remarks();
// Whether the window has shown the remarks of the last activation (the warning of an annex not found
// does so at once); the window shows them once when a position opens.
bool NAD_Fallback_Remarks_Told();
void NAD_Set_Fallback_Remarks_Told();

// Reading one input file prepares the default annex first (its record's defaults) and then the
// annex the file names, mostly the same. While reuse is on, preparing the annex that was last read
// whole from its file takes the values read then instead of reading its files again; switching
// reuse off forgets them, so that every later preparation (another annex picked, an annex edited)
// reads the files anew. The list of annexes is likewise made once while reuse is on.
void NAD_Reuse_Read_Annex(bool on);

// Resets the active record to the built-in defaults ("EC-Standard", country type 19).
void NAD_Reset_Record();

// Loads the wind and snow values of the section "DIN 1055-(4+5)" into the active EN 1991 block.
void NAD_Load_DIN_1055_Values();

// Library state next to the record, for the units of the library: the active name as it stands,
// without the lazy start (null when none is active), and the setter (a copy of the text; null
// forgets it).
const char* NAD_Current_Active_Name();
void NAD_Set_Active_Name(const char* name);
// The active record as it stands, without the lazy start.
NAD_Record* NAD_Active_Record();

// Stores the name in the record's name field, cut to 27 characters.
void NAD_Set_Record_Name(NAD_Record* record, const char* name);

// No annex active, the trace off, the EN 1991 definitions still to be read, nothing kept for reuse,
// as at process start.
void Reset_Annex_Record_State();
