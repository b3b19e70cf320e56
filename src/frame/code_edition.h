// The code edition of the rules, the block-version check of the input file and the '~' coding of
// blanks inside stored strings, with small fixed-width text helpers.
#pragma once

#include <cstddef>

struct Text_Cursor;

// 0 "EC 3 - Ausgabe 2010", 1 "EC 3 - Ausgabe 2025".
enum Code_Edition_Value { Code_Edition_2010 = 0, Code_Edition_2025 = 1 };

// Which rules an edition selects; a check asks them of its context's edition.
constexpr bool Edition_2010(int edition) { return edition == Code_Edition_2010; }
constexpr bool Edition_2025(int edition) { return edition == Code_Edition_2025; }

// The edition of the position that the pages show and under which a read input file derives its
// plates' table values; 0 at process start. The checks never read it: they take the position's
// edition from their check context.
extern int Current_Code_Edition;

void Set_Code_Edition(int edition);
// The edition of process start (the annex library's copy is reset with the annex).
void Reset_Code_Edition_State();

// The version 9999 stands for "current" in every block; −1 is the lowest a file may carry (the input
// file's mark of the example record).
inline constexpr int Current_File_Version = 9999;
inline constexpr int Lowest_File_Version = -1;

// 1 accept (the block is not newer than the program, or 9999), 0 refuse: after the notice (silent on
// the batch road) for a newer block, silently for a version below −1 or above 9999, which no program
// writes. The import flag chooses the notice for import files.
int Check_File_Version(int file_version, int program_version, int import_flag);
// The version at the start of a block of the input file: an int that Check_File_Version accepts for
// the program's version of the block; otherwise a refused field (with the notice of a newer block).
bool Read_Block_Version(Text_Cursor& c, int& version, int program_version);

int Encode_Blanks(char* text);
int Decode_Blanks(char* text);
int Trim_Blanks(char* text);
int Remove_All_Blanks(char* text);
void Pad_With_Blanks(char* text, std::size_t size);
void Upcase_Text(char* text);
void Copy_Text_Limited(char* target, const char* source, std::size_t size);
