/*
 * Answers questions about a fastener from its record and its size, class and material tables. It
 * gives names, material strengths, clearances and bolt-set dimensions, and derives minimum edge,
 * end and spacing distances from the hole diameter. It also initialises, copies and compares a
 * Fastener record with a tolerance, and reads and writes its file block. Most table lookups take a
 * fallback, which they return when the index lies outside the table. Reading and writing use the
 * one field table Fastener_Block_Fields, so both keep the same field order, and the version read
 * first decides how old blocks are interpreted.
 */
#include "checks/fastener.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "checks/record_field_tables.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

constexpr double Compare_Tolerance = 0.01;   // mm, N/mm², N: what the input fields can show
constexpr double Length_Tolerance = 0.001;   // mm; a shorter clamping length is none

// The row, or null outside the table.
const Bolt_Size_Row* Size_Row(int index) { return Is_Bolt_Size_Index(index) ? &Bolt_Size_Table[index] : nullptr; }
// A null row is the signal for every caller to return its fallback or an empty name.
const Bolt_Class_Row* Class_Row(int index) {
    return Is_Bolt_Class_Index(index) ? &Bolt_Class_Table[index] : nullptr;
}

// An index outside the two-row table gives the empty name, never an out-of-range read.
const char* Material_Name(const std::array<Fastener_Material_Row, 2>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? table[index].name : "";
}

// One dimension of the bolt set: the preloadable set with large width across flats from M12 on,
// else the normal set; the fallback outside the table.
double Set_Value(int size_index, double fallback, int large_width, double Bolt_Set_Dimensions::*value) {
    // The member pointer picks the dimension. The large-width set applies only from
    // Bolt_Size_First_HV on, so a smaller size with large_width set still reads the normal set.
    const Bolt_Size_Row* row = Size_Row(size_index);
    if (!row) return fallback;
    return (large_width && size_index >= Bolt_Size_First_HV ? row->hv : row->normal).*value;
}

// A fitted bolt's shank is 1 mm thicker than its nominal d: a 16 mm row gives 17 mm.
double Shank_Diameter(const Bolt_Size_Row& row, int fitted) { return fitted ? row.d + 1.0 : row.d; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Names

const char* Get_Bolt_Class_Name(int class_index) {
    // The static buffer is shared by every call, so each call overwrites the text an earlier
    // caller still holds. An index outside the table leaves it empty.
    static char name[16];
    name[0] = '\0';
    if (const Bolt_Class_Row* row = Class_Row(class_index))
        Format_Into(name, sizeof name, Is_Stainless_Bolt_Class(class_index) ? "%.0lf" : "%.1lf", row->number);
    return name;
}

const char* Get_Bolt_Size_Name(int size_index) {
    static char name[16];
    name[0] = '\0';
    // The nominal diameter is printed without decimals: a row with d 16 gives "M16".
    if (const Bolt_Size_Row* row = Size_Row(size_index)) Format_Into(name, sizeof name, "M%.0lf", row->d);
    return name;
}

const char* Get_Rivet_Steel_Name(int material_index) { return Material_Name(Rivet_Steel_Table, material_index); }
const char* Get_Pin_Material_Name(int material_index) { return Material_Name(Pin_Material_Table, material_index); }
const char* Get_Anchor_Rebar_Name(int material_index) { return Material_Name(Anchor_Rebar_Table, material_index); }

const char* Get_Fastener_Kind_Name(int type) {
    static constexpr const char* names[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", "Ankerschraube"};
    // The array is indexed by the type value itself, so its order has to follow the kind values. A
    // type outside the range gives the bolt's name, not an empty one.
    return type >= Fastener_Bolt && type <= Fastener_Anchor_Bolt ? names[type] : names[Fastener_Bolt];
}

const char* Not_Verified_For_Kind(int type) {
    static constexpr const char* reasons[] = {"kein Nachweis für Schrauben"_cp, "kein Nachweis für Niete"_cp,
                                              "kein Nachweis für Injektionsschrauben"_cp, "kein Nachweis für Bolzen"_cp,
                                              "kein Nachweis für Ankerschrauben"_cp};
    // This follows the same indexing and fallback as the kind names: an unknown type reads as a
    // bolt.
    return type >= Fastener_Bolt && type <= Fastener_Anchor_Bolt ? reasons[type] : reasons[Fastener_Bolt];
}

const char* Get_Hole_Type_Name(int hole_type, int slip_resistant, int edition) {
    static constexpr const char* names[] = {
        Normal_Hole_Name,
        Oversize_Hole_Name,
        "kurzes Langloch quer zur Kraftrichtung"_cp,
        "kurzes Langloch in Kraftrichtung"_cp,
        "großes Langloch quer zur Kraftrichtung"_cp,
        "großes Langloch in Kraftrichtung"_cp,
    };
    // Edition 2010 knows one slot length for bolts that are not slip-resistant.
    static constexpr const char* names_2010[] = {
        Normal_Hole_Name,
        Oversize_Hole_Name,
        "Langloch quer zur Kraftrichtung"_cp,
        "Langloch in Kraftrichtung"_cp,
        "",
        "",
    };
    // A hole type outside the six known ones has no name.
    if (hole_type < 0 || hole_type > Hole_Long_Slot_Parallel) return "";
    // Under edition 2010 without slip resistance the two large-slot types name nothing, and the
    // short-slot types read as plain slots.
    return Edition_2010(edition) && !slip_resistant ? names_2010[hole_type] : names[hole_type];
}

// ---------------------------------------------------------------------------------------------
// Table accessors

double Get_Bolt_Class_Yield_Strength(int class_index, double fallback) {
    const Bolt_Class_Row* row = Class_Row(class_index);
    return row ? row->f_yb : fallback;
}

double Get_Bolt_Class_Tensile_Strength(int class_index, double fallback) {
    const Bolt_Class_Row* row = Class_Row(class_index);
    return row ? row->f_ub : fallback;
}

double Get_Bolt_Class_Elongation(int class_index, double d, double L, double fallback) {
    const Bolt_Class_Row* row = Class_Row(class_index);
    if (!row) return fallback;
    if (!Is_Stainless_Bolt_Class(class_index)) return row->elongation;
    // A clamping length at or below 0.001 mm would divide by nothing, so the fallback is returned
    // instead.
    if (L <= Length_Tolerance) return fallback;
    // Stainless bolts: the elongation depends on the ratio of diameter to clamping length.
    constexpr double factor[] = {0.6, 0.4, 0.3};   // classes 50, 70, 80
    // The factor index assumes classes 50, 70 and 80 follow Bolt_Class_Stainless_50 in order. For
    // class 70 with d 16 and L 40 the result is 0.4·16/40·100 = 16.
    return factor[class_index - Bolt_Class_Stainless_50] * d / L * 100.0;
}

double Get_Bolt_Nominal_Clearance(int size_index, double fallback, int fitted, int clearance_2mm, int oversize) {
    const Bolt_Size_Row* row = Size_Row(size_index);
    if (!row) return fallback;
    // The order decides the cases. A fitted bolt has no clearance at all, an oversize hole
    // outranks the 2 mm switch, and only then the table's clearance applies.
    if (fitted) return 0.0;
    if (oversize) return row->oversize;
    if (clearance_2mm) return 2.0;
    return row->delta_d;
}

double Get_Bolt_Shank_Diameter(int size_index, double fallback, int fitted) {
    const Bolt_Size_Row* row = Size_Row(size_index);
    return row ? Shank_Diameter(*row, fitted) : fallback;
}

double Get_Bolt_Shank_Area(int size_index, double fallback, int fitted) {
    const Bolt_Size_Row* row = Size_Row(size_index);
    if (!row) return fallback;
    const double d = Shank_Diameter(*row, fitted);
    // This is the circle area of the shank, fitted or not: with d 17 it gives π/4·289 ≈ 227 mm².
    return std::numbers::pi / 4.0 * d * d;
}

double Get_Bolt_Stress_Area(int size_index, double fallback) {
    const Bolt_Size_Row* row = Size_Row(size_index);
    // The table holds the stress area in cm², so 1.57 cm² becomes 157 mm².
    return row ? row->A_s_cm2 * 100.0 : fallback;
}

double Get_Bolt_Width_Across_Flats(int size_index, double fallback, int large_width) {
    return Set_Value(size_index, fallback, large_width, &Bolt_Set_Dimensions::d_s);
}
double Get_Bolt_Width_Across_Corners(int size_index, double fallback, int large_width) {
    return Set_Value(size_index, fallback, large_width, &Bolt_Set_Dimensions::d_e);
}
double Get_Bolt_Washer_Thickness(int size_index, double fallback, int large_width) {
    return Set_Value(size_index, fallback, large_width, &Bolt_Set_Dimensions::t_p);
}
double Get_Bolt_Washer_Diameter(int size_index, double fallback, int large_width) {
    return Set_Value(size_index, fallback, large_width, &Bolt_Set_Dimensions::d_p);
}
double Get_Bolt_Head_Height(int size_index, double fallback, int large_width) {
    return Set_Value(size_index, fallback, large_width, &Bolt_Set_Dimensions::t_k);
}
double Get_Bolt_Nut_Height(int size_index, double fallback, int large_width) {
    return Set_Value(size_index, fallback, large_width, &Bolt_Set_Dimensions::t_m);
}

// A rivet takes its given hole d_0. An oversize hole adds hole_enlargement to d, and every other
// hole adds delta_d: 16 + 2 gives 18 mm.
double Get_Fastener_Hole_Diameter(const Fastener& f) {
    if (f.type == Fastener_Rivet) return f.d_0;
    if (f.hole_type == Hole_Oversize) return f.d + f.hole_enlargement;
    return f.d + f.delta_d;
}

double Get_Fastener_Min_Edge_Distance(const Fastener& f) {
    // A slotted hole needs 1.5 times the hole diameter to the edge, any other hole 1.2. For an 18
    // mm hole that is 27 mm against 21.6 mm.
    return (Is_Slotted_Hole(f.hole_type) ? 1.5 : 1.2) * Get_Fastener_Hole_Diameter(f);
}

double Get_Fastener_Min_End_Distance(const Fastener& f) { return 1.2 * Get_Fastener_Hole_Diameter(f); }
// All three distances scale the same hole diameter. An 18 mm hole needs e1 21.6, p1 39.6 and p2
// 43.2 mm.
double Get_Fastener_Min_Spacing_P1(const Fastener& f) { return 2.2 * Get_Fastener_Hole_Diameter(f); }
double Get_Fastener_Min_Spacing_P2(const Fastener& f) { return 2.4 * Get_Fastener_Hole_Diameter(f); }

// ---------------------------------------------------------------------------------------------
// Record operations

void Init_Fastener(Fastener* fastener) {
    // The whole-record reset is followed by the material's own initialisation, which the default
    // member values do not replace.
    if (!fastener) return;
    *fastener = Fastener{};
    Init_Plate_Material(&fastener->material);
}

void Copy_Fastener(const Fastener* source, Fastener* target) {
    if (!source || !target) return;
    *target = *source;
    // The material is copied once more through its own operation after the plain assignment of the
    // record.
    Copy_Plate_Material(&source->material, &target->material);
}

int Compare_Fastener(const Fastener* a, const Fastener* b) {
    // A missing record on either side counts as different.
    if (!a || !b) return 0;
    const Fastener& A = *a;
    const Fastener& B = *b;
    const bool switches_equal =
        A.type == B.type && A.class_index == B.class_index && A.slip_resistant == B.slip_resistant &&
        A.hole_type == B.hole_type && A.clearance_2mm == B.clearance_2mm && A.large_width == B.large_width &&
        A.countersunk == B.countersunk && A.tapped_hole == B.tapped_hole && A.size_index == B.size_index &&
        A.own_strengths == B.own_strengths && A.non_standard_size == B.non_standard_size &&
        A.replaceable == B.replaceable && A.material_index == B.material_index && A.fitted == B.fitted &&
        A.anchorage == B.anchorage && A.suitability_tests == B.suitability_tests;
    // The switches are compared exactly, so any differing switch ends the comparison before a real
    // value is looked at.
    if (!switches_equal) return 0;
    // Every entered length, strength and force; own strengths and the dimensions of a non-standard
    // size are entered values too.
    const double Fastener::*values[] = {
        &Fastener::hole_enlargement, &Fastener::t_ks, &Fastener::t_ms, &Fastener::d_m, &Fastener::l_e,
        &Fastener::d_h, &Fastener::t_h, &Fastener::d_0, &Fastener::d_pin, &Fastener::f_b_resin,
        &Fastener::F_pC_given, &Fastener::f_yb, &Fastener::f_ub, &Fastener::elongation, &Fastener::d,
        &Fastener::delta_d, &Fastener::A, &Fastener::A_s, &Fastener::d_s, &Fastener::d_e, &Fastener::t_p,
        &Fastener::d_p, &Fastener::t_k, &Fastener::t_m,
    };
    for (const double Fastener::*v : values)
        if (std::fabs(A.*v - B.*v) > Compare_Tolerance) return 0;
    // With every switch and value equal, the result is whatever the material comparison returns.
    return Compare_Plate_Material(&A.material, &B.material);
}

// ---------------------------------------------------------------------------------------------
// File block

namespace {

// The first blocks numbered the sizes from M12 on: their index lies 4 rows lower.
int Read_Size_Index(Text_Cursor& c, Fastener& F, int version) {
    // Blocks of version 0 stored M12 as 0. The read range is shifted by -Bolt_Size_M12 and the
    // subtraction adds it back, so a stored 0 becomes index Bolt_Size_M12 and every accepted value
    // lands in 0..Bolt_Size_Count-1.
    const int first_size = version < 1 ? -Bolt_Size_M12 : 0;
    if (!Read_Int(c, F.size_index, first_size, first_size + Bolt_Size_Count - 1)) return 1;
    F.size_index -= first_size;
    return 0;
}

// The index is written unshifted, which is the numbering the reader takes for version 1 and later.
int Write_Size_Index(FILE* file, const Fastener& F) { return Print_To_Stream(file, " %d", F.size_index) < 0 ? 1 : 0; }

// The version is not used: the material block is read the same way in every version.
int Read_Material_Block(Text_Cursor& c, Fastener& F, int) { return Read_Plate_Material(c, &F.material); }
int Write_Material_Block(FILE* file, const Fastener& F) { return Write_Plate_Material(file, &F.material); }

using F = Fastener;

// Every real of the block is a strength, a length, an area or a force of the fastener: none is
// negative, and a stored one below zero is a damaged field, never a value to compute with.
constexpr Field_Row<F> Magnitude(const char* name, double F::*member, int since = 0, double absent = 0.0) {
    // Each magnitude passes its name, member, first version and absent value through, with 0.0
    // fixed as Real_Field's last argument.
    return Real_Field(name, member, since, absent, 0.0);
}

// The block in the order of the file: the 28 values of version 1, the fields of versions 2 to 7
// (a block older than a field leaves the record's value), the material block, the anchor's fields.
constexpr Field_Row<F> Fastener_Block_Fields[] = {
    Int_Field("type", &F::type, Fastener_Bolt, Fastener_Anchor_Bolt),
    Int_Field("class_index", &F::class_index, 0, Bolt_Class_Count - 1),
    Switch_Field("slip_resistant", &F::slip_resistant),
    Int_Field("hole_type", &F::hole_type, Hole_Normal, Hole_Long_Slot_Parallel),
    Magnitude("t_ks", &F::t_ks),
    Switch_Field("large_width", &F::large_width),
    Switch_Field("fitted", &F::fitted),
    Custom_Field<F>("size_index", Read_Size_Index, Write_Size_Index),
    Switch_Field("own_strengths", &F::own_strengths),
    Switch_Field("non_standard_size", &F::non_standard_size),
    Magnitude("f_yb", &F::f_yb),
    Magnitude("f_ub", &F::f_ub),
    Magnitude("d", &F::d),
    Magnitude("delta_d", &F::delta_d),
    Magnitude("d_0", &F::d_0),
    Magnitude("A", &F::A),
    Magnitude("A_s", &F::A_s),
    Magnitude("d_s", &F::d_s),
    Magnitude("d_e", &F::d_e),
    Magnitude("t_p", &F::t_p),
    Magnitude("d_p", &F::d_p),
    Magnitude("t_k", &F::t_k),
    Magnitude("t_m", &F::t_m),
    Magnitude("f_b_resin", &F::f_b_resin),
    Magnitude("hole_enlargement", &F::hole_enlargement),
    Magnitude("d_pin", &F::d_pin),
    Switch_Field("replaceable", &F::replaceable),
    Int_Field("material_index", &F::material_index, Fastener_Material_Table_0, Fastener_Material_Bolt_Class),
    Kept_When_Absent(Switch_Field("countersunk", &F::countersunk, 2)),
    Kept_When_Absent(Magnitude("t_ms", &F::t_ms, 2)),
    Kept_When_Absent(Magnitude("d_m", &F::d_m, 2)),
    Kept_When_Absent(Magnitude("elongation", &F::elongation, 3)),
    Kept_When_Absent(Magnitude("F_pC_given", &F::F_pC_given, 4)),
    // 1 one washer, 2 both sides; a fastener never edited holds 0.
    Kept_When_Absent(Int_Field("washer_sides", &F::washer_sides, 0, 2, 5)),
    Kept_When_Absent(Switch_Field("tapped_hole", &F::tapped_hole, 6)),
    Kept_When_Absent(Magnitude("l_e", &F::l_e, 6)),
    Kept_When_Absent(Switch_Field("clearance_2mm", &F::clearance_2mm, 7)),
    Line_End<F>(),
    Custom_Field<F>("material", Read_Material_Block, Write_Material_Block),
    Int_Field("anchorage", &F::anchorage, Anchorage_Threaded_Rod, Anchorage_Anchor_Plate, 8, Anchorage_Threaded_Rod),
    Magnitude("d_h", &F::d_h, 8, 100.0),
    Magnitude("t_h", &F::t_h, 8, 20.0),
    Switch_Field("suitability_tests", &F::suitability_tests, 9),
    Line_End<F>(),
};

}  // namespace

// This exposes the same table that Write_Fastener and Read_Fastener use, in file order.
std::span<const Field_Row<Fastener>> Fastener_Block_Field_Table() { return Fastener_Block_Fields; }

int Write_Fastener(FILE* file, const Fastener* fastener) {
    // Without a stream or a record nothing is written and 1 is returned.
    if (!file || !fastener) return 1;
    // The block's version goes first on its own line, then every field in table order. Any failed
    // print makes the result 1.
    const bool failed = Print_To_Stream(file, " %d\n", Fastener_Block_Version) < 0 ||
                        Write_Fields<Fastener>(file, Fastener_Block_Fields, *fastener) != 0;
    return failed ? 1 : 0;
}

int Read_Fastener(Text_Cursor& c, Fastener* fastener) {
    // A missing record fails before anything is read from the cursor.
    if (!fastener) return 1;
    int version = 0;
    // The version read here is handed to Read_Fields, which decides from it which fields the block
    // holds and where the size index starts.
    if (!Read_Block_Version(c, version, Fastener_Block_Version)) return 1;
    return Read_Fields<Fastener>(c, Fastener_Block_Fields, *fastener, version);
}
