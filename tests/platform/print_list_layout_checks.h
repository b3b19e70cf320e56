// Checks of the viewer's kept layout that the layout tests of small print lists and of whole
// reports share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/printlist/print_list_renderer.h"

inline bool Is_Blank_Text(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// The first piece of every continuation line begins after a blank or a tab of its text line.
inline void Expect_Breaks_At_Blanks(const Print_List_Render_Result& r, const std::string& context) {
    for (const Placed_Line& l : r.lines) {
        if (!l.continuation || l.pieces.empty()) continue;
        const std::string& plain = r.sources[l.source - 1];
        const std::size_t at = l.pieces[0].offset;
        EXPECT_TRUE(at > 0 && plain[at - 1] == ' ') << context << ": line " << l.number << " begins inside \""
                                                    << plain << "\" before \"" << l.pieces[0].text << "\"";
    }
}
