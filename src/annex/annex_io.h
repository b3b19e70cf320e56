// File access shared by the readers and writers of the National Annex library: the folders of the
// annex files, a bounded word reader and the guard on partial factors read
// from a file.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "text/cp437.h"

struct Text_Cursor;

// Reads a file whole (Read_Text_File). Result: true when read; false for an empty path or a file
// that cannot be read.
bool NAD_Read_Text(const std::string& path, std::string& text);

// The folder that the host variable names (DATA, DRAM, EXEC) joined with the relative path by '/';
// empty when the variable is not set or empty.
std::string NAD_Host_Path(const char* variable, const std::string& relative);

// Reads the next word (a run of characters that are not white space) after white space. A word
// longer than limit characters keeps its first limit characters; the rest of it is read and dropped.
// Result: 1 when a word was read, 0 at the end of the text.
int NAD_Read_Word(Text_Cursor& c, std::string& word, std::size_t limit = 1000);

// Smallest partial factor that an annex file may set. A smaller value, a negative one or one that is
// not a number would make the resistances divided by it meaningless (0 divides by zero).
inline constexpr double NAD_Min_Partial_Factor = 0.001;
// Largest partial factor: the bound of the window's fields. A larger one (1e9) makes every
// resistance vanish, so that no verification is made at all.
inline constexpr double NAD_Max_Partial_Factor = 10.0;

// The physical range of the factors that a block reader takes from a file: a partial factor γ from
// NAD_Min_Partial_Factor to NAD_Max_Partial_Factor, a reduction factor α above 0 and at most 1. A value
// outside keeps the field's fallback, its built-in value, and the cursor notes the first such value
// with its name ("EN 1993 γM2 = 0", Text_Cursor::set_aside), so that the loader of an annex file can
// refuse the whole file. The block tables set their factors aside by the same bounds
// (annex_field_tables.h).
void NAD_Keep_Valid_Factor(Text_Cursor& c, double& factor, double fallback, const char* name);
void NAD_Keep_Valid_Reduction(Text_Cursor& c, double& factor, double fallback, const char* name);
// The smallest reduction factor α that a file may set: the smallest positive double, so that the
// closed range [NAD_Min_Reduction, 1] is the range α > 0, α <= 1.
inline constexpr double NAD_Min_Reduction = std::numeric_limits<double>::denorm_min();

// The «name» of a header line: the next token must begin with « and its line must hold the ». Result:
// true with the name as it stands between them, whatever its length; false, with the refusal noted in
// the cursor, when either mark is missing or the name holds a control character (noted at it).
bool NAD_Read_Header_Name(Text_Cursor& c, std::string& name);
// The place of the first control character of a name (below 0x20, and DEL); npos when it has none.
std::size_t NAD_Control_Character_At(std::string_view name);

// Text where a file whole holds none (a value too many at the end of a record, text after the last
// block): notes the refusal at the first character that is not white space from position at on and
// names it, "Zeile 12: überzähliger Text \"7\"". Result: false, when there is such text; true when
// the range [at, end) is white space only.
bool NAD_Only_Space(Text_Cursor& c, std::size_t at, std::size_t end, std::string& defect);

// What the cursor's refusal names, in UTF-8: "Zeile 41: Wert \"1,5\"", "Zeile 44: Datei endet vorzeitig".
std::string NAD_Refusal_Text(const Text_Cursor& c);

// An annex name or a piece of a file for a message on standard error: converted to UTF-8, cut before
// the first line break or other control character, so that the message stays one line, and quoted
// as every read text is (Quoted_Text: at most `limit` characters, a longer one marked "...").
std::string NAD_Message_Text(const std::string& cp437, std::size_t limit = Quoted_Text_Limit);

// The result of a block reader whose block bears the stored version 0 (the form of older annex
// editors): the read ends after the version and the variant, the block keeps what the reader gave it
// then, and the loader takes the file without reading the rest of that block (up to its next key).
inline constexpr int NAD_Read_Ended_By_Version = 2;

// Block comparisons take two values as equal within this tolerance.
inline constexpr double NAD_Compare_Tolerance = 0.0001;

inline bool NAD_Differ(double a, double b) { return std::fabs(a - b) > NAD_Compare_Tolerance; }

// Copies every field of a block or record but its version, which tells the form it was read in.
// Nothing for a null argument.
template <typename Block>
void NAD_Copy_Except_Version(Block* target, const Block* source) {
    if (!target || !source) return;
    const int version = target->version;
    *target = *source;
    target->version = version;
}
