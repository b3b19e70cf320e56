// The head of the input file behind its version: the code edition (since file version 1) and the
// line of switches that choose the connection checks. One table of fields drives its writer and its
// reader, as the blocks behind it have theirs.
#pragma once

#include <cstdio>
#include <span>

#include "app/connection_record.h"
#include "common/field_table.h"
#include "common/read_notices.h"

// The head as the program writes it. Result: 0, or 1 when the stream failed.
int Write_Input_Head(FILE* stream, const Connection_Record& record);
// The head of a file of the given version; the edition read becomes the current one at once, so
// that the blocks behind it are read under it. Result: 0, or 1 at the first refused field.
int Read_Input_Head(Text_Cursor& c, Connection_Record& record, int version);
std::span<const Field_Row<Connection_Record>> Input_Head_Field_Table();

// The notices of the block readers as message boxes on the window road, in their order; the batch
// road shows none. The list is empty afterwards.
void Show_Read_Notices(Read_Notices& notices);
