// The window road as the host drives it, for the tests that run the built program: headless on a
// script in a scratch folder with the host folders and the shipped examples, and the batch road on
// the same folder, so that a test sets what the tab shows beside the report of the same file.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "test_support.h"

class Headless_Window : public ::testing::Test {
  protected:
    Scratch_Dir dir;

    void SetUp() override {
        namespace fs = std::filesystem;
        Copy_Host_And_Examples(dir);
    }

    // The window on the position, run on the script; its trace.
    std::string Run(const std::string& script, const std::string& id) {
        Write_File(dir.file("script.txt"), script);
        std::remove(dir.file("trace.txt").c_str());
        const Program_Run run =
            Run_Executable(dir.path, {id, "0", "1", "1"},
                           {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"), "DRAM=" + dir.file("host/DRAM"),
                            "VEK_HEADLESS=1", "VEK_SCRIPT=" + dir.file("script.txt"), "VEK_TRACE=" + dir.file("trace.txt")});
        EXPECT_LE(run.exit_code, 1) << run.err;
        return Read_File(dir.file("trace.txt"));
    }
    // The batch road on the position: its report.
    std::string Batch(const std::string& id) {
        const Program_Run run = Run_Executable(dir.path, {id, "0", "1", "1", "-refresh"},
                                               {"EXEC=" + dir.file("host/EXEC"), "DATA=" + dir.file("host/DATA"),
                                                "DRAM=" + dir.file("host/DRAM")});
        EXPECT_EQ(run.exit_code, 1) << run.err;
        return Read_File(dir.file(id + "_01.OLI"));
    }
    std::string Input(const std::string& id) { return Read_File(dir.file(id + "_01.INP")); }
    // The record as the position's input file, with the German annex.
    void Write_Position(const std::string& id, const Connection_Record& R) {
        Write_File(dir.file(id + "_01.INP"), Input_File_Of(R));
    }
};
