// The commands of the main window's toolbar: print settings, preview and print of the report, the
// save of the input file, help, the annex selection and the end of the work.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "annex/annex_choice.h"
#include "app/connection_record.h"
#include "app/position_mark.h"
#include "app/report_driver.h"
#include "app/report_file.h"
#include "app/startup.h"
#include "app/window_road.h"
#include "common/base_path.h"
#include "common/file_tools.h"
#include "frame/safety_factors.h"
#include "gui/annex_selection_sheet.h"
#include "pages/main_window.h"
#include "pages/print_settings_page.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The path comes as the file system and the writer name it, in UTF-8 ("B001_01.INP
// (schreibgeschützt)"); the box shows code page 437.
void Show_Failure(const char* title, const char* what, const std::string& path, const char* consequence) {
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(what);
    Fill_Message(To_Cp437(path).c_str());
    Fill_Message(consequence);
    Draw_Message();
}

// A file that exists without any write permission is the user's read-only file: it is not replaced.
bool Is_Read_Only(const char* path) {
    struct stat st {};
    return path && stat(path, &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The input file's text as a save would write it now: the record written with the annex name.
// Nothing when the text cannot be made.
std::optional<std::string> Input_Text() {
    char* data = nullptr;
    std::size_t size = 0;
    FILE* F = open_memstream(&data, &size);
    if (!F) return std::nullopt;
    bool failed = Write_Input_File(F, &Connection) != 0;
    NAD_Write_Input_Name(F);
    failed |= std::ferror(F) != 0;
    failed |= std::fclose(F) != 0;
    std::optional<std::string> text;
    if (!failed && data) text.emplace(data, size);
    std::free(data);
    return text;
}

// The input's text as it was last loaded or saved: the record holds unsaved edits while a save
// would write another text.
std::string saved_input;

// What a save found at the input's name: an input that another program wrote since this window
// loaded or saved its own (its identity in `found`); the save then asks before it replaces it.
struct Input_Found {
    std::string accepted;   // the input on disk that the user agreed to overwrite
    std::string found;      // another program's input met by the last attempt, else empty
};

// Writes the input file as every file is written (Open_Replacing_File): a new file beside the old
// one under a name of this process, which takes the old one's place in one step while no batch run
// of the position reads it, so that such a run reads the old file or the new one whole and its report
// follows the file it read. The old file is replaced only while it is the input that the record holds
// (no other program wrote it since the window loaded or saved it) or the one the user agreed to
// overwrite; else nothing is written and `input.found` names it. Result: empty when written or
// stopped so, else why not ("ein Link", "kein Platz", "wird seit 10 s von einem Rechenlauf gelesen",
// ...; " " when the cause is not known).
std::string Write_Input(const std::string& path, const std::string& text, Input_Found& input) {
    input.found.clear();
    Replacing_File file;
    if (!Open_Replacing_File(file, path.c_str())) return file.refusal.empty() ? " " : file.refusal;
    const bool complete = std::fwrite(text.data(), 1, text.size(), file.stream) == text.size() && std::fflush(file.stream) == 0;
    const Input_File_Lock lock(Input_File_Lock::Use::Replace);
    if (lock.held() && !Record_Is_Input(lock) && lock.identity != input.accepted) {
        Close_Replacing_File(file, false);
        input.found = lock.identity;
        return std::string();
    }
    // From here until the report of the saved input is in place the mark says which input the save
    // placed and which report it replaces: a window ended in between leaves that said. It is written
    // while the input is locked, so that no batch run places a report of the old input after it.
    const std::string saved = complete && lock.held() ? Note_Save_Begins(file.fd) : std::string();
    const int failed = Close_Replacing_File(file, complete && lock.held());
    if (!lock.held()) return lock.refusal;
    if (!failed) {
        Note_Record_Input(saved);
        return std::string();
    }
    return file.refusal.empty() ? " " : file.refusal;
}

// The report's name for a message, with what kept it from being written: "B001_01.OLI (ein Link;
// bitte umbenennen oder entfernen)", what stands in its place said as the batch run says it (whose it
// is and what to do); by default the refusal of the report's own write.
std::string Position_File_Name(const char* suffix) {
    char path[Base_Path_Limit + 1] = {};
    Build_Base_File_Name(path, suffix, Base_Path_Limit);
    return path;
}
std::string Report_Place(const char* suffix, const std::string& why = Report_File_Refusal()) {
    const std::string path = Position_File_Name(suffix);
    const Blocking_File way = File_In_The_Way(path.c_str(), false);
    if (way.empty() || why != Report_File_Refusal()) return path + Because(why);
    return path + Because(way.what + (way.remedy.empty() ? "" : "; " + way.remedy));
}

// The position's report of the record, placed only while the input at its name is the one the
// record holds (loaded or saved in this window; no other window's save and no other program replaced
// it since), which the lock keeps so until the report is in place. Then the pair holds: a save's note
// in the mark goes, and so do left notes that no longer hold. Another program that replaced the input
// past the lock meanwhile is found once the report is in place: the window notes the report as older
// than the input for the next window and run, and a box says so, whether or not the note could be
// written.
// Result: 0 written, 1 failed (the report on disk stays as it was), -1 the input is another one now,
// or is being saved (nothing written). `why` says why it was not written: the report's refusal, or
// what became of the input ("B001_01.INP: Lesefehler").
int Write_Report_Of_Record(std::string* why = nullptr) {
    const Input_File_Lock lock(Input_File_Lock::Use::Read);
    if (!Record_Is_Input(lock)) {
        if (why) *why = Position_File_Name(Input_File_Suffix) + ": " + Record_Input_Refusal(lock);
        return -1;
    }
    const int failed = Compute_With_Input_Messages(1);
    if (why) *why = Report_File_Refusal();
    if (failed) return failed;
    if (lock.Unchanged()) {
        Note_Save_Ends();
        Drop_Mended_Mark();   // and the notes beside the mark that no longer hold
    } else {
        Say_Report_Older(Note_Report_Older());
    }
    return 0;
}

// The position's report, written from the input just saved, so that no report on disk contradicts
// the saved input whichever way the window ends. A failure is said, and the save's note stays, now as
// the note of a save whose report was refused: the report on disk is older than the input.
void Write_Position_Report() {
    std::string why;
    if (Write_Report_Of_Record(&why) == 0) return;
    Note_Save_Report_Refused();
    Show_Failure("Fehler", "Der Bericht kann nicht geschrieben werden:", Report_Place(Report_File_Suffix, why),
                 "Er gibt die gesicherte Eingabe nicht wieder.");
}

// The note below the message that names the PDF of a report of unsaved edits: it lasts only as
// long as the window, and how a lasting one is made.
std::string Temporary_Report_Note(int print) {
    std::string note = "Sie ist eine vorläufige Druckliste der ungesicherten Eingabe und wird beim Beenden gelöscht."_cp;
    if (Position_Held_Elsewhere())
        return note + "\nDie bleibende Druckliste schreibt das Fenster, in dem die Position bearbeitet wird."_cp;
    if (Position_Read_Only())
        return note + "\nDie bleibende Druckliste schreibt erst ein Fenster, das die Position sichern kann."_cp;
    return note + "\nFür eine bleibende Druckliste erst \"sichern\", dann \""_cp + (print ? "drucken" : "Vorschau") + "\".";
}

}  // namespace

int Save_Input_File(int announce) {
    // Another window edits the position: a save here would overwrite its saved work. A window whose
    // mark was removed meanwhile can no longer tell; it is opened anew.
    if (Position_Mark_Lost() || Position_Read_Only()) {
        Set_Frame_Title();
        Init_Message();
        Set_Message_Title("Sichern nicht möglich"_cp);
        Fill_Message(Position_Read_Only_Reason().c_str());
        Fill_Message(Position_Mark_Lost()
                         ? "Bitte beenden Sie dieses Fenster und öffnen Sie die Position neu; die Eingabedatei bleibt unverändert."_cp
                         : "Dieses Fenster zeigt sie nur zum Ansehen; die Eingabedatei bleibt unverändert."_cp);
        Draw_Message();
        return 0;
    }
    // After a failed load the record holds defaults: overwriting the user's file needs a yes.
    if (Input_File_Load_Failed) {
        Init_Message();
        Fill_Message("Die Eingabedatei konnte nicht gelesen werden. Trotzdem überschreiben?"_cp);
        if (!Answer_is_Yes(0)) return 0;
    }
    const std::string path = Get_Base_File_Name(Input_File_Suffix) ? Get_Base_File_Name(Input_File_Suffix) : "";
    const char* keep = "Die bisherige Eingabedatei bleibt unverändert."_cp;
    if (Is_Read_Only(path.c_str())) {
        Show_Failure("Fehler beim Sichern", "Die Eingabedatei ist schreibgeschützt:"_cp, path, keep);
        return 0;
    }
    const std::optional<std::string> text = Input_Text();
    Input_Found input;
    std::string refused = text ? Write_Input(path, *text, input) : std::string(" ");
    // Another program wrote the input since this window loaded or saved it: its work is overwritten
    // only on a yes, asked again when it writes once more meanwhile.
    while (refused.empty() && !input.found.empty()) {
        Init_Message();
        Fill_Message(To_Cp437(path + " wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem überschreiben?").c_str());
        if (!Answer_is_Yes(0)) return 0;
        input.accepted = input.found;
        refused = Write_Input(path, *text, input);
    }
    if (!refused.empty()) {
        Note_Save_Ends();   // the input file stayed as it was
        const std::string shown = path + (refused == " " ? "" : Because(refused));
        Show_Failure("Fehler beim Sichern", "Die Eingabedatei kann nicht geschrieben werden:", shown, keep);
        return 0;
    }
    // The file now holds the user's data as shown, its plates those of its uniform steel.
    Input_File_Load_Failed = 0;
    Forget_Uniform_Steel_Remarks();
    saved_input = *text;
    Note_Window_Saved();
    Write_Position_Report();
    if (announce) Show_Saved_Note();
    return 1;
}

void Remember_Saved_Input() {
    const std::optional<std::string> text = Input_Text();
    saved_input = text ? *text : std::string();
}

bool Has_Unsaved_Edits() {
    // A read-only window never saves what it shows (another window may have saved since), nor does a
    // window whose mark was removed meanwhile.
    if (Position_Mark_Lost() || Position_Read_Only() || Input_File_Load_Failed || !Base_File_Exists(Input_File_Suffix)) return true;
    const std::optional<std::string> text = Input_Text();
    return !text || *text != saved_input;
}

int Show_Report(int print) {
    // Only saved input writes the position's own report and PDF; unsaved edits go into a report of
    // their own, which the window removes when it ends: a message that names its PDF says so, and
    // how a lasting one is made.
    bool unsaved = Has_Unsaved_Edits();
    // The saved input's report only while the input is the one this window saved or loaded: else
    // what the window shows goes into its report of unsaved edits.
    int failed = unsaved ? 1 : Write_Report_Of_Record();
    if (failed < 0) unsaved = true;
    const char* suffix = unsaved ? Unsaved_Report_Suffix() : Report_File_Suffix;
    if (unsaved) failed = Compute_With_Input_Messages(1, suffix);
    char path[Base_Path_Limit + 1] = {};
    Build_Base_File_Name(path, suffix, Base_Path_Limit);
    if (failed) {
        // The file on disk is an older report or none: showing it would mislead.
        Show_Failure("Fehler", "Der Bericht kann nicht geschrieben werden:", Report_Place(suffix),
                     print ? "Er wird nicht gedruckt." : "Die Vorschau wird nicht gezeigt.");
        return 0;
    }
    if (unsaved) Set_Report_Path_Note(Temporary_Report_Note(print).c_str());
    if (print)
        Quick_OLI_Print(Component_Id, path);
    else
        Quick_OLI_View(Component_Id, path);
    return 1;
}

int Run_Toolbar_Command(int command, int* saved) {
    switch (command) {
        case Command_Print_Settings:
            Edit_Print_Settings(&Connection.print);
            return -1;
        case Command_Preview:
        case Command_Print:
            Show_Report(command == Command_Print);
            return -1;
        case Command_Save:
            if (Save_Input_File(1) && saved) *saved = 1;
            return -1;
        case Command_Help:
            Helpview(Main_Window_Help_Topic(Main_Window_Tab));
            return -1;
        case Command_Annex:
            NAD_Show_Selection_Sheet();
            // Partial factors taken from the annex follow the newly chosen annex at once.
            Refresh_After_Edit();
            return -1;
        case Command_End:
            switch (Run_End_Dialog()) {
                case 1:
                    // A save that failed keeps the window open: nothing may be lost. A save writes
                    // the report as well.
                    return Save_Input_File(0) ? 1 : -1;
                case 0:
                    // Nothing is saved and nothing computed: the edits since the last save are dropped
                    // with their own report, and the input file keeps what that save wrote, whose report
                    // it wrote beside it (or left noted as older when it could not). The code says
                    // whether this window saved, as the close box's does.
                    return Window_Exit_Code();
                default:
                    return -1;
            }
        default:
            return -1;
    }
}
