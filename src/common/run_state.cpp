#include "common/run_state.h"

int Refresh_Mode = 0;
char Component_Id[8] = {};
char Input_File_Suffix[12] = {};
char Report_File_Suffix[12] = {};
char Position_File_Suffix[12] = {};

void Reset_Run_State() {
    Refresh_Mode = 0;
    Component_Id[0] = Input_File_Suffix[0] = Report_File_Suffix[0] = Position_File_Suffix[0] = '\0';
}
