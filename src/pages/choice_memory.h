// What the window keeps when the user switches a choice that decides which fields a connection has
// (fastener kind, weld type, weld method, T-stub location and bolts per row, given effective
// lengths, the edition of the rules, the uniform steel, a bolt size without a preloadable set ...).
//
// The fields are grouped; each group says, from the state of the record, whether its fields are
// there and what they mean (a plate 2 is a steel plate for a bolt and the concrete member for an
// anchor bolt). When an edit changes that:
// - the values the fields held are kept for their meaning;
// - fields that go away take what they held while they were absent before, or else the value the
//   checks expect of absent fields (a clear), or are left;
// - fields that come back, or come with another meaning, take the values kept for that meaning, or
//   the defaults of a new position where none are kept.
// So looking at another choice and coming back changes nothing, and one record's text never lands
// in a field of another meaning. Fields that mean the same under both choices keep what the user
// entered. No group keeps a load: every value of the tables of loads (checks/load_table.h, the
// T-stub's row forces included) stands after a switch as the person left it, whatever is chosen; a
// load that the new choice gives to no check stays, and the checks leave the result open naming it. Beyond the groups, a few fields follow the field they mirror when the user edits it (the
// eye bars' e1,2 and e2,2 of a pin with geometric requirements, the plate lengths of the four-bolt
// models, the single pair of own strengths for every thickness band), and a load typed into a weld's
// form gives the weld its load in that form (Weld_Connection::given_form), which no switch changes.
//
// The window captures the records before each edit and applies the memory right after it, before
// the page is built again; a load of the input file forgets everything kept.
#pragma once

#include "app/connection_record.h"
#include "pages/page_edit_flags.h"

// The records of the four connection types as the window holds them, with the editing variables and the
// switches of the connection record that decide fields.
struct Page_Record_State {
    int code_edition = 0;
    int uniform_steel = 0;
    Bolt_Connection bolted{};
    Weld_Connection welded{};
    T_Stub_Tension tension{};
    T_Stub_Compression compression{};
    Page_Edit_Flags_Record flags{};
};

Page_Record_State Capture_Page_Records(const Connection_Record& record);

// After an edit of the record (captured as `before`): the groups whose presence or meaning changed
// keep, clear and give back their fields, repeated while a given-back field changes another group
// (the edition gives back an anchor bolt, whose fields then come back); then the mirrored fields.
// Result: 1 when a field other than the edited one was changed; the list positions of the material
// and fastener parts are then taken afresh from the record at the next draw.
int Apply_Choice_Memory(const Page_Record_State& before, Connection_Record& record);

// Forgets every kept value (after a load of the input file).
void Forget_Choice_Memory();
