// Scripts of the headless window on B001 (the host's script: pointer moves, clicks, keys and answers
// on the 1024 x 768 screen) and what the tests read back from its folder (its trace's lines:
// Trace_Lines).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_demo_sheet.h"   // Trace_Lines
#include "test_support.h"

struct Screen_Point {
    int x, y;
};

// The screen points of the 1024 x 768 screen: the bolted tab, the toolbar's icons, the end dialog's
// two choices, OK and break, and F_t,Ed of B001 on the bolted tab.
constexpr Screen_Point Bolted_Tab{110, 30}, Preview_Icon{814, 25}, Print_Icon{859, 25}, Save_Icon{904, 25}, End_Icon{994, 25};
constexpr Screen_Point End_Saving{418, 371}, End_Without_Saving{418, 389}, End_Ok{616, 440}, End_Break{407, 440};
constexpr Screen_Point Tension_Force_Field{845, 511};

inline std::string Click(Screen_Point p) {
    const std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
    return "move " + at + "\nclick " + at + "\n";
}

// F_t,Ed of B001 set on the bolted tab.
inline std::string Tension(const std::string& kN) {
    return Click(Bolted_Tab) + Click(Tension_Force_Field) + "key End Backspace Backspace Backspace Backspace Backspace\n" +
           "type \"" + kN + "\\n\"\n";
}

// Opens the float field, empties it and types the value.
inline std::string Enter_Value(Screen_Point field, const std::string& value) {
    return Click(field) + "key End Backspace Backspace Backspace Backspace Backspace Backspace Backspace Backspace\n" +
           "type \"" + value + "\\n\"\n";
}

// The trace before the mark.
inline std::string Before(const std::string& trace, const std::string& mark) {
    return trace.substr(0, trace.find("mark " + mark + "\n"));
}

inline const std::string Save = Click(Save_Icon);
inline const std::string Close_Box = "answer yes\nclose\n";
inline const std::string End_With_Save = Click(End_Icon) + Click(End_Ok);
inline const std::string End_Without_Save = Click(End_Icon) + Click(End_Without_Saving) + Click(End_Ok);

// The report's line of F_t,Ed.
inline std::string Tension_Line(const std::string& kN) {
    return "Bemessungswert der einwirkenden Zugkraft je Schraube F╬\\t,Ed╬r = " + kN + " kN";
}

// The files of the folder whose names hold the part.
inline std::vector<std::string> Files_Named(const std::string& folder, const std::string& part) {
    std::vector<std::string> names;
    for (const std::filesystem::directory_entry& e : std::filesystem::directory_iterator(folder))
        if (Has(e.path().filename().string(), part)) names.push_back(e.path().filename().string());
    return names;
}

// The test process as the window that edits the position: the first byte of the mark file locked for
// its open file, with the holder's text in it.
struct Held_Mark {
    int fd = -1;
    Held_Mark(const std::string& path, const std::string& holder) {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_len = 1;
        EXPECT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0);
        EXPECT_EQ(write(fd, holder.data(), holder.size()), static_cast<ssize_t>(holder.size()));
    }
    Held_Mark(const Held_Mark&) = delete;
    Held_Mark& operator=(const Held_Mark&) = delete;
    ~Held_Mark() { close(fd); }
};
