// The annex of an input file: after its blocks either the old local annex record (key
// "ACTIV_NAD_EC2") or the annex name (key "ACTIV_NADNAME"), which loading the file makes active.
#pragma once

struct Text_Cursor;

// Makes the annex of the input file active, the cursor standing behind the blocks. A current input
// file always carries the annex name: one without it was cut short, and the annex that stands in is
// said (NAD_Read_Input_Name); an older file, or a new position's, takes "Deutschland" silently.
void Activate_Input_Annex(Text_Cursor& c);
