// The five pages of the main window as the window builds them for each shipped example on its
// 1024 x 768 screen: nothing that the page places runs into anything else (the words of texts, the
// fields, check boxes and lists, the sketches' frames, pictures and rules), and every page fits
// the window's width.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/connection_record.h"
#include "frame/example_positions.h"
#include "gui/view_area_items.h"
#include "gui/view_areas.h"
#include "pages/main_window.h"
#include "pages/page_edit_flags.h"
#include "platform/host/host_library.h"
#include "sketches/screen_palette.h"
#include "sketches/screen_sketch_frame.h"

namespace {

struct Box {
    int x1, y1, x2, y2;
    std::string what;
    bool rule = false;   // a line: it may not run through anything, but lines may cross each other
};

bool Overlap(const Box& a, const Box& b) { return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2; }

// The glyph cells of a text's words in its font: a text may hold blanks for an index or a sign that
// another item places there.
void Add_Words(std::vector<Box>& boxes, int x, int y, const std::string& text, int font, bool bold) {
    Pop_RFont(font);
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos;) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        Text_Extent before{}, word{};
        pxQTxX(text.c_str(), static_cast<int>(at), x, y, &before);
        pxQTxX(text.c_str() + at, static_cast<int>(end - at), x + (before.right - before.left), y, &word);
        boxes.push_back({word.left, word.top, word.right - 1 + (bold ? 1 : 0), word.bottom - 1, text.substr(at, end - at)});
        at = text.find_first_not_of(' ', end);
    }
    Push_RFont();
}

int Width(const std::string& text, int font) {
    Pop_RFont(font);
    Text_Extent e{};
    pxQTxX(text.c_str(), static_cast<int>(text.size()), 0, 0, &e);
    Push_RFont();
    return e.right - e.left;
}

// What each item takes on the page, in content coordinates.
std::vector<Box> Boxes_Of(const std::vector<View_Area_Item>& items) {
    std::vector<Box> boxes;
    for (const View_Area_Item& it : items) {
        const int X = it.x1, Y = it.y1;
        switch (it.kind) {
            case View_Item_Kind::Text: Add_Words(boxes, X, Y, it.text, it.font, it.x2 == 1); break;
            case View_Item_Kind::Check_Box:
            case View_Item_Kind::Radio_Button:
                boxes.push_back({X - 20, Y - 10, X - 8, Y + 2, "box of " + it.text});
                if (it.has_text) Add_Words(boxes, X, Y, it.text, it.font, it.x2 == 1);
                break;
            case View_Item_Kind::Float_Field: {
                const int w = Width(Float_Field_Text(it), it.font);
                boxes.push_back({X - 7, Y - 13, X + w + (w & 1) + 7, Y + 5, "field " + Float_Field_Text(it)});
                break;
            }
            case View_Item_Kind::Text_Field:
                boxes.push_back({X - 7, Y - 13, X + it.y2 * (Width("X", it.font) + 1) + 7, Y + 5, "text field"});
                break;
            case View_Item_Kind::Choice_List:
                boxes.push_back({X - 7, Y - 13, X + it.state + (it.state & 1) + 25, Y + 5, "list"});
                break;
            case View_Item_Kind::Painter_Box: {
                const int h = Measure_Sketch_Height(it.painter, it.x1, it.y1, it.x2, it.y2, it.data);
                boxes.push_back({it.x1, it.y1, it.x2, it.y1 + h, "sketch"});
                break;
            }
            case View_Item_Kind::Bitmap: boxes.push_back({it.x1, it.y1, it.x2, it.y2, "picture " + it.text}); break;
            case View_Item_Kind::Line:
                boxes.push_back({std::min(it.x1, it.x2), std::min(it.y1, it.y2), std::max(it.x1, it.x2),
                                 std::max(it.y1, it.y2), "rule", true});
                break;
            default: break;
        }
    }
    return boxes;
}

std::string Describe(const Box& b) {
    return "\"" + b.what + "\" " + std::to_string(b.x1) + "," + std::to_string(b.y1) + "-" + std::to_string(b.x2) + "," +
           std::to_string(b.y2);
}

class MainWindowLayout : public testing::Test {
  protected:
    int area = -1;
    void SetUp() override {
        Release_All_View_Areas();
        Host_Open_Screen(1024, 768);
        Init_Prop_Sheets();
        Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 0, 1);
        Init_Screen_Palette();
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        // The main window's view area (src/pages/main_window.cpp) and its record as loaded and computed.
        area = Create_Scrollable_View_Area(9, 55, 1010, 755, 1, 1);
        Connection.print.remarks = nullptr;
    }
    void Load(const Example_Position& example) {
        Init_Connection_Record(&Connection);
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        example.setup(Connection);
        Unpack_Connection_Record(&Connection);
        Refresh_After_Edit();
    }
    void TearDown() override {
        Init_Connection_Record(&Connection);
        Release_All_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
};

TEST_F(MainWindowLayout, NothingOnAPageRunsIntoAnythingElseAndEveryPageFitsTheWindowsWidth) {
    int visible_width = 0, visible_height = 0;
    Inquire_View_Area_Size(area, &visible_width, &visible_height);
    for (int k = 0, tab = 1; k < 5; tab = tab == 5 ? (++k, 1) : tab + 1) {
        if (tab == 1) Load(Example_Positions[k]);
        SCOPED_TRACE(std::string(Example_Positions[k].id) + " tab " + std::to_string(tab));
        Clear_View_Area(area);
        Sketch_Height = 500;   // a sketch of another page, painted last, plays no part
        Draw_Main_Window_Page(tab, area, 0, 0, 1023, 767);
        const std::vector<Box> boxes = Boxes_Of(Scrollable_View_Areas[static_cast<std::size_t>(area)].items);
        EXPECT_FALSE(boxes.empty());   // an inactive type shows its note alone
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (!(boxes[i].rule && boxes[j].rule)) {
                    EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << Describe(boxes[i]) << " and " << Describe(boxes[j]);
                }
        int content_width = 0, content_height = 0;
        Get_View_Area_Content_Size(area, &content_width, &content_height);
        EXPECT_LE(content_width, visible_width);
    }
}

}  // namespace
