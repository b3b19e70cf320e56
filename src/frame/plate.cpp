/*
 * Handles a connection plate's dimensions and material: initialising, copying and comparing
 * records, checking dimensions against a 0.1 mm minimum, and reading or writing the file block
 * (dimension fields first, then the material block). Check_Plate checks only the dimensions that
 * the option bits select. In both of its branches it passes the thickness to Check_Plate_Material,
 * silently when the material is not to be checked. The report functions share one indent level:
 * value lines sit between Indent_More and Indent_Less, which shift the indent relatively, so every
 * pair must stay balanced.
 */
#include "common/input_messages.h"
#include "frame/plate.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/frame_field_tables.h"
#include "frame/report_marks.h"
#include "material/aluminium_grades.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// Check_Plate uses this for t, l, b and a round bar's diameter; a thickness of 0.05 mm is reported
// as an error.
constexpr double Minimum_Dimension = 0.1;   // mm; smaller plates are input errors
constexpr double Thickness_Limit = 80.0;    // mm; the table strengths end here

// The own designation without blanks at either end, as the report writes a user's text.
struct Designation {
    std::string text;
    // Copies Plate_Designation_Size bytes into a local buffer and forces a terminator at its last
    // byte before trimming, so the stored designation itself is left unchanged.
    explicit Designation(const Plate_Material& m) {
        char trimmed[Plate_Designation_Size];
        std::memcpy(trimmed, m.designation, sizeof trimmed);
        trimmed[sizeof trimmed - 1] = '\0';
        Trim_Blanks(trimmed);
        text = Report_User_Text(trimmed);
    }
    // Only a text of two or more characters is printed; a text of one character or none is treated
    // as absent.
    bool shown() const { return text.size() > 1; }
};

// The row ranges are inclusive: grade codes 31 to 34 get the high-strength remark, and codes 35 to
// 47 get the flat-product remark and warning.
bool Is_High_Strength_Row(int grade) { return grade >= 31 && grade <= 34; }
bool Is_Flat_Product_Row(int grade) { return grade >= 35 && grade <= 47; }

// The value lines of a passage stand 0.3 further in.
void Indent_More() { OLI_Set_Indent(OLI_Get_Indent() + 0.3); }
// Must follow each Indent_More, since both functions change the current indent by 0.3 instead of
// setting it.
void Indent_Less() { OLI_Set_Indent(OLI_Get_Indent() - 0.3); }

// ", Rechenparameter:" after the name of a material whose values follow.
const char* const Calculation_Parameters = ", Rechenparameter:";

void Print_F_u_Line(FILE* stream, const char* index, double f_u) {
    OLI_Printf(stream, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n"_cp, Report_Line_Prefix, index, f_u);
}

void Print_E_Line(FILE* stream, const char* index, double E) {
    OLI_Printf(stream, "%sElastizitätsmodul E╬\\%s╬r = %.1lf N/mm²\n"_cp, Report_Line_Prefix, index, E);
}

// Each line prints only when its option bit is set; β_w is tagged (NA-DE) when
// Is_Beta_W_From_German_Annex holds for this material under the edition.
void Print_Beta_W_And_E(const Plate_Material& M, FILE* stream, int options, const char* index, int edition) {
    if (options & Plate_Option_Beta_W)
        OLI_Printf(stream, "%sKorrelationsbeiwert für Kehlnähte β╬\\w%s╬r = %.2lf%s\n"_rf, Report_Line_Prefix,
                   index, M.beta_w, Is_Beta_W_From_German_Annex(M, edition) ? " (NA-DE)" : "");
    if (options & Plate_Option_E) Print_E_Line(stream, index, M.E);
}

// A table grade that the table gives no strengths for at the product's thickness (a stainless steel
// above 40 mm): its design values are 0, which leaves every resistance from them at 0. The line says
// why and what the engineer gives instead.
void Print_Missing_Table_Values(const Plate_Material& M, FILE* stream, int edition) {
    // Prints only for a table steel whose f_y or f_u is below 1; own values, aluminium and
    // concrete records return at once.
    if (M.own_values || M.kind != Material_Steel || (M.f_y >= 1.0 && M.f_u >= 1.0)) return;
    const double limit = Grade_Table_Thickness_Limit(0, M.grade, edition);
    // A limit of 0 or less leaves no thickness to name, so no line is printed.
    if (limit <= 0.0) return;
    OLI_Printf(stream,
               "%sStahlgüte %s: keine Tabellenwerte über %.0lf mm Erzeugnisdicke, f╬\\y╬r = f╬\\u╬r = 0  ⇒  "
               "Streckgrenze und Zugfestigkeit als eigene Werte vorgeben %s\n"_rf,
               Report_Line_Prefix, Get_Steel_Grade_Name(0, M.grade), limit, Mark_Error());
}

void Print_Design_Strengths(const Plate_Material& M, FILE* stream, const char* index) {
    Print_Characteristic_Strengths(stream, index, M.f_y, M.f_u);
}

// Head of own steel values: "<designation>, Stahlparameter:".
void Print_Own_Steel_Head(FILE* stream, const Designation& D) {
    OLI_Printf(stream, "%s", Report_Line_Prefix);
    if (D.shown()) OLI_Printf(stream, "%s, ", D.text.c_str());
    OLI_Printf(stream, "Stahlparameter:\n");
}

// Head of a table grade: "Stahlgüte <name>  (<designation>)<remark>"; with extra the value lines
// follow. Result: true when they do.
bool Print_Table_Steel_Head(const Plate_Material& M, FILE* stream, int extra, const Designation& D,
                            const char* stainless, const char* high_strength, const char* flat_product) {
    // The callers pass the three remarks so that each can word them differently; every remark
    // whose test holds for the grade is appended in turn.
    OLI_Printf(stream, "%sStahlgüte %s"_cp, Report_Line_Prefix, Get_Steel_Grade_Name(0, M.grade));
    if (D.shown()) OLI_Printf(stream, "  (%s)", D.text.c_str());
    if (Is_Stainless_Steel_Grade(M.grade)) OLI_Printf(stream, "%s", stainless);
    if (Is_High_Strength_Row(M.grade)) OLI_Printf(stream, "%s", high_strength);
    if (Is_Flat_Product_Row(M.grade)) OLI_Printf(stream, "%s", flat_product);
    // Without extra the head ends its line, and the false result tells the caller to skip the
    // value lines.
    if (!extra) {
        OLI_Printf(stream, "\n");
        return false;
    }
    OLI_Printf(stream, "%s\n", Calculation_Parameters);
    return true;
}

void Print_Aluminium_Parameters(const Plate_Material& M, FILE* stream, int options, int extra, const char* index) {
    const Designation D(M);
    // Own values always print the value lines; a table alloy prints them only with extra, just as
    // the steel heads do.
    if (M.own_values) {
        OLI_Printf(stream, "%s", Report_Line_Prefix);
        if (D.shown()) OLI_Printf(stream, "%s, ", D.text.c_str());
        OLI_Printf(stream, "Parameter:\n");
    } else {
        OLI_Printf(stream, "%sLegierung %s, %s", Report_Line_Prefix, Get_Aluminium_Grade_Alloy(M.grade),
                   Get_Aluminium_Grade_Temper(M.grade));
        if (D.shown()) OLI_Printf(stream, "  (%s)", D.text.c_str());
        if (!extra) {
            OLI_Printf(stream, "\n");
            return;
        }
        OLI_Printf(stream, "%s\n", Calculation_Parameters);
    }
    Indent_More();
    // For aluminium the f_y slot holds the 0.2% proof strength f_o, which is printed without the
    // index.
    OLI_Printf(stream, "%schar. Wert der 0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm²\n"_cp, Report_Line_Prefix, M.f_y);
    Print_F_u_Line(stream, index, M.f_u);
    if (options & Plate_Option_E) Print_E_Line(stream, index, M.E);
    // buckling_class 0 prints A, 1 prints B, and so on.
    OLI_Printf(stream, "%sBeulklasse %c\n", Report_Line_Prefix, 'A' + M.buckling_class);
    Indent_Less();
}

}  // namespace

void Print_Characteristic_Strengths(FILE* stream, const char* index, double f_y, double f_u) {
    OLI_Printf(stream, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n"_cp, Report_Line_Prefix, index, f_y);
    Print_F_u_Line(stream, index, f_u);
}

// Dimensions start at 0, so a fresh plate fails every dimension check that Check_Plate's options
// enable until values are given.
int Init_Plate(Plate* plate) {
    if (!plate) return 0;
    Init_Plate_Material(&plate->material);
    plate->t = plate->b = plate->l = 0.0;
    return 1;
}

// The target is reset first, so a null source leaves an initialised plate instead of stale values.
int Copy_Plate(const Plate* source, Plate* target) {
    if (!target) return 0;
    Init_Plate(target);
    if (source) {
        Copy_Plate_Material(&source->material, &target->material);
        target->t = source->t;
        target->b = source->b;
        target->l = source->l;
    }
    return 1;
}

int Compare_Plate(const Plate* a, const Plate* b) {
    if (!a || !b) return 0;
    // Lengths within 0.01 mm count as equal: 10.004 and 10.0 match, but 10.02 and 10.0 do not.
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    return near(a->t, b->t) && near(a->b, b->b) && near(a->l, b->l) &&
           Compare_Plate_Material(&a->material, &b->material);
}

int Check_Plate(Plate* plate, FILE* stream, int messages, int options, const char* name, int edition) {
    if (!plate) return 0;
    Plate& P = *plate;
    // A null name prints as empty text at the head of each message.
    if (!name) name = "";
    // Errors do not stop the check: each failing dimension is reported, and result stays 1 once
    // set.
    int result = 0;
    if ((options & Plate_Option_Thickness) && P.t < Minimum_Dimension) {
        result = 1;
        const Input_Message_Subject subject{&P.t};
        Report_Plate_Error(stream, messages, name, "%s%sBlechdicke t = %.1lf mm < %.1lf mm  %s\n",
                           "%sBlechdicke t = %.1lf mm < %.1lf mm", P.t, Minimum_Dimension);
    }
    // For a round bar, b is the diameter, and either the length or the width option selects the
    // one diameter check.
    if (!(options & Plate_Option_Round_Bar)) {
        if ((options & Plate_Option_Length) && P.l < Minimum_Dimension) {
            result = 1;
            const Input_Message_Subject subject{&P.l};
            Report_Plate_Error(stream, messages, name, "%s%sBlechlänge l = %.1lf mm < %.1lf mm  %s\n"_cp,
                               "%sBlechlänge l = %.1lf mm < %.1lf mm"_cp, P.l, Minimum_Dimension);
        }
        if ((options & Plate_Option_Width) && P.b < Minimum_Dimension) {
            result = 1;
            const Input_Message_Subject subject{&P.b};
            Report_Plate_Error(stream, messages, name, "%s%sBlechbreite b = %.1lf mm < %.1lf mm  %s\n",
                               "%sBlechbreite b = %.1lf mm < %.1lf mm", P.b, Minimum_Dimension);
        }
    } else if (options & (Plate_Option_Length | Plate_Option_Width)) {
        // The stored length is overwritten before the check: with b = 20 and l = 0, l becomes 20.
        P.l = P.b;
        if (P.b < Minimum_Dimension) {
            result = 1;
            const Input_Message_Subject subject{&P.b};
            Report_Plate_Error(stream, messages, name, "%s%sBlechdurchmesser ⌀ = %.1lf mm < %.1lf mm  %s\n"_rf,
                               "%sBlechdurchmesser ⌀ = %.1lf mm < %.1lf mm"_rf, P.b, Minimum_Dimension);
        }
    }
    // Without the material option the material is still checked with no stream, no messages and no
    // name, and its result does not count.
    if (options & Plate_Option_Material) {
        if (Check_Plate_Material(&P.material, P.t, stream, messages, name, edition)) result = 1;
    } else {
        Check_Plate_Material(&P.material, P.t, nullptr, 0, nullptr, edition);
    }
    return result;
}

int Check_Plate_Thickness_Limit(Plate* plate, const char* name, int messages) {
    if (!plate || plate->material.own_values) return 0;
    // A thickness in (80, 80.1] is clipped to 80 and passes; for example, 80.08 becomes 80 and the
    // result stays 0.
    if (plate->t <= Thickness_Limit + 0.1) {
        if (plate->t > Thickness_Limit) plate->t = Thickness_Limit;
        return 0;
    }
    const Input_Message_Subject subject{&plate->t};
    if (messages)
        Show_Input_Message("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                           name ? name : "", plate->t);
    // own_values is set whether or not the message was shown; the result 1 tells the caller that
    // the material changed.
    plate->material.own_values = 1;
    return 1;
}

namespace {

// The dimensions; the material block follows them, the range of its grade given by the caller.
constexpr Field_Row<Plate> Plate_Block_Fields[] = {
    Real_Field("t", &Plate::t),
    Real_Field("b", &Plate::b),
    Real_Field("l", &Plate::l),
    Line_End<Plate>(),
};

}  // namespace

std::span<const Field_Row<Plate>> Plate_Block_Field_Table() { return Plate_Block_Fields; }

// Writes the version line, then t, b and l from the field table, then the material block; the
// first failing step returns 1, and nothing after it is written.
int Write_Plate(FILE* stream, const Plate* plate) {
    if (!stream || !plate) return 1;
    // A negative result from Print_To_Stream counts as a write failure.
    if (Print_To_Stream(stream, " %d\n", Plate_Block_Version) < 0) return 1;
    if (Write_Fields<Plate>(stream, Plate_Block_Fields, *plate)) return 1;
    return Write_Plate_Material(stream, &plate->material);
}

int Read_Plate(Text_Cursor& c, Plate* plate, int grade_count) {
    if (!plate) return 1;
    int version = 0;
    // Reads in the order Write_Plate writes. The && chain stops at the first failing step, so
    // after a bad version or dimension line the material is not read. grade_count goes to
    // Read_Plate_Material for the grade's range.
    const bool read = Read_Block_Version(c, version, Plate_Block_Version) &&
                      Read_Fields<Plate>(c, Plate_Block_Fields, *plate, version) == 0 &&
                      Read_Plate_Material(c, &plate->material, grade_count) == 0;
    return read ? 0 : 1;
}

// Apart from t, the block carries what Init_Plate sets: b = l = 0 and the material from
// Init_Plate_Material.
int Write_Packing_Plate(FILE* stream, double t_p) {
    Plate packing;
    Init_Plate(&packing);
    packing.t = t_p;
    return Write_Plate(stream, &packing);
}

// Only t is kept; b, l and the material are read into a local and dropped. t_p is left unchanged
// when reading fails.
int Read_Packing_Plate(Text_Cursor& c, double& t_p) {
    Plate packing;
    Init_Plate(&packing);
    if (Read_Plate(c, &packing)) return 1;
    t_p = packing.t;
    return 0;
}

void Print_Plate(const Plate* plate, FILE* stream, int options, int extra, const char* index, int edition) {
    if (!plate || !stream) return;
    const Plate& P = *plate;
    if (!index) index = "";
    const char* separator = "";
    // Each item prints the current separator before itself and then sets it to ",  ". The first
    // item therefore has none, and thickness and width print as "Dicke …,  Breite …".
    auto item = [&](const char* format, double value) {
        OLI_Printf(stream, format, separator, index, value);
        separator = ",  ";
    };
    OLI_Printf(stream, "%s", Report_Line_Prefix);
    if (options & Plate_Option_Thickness) item("%sDicke t╬\\%s╬r = %.1lf mm"_cp, P.t);
    if (options & Plate_Option_Round_Bar) {
        if (options & (Plate_Option_Length | Plate_Option_Width)) item("%sDurchmesser ⌀╬\\%s╬r = %.1lf mm"_rf, P.b);
    } else {
        if (options & Plate_Option_Width) item("%sBreite b╬\\%s╬r = %.1lf mm"_cp, P.b);
        if (options & Plate_Option_Length) item("%sLänge l╬\\%s╬r = %.1lf mm"_cp, P.l);
    }
    // With extra or own values the material starts a new line for its head and value lines;
    // otherwise it continues the dimension line after the separator, or right after the prefix
    // when no dimension was printed.
    const bool own_line = extra || P.material.own_values;
    if (options & Plate_Option_Material) {
        OLI_Printf(stream, "%s", own_line ? "\n" : separator);
        // Only the β_w and E bits are passed on, so a plate's report never prints α_T.
        Print_Material_Parameters(&P.material, stream, options & (Plate_Option_Beta_W | Plate_Option_E), extra,
                                  index, edition);
    } else if (options & Plate_Option_Concrete) {
        // On its own line the concrete text starts with the line prefix again, followed by
        // "Betongüte " and then the class or designation with f_ck.
        if (own_line)
            OLI_Printf(stream, "\n%s", Report_Line_Prefix);
        else
            OLI_Printf(stream, "%s", separator);
        OLI_Printf(stream, "Betongüte "_cp);
        Print_Concrete_Parameters(&P.material, stream, extra);
    } else {
        OLI_Printf(stream, "\n");
        // The uniform steel, whose lines stand once for every plate, has no table values for this one.
        Print_Missing_Table_Values(P.material, stream, edition);
    }
}

void Print_Material_Parameters(const Plate_Material* material, FILE* stream, int options, int extra,
                               const char* index, int edition) {
    if (!material || !stream) return;
    const Plate_Material& M = *material;
    if (!index) index = "";
    // Aluminium has its own head and value lines; concrete and other kinds print nothing in this
    // function.
    if (M.kind == Material_Aluminium) {
        Print_Aluminium_Parameters(M, stream, options, extra, index);
        return;
    }
    if (M.kind != Material_Steel) return;
    const Designation D(M);
    bool values = true;
    // Own values always print value lines; a table grade prints them only when
    // Print_Table_Steel_Head returns true, that is, with extra.
    if (M.own_values)
        Print_Own_Steel_Head(stream, D);
    else
        values = Print_Table_Steel_Head(M, stream, extra, D, " (Edelstahl)", " (hochfest)", " (Flacherzeugnis)");
    if (values) {
        Indent_More();
        Print_Design_Strengths(M, stream, index);
        Print_Beta_W_And_E(M, stream, options, index, edition);
        if (options & Plate_Option_Alpha_T)
            OLI_Printf(stream, "%sTemperaturausdehnungskoeffizient α╬\\T%s╬r = %.2lf%s10╬/-5╬r 1/K\n"_rf,
                       Report_Line_Prefix, index, M.alpha_T, Times_Dot);
        Indent_Less();
    }
    // Runs whether or not value lines appeared, so a table grade without strengths at this
    // thickness is flagged even without extra.
    Print_Missing_Table_Values(M, stream, edition);
    // Only the grade code is tested, so these warnings also appear for own values whose grade lies
    // in these rows.
    if (Is_Stainless_Steel_Grade(M.grade))
        OLI_Printf(stream, "%sEdelstahl: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n"_cp,
                   Report_Line_Prefix, Mark_Warning());
    if (Is_Flat_Product_Row(M.grade))
        OLI_Printf(stream, "%sFlacherzeugnis: Eine Eignungsprüfung durch das Programm erfolgt nicht %s\n"_cp,
                   Report_Line_Prefix, Mark_Warning());
}

void Print_Plate_Material(const Plate_Material* material, FILE* stream, int options, int extra, const char* index,
                          int edition) {
    if (!material || !stream) return;
    const Plate_Material& M = *material;
    if (!index) index = "";
    if (M.kind == Material_Aluminium) {
        Print_Material_Parameters(material, stream, options, extra, index, edition);
        return;
    }
    if (M.kind != Material_Steel) return;
    const Designation D(M);
    // Unlike Print_Material_Parameters, a table grade without extra returns here, before any value
    // line. This function prints no α_T, missing-table-value or warning lines.
    if (M.own_values)
        Print_Own_Steel_Head(stream, D);
    else if (!Print_Table_Steel_Head(M, stream, extra, D, ", Edelstahl", ", hochfester Stahl", ", Flacherzeugnis"))
        return;
    Indent_More();
    if (Is_Stainless_Steel_Grade(M.grade)) {
        // Characteristic strengths of the bands t ≤ 40, t ≤ 80 and t > 80 mm.
        double f_y[3], f_u[3];
        // 40 and 80 are the upper ends of the first two bands; 81 mm lies in the band above 80 mm.
        constexpr double band_thickness[3] = {40.0, 80.0, 81.0};
        for (int k = 0; k < 3; ++k) {
            // The own-values flag and the band's stored value are both passed, so Get_Grade_Fy and
            // Get_Grade_Fu choose between them and the table.
            f_y[k] = Get_Grade_Fy(M.own_values, M.grade, M.band[k].f_y, band_thickness[k], edition);
            f_u[k] = Get_Grade_Fu(M.own_values, M.grade, M.band[k].f_u, band_thickness[k], edition);
        }
        OLI_Printf(stream,
                   "%schar. Streckgrenze f╬\\y%s,t≤40mm╬r = %.1lf N/mm²,  f╬\\y%s,t≤80mm╬r = %.1lf N/mm²,  "
                   "f╬\\y%s,t>80mm╬r = %.1lf N/mm²\n"_cp,
                   Report_Line_Prefix, index, f_y[0], index, f_y[1], index, f_y[2]);
        OLI_Printf(stream,
                   "%schar. Zugfestigkeit f╬\\u%s,t≤40mm╬r = %.1lf N/mm²,  f╬\\u%s,t≤80mm╬r = %.1lf N/mm²,  "
                   "f╬\\u%s,t>80mm╬r = %.1lf N/mm²\n"_cp,
                   Report_Line_Prefix, index, f_u[0], index, f_u[1], index, f_u[2]);
    } else {
        Print_Design_Strengths(M, stream, index);
    }
    Print_Beta_W_And_E(M, stream, options, index, edition);
    Indent_Less();
}

void Print_Concrete_Parameters(const Plate_Material* material, FILE* stream, int extra) {
    if (!material || !stream) return;
    const Plate_Material& M = *material;
    const Designation D(M);
    // For a table class whose designation was set by Apply_Concrete_Grade, this prints the class
    // name.
    if (D.shown()) OLI_Printf(stream, "%s", D.text.c_str());
    // With own values the label follows, after a comma only when a designation was printed; a
    // table class adds the parameters label only with extra.
    if (M.own_values)
        OLI_Printf(stream, D.shown() ? ", Betonparameter:" : "Betonparameter:");
    else if (extra)
        OLI_Printf(stream, "%s", Calculation_Parameters);
    // f_ck comes from the f_y slot, where the concrete derivation stores it.
    OLI_Printf(stream, " char. Druckfestigkeit f╬\\ck╬r = %.1lf N/mm²\n"_cp, M.f_y);
}
