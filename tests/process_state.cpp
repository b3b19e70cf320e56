// Every test starts from the state of a fresh process: the records that the system keeps per process
// are put back to their start state, and the environment and working folder to those the process
// started with, before each test (a listener registered here, so that every test of the executable
// gets it). Tests therefore run many to a process and in any order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_list.h"
#include "annex/annex_record.h"
#include "annex/annex_report_dispatch.h"
#include "annex/annex_sections.h"
#include "annex/application_table.h"
#include "annex/ec2_country_sets.h"
#include "annex/ec2_report.h"
#include "annex/ec3_report.h"
#include "annex/ec5_report.h"
#include "annex/ec9_report.h"
#include "annex/legacy_annex_list.h"
#include "annex/norm_titles.h"
#include "annex/version_texts.h"
#include "common/base_path.h"
#include "common/counted_alloc.h"
#include "common/data_backups.h"
#include "common/data_files.h"
#include "common/deadline.h"
#include "common/hit_test.h"
#include "common/input_messages.h"
#include "common/notice_output.h"
#include "common/periodic_callbacks.h"
#include "common/rounding.h"
#include "common/run_state.h"
#include "common/trace_timing.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "frame/steel_grades.h"
#include "material/aluminium_grades.h"
#include "material/material_records.h"
#include "material/section_material_set.h"
#include "platform/host/host_library.h"
#include "platform/printlist/print_list_tables.h"
#include "process_state.h"
#include "report/combination_table.h"
#include "report/graphic_block.h"
#include "report/graphic_includes.h"
#include "report/headings.h"
#include "report/label_places.h"
#include "report/layout_operations.h"
#include "report/literature_list.h"
#include "report/member_diagrams.h"
#include "report/older_paragraphs.h"
#include "report/paragraph_writer.h"
#include "report/plot_file.h"
#include "report/range_texts.h"
#include "report/remark_lists.h"
#include "report/result_tables.h"
#include "report/row_form.h"
#include "report/section_markers.h"
#include "report/table_legend.h"
#include "report/user_comment.h"
#include "sketches/bolt_group.h"
#include "sketches/fastener_views.h"
#include "sketches/screen_palette.h"
#include "sketches/screen_sketch_frame.h"
#include "sketches/sketch_style.h"
#include "test_support.h"

namespace {

std::vector<Floor_Reset>& Upper_Floor_Resets() {
    static std::vector<Floor_Reset> resets;
    return resets;
}

// The environment and working folder at process start.
struct Start_Conditions {
    std::set<std::string> environment;   // "NAME=value"
    std::string folder;
};

const Start_Conditions& Start() {
    static const Start_Conditions start = [] {
        Start_Conditions s;
        for (char** e = environ; *e; ++e) s.environment.insert(*e);
        std::error_code ec;
        s.folder = std::filesystem::current_path(ec).string();
        return s;
    }();
    return start;
}

// Variables set since the start are removed, changed or removed ones set again.
void Restore_Environment() {
    std::vector<std::string> added;
    for (char** e = environ; *e; ++e)
        if (!Start().environment.contains(*e)) added.emplace_back(*e);
    for (const std::string& entry : added) unsetenv(entry.substr(0, entry.find('=')).c_str());
    for (const std::string& entry : Start().environment) {
        const std::size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals), value = entry.substr(equals + 1);
        const char* now = std::getenv(name.c_str());
        if (!now || value != now) setenv(name.c_str(), value.c_str(), 1);
    }
}

const ::testing::TestInfo* running = nullptr;   // the test running now

// A test that ends the process would end the tests after it with exit code 0 and pass them all
// unseen; the end is told and the process fails instead. A death test's child ends as it must.
void Refuse_End_Inside_A_Test() {
    if (!running || ::testing::internal::InDeathTestChild()) return;
    std::fprintf(stderr, "%s.%s ended the process; the tests after it did not run\n", running->test_suite_name(),
                 running->name());
    std::fflush(stderr);
    std::_Exit(1);
}

struct Process_State_Reset : ::testing::EmptyTestEventListener {
    Process_State_Reset() {
        Start();
        std::atexit(Refuse_End_Inside_A_Test);
    }
    void OnTestStart(const ::testing::TestInfo& test) override {
        Reset_Process_State();
        running = &test;
    }
    void OnTestEnd(const ::testing::TestInfo&) override { running = nullptr; }
};

const bool Registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Process_State_Reset);
    return true;
}();

}  // namespace

void Register_Upper_Floor_Reset(Floor_Reset reset) { Upper_Floor_Resets().push_back(reset); }

void Reset_Process_State() {
    Restore_Environment();
    std::error_code ec;
    std::filesystem::current_path(Start().folder, ec);
    // From the top floor down, so that nothing is put back under a record that still refers to it:
    // first the floors above the sketches, where the test program links them.
    for (const Floor_Reset reset : Upper_Floor_Resets()) reset();
    // The input messages gathered for the page's box.
    Reset_Input_Message_State();
    // The sketches.
    Reset_Bolt_Group_State();
    Reset_Fastener_View_State();
    Reset_Screen_Palette_State();
    Reset_Screen_Sketch_Frame_State();
    Reset_Sketch_Style_State();
    // The frame.
    Reset_Code_Edition_State();
    Reset_Report_Mark_State();
    Reset_Steel_Grade_State();
    // The annex library.
    Reset_Annex_Choice_State();
    Reset_Annex_List_State();
    Reset_Annex_Record_State();
    Reset_Annex_Report_Dispatch_State();
    Reset_Annex_Section_State();
    Reset_Application_Table_State();
    Reset_EC2_Country_Set_State();
    Reset_EC2_Report_State();
    Reset_EC3_Report_State();
    Reset_EC5_Report_State();
    Reset_EC9_Report_State();
    Reset_Legacy_Annex_List_State();
    Reset_Norm_Title_State();
    // The report writers.
    Reset_Combination_Table_State();
    Reset_Graphic_Block_State();
    Reset_Graphic_Include_State();
    Reset_Heading_State();
    Reset_Label_Places_State();
    Reset_Layout_Operation_State();
    Reset_Literature_List_State();
    Reset_Member_Diagram_State();
    Reset_Older_Paragraph_State();
    Reset_Paragraph_Writer_State();
    Reset_Plot_File_State();
    Reset_Range_Text_State();
    Reset_Remark_List_State();
    Reset_Result_Table_State();
    Reset_Row_Form_State();
    Reset_Section_Marker_State();
    Reset_Table_Legend_State();
    // The material tables.
    Reset_Aluminium_Grade_State();
    Reset_Material_Record_State();
    Reset_Rounding_State();
    Reset_Section_Material_Set_State();
    // The common tools.
    Reset_Base_Path_State();
    Reset_Data_Backup_State();
    Reset_Data_File_State();
    Reset_Deadline_State();
    Reset_Hit_Test_State();
    Reset_Notice_Output_State();
    Reset_Periodic_Callback_State();
    Reset_Run_State();
    Reset_Trace_Timing_State();
    Reset_User_Comment_State();
    Reset_Version_Text_State();
    Reset_Counted_Alloc_State();
    // The stand-ins of the host and print-list libraries.
    Reset_Host_State();
    Reset_Print_List_Table_State();
}
