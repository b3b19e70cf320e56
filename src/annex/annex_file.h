// The annex file: one text file per National Annex with the header and the parameter blocks of every
// Eurocode but EN 1991. The built-in annexes stand in DATA/NAD ("Standard.NAD", "Deutschland.NAD"),
// the user annexes numbered in DRAM/NADS ("1.NAD", "2.NAD", ...).
//
//   NAD/Version 1
//   <blank line>
//    <country type> «<name>» <variant>
//   <two blank lines> #EC0 <EN 1990 block>
//   <two blank lines> #EC2 <EN 1992 block>, then #EC3, #EC5, #EC6 and #EC9 alike
//
// Readers find each block by its key, so blocks may stand in any order and any may be missing.
#pragma once

#include <cstdio>
#include <string>

#include "annex/annex_record.h"
#include "common/text_cursor.h"

// The file of a user annex (number above 0, DRAM/NADS/<number>.NAD) or of a built-in annex (number
// 0, DATA/NAD/<stem>.NAD); empty when the variable is not set.
std::string NAD_Annex_File_Path(int number, const char* stem);

// Sets the blocks that an annex file carries (all but EN 1991) to their built-in values.
void NAD_Set_File_Block_Defaults(NAD_Record* record);

// Writes the whole record. Result: 0 written, 1 when a write failed or for a null stream or record.
int NAD_Write_File(FILE* stream, const NAD_Record* record);

// Reads a whole annex file from the start of its text over a record whose blocks hold their defaults;
// a missing block keeps them. Result: 0, and the record unchanged, when the text does not begin with
// "NAD/Version" and a number; else 1. A damaged header or block (a field that is not wholly a number,
// a block cut short by the end of the file) ends the reading and is noted in the cursor's refusal.
int NAD_Read_File(Text_Cursor& c, NAD_Record* record);

// Reads the annex file of a list entry into the record and completes it: the user flag, the wind and
// snow values and the header's variant in every block that takes one. Result: 1 read; 0 when the
// variable is missing or the file does not open, and 0 when the file is refused (the record is left as
// it was in both cases). A file is refused as a whole when it is no annex file, when its header or a
// block is damaged (NAD_Read_File: a value such as "1,5", "abc" or "nan", a block that the end of the
// file cuts short, a block missing), or when a partial or reduction factor lies outside its range
// (NAD_Keep_Valid_Factor): an annex is taken whole or not at all.
int NAD_Load_Annex_File(int number, const char* stem, NAD_Record* record);

// Why the last NAD_Load_Annex_File did not take its file: the file (empty when the variable that leads
// to it is not set), and the value or defect that stood in the way ("EN 1993 γM2 = 0", "#EC3, Zeile
// 41: Wert \"1,5\"", "#EC3, Zeile 44: Datei endet vorzeitig", "Datei fehlt"); missing is set when
// there was no file to read at all. Path and reason are empty when the file was taken.
struct NAD_Refusal {
    std::string path;
    std::string reason;
    bool missing = false;
};
const NAD_Refusal& NAD_Last_Refusal();

// Writes the record as user annex file <number>, or deletes that file for a null record. Result: 1
// done, 0 when DRAM is not set, the number is not above 0 or the file could not be written.
int NAD_Store_User_File(int number, const NAD_Record* record);

// Writes the active annex (after the lazy start) to the file named by the base name followed by
// "_EC2.NAD". Result: 0 when the file cannot be opened, else 1.
int NAD_Export_Active_Annex(const char* base_name);
