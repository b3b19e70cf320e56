// Forward search for a part of an old annex section. The old single annex file and the annex
// records of old input files hold their parts one after the other inside sections that each begin
// with a line starting with "#NAD"; a part is found by its header line before the next section.
#pragma once

#include <cstddef>

struct Text_Cursor;

// Searches forward from the cursor for a line that starts with the header, reading lines of at most
// 299 characters. Result 1: found, the cursor stands behind that line, and when number is given and
// an int follows the header it is stored there. Result 2: a line starting with the stop key came
// first; result 0: the end of the text came first; in both cases the cursor is set back to where the
// search began. A null header gives 0.
int NAD_Find_Section(Text_Cursor& c, const char* header, const char* stop_key, int* number);

// Text that a search passed over: the first line holding more than white space that a search skipped
// since the last clear (its position in the text searched), npos when every skipped line was empty.
// A reader that takes a file whole refuses such text (a value too many at the end of a record); the
// lenient readers of old records do not ask.
void NAD_Clear_Skipped_Text();
std::size_t NAD_Skipped_Text();

// Nothing skipped noted, as at process start.
void Reset_Annex_Section_State();
