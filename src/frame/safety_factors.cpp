#include "frame/safety_factors.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "annex/annex_io.h"
#include "annex/annex_record.h"
#include "annex/ec3_block.h"
#include "annex/ec9_block.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/frame_field_tables.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// One line of the report block: the factor, the connection parts that need it (mask bits) and its
// text. The lines stand in report order.
struct Factor_Line {
    int factor;
    int mask;
    const char* format;
};

constexpr Factor_Line Factor_Lines[] = {
    {Gamma_M0, 0x154, "%sBeanspruchbarkeit von Querschnitten γ╬\\M0╬r = %.2lf\n"_rf},
    {Gamma_M1, 0x008, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen γ╬\\M1╬r = %.2lf\n"_rf},
    {Gamma_M2, 0x073, "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung γ╬\\M2╬r = %.2lf\n"_rf},
    {Gamma_M3, 0x100, "%sGleitfestigkeit (Kategorie C) γ╬\\M3╬r = %.2lf\n"_rf},
    {Gamma_M3_Ser, 0x080, "%sGleitfestigkeit im GZG (Kategorie B) γ╬\\M3,ser╬r = %.2lf\n"_rf},
    {Gamma_M4, 0x020, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben γ╬\\M4╬r = %.2lf\n"_rf},
    {Gamma_M6_Ser, 0x040, "%sBeanspruchbarkeit von Bolzen im GZG γ╬\\M6,ser╬r = %.2lf\n"_rf},
    {Gamma_M5, 0x1000, "%sBeanspruchbarkeit von Hohlprofilverbindungen γ╬\\M5╬r = %.2lf\n"_rf},
    {Gamma_M7, 0x200, "%sVorspannung hochfester Schrauben γ╬\\M7╬r = %.2lf\n"_rf},
    {Gamma_M_Ser, 0x400, "%sGebrauchstauglichkeit γ╬\\M,ser╬r = %.2lf\n"_rf},
    {Gamma_M_Fi, 0x800, "%sBeanspruchbarkeit von Bauteilen im Brandfall γ╬\\M,fi╬r = %.2lf\n"_rf},
    {Gamma_Mu, 0x2000, "%sBeanspruchbarkeit der Verankerung γ╬\\Mu╬r = %.2lf\n"_rf},
};

// Mask 0 asks for the full list, which leaves out γM5 (hollow-section joints are not designed here).
constexpr int Full_List_Mask = 0x3FFF & ~0x1000;

// The nine factors that a report run takes from the annex: γM0 to γM3,ser.
constexpr int Annex_Run_Count = Gamma_M3_Ser + 1;

}  // namespace

const void* Fill_Safety_Factors_From_NAD(int source, double* values) {
    if (!values) return nullptr;
    if (source == Safety_Source_EC3) {
        const NAD_EC3_Block* ec3 = NAD_Get_EC3();
        if (!ec3) return nullptr;
        values[Gamma_M0] = ec3->ec3_1.gamma_M0;
        values[Gamma_M1] = ec3->ec3_1.gamma_M1;
        values[Gamma_M2] = ec3->ec3_1.gamma_M2;
        values[Gamma_M3] = ec3->ec3_8.gamma_M3;
        values[Gamma_M4] = ec3->ec3_8.gamma_M4;
        values[Gamma_M5] = ec3->ec3_8.gamma_M5;
        values[Gamma_M6_Ser] = ec3->ec3_8.gamma_M6_ser;
        values[Gamma_M7] = ec3->ec3_8.gamma_M7;
        values[Gamma_M3_Ser] = ec3->ec3_8.gamma_M3_ser;
        return ec3;
    }
    if (source == Safety_Source_EC9) {
        // Aluminium (EN 1999-1-1 6.1.3): the block's first two factors, cross-sections and
        // instability, stand in for γM0 and γM1; fracture (the block's γM2) is not taken.
        const NAD_EC9_Block* ec9 = NAD_Get_EC9();
        if (!ec9) return nullptr;
        values[Gamma_M0] = ec9->gamma_M0;
        values[Gamma_M1] = ec9->gamma_M1;
        return ec9;
    }
    for (int k = 0; k < Annex_Run_Count; ++k) values[k] = 0.0;
    return nullptr;
}

void Refresh_Safety_Factors(Safety_Factors* factors) {
    if (!factors || !factors->use_annex) return;
    Fill_Safety_Factors_From_NAD(factors->source, factors->gamma_M);
    factors->gamma_M[Gamma_M_Ser] = Get_Gamma_M_Ser_From_NAD();
    factors->gamma_M[Gamma_M_Fi] = Get_Gamma_M_Fi_From_NAD();
    const NAD_EC3_Block* ec3 = NAD_Get_EC3();
    factors->gamma_M[Gamma_Mu] = ec3 ? ec3->ec3_8.gamma_Mu : 0.0;
}

double Get_Gamma_M_Ser_From_NAD() {
    const NAD_EC3_Block* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_8.gamma_M_ser : 0.0;
}

double Get_Gamma_M_Fi_From_NAD() {
    const NAD_EC3_Block* ec3 = NAD_Get_EC3();
    return ec3 ? ec3->ec3_1.gamma_M_fi : 0.0;
}

void Print_Safety_Factors(const Safety_Factors* factors, FILE* stream, int mask) {
    if (!factors || !stream) return;
    if (!factors->use_annex)
        OLI_Printf(stream, "%s╬SSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n"_cp,
                   Report_Line_Prefix);
    if (mask == 0) mask = Full_List_Mask;
    for (const Factor_Line& line : Factor_Lines)
        if (mask & line.mask) OLI_Printf(stream, line.format, Report_Line_Prefix, factors->gamma_M[line.factor]);
}

namespace {

template <int K>
double& Gamma(Safety_Factors& factors) {
    return factors.gamma_M[K];
}

// A factor lies within the bound of the window's fields, as in an annex file; 0 stands for a factor
// not yet taken from the annex. A block older than the factor leaves the record's value.
constexpr Field_Row<Safety_Factors> Factor(const char* name, double& (*at)(Safety_Factors&), int since = 0) {
    return Kept_When_Absent(Real_At(name, at, since, 0.0, 0.0, NAD_Max_Partial_Factor));
}

// Version 0 holds γM0 to γM3,ser; each later version adds one factor.
constexpr Field_Row<Safety_Factors> Safety_Factor_Fields[] = {
    Switch_Field("use_annex", &Safety_Factors::use_annex),
    Line_End<Safety_Factors>(),
    Factor("gamma_M0", Gamma<Gamma_M0>),
    Factor("gamma_M1", Gamma<Gamma_M1>),
    Factor("gamma_M2", Gamma<Gamma_M2>),
    Factor("gamma_M3", Gamma<Gamma_M3>),
    Factor("gamma_M4", Gamma<Gamma_M4>),
    Factor("gamma_M5", Gamma<Gamma_M5>),
    Factor("gamma_M6,ser", Gamma<Gamma_M6_Ser>),
    Factor("gamma_M7", Gamma<Gamma_M7>),
    Factor("gamma_M3,ser", Gamma<Gamma_M3_Ser>),
    Factor("gamma_M,ser", Gamma<Gamma_M_Ser>, 1),
    Factor("gamma_M,fi", Gamma<Gamma_M_Fi>, 2),
    Factor("gamma_Mu", Gamma<Gamma_Mu>, 3),
    Line_End<Safety_Factors>(),
};

static_assert(std::size(Safety_Factor_Fields) == Gamma_M_Count + 3, "one row for each factor of the record");

}  // namespace

std::span<const Field_Row<Safety_Factors>> Safety_Factors_Block_Field_Table() { return Safety_Factor_Fields; }

int Write_Safety_Factors(FILE* stream, const Safety_Factors* factors) {
    if (!stream || !factors) return 1;
    if (Print_To_Stream(stream, " %d\n", Safety_Factors_Block_Version) < 0) return 1;
    return Write_Fields<Safety_Factors>(stream, Safety_Factor_Fields, *factors);
}

int Read_Safety_Factors(Text_Cursor& c, Safety_Factors* factors) {
    if (!factors) return 1;
    int version = 0;
    if (!Read_Block_Version(c, version, Safety_Factors_Block_Version)) return 1;
    return Read_Fields<Safety_Factors>(c, Safety_Factor_Fields, *factors, version);
}

void Init_Safety_Factors(Safety_Factors* factors) {
    if (factors) *factors = Safety_Factors{};
}

void Copy_Safety_Factors(const Safety_Factors* source, Safety_Factors* target) {
    if (!target) return;
    Init_Safety_Factors(target);
    if (source) *target = *source;
}

int Compare_Safety_Factors(const Safety_Factors* a, const Safety_Factors* b) {
    if (!a || !b || a->use_annex != b->use_annex) return 0;
    for (int k = 0; k < Gamma_M_Count; ++k)
        if (std::fabs(a->gamma_M[k] - b->gamma_M[k]) > 0.01) return 0;
    return 1;
}
