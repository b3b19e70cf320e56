#include "annex/ec5_block.h"

#include "annex/annex_field_tables.h"
#include "annex/annex_io.h"
#include "annex/annex_record.h"
#include "annex/annex_sections.h"
#include "common/text_cursor.h"
#include "text/stream_print.h"

namespace {

constexpr int Written_Version = NAD_EC5_Block_Version;

constexpr NAD_EC5_Block EC5_Defaults{
    .variant = 0, .version = 17,
    .na1_switch = 0, .na11_switch = 0,
    .gamma_M_panels = 1.2, .gamma_M_particle = 1.3, .gamma_M_hard_fibre = 1.3, .gamma_M_medium_fibre = 1.3,
    .gamma_M_mdf = 1.3, .gamma_M_soft_fibre = 1.3, .gamma_M_connections = 1.3, .gamma_M_punched = 1.25,
    .gamma_M_steel = 1.3, .gamma_M_plasterboard = 1.3,
    .na4_switch = 0, .na15_switch = 0, .threaded_rod_switch = 0, .ltb_switch = 0,
    .fastener_method_switch = 0, .na1_index_b_switch = 0, .further_switch = 1,
    .gamma_M_solid = 1.3, .gamma_M_glulam = 1.3, .gamma_M_accidental = 1.0, .gamma_M_fire = 1.0,
    .k_mod = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}},
    .k_def = {0.6, 0.8, 2.0},
    .deflection = {300, 150, 200, 100, 300, 150},
    .k_cr_form = 1, .w_net_fin_combination = 1,
    .k_cr_solid = 0.67, .k_cr_other = 1.0,
    .na20_switch = 0, .na21_switch = 0, .na816_switch = 0, .na7_switch = 0,
    .k_shape_factor = 0.15, .k_shape_max = 2.0,
    .nci_633_factor = 1.0,
    .gamma_M_clt = 1.3,
};

using B5 = NAD_EC5_Block;
constexpr const B5& D = EC5_Defaults;

// Version 0 holds a single value of no meaning here.
int Read_Version_0_Value(Text_Cursor& c, B5&, int) {
    double dropped = 0.0;
    return Read_Real(c, dropped) ? 0 : 1;
}
int Write_Version_0_Value(FILE* s, const B5&) { return Print_To_Stream(s, " %lf", 0.0) < 0 ? 1 : 0; }

// The fourth line once held whether k_cr was a given value, and that value twice: written for older
// programs, read and dropped (line 18 holds k_cr from version 8 on).
int Read_Old_K_Cr_Switch(Text_Cursor& c, B5&, int) {
    int dropped = 0;
    return Read_Int(c, dropped) ? 0 : 1;
}
int Write_Old_K_Cr_Switch(FILE* s, const B5& b) { return Print_To_Stream(s, " %d", b.k_cr_form == 0 ? 1 : 0) < 0 ? 1 : 0; }

// The deflection limits l/x as whole numbers, the instantaneous ones first (w_inst, w_net,fin,
// w_fin of beams, then of cantilevers).
constexpr Field_Row<B5> Deflection_Row(int first) {
    return Written_As(Real_Array_Field<&B5::deflection>("deflection", 7, first, 3, 2), " %.0f");
}

// k_mod of one service class for the five load-duration classes, with two decimals.
constexpr Field_Row<B5> K_Mod_Row(int service_class) {
    return Written_As(Real_Array_Field<&B5::k_mod>("k_mod", 7, service_class, 5, 3), " %.2f");
}

constexpr Field_Row<B5> Two_Decimals(Field_Row<B5> row) { return Written_As(row, " %.2f"); }

// The values behind version and variant in the order of the file, each from the version that brought
// it; a value that an older block lacks holds its built-in value. The places of γM of solid timber,
// glulam and the accidental situation in lines 6 and 7 are superseded by line 13.
constexpr Field_Row<B5> EC5_Fields[] = {
    Until(Custom_Field<B5>("version 0 value", Read_Version_0_Value, Write_Version_0_Value), 0),
    Count_Field("na1_switch", &B5::na1_switch, 1, D.na1_switch),
    Line_End<B5>(1),
    Custom_Field<B5>("old k_cr switch", Read_Old_K_Cr_Switch, Write_Old_K_Cr_Switch, 1),
    Copy_Of(Real_Field("k_cr_solid", &B5::k_cr_solid, 1)),
    Copy_Of(Real_Field("k_cr_solid", &B5::k_cr_solid, 1)),
    Copy_Of(Real_Field("k_cr_other", &B5::k_cr_other, 1)),
    Line_End<B5>(1),
    Count_Field("na11_switch", &B5::na11_switch, 2, D.na11_switch),
    Line_End<B5>(2),
    Copy_Of(Real_Field("gamma_M_solid", &B5::gamma_M_solid, 3)),
    Copy_Of(Real_Field("gamma_M_glulam", &B5::gamma_M_glulam, 3)),
    NAD_Factor_Field("EN 1995 γM (Platten)", &B5::gamma_M_panels, D.gamma_M_panels, 3),
    NAD_Factor_Field("EN 1995 γM (Spanplatten)", &B5::gamma_M_particle, D.gamma_M_particle, 3),
    NAD_Factor_Field("EN 1995 γM (harte Faserplatten)", &B5::gamma_M_hard_fibre, D.gamma_M_hard_fibre, 3),
    NAD_Factor_Field("EN 1995 γM (mittelharte Faserplatten)", &B5::gamma_M_medium_fibre, D.gamma_M_medium_fibre, 3),
    Line_End<B5>(3),
    NAD_Factor_Field("EN 1995 γM (MDF)", &B5::gamma_M_mdf, D.gamma_M_mdf, 3),
    NAD_Factor_Field("EN 1995 γM (weiche Faserplatten)", &B5::gamma_M_soft_fibre, D.gamma_M_soft_fibre, 3),
    NAD_Factor_Field("EN 1995 γM (Verbindungen)", &B5::gamma_M_connections, D.gamma_M_connections, 3),
    NAD_Factor_Field("EN 1995 γM (Nagelplatten)", &B5::gamma_M_punched, D.gamma_M_punched, 3),
    Copy_Of(Real_Field("gamma_M_accidental", &B5::gamma_M_accidental, 3)),
    Line_End<B5>(3),
    NAD_Factor_Field("EN 1995 γM (Stahl)", &B5::gamma_M_steel, D.gamma_M_steel, 3),
    NAD_Factor_Field("EN 1995 γM (Gipsplatten)", &B5::gamma_M_plasterboard, D.gamma_M_plasterboard, 3),
    Line_End<B5>(3),
    Count_Field("na4_switch", &B5::na4_switch, 3, D.na4_switch),
    Line_End<B5>(3),
    Count_Field("na15_switch", &B5::na15_switch, 4, D.na15_switch),
    Line_End<B5>(4),
    Count_Field("threaded_rod_switch", &B5::threaded_rod_switch, 5, D.threaded_rod_switch),
    Line_End<B5>(5),
    Count_Field("ltb_switch", &B5::ltb_switch, 6, D.ltb_switch),
    Count_Field("fastener_method_switch", &B5::fastener_method_switch, 6, D.fastener_method_switch),
    Line_End<B5>(6),
    Count_Field("na1_index_b_switch", &B5::na1_index_b_switch, 7, D.na1_index_b_switch),
    Two_Decimals(NAD_Factor_Field("EN 1995 γM (Vollholz)", &B5::gamma_M_solid, D.gamma_M_solid, 7)),
    Two_Decimals(NAD_Factor_Field("EN 1995 γM (Brettschichtholz)", &B5::gamma_M_glulam, D.gamma_M_glulam, 7)),
    Two_Decimals(NAD_Factor_Field("EN 1995 γM (außergewöhnlich)", &B5::gamma_M_accidental, D.gamma_M_accidental, 7)),
    Line_End<B5>(7),
    K_Mod_Row(0),
    Line_End<B5>(7),
    K_Mod_Row(1),
    Line_End<B5>(7),
    K_Mod_Row(2),
    Line_End<B5>(7),
    Written_As(Real_Array_Field<&B5::k_def>("k_def", 7), " %.2f"),
    Line_End<B5>(7),
    Deflection_Row(0),
    Deflection_Row(1),
    Count_Field("k_cr_form", &B5::k_cr_form, 8, D.k_cr_form),
    Two_Decimals(Real_Field("k_cr_solid", &B5::k_cr_solid, 8, D.k_cr_solid)),
    Two_Decimals(Real_Field("k_cr_other", &B5::k_cr_other, 8, D.k_cr_other)),
    Count_Field("w_net_fin_combination", &B5::w_net_fin_combination, 9, D.w_net_fin_combination),
    Count_Field("further_switch", &B5::further_switch, 10, D.further_switch),
    Two_Decimals(NAD_Factor_Field("EN 1995 γM (Brand)", &B5::gamma_M_fire, D.gamma_M_fire, 10)),
    Line_End<B5>(7),
    Count_Field("na21_switch", &B5::na21_switch, 11, D.na21_switch),
    Written_As(Line_End<B5>(11), "  \n"),
    Count_Field("na20_switch", &B5::na20_switch, 12, D.na20_switch),
    Written_As(Line_End<B5>(12), "  \n"),
    Count_Field("na816_switch", &B5::na816_switch, 13, D.na816_switch),
    Written_As(Line_End<B5>(13), "  \n"),
    Count_Field("na7_switch", &B5::na7_switch, 14, D.na7_switch),
    Written_As(Line_End<B5>(14), "  \n"),
    Written_As(Real_Field("k_shape_factor", &B5::k_shape_factor, 15, D.k_shape_factor), " %f"),
    Written_As(Real_Field("k_shape_max", &B5::k_shape_max, 15, D.k_shape_max), " %f"),
    Written_As(Real_Field("nci_633_factor", &B5::nci_633_factor, 16, D.nci_633_factor), " %f"),
    Line_End<B5>(15),
    NAD_Factor_Field("EN 1995 γM (Brettsperrholz)", &B5::gamma_M_clt, D.gamma_M_clt, 17),
    Written_As(Line_End<B5>(17), " \n"),
};

// Values that an older version lacks follow the variant: the German annex sets every NA switch and
// its own k_shape.
void Complete_Older_Version(NAD_EC5_Block& b, int V) {
    const int german = b.variant != 0 ? 1 : 0;
    if (V < 11) b.na21_switch = german;
    if (V < 12) b.na20_switch = german;
    if (V < 13) b.na816_switch = german;
    if (V < 14) b.na7_switch = german;
    if (V <= 14) {
        b.k_shape_factor = german ? 0.05 : 0.15;
        b.k_shape_max = german ? 1.3 : 2.0;
    }
}

}  // namespace

void NAD_Set_EC5_Defaults(NAD_EC5_Block* block) {
    if (block) *block = EC5_Defaults;
}

void NAD_Set_EC5_Variant(NAD_EC5_Block* block, int variant) {
    if (block) block->variant = variant;
}

std::span<const Field_Row<NAD_EC5_Block>> NAD_EC5_Field_Table() { return EC5_Fields; }

int NAD_Write_EC5(FILE* s, const NAD_EC5_Block* b) {
    if (!s || !b) return 0;
    const bool failed = Print_To_Stream(s, " %d\n %d\n", Written_Version, b->variant) < 0 ||
                        Write_Fields<B5>(s, EC5_Fields, *b) != 0;
    return failed ? 1 : 0;
}

int NAD_Read_EC5(Text_Cursor& s, NAD_EC5_Block* b, int mode) {
    if (!b) return 1;
    b->version = 0;
    *b = EC5_Defaults;
    if (mode == 0 && NAD_Find_Section(s, " EC5 Parameter", "#NAD", nullptr) != 1) return 1;
    int V = 0;
    int result = 1;
    if (Read_Int(s, V, 0, Written_Version) && Read_Int(s, b->variant)) {
        b->version = V;
        result = Read_Fields<B5>(s, EC5_Fields, *b, V);
    }
    if (result == 0) Complete_Older_Version(*b, V);
    if (NAD_Trace_Switch) {
        if (result == 0)
            Print_To_Stream(stdout, " EC5: version=%2d  (ok)\n", V);
        else
            Print_To_Stream(stdout, " EC5:              (failed)\n");
    }
    return result;
}

int NAD_Compare_EC5(const NAD_EC5_Block* a, const NAD_EC5_Block* b) {
    if (!a || !b) return 1;
    if (a->version <= 9 || b->version <= 9) return 0;
    const int ints[][2] = {
        {a->variant, b->variant},
        {a->na1_switch, b->na1_switch},
        {a->na11_switch, b->na11_switch},
        {a->na4_switch, b->na4_switch},
        {a->na15_switch, b->na15_switch},
        {a->threaded_rod_switch, b->threaded_rod_switch},
        {a->ltb_switch, b->ltb_switch},
        {a->fastener_method_switch, b->fastener_method_switch},
        {a->na1_index_b_switch, b->na1_index_b_switch},
        {a->k_cr_form, b->k_cr_form},
        {a->w_net_fin_combination, b->w_net_fin_combination},
        {a->na20_switch, b->na20_switch},
        {a->na21_switch, b->na21_switch},
        {a->na816_switch, b->na816_switch},
        {a->na7_switch, b->na7_switch},
    };
    for (const auto& p : ints)
        if (p[0] != p[1]) return 1;
    const double doubles[][2] = {
        {a->gamma_M_panels, b->gamma_M_panels},
        {a->gamma_M_particle, b->gamma_M_particle},
        {a->gamma_M_hard_fibre, b->gamma_M_hard_fibre},
        {a->gamma_M_medium_fibre, b->gamma_M_medium_fibre},
        {a->gamma_M_mdf, b->gamma_M_mdf},
        {a->gamma_M_soft_fibre, b->gamma_M_soft_fibre},
        {a->gamma_M_connections, b->gamma_M_connections},
        {a->gamma_M_punched, b->gamma_M_punched},
        {a->gamma_M_steel, b->gamma_M_steel},
        {a->gamma_M_plasterboard, b->gamma_M_plasterboard},
        {a->gamma_M_solid, b->gamma_M_solid},
        {a->gamma_M_glulam, b->gamma_M_glulam},
        {a->gamma_M_accidental, b->gamma_M_accidental},
        {a->gamma_M_clt, b->gamma_M_clt},
        {a->k_cr_solid, b->k_cr_solid},
        {a->k_cr_other, b->k_cr_other},
        {a->k_shape_factor, b->k_shape_factor},
        {a->k_shape_max, b->k_shape_max},
        {a->nci_633_factor, b->nci_633_factor},
    };
    for (const auto& p : doubles)
        if (p[0] != p[1]) return 1;
    for (int d = 0; d < 5; ++d)
        for (int sc = 0; sc < 3; ++sc)
            if (a->k_mod[d][sc] != b->k_mod[d][sc]) return 1;
    for (int k = 0; k < 3; ++k)
        if (a->k_def[k] != b->k_def[k]) return 1;
    for (int k = 0; k < 6; ++k)
        if (a->deflection[k] != b->deflection[k]) return 1;
    return 0;
}

void NAD_Copy_EC5(NAD_EC5_Block* target, const NAD_EC5_Block* source) { NAD_Copy_Except_Version(target, source); }
