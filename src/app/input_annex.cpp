#include "app/input_annex.h"

#include "annex/annex_choice.h"
#include "annex/legacy_annex_list.h"
#include "app/connection_record.h"
#include "common/text_cursor.h"

void Activate_Input_Annex(Text_Cursor& c) {
    if (NAD_Read_Legacy_Input(c)) {
        NAD_Set_Annex_By_Name(NAD_Get_Legacy_Name());
        return;
    }
    Text_Cursor head(c.text);
    int version = 0;
    const bool current = Int_Of(Next_Token(head), version) && version == Input_File_Version;
    NAD_Read_Input_Name(c, current);
}
