/*
 * Builds random but repeatable connection positions for tests. Draw wraps a seeded mt19937 and
 * hands out whole numbers, chances, one-decimal values and picks from lists. A builder for each
 * kind fills the bolted, welded, T-stub tension or compression part of the record.
 * Generate_Position seeds Draw, draws the common settings and calls one builder. It then applies
 * uniform steel, marks one part active and clears the loads the window would not take. Every draw
 * advances the one stream, so adding, removing or reordering a draw changes every later value for
 * the same seed.
 */
#include "generated_positions.h"

#include <cmath>
#include <initializer_list>
#include <random>

#include "checks/load_table.h"
#include "checks/weld_record.h"
#include "frame/code_edition.h"
#include "frame/concrete_grade.h"
#include "frame/steel_grades.h"

namespace {

// The random source every builder shares; the order of calls on it fixes the whole position.
struct Draw {
    std::mt19937 rng;
    explicit Draw(unsigned seed) : rng(seed) {}

    // Both ends are included: Int(1, 4) can return 1, 2, 3 or 4.
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    // The real draw lies in [0, 1), so p = 0 never succeeds and p = 1 always does.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }
    // A value as a user types it: one decimal.
    double Value(double lo, double hi) {
        // Rounds to tenths: a draw of 12.34 becomes 123.4, rounds to 123 and returns 12.3. A value
        // near hi can round up to hi itself.
        return std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 10.0) / 10.0;
    }
    // Every entry is equally likely, so an entry listed twice is drawn twice as often. The list
    // must not be empty, or Int gets hi = -1.
    int Pick(std::initializer_list<int> values) { return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1)); }
    double Pick(std::initializer_list<double> values) {
        return *(values.begin() + Int(0, static_cast<int>(values.size()) - 1));
    }
};

// A steel plate of one of the grades the edition's list offers, sometimes with own strengths.
void Steel_Plate(Draw& d, Plate& p, int edition, double t) {
    p.t = t;
    // The grade index range depends on the edition: 0 to 47 for the 2025 edition, otherwise 0 to
    // 25.
    p.material.grade = edition == Code_Edition_2025 ? d.Int(0, 47) : d.Int(0, 25);
    if (d.Chance(0.15)) {
        p.material.own_values = 1;
        const double f_y = d.Pick({235.0, 275.0, 355.0});
        // Every band gets the same pair, for example 355 gives {355, 475}.
        for (Strength_Band& band : p.material.band) band = {f_y, f_y + 120.0};
    }
}

// Partial factors of the annex, or the user's own.
void Factors(Draw& d, Connection_Record& R) {
    // Own factors are drawn only when the annex is not used; each gamma_M takes one value from the
    // list.
    R.factors.use_annex = d.Chance(0.5) ? 1 : 0;
    if (!R.factors.use_annex)
        for (double& gamma : R.factors.gamma_M) gamma = d.Pick({1.0, 1.05, 1.1, 1.25, 1.3, 1.5});
}

void Bolt_Distances(Draw& d, Bolt_Connection& B, double d0) {
    // Each distance is d0 times a factor, rounded up to a whole number: d0 = 22 with factor 1.3
    // gives 28.6, so 29.
    B.e_11 = std::ceil(d0 * d.Value(1.3, 3.0));
    B.e_12 = d.Chance(0.5) ? B.e_11 : std::ceil(d0 * d.Value(1.3, 3.0));
    B.e_21 = std::ceil(d0 * d.Value(1.3, 2.5));
    B.e_22 = d.Chance(0.5) ? B.e_21 : std::ceil(d0 * d.Value(1.3, 2.5));
    // A zero pitch (20 % for p_1, 30 % for p_2) stands for a single row in that direction.
    B.p_1 = d.Chance(0.2) ? 0.0 : std::ceil(d0 * d.Value(2.5, 5.0));
    B.p_2 = d.Chance(0.3) ? 0.0 : std::ceil(d0 * d.Value(2.6, 5.0));
}

void Bolt_Loads(Draw& d, Bolt_Connection& B) {
    // Values are drawn in thousands and scaled, for example 12.3 becomes 12300.
    B.F_v_Ed = d.Value(0.0, 150.0) * 1000.0;
    B.F_v_Ed_ser = d.Value(0.0, 80.0) * 1000.0;
    B.Sum_F_v_Ed = d.Value(0.0, 500.0) * 1000.0;
    B.F_t_Ed = d.Value(0.0, 150.0) * 1000.0;
    B.F_t_Ed_ser = d.Value(0.0, 80.0) * 1000.0;
}

// The bolted connection with the fastener of the kind; the check switches as choosing the kind sets
// them.
void Bolted(Draw& d, Connection_Record& R, int type) {
    Bolt_Connection& B = R.bolted;
    Fastener& f = B.fastener;
    const int edition = R.Code_Edition;
    f.type = type;
    Steel_Plate(d, B.plate_1, edition, d.Pick({8.0, 10.0, 12.0, 15.0, 20.0}));
    Steel_Plate(d, B.plate_2, edition, d.Pick({8.0, 10.0, 12.0, 16.0, 20.0, 25.0}));
    B.shear_planes = d.Int(1, 2);
    B.slip_class = d.Int(0, edition == Code_Edition_2025 ? 4 : 3);
    B.spacing_off = d.Chance(0.1) ? 1 : 0;
    // Category A is the start; only a slip-resistant bolt below and the anchor bolt draw it again.
    B.Shear_Category = Shear_Category_A;
    B.Tension_Category = d.Pick({Tension_Category_None, Tension_Category_D});
    B.bearing_deformation = edition == Code_Edition_2025 && d.Chance(0.3) ? 1 : 0;
    B.options = d.Chance(0.2) ? Bolt_Option_Symmetric_Group : 0;
    if (d.Chance(0.1)) B.options |= Bolt_Option_Plate_2_Unverified;
    // The loads are drawn before the switch, so every fastener kind uses up the same draws here.
    Bolt_Loads(d, B);
    // Bolt, rivet and injection bolt set their own d0; this value reaches Bolt_Distances only when
    // the type matches no case.
    double d0 = 22.0;

    switch (type) {
        case Fastener_Bolt: {
            f.size_index = d.Pick({2, 3, 4, 5, 6, 6, 7, 8, 9, 10, 12, 13});
            f.class_index = d.Chance(0.1) ? d.Int(Bolt_Class_Stainless_50, Bolt_Class_Stainless_80) : d.Int(0, Bolt_Class_10_9);
            const bool stainless = f.class_index >= Bolt_Class_Stainless_50;
            // Large width needs a size from Bolt_Size_First_HV up and a non-stainless class. The
            // chance is drawn only when both hold, so the number of draws depends on earlier
            // values.
            f.large_width = f.size_index >= Bolt_Size_First_HV && !stainless && d.Chance(0.6) ? 1 : 0;
            // Preloadable means large width with class 8.8 or 10.9; only then can the bolt be slip
            // resistant and take tension category E.
            const bool preloadable = f.large_width && (f.class_index == Bolt_Class_8_8 || f.class_index == Bolt_Class_10_9);
            if (preloadable && d.Chance(0.5)) {
                f.slip_resistant = 1;
                B.Shear_Category = d.Pick({Shear_Category_A, Shear_Category_B, Shear_Category_C});
                if (d.Chance(0.3)) f.F_pC_given = d.Value(50.0, 150.0) * 1000.0;
            }
            // This replaces the category drawn before the switch for preloadable bolts.
            if (preloadable) B.Tension_Category = d.Pick({Tension_Category_None, Tension_Category_D, Tension_Category_E});
            // At most one special hole applies: countersunk, fitted, tapped or a drawn hole type,
            // tried in that order.
            if (!f.large_width && !stainless && d.Chance(0.15)) {
                f.countersunk = 1;
                f.t_ks = d.Value(2.0, 5.0);
            } else if (!stainless && d.Chance(0.1)) {
                f.fitted = 1;
            } else if (d.Chance(0.1) && f.class_index <= Bolt_Class_10_9) {
                f.tapped_hole = 1;
                // The engaged length stays 1 below the thickness of plate 2.
                f.l_e = B.plate_2.t - 1.0;
            } else if (d.Chance(0.3)) {
                // Without slip resistance the 2010 edition offers hole types 1 to 3 only;
                // otherwise 1 to 5.
                f.hole_type = edition == Code_Edition_2010 && !f.slip_resistant ? d.Int(1, 3) : d.Int(1, 5);
                if (f.hole_type == Hole_Oversize && edition == Code_Edition_2010) f.hole_enlargement = d.Pick({3.0, 4.0});
            }
            const double dia = Bolt_Size_Table[static_cast<std::size_t>(f.size_index)].d;
            // A hole type other than 0 widens the hole by 8 instead of 2: a bolt of diameter 20
            // gets d0 = 22, or 28.
            d0 = dia + (f.hole_type ? 8.0 : 2.0);
            if (B.Shear_Category == Shear_Category_C) B.A_net = d.Value(10.0, 40.0) * 100.0;
            // Block tearing of the group and a one-leg angle: verified by the batch road.
            if (d.Chance(0.4)) {
                B.block_tearing_check = 1;
                B.A_nt = d.Value(5.0, 20.0) * 100.0;
                B.A_nv = d.Value(10.0, 40.0) * 100.0;
                // The gross shear area always exceeds the net one, by 100 to 500.
                B.A_gv = B.A_nv + d.Value(1.0, 5.0) * 100.0;
                B.V_eff_Ed = d.Value(50.0, 600.0) * 1000.0;
            }
            if (d.Chance(0.2)) {
                B.angle_check = 1;
                B.n = d.Int(1, 4);
                B.A_net_L = d.Value(5.0, 20.0) * 100.0;
                B.N_Ed = d.Value(20.0, 300.0) * 1000.0;
            }
            // A tapped hole always gets the thread flag; other bolts get it half the time, and
            // that chance is drawn only for them.
            if (f.tapped_hole) B.options |= Bolt_Option_Thread_In_Shear_Plane;
            else if (d.Chance(0.5)) B.options |= Bolt_Option_Thread_In_Shear_Plane;
            break;
        }
        case Fastener_Rivet:
            f.material_index = d.Int(0, 2);
            // A grade is drawn only for the steel-grade material.
            if (f.material_index == Fastener_Material_Steel_Grade) f.material.grade = d.Int(0, 3);
            f.d_0 = d.Pick({17.0, 19.0, 21.0, 23.0, 25.0});
            if (edition == Code_Edition_2025 && d.Chance(0.2)) {
                f.countersunk = 1;
                f.t_ks = d.Value(2.0, 4.0);
            }
            d0 = f.d_0;
            // Rivets leave the net section check off.
            B.net_section_check = 0;
            break;
        case Fastener_Injection_Bolt:
            f.size_index = d.Pick({4, 5, 6, 7, 8});
            f.class_index = d.Pick({Bolt_Class_8_8, Bolt_Class_10_9});
            f.large_width = 1;
            f.hole_type = d.Int(0, 1);
            f.f_b_resin = d.Value(100.0, 200.0);
            // The hole type adds 6 when set, otherwise 2, to the bolt diameter.
            d0 = Bolt_Size_Table[static_cast<std::size_t>(f.size_index)].d + (f.hole_type ? 6.0 : 2.0);
            break;
        case Fastener_Pin:
            f.d_pin = d.Pick({20.0, 30.0, 40.0, 50.0});
            f.d_0 = f.d_pin + d.Pick({0.0, 1.0, 2.0});
            f.material_index = d.Int(0, 2);
            if (f.material_index == Fastener_Material_Steel_Grade) f.material.grade = d.Pick({0, 1, 8, 9});
            f.replaceable = d.Chance(0.3) ? 1 : 0;
            // A pin always has two shear planes.
            B.shear_planes = 2;
            B.delta_t = d.Value(0.0, 2.0);
            B.pin_geometry = d.Int(0, 2);
            // Of the options drawn earlier, only the plate-2 bit is kept.
            B.options &= Bolt_Option_Plate_2_Unverified;
            if (d.Chance(0.1)) B.options |= Bolt_Option_Plate_1_Unverified;
            // The options only a file sets: a check left out, or the bolt rules.
            if (d.Chance(0.3))
                B.options |= d.Pick({Bolt_Option_No_Pin_Shear, Bolt_Option_No_Pin_Bearing, Bolt_Option_No_Pin_Bending,
                                     Bolt_Option_Pin_As_Bolt});
            // These thicknesses replace the ones Steel_Plate drew; those draws still happened, so
            // the stream stays the same.
            B.plate_1.t = d.Pick({15.0, 20.0, 25.0, 30.0});
            B.plate_2.t = d.Pick({10.0, 12.0, 15.0, 20.0});
            // Both end distances are equal, both edge distances are equal, and the pitches are
            // zero.
            B.e_11 = B.e_12 = std::ceil(f.d_0 * d.Value(1.5, 3.0));
            B.e_21 = B.e_22 = std::ceil(f.d_0 * d.Value(1.5, 3.0));
            B.p_1 = B.p_2 = 0.0;
            B.F_v_Ed_ser = f.replaceable ? d.Value(0.0, 80.0) * 1000.0 : 0.0;
            // The pin returns early: Bolt_Distances, L_j and the single-lap option do not apply.
            return;
        case Fastener_Anchor_Bolt: {
            f.size_index = d.Pick({4, 5, 6, 7, 8, 9, 10});
            f.material_index = d.Int(0, 3);
            if (f.material_index == Fastener_Material_Steel_Grade) f.material.grade = d.Pick({0, 1, 8, 9});
            // A class is drawn only for the bolt-class material, and only up to 8.8.
            if (f.material_index == Fastener_Material_Bolt_Class) f.class_index = d.Int(0, Bolt_Class_8_8);
            f.large_width = 0;
            f.tapped_hole = 1;
            f.anchorage = d.Int(0, 1);
            const double dia = Bolt_Size_Table[static_cast<std::size_t>(f.size_index)].d;
            // Suitability tests are drawn only for a threaded-rod anchorage.
            f.suitability_tests = f.anchorage == Anchorage_Threaded_Rod && d.Chance(0.5) ? 1 : 0;
            f.d_h = std::ceil(dia * d.Value(2.0, 4.0));
            f.t_h = d.Value(10.0, 25.0);
            f.l_e = d.Value(60.0, 300.0);
            // Plate 2 is at least 40 thicker than l_e plus t_h: l_e = 100, t_h = 15 and an extra
            // 50.3 give 165.3, rounded up to 166.
            B.plate_2.t = std::ceil(f.l_e + f.t_h + d.Value(40.0, 200.0));
            B.plate_2.material.own_values = d.Chance(0.2) ? 1 : 0;
            B.plate_2.material.grade = d.Int(5, 19);
            // Plate 2 takes a concrete grade here; an own f_y set after this call overrides the
            // grade's value.
            Apply_Concrete_Grade(&B.plate_2.material);
            if (B.plate_2.material.own_values) B.plate_2.material.f_y = d.Value(20.0, 50.0);
            B.packing = d.Chance(0.4) ? 1 : 0;
            B.t_p = B.packing ? d.Value(10.0, 50.0) : 0.0;
            B.alpha_M = d.Value(1.0, 2.0);
            B.shear_planes = 1;
            B.Shear_Category = d.Pick({Shear_Category_None, Shear_Category_A});
            B.slip_check = B.net_section_check = B.punching_check = 0;
            // Only the symmetric-group bit survives from the options drawn before.
            B.options &= Bolt_Option_Symmetric_Group;
            d0 = dia + 2.0;
            B.e_11 = std::ceil(d0 * d.Value(1.3, 4.0));
            B.e_21 = std::ceil(d0 * d.Value(1.3, 4.0));
            // Only e_11 and e_21 are set; the second edge distances stay zero.
            B.e_12 = B.e_22 = 0.0;
            B.p_1 = d.Chance(0.3) ? 0.0 : std::ceil(d0 * d.Value(3.0, 6.0));
            B.p_2 = d.Chance(0.3) ? 0.0 : std::ceil(d0 * d.Value(3.0, 6.0));
            return;
        }
    }
    // Reached only by bolt, rivet and injection bolt, since pin and anchor bolt return inside the
    // switch.
    Bolt_Distances(d, B, d0);
    // Pitches are either 0 or at least 1 after ceil, so 0.001 separates the two cases.
    if (B.p_1 > 0.001 && d.Chance(0.2)) B.L_j = d.Value(300.0, 1200.0);
    // The single-lap option is drawn only for one shear plane with no pitch p_1.
    if (B.shear_planes == 1 && B.p_1 < 0.001 && d.Chance(0.5)) B.options |= Bolt_Option_Single_Lap_One_Row;
}

void Welded(Draw& d, Connection_Record& R, int type) {
    Weld_Connection& W = R.welded;
    Weld& w = W.weld;
    const int edition = R.Code_Edition;
    w.type = type;
    Steel_Plate(d, W.plate1, edition, d.Pick({8.0, 10.0, 12.0, 15.0, 20.0}));
    Steel_Plate(d, W.plate2, edition, d.Pick({8.0, 10.0, 12.0, 16.0, 20.0}));
    // Own values are cleared and the grades redrawn from 0 to 12, whatever the edition;
    // Steel_Plate's draws still count.
    W.plate1.material.own_values = W.plate2.material.own_values = 0;
    W.plate1.material.grade = d.Int(0, 12);
    W.plate2.material.grade = d.Int(0, 12);
    const bool directional = d.Chance(0.5);
    // Eccentricity is set 70 % of the time, independent of the directional flag.
    W.flags = (directional ? Weld_Flag_Directional : 0) | (d.Chance(0.7) ? Weld_Flag_Eccentricity : 0);
    W.V_par_Ed = d.Value(0.0, 100.0) * 1000.0;
    W.V_perp_Ed = d.Value(0.0, 100.0) * 1000.0;
    const double t_min = std::fmin(W.plate1.t, W.plate2.t);
    switch (type) {
        case Weld_Fillet:
        case Weld_Butt:
            w.l_w = d.Value(60.0, 400.0);
            w.theta = type == Weld_Fillet ? d.Pick({90.0, 60.0, 75.0, 120.0}) : d.Pick({0.0, 90.0, 60.0});
            if (type == Weld_Fillet) {
                // The throat is a fraction of the thinner plate, never below 3: t_min = 8 with 0.6
                // gives 4.8, rounded to 5.
                w.a = std::fmax(3.0, std::round(d.Value(0.3, 0.7) * t_min));
                w.e = d.Chance(0.2) ? 1.0 : 0.0;
                w.full_length = d.Chance(0.3) ? 1 : 0;
                W.packing = d.Chance(0.2) ? 1 : 0;
                W.t_p = W.packing ? d.Pick({2.0, 4.0, 6.0}) : 0.0;
            } else {
                w.full_penetration = d.Chance(0.6) ? 1 : 0;
                // A partial-penetration butt weld takes a third of t_min, rounded down, but at
                // least 3: t_min = 8 gives 2, raised to 3.
                w.a = w.full_penetration ? 0.0 : std::fmax(3.0, std::floor(t_min / 3.0));
                w.full_length = 1;
            }
            W.side = d.Int(0, 2);
            // Force mode 2 is drawn only when the weld is directional.
            W.force_mode = d.Int(0, directional ? 2 : 1);
            W.N_Ed = d.Value(0.0, 200.0) * 1000.0;
            W.M_par_Ed = d.Value(0.0, 5.0) * 1000.0;
            W.M_perp_Ed = d.Value(0.0, 5.0) * 1000.0;
            W.F_sigma_perp = d.Value(0.0, 300.0) * 1000.0;
            W.F_tau_perp = d.Value(0.0, 300.0) * 1000.0;
            W.F_tau_par = d.Value(0.0, 300.0) * 1000.0;
            W.F_w_Ed = d.Value(0.0, 500.0) * 1000.0;
            W.sigma_perp = d.Value(0.0, 100.0);
            W.tau_perp = d.Value(0.0, 100.0);
            W.tau_par = d.Value(0.0, 100.0);
            break;
        case Weld_Slot:
        case Weld_Plug:
            W.side = Weld_One_Sided_Left;
            w.theta = 90.0;
            // Slots at least 4 t wide, plug holes at least t + 8 mm.
            w.d = std::ceil(type == Weld_Slot ? 4.0 * W.plate1.t + d.Value(0.0, 10.0) : W.plate1.t + d.Value(10.0, 20.0));
            // A plug is round, so its length equals its diameter; a slot is 2 to 4 times as long
            // as wide.
            w.l = type == Weld_Slot ? std::ceil(w.d * d.Value(2.0, 4.0)) : w.d;
            w.a = type == Weld_Plug ? W.plate1.t : std::fmax(3.0, std::round(0.5 * W.plate1.t));
            break;
    }
    if (d.Chance(0.15)) {
        w.high_strength_filler = 1;
        w.filler_index = d.Int(0, 3);
        w.own_strength = d.Chance(0.3) ? 1 : 0;
        // The filler's own strength is drawn only when own_strength is set; otherwise it stays 0.
        w.f_u_FM = w.own_strength ? d.Value(450.0, 900.0) : 0.0;
    }
}

void T_Stub_Tension_Position(Draw& d, Connection_Record& R) {
    T_Stub_Tension& T = R.tension;
    const int edition = R.Code_Edition;
    Fastener& f = T.fastener;
    f.size_index = d.Pick({5, 6, 7, 8});
    f.class_index = d.Pick({Bolt_Class_8_8, Bolt_Class_10_9, Bolt_Class_4_6, Bolt_Class_5_6});
    f.large_width = d.Chance(0.7) ? 1 : 0;
    Steel_Plate(d, T.flange, edition, d.Pick({15.0, 20.0, 25.0, 30.0}));
    T.flange.l = d.Value(140.0, 300.0);
    T.location = d.Int(0, 2);
    T.lengths_given = d.Chance(0.15) ? 1 : 0;
    // Four bolts per row are possible only away from the column flange; the chance is drawn only
    // then.
    const bool four = T.location != T_Stub_Column_Flange && d.Chance(0.3);
    T.bolts_per_row = four ? 4 : 2;
    T.four_bolt_method = d.Int(0, 2);
    // An extension has one row; other locations have 1 to 4, and inner_row can be set only for a
    // single row.
    T.row_count = T.location == T_Stub_Extension ? 1 : d.Int(1, 4);
    T.inner_row = T.row_count == 1 && T.location != T_Stub_Extension ? d.Int(0, 1) : 0;
    T.single_row = T.row_count > 1 ? d.Int(0, 1) : 1;
    T.row_next_to_stiffener = d.Int(0, 1);
    // A row at the free edge is drawn only for an end plate in the 2025 edition and only when it
    // is not an inner row.
    T.row_at_free_edge = edition == Code_Edition_2025 && T.location == T_Stub_End_Plate && !T.inner_row ? d.Int(0, 1) : 0;
    T.extension_stiffener = T.location == T_Stub_Extension && !four ? d.Int(0, 1) : 0;
    T.l_stub = d.Chance(0.2) ? 1 : 0;
    // One bolt in the extension applies only to the 2010 edition with two bolts per row.
    T.one_bolt_in_extension = edition == Code_Edition_2010 && T.location == T_Stub_Extension && !four ? d.Int(0, 1) : 0;
    T.procedure = d.Int(0, 1);
    T.e = d.Value(40.0, 60.0);
    T.m = d.Value(35.0, 60.0);
    T.p = d.Value(70.0, 100.0);
    T.m_2 = d.Value(40.0, 80.0);
    T.e_1 = d.Chance(0.7) ? d.Value(40.0, 70.0) : 0.0;
    T.m_1 = d.Value(35.0, 50.0);
    T.w = d.Value(70.0, 100.0);
    T.a_st = d.Value(4.0, 8.0);
    T.t_w = d.Value(8.0, 15.0);
    T.ih2_connection = d.Int(0, 1);
    if (four) {
        Steel_Plate(d, T.web, edition, d.Pick({12.0, 15.0, 20.0}));
        T.web.l = T.flange.l;
        // With four bolts the flange is at least 2 (e + w) + 60 long: e = 50 and w = 80 give 320.
        // The web gets the same length.
        T.flange.l = std::fmax(T.flange.l, 2.0 * (T.e + T.w) + 60.0);
        T.web.l = T.flange.l;
    }
    if (T.location == T_Stub_Column_Flange && !four && d.Chance(0.3)) {
        T.backing_plate = 1;
        T.t_bp = d.Value(8.0, 15.0);
    }
    if (T.lengths_given) {
        T.sum_l_eff_1 = d.Value(100.0, 300.0);
        T.sum_l_eff_2 = d.Value(100.0, 300.0);
    }
    // After this the web still equals the flange with four bolts, because with w at least 70, 2 (e
    // + w) + 60 already exceeds 2 e + 40.
    T.flange.l = std::fmax(T.flange.l, 2.0 * T.e + 40.0);
    // Only the first row_count entries get a force, one to four rows.
    for (int row = 0; row < T.row_count; ++row) T.F_t_Ed[static_cast<std::size_t>(row)] = d.Value(0.0, 150.0) * 1000.0;
}

void T_Stub_Compression_Position(Draw& d, Connection_Record& R) {
    T_Stub_Compression& C = R.compression;
    Steel_Plate(d, C.plate, R.Code_Edition, d.Pick({15.0, 20.0, 25.0, 30.0, 40.0}));
    C.plate.b = d.Value(200.0, 400.0);
    C.plate.l = d.Value(250.0, 500.0);
    // beta_j is 2/3 in 70 % of positions, otherwise a drawn value from 0.6 to 1.
    C.beta_j = d.Chance(0.7) ? 2.0 / 3.0 : d.Value(0.6, 1.0);
    C.spread_ratio = d.Chance(0.5) ? 0.0 : d.Value(1.0, 9.0);
    C.concrete.own_values = d.Chance(0.2) ? 1 : 0;
    C.concrete.grade = d.Int(5, 19);
    // The grade fills the concrete's values; an own f_y drawn afterwards overrides it.
    Apply_Concrete_Grade(&C.concrete);
    if (C.concrete.own_values) C.concrete.f_y = d.Value(20.0, 50.0);
    C.c1 = d.Value(20.0, 60.0);
    C.c2 = d.Chance(0.4) ? d.Value(20.0, 60.0) : 0.0;
    C.t_s = d.Value(8.0, 20.0);
    C.b_s = d.Value(150.0, 300.0);
    C.F_c_Ed = d.Value(0.0, 800.0) * 1000.0;
}

}  // namespace

Connection_Record Generate_Position(Generated_Kind kind, unsigned seed) {
    // The kind is mixed into the seed, so one seed gives a different stream for each kind: seed 2
    // starts from 15838 plus the kind's value. Unsigned arithmetic wraps on overflow.
    Draw d(seed * 7919u + static_cast<unsigned>(kind));
    Connection_Record R{};
    Default_Connection_Record(&R);
    R.print.remarks = nullptr;
    // The anchor bolt always uses the 2025 edition; the chance is drawn only for the other kinds.
    R.Code_Edition = kind == Generated_Kind::Anchor_Bolt || d.Chance(0.5) ? Code_Edition_2025 : Code_Edition_2010;
    // The program-wide edition is set to match the record before the builders run.
    Set_Code_Edition(R.Code_Edition);
    R.verification = d.Chance(0.85) ? 1 : 0;
    R.uniform_steel = d.Chance(0.1) ? 1 : 0;
    Factors(d, R);
    // All parts start inactive; exactly one is set active after the uniform steel step.
    R.bolted_active = R.welded_active = R.tension_active = R.compression_active = 0;
    switch (kind) {
        case Generated_Kind::Bolt: Bolted(d, R, Fastener_Bolt); break;
        case Generated_Kind::Rivet: Bolted(d, R, Fastener_Rivet); break;
        case Generated_Kind::Injection_Bolt: Bolted(d, R, Fastener_Injection_Bolt); break;
        case Generated_Kind::Pin: Bolted(d, R, Fastener_Pin); break;
        case Generated_Kind::Anchor_Bolt: Bolted(d, R, Fastener_Anchor_Bolt); break;
        case Generated_Kind::Fillet_Weld: Welded(d, R, Weld_Fillet); break;
        case Generated_Kind::Slot_Weld: Welded(d, R, Weld_Slot); break;
        case Generated_Kind::Butt_Weld: Welded(d, R, Weld_Butt); break;
        case Generated_Kind::Plug_Weld: Welded(d, R, Weld_Plug); break;
        case Generated_Kind::T_Stub_Tension: T_Stub_Tension_Position(d, R); break;
        case Generated_Kind::T_Stub_Compression: T_Stub_Compression_Position(d, R); break;
    }
    // With the uniform steel the window has given every plate its material.
    if (R.uniform_steel) {
        const Plate_Material* steel = &R.uniform_material;
        // Every plate gets the uniform steel, including parts the kind did not fill.
        for (Plate* p : {&R.bolted.plate_1, &R.welded.plate1, &R.welded.plate2, &R.tension.flange, &R.compression.plate})
            Apply_Uniform_Steel(steel, &p->material, p->t);
        // Plate 2 of an anchor bolt holds concrete, so the uniform steel is not applied to it.
        if (R.bolted.fastener.type != Fastener_Anchor_Bolt) Apply_Uniform_Steel(steel, &R.bolted.plate_2.material, R.bolted.plate_2.t);
    }
    switch (kind) {
        case Generated_Kind::Fillet_Weld:
        case Generated_Kind::Slot_Weld:
        case Generated_Kind::Butt_Weld:
        case Generated_Kind::Plug_Weld: R.welded_active = 1; break;
        case Generated_Kind::T_Stub_Tension: R.tension_active = 1; break;
        case Generated_Kind::T_Stub_Compression: R.compression_active = 1; break;
        // Every bolted kind, from bolt to anchor bolt, lands here.
        default: R.bolted_active = 1; break;
    }
    // The window takes no load into a row that the setting greys: a force in service outside
    // category B, the net section's sum outside category C, the forces of block tearing and the angle
    // of a kind that has neither (the file road's loads that no check takes have tests of their own).
    if (R.bolted_active)
        for (const Load_Entry<Bolt_Connection>& load : Load_Table_Of(R.bolted))
            if (Load_Untaken(load, R.bolted)) R.bolted.*load.field = 0.0;
    // A weld's load is given in the form its choices show, as the window takes it; the check derives
    // the other forms from it (loads in several forms have file tests of their own). The values are
    // drawn all the same, so that every later draw of a position stays as it was.
    if (R.welded_active) {
        // Only the fields of the form the choices show keep their drawn values; the fields of
        // every other form are cleared.
        const int shown = Weld_Shown_Form(R.welded);
        for (int form = Weld_Form_First; form <= Weld_Form_Last; ++form)
            if (form != shown)
                for (double Weld_Connection::*field : Weld_Form_Fields(form)) R.welded.*field = 0.0;
    }
    return R;
}
