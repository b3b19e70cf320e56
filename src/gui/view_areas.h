// Scrollable view areas: every input page is one rectangle of a host sheet that shows a display
// list larger than itself, with optional sliders, painted by the program and scrolled by the host
// library. An area is known by its slot number, 0 to 19, everywhere.
//
// The page protocol of every caller: define the sheet, its buttons and an escape area over the form
// (with the mouse-move flag); create the view area over the same rectangle; activate the sheet;
// then loop: clear the area, add the page's items in display order, show the area, edit the sheet;
// at the end release the area and undefine the sheet.
//
// Every operation that takes an area number does nothing (and returns 0 where it returns a value)
// for a number outside 0 to 19 or a free slot, so a -1 from a 21st creation passes through safely.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "gui/view_area_item.h"
#include "platform/host/host_events.h"

constexpr int View_Area_Slots = 20;
constexpr int View_Area_Slider_Strip = 17;   // px taken from the rectangle for a slider
constexpr int Reserved_View_Area = 9999;     // handle of a slot reserved without a library area

// What a short key stores into the caller's int when pressed over the area.
struct View_Area_Key_Action {
    int value = 0;
    int* target = nullptr;
};

// One keyboard stop of a page: the caller's variable it edits (a radio button by its own value as
// well), and whether Enter, Down and Up stop at it (a field that takes typed values).
struct View_Area_Stop {
    const void* bound = nullptr;
    int own = 0;
    bool values = false;
    bool operator==(const View_Area_Stop&) const = default;
};

// Keys typed ahead across a re-layout. A person who types without looking types for the page as
// they last saw it: when an edit (or a switch on another page) builds the page with other stops,
// the keys that follow without a pause move a cursor through the stops shown before alongside the
// real keyboard, and a key that edits (a character, Backspace, Delete, Space or Enter on a box or
// list) acts only where both point at the same stop; elsewhere it is refused beside the item that
// has the keyboard. The run ends when a key taken after the re-layout (by the page or by a field's
// editor) begins a run of keys of its own (Host_Run_Began_At: after a pause of Host_Typing_Pause_Ms
// by the times the keys reached the host, or the first key after a click or after a box's answer),
// at a click into the area, or when the page has the stops shown before again; then the page as it
// stands is the one remembered.
struct View_Area_Typed_Ahead {
    int page = 0;                                          // Set_View_Area_Page
    std::map<int, std::vector<View_Area_Stop>> seen;       // of each page, as the person last had it
    std::vector<View_Area_Stop> shown;                     // of the page as last shown
    bool running = false;                                  // keys follow seen[page]
    long long keys_at_start = 0;                           // Host_Keys_Taken when the run began
    std::size_t cursor = static_cast<std::size_t>(-1);     // the stop of seen[page] they are at; -1: none
    long long keys_at_click = -1;                          // Host_Keys_Taken at the last click into the area
    // What the runs refused, said in one note beside the item of the last refusal (note_field, of radio
    // buttons the one of note_own): the values typed (a value's characters typed one after another),
    // and the keys without a sign. The note stands, and its keys are kept, until the person acts on it:
    // the Esc that reaches the page, or the item it stands at typed anew (a field's editor that takes
    // typed keys, a choice made on a list, box or radio button) after the run; a later run's refusals
    // join it. None of them is in the record: a save says them (View_Area_Refused_Keys).
    std::vector<std::string> refused;
    int keys_refused = 0;
    long long refused_at = -1;                             // Host_Keys_Taken at the last character refused
    const void* note_field = nullptr;
    int note_own = 0;
    std::string note;
};

struct Scrollable_View_Area {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;   // visible rectangle in sheet coordinates, sliders' strips taken off
    int background = 0;                   // colour index
    int frame = 1;
    int content_width = 0, content_height = 0;
    int origin_x = 0, origin_y = 0;       // content point shown at the top left corner
    int handle = -1;                      // library area; negative: free slot; 9999 reserved
    int vslider = 0, hslider = 0;         // slider handles, 0 when absent
    bool hslider_shown = true;            // the horizontal slider's strip below the area, else the area's
    int activity = 1;                     // 1 active: the area paints itself
    int key_return = 0;                   // any pending key ends the area's wait
    int right_click_return = 0;           // a right click ends it
    int* stop_flag = nullptr;             // the wait ends as soon as this int is nonzero
    int live_fields = 0;                  // Enter ends the editing: the caller recomputes the page
    // What the last editing of a float or text field refused or corrected, said beside that field (the
    // caller's double or text buffer) until the next click in the area; it outlives a rebuild of the page.
    // A note may stand at a list, check box or radio button as well (the caller's int; of radio buttons
    // the one of notice_own), which refused what was typed on it.
    const void* notice_field = nullptr;
    int notice_own = 0;
    std::string notice;
    // Keyboard navigation (Set_View_Area_Keyboard): the item that has the keyboard, known by the
    // caller's variable it edits (and a radio button's own value), so that it keeps the keyboard over
    // a rebuild of the page; null for none. focus_move: a move by Tab (1) or Shift+Tab (-1), or from
    // field to field by Enter, Down (2) or Up (-2), waiting
    // for the rebuilt page, which a live page computes first.
    int keyboard = 0;
    const void* focus = nullptr;
    int focus_own = 0;
    int focus_move = 0;
    // The items bound to values that the page's input error names (fields, lists, check boxes; of
    // radio buttons the chosen one): framed in red until the caller takes the marks away; they
    // outlive a rebuild of the page.
    std::vector<const void*> marked_fields;
    View_Area_Typed_Ahead typed_ahead;
    int wait_region_on = 0;               // the wait ends when the mouse leaves the region (content coordinates)
    int wait_x1 = 0, wait_y1 = 0, wait_x2 = 0, wait_y2 = 0;
    View_Area_Key_Action esc_action, enter_action, help_action;
    std::vector<View_Area_Item> items;    // the display list, in adding order; owned by the area
};

extern std::array<Scrollable_View_Area, View_Area_Slots> Scrollable_View_Areas;

// The host's short-key settings (UseSheetBreakShortKey, UseSheetOkShortKey, UseSheetHelpShortKey,
// UseSheetJumpShortKey), read once, at the first creation of an area.
struct Sheet_Short_Key_Settings_Record {
    int break_key = 0;   // Esc
    int ok_key = 0;      // Enter
    int help_key = 0;    // F1
    int jump = 0;        // widens the event mask only
};
extern Sheet_Short_Key_Settings_Record Sheet_Short_Key_Settings;

// Creates an area over the sheet rectangle with the sliders wanted: its slot, or -1 (with the
// message "maximale Anzahl Scrollable_View_Areas erreicht" on standard output) when all 20 are in use.
int Create_Scrollable_View_Area(int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
// Hands content size and origin to the library (reading the origin back), switches each slider on
// when the content is larger than the visible size and activates the area. A horizontal slider shows
// only while the content is wider than the area; otherwise it is hidden and the area reaches over
// its strip.
void Show_View_Area(int area);
// Empties the display list (freeing the area's own copies, never the caller's buffers or arrays)
// and zeroes the content size; reads the scroll origin back first while
// the activity is not 0, so a rebuilt page keeps its scroll position.
void Clear_View_Area(int area);
// Clears the area and frees its slot.
void Release_View_Area(int area);
// Stores the activity and passes it to the sliders and the library area; nothing when unchanged.
void Set_View_Area_Activity(int area, int value);
void Set_View_Area_Background(int area, int colour);
int Get_View_Area_Background(int area);   // -1 for a bad or free slot
void Set_View_Area_Frame(int area, int flag);
void Inquire_View_Area_Size(int area, int* width, int* height);   // visible x2 - x1, y2 - y1
// Scrolls so that the content rectangle becomes visible, in 10 steps of 30 ms; nothing when it is.
void Scroll_View_Area_To_Rectangle(int area, int x1, int y1, int x2, int y2);

// Draws the area: its frame, its background and its display list, shifted by the scroll origin and
// clipped to the screen rectangle x1..y2; then the notice on its field's row.
void Paint_View_Area(int origin_x, int origin_y, int x1, int y1, int x2, int y2, int area);
// The notice said at a float or text field (the caller's double or text buffer), or at a list, check
// box or radio button (the caller's int; of radio buttons the one whose own value is `own`): beside
// the field (a box or radio button with its label) within its column (between the vertical lines left and right of it, else the area's edges) and
// within the area, broken into lines where it is longer; at the first place that covers no other item
// of the area: right of the field, its unit and trailing text, starting on the field's row; under the
// field; over it; under or over its row moved sideways; further down or up in its column. Where none
// is free, the place that covers the fewest items, never the field itself or its label. Shown until
// the user moves on (the next field's edit, a click in the area, or the caller's Clear_View_Area_Notice
// for a command); an empty text takes it away.
// The note of the keys refused across a re-layout (View_Area_Typed_Ahead) stands beside the notice,
// the one placed first, the notice clear of it; neither covers another item's value (a field, a list,
// a box) where a place covers none.
void Set_View_Area_Notice(int area, const void* field, const std::string& text, int own = 0);
void Clear_View_Area_Notice(int area);
// The keys that a run typed ahead across a re-layout refused and whose note still stands, as its note
// names them ("\"120\", \"0\" und eine Taste"); empty when none stands. None of them is in the record.
std::string View_Area_Refused_Keys(int area);
// The screen rectangle x1, y1, x2, y2 that the float or text field bound to `field` takes as the area
// paints it (its frame), together with the notice said at it; false when the area holds no such field.
bool View_Area_Field_Box(int area, const void* field, int box[4]);
// The text a float field shows: its low text for a value below its low bound, else the value in the
// field's format. A text longer than the field's width (the format's text of 0.0) is shortened
// only to a form that reads back as the same number (the zeros ending the fraction dropped, then the
// exponent form such as 1.0e9, or 1e9 where only that fits), padded on the left to the width; when
// no such form fits, the whole text shows and the field widens.
std::string Float_Field_Text(const View_Area_Item& it);
// The right edge of the dotted frame of a field whose text, text_width px wide, starts at x: the white
// box under the text takes the width made even and 6 px on either side, the frame stands 1 px outside.
int Field_Frame_Right(int x, int text_width);
// 1-bit masks of up to 16 by 13 pixels, rows of 16 bits from the top, the leftmost pixel in the
// highest bit; a shorter mask leaves its last rows 0. Draw_Mask paints the set bits in the current
// colour over x1..x2, y1..y2.
using Mask_Rows = std::array<unsigned short, 13>;
void Draw_Mask(int x1, int y1, int x2, int y2, const Mask_Rows& rows);
// The arrow box at the right end of a drop-down field, pointing down.
inline constexpr Mask_Rows Drop_Down_Arrow = {0xFFF8, 0x8008, 0x8008, 0x8008, 0x8008, 0xBFE8, 0x9FC8,
                                              0x8F88, 0x8708, 0x8208, 0x8008, 0x8008, 0xFFF8};
// A frame dotted black and clear along the four edges of x1..x2, y1..y2, in the colour; the line
// style is solid again afterwards.
void Dotted_Frame(int x1, int y1, int x2, int y2, int colour);
// Draws frame 0 (disabled), 1 (normal), 2 (hover) or 3 (pressed) of a picture button whose top left
// corner stands at (X, Y) on the screen.
void Draw_Picture_Button_Frame(const View_Area_Item& it, int X, int Y, int frame);
// Draws row `row` of an image choice list (the bitmap's strip from y = row * row height, row width
// wide) with its top left corner at (x, y) on the screen, white transparent; nothing for a row
// outside the list.
void Draw_Image_Choice_Row(const View_Area_Item& it, int row, int x, int y);

// The block of a page that the content point (x, y) stands in: the part between the rules (line
// items) around it, the vertical rules that span its row and the horizontal rules that span its
// column; open (the limits of int) on a side without a rule. A page's blocks are its groups of
// input ("Anschlussbleche", "Nachweisparameter"): typed characters and notes stay within them.
struct View_Area_Block {
    int left, right, top, bottom;
    bool Holds(int x, int y) const { return x > left && x < right && y > top && y < bottom; }
};
View_Area_Block View_Area_Block_At(const Scrollable_View_Area& a, int x, int y);

// The caller's variable an item edits, by which the keyboard knows it over a rebuild of the page:
// a float field's double, a text field's buffer, the int of a list, check box or radio button; null
// for the other kinds.
const void* View_Item_Bound(const View_Area_Item& it);
// Whether the item has the area's keyboard (a radio button by its own value as well).
bool Has_View_Area_Focus(const Scrollable_View_Area& a, const View_Area_Item& it);
// A field, list, check box or radio button inactive for now by a choice of the page: its enabled
// flag is off and is a slot of the page's activity pool (sketches/screen_palette.h), which a choice
// turns on again. On a page with keyboard navigation it keeps its stop in the keyboard's order, so
// that the keys typed ahead for the items after it go where they were meant; what is typed on it is
// refused beside it. An item bound to another flag that is off (&Screen_Palette.Inactive: a stored
// value or a result shown read only) is no input and takes no keyboard.
bool View_Item_Held_In_Place(const View_Area_Item& it);

// The area of a number, null for a number outside the table or a free slot (the item adders).
Scrollable_View_Area* View_Area_Of(int area);

// The rest of the table's operations.
int Reserve_View_Area_Slot();
int Create_Reserved_View_Area(int slot, int x1, int y1, int x2, int y2, int horizontal_slider, int vertical_slider);
void Release_All_View_Areas();
void Reshape_View_Area(int area, int x1, int y1, int x2, int y2);   // screen coordinates
void Set_View_Area_Esc_Action(int area, int value, int* target);
void Set_View_Area_Enter_Action(int area, int value, int* target);
void Set_View_Area_Help_Action(int area, int value, int* target);
void Set_View_Area_Key_Return(int area, int flag);
void Set_View_Area_Right_Click_Return(int area, int flag);
void Set_View_Area_Stop_Flag(int area, int* flag);
// A page that is computed anew after every accepted value: Enter in a field accepts it and ends the
// editing there, so that the caller recomputes at once, instead of opening the next field.
void Set_View_Area_Live_Fields(int area, int flag);
void Set_View_Area_Wait_Region(int area, int x1, int y1, int x2, int y2);
// A page driven by the keyboard as well: its fields, lists, check boxes and radio buttons take the
// keyboard in the order of the display list (its reading order), the one that has it framed in blue
// (View_Area_Focus_Box); any key ends the area's wait (Handle_View_Area_Key takes it).
void Set_View_Area_Keyboard(int area, int flag);
// The page the caller builds into the area next (a tab page rebuilt into the same area after an
// edit and after a tab change): the keyboard stops of each page are remembered apart, so that keys
// typed ahead across a re-layout follow the stops the page showed before (View_Area_Typed_Ahead).
// 0 until set; a run of keys typed ahead on the page left ends.
void Set_View_Area_Page(int area, int page);
// Notes the stops of the page just built (Show_View_Area does): where they differ from those the
// person last had and a key was taken since the last click into the area (the edit or the tab change
// came by keyboard), the keys that follow without a pause are typed ahead for the page shown before;
// where they agree again, the run ends.
void Note_View_Area_Stops(int area);
// The items bound to values that the page's input error names, framed in red; none takes the marks
// away. A value the area does not show is left out.
void Set_View_Area_Marked_Fields(int area, const std::vector<const void*>& fields);
// Gives the keyboard to the item bound to `bound` (a radio button by its own value as well), as Tab
// would, and frames it; on an area without keyboard navigation the caller moves it (a dialog that
// takes its keys itself).
void Set_View_Area_Focus(int area, const void* bound, int own);
// Fractions 0 to 1 of the scroll range (content less visible size, at least 0) on the axes with a
// slider; a negative fraction leaves its axis.
void Set_View_Area_Scroll_Fractions(int area, double fx, double fy);
void Get_View_Area_Scroll_Fractions(int area, double* fx, double* fy);
// Moves the origin by the steps on the axes with a slider, held within the scroll range; the steps
// come back as far as the origin moved (0 on an axis without a slider).
void Scroll_View_Area_By(int area, int* dx, int* dy);
void Get_View_Area_Scroll_Origin(int area, int* x, int* y);   // as the library reports it
void Refresh_View_Area_Scroll_Origin(int area);
void Get_View_Area_Screen_Origin(int area, int* x, int* y);   // x1, y1 plus the sheet's displacement
void Get_View_Area_Content_Size(int area, int* width, int* height);

// Every area freed with its items, the short keys not yet read, as at process start.
void Reset_View_Area_State();
