#include "checks/weld_record.h"

#include <cmath>

#include "annex/annex_record.h"
#include "checks/weld_input_check.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "platform/host/host_library.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Compare_Tolerance = 0.01;   // mm and N/mm², as the plates compare

bool Near(double x, double y) { return std::fabs(x - y) <= Compare_Tolerance; }

// The flag word: any of its known bits.
bool Read_Flags(Text_Cursor& c, int& flags) {
    constexpr int Known = Weld_Flag_No_Detailing | Weld_Flag_Directional | Weld_Flag_Skip_Checks |
                          Weld_Flag_Eccentricity | Weld_Flag_No_Marks;
    const std::size_t at = c.at;
    if (!Read_Int(c, flags, 0, Known)) return false;
    return (flags & ~Known) == 0 ? true : Refuse_Field(c, at);
}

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

int Write_Weld(FILE* stream, const Weld* weld) {
    if (!stream || !weld) return 1;
    const Weld& w = *weld;
    if (Print_To_Stream(stream, " %d\n", Weld_Block_Version) < 0) return 1;
    if (Print_To_Stream(stream, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", w.type, w.a, w.d, w.l, w.full_penetration, 0,
                        w.theta, w.l_w, w.full_length, w.e) < 0)
        return 1;
    if (Print_To_Stream(stream, " %d %d %d %lf\n", w.high_strength_filler, w.filler_index, w.own_strength, w.f_u_FM) <
        0)
        return 1;
    return 0;
}

int Read_Weld(Text_Cursor& c, Weld* weld) {
    if (!weld) return 1;
    Weld& w = *weld;
    int version = 0;
    if (!Read_Block_Version(c, version, Weld_Block_Version)) return 1;
    int reserved = 0;
    if (!(Read_Int(c, w.type, Weld_Fillet, Weld_Plug) && Read_Real(c, w.a) && Read_Real(c, w.d) && Read_Real(c, w.l) &&
          Read_Switch(c, w.full_penetration) && Read_Int(c, reserved) && Read_Real(c, w.theta)))
        return 1;
    if (version <= 0) {
        w.full_length = 0;
        w.l_w = w.e = 0.0;
        return 0;
    }
    if (!(Read_Real(c, w.l_w) && Read_Switch(c, w.full_length))) return 1;
    if (version == 1) {
        w.e = 0.0;
        return 0;
    }
    if (!Read_Real(c, w.e)) return 1;
    if (version == 2) return 0;
    const bool filler = Read_Switch(c, w.high_strength_filler) &&
                        Read_Int(c, w.filler_index, 0, static_cast<int>(Filler_Metal_Table.size()) - 1) &&
                        Read_Switch(c, w.own_strength) && Read_Real(c, w.f_u_FM);
    return filler ? 0 : 1;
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
        if (f_u_FM < Filler_Metal_Table[k].f_u + 0.001) return Filler_Metal_Table[k].beta_w;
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
    Check_Weld_Throat(weld, 0.0, 0.0, Weld_Two_Sided, 0, nullptr, 0, "", 0);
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

int Write_Weld_Connection(FILE* stream, const Weld_Connection* connection) {
    if (!stream || !connection) return 1;
    const Weld_Connection& c = *connection;
    if (Print_To_Stream(stream, " %d\n", Weld_Connection_Block_Version) < 0) return 1;
    if (Write_Weld(stream, &c.weld)) return 1;
    Plate packing;
    Init_Plate(&packing);
    packing.t = c.t_p;
    if (Write_Plate(stream, &c.plate1) || Write_Plate(stream, &c.plate2) || Write_Plate(stream, &packing)) return 1;
    if (Print_To_Stream(stream, " %d %d %lf %lf %lf %lf %lf %lf %lf", c.flags, c.force_mode, c.N_Ed, c.V_par_Ed,
                        c.M_perp_Ed, c.V_perp_Ed, c.F_sigma_perp, c.F_tau_perp, c.F_tau_par) < 0)
        return 1;
    if (Print_To_Stream(stream, " %lf %lf %lf %lf %lf %d %d", c.sigma_perp, c.tau_perp, c.tau_par, c.F_w_Ed,
                        c.sigma_w_Ed, c.side, c.packing) < 0)
        return 1;
    if (Print_To_Stream(stream, " %lf %d %lf\n", c.M_par_Ed, c.reserved_int, c.reserved_double) < 0) return 1;
    return 0;
}

int Read_Weld_Connection(Text_Cursor& s, Weld_Connection* connection) {
    if (!connection) return 1;
    Weld_Connection& c = *connection;
    int version = 0;
    if (!Read_Block_Version(s, version, Weld_Connection_Block_Version)) return 1;
    if (Read_Weld(s, &c.weld)) return 1;
    Plate packing;
    Init_Plate(&packing);
    if (Read_Plate(s, &c.plate1) || Read_Plate(s, &c.plate2) || Read_Plate(s, &packing)) return 1;
    c.t_p = packing.t;

    double sixth = 0.0;
    if (!(Read_Flags(s, c.flags) && Read_Int(s, c.force_mode, Weld_Section_Forces, Weld_Stresses) &&
          Read_Real(s, c.N_Ed) && Read_Real(s, c.V_par_Ed) && Read_Real(s, c.M_perp_Ed) && Read_Real(s, sixth)))
        return 1;
    if (version <= 0) {
        // The first block held the weld length in this place and no transverse shear.
        c.weld.l_w = sixth;
        c.V_perp_Ed = 0.0;
    } else {
        c.V_perp_Ed = sixth;
    }
    if (!(Read_Real(s, c.F_sigma_perp) && Read_Real(s, c.F_tau_perp) && Read_Real(s, c.F_tau_par) &&
          Read_Real(s, c.sigma_perp) && Read_Real(s, c.tau_perp) && Read_Real(s, c.tau_par) && Read_Real(s, c.F_w_Ed) &&
          Read_Real(s, c.sigma_w_Ed)))
        return 1;

    c.side = Weld_Two_Sided;
    if (version >= 2) {
        // Versions 2 to 5 stored a "two-sided" switch; 0 meant a one-sided weld on the left.
        int stored = 0;
        if (!Read_Int(s, stored, 0, version <= 5 ? 1 : Weld_One_Sided_Right)) return 1;
        c.side = version <= 5 ? (stored == 0 ? Weld_One_Sided_Left : Weld_Two_Sided) : stored;
    }
    if (version <= 2) {
        c.packing = c.t_p > 0.1 ? 1 : 0;
    } else if (!Read_Switch(s, c.packing)) {
        return 1;
    }
    if (version >= 4 && !Read_Real(s, c.M_par_Ed)) return 1;
    if (version >= 7 && !(Read_Int(s, c.reserved_int) && Read_Real(s, c.reserved_double))) return 1;

    // Up to version 4 the line forces of a two-sided weld were those of one weld.
    if (version <= 4 && c.side == Weld_Two_Sided && c.force_mode == Weld_Line_Forces) {
        c.F_sigma_perp *= 2.0;
        c.F_tau_perp *= 2.0;
        c.F_tau_par *= 2.0;
        c.F_w_Ed *= 2.0;
        if (!Refresh_Mode)
            PrintMessage("%s",
                         "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge "
                         "bezogen. ***"_cp);
    }
    // The eccentricity of one-sided welds is always taken into account; older blocks learn it here
    // without a notice, so that the window and the batch road load a file alike.
    c.flags |= Weld_Flag_Eccentricity;
    return 0;
}

bool Is_Weld_NA_DE() {
    const NAD_EC3_Block* ec3 = NAD_Get_EC3();
    return ec3 && ec3->variant != 0;
}
