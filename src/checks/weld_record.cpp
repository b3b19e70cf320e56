#include "checks/weld_record.h"

#include <cmath>
#include <utility>

#include "annex/annex_record.h"
#include "checks/record_field_tables.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Compare_Tolerance = 0.01;   // mm and N/mm², as the plates compare
constexpr double Strength_Tolerance = 0.001;   // N/mm²; a strength this close to a table row's is that row's

bool Near(double x, double y) { return std::fabs(x - y) <= Compare_Tolerance; }

constexpr int Known_Flags = Weld_Flag_No_Detailing | Weld_Flag_Directional | Weld_Flag_Skip_Checks |
                            Weld_Flag_Eccentricity | Weld_Flag_No_Marks;

constexpr int Filler_Rows = static_cast<int>(Filler_Metal_Table.size());

// The weld sub-block: its first line (the seventh value has no field), the filler line of version 3.
// A block of version 2 leaves the filler fields of the record.
constexpr Field_Row<Weld> Weld_Block_Fields[] = {
    Int_Field("type", &Weld::type, Weld_Fillet, Weld_Plug),
    Real_Field("a", &Weld::a),
    Real_Field("d", &Weld::d),
    Real_Field("l", &Weld::l),
    Switch_Field("full_penetration", &Weld::full_penetration),
    Place_Field<Weld>("reserved"),
    Real_Field("theta", &Weld::theta),
    Real_Field("l_w", &Weld::l_w, 1),
    Switch_Field("full_length", &Weld::full_length, 1),
    Real_Field("e", &Weld::e, 2),
    Line_End<Weld>(),
    Kept_When_Absent(Switch_Field("high_strength_filler", &Weld::high_strength_filler, 3)),
    Kept_When_Absent(Int_Field("filler_index", &Weld::filler_index, 0, Filler_Rows - 1, 3)),
    Kept_When_Absent(Switch_Field("own_strength", &Weld::own_strength, 3)),
    Kept_When_Absent(Real_Field("f_u_FM", &Weld::f_u_FM, 3)),
    Line_End<Weld>(3),
};

}   // namespace

Weld* Init_Weld(Weld* weld) {
    if (!weld) return nullptr;
    *weld = Weld{};
    weld->theta = 90.0;
    return weld;
}

void Copy_Weld(const Weld* source, Weld* target) {
    if (!target) return;
    Init_Weld(target);
    if (source) *target = *source;
}

int Compare_Weld(const Weld* a, const Weld* b) {
    if (!a || !b) return 0;
    const bool switches = a->type == b->type && a->full_penetration == b->full_penetration &&
                          a->full_length == b->full_length && a->high_strength_filler == b->high_strength_filler &&
                          a->filler_index == b->filler_index && a->own_strength == b->own_strength;
    const bool values = Near(a->a, b->a) && Near(a->e, b->e) && Near(a->l_w, b->l_w) && Near(a->theta, b->theta) &&
                        Near(a->d, b->d) && Near(a->l, b->l) && Near(a->f_u_FM, b->f_u_FM);
    return switches && values ? 1 : 0;
}

std::span<const Field_Row<Weld>> Weld_Block_Field_Table() { return Weld_Block_Fields; }

int Write_Weld(FILE* stream, const Weld* weld) {
    if (!stream || !weld) return 1;
    if (Print_To_Stream(stream, " %d\n", Weld_Block_Version) < 0) return 1;
    return Write_Fields<Weld>(stream, Weld_Block_Fields, *weld);
}

int Read_Weld(Text_Cursor& c, Weld* weld) {
    if (!weld) return 1;
    int version = 0;
    if (!Read_Block_Version(c, version, Weld_Block_Version)) return 1;
    return Read_Fields<Weld>(c, Weld_Block_Fields, *weld, version);
}

const char* Get_Filler_Metal_Name(int index) {
    static char name[8];
    name[0] = '\0';
    if (index >= 0 && index < static_cast<int>(Filler_Metal_Table.size())) {
        const std::string_view n = Filler_Metal_Table[index].name;
        const std::size_t k = n.copy(name, sizeof name - 1);
        name[k] = '\0';
    }
    return name;
}

double Get_Filler_Metal_Strength(int own_strength, int index, double own_value) {
    if (own_strength || index < 0 || index >= static_cast<int>(Filler_Metal_Table.size())) return own_value;
    return Filler_Metal_Table[index].f_u;
}

double Get_Filler_Metal_Beta_W(int own_strength, int index, double f_u_FM) {
    if (!own_strength && index >= 0 && index < static_cast<int>(Filler_Metal_Table.size()))
        return Filler_Metal_Table[index].beta_w;
    // An own strength takes the row of the next stronger table filler.
    for (std::size_t k = 0; k + 1 < Filler_Metal_Table.size(); ++k)
        if (f_u_FM < Filler_Metal_Table[k].f_u + Strength_Tolerance) return Filler_Metal_Table[k].beta_w;
    return Filler_Metal_Table.back().beta_w;
}

void Init_Weld_Connection(Weld_Connection* connection) {
    if (!connection) return;
    Weld_Connection& c = *connection;
    Init_Weld(&c.weld);
    Init_Plate(&c.plate1);
    Init_Plate(&c.plate2);
    c.side = c.packing = c.flags = c.force_mode = 0;
    c.t_p = 0.0;
    c.N_Ed = c.M_par_Ed = c.M_perp_Ed = c.V_par_Ed = c.V_perp_Ed = 0.0;
    c.F_sigma_perp = c.F_tau_perp = c.F_tau_par = 0.0;
    c.sigma_perp = c.tau_perp = c.tau_par = 0.0;
    c.F_w_Ed = c.sigma_w_Ed = 0.0;
    c.reserved_int = 0;
    c.reserved_double = 0.0;
    c.given_form = Weld_Form_Unknown;
    c.also_given = 0;
    c.context = Check_Context{};
    c.l_eff = 0.0;
}

void Default_Weld(Weld* weld) {
    if (!weld) return;
    Init_Weld(weld);
    weld->type = Weld_Fillet;
    weld->a = 4.0;
    weld->l_w = 130.0;
    weld->theta = 90.0;
    weld->full_length = 1;
    weld->f_u_FM = Filler_Metal_Table[0].f_u;   // the preset filler G42
}

void Default_Weld_Connection(Weld_Connection* connection) {
    if (!connection) return;
    Weld_Connection& c = *connection;
    Init_Weld_Connection(&c);
    Default_Weld(&c.weld);
    c.side = Weld_Two_Sided;
    c.flags = Weld_Flag_Directional | Weld_Flag_Eccentricity;
    c.force_mode = Weld_Section_Forces;
    c.plate1.t = 10.0;
    c.plate2.t = 16.0;
}

void Copy_Weld_Connection(const Weld_Connection* source, Weld_Connection* target) {
    if (!target) return;
    if (!source) {
        Init_Weld_Connection(target);
        return;
    }
    // The whole record, so that every input field travels; the context and l_eff start cleared as
    // after Init_Weld_Connection, and the target keeps the results of its own last run.
    Weld_Connection copy = *source;
    copy.context = Check_Context{};
    copy.l_eff = 0.0;
    copy.check_error_flags = target->check_error_flags;
    copy.results = target->results;
    copy.U_max = target->U_max;
    *target = copy;
}

namespace {

using WC = Weld_Connection;

int Read_Weld_Block(Text_Cursor& s, WC& c, int) { return Read_Weld(s, &c.weld); }
int Write_Weld_Block(FILE* stream, const WC& c) { return Write_Weld(stream, &c.weld); }
int Read_Plate_1_Block(Text_Cursor& s, WC& c, int) { return Read_Plate(s, &c.plate1); }
int Write_Plate_1_Block(FILE* stream, const WC& c) { return Write_Plate(stream, &c.plate1); }
int Read_Plate_2_Block(Text_Cursor& s, WC& c, int) { return Read_Plate(s, &c.plate2); }
int Write_Plate_2_Block(FILE* stream, const WC& c) { return Write_Plate(stream, &c.plate2); }

// The packing thickness travels as the thickness of an otherwise empty plate.
int Read_Packing_Block(Text_Cursor& s, WC& c, int) { return Read_Packing_Plate(s, c.t_p); }

int Write_Packing_Block(FILE* stream, const WC& c) { return Write_Packing_Plate(stream, c.t_p); }

// The first block held the weld length in the place of V⊥ and no transverse shear.
int Read_V_Perp(Text_Cursor& s, WC& c, int version) {
    double sixth = 0.0;
    if (!Read_Real(s, sixth)) return 1;
    if (version <= 0) {
        c.weld.l_w = sixth;
        c.V_perp_Ed = 0.0;
    } else {
        c.V_perp_Ed = sixth;
    }
    return 0;
}

int Write_V_Perp(FILE* stream, const WC& c) { return Print_To_Stream(stream, " %lf", c.V_perp_Ed) < 0 ? 1 : 0; }

// Versions 2 to 5 stored a "two-sided" switch; 0 meant a one-sided weld on the left.
int Read_Side(Text_Cursor& s, WC& c, int version) {
    int stored = 0;
    if (!Read_Int(s, stored, 0, version <= 5 ? 1 : Weld_One_Sided_Right)) return 1;
    c.side = version <= 5 ? (stored == 0 ? Weld_One_Sided_Left : Weld_Two_Sided) : stored;
    return 0;
}

int Write_Side(FILE* stream, const WC& c) { return Print_To_Stream(stream, " %d", c.side) < 0 ? 1 : 0; }

// The block in the order of the file: the weld, the two plates and the packing, the forces and
// stresses, then the fields of later versions.
constexpr Field_Row<WC> Weld_Connection_Block_Fields[] = {
    Custom_Field<WC>("weld", Read_Weld_Block, Write_Weld_Block),
    Custom_Field<WC>("plate1", Read_Plate_1_Block, Write_Plate_1_Block),
    Custom_Field<WC>("plate2", Read_Plate_2_Block, Write_Plate_2_Block),
    Custom_Field<WC>("t_p", Read_Packing_Block, Write_Packing_Block),
    Bits_Field("flags", &WC::flags, Known_Flags),
    Int_Field("force_mode", &WC::force_mode, Weld_Section_Forces, Weld_Stresses),
    Real_Field("N_Ed", &WC::N_Ed),
    Real_Field("V_par_Ed", &WC::V_par_Ed),
    Real_Field("M_perp_Ed", &WC::M_perp_Ed),
    Custom_Field<WC>("V_perp_Ed", Read_V_Perp, Write_V_Perp),
    Real_Field("F_sigma_perp", &WC::F_sigma_perp),
    Real_Field("F_tau_perp", &WC::F_tau_perp),
    Real_Field("F_tau_par", &WC::F_tau_par),
    Real_Field("sigma_perp", &WC::sigma_perp),
    Real_Field("tau_perp", &WC::tau_perp),
    Real_Field("tau_par", &WC::tau_par),
    Real_Field("F_w_Ed", &WC::F_w_Ed),
    Real_Field("sigma_w_Ed", &WC::sigma_w_Ed),
    Custom_Field<WC>("side", Read_Side, Write_Side, 2),
    Switch_Field("packing", &WC::packing, 3),
    Kept_When_Absent(Real_Field("M_par_Ed", &WC::M_par_Ed, 4)),
    Kept_When_Absent(Count_Field("reserved_int", &WC::reserved_int, 7)),
    Kept_When_Absent(Real_Field("reserved_double", &WC::reserved_double, 7)),
    Line_End<WC>(),
};

// What older blocks left to be derived from the fields they hold.
void Upgrade_Old_Weld_Block(WC& c, int version, Read_Notices* notices) {
    if (version < 2) c.side = Weld_Two_Sided;
    if (version < 3) c.packing = c.t_p > 0.1 ? 1 : 0;
    // A block up to version 4 holds the line forces of a two-sided weld given in mode 1 per weld, half
    // those on the whole weld length. The stresses beside them were derived from them (σ = F/a,
    // σ_w,Ed = F_w,Ed/a) and double with them; the section forces, from which the derivation gives
    // the forces on the whole length, stay.
    if (version <= 4 && c.side == Weld_Two_Sided && c.force_mode == Weld_Line_Forces) {
        for (double WC::*field : {&WC::F_sigma_perp, &WC::F_tau_perp, &WC::F_tau_par, &WC::F_w_Ed, &WC::sigma_perp,
                                  &WC::tau_perp, &WC::tau_par, &WC::sigma_w_Ed})
            c.*field *= 2.0;
        if (notices)
            notices->push_back(
                "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp);
    }
}

}  // namespace

std::span<const Field_Row<Weld_Connection>> Weld_Connection_Block_Field_Table() {
    return Weld_Connection_Block_Fields;
}

int Write_Weld_Connection(FILE* stream, const Weld_Connection* connection) {
    if (!stream || !connection) return 1;
    if (Print_To_Stream(stream, " %d\n", Weld_Connection_Block_Version) < 0) return 1;
    Weld_Connection stored = *connection;
    // Only derived fields are left out; a record whose given forms were never found, or whose loads
    // stand in several forms (kept as read), is written as it stands.
    if (Weld_Given_Forms_Known(stored) && !stored.also_given && stored.given_form != Weld_Shown_Form(stored))
        Clear_Weld_Forms_Not_Given(stored);
    return Write_Fields<Weld_Connection>(stream, Weld_Connection_Block_Fields, stored);
}

int Read_Weld_Connection(Text_Cursor& s, Weld_Connection* connection, Read_Notices* notices) {
    if (!connection) return 1;
    Weld_Connection& c = *connection;
    int version = 0;
    if (!Read_Block_Version(s, version, Weld_Connection_Block_Version)) return 1;
    if (Read_Fields<Weld_Connection>(s, Weld_Connection_Block_Fields, c, version)) return 1;
    Upgrade_Old_Weld_Block(c, version, notices);
    // The eccentricity of one-sided welds is always taken into account; older blocks learn it here
    // without a notice, so that the window and the batch road load a file alike.
    c.flags |= Weld_Flag_Eccentricity;
    // The forms of the loads read are found by the first check (Pin_Weld_Given_Forms).
    c.given_form = Weld_Form_Unknown;
    c.also_given = 0;
    return 0;
}

bool Is_Weld_NA_DE() { return NAD_Has_German_EC3_Rules(); }

namespace {

using Load_Field = double Weld_Connection::*;
constexpr Load_Field Section_Fields[] = {&WC::N_Ed, &WC::M_par_Ed, &WC::M_perp_Ed, &WC::V_par_Ed, &WC::V_perp_Ed};
constexpr Load_Field Throat_Force_Fields[] = {&WC::F_sigma_perp, &WC::F_tau_perp, &WC::F_tau_par};
constexpr Load_Field Resultant_Force_Fields[] = {&WC::F_w_Ed};
constexpr Load_Field Throat_Stress_Fields[] = {&WC::sigma_perp, &WC::tau_perp, &WC::tau_par};
constexpr Load_Field Resultant_Stress_Fields[] = {&WC::sigma_w_Ed};

// The form of a force mode by the method: three components with the directional method.
int Form_Of(int mode, bool directional) {
    switch (mode) {
        case Weld_Line_Forces: return directional ? Weld_Form_Throat_Forces : Weld_Form_Resultant_Force;
        case Weld_Stresses: return directional ? Weld_Form_Throat_Stresses : Weld_Form_Resultant_Stress;
        default: return Weld_Form_Section;
    }
}

// Where the load of a record whose form shown holds none is looked for, nearest first: the other
// method's form of the same mode, which the window showed until the method was switched; the section
// forces, from which every other form follows; then the other mode's forms, the same method first.
std::array<int, 4> Forms_Nearest_To(int mode, bool directional) {
    if (mode == Weld_Section_Forces)
        return {Weld_Form_Throat_Forces, Weld_Form_Resultant_Force, Weld_Form_Throat_Stresses, Weld_Form_Resultant_Stress};
    const int other_mode = mode == Weld_Line_Forces ? Weld_Stresses : Weld_Line_Forces;
    return {Form_Of(mode, !directional), Weld_Form_Section, Form_Of(other_mode, directional),
            Form_Of(other_mode, !directional)};
}

// The loaded forms other than the form shown, nearest first: how many, and the nearest.
std::pair<int, int> Other_Loaded_Forms(const Weld_Connection& c) {
    int found = Weld_Form_Unknown, loaded = 0;
    const std::array<int, 5> order = Weld_Source_Order(c);
    for (int form : std::span(order).subspan(1)) {
        if (!Weld_Form_Loaded(c, form)) continue;
        if (loaded++ == 0) found = form;
    }
    return {loaded, found};
}

// The form found from where the loads stand.
int Form_Where_Loads_Stand(const Weld_Connection& c) {
    const int shown = Weld_Shown_Form(c);
    if (Weld_Form_Loaded(c, shown)) return shown;
    const auto [loaded, found] = Other_Loaded_Forms(c);
    if (loaded == 0) return shown;
    // No load of another form follows from the section forces' zeros: several stand side by side.
    return shown == Weld_Form_Section && loaded > 1 ? Weld_Form_Several : found;
}

}  // namespace

std::array<int, 5> Weld_Source_Order(const Weld_Connection& c) {
    const int shown = Weld_Shown_Form(c);
    const int mode = shown == Weld_Form_Section ? Weld_Section_Forces : c.force_mode;
    const std::array<int, 4> others = Forms_Nearest_To(mode, (c.flags & Weld_Flag_Directional) != 0);
    return {shown, others[0], others[1], others[2], others[3]};
}

std::span<double Weld_Connection::* const> Weld_Form_Fields(int form) {
    switch (form) {
        case Weld_Form_Section: return Section_Fields;
        case Weld_Form_Throat_Forces: return Throat_Force_Fields;
        case Weld_Form_Resultant_Force: return Resultant_Force_Fields;
        case Weld_Form_Throat_Stresses: return Throat_Stress_Fields;
        case Weld_Form_Resultant_Stress: return Resultant_Stress_Fields;
        default: return {};
    }
}

int Weld_Shown_Form(const Weld_Connection& c) {
    if (Is_Slot_Or_Plug(c.weld.type)) return Weld_Form_Section;
    return Form_Of(c.force_mode, (c.flags & Weld_Flag_Directional) != 0);
}

bool Weld_Form_Loaded(const Weld_Connection& c, int form) {
    for (double Weld_Connection::*field : Weld_Form_Fields(form))
        if (std::fabs(c.*field) > Load_Zero) return true;
    return false;
}

int Weld_Given_Form(const Weld_Connection& c) {
    if (Weld_Given_Forms_Known(c)) return c.also_given ? Weld_Form_Several : c.given_form;
    return Form_Where_Loads_Stand(c);
}

void Clear_Weld_Forms_Not_Given(Weld_Connection& c) {
    for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
        if (!Weld_Form_Given(c, form))
            for (double Weld_Connection::*field : Weld_Form_Fields(form)) c.*field = 0.0;
}

bool Weld_Form_Given(const Weld_Connection& c, int form) {
    if (Weld_Given_Forms_Known(c)) return form == c.given_form || (c.also_given & (1 << form)) != 0;
    // Several forms stand beside an empty form shown: each loaded one counts as given.
    const int given = Form_Where_Loads_Stand(c);
    if (given == Weld_Form_Several) return Weld_Form_Loaded(c, form);
    return form == given;
}
