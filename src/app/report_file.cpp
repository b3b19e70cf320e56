#include "app/report_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "annex/norm_titles.h"
#include "app/position_mark.h"
#include "app/startup.h"
#include "common/base_path.h"
#include "common/file_tools.h"
#include "common/text_cursor.h"
#include "platform/host/host_library.h"
#include "platform/printlist/print_list_library.h"
#include "platform/printlist/print_list_renderer.h"
#include "report/headings.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace fs = std::filesystem;

namespace {

constexpr int This_Application = 150;
constexpr std::size_t Full_Path_Limit = 260;

// The report being written: a temporary file beside the old report until it is closed.
Replacing_File open_report;

// The stamp of a report whose program version cannot be read, and whether standard error was told.
constexpr const char* Unknown_Version = "Programmversion unbekannt";
bool unknown_version_told = false;

// The report of unsaved edits that this process wrote, which it removes when the window ends; empty
// while it wrote none (a file of that name that it did not write stays).
std::string unsaved_report_written;

// The PDF of the old report that stayed beside the report last placed, with why ("B001_01.pdf (…)").
std::string pdf_kept;

// The check before the position's own report takes its place, and whether it said no last time.
std::function<bool()> placement_check;
bool placement_refused = false;

bool Is_EC2_Application(int app) { return app >= 125 && app <= 128; }

void Put_Code(char* target, char a, char b) {
    target[0] = a;
    target[1] = b;
}

char* Module_Letters(int app, char* target) {
    if (!target) return target;
    if (app == This_Application)
        Put_Code(target, 'B', 'V');
    else
        Put_Code(target, '?', '?');
    return target;
}

char* Module_Digits(int app, char* target) {
    if (!target) return target;
    if (app == This_Application)
        Put_Code(target, '0', '1');
    else if (Is_EC2_Application(app))
        Put_Code(target, '0', static_cast<char>(app - 76));
    else
        Put_Code(target, '?', '?');
    return target;
}

// The program folder under EXEC that holds the version file: "Talvo-EC301" for this program.
std::string Version_Folder_Name(int app) {
    char digits[2];
    Module_Digits(app, digits);
    return std::string(Is_EC2_Application(app) ? "Talvo-EC2" : "Talvo-EC3") + digits[0] + digits[1];
}

// The contents entry of the first page: " POS. 12: Stütze", " Stütze" without a number. Number and
// title are the user's text, written as they stand (an escape byte as a plain character).
std::string Contents_Text(const char* number, const char* title) {
    const bool has_number = number && *number;
    const bool has_title = title && *title;
    const std::string n = has_number ? Report_User_Text(number) : std::string();
    const std::string t = has_title ? Report_User_Text(title) : std::string();
    if (has_number) return has_title ? Format_Text(" POS. %s: %s", n.c_str(), t.c_str()) : Format_Text(" POS. %s", n.c_str());
    return has_title ? " " + t : std::string();
}

// The version line with the module letters in its 7th and 8th characters; a line of fewer than
// seven characters stays as it is.
std::string Mark_Version_Line(const char* line, int app) {
    std::string marked = line;
    if (marked.size() < 7) return marked;
    if (marked.size() < 8) marked.resize(8);
    Module_Letters(app, &marked[6]);
    return marked;
}

// True when the report written so far into the temporary holds the same bytes as the report it is
// to replace.
bool Same_As_Old_Report(const Replacing_File& report) {
    if (report.temporary.empty() || std::fflush(report.stream) != 0) return false;
    std::string old_text, new_text;
    return Read_Text_File(report.target.c_str(), old_text) == 0 && Read_Text_File(report.temporary.c_str(), new_text) == 0 &&
           old_text == new_text;
}

}  // namespace

FILE* Open_Report_File(const char* number, const char* title, int continuation, double reserved_space,
                       int suppress_numbering, const char* suffix) {
    // A report left open by an earlier run is dropped: its file never takes the old report's place.
    if (open_report.stream) Close_Replacing_File(open_report, false);
    // Whoever may read the position's input reads its report, whatever bits a report planted at its
    // place had (a root's batch run over a planted 0000 report leaves no report the group cannot read).
    struct stat input {};
    const char* input_name = Get_Base_File_Name(Input_File_Suffix);
    open_report.readable_for = input_name && stat(input_name, &input) == 0 ? input.st_mode & 0444 : 0;
    if (!Open_Replacing_File(open_report, Get_Base_File_Name(suffix ? suffix : Report_File_Suffix))) return nullptr;
    FILE* stream = open_report.stream;
    const int app = CurOb_Application_Number();

    OLI_Reset_Chapters(0, 0, suppress_numbering ? 3 : 1);
    OLI_Set_Bookmark_Depth(6);
    OLI_Set_Bookmark_Group_Depth(1);
    if (continuation == 0) OLI_Printf(stream, "#NEWPAGE\n");
    OLI_End_Paragraph(stream);
    OLI_Reset_Paragraph_Format();
    OLI_reserveSpaceCM(stream, static_cast<float>(reserved_space));
    Print_To_Stream(stream, "#CONTENTS\n%s\n", Contents_Text(number, title).c_str());

    // A version file that is missing or damaged gives a stamp that says so, never a garbled one, and
    // one line on standard error per run.
    const char* version = Read_Version_File(Version_Folder_Name(app).c_str());
    if (!version && !unknown_version_told) {
        const Version_File_Refusal& refusal = Last_Version_File_Refusal();
        std::fprintf(stderr, "Versionsdatei nicht verwendet (%s%s%s), %s\n", refusal.path.c_str(),
                     refusal.path.empty() ? "" : ": ", refusal.reason.c_str(), Unknown_Version);
        unknown_version_told = true;
    }
    // The version line stands at the height of the contents line, 12 cm from the left.
    OLI_storeYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, 12.0f, 0.0f);
    Print_To_Stream(stream, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n"_cp,
                    version ? Mark_Version_Line(version, app).c_str() : Unknown_Version);
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, 0.0f, 0.0f);
    return stream;
}

int Close_Report_File(FILE* stream, bool written) {
    if (!stream) return 0;
    OLI_End_Paragraph(stream);
    if (stream != open_report.stream) {
        written = written && std::fflush(stream) == 0 && !std::ferror(stream);
        return std::fclose(stream) != 0 || !written;
    }
    const std::string report = open_report.target, pdf = Print_List_Pdf_Path(report);
    // A PDF beside the report shows the report it was rendered from. It stays when the new report
    // is the old one to the byte (a save or a refresh of unchanged input), so that the PDF whose
    // path the user was given lasts; beside a changed report it goes.
    const bool unchanged = written && File_Exists(pdf.c_str()) && Same_As_Old_Report(open_report);
    placement_refused = false;
    const char* own = Get_Base_File_Name(Report_File_Suffix);
    if (placement_check && own && report == own)
        open_report.may_place = [] { return !(placement_refused = !placement_check()); };
    const int failed = Close_Replacing_File(open_report, written);
    open_report.may_place = nullptr;
    // The caller's own failure (a part of the report it could not write) leaves the report incomplete.
    if (failed && !placement_refused && open_report.refusal.empty()) open_report.refusal = "unvollständig";
    pdf_kept.clear();
    if (!failed && !unchanged && std::remove(pdf.c_str()) != 0 && errno != ENOENT)
        pdf_kept = pdf + Because(Removal_Refusal(pdf.c_str(), errno));
    const char* unsaved = Get_Base_File_Name(Unsaved_Report_Suffix());
    if (!failed && unsaved && report == unsaved) unsaved_report_written = report;
    return failed;
}

const std::string& Report_File_Refusal() { return open_report.refusal; }

const std::string& Old_Pdf_Kept() { return pdf_kept; }

void Set_Report_Placement_Check(std::function<bool()> check) { placement_check = std::move(check); }

bool Report_Placement_Refused() { return placement_refused; }

namespace {

// Report_File_Suffix is "_NN.OLI": the stem "_NN" and the extension ".OLI", between which the name
// part of an unsaved report goes.
std::pair<std::string, std::string> Report_Suffix_Parts() {
    const std::string own = Report_File_Suffix;
    const std::size_t dot = own.rfind('.');
    if (dot == std::string::npos) return {own, std::string()};
    return {own.substr(0, dot), own.substr(dot)};
}

// The name part of a read-only window's unsaved report, before its writer's name.
constexpr const char* Unsaved_Part = ".ungesichert";

}  // namespace

const char* Unsaved_Report_Suffix() {
    static std::string suffix;
    // A read-only window writes beside the window that edits the position, under its writer's name
    // (its process and host).
    const auto [stem, extension] = Report_Suffix_Parts();
    const std::string part = Position_Read_Only() ? std::string(Unsaved_Part) + "-" + Writer_Name() : Unsaved_Part;
    const std::string now = stem + part + extension;
    if (suffix != now) suffix = now;   // a pointer handed out before stays valid
    return suffix.c_str();
}

std::vector<File_Not_Removed> Remove_Stale_Unsaved_Reports() {
    const auto [stem, extension] = Report_Suffix_Parts();
    const char* prefix = Get_Base_File_Name((stem + Unsaved_Part + "-").c_str());
    if (!prefix) return {};
    const std::string kept = prefix;   // the joined name's buffer is reused
    // The report and its PDF, whose extension the viewer's rule gives.
    const std::string pdf_extension = Print_List_Pdf_Path(stem + extension).substr(stem.size());
    std::vector<File_Not_Removed> left;
    for (const std::string& end : {extension, pdf_extension})
        for (File_Not_Removed& file : Remove_Files_Of_Gone_Writers(kept, end)) left.push_back(std::move(file));
    return left;
}

void Remove_Unsaved_Report() {
    if (unsaved_report_written.empty()) return;
    std::remove(Print_List_Pdf_Path(unsaved_report_written).c_str());
    std::remove(unsaved_report_written.c_str());
    unsaved_report_written.clear();
}

char* Get_Module_Letters(char* target) { return Module_Letters(CurOb_Application_Number(), target); }

char* Get_Module_Digits(char* target) { return Module_Digits(CurOb_Application_Number(), target); }

// The letters of the concrete applications are not known to this program.
char* Get_Module_Letters_EC2(char* target) {
    if (target) Put_Code(target, '?', '?');
    return target;
}

char* Get_Module_Digits_EC2(char* target) {
    const int app = CurOb_Application_Number();
    return Module_Digits(Is_EC2_Application(app) ? app : 0, target);
}

void Reset_Report_File_State() {
    unknown_version_told = false;
    unsaved_report_written.clear();
    placement_check = nullptr;
    placement_refused = false;
    pdf_kept.clear();
}

const char* Get_Path_Directory(const char* path) {
    static std::string directory;
    directory.clear();
    if (!path || !*path) return directory.c_str();
    std::error_code ec;
    const std::string full = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec || full.size() > Full_Path_Limit) return directory.c_str();
    const std::size_t cut = full.find_last_of("/\\");
    if (cut != std::string::npos) directory = full.substr(0, cut + 1);
    return directory.c_str();
}
