#include "app/startup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_record.h"
#include "app/annex_relevance.h"
#include "app/connection_record.h"
#include "app/position_mark.h"
#include "app/report_driver.h"
#include "app/report_file.h"
#include "common/base_path.h"
#include "common/host_bridge.h"
#include "common/text_cursor.h"
#include "platform/host/backend_modules.h"
#include "platform/host/host_library.h"
#include "platform/host/replacing_file.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// The file id: a decimal number of at most six digits, so that every suffix fits its field.
bool Parse_File_Id(const char* text, int& id) {
    const std::size_t n = text ? std::strlen(text) : 0;
    if (n == 0 || n > 6) return false;
    for (std::size_t k = 0; k < n; ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    id = std::atoi(text);
    return true;
}

// The fifth argument switches to the batch road when its first word is exactly "-refresh".
bool Is_Refresh_Argument(const char* text) {
    Text_Cursor c(text ? text : "");
    return Next_Token(c) == "-refresh";
}

// The host's program folder must be named and be a folder; otherwise one line says why, and the
// run ends with 0 before anything is read or written. Result: true when EXEC names a folder.
bool Program_Folder_Set() {
    const char* exec = std::getenv("EXEC");
    std::error_code ec;
    if (!exec)
        std::fprintf(stderr, "Umgebungsvariable EXEC nicht gesetzt\n");
    else if (!*exec)
        std::fprintf(stderr, "Umgebungsvariable EXEC leer\n");
    else if (!std::filesystem::is_directory(exec, ec))
        std::fprintf(stderr, "Umgebungsvariable EXEC nennt keinen Ordner: %s\n", exec);
    else
        return true;
    return false;
}

// The usage text goes to standard error, with the other diagnostics, never into the output a caller
// may take as the program's result.
int Usage(const char* program) {
    std::fprintf(stderr, "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program);
    return 0;
}

// Why the position file could not be read, as the run's line says it; empty when it could.
std::string position_file_refusal;

// How often a run computes anew when the input changed where it stands during the run.
constexpr int Compute_Attempts = 3;

// The report beside the input is older than the input, which changed during the run: the report that
// stood was kept (placed = false), or the run's report took its place while the input changed. The
// note that says so is left for the next window and batch run, which say it and write the report anew;
// where it cannot be left (a full disk), the line says that they will not know. `more` says what kept
// the run from computing the changed input (" und wird seit 10 s gesichert (…)").
void Say_Report_Older(const char* id, bool placed, const std::string& more = {}) {
    const bool noted = Note_Report_Older();
    std::fprintf(stderr, "%s: %s%s wurde während des Rechenlaufs geändert%s, der Bericht %s%s ist älter als die Eingabedatei%s\n",
                 placed ? "Bericht veraltet" : "Bericht nicht ersetzt", id, Input_File_Suffix, more.c_str(), id, Report_File_Suffix,
                 noted ? "" : "; der Vermerk dafür konnte nicht abgelegt werden, der nächste Rechenlauf und ein neu geöffnetes Fenster sagen es nicht");
}

// Loads the input file (an unreadable one ends the run here with exit code 2), rewrites the
// report and ends with exit code 1, which the host takes as "done", or 2 when the report could not be
// written. A window open on the position does not hold it up (app/position_mark.h): the run holds the
// input file for reading from before the load until its report is in place, so that no save replaces
// it meanwhile; one that holds the input file beyond the wait for its save ends the run with 2. Where
// the lock request fails (a share whose lock service cannot be reached), the run says so and goes on
// unguarded. Whatever the locks did, the input is looked at once more before the report's rename and
// once more after it, against the bytes its load read and its report was computed from: an input
// changed where it stands (by another program, or by a save that no lock held off) is read and
// computed anew, and one line says so; when it changes under every attempt, or cannot be read anew,
// the report beside it is older, the run says so, notes it for the next window and run
// (Note_Report_Older) and ends with 2. A note that the report is older, left by an earlier save or
// run, is said after the load with what the run does about it. A component id too long for the names
// of its files ends the run before anything is read.
int Run_Batch_Road(const char* id) {
    const std::size_t length = std::strlen(id) + std::strlen(Input_File_Suffix);
    if (length > Base_Path_Limit) {
        std::fprintf(stderr, "Pfad zu lang (%zu Zeichen, höchstens %zu): %s%s\n", length, Base_Path_Limit, id,
                     Input_File_Suffix);
        return Exit_Batch_Failed;
    }
    // Something at the mark's name that no window can take as its mark keeps every window read only
    // until it is gone: said, with whose it is and what to do, as the run cannot remove it.
    if (const Blocking_File way = Mark_In_The_Way(); !way.empty())
        std::fprintf(stderr, "Position nicht markierbar: %s (%s); %sbis dahin zeigt jedes Fenster die Position schreibgeschützt\n",
                     way.path.c_str(), way.what.c_str(), way.remedy.empty() ? "" : (way.remedy + ", ").c_str());
    bool unguarded_said = false, placed = false;
    // A note that held as the run began, said once the run knows what became of the report: written
    // anew, or not, after the line that says why (a report that an earlier attempt placed ended the
    // note, which is then not said of a report that stays).
    std::string stale;
    const auto say_stale = [&](bool rewritten, const char* because = "") {
        if (stale.empty() || (!rewritten && placed)) return;
        std::fprintf(stderr, "%s, er %s%s\n", stale.c_str(), rewritten ? "wurde neu geschrieben" : "wurde nicht neu geschrieben", because);
    };
    for (int attempt = 0; attempt < Compute_Attempts; ++attempt) {
        const Input_File_Lock lock(Input_File_Lock::Use::Read);
        if (!lock.held()) {
            // A later attempt follows an input changed during the run: the report beside it (the old
            // one, or an earlier attempt's) is older than the input.
            say_stale(false);
            if (attempt) Say_Report_Older(id, placed, " und " + lock.refusal);
            else std::fprintf(stderr, "Eingabedatei nicht gelesen: %s%s %s, der alte Bericht bleibt\n", id, Input_File_Suffix, lock.refusal.c_str());
            return Exit_Batch_Failed;
        }
        if (!lock.unguarded.empty() && !unguarded_said) {
            std::fprintf(stderr, "Eingabedatei nicht gesperrt: %s%s (%s), der Bericht wird nach dem Einsetzen mit ihr verglichen\n", id,
                         Input_File_Suffix, lock.unguarded.c_str());
            unguarded_said = true;
        }
        if (attempt == 0) stale = Interrupted_Save_Notice();
        // An unreadable input file ends the run before the report is opened: the old report stays. The
        // file is read as the window reads it.
        if (Load_Position_Input() != 0) {
            say_stale(false, ", da die Eingabedatei nicht gelesen werden kann");
            if (attempt) Say_Report_Older(id, placed);
            return Exit_Batch_Failed;
        }
        // The report takes its place only while the input still holds the bytes read here, and it is
        // the input's report only while it still does once the report is in place.
        const std::string read = Loaded_Input_Key();
        bool changed = false;
        Set_Report_Placement_Check([&] { return !(changed = !Input_Unchanged_Since(read)); });
        const int failed = Compute_And_Report(1);
        Set_Report_Placement_Check(nullptr);
        if (!changed && !failed && !Input_Unchanged_Since(read)) {
            // The report of the input read stands beside another one: said at once, until the run has
            // written the report of the input that stands now.
            changed = placed = true;
            Note_Report_Older();
        }
        if (changed) continue;
        say_stale(!failed);
        if (attempt && !failed)
            std::fprintf(stderr, "Bericht neu geschrieben: %s%s wurde während des Rechenlaufs geändert, der Bericht gibt die geänderte Eingabe wieder\n",
                         id, Input_File_Suffix);
        if (attempt && failed) Say_Report_Older(id, placed);
        if (!failed) Drop_Report_Older_Note();
        // The report of the input that a left note names stands now: the note no longer holds.
        if (!failed) Drop_Mended_Mark();
        return failed ? Exit_Batch_Failed : Exit_Batch_Done;
    }
    say_stale(false);
    Say_Report_Older(id, placed);
    return Exit_Batch_Failed;
}

// The temporaries of the position's files whose writer is gone (a window or a run ended in the
// middle of a write), and the reports of unsaved edits of read-only windows that were killed, go at
// every start, so that none is left for good. One that this user may not remove (another user's, in
// a folder where only owners may remove files) stays, and one line says so with who may.
void Remove_Stale_Position_Temporaries() {
    const auto say = [](const char* what, const std::vector<File_Not_Removed>& kept) {
        for (const File_Not_Removed& file : kept)
            std::fprintf(stderr, "%s nicht entfernt: %s (%s)\n", what, file.path.c_str(), Removal_Refusal(file.path.c_str(), file.error).c_str());
    };
    for (const char* suffix : {Input_File_Suffix, Report_File_Suffix})
        if (const char* path = Get_Base_File_Name(suffix))
            say("Unvollständige Datei eines beendeten Prozesses", Remove_Stale_Temporaries(path, std::string()));
    say("Bericht ungesicherter Eingabe eines beendeten Fensters", Remove_Stale_Unsaved_Reports());
}

}  // namespace

const std::string& Position_File_Refusal() { return position_file_refusal; }

int Run_Program(int argc, char** argv, Window_Road window_road) {
    if (argc <= 4) return Usage(argv[0]);

    std::strncpy(Component_Id, argv[1], sizeof Component_Id - 1);
    Component_Id[sizeof Component_Id - 1] = '\0';

    int file_id = 0;
    if (!Parse_File_Id(argv[3], file_id)) return Usage(argv[0]);

    if (argc > 5 && Is_Refresh_Argument(argv[5])) Refresh_Mode = 1;
    if (!Refresh_Mode && !Host_Take_Window_Road(argv)) return 0;

    Set_Base_Path(argv[1]);
    Format_Into(Input_File_Suffix, sizeof Input_File_Suffix, "_%02d.INP", file_id);
    Format_Into(Report_File_Suffix, sizeof Report_File_Suffix, "_%02d.OLI", file_id);
    Format_Into(Position_File_Suffix, sizeof Position_File_Suffix, "_%02d.TXT", file_id);
    std::string refusal;
    position_file_refusal.clear();
    if (Read_Position_File(argv[1], &refusal) == 2) {
        // Said on standard error, and by the window as it opens.
        position_file_refusal = "Positionsdatei nicht lesbar: " + Position_File_Name(argv[1]) + (refusal.empty() ? "" : ", ") + refusal;
        std::fprintf(stderr, "%s\n", position_file_refusal.c_str());
    }

    if (!Program_Folder_Set()) return 0;
    Remove_Stale_Position_Temporaries();

    Init_Host_Bridge();
    Init_RFont();
    Connection.print.remarks = nullptr;
    NAD_Set_Parameter_Relevance(Is_NAD_Parameter_Relevant);
    NAD_Init_Library(6);

    if (Refresh_Mode) return Run_Batch_Road(argv[1]);
    return window_road ? window_road() : 0;
}
