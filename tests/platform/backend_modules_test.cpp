// The window and drawing libraries are loaded at their first use: the executables need only the C
// and C++ runtimes at start (their ELF dynamic sections), the modules need the libraries, and a
// module that is missing or broken gives a message instead of a window, a page or a PNG file.
#include <elf.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// The DT_NEEDED entries of an ELF file: the libraries the loader maps before the program runs (none
// for a statically linked program, which has no dynamic section).
struct Elf_Needs {
    bool read = false;   // a 64-bit ELF file
    std::vector<std::string> libraries;
};

// The bytes of the file from `at` on, at most n of them (fewer at its end): only the parts of an
// executable that the dynamic section needs are read.
std::string Read_At(std::ifstream& in, std::uint64_t at, std::size_t n) {
    std::string bytes(n, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(at));
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    bytes.resize(in ? n : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

template <typename Record>
bool Read_Record(std::ifstream& in, std::uint64_t at, Record& record) {
    const std::string bytes = Read_At(in, at, sizeof record);
    if (bytes.size() != sizeof record) return false;
    std::memcpy(&record, bytes.data(), sizeof record);
    return true;
}

Elf_Needs Needed_Libraries(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Elf_Needs result;
    Elf64_Ehdr header{};
    if (!Read_Record(in, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64)
        return result;
    result.read = true;
    const auto section = [&](std::size_t k) {
        Elf64_Shdr s{};
        if (k >= header.e_shnum || !Read_Record(in, header.e_shoff + k * header.e_shentsize, s)) s = Elf64_Shdr{};
        return s;
    };
    for (std::size_t k = 0; k < header.e_shnum; ++k) {
        const Elf64_Shdr dynamic = section(k);
        if (dynamic.sh_type != SHT_DYNAMIC) continue;
        const Elf64_Shdr strings = section(dynamic.sh_link);
        const std::string names = Read_At(in, strings.sh_offset, strings.sh_size);
        for (std::uint64_t at = dynamic.sh_offset; at + sizeof(Elf64_Dyn) <= dynamic.sh_offset + dynamic.sh_size;
             at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn entry{};
            if (!Read_Record(in, at, entry) || entry.d_tag == DT_NULL) break;
            if (entry.d_tag == DT_NEEDED && entry.d_un.d_val < names.size())
                result.libraries.emplace_back(names.c_str() + entry.d_un.d_val);
        }
    }
    return result;
}

bool Starts_With_Any(const std::string& name, std::initializer_list<const char*> prefixes) {
    for (const char* p : prefixes)
        if (name.rfind(p, 0) == 0) return true;
    return false;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += n + " ";
    return all;
}

TEST(BackendModules, TheExecutablesNeedOnlyTheRuntimesAtStart) {
    for (const char* program : {BASIS_EXECUTABLE, DRUCKLISTE_EXECUTABLE}) {
        const Elf_Needs needs = Needed_Libraries(program);
        ASSERT_TRUE(needs.read) << program << " is no ELF file";
        for (const std::string& library : needs.libraries) {
            // The C and C++ runtimes with their parts, and the sanitizers' runtimes in such a build.
            EXPECT_TRUE(Starts_With_Any(library, {"libc.so", "libm.so", "libstdc++.so", "libgcc_s.so", "ld-linux",
                                                  "libdl.so", "libpthread.so", "librt.so", "libasan.so", "libubsan.so"}))
                << program << " needs " << library << " at start";
            EXPECT_FALSE(Starts_With_Any(library, {"libSDL", "libcairo", "libX", "libxcb", "libwayland", "libfreetype"}))
                << program << " needs " << library;
        }
    }
    // The modules carry the libraries, which shows that the sections above were read whole.
    const std::vector<std::string> window = Needed_Libraries(WINDOW_MODULE_FILE).libraries;
    const std::vector<std::string> drawing = Needed_Libraries(DRAWING_MODULE_FILE).libraries;
    EXPECT_TRUE(Has(Joined(window), "libSDL2-2.0.so.0 ")) << Joined(window);
    EXPECT_TRUE(Has(Joined(drawing), "libcairo.so.2 ")) << Joined(drawing);
}

// A copy of an executable in a folder without the modules, or with a file in a module's place that
// is no library.
struct Lone_Program {
    Scratch_Dir dir;
    std::string program;
    Lone_Program(const std::string& built, const char* junk_module) {
        program = dir.file(fs::path(built).filename().string());
        fs::copy_file(built, program);
        if (junk_module) Write_File(dir.file(junk_module), "keine Bibliothek\n");
    }
};

TEST(BackendModules, WithoutTheDrawingModuleTheViewerSaysWhatIsMissing) {
    const struct {
        const char* junk_module;
        const char* message;
    } cases[] = {
        {nullptr, "/basis_drawing.so fehlt."},
        {"basis_drawing.so", "/basis_drawing.so nicht ladbar ("},
    };
    for (const auto& c : cases) {
        Lone_Program lone(DRUCKLISTE_EXECUTABLE, c.junk_module);
        Write_File(lone.dir.file("a.OLI"), "Text\r\n");
        const Program_Run run = Run_Program_File(lone.program, lone.dir.path, {"a.OLI"}, {});
        EXPECT_EQ(run.exit_code, 1) << run.err;
        EXPECT_TRUE(Has(run.err, "druckliste: Die Druckliste kann nicht dargestellt werden: Modul " + lone.dir.path +
                                     c.message))
            << run.err;
        EXPECT_FALSE(File_Exists(lone.dir.file("a.pdf")));
    }
}

TEST(BackendModules, WithoutTheModulesTheHostRunsOnAndSaysWhy) {
    // No display and no script: the window is tried, and the missing module is the reason given.
    Lone_Program lone(HOST_WINDOW_DEMO_EXECUTABLE, nullptr);
    const Program_Run unseen = Run_Program_File(lone.program, lone.dir.path, {lone.dir.path},
                                                {"VEK_HEADLESS", "VEK_SCRIPT", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(unseen.exit_code, 0) << unseen.err;
    EXPECT_TRUE(Has(unseen.err, "host: kein Fenster möglich (Modul " + lone.dir.path + "/basis_window.so fehlt)")) << unseen.err;

    // Headless on a script: the run goes on; the screen's PNG dump is not written, once said why.
    Write_File(lone.dir.file("script.txt"), "close\n");
    const Program_Run headless = Run_Program_File(lone.program, lone.dir.path, {lone.dir.path},
                                                  {"VEK_HEADLESS=1", "VEK_SCRIPT=" + lone.dir.file("script.txt")});
    EXPECT_EQ(headless.exit_code, 0) << headless.err;
    EXPECT_TRUE(Has(headless.err, "host: PNG-Datei nicht geschrieben: Modul " + lone.dir.path + "/basis_drawing.so fehlt\n"))
        << headless.err;
    EXPECT_FALSE(File_Exists(lone.dir.file("surface.png")));
    EXPECT_TRUE(File_Exists(lone.dir.file("text.bin")));
}

// In a release build the program is linked statically and runs its window road in its sibling
// "-fenster"; it has no window road of its own. Alone in a folder it says that the sibling cannot be
// started and ends as a window left without saved data: nothing drawn, the report left as it was.
TEST(BackendModules, AStaticProgramWithoutItsSiblingSaysSoAndEnds) {
    if (!Needed_Libraries(BASIS_EXECUTABLE).libraries.empty()) GTEST_SKIP() << "the program is linked dynamically here";
    Lone_Program lone(BASIS_EXECUTABLE, nullptr);
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/host", lone.dir.file("host"), fs::copy_options::recursive);
    fs::copy(std::string(BASIS_SOURCE_DIR) + "/examples", lone.dir.path, fs::copy_options::recursive);
    Write_File(lone.dir.file("B001_01.OLI"), "alter Bericht\n");
    Write_File(lone.dir.file("script.txt"), "dump " + lone.dir.file("screen.png") + "\nclose\n");
    const Program_Run run = Run_Program_File(
        lone.program, lone.dir.path, {"B001", "0", "1", "1"},
        {"EXEC=" + lone.dir.file("host/EXEC"), "DATA=" + lone.dir.file("host/DATA"), "DRAM=" + lone.dir.file("host/DRAM"),
         "VEK_HEADLESS=1", "VEK_SCRIPT=" + lone.dir.file("script.txt")});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err, "host: Fensterprogramm " + lone.program +
                           "-fenster nicht startbar (Datei fehlt); ohne Fenster keine Bearbeitung\n");
    EXPECT_FALSE(File_Exists(lone.dir.file("screen.png")));
    EXPECT_EQ(Read_File(lone.dir.file("B001_01.OLI")), "alter Bericht\n");

    // The batch road runs in the program itself.
    const Program_Run batch = Run_Program_File(
        lone.program, lone.dir.path, {"B001", "0", "1", "1", "-refresh"},
        {"EXEC=" + lone.dir.file("host/EXEC"), "DATA=" + lone.dir.file("host/DATA"), "DRAM=" + lone.dir.file("host/DRAM")});
    EXPECT_EQ(batch.exit_code, 1) << batch.err;
    EXPECT_NE(Read_File(lone.dir.file("B001_01.OLI")), "alter Bericht\n");
}

}  // namespace
