#include "app/connection_record.h"

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "annex/annex_choice.h"
#include "annex/annex_record.h"
#include "annex/legacy_annex_list.h"
#include "app/input_annex.h"
#include "app/input_file_head.h"
#include "app/position_mark.h"
#include "app/startup.h"
#include "common/base_path.h"
#include "common/text_cursor.h"
#include "common/tracked_alloc.h"
#include "frame/code_edition.h"
#include "platform/host/host_messages.h"
#include "text/cp437.h"
#include "text/stream_print.h"

Connection_Record Connection{};

namespace {

Input_Load_Hook Load_Hook = nullptr;

// Example values of a new position's bolted connection (mm): M20 10.9 with the large width across
// flats through plates of 10 and 16 mm, so that tension category E (preloaded) is possible; the
// fastener derived under the position's code edition.
void Default_Bolt_Example(Bolt_Connection& B, int edition) {
    Default_Fastener(&B.fastener, edition);
    B.plate_1.t = 10.0;
    B.plate_2.t = 16.0;
    B.Tension_Category = B.fastener.large_width ? Tension_Category_E : Tension_Category_D;
    B.e_11 = 50.0;
    B.e_12 = 40.0;
    B.e_21 = 30.0;
    B.e_22 = 30.0;
    B.p_1 = 70.0;
    B.p_2 = 80.0;
}

// A base plate 20 × 250 × 400 mm under a column plate 10 × 250 mm, spread c1 40 mm.
void Default_Compression_Example(T_Stub_Compression& C) {
    C.plate.t = 20.0;
    C.plate.b = 250.0;
    C.plate.l = 400.0;
    C.c1 = 40.0;
    C.c2 = 0.0;
    C.t_s = 10.0;
    C.b_s = 250.0;
}

}  // namespace

Check_Context Position_Check_Context(const Connection_Record& record) {
    Check_Context context = Prepared_Check_Context(record.uniform_steel, record.verification, &record.factors,
                                                   record.Code_Edition, NAD_Get_EC2()->gamma_c[0]);
    context.messages = Refresh_Mode ? 0 : 1;   // the batch road's standard error holds no box
    return context;
}

void Init_Connection_Record(Connection_Record* record) {
    if (!record) return;
    Connection_Record& R = *record;
    R.Code_Edition = Code_Edition_2010;
    Init_Safety_Factors(&R.factors);
    R.factors.use_annex = 1;
    Fill_Safety_Factors_From_NAD(R.factors.source, R.factors.gamma_M);
    R.uniform_steel = 0;
    Init_Plate_Material(&R.uniform_material);
    R.copy_materials = 0;
    R.verification = 0;
    R.bolted_active = 1;
    Init_Bolt_Connection(&R.bolted);
    R.welded_active = 1;
    Init_Weld_Connection(&R.welded);
    R.tension_active = 1;
    Init_T_Stub_Tension(&R.tension);
    R.compression_active = 1;
    Init_T_Stub_Compression(&R.compression);
    R.U_max = 0.0;
    Init_Print_Settings(&R.print);
}

void Default_Connection_Record(Connection_Record* record) {
    if (!record) return;
    Connection_Record& R = *record;
    Init_Connection_Record(&R);
    R.Code_Edition = Code_Edition_2025;
    Set_Code_Edition(Code_Edition_2025);
    R.uniform_steel = 0;
    R.verification = 1;
    R.copy_materials = 0;
    Default_Plate_Material(&R.uniform_material, R.Code_Edition);
    Default_Bolt_Example(R.bolted, R.Code_Edition);
    Default_Weld_Connection(&R.welded);
    Default_T_Stub_Tension(&R.tension, R.Code_Edition);
    Default_Compression_Example(R.compression);
}

int Write_Input_File(FILE* stream, const Connection_Record* record) {
    if (!stream || !record) return 1;
    const Connection_Record& R = *record;
    int failed = 0;
    failed |= Print_To_Stream(stream, " %d\n", Input_File_Version) < 0;
    failed |= Write_Input_Head(stream, R) != 0;
    failed |= Write_Safety_Factors(stream, &R.factors) != 0;
    failed |= Write_Plate_Material(stream, &R.uniform_material) != 0;
    failed |= Write_Bolt_Connection(stream, &R.bolted) != 0;
    failed |= Write_Weld_Connection(stream, &R.welded) != 0;
    failed |= Write_T_Stub_Tension(stream, &R.tension) != 0;
    failed |= Write_T_Stub_Compression(stream, &R.compression) != 0;
    failed |= Write_Print_Settings(stream, &R.print) != 0;
    return failed ? 1 : 0;
}

namespace {

// Only the annex section may follow the blocks: its key (or a «name» under a key word spelt
// otherwise, which the annex reader tells), or the end of the file. A token that a block left over,
// or one it took from the next, shows here when no field before did; anything else is refused as
// the field at refused_at.
bool At_Annex_Section(Text_Cursor& c, std::size_t refused_at) {
    const std::string_view next = Peek_Token(c);
    if (next.empty() || next.starts_with(NAD_Input_Name_Key) || next.starts_with(NAD_Legacy_Input_Key)) return true;
    if (NAD_Is_Misspelt_Name_Section(c)) return true;
    return Refuse_Field(c, refused_at);
}

int Read_Input_Body(Text_Cursor& c, Connection_Record& R) {
    int version = 0;
    const std::size_t version_at = c.at;
    if (!Read_Block_Version(c, version, Input_File_Version)) return 1;
    if (version == Lowest_File_Version) {
        // −1 marks a new position, which holds no blocks: blocks behind it are a damaged version
        // (one minus sign in front of a whole position), never a reason to drop them for the example.
        Default_Connection_Record(&R);
        return At_Annex_Section(c, version_at) ? 0 : 1;
    }
    if (Read_Input_Head(c, R, version)) return 1;
    if (Read_Safety_Factors(c, &R.factors)) return 1;
    if (Read_Plate_Material(c, &R.uniform_material)) return 1;
    // The notices of old blocks are shown as each block is read, on the window road only; the
    // bolted connection's only when it is active.
    Read_Notices notices;
    if (Read_Bolt_Connection(c, &R.bolted, R.bolted_active ? &notices : nullptr)) return 1;
    Show_Read_Notices(notices);
    if (Read_Weld_Connection(c, &R.welded, &notices)) return 1;
    Show_Read_Notices(notices);
    if (Read_T_Stub_Tension(c, &R.tension, R.Code_Edition)) return 1;
    if (Read_T_Stub_Compression(c, &R.compression)) return 1;
    if (Read_Print_Settings(c, &R.print)) return 1;
    if (!At_Annex_Section(c, c.at)) return 1;
    // Files of version 0 stem from a program that always printed these two.
    if (version == 0) {
        R.print.intermediate_results = 1;
        R.print.explanatory_sketches = 1;
    }
    return 0;
}

}  // namespace

int Read_Input_File(Text_Cursor& c, Connection_Record* record) {
    if (!record) return 1;
    Init_Connection_Record(record);
    const int result = Read_Input_Body(c, *record);
    record->copy_materials = 0;
    return result;
}

int Input_File_Load_Failed = 0;

namespace {

// An input file that exists but cannot be read: the batch road says so on standard error and its
// caller ends the run before any report is written, so the old report stays; the window road tells
// the user and takes the example record, which a save will not write over the file without asking.
// A damaged field is named by its line, a file too large by its size, a pipe or a folder in its
// place by what it is (the reader's failure).
void Input_File_Unreadable(const Text_Cursor* damaged, int error = 0, const std::string& failure = {}) {
    if (Refresh_Mode) {
        // A name beyond the length limit has no joined form: the component id and the suffix tell it.
        const char* name = Get_Base_File_Name(Input_File_Suffix);
        const bool too_long = !name || error == ENAMETOOLONG;
        const std::string reason = damaged ? Refusal_Text(*damaged) : failure;
        const std::string where = reason.empty() ? std::string() : ", " + reason;
        std::fprintf(stderr, "%s: %s%s%s\n", too_long ? "Pfad zu lang" : "Lesefehler", name ? name : Get_Base_Path(),
                     name ? "" : Input_File_Suffix, where.c_str());
        return;
    }
    Input_File_Load_Failed = 1;
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Daten können nicht gelesen werden!"_cp);
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
    Default_Connection_Record(&Connection);
}

}  // namespace

int Load_Input_File() {
    Input_File_Load_Failed = 0;
    NAD_Reuse_Read_Annex(true);
    // Only a file that is not there is the empty record of a new position; one that is there but is
    // no regular file (a link that leads nowhere, a pipe, a device) or does not open (no read
    // permission, a loop of links) is unreadable, and so is one whose name is too long to be opened.
    const char* name = Get_Base_File_Name(Input_File_Suffix);
    errno = 0;
    std::string failure;
    const Read_Path_State state = name ? Examine_Read_Path(name, &failure) : Path_Unreadable;
    const int path_error = errno && errno != ENOENT ? errno : EIO;   // ENOENT: a link that leads nowhere
    std::string text;
    const int error = state == Path_Missing        ? ENOENT
                      : state == Path_Regular_File ? Read_Base_File(Input_File_Suffix, text, &failure)
                                                   : path_error;
    // The report of this record is the input's report while the input holds the bytes read here, not
    // those of a read of its own before or after, which another program's write may have put between.
    Note_Input_Loaded(error ? Input_File_Key() : Input_Read_Key(text));
    int failed = 0;
    if (error) {
        if (error == ENOENT) {
            Init_Connection_Record(&Connection);
        } else {
            Input_File_Unreadable(nullptr, error, failure);
            failed = 1;
        }
    } else {
        Text_Cursor c(text);
        if (Read_Input_File(c, &Connection) > 0) {
            Input_File_Unreadable(&c);
            failed = 1;
        }
        // The batch road stops at a refused file: its report is not run, so no annex is taken for it.
        // The annex name stands after the blocks; old files carry a whole annex record instead.
        if (!(failed && Refresh_Mode)) Activate_Input_Annex(c);
    }
    NAD_Reuse_Read_Annex(false);
    if (!Refresh_Mode && Load_Hook) Load_Hook();
    return failed;
}

void Set_Input_Load_Hook(Input_Load_Hook hook) { Load_Hook = hook; }

void Reset_Connection_Record_State() {
    MEM_FREE(Connection.print.remarks);
    Connection = Connection_Record{};
    Load_Hook = nullptr;
    Input_File_Load_Failed = 0;
}
