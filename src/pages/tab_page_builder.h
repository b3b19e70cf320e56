// The tab pages of the four connection types and what their forms share: the course of a page
// (inactive notice, heading, form), the records of the active pages prepared as the checks see them
// after a load and an edit, the coded fields of the whole connection record after a load and an
// edit, the enabled groups of the forms and the utilisation display.
#pragma once

#include "app/connection_record.h"
#include "checks/check_summary.h"
#include "pages/input_part_rows.h"

enum Connection_Page : int {
    Page_Bolted = 0,
    Page_Welded = 1,
    Page_T_Stub_Tension = 2,
    Page_T_Stub_Compression = 3,
};

// Builds the tab of one connection type of the record into the view area whose left edge is x, top
// y0 and right edge right: y = y0 + 20, counters and pool reset; an inactive type shows only the
// inactive notice; otherwise heading and the form with (x + 10, &y, 22, 18, right - x - 40, 1).
// Drawing only reads the record: it shows the record as Prepare_Page_Records left it.
// Result: the y below the page.
int Draw_Connection_Page(Connection_Record* record, Connection_Page page, int area, int x, int y0, int right);

// The record of every active connection type as the checks see it, before its page is shown: the
// two context words given, the input check run silently (it derives fields and corrects what the
// options rule out; its result is not used here), and the coded fields shown as the check left them
// (Show_..._Choices). The window calls it after a load and after every edit, where the choices are
// made, so that showing a page never changes what is saved or computed.
void Prepare_Page_Records(Connection_Record* record);

// The Show (or Apply) of the coded fields of bolted, welded and T-stub in tension, in that order
// (pages/connection_forms.h); the T-stub in compression has none.
void Show_Connection_Choices(Connection_Record* record);
void Apply_Connection_Choices(Connection_Record* record);
// After an edit on the page: its coded fields written back to its record (Apply_..._Choices), and
// the derived fields of the other records brought up to date (the fasteners derived, the weld
// checked silently), so that the record is as the pages show it.
void Apply_Page_Choices(Connection_Record* record, Connection_Page page);
// Registers with the frame what follows every load of the window road: the editing variables
// re-seeded, the kept choices forgotten, the coded fields shown and applied. The window road calls it
// once before it loads the input file.
void Install_Page_Load_Hook();

// A new group of a form's widgets: the next slot of the field activity pool holding 1 when the form
// is editable and the condition holds, else 0. Result: the slot, the group's enabled flag.
int* Take_Group_Slot(int editable, bool condition);

// Label and unit colours of a form's group: black and grey 160 while it may be edited, all grey 130
// otherwise (the input parts grey their read-only rows lighter).
Part_Colours Colours_Of_Group(const int* slot);

// The utilisation display: "U      =" at x_u with the subscript "max" at x_max, 2 px lower, and the
// value text at x_value, all in the colour of the verdict. The caller writes "maximale Ausnutzung".
void Draw_Utilisation(int area, int x_u, int x_max, int x_value, int y, double U_max, Verdict verdict);
// The value text and its colour (palette index) for a utilisation U by the rule of the report's
// lines (report/utilisation_rule.h, a value just above 1 counts as 1): "%.3lf" and "  ≤ 1  ok" in
// green from 0.01 up to 1, "< 0.01  ≤ 1  ok" in green above 0 and below 0.01, "%.3lf  > 1  nicht ok
// !!" in red for a failing value up to 999.9, "> 999.9  > 1  nicht ok !!" in red above that; "XXXXXX"
// in grey 130 for 0 (nothing computed) and below (-1: not determinable).
struct Utilisation_Text {
    char text[48];
    int colour;
};
Utilisation_Text Format_Utilisation(double U);
// The same for a connection's U_max beside its verdict, decided where its report's is (the checks'
// ..._Verdict), so that the page says what the report says: a verified connection its utilisation,
// without one (0 or below) its lines' 0, "0.000  ≤ 1  ok" in green, as its report says "Nachweis
// erbracht" of a connection without loads; one not met its failing utilisation, or beside a
// utilisation that passes or none (an input error, a condition not met) "%.3lf  nicht ok !!" or
// "XXXXXX  nicht ok !!" in red; an open or not determinable one "XXXXXX" in grey 130 (the page says
// why beside it).
Utilisation_Text Format_Utilisation(double U_max, Verdict verdict);

// The result line of a check that a form shows read only, at baseline y: its resistance R (N) as the
// formula "<symbol><index> = %.2lf kN" at x in black, and its utilisation U as "U =" at x_u with the
// text of Format_Utilisation at x_value, in the colour of its verdict (no utilisation shown for U
// at 0: no loads); "<symbol><index> nicht ermittelbar" in red for a negative R or U, "<symbol><index>
// = 0: Nachweis wird nicht geführt" in brown for R at 0. A check that governs U_max says so under its
// utilisation, "maßgebend für U_max". Result: the pitch to the next row (the row pitch, or more for
// the note).
int Draw_Check_Result(int area, int x, int x_u, int x_value, int y, int row_pitch, const char* symbol,
                      const char* index, double R, double U, bool governs);
