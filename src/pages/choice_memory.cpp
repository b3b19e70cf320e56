#include "pages/choice_memory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#include "checks/load_table.h"
#include "checks/weld_record.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "frame/plate.h"
#include "pages/connection_forms.h"

namespace {

using State = Page_Record_State;
static_assert(std::is_trivially_copyable_v<State>, "states are copied and compared byte for byte");

// One group of fields whose presence or meaning follows the state of the record. The key says
// which: 0 the fields are absent, equal keys the same meaning.
struct Field_Group {
    int (*key)(const State&);
    void (*copy)(const State& from, State& to);
    void (*absent)(State&) = nullptr;         // what the fields become when they go; null: left as they are
    void (*fill_default)(State&) = nullptr;   // a meaning with nothing kept; null: the fields keep their values
    bool unless_edited = false;     // given back only when untouched while absent (they stay editable)
    bool recalls_absence = true;    // absent again, the fields take what they held while absent before;
                                    // false: they take `absent` (from what they hold now)
};

// ---------------------------------------------------------------------------------------------
// The state the keys read

int Kind(const State& s) { return s.bolted.fastener.type; }
bool Is(const State& s, int kind) { return Kind(s) == kind; }
bool Fillet_Or_Butt(const State& s) { return s.welded.weld.type == Weld_Fillet || s.welded.weld.type == Weld_Butt; }
int Rows(const State& s) { return static_cast<int>(s.flags.row_count + 0.1); }
bool Four_Bolts(const State& s) { return s.flags.four_bolts_per_row == 1; }
bool Preload_Class(const Fastener& f) {
    return f.own_strengths ? f.f_ub > 700.1 : f.class_index == Bolt_Class_8_8 || f.class_index == Bolt_Class_10_9;
}
// Whether a row after the first of the T-stub in tension carries a force (the rows the page shows).
bool Further_Row_Loaded(const State& s) {
    const T_Stub_Tension& T = s.tension;
    for (const Load_Entry<T_Stub_Tension>& load : Load_Table_Of(T))
        if (load.rows)
            for (int k = 1; k < std::min(Rows(s), T_Stub_Max_Rows); ++k)
                if (std::fabs(Load_At(load, T, k)) > Load_Zero) return true;
    return false;
}
bool Sheared_Bolt_Kind(const State& s) {
    return Is(s, Fastener_Bolt) ? !s.bolted.fastener.tapped_hole : Is(s, Fastener_Rivet) || Is(s, Fastener_Injection_Bolt);
}

// A bolt or injection bolt, whose strength is a class or own strengths.
bool Class_Bolt(const State& s) { return Is(s, Fastener_Bolt) || Is(s, Fastener_Injection_Bolt); }
int Own_Strengths_Key(const Fastener& f) { return f.own_strengths ? 2 : 1; }
void Copy_Strengths(const Fastener& from, Fastener& to) {
    to.class_index = from.class_index;
    to.effective_class_index = from.effective_class_index;
    to.f_yb = from.f_yb;
    to.f_ub = from.f_ub;
    to.elongation = from.elongation;
}

// A bolt of a size from the list or of own dimensions: not a rivet or a pin, whose diameters are
// their own fields.
bool Sized_Bolt(const State& s) { return !Is(s, Fastener_Rivet) && !Is(s, Fastener_Pin); }
int Own_Dimensions_Key(const Fastener& f) { return f.non_standard_size ? 2 : 1; }
void Copy_Dimensions(const Fastener& from, Fastener& to) {
    to.size_index = from.size_index;
    to.effective_size_index = from.effective_size_index;
    for (double Fastener::*v : {&Fastener::d, &Fastener::delta_d, &Fastener::A, &Fastener::A_s, &Fastener::d_s,
                                &Fastener::d_e, &Fastener::t_p, &Fastener::d_p, &Fastener::t_k, &Fastener::t_m})
        to.*v = from.*v;
}

// A concrete member of a new anchor bolt: C20/25, 300 mm thick; its width and length follow the
// anchor's embedment in the input check.
constexpr double Default_Concrete_Thickness = 300.0;
// The plate 2 of a new position.
constexpr double Default_Plate_2_Thickness = 16.0;

// ---------------------------------------------------------------------------------------------
// The groups. Each names what it keeps; the keys follow the rows the forms show and the
// normalisations of the input checks.

const Field_Group Groups[] = {
    // Plate 2 of a bolted connection is the concrete member of an anchor bolt.
    {[](const State& s) { return Is(s, Fastener_Anchor_Bolt) ? 2 : 1; },
     [](const State& f, State& t) { t.bolted.plate_2 = f.bolted.plate_2; }, nullptr,
     [](State& s) {
         Plate& p = s.bolted.plate_2;
         Init_Plate(&p);
         if (Is(s, Fastener_Anchor_Bolt)) {
             p.t = Default_Concrete_Thickness;
             Set_Default_Concrete_Grade(&p.material);
         } else {
             p.t = Default_Plate_2_Thickness;
         }
     }},
    // The packing plate, or the grout layer of an anchor bolt; pins have neither.
    {[](const State& s) { return Is(s, Fastener_Anchor_Bolt) ? 2 : Is(s, Fastener_Pin) ? 0 : 1; },
     [](const State& f, State& t) {
         t.bolted.packing = f.bolted.packing;
         t.bolted.t_p = f.bolted.t_p;
     },
     nullptr,
     [](State& s) {
         s.bolted.packing = 0;
         s.bolted.t_p = 0;
     }},
    // The distances of plate 2 and the long joint: anchor bolts have none, the eye bars of a pin
    // have the distances of eye bar 1.
    {[](const State& s) { return Is(s, Fastener_Anchor_Bolt) ? 0 : Is(s, Fastener_Pin) ? 2 : 1; },
     [](const State& f, State& t) {
         t.bolted.e_12 = f.bolted.e_12;
         t.bolted.e_22 = f.bolted.e_22;
         t.bolted.L_j = f.bolted.L_j;
         t.flags.long_joint_ticked = f.flags.long_joint_ticked;
     },
     nullptr,
     [](State& s) {
         s.bolted.e_12 = s.bolted.e_11;
         s.bolted.e_22 = s.bolted.e_21;
         s.bolted.L_j = 0;
         s.flags.long_joint_ticked = 0;
     }},
    // Single or double shear, and the thread in the shear plane, of the kinds that offer the choice.
    {[](const State& s) { return Sheared_Bolt_Kind(s) ? 1 : 0; },
     [](const State& f, State& t) {
         t.bolted.shear_planes = f.bolted.shear_planes;
         t.flags.single_lap_one_row = f.flags.single_lap_one_row;
     }},
    {[](const State& s) { return Is(s, Fastener_Bolt) && !s.bolted.fastener.tapped_hole ? 1 : 0; },
     [](const State& f, State& t) { t.flags.thread_in_shear_plane = f.flags.thread_in_shear_plane; }},
    // The categories: rivets and anchor bolts know A and D only.
    {[](const State& s) {
         return Is(s, Fastener_Bolt) || Is(s, Fastener_Injection_Bolt) ? 1
                : Is(s, Fastener_Rivet) || Is(s, Fastener_Anchor_Bolt) ? 2 : 0;
     },
     [](const State& f, State& t) { t.bolted.Shear_Category = f.bolted.Shear_Category; }},
    {[](const State& s) { return Is(s, Fastener_Bolt) ? 1 : Is(s, Fastener_Rivet) || Is(s, Fastener_Anchor_Bolt) ? 2 : 0; },
     [](const State& f, State& t) {
         t.bolted.Tension_Category = f.bolted.Tension_Category;
         t.flags.tension_category_row = f.flags.tension_category_row;
     }},
    // The slip class: the edition 2010 knows four.
    {[](const State& s) { return Edition_2010(s.code_edition) ? 1 : 2; },
     [](const State& f, State& t) { t.bolted.slip_class = f.bolted.slip_class; }},
    // "Lochleibungsverformung begrenzen": not with anchor bolts or the edition 2010.
    {[](const State& s) { return Is(s, Fastener_Anchor_Bolt) || Edition_2010(s.code_edition) ? 0 : 1; },
     [](const State& f, State& t) { t.bolted.bearing_deformation = f.bolted.bearing_deformation; },
     [](State& s) { s.bolted.bearing_deformation = 0; }},
    // The verifications each kind of fastener takes.
    {[](const State& s) { return Kind(s) + 1; },
     [](const State& f, State& t) {
         Bolt_Connection& T = t.bolted;
         const Bolt_Connection& F = f.bolted;
         T.shear_check = F.shear_check;
         T.bearing_check = F.bearing_check;
         T.slip_check = F.slip_check;
         T.net_section_check = F.net_section_check;
         T.tension_check = F.tension_check;
         T.punching_check = F.punching_check;
     },
     nullptr,
     [](State& s) {
         Bolt_Connection& B = s.bolted;
         const int kind = Kind(s);
         if (kind == Fastener_Pin) return;
         const bool anchor = kind == Fastener_Anchor_Bolt;
         B.shear_check = B.bearing_check = 1;
         B.slip_check = anchor ? 0 : 1;
         B.net_section_check = kind == Fastener_Bolt || kind == Fastener_Injection_Bolt ? 1 : 0;
         if (kind == Fastener_Injection_Bolt) return;
         B.tension_check = 1;
         B.punching_check = anchor ? 0 : 1;
     }},

    // The fastener of the bolted connection.
    // The hole block: not for fitted, countersunk and tapped bolts; the editions size slots apart.
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         if (Is(s, Fastener_Injection_Bolt)) return 3;
         if (!Is(s, Fastener_Bolt) || f.fitted || f.countersunk || f.tapped_hole) return 0;
         return Edition_2010(s.code_edition) ? 1 : 2;
     },
     [](const State& f, State& t) {
         t.bolted.fastener.hole_type = f.bolted.fastener.hole_type;
         t.bolted.fastener.hole_enlargement = f.bolted.fastener.hole_enlargement;
         t.bolted.fastener.slot_length = f.bolted.fastener.slot_length;
     },
     [](State& s) { s.bolted.fastener.hole_type = Hole_Normal; }},
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         return Is(s, Fastener_Bolt) && !Edition_2010(s.code_edition) && !f.non_standard_size && !f.fitted && !f.tapped_hole &&
                        f.hole_type == Hole_Normal && Is_Standard_M12_Or_M14(f)
                    ? 1
                    : 0;
     },
     [](const State& f, State& t) { t.bolted.fastener.clearance_2mm = f.bolted.fastener.clearance_2mm; }},
    // The width across flats: no preloadable set below M12; injection bolts always have it.
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         return Is(s, Fastener_Bolt) ? (f.size_index >= Bolt_Size_First_HV ? 1 : 0) : Is(s, Fastener_Injection_Bolt) ? 2 : 0;
     },
     [](const State& f, State& t) { t.bolted.fastener.large_width = f.bolted.fastener.large_width; },
     [](State& s) { s.bolted.fastener.large_width = 0; },
     [](State& s) { s.bolted.fastener.large_width = 1; }},
    // "Passschraube": not for own dimensions or a stainless class from the table.
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         return Is(s, Fastener_Bolt) && !f.non_standard_size && !(Is_Stainless_Bolt_Class(f.class_index) && !f.own_strengths)
                    ? 1
                    : 0;
     },
     [](const State& f, State& t) { t.bolted.fastener.fitted = f.bolted.fastener.fitted; },
     [](State& s) { s.bolted.fastener.fitted = 0; }},
    // "gleitfeste Verbindung": a preloadable bolt with the large width across flats.
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         if (Is(s, Fastener_Injection_Bolt)) return 2;
         return Is(s, Fastener_Bolt) && f.large_width && Preload_Class(f) ? 1 : 0;
     },
     [](const State& f, State& t) {
         t.bolted.fastener.slip_resistant = f.bolted.fastener.slip_resistant;
         t.bolted.fastener.F_pC_given = f.bolted.fastener.F_pC_given;
     },
     [](State& s) { s.bolted.fastener.slip_resistant = 0; }},
    // Countersinking of bolts (not stainless ones in the edition 2010) and rivets (edition 2025).
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         if (Is(s, Fastener_Bolt)) return Edition_2010(s.code_edition) && Is_Stainless_Bolt_Class(f.class_index) ? 0 : 1;
         return Is(s, Fastener_Rivet) && !Edition_2010(s.code_edition) ? 2 : 0;
     },
     [](const State& f, State& t) {
         t.bolted.fastener.countersunk = f.bolted.fastener.countersunk;
         t.bolted.fastener.t_ks = f.bolted.fastener.t_ks;
         t.bolted.fastener.t_ms = f.bolted.fastener.t_ms;
     }},
    // The nut side of a countersunk bolt: the edition 2010, not in a tapped hole.
    {[](const State& s) {
         const Fastener& f = s.bolted.fastener;
         if (Is(s, Fastener_Rivet)) return 2;
         return Is(s, Fastener_Bolt) && f.countersunk && Edition_2010(s.code_edition) && !f.tapped_hole ? 1 : 0;
     },
     [](const State& f, State& t) { t.bolted.fastener.t_ms = f.bolted.fastener.t_ms; },
     [](State& s) { s.bolted.fastener.t_ms = 0; }},
    // A bolt's tapped hole and thread engagement; an anchor bolt's embedment depth.
    {[](const State& s) { return Is(s, Fastener_Bolt) ? 1 : Is(s, Fastener_Anchor_Bolt) ? 2 : 0; },
     [](const State& f, State& t) {
         t.bolted.fastener.tapped_hole = f.bolted.fastener.tapped_hole;
         t.bolted.fastener.l_e = f.bolted.fastener.l_e;
     }},
    // The options of a pin that only its file sets (checks left out, the bolt rules): another kind has
    // none, and the pin chosen again has them back.
    {[](const State& s) { return Is(s, Fastener_Pin) ? 1 : 0; },
     [](const State& f, State& t) {
         t.bolted.options = (t.bolted.options & ~Pin_File_Options) | (f.bolted.options & Pin_File_Options);
     }},
    // The strength class or own strengths; an anchor bolt of rebar or steel takes its material's.
    {[](const State& s) {
         switch (Kind(s)) {
             case Fastener_Bolt:
             case Fastener_Injection_Bolt: return 1;
             case Fastener_Rivet: return 2;
             case Fastener_Pin: return 3;
             default: return s.bolted.fastener.material_index == Fastener_Material_Bolt_Class ? 1 : 4;
         }
     },
     [](const State& f, State& t) {
         Copy_Strengths(f.bolted.fastener, t.bolted.fastener);
         t.bolted.fastener.own_strengths = f.bolted.fastener.own_strengths;
     }},
    // Own strengths ("Vorgabe") of a bolt beside its class: ticked, they take the class nearest to
    // the strengths typed; unticked, the class chosen before comes back, and ticked again the
    // strengths typed before. The bolts of the T-stub alike.
    {[](const State& s) { return Class_Bolt(s) ? Own_Strengths_Key(s.bolted.fastener) : 0; },
     [](const State& f, State& t) { Copy_Strengths(f.bolted.fastener, t.bolted.fastener); }},
    {[](const State& s) { return Own_Strengths_Key(s.tension.fastener); },
     [](const State& f, State& t) { Copy_Strengths(f.tension.fastener, t.tension.fastener); }},
    // Own dimensions ("Vorgabe") of a bolt beside its size: ticked, they take the size nearest to the
    // diameter typed; unticked, the size chosen before comes back, and ticked again the dimensions
    // typed before. The bolts of the T-stub alike.
    {[](const State& s) { return Sized_Bolt(s) ? Own_Dimensions_Key(s.bolted.fastener) : 0; },
     [](const State& f, State& t) { Copy_Dimensions(f.bolted.fastener, t.bolted.fastener); }},
    {[](const State& s) { return Own_Dimensions_Key(s.tension.fastener); },
     [](const State& f, State& t) { Copy_Dimensions(f.tension.fastener, t.tension.fastener); }},
    // The material list of rivets, pins and anchor bolts; each kind has its own rows.
    {[](const State& s) {
         return Is(s, Fastener_Rivet) ? 1 : Is(s, Fastener_Pin) ? 2 : Is(s, Fastener_Anchor_Bolt) ? 3 : 0;
     },
     [](const State& f, State& t) {
         t.bolted.fastener.material_index = f.bolted.fastener.material_index;
         t.bolted.fastener.material = f.bolted.fastener.material;
     }},
    {[](const State& s) { return Is(s, Fastener_Rivet) ? 1 : Is(s, Fastener_Pin) ? 2 : 0; },
     [](const State& f, State& t) { t.bolted.fastener.d_0 = f.bolted.fastener.d_0; }},

    // The welded connection: slot and plug welds are one-sided and show the plate's shear forces only.
    // A normal force or moment given stays the person's: on a slot or plug weld it leaves the result
    // open, named with its value.
    {[](const State& s) { return Fillet_Or_Butt(s) ? 1 : 0; },
     [](const State& f, State& t) {
         t.welded.side = f.welded.side;
         t.welded.force_mode = f.welded.force_mode;
     },
     [](State& s) { s.welded.force_mode = Weld_Section_Forces; }},
    // The opening angle: a fillet weld's lies within 60° to 120°, a butt weld's is 0 for a welded butt
    // joint; slot and plug welds are right-angled.
    {[](const State& s) { return s.welded.weld.type == Weld_Fillet ? 1 : s.welded.weld.type == Weld_Butt ? 2 : 0; },
     [](const State& f, State& t) { t.welded.weld.theta = f.welded.weld.theta; }},
    // Stresses on the throat are given with the directional method only: the simplified method shows
    // the forces on the throat in their place, and keeps every other form shown as it stands.
    {[](const State& s) { return s.flags.weld_directional_method ? 1 : 0; },
     [](const State& f, State& t) { t.welded.force_mode = f.welded.force_mode; },
     [](State& s) {
         if (s.welded.force_mode == Weld_Stresses) s.welded.force_mode = Weld_Line_Forces;
     },
     nullptr, true, false},
    // A butt weld is executed over its full length.
    {[](const State& s) { return s.welded.weld.type == Weld_Butt ? 0 : 1; },
     [](const State& f, State& t) { t.welded.weld.full_length = f.welded.weld.full_length; },
     [](State& s) { s.welded.weld.full_length = 1; }},

    // The T-stub in tension: the column flange takes two bolts a row.
    {[](const State& s) { return s.tension.location == T_Stub_Column_Flange ? 0 : 1; },
     [](const State& f, State& t) { t.flags.four_bolts_per_row = f.flags.four_bolts_per_row; },
     [](State& s) { s.flags.four_bolts_per_row = 0; }},
    // The end-plate extension has one row, considered individually: choosing it takes one row (the
    // check refuses more there), and leaving it gives the rows back unless the count was set there.
    // Further rows that carry a force stay with it: the check refuses them beside their fields, so
    // that no force typed leaves the file unseen.
    {[](const State& s) { return s.tension.location == T_Stub_Extension && !s.tension.lengths_given ? 0 : 1; },
     [](const State& f, State& t) {
         t.flags.row_count = f.flags.row_count;
         t.tension.single_row = f.tension.single_row;
         t.tension.inner_row = f.tension.inner_row;
     },
     [](State& s) {
         if (!Further_Row_Loaded(s)) s.flags.row_count = 1;
     },
     nullptr, true, false},
    // Next to a stiffener of the column, or next to the beam tension flange for an inner row.
    {[](const State& s) {
         const T_Stub_Tension& T = s.tension;
         if (T.lengths_given) return 3;
         if (T.location == T_Stub_Column_Flange) return 1;
         return T.location == T_Stub_End_Plate && T.inner_row ? 2 : 0;
     },
     [](const State& f, State& t) { t.tension.row_next_to_stiffener = f.tension.row_next_to_stiffener; }},
    // At the free tension edge: a single outer row between the beam flanges, edition 2025.
    {[](const State& s) {
         const T_Stub_Tension& T = s.tension;
         if (T.lengths_given || T.location != T_Stub_End_Plate || Rows(s) > 1) return 1;
         return !T.inner_row && !Edition_2010(s.code_edition) ? 1 : 0;
     },
     [](const State& f, State& t) { t.tension.row_at_free_edge = f.tension.row_at_free_edge; },
     [](State& s) { s.tension.row_at_free_edge = 0; }},
    // e1 of the end row: not for a single row between the beam flanges unless at the free edge.
    {[](const State& s) {
         const T_Stub_Tension& T = s.tension;
         if (T.lengths_given || T.location != T_Stub_End_Plate || Rows(s) > 1) return 1;
         return !Edition_2010(s.code_edition) && Rows(s) == 1 && !T.inner_row && T.row_at_free_edge ? 1 : 0;
     },
     [](const State& f, State& t) { t.tension.e_1 = f.tension.e_1; },
     [](State& s) { s.tension.e_1 = 0; }},
    // m1: the end-plate extension only.
    {[](const State& s) { return !s.tension.lengths_given && s.tension.location != T_Stub_Extension ? 0 : 1; },
     [](const State& f, State& t) { t.tension.m_1 = f.tension.m_1; },
     [](State& s) { s.tension.m_1 = 0; }},
    // The flange length the extension and the four-bolt models rest on: the check takes the flange's
    // at the extension, the four-bolt rows the beam flange's.
    {[](const State& s) { return s.tension.location == T_Stub_Extension ? 2 : Four_Bolts(s) ? 3 : 1; },
     [](const State& f, State& t) { t.tension.b_p = f.tension.b_p; }},
    {[](const State& s) { return Four_Bolts(s) ? 0 : 1; },
     [](const State& f, State& t) { t.tension.extension_stiffener = f.tension.extension_stiffener; },
     [](State& s) { s.tension.extension_stiffener = 0; }},
    {[](const State& s) { return Edition_2010(s.code_edition) ? 1 : 0; },
     [](const State& f, State& t) { t.tension.one_bolt_in_extension = f.tension.one_bolt_in_extension; },
     [](State& s) { s.tension.one_bolt_in_extension = 0; }},
    // Given effective lengths fix the location; the four-bolt methods 0 and 2 fix the procedure.
    {[](const State& s) { return s.tension.lengths_given ? 0 : 1; },
     [](const State& f, State& t) { t.tension.location = f.tension.location; }},
    {[](const State& s) { return Four_Bolts(s) && s.tension.four_bolt_method != Four_Bolt_Dissertation ? 0 : 1; },
     [](const State& f, State& t) { t.tension.procedure = f.tension.procedure; }},
    {[](const State& s) { return s.tension.fastener.size_index >= Bolt_Size_First_HV ? 1 : 0; },
     [](const State& f, State& t) { t.tension.fastener.large_width = f.tension.fastener.large_width; },
     [](State& s) { s.tension.fastener.large_width = 0; }},

    // The plates' own materials while the uniform steel stands in for them; the concrete of an
    // anchor bolt is no plate of steel.
    {[](const State& s) { return s.uniform_steel ? 0 : 1; },
     [](const State& f, State& t) {
         t.bolted.plate_1.material = f.bolted.plate_1.material;
         if (!Is(t, Fastener_Anchor_Bolt) && !Is(f, Fastener_Anchor_Bolt))
             t.bolted.plate_2.material = f.bolted.plate_2.material;
         t.welded.plate1.material = f.welded.plate1.material;
         t.welded.plate2.material = f.welded.plate2.material;
         t.tension.flange.material = f.tension.flange.material;
         t.compression.plate.material = f.compression.plate.material;
     }},
};

constexpr std::size_t Group_Count = std::size(Groups);
constexpr int Key_Limit = 8;

// ---------------------------------------------------------------------------------------------
// The kept values

struct Group_Memory {
    std::array<std::shared_ptr<const State>, Key_Limit> kept{};
    std::shared_ptr<const State> at_absence;   // the state the absent fields were given
};
std::array<Group_Memory, Group_Count> Memory;

int Key_Of(const Field_Group& g, const State& s) {
    const int k = g.key(s);
    return k >= 0 && k < Key_Limit ? k : 0;
}

// The group's fields in `now` are those of `state`, byte for byte.
bool Same_Fields(const Field_Group& g, const State& now, const State& state) {
    State probe;
    std::memcpy(&probe, &state, sizeof probe);
    g.copy(now, probe);
    return std::memcmp(&probe, &state, sizeof probe) == 0;
}

void Transition(std::size_t index, int from, int to, const std::shared_ptr<const State>& before, State& now) {
    const Field_Group& g = Groups[index];
    Group_Memory& m = Memory[index];
    m.kept[static_cast<std::size_t>(from)] = before;
    if (to == 0) {
        // Absent again: what the fields held while they were absent before, else the clear.
        if (m.kept[0] && g.recalls_absence) g.copy(*m.kept[0], now);
        else if (g.absent) g.absent(now);
        m.at_absence = std::make_shared<const State>(now);
        return;
    }
    const std::shared_ptr<const State>& kept = m.kept[static_cast<std::size_t>(to)];
    if (kept) {
        // Back from absence the kept values hold unless the user has changed the fields since.
        if (from != 0 || !g.unless_edited || !m.at_absence || Same_Fields(g, now, *m.at_absence)) g.copy(*kept, now);
    } else if (g.fill_default) {
        g.fill_default(now);
    }
}

// A load is the person's, whatever is chosen: every value of the tables of loads stands as the edit
// left it, so that no group's kept value, clear or default ever replaces a load (a load that the
// choice leaves to no check stays in the record, and the checks leave the result open naming it).
template <class Record>
void Keep_Loads_As_Edited(const Record& edited, Record& now) {
    for (const Record* r : {&edited, static_cast<const Record*>(&now)})
        for (const Load_Entry<Record>& load : Load_Table_Of(*r))
            for (int k = 0; k < std::max(Load_Count(load, edited), Load_Count(load, now)); ++k)
                Load_At(load, now, k) = Load_At(load, edited, k);
}

void Keep_Every_Load_As_Edited(const State& edited, State& now) {
    Keep_Loads_As_Edited(edited.bolted, now.bolted);
    Keep_Loads_As_Edited(edited.welded, now.welded);
    Keep_Loads_As_Edited(edited.tension, now.tension);
    Keep_Loads_As_Edited(edited.compression, now.compression);
}

// Fields that follow the field they mirror when the user has edited it.
void Mirror_Fields(const State& before, State& now) {
    Bolt_Connection& B = now.bolted;
    const Bolt_Connection& B0 = before.bolted;
    // The two eye bars of a pin with geometric requirements share their distances.
    if (Is(now, Fastener_Pin) && now.flags.pin_geometry_checked &&
        (B.e_11 != B0.e_11 || B.e_21 != B0.e_21 || !before.flags.pin_geometry_checked || !Is(before, Fastener_Pin))) {
        B.e_12 = B.e_11;
        B.e_22 = B.e_21;
    }
    // The four-bolt models take the length of the plate they rest on.
    T_Stub_Tension& T = now.tension;
    const T_Stub_Tension& T0 = before.tension;
    if (Four_Bolts(now) && (!Four_Bolts(before) || T.location != T0.location || T.flange.l != T0.flange.l ||
                            T.web.l != T0.web.l || T.four_bolt_method != T0.four_bolt_method)) {
        if (T.location == T_Stub_Column_Flange) T.web.l = T.flange.l;
        T.b_p = T.web.l;
    }
    // One pair of own strengths serves every thickness of a plate.
    const auto single_pair = [](Plate_Material& m, const Plate_Material& m0) {
        if (!m.own_values) return;
        if (m0.own_values && m.band[0].f_y == m0.band[0].f_y && m.band[0].f_u == m0.band[0].f_u) return;
        m.band[1] = m.band[2] = m.band[0];
        m.f_y = m.band[0].f_y;
        m.f_u = m.band[0].f_u;
    };
    single_pair(B.plate_1.material, B0.plate_1.material);
    if (!Is(now, Fastener_Anchor_Bolt)) single_pair(B.plate_2.material, B0.plate_2.material);
    single_pair(B.fastener.material, B0.fastener.material);
    single_pair(now.welded.plate1.material, before.welded.plate1.material);
    single_pair(now.welded.plate2.material, before.welded.plate2.material);
    single_pair(T.flange.material, T0.flange.material);
    single_pair(T.web.material, T0.web.material);
    single_pair(now.compression.plate.material, before.compression.plate.material);
}

// The form in which the page shows a weld's loads, by the method the page shows.
int Shown_Weld_Form(const State& s) {
    Weld_Connection W = s.welded;
    W.flags = s.flags.weld_directional_method ? W.flags | Weld_Flag_Directional : W.flags & ~Weld_Flag_Directional;
    return Weld_Shown_Form(W);
}

// A load typed into a field of the form the page shows gives the weld its load in that form: the
// form's other fields take what they showed (derived from the load given before, or 0), and the
// typed load replaces the load given before, also loads given in several forms (a file), which the
// page named with their values beside the open result; every other form follows from it. A switch
// of the kind, the method or the force mode gives no load; the form shown follows from the load
// given or the result stays open under it (checks/weld_forces.h).
void Note_Weld_Load_Typed(const State& before, const State& edited, State& now) {
    const int form = Shown_Weld_Form(before);
    if (Shown_Weld_Form(edited) != form) return;
    Weld_Connection& w = now.welded;
    for (double Weld_Connection::*field : Weld_Form_Fields(form))
        if (edited.welded.*field != before.welded.*field) {
            w.given_form = form;
            w.also_given = 0;
            return;
        }
}

}  // namespace

Page_Record_State Capture_Page_Records(const Connection_Record& record) {
    State s;
    std::memset(static_cast<void*>(&s), 0, sizeof s);
    s.code_edition = record.Code_Edition;
    s.uniform_steel = record.uniform_steel;
    std::memcpy(&s.bolted, &record.bolted, sizeof s.bolted);
    std::memcpy(&s.welded, &record.welded, sizeof s.welded);
    std::memcpy(&s.tension, &record.tension, sizeof s.tension);
    std::memcpy(&s.compression, &record.compression, sizeof s.compression);
    std::memcpy(&s.flags, &Page_Edit_Flags, sizeof s.flags);
    return s;
}

int Apply_Choice_Memory(const Page_Record_State& before, Connection_Record& record) {
    State now = Capture_Page_Records(record);
    State edited;
    std::memcpy(&edited, &now, sizeof edited);
    const auto kept_before = std::make_shared<const State>(before);

    // Each group's key as last seen; a given-back field may move another group's key.
    std::array<int, Group_Count> seen{};
    for (std::size_t i = 0; i < Group_Count; ++i) seen[i] = Key_Of(Groups[i], before);
    for (int pass = 0; pass < 4; ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < Group_Count; ++i) {
            const int k = Key_Of(Groups[i], now);
            if (k == seen[i]) continue;
            Transition(i, seen[i], k, kept_before, now);
            seen[i] = k;
            moved = true;
        }
        if (!moved) break;
    }
    Mirror_Fields(before, now);
    Keep_Every_Load_As_Edited(edited, now);
    Note_Weld_Load_Typed(before, edited, now);

    if (std::memcmp(&now, &edited, sizeof now) == 0) return 0;
    record.bolted = now.bolted;
    record.welded = now.welded;
    record.tension = now.tension;
    record.compression = now.compression;
    Page_Edit_Flags = now.flags;
    return 1;
}

void Forget_Choice_Memory() { Memory = {}; }
