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
// Readers find each block by its key, so blocks may stand in any order. A file is taken whole or not
// at all; a block that is missing takes its built-in values, and the loader says which.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "annex/annex_record.h"

struct Text_Cursor;

// The file of a user annex (number above 0, DRAM/NADS/<number>.NAD) or of a built-in annex (number
// 0, DATA/NAD/<stem>.NAD); empty when the variable is not set.
std::string NAD_Annex_File_Path(int number, const char* stem);

// The version of the file's frame that the writer writes and the reader knows.
inline constexpr int NAD_File_Version = 1;

// Sets the blocks that an annex file carries (all but EN 1991) to their built-in values.
void NAD_Set_File_Block_Defaults(NAD_Record* record);

// The keys of the blocks an annex file lacks ("#EC9"), in the order of the file, and the standards
// they stand for ("EN 1999").
struct NAD_Missing_Block {
    const char* key;
    const char* standard;
};

// Writes the whole record, but for the blocks left out (by their keys): a file without them, whose
// loader says that their built-in values stand. Result: 0 written, 1 when a write failed or for a
// null stream or record.
int NAD_Write_File(FILE* stream, const NAD_Record* record, const std::vector<NAD_Missing_Block>& left_out = {});

// Reads a whole annex file from the start of its text over a record whose blocks hold their defaults;
// a missing block keeps them. Result: 1, and the record unchanged, when the text does not begin with
// "NAD/Version" and a number; else 0. A damaged header or block (a field that is not wholly a number
// or a record version that the reader does not know, a block cut short by the end of the file) ends
// the reading and is noted in the cursor's refusal; so is a defect of the file's layout, which the
// defect text then names with its line: a file version other than 1, a block key twice, a key line of
// no known block, a second header, and text where none may stand (between the header and the first
// block, after the end of a block's records: a value too many).
int NAD_Read_File(Text_Cursor& c, NAD_Record* record, std::string* defect = nullptr);

// Reads the annex file of a list entry into the record and completes it: the user flag, the wind and
// snow values and the header's variant in every block that takes one. Result: 0 read; 1 when the
// variable is missing or the file does not open, and 1 when the file is refused (the record is left as
// it was in both cases). A file is refused as a whole when it is no annex file, when its header, its
// layout or a block is damaged (NAD_Read_File: a value such as "1,5", "abc" or "nan", a block that
// the end of the file cuts short, the last line without its line end, a block twice, a value too
// many), when it holds no block at all, or when a partial or reduction factor lies outside its range
// (NAD_Keep_Valid_Factor): an annex is taken whole or not at all. A file that lacks some of the six
// blocks is taken: those blocks keep what the record held (its built-in values), and
// NAD_Last_Refusal names them.
int NAD_Load_Annex_File(int number, const char* stem, NAD_Record* record);

// Why the last NAD_Load_Annex_File did not take its file: the file (empty when the variable that leads
// to it is not set), and the value or defect that stood in the way ("EN 1993 γM2 = 0", "#EC3, Zeile
// 41: Wert \"1,5\"", "#EC3, Zeile 44: Datei endet vorzeitig", "Datei fehlt"); missing is set when
// there was no file to read at all. Path and reason are empty when the file was taken; a file taken
// without some of its blocks keeps its path and names the blocks.
struct NAD_Refusal {
    std::string path;
    std::string reason;
    bool missing = false;
    std::vector<NAD_Missing_Block> missing_blocks;
};
const NAD_Refusal& NAD_Last_Refusal();

// The values of a built-in annex as the program holds them, for when its file cannot be taken, and
// for the blocks it lacks: "Deutschland" the German values (those of the shipped Deutschland.NAD:
// variant 1 in every block, the German EN 1993, EN 1992, EN 1996 and EN 1999 values); any other stem
// leaves the record with its built-in defaults. Sets the header and the blocks of the file, not the
// EN 1991 tables. Result: true for "Deutschland".
bool NAD_Set_Built_In_Annex(const char* stem, NAD_Record* record);

// What the loader adds to the values of an annex file (number above 0 a user annex): the user flag,
// the wind and snow values of the record's name, and the header's variant in every block that takes
// one.
void NAD_Complete_Annex_Record(int number, NAD_Record* record);

// Writes the record as user annex file <number>, or deletes that file for a null record. Result: 0
// done, 1 when DRAM is not set, the number is not above 0 or the file could not be written.
int NAD_Store_User_File(int number, const NAD_Record* record);

// Writes the active annex (after the lazy start) to the file named by the base name followed by
// "_EC2.NAD", as every file is written (Write_File_Replacing). Result: 1 when the file cannot be
// written, else 0.
int NAD_Export_Active_Annex(const char* base_name);
