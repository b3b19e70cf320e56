// The five pages of the main window as the window builds them for each shipped example on its
// 1024 x 768 screen: nothing that the page places runs into anything else (the words of texts, the
// fields, check boxes and lists, the sketches' frames, pictures and rules), and every page fits
// the window's width; characters typed on any check box or radio button of a page reach no name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/connection_record.h"
#include "app/example_positions.h"
#include "frame/code_edition.h"
#include "gui/view_area_events.h"
#include "gui/view_area_items.h"
#include "gui/view_areas.h"
#include "pages/main_window.h"
#include "pages/page_edit_flags.h"
#include "pages/tab_page_builder.h"
#include "platform/host/host_headless.h"
#include "platform/host/host_library.h"
#include "sketches/screen_palette.h"
#include "sketches/screen_sketch_frame.h"
#include "page_choices.h"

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
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        // The main window's view area and its record as loaded and computed, as the window holds it.
        area = Open_Main_Window_Page();
        Install_Page_Load_Hook();
        Connection.print.remarks = nullptr;
    }
    void Load(const Example_Position& example) {
        Init_Connection_Record(&Connection);
        Page_Edit_Flags = Page_Edit_Flags_Record{};
        example.setup(Connection);
        Show_Connection_Choices(&Connection);   // as a load leaves it
    Apply_Connection_Choices(&Connection);
        Refresh_After_Edit();
    }
    void TearDown() override {
        Set_Input_Load_Hook(nullptr);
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

// What a variant of a page changes in the loaded record (stored form): every option that changes the
// rows a tab shows.
struct Page_Variant {
    int tab;
    const char* name;
    void (*change)(Connection_Record& R);
};

void Bolt_Kind(Connection_Record& R, int kind) {
    R.bolted.fastener.type = kind;
    R.bolted.Shear_Category = Shear_Category_A;
    R.bolted.Tension_Category = Tension_Category_D;
}

const Page_Variant Page_Variants[] = {
    {1, "ohne Nachweis", [](Connection_Record& R) { R.verification = 0; }},
    {1, "einheitliche Stahlsorte", [](Connection_Record& R) { R.uniform_steel = 1; }},
    {1, "einheitliche Stahlsorte, Vorgabe", [](Connection_Record& R) {
         R.uniform_steel = 1;
         R.uniform_material.own_values = 1;
     }},
    {1, "einheitliches Flacherzeugnis, Vorgabe", [](Connection_Record& R) {
         R.uniform_steel = 1;
         R.uniform_material.grade = 40;
         R.uniform_material.own_values = 1;
     }},
    {1, "Ausgabe 2010, eigene Beiwerte", [](Connection_Record& R) {
         R.Code_Edition = Code_Edition_2010;
         R.factors.use_annex = 0;
     }},

    {2, "ohne Nachweis", [](Connection_Record& R) { R.verification = 0; }},
    {2, "Ausgabe 2010", [](Connection_Record& R) { R.Code_Edition = Code_Edition_2010; }},
    {2, "normale Schlüsselweite, Senkschraube", [](Connection_Record& R) {
         R.bolted.fastener.large_width = 0;
         R.bolted.fastener.countersunk = 1;
         R.bolted.fastener.t_ks = 3;
         R.bolted.Tension_Category = Tension_Category_D;
     }},
    {2, "Senkschraube, Ausgabe 2010", [](Connection_Record& R) {
         R.Code_Edition = Code_Edition_2010;
         R.bolted.fastener.large_width = 0;
         R.bolted.fastener.countersunk = 1;
         R.bolted.Tension_Category = Tension_Category_D;
     }},
    {2, "Festigkeitsklasse 4.6, große Schlüsselweite", [](Connection_Record& R) {
         R.bolted.fastener.class_index = Bolt_Class_4_6;
         R.bolted.Tension_Category = Tension_Category_D;
     }},
    {2, "Passschraube", [](Connection_Record& R) { R.bolted.fastener.fitted = 1; }},
    {2, "Bohrloch mit Gewinde", [](Connection_Record& R) {
         R.bolted.fastener.tapped_hole = 1;
         R.bolted.fastener.l_e = 12;
     }},
    {2, "Kategorie B, gleitfest", [](Connection_Record& R) {
         R.bolted.Shear_Category = Shear_Category_B;
         R.bolted.fastener.slip_resistant = 1;
     }},
    {2, "Kategorie C", [](Connection_Record& R) {
         R.bolted.Shear_Category = Shear_Category_C;
         R.bolted.fastener.slip_resistant = 1;
         R.bolted.A_net = 1500;
     }},
    {2, "ohne Scherkategorie", [](Connection_Record& R) { R.bolted.Shear_Category = Shear_Category_None; }},
    {2, "übergroßes Loch", [](Connection_Record& R) { R.bolted.fastener.hole_type = Hole_Oversize; }},
    {2, "großes Langloch", [](Connection_Record& R) { R.bolted.fastener.hole_type = Hole_Long_Slot_Parallel; }},
    {2, "Schraubengröße vorgegeben, Festigkeit vorgegeben", [](Connection_Record& R) {
         R.bolted.fastener.non_standard_size = 1;
         R.bolted.fastener.own_strengths = 1;
     }},
    {2, "M12 normale Schlüsselweite", [](Connection_Record& R) {
         R.bolted.fastener.size_index = Bolt_Size_M12;
         R.bolted.fastener.large_width = 0;
         R.bolted.Tension_Category = Tension_Category_D;
     }},
    {2, "langer Anschluss, Futterblech", [](Connection_Record& R) {
         R.bolted.L_j = 600;
         R.bolted.packing = 1;
         R.bolted.t_p = 4;
     }},
    {2, "Niet", [](Connection_Record& R) { Bolt_Kind(R, Fastener_Rivet); }},
    {2, "Niet aus Stahlsorte, Senkniet", [](Connection_Record& R) {
         Bolt_Kind(R, Fastener_Rivet);
         R.bolted.fastener.material_index = Fastener_Material_Steel_Grade;
         R.bolted.fastener.countersunk = 1;
     }},
    {2, "Injektionsschraube", [](Connection_Record& R) { Bolt_Kind(R, Fastener_Injection_Bolt); }},
    {2, "Bolzen", [](Connection_Record& R) { Bolt_Kind(R, Fastener_Pin); }},
    {2, "Bolzen austauschbar, Möglichkeit B", [](Connection_Record& R) {
         Bolt_Kind(R, Fastener_Pin);
         R.bolted.fastener.replaceable = 1;
         R.bolted.fastener.material_index = Fastener_Material_Steel_Grade;
         R.bolted.pin_geometry = 2;
     }},
    {2, "Ankerschraube", [](Connection_Record& R) { Bolt_Kind(R, Fastener_Anchor_Bolt); }},
    {2, "Ankerschraube mit Ankerplatte und Mörtelschicht", [](Connection_Record& R) {
         Bolt_Kind(R, Fastener_Anchor_Bolt);
         R.bolted.fastener.anchorage = Anchorage_Anchor_Plate;
         R.bolted.fastener.material_index = Fastener_Material_Bolt_Class;
         R.bolted.fastener.class_index = Bolt_Class_8_8;
         R.bolted.packing = 1;
         R.bolted.t_p = 30;
     }},
    {2, "Ankerschraube aus Stahlsorte", [](Connection_Record& R) {
         Bolt_Kind(R, Fastener_Anchor_Bolt);
         R.bolted.fastener.material_index = Fastener_Material_Steel_Grade;
     }},

    {3, "ohne Nachweis", [](Connection_Record& R) { R.verification = 0; }},
    {3, "Kräfte in der Naht, vereinfacht", [](Connection_Record& R) { R.welded.force_mode = Weld_Line_Forces; }},
    {3, "Kräfte in der Naht, richtungsbezogen", [](Connection_Record& R) {
         R.welded.force_mode = Weld_Line_Forces;
         R.welded.flags |= Weld_Flag_Directional;
     }},
    {3, "Spannungen, einseitig", [](Connection_Record& R) {
         R.welded.force_mode = Weld_Stresses;
         R.welded.flags |= Weld_Flag_Directional;
         R.welded.side = Weld_One_Sided_Left;
     }},
    {3, "ohne Nahtlänge", [](Connection_Record& R) { R.welded.weld.l_w = 0; }},
    {3, "Futterblech, Schweißzusatz vorgegeben", [](Connection_Record& R) {
         R.welded.packing = 1;
         R.welded.t_p = 4;
         R.welded.weld.high_strength_filler = 1;
         R.welded.weld.own_strength = 1;
     }},
    {3, "Stumpfnaht durchgeschweißt", [](Connection_Record& R) {
         R.welded.weld.type = Weld_Butt;
         R.welded.weld.full_penetration = 1;
     }},
    {3, "Stumpfnaht nicht durchgeschweißt", [](Connection_Record& R) { R.welded.weld.type = Weld_Butt; }},
    {3, "Schlitznaht", [](Connection_Record& R) {
         R.welded.weld.type = Weld_Slot;
         R.welded.side = Weld_One_Sided_Left;
     }},
    {3, "Lochschweißung", [](Connection_Record& R) {
         R.welded.weld.type = Weld_Plug;
         R.welded.side = Weld_One_Sided_Left;
     }},
    {3, "Lochschweißung ohne Nachweis", [](Connection_Record& R) {
         R.welded.weld.type = Weld_Plug;
         R.verification = 0;
     }},

    {4, "ohne Nachweis", [](Connection_Record& R) { R.verification = 0; }},
    {4, "Verstärkung", [](Connection_Record& R) {
         R.tension.backing_plate = 1;
         R.tension.t_bp = 10;
     }},
    {4, "innere Reihe neben einer Steife", [](Connection_Record& R) {
         R.tension.inner_row = 1;
         R.tension.row_next_to_stiffener = 1;
     }},
    {4, "drei Reihen", [](Connection_Record& R) {
         R.tension.row_count = 3;
         R.tension.single_row = 0;
         R.tension.p = 80;
     }},
    {4, "Stirnblech, äußere Reihe am freien Zugrand", [](Connection_Record& R) {
         R.tension.location = T_Stub_End_Plate;
         R.tension.row_at_free_edge = 1;
     }},
    {4, "Stirnblech, Ausgabe 2010", [](Connection_Record& R) {
         R.Code_Edition = Code_Edition_2010;
         R.tension.location = T_Stub_End_Plate;
     }},
    {4, "Stirnblech, vier Schrauben, Dissertation, IH2", [](Connection_Record& R) {
         R.tension.location = T_Stub_End_Plate;
         R.tension.bolts_per_row = 4;
         R.tension.four_bolt_method = Four_Bolt_Dissertation;
         R.tension.inner_row = 1;
         R.tension.row_next_to_stiffener = 1;
         R.tension.ih2_connection = 1;
         R.tension.flange.l = 400;
         R.tension.web.t = 15;
         R.tension.web.l = 300;
     }},
    {4, "Stirnblech, vier Schrauben, Handbuch, zwei Reihen", [](Connection_Record& R) {
         R.tension.location = T_Stub_End_Plate;
         R.tension.bolts_per_row = 4;
         R.tension.row_count = 2;
         R.tension.p = 90;
         R.tension.flange.l = 400;
         R.tension.web.t = 15;
     }},
    {4, "Überstand mit Steife, L-Stummel", [](Connection_Record& R) {
         R.tension.location = T_Stub_Extension;
         R.tension.extension_stiffener = 1;
         R.tension.l_stub = 1;
     }},
    {4, "Überstand, Ausgabe 2010", [](Connection_Record& R) {
         R.Code_Edition = Code_Edition_2010;
         R.tension.location = T_Stub_Extension;
     }},
    {4, "Überstand, vier Schrauben", [](Connection_Record& R) {
         R.tension.location = T_Stub_Extension;
         R.tension.bolts_per_row = 4;
         R.tension.four_bolt_method = Four_Bolt_Dissertation;
         R.tension.flange.l = 400;
         R.tension.web.t = 15;
         R.tension.web.l = 300;
     }},
    {4, "wirksame Längen vorgegeben", [](Connection_Record& R) {
         R.tension.lengths_given = 1;
         R.tension.sum_l_eff_1 = 150;
         R.tension.sum_l_eff_2 = 180;
     }},

    {5, "ohne Nachweis", [](Connection_Record& R) { R.verification = 0; }},
    {5, "T-Stummelflansch", [](Connection_Record& R) { R.compression.c2 = 40; }},
    {5, "Beton vorgegeben", [](Connection_Record& R) { R.compression.concrete.own_values = 1; }},
};

// The example with the variant's change, as the window holds it; false when the
// variant's tab shows a connection that the example does not have.
bool Load_Variant(const Example_Position& example, const Page_Variant& v) {
    Init_Connection_Record(&Connection);
    Page_Edit_Flags = Page_Edit_Flags_Record{};
    example.setup(Connection);
    const int active[] = {1, Connection.bolted_active, Connection.welded_active, Connection.tension_active,
                          Connection.compression_active};
    if (!active[v.tab - 1]) return false;
    v.change(Connection);
    Show_Connection_Choices(&Connection);   // as a load leaves it
    Apply_Connection_Choices(&Connection);
    Refresh_After_Edit();
    return true;
}

// Every option that changes a tab's rows, on every example whose connection the tab shows.
TEST_F(MainWindowLayout, EveryOptionThatChangesRowsKeepsThePageClear) {
    int visible_width = 0, visible_height = 0;
    Inquire_View_Area_Size(area, &visible_width, &visible_height);
    int drawn = 0;
    for (const Example_Position& example : Example_Positions)
        for (const Page_Variant& v : Page_Variants) {
            SCOPED_TRACE(std::string(example.id) + " tab " + std::to_string(v.tab) + ": " + v.name);
            if (!Load_Variant(example, v)) continue;
            Clear_View_Area(area);
            Sketch_Height = 500;
            Draw_Main_Window_Page(v.tab, area, 0, 0, 1023, 767);
            ++drawn;
            const std::vector<Box> boxes = Boxes_Of(Scrollable_View_Areas[static_cast<std::size_t>(area)].items);
            for (std::size_t i = 0; i < boxes.size(); ++i)
                for (std::size_t j = i + 1; j < boxes.size(); ++j)
                    if (!(boxes[i].rule && boxes[j].rule)) {
                        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << Describe(boxes[i]) << " and " << Describe(boxes[j]);
                    }
            int content_width = 0, content_height = 0;
            Get_View_Area_Content_Size(area, &content_width, &content_height);
            EXPECT_LE(content_width, visible_width);
        }
    EXPECT_GT(drawn, static_cast<int>(std::size(Page_Variants)));
}

// The radio buttons of a page by the int they set: each one's own value and place.
struct Radio_Place {
    int own, x, y;
    bool operator==(const Radio_Place&) const = default;
};
using Radio_Groups = std::vector<std::pair<int*, std::vector<Radio_Place>>>;
Radio_Groups Radios_Of(const std::vector<View_Area_Item>& items) {
    Radio_Groups groups;
    for (const View_Area_Item& it : items) {
        if (it.kind != View_Item_Kind::Radio_Button || !it.value) continue;
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.first == it.value; });
        if (g == groups.end()) g = groups.insert(groups.end(), {it.value, {}});
        g->second.push_back({it.state, it.x1, it.y1});
    }
    return groups;
}

// The places of a group's buttons from its first: what rows between them change.
std::string Describe(const std::vector<Radio_Place>& places) {
    std::string text;
    for (const Radio_Place& p : places)
        text += " " + std::to_string(p.own) + "@" + std::to_string(p.x - places[0].x) + "," + std::to_string(p.y - places[0].y);
    return text;
}

// Choosing a radio button of a group keeps every button of the group where it was from the others,
// whatever rows the choice adds or removes below one of them, so that the next click hits the button
// it aims at.
TEST_F(MainWindowLayout, RadioButtonsKeepTheirPlacesWhicheverOfTheirGroupIsChosen) {
    int groups_tried = 0;
    const auto draw = [&](int tab) {
        Clear_View_Area(area);
        Sketch_Height = 500;
        Draw_Main_Window_Page(tab, area, 0, 0, 1023, 767);
        return Radios_Of(Scrollable_View_Areas[static_cast<std::size_t>(area)].items);
    };
    for (const Example_Position& example : Example_Positions)
        for (const Page_Variant& v : Page_Variants) {
            SCOPED_TRACE(std::string(example.id) + " tab " + std::to_string(v.tab) + ": " + v.name);
            if (!Load_Variant(example, v)) continue;
            // Each choice from the page as drawn: a choice's own corrections (the page's input check)
            // must not carry over to the next.
            const Connection_Record drawn_record = Connection;
            const Page_Edit_Flags_Record drawn_flags = Page_Edit_Flags;
            for (const auto& [bound, places] : draw(v.tab)) {
                for (const Radio_Place& chosen : places) {
                    Connection = drawn_record;
                    Page_Edit_Flags = drawn_flags;
                    *bound = chosen.own;
                    const Radio_Groups after = draw(v.tab);
                    const auto g = std::find_if(after.begin(), after.end(), [&](const auto& group) { return group.first == bound; });
                    ASSERT_NE(g, after.end()) << "the group" << Describe(places) << " is gone after choosing " << chosen.own;
                    EXPECT_EQ(Describe(g->second), Describe(places)) << "choosing " << chosen.own;
                }
                Connection = drawn_record;
                Page_Edit_Flags = drawn_flags;
                ++groups_tried;
            }
        }
    EXPECT_GT(groups_tried, 50);
}

// Characters typed on a check box or radio button of any page, as a person types digits while a box
// has the keyboard: they go to the next number field of the box's block, or are refused with a note
// beside the box. They never change a text field (a name) and never go round the page's end into a
// field above the box.
class MainWindowKeys : public MainWindowLayout {
  protected:
    void SetUp() override {
        MainWindowLayout::SetUp();
        // The main window's page: driven by the keyboard, computed anew after every value.
        Set_View_Area_Keyboard(area, 1);
        Set_View_Area_Live_Fields(area, 1);
        Set_Prop_Sheet_Edit_Float_Auto_Mode();
    }
    Scrollable_View_Area& Page() { return Scrollable_View_Areas[static_cast<std::size_t>(area)]; }
    void Draw(int tab) {
        Clear_View_Area(area);
        Sketch_Height = 500;
        Draw_Main_Window_Page(tab, area, 0, 0, 1023, 767);
    }
    // The keys typed with the keyboard on the item bound to `bound` (a radio button by its own value),
    // each handled as the main window's page handles it. True when a note at the item refused `typed`.
    bool Type_On(const void* bound, int own, const std::string& typed) {
        Clear_View_Area_Notice(area);
        Set_View_Area_Focus(area, bound, own);
        Page().focus_move = 0;
        // Where the keys go is what counts here, not the painting.
        Set_View_Area_Activity(area, 0);
        bool refused = false;
        Run_Headless("type \"" + typed + "\"\nkey Tab\n", [&] {
            // A move by Tab waits for the page to be computed anew, which the main window does first.
            for (std::size_t k = 0; k < typed.size() + 2 && getkeymask() == 0 && !View_Area_Focus_Pending(area); ++k) {
                Handle_View_Area_Event(area);
                refused |= Page().notice_field == bound && Page().notice.find("\"" + typed + "\" verworfen") != std::string::npos;
            }
            return 0;
        });
        return refused;
    }
};

// What decides where a typed character goes on a page: its items' kinds, places, texts and activity.
std::string Page_Shape(const std::vector<View_Area_Item>& items) {
    std::string shape;
    for (const View_Area_Item& it : items)
        shape += std::to_string(static_cast<int>(it.kind)) + "," + std::to_string(it.x1) + "," + std::to_string(it.y1) + "," +
                 std::to_string(it.x2) + "," + std::to_string(it.y2) + "," + it.text + "," +
                 std::to_string(!it.enabled || *it.enabled) + ";";
    return shape;
}

// The texts of the page's text fields.
std::vector<std::string> Texts_Of(const std::vector<View_Area_Item>& items) {
    std::vector<std::string> texts;
    for (const View_Area_Item& it : items)
        if (it.kind == View_Item_Kind::Text_Field && it.buffer) texts.emplace_back(it.buffer);
    return texts;
}

TEST_F(MainWindowKeys, CharactersTypedOnABoxNeverReachANameNorGoRoundThePage) {
    int boxes = 0, refused = 0, taken = 0;
    std::vector<std::string> pages_seen;
    for (const Example_Position& example : Example_Positions)
        for (const Page_Variant& v : Page_Variants) {
            if (!Load_Variant(example, v)) continue;
            const Connection_Record drawn_record = Connection;
            const Page_Edit_Flags_Record drawn_flags = Page_Edit_Flags;
            Draw(v.tab);
            // A page laid out as one tried before routes every key alike.
            const std::string shape = Page_Shape(Page().items);
            if (std::find(pages_seen.begin(), pages_seen.end(), shape) != pages_seen.end()) continue;
            pages_seen.push_back(shape);
            struct Box_Item {
                const void* bound;
                int own;
                std::string label;
                int y;
            };
            std::vector<Box_Item> items;
            for (const View_Area_Item& it : Page().items)
                if ((it.kind == View_Item_Kind::Check_Box || it.kind == View_Item_Kind::Radio_Button) && it.value &&
                    (!it.enabled || *it.enabled))
                    items.push_back({it.value, it.kind == View_Item_Kind::Radio_Button ? it.state : 0, it.text, it.y1});
            const std::vector<std::string> texts = Texts_Of(Page().items);
            for (const Box_Item& box : items) {
                SCOPED_TRACE(std::string(example.id) + " tab " + std::to_string(v.tab) + ": " + v.name + ", \"" + box.label + "\"");
                const bool refusal = Type_On(box.bound, box.own, "80");
                ++boxes;
                EXPECT_EQ(Texts_Of(Page().items), texts) << "a typed digit reached a name";
                if (refusal) {
                    // A key held down on the box keeps its note to the last characters refused.
                    if (refused++ == 0) {
                        Type_On(box.bound, box.own, std::string(12, '7'));
                        EXPECT_EQ(Page().notice, "\"77777777\" verworfen: kein Zahlenfeld folgt in diesem Abschnitt");
                    }
                    continue;
                }
                // Taken by a number field, which keeps the keyboard while the page is computed anew: it
                // stands after the box, never above it round the page's end.
                ++taken;
                const auto field = std::find_if(Page().items.begin(), Page().items.end(),
                                                [&](const View_Area_Item& it) { return View_Item_Bound(it) == Page().focus; });
                ASSERT_NE(field, Page().items.end());
                EXPECT_EQ(field->kind, View_Item_Kind::Float_Field) << "taken by \"" << field->text << "\"";
                EXPECT_GE(field->y1, box.y) << "80 went round the page into the field on row " << field->y1;
                // The record as the page stood for the next box (its items point into it).
                Connection = drawn_record;
                Page_Edit_Flags = drawn_flags;
            }
            Connection = drawn_record;
            Page_Edit_Flags = drawn_flags;
        }
    EXPECT_GT(boxes, 300);
    EXPECT_GT(refused, 0);
    EXPECT_GT(taken, 0);
}

}  // namespace
