#include "app/input_file_head.h"

#include "common/run_state.h"
#include "frame/code_edition.h"
#include "platform/host/host_messages.h"
#include "text/stream_print.h"

namespace {

using CR = Connection_Record;

int Read_Edition(Text_Cursor& c, CR& R, int) {
    if (!Read_Int(c, R.Code_Edition, Code_Edition_2010, Code_Edition_2025)) return 1;
    Set_Code_Edition(R.Code_Edition);
    return 0;
}

int Write_Edition(FILE* stream, const CR& R) { return Print_To_Stream(stream, " %d", R.Code_Edition) < 0 ? 1 : 0; }

// The copy switch is never set by the program and is written as 0; a file may hold 0 or 1.
int Read_Copy_Switch(Text_Cursor& c, CR& R, int) { return Read_Switch(c, R.copy_materials) ? 0 : 1; }
int Write_Copy_Switch(FILE* stream, const CR&) { return Print_To_Stream(stream, " %d", 0) < 0 ? 1 : 0; }

// Files of version 0 hold the seven switches without the edition.
constexpr Field_Row<CR> Input_Head_Fields[] = {
    Custom_Field<CR>("Code_Edition", Read_Edition, Write_Edition, 1),
    Switch_Field("bolted_active", &CR::bolted_active),
    Switch_Field("welded_active", &CR::welded_active),
    Switch_Field("tension_active", &CR::tension_active),
    Switch_Field("compression_active", &CR::compression_active),
    Custom_Field<CR>("copy_materials", Read_Copy_Switch, Write_Copy_Switch),
    Switch_Field("verification", &CR::verification),
    Switch_Field("uniform_steel", &CR::uniform_steel),
    Line_End<CR>(),
};

}  // namespace

std::span<const Field_Row<Connection_Record>> Input_Head_Field_Table() { return Input_Head_Fields; }

int Write_Input_Head(FILE* stream, const Connection_Record& record) {
    return Write_Fields<Connection_Record>(stream, Input_Head_Fields, record);
}

int Read_Input_Head(Text_Cursor& c, Connection_Record& record, int version) {
    return Read_Fields<Connection_Record>(c, Input_Head_Fields, record, version);
}

void Show_Read_Notices(Read_Notices& notices) {
    if (!Refresh_Mode)
        for (const std::string& text : notices) PrintMessage("%s", text.c_str());
    notices.clear();
}
