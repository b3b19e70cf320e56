#include "fuzz/fuzz_targets.h"

#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "annex/annex_choice.h"
#include "annex/annex_file.h"
#include "annex/annex_list.h"
#include "annex/annex_record.h"
#include "annex/annex_sections.h"
#include "annex/application_table.h"
#include "annex/ec0_block.h"
#include "annex/ec1_block.h"
#include "annex/legacy_annex_list.h"
#include "annex/norm_titles.h"
#include "annex/version_texts.h"
#include "app/connection_record.h"
#include "app/input_annex.h"
#include "app/report_driver.h"
#include "app/startup.h"
#include "checks/bolt_connection.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"
#include "common/base_path.h"
#include "common/counted_alloc.h"
#include "common/data_files.h"
#include "common/export_objects.h"
#include "common/host_bridge.h"
#include "common/key_lines.h"
#include "common/keyed_records.h"
#include "common/text_blocks.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/plate.h"
#include "frame/print_settings.h"
#include "frame/safety_factors.h"
#include "material/material_records.h"
#include "platform/printlist/print_list_reader.h"
#include "platform/printlist/print_list_renderer.h"

namespace fs = std::filesystem;

namespace {

// The scratch host: made once per process, removed when the process ends normally.
struct Fuzz_Host {
    std::string root;
    Fuzz_Host() {
        std::string pattern = (fs::temp_directory_path() / "basis_fuzz_XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::error_code ec;
        fs::create_directories(root + "/DATA/NAD", ec);
        fs::create_directories(root + "/DRAM", ec);
        fs::create_directories(root + "/EXEC/Fuzz", ec);
        for (const char* name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"})
            fs::copy_file(fs::path(BASIS_SOURCE_DIR) / "host/DATA/NAD" / name, root + "/DATA/NAD/" + name,
                          fs::copy_options::overwrite_existing, ec);
        setenv("DATA", (root + "/DATA").c_str(), 1);
        setenv("DRAM", (root + "/DRAM").c_str(), 1);
        setenv("EXEC", (root + "/EXEC").c_str(), 1);
        // The batch road: notices of old blocks and annex warnings are never shown in a box.
        Refresh_Mode = 1;
    }
    ~Fuzz_Host() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Fuzz_Host& Host() {
    static Fuzz_Host host;
    return host;
}

std::string Host_File(const std::string& relative) { return Host().root + "/" + relative; }

void Put_File(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Remove_File(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
}

// The print-list viewer's reader alone, and the reader with the layout of every page (drawn into
// pages in memory, no output file), which is a hundred times slower.
void Fuzz_Print_List(std::string_view bytes) {
    Print_List_Warnings warnings;
    (void)Read_Print_List(bytes, warnings);
}

void Fuzz_Print_List_Render(std::string_view bytes) { (void)Render_Print_List(bytes, Print_List_Render_Options{}); }

// A user annex file through the whole loader, with the EN 1991 values of its section.
void Fuzz_Annex_File(std::string_view bytes) {
    Host();
    std::error_code ec;
    fs::create_directories(Host_File("DRAM/NADS"), ec);
    Put_File(Host_File("DRAM/NADS/1.NAD"), bytes);
    NAD_Record record;
    NAD_Set_File_Block_Defaults(&record);
    (void)NAD_Load_Annex_File(1, "", &record);
    // A built-in annex of the same bytes takes the shipped EN 1991 values.
    Put_File(Host_File("DATA/NAD/Fuzz.NAD"), bytes);
    NAD_Record built_in;
    NAD_Set_File_Block_Defaults(&built_in);
    (void)NAD_Load_Annex_File(0, "Fuzz", &built_in);
}

// The EN 1991 table definitions, then the bytes as the user value file over those definitions and
// over the shipped ones. The empty annex name takes every section.
void Fuzz_EC1_Tables(std::string_view bytes) {
    Host();
    const std::string definitions = Host_File("DATA/NAD/WUSL-Tabs.def");
    NAD_EC1_Block shipped;
    (void)NAD_Load_EC1_Definitions(&shipped);
    const std::string kept = definitions + ".shipped";
    std::error_code ec;
    if (!fs::exists(kept)) fs::copy_file(definitions, kept, ec);
    Put_File(definitions, bytes);
    NAD_EC1_Block own;
    (void)NAD_Load_EC1_Definitions(&own);
    fs::copy_file(kept, definitions, fs::copy_options::overwrite_existing, ec);

    Put_File(Host_File("DRAM/WUSL-NADs.def"), bytes);
    for (NAD_EC1_Block* block : {&own, &shipped}) {
        NAD_Load_EC1_Values(1, "", block);
        NAD_Set_EC1_Kind(block, 1);
        NAD_Set_EC1_Kind(block, 0);
    }
}

// The old single annex file: the old annex list, the one-time migration into numbered annex files
// (in the scratch DRAM, which starts without the folder NADS) and the section search.
void Fuzz_Old_Annex_File(std::string_view bytes) {
    Host();
    Put_File(Host_File("DRAM/NADs-EC2.DEF"), bytes);
    NAD_Forget_Legacy_List();
    NAD_Load_Legacy_List();
    (void)NAD_Get_Legacy_Name();
    Remove_File(Host_File("DRAM/NADS"));
    Safeguard_Proper_Version();
    Remove_File(Host_File("DRAM/NADS"));
    Remove_File(Host_File("DRAM/NADs-EC2.DEF"));

    Text_Cursor s(bytes);
    int number = 0;
    while (NAD_Find_Section(s, "#EC", "#NAD", &number) == 1) {
    }
    NAD_EC0_Block ec0{};
    NAD_Set_EC0_Defaults(&ec0);
    s.at = 0;
    (void)NAD_Read_EC0(s, &ec0, 0);
    NAD_Forget_Legacy_List();
    Reset_Annex_List_State();   // the sections the migration refused, by name, are this input's
}

// The annex of an input file as the frame reads it: the old local record behind "ACTIV_NAD_EC2",
// else the name behind "ACTIV_NADNAME", each activating its annex.
void Fuzz_Annex_Name(std::string_view bytes) {
    Host();
    NAD_Forget_Legacy_List();
    Text_Cursor s(bytes);
    Activate_Input_Annex(s);
    (void)NAD_Get_Report_Name();
    (void)NAD_Fallback_Remarks();
    NAD_Forget_Legacy_List();
    // The lines a run tells once are kept for the run: the next input is a run of its own.
    Reset_Annex_Record_State();
}

// An application description EXEC/<folder>/APP<nnnn>.DEF and every relevance question on it.
void Fuzz_Application_Table(std::string_view bytes) {
    Host();
    Put_File(Host_File("EXEC/Fuzz/APP0150.DEF"), bytes);
    NAD_Forget_Application_Table();
    NAD_Read_Application_Table();
    for (int slot = -1; slot <= 10; ++slot)
        for (int position = -1; position <= 40; ++position) (void)NAD_Test_Parameter_Flag(slot, position);
    (void)NAD_Application_Has_Flags();
    (void)NAD_Application_Mask();
    NAD_Forget_Application_Table();
}

// The position file, and the first line of the bytes as the component id that names the files.
void Fuzz_Position_File(std::string_view bytes) {
    Host();
    const std::string path = Host_File("POS1_01.TXT");
    Put_File(path, bytes);
    (void)Read_Position_Info(path.c_str());
    const std::string id(bytes.substr(0, bytes.find('\n')));
    (void)Set_Base_Path(id.c_str());
    (void)Get_Base_Directory();
    char name[Base_Path_Limit + 1];
    (void)Build_Base_File_Name(name, "_01.INP", sizeof name);
    (void)Get_Base_File_Name("_01.OLI");
    (void)Base_File_Exists("_01.INP");
    (void)Set_Base_Path("");
}

// The version file of a program folder and the version words read from it.
void Fuzz_Version_File(std::string_view bytes) {
    Host();
    Put_File(Host_File("EXEC/Fuzz/VERSION"), bytes);
    const char* text = Read_Version_File("Fuzz");
    int first = 0, second = 0;
    char suffix[4] = {};
    if (text) {
        const std::string copy = text;
        Parse_Version_Word(copy.c_str(), &first, &second, suffix);
        (void)Compare_Version_Texts(copy.c_str(), "Version 1.00 a");
    }
    (void)Get_Program_Version_Number("Fuzz");
}

// Key lines, «» strings, delimited strings, bounded lines and number lines over one stream: every
// character that starts a step chooses the next reader, so the readers meet each other's leftovers.
void Fuzz_Key_Lines(std::string_view bytes) {
    Text_Cursor s(bytes);
    char name[Guillemet_Name_Size];
    char text[Guillemet_Text_Size];
    char buffer[300];
    double values[12];
    int ints[12];
    int number = 0;
    // The searches that rewind read the whole stream again; a few of them cover their paths, and
    // more would only make the run quadratic in the input's size.
    int rewinds = 0;
    while (s.at < s.text.size()) {
        const int c = static_cast<unsigned char>(s.text[s.at++]);
        switch (c % 16) {
            case 0:
                if (++rewinds <= 4) (void)Find_Key_Line("#EC3", s, &number);
                break;
            case 1: (void)Seek_Key_Line(s, "#NAD", 0); break;
            case 2:
                if (++rewinds <= 4) (void)Seek_Key_Line(s, "#DXP_HEADER", 1);
                break;
            case 3: (void)Read_Guillemet_String(s, name); break;
            case 4: (void)Read_Guillemet_Text(s, text); break;
            case 5: (void)Read_Delimited_String(s, buffer, 5, '(', ')'); break;
            case 6: (void)Read_Delimited_String(s, buffer, sizeof buffer, '"', '"'); break;
            case 7: (void)Read_Line_Bounded(s, buffer, 4); break;
            case 8: (void)Read_Line_Bounded(s, buffer, sizeof buffer); break;
            case 9: (void)Read_Line_Stripped(buffer, 8, s); break;
            case 10: (void)Skip_Rest_Of_Line(s); break;
            case 11: (void)Skip_Blanks(s); break;
            case 12: (void)Read_Double_Line(s, values, 12); break;
            case 13: (void)Read_Int_Line(s, ints, 12); break;
            case 14: (void)Read_Double_Values(s, values, 12); break;
            default: (void)Read_Int_Values(s, ints, 12); break;
        }
    }
    (void)Find_Key_Line("", s, nullptr);
}

// The host's exchange file: every character that starts a step chooses the next reader (objects,
// the header object, keyed records, bare arrays and headers, text blocks, block searches), so the
// readers meet each other's leftovers; everything read is released.
void Fuzz_Exchange_File(std::string_view bytes) {
    Text_Cursor s(bytes);
    int rewinds = 0;
    const int pattern[Record_Key_Count] = {-1, -1, -1, -1, -1, -1, 1};
    while (s.at < s.text.size()) {
        const int c = static_cast<unsigned char>(s.text[s.at++]);
        switch (c % 8) {
            case 0: Free_VEK_Export_Object(Read_VEK_Export_Object(s)); break;
            case 1: Free_VEK_Export_Object(Read_VEK_Export_Header(s)); break;
            case 2: {
                Keyed_Record record;
                (void)Read_Keyed_Record(s, c & 8 ? pattern : nullptr, &record);
                Free_Keyed_Record_Arrays(&record);
                break;
            }
            case 3: {
                VEK_Param_Arrays arrays;
                (void)Read_VEK_Param_Arrays(s, c & 8 ? 2 : 0, c & 16 ? -1 : 1, 0, &arrays, c & 1);
                Free_VEK_Param_Arrays(&arrays);
                break;
            }
            case 4: {
                VEK_Param_Header header;
                (void)Read_VEK_Param_Header(s, &header);
                Free_VEK_Param_Header(&header);
                break;
            }
            case 5: std::free(Read_Text_Block(s)); break;
            case 6: {
                int keys[Record_Key_Count];
                (void)Read_Record_Keys(s, keys);
                break;
            }
            default:
                if (++rewinds <= 4) (void)Seek_VEK_Export_Block(s, Export_Block_Objects, 1);
                break;
        }
    }
}

// Whether the report shows a value that is not a number: "nan" or "-nan" as the formatter prints
// it, standing apart from any word.
bool Shows_Not_A_Number(const std::string& report) {
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = report.find("nan"); at != std::string::npos; at = report.find("nan", at + 1))
        if ((at == 0 || !letter(report[at - 1])) && (at + 3 == report.size() || !letter(report[at + 3]))) return true;
    return false;
}

// The input file as the batch road takes it: the connection blocks, then the annex behind them
// (the old local record or the name), and, when the blocks were read, every active check computed
// with its report, which works on whatever values the file held. A report that shows a value that is
// not a number (a U among them) must never declare a verification: the target aborts, so that the
// fuzzer keeps the input as a finding. A "nan" that the file itself holds as a word is a plate's
// designation (its blanks written as '~'; the reader refuses a number "nan"), which the report
// repeats as text: such an input is not judged by its report's words.
void Fuzz_Input_File(std::string_view bytes) {
    Host();
    NAD_Forget_Legacy_List();
    Text_Cursor s(bytes);
    Connection_Record record{};
    Init_Connection_Record(&record);
    const int failed = Read_Input_File(s, &record);
    Activate_Input_Annex(s);
    if (!failed) {
        char* text = nullptr;
        std::size_t size = 0;
        FILE* report = open_memstream(&text, &size);
        if (!report) std::abort();
        Register_Stdio_Table();
        Run_Connection_Checks(&record, report);
        std::fclose(report);
        const std::string written(text, size);
        std::free(text);
        std::string words(bytes);
        std::replace(words.begin(), words.end(), '~', ' ');
        if (written.find("Nachweis erbracht") != std::string::npos && Shows_Not_A_Number(written) &&
            !Shows_Not_A_Number(words)) {
            std::fprintf(stderr, "Nachweis erbracht in a report that shows nan\n");
            std::abort();
        }
    }
    Init_Print_Settings(&record.print);   // frees the remarks
    NAD_Forget_Legacy_List();
    Reset_Annex_Record_State();   // the next input is a run of its own
}

// The connection blocks of the input file, each read into its record as the frame reads it.
void Fuzz_Bolt_Connection(std::string_view bytes) {
    Text_Cursor s(bytes);
    Bolt_Connection connection{};
    Init_Bolt_Connection(&connection);
    Read_Notices notices;
    (void)Read_Bolt_Connection(s, &connection, &notices);
}

void Fuzz_Weld_Connection(std::string_view bytes) {
    Text_Cursor s(bytes);
    Weld_Connection connection{};
    Init_Weld_Connection(&connection);
    Read_Notices notices;
    (void)Read_Weld_Connection(s, &connection, &notices);
}

void Fuzz_T_Stub_Tension(std::string_view bytes) {
    Text_Cursor s(bytes);
    T_Stub_Tension tstub{};
    Init_T_Stub_Tension(&tstub);
    (void)Read_T_Stub_Tension(s, &tstub, Code_Edition_2010);
}

void Fuzz_T_Stub_Compression(std::string_view bytes) {
    Text_Cursor s(bytes);
    T_Stub_Compression tstub{};
    Init_T_Stub_Compression(&tstub);
    (void)Read_T_Stub_Compression(s, &tstub);
}

// The frame's own blocks of the input file: print settings with the preliminary remarks, partial
// factors and a plate.
void Fuzz_Frame_Blocks(std::string_view bytes) {
    Text_Cursor s(bytes);
    Print_Settings settings{};
    Init_Print_Settings(&settings);
    (void)Read_Print_Settings(s, &settings);
    Safety_Factors factors{};
    Init_Safety_Factors(&factors);
    (void)Read_Safety_Factors(s, &factors);
    Plate plate{};
    Init_Plate(&plate);
    (void)Read_Plate(s, &plate);
    Init_Print_Settings(&settings);   // frees the remarks
}

// A versioned data file of the material dialogs: the data version, a concrete and a steel record
// (each with or without its structure version), a text field since a version and a data block.
void Fuzz_Data_File(std::string_view bytes) {
    Text_Cursor s(bytes);
    if (Begin_Data_Read(s, 2.0) != 0) return;
    Concrete_Material concrete{};
    Rebar_Material steel{};
    (void)Read_Concrete_Material(&concrete);
    (void)Read_Rebar_Material(&steel);
    char text[56];
    (void)Read_Text_Field_Since(text, 1.0, "frei");
    char* block = nullptr;
    (void)Read_Data_Block(&block, 0.0, nullptr);
    Free_And_Null(&block);
}

constexpr std::array Targets = {
    Fuzz_Target{"print_list", Fuzz_Print_List},
    Fuzz_Target{"print_list_render", Fuzz_Print_List_Render},
    Fuzz_Target{"annex_file", Fuzz_Annex_File},
    Fuzz_Target{"ec1_tables", Fuzz_EC1_Tables},
    Fuzz_Target{"old_annex_file", Fuzz_Old_Annex_File},
    Fuzz_Target{"annex_name", Fuzz_Annex_Name},
    Fuzz_Target{"application_table", Fuzz_Application_Table},
    Fuzz_Target{"position_file", Fuzz_Position_File},
    Fuzz_Target{"version_file", Fuzz_Version_File},
    Fuzz_Target{"key_lines", Fuzz_Key_Lines},
    Fuzz_Target{"exchange_file", Fuzz_Exchange_File},
    Fuzz_Target{"input_file", Fuzz_Input_File},
    Fuzz_Target{"bolt_connection", Fuzz_Bolt_Connection},
    Fuzz_Target{"weld_connection", Fuzz_Weld_Connection},
    Fuzz_Target{"tstub_tension", Fuzz_T_Stub_Tension},
    Fuzz_Target{"tstub_compression", Fuzz_T_Stub_Compression},
    Fuzz_Target{"frame_blocks", Fuzz_Frame_Blocks},
    Fuzz_Target{"data_file", Fuzz_Data_File},
};

}  // namespace

std::span<const Fuzz_Target> Fuzz_Targets() { return Targets; }

const Fuzz_Target* Find_Fuzz_Target(std::string_view name) {
    for (const Fuzz_Target& t : Targets)
        if (name == t.name) return &t;
    return nullptr;
}

const std::string& Fuzz_Host_Root() { return Host().root; }
