#include "app/window_road.h"

#include <string>

#include "app/position_mark.h"
#include "app/report_file.h"
#include "app/startup.h"
#include "common/base_path.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"

namespace {

// A save in this window wrote the input file completely.
bool window_saved = false;
// The read-only window has said why it is read only.
bool read_only_said = false;
// The window has said that the report is older than the input.
bool interrupted_save_said = false;
// The window has said that the position file could not be read.
bool position_file_said = false;

// A save that waits for a batch run to read the input (or a load for another window's save) says so
// in a box without buttons while it waits: the window takes no input meanwhile.
void Show_Lock_Wait(const std::string& lines) {
    Init_Message();
    std::size_t at = 0;
    for (std::size_t end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1) Fill_Message(lines.substr(at, end - at).c_str());
    Fill_Message(lines.substr(at).c_str());
    Show_Message();
}

}  // namespace

int Run_Window_Road(Main_Window_Runner run_main_window) {
    window_saved = false;
    // A second window on the position shows it read only; the mark goes with this process.
    Take_Position_Mark();
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Set_Frame_Title();
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    VEKSetCloseFct(Confirm_Host_Close);
    Set_Lock_Wait_Notice(Show_Lock_Wait, Quit_Message);
    Init_Helpview(CurOb_Privat_Datapath(), "VEVO_150.HLP");
    const int exit_code = run_main_window ? run_main_window() : 0;
    Release_Position_Mark();
    return exit_code;
}

void Set_Frame_Title() {
    std::string title = std::string("Position ") + Position_Info.number + ": " + Position_Info.title;
    if (Position_Read_Only()) title += " (schreibgeschützt)"_cp;
    VEKSetFrameTitle(title.c_str());
}

int Confirm_Host_Close() {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Remove_Unsaved_Report();   // the report of edits now dropped
    Release_Position_Mark();
    // The input file holds what was saved last; the report was written from it with the save.
    Set_Close_Exit_Code(Window_Exit_Code());
    return 0x8000;
}

void Note_Window_Saved() { window_saved = true; }

int Window_Exit_Code() { return window_saved ? 1 : 0; }

void Say_Position_Read_Only() {
    if (!Position_Read_Only() || read_only_said) return;
    read_only_said = true;
    Init_Message();
    Set_Message_Title("Position schreibgeschützt"_cp);
    Fill_Message(Position_Read_Only_Reason().c_str());
    Fill_Message(Position_Mark_Lost()
                     ? "Änderungen können hier nicht mehr gesichert werden: bitte beenden Sie dieses Fenster und öffnen Sie die Position neu."_cp
                     : "Sie wird hier nur zum Ansehen gezeigt: Änderungen können nicht gesichert werden."_cp);
    Draw_Message();
}

namespace {

void Show_Report_Older(const std::string& notice, const char* remedy, const char* more = nullptr) {
    Init_Message();
    Set_Message_Title("Bericht veraltet");
    Fill_Message(To_Cp437(notice + ".").c_str());
    Fill_Message(remedy);
    if (more) Fill_Message(more);
    Draw_Message();
}

}  // namespace

void Say_Interrupted_Save() {
    if (Interrupted_Save_Seen().empty() || interrupted_save_said) return;
    interrupted_save_said = true;
    // A window shown read only cannot save: the next batch run writes the report anew.
    Show_Report_Older(Interrupted_Save_Seen(),
                      Position_Read_Only() ? "Er gibt die Eingabe nicht wieder; der nächste Rechenlauf schreibt ihn neu."_cp
                                           : "Er gibt die Eingabe nicht wieder; \"sichern\", \"Vorschau\" oder \"drucken\" schreibt ihn neu."_cp);
}

void Say_Report_Older(bool noted) {
    Show_Report_Older(Report_Changed_Notice(),
                      "Er gibt die Eingabe dieses Fensters wieder, nicht die Eingabedatei; der nächste Rechenlauf oder ein neu geöffnetes Fenster schreibt ihn neu."_cp,
                      noted ? nullptr : "Der Vermerk dafür konnte nicht abgelegt werden: ein neu geöffnetes Fenster sagt es nicht."_cp);
}

void Say_Position_File_Unreadable() {
    if (Position_File_Refusal().empty() || position_file_said) return;
    position_file_said = true;
    Init_Message();
    Set_Message_Title("Positionsdatei");
    Fill_Message(To_Cp437(Position_File_Refusal() + ".").c_str());
    Fill_Message("Nummer und Titel der Position bleiben leer, im Fenster wie im Bericht."_cp);
    Draw_Message();
}

void Reset_Window_Road_State() {
    window_saved = false;
    read_only_said = false;
    interrupted_save_said = false;
    position_file_said = false;
    Reset_Position_Mark_State();
}
