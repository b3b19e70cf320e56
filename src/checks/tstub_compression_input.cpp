// The T-stub in compression: input check and input protocol.
#include "checks/tstub_compression.h"

#include <algorithm>
#include <initializer_list>

#include "checks/load_table.h"
#include "checks/protocol_texts.h"
#include "common/input_messages.h"
#include "frame/concrete_grade.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"

namespace {

constexpr double Min_Geometry = 1.0;       // mm; smaller spread widths and column plates are input errors
constexpr double Min_F_ck = 5.0;           // N/mm²
constexpr double Width_Tolerance = 0.001;  // mm
constexpr double Min_Beta_J = 0.01;        // the form's limit of the joint coefficient β_j

// One input error: the report line and the message box.
void Report_Error(FILE* stream, int messages, const char* line, const char* box) {
    if (stream) OLI_Printf(stream, line, Report_Line_Prefix);
    if (messages) Show_Input_Message("%s", box);
}

const char* const Geometry_Error = "Fehler in den Geometriedaten";

// One dimension of the geometry with its names in the report (print-list markup) and in the box.
struct Geometry_Dimension {
    const double& value;
    const char* line_name;
    const char* box_name;
};

// Each dimension below 1 mm is an error of its own, named at its field and on its line:
// "Fehler in den Geometriedaten: Ausbreitungsmaß c1 = 0.0 mm < 1 mm". Result: true when one falls short.
bool Report_Short_Dimensions(FILE* stream, int messages, std::initializer_list<Geometry_Dimension> dimensions) {
    bool short_one = false;
    for (const Geometry_Dimension& d : dimensions) {
        if (!(d.value >= Min_Geometry)) {
            short_one = true;
            const Input_Message_Subject subject{&d.value};
            if (stream)
                OLI_Printf(stream, "%s%s: %s = %.1lf mm < %.0lf mm\n", Report_Line_Prefix, Geometry_Error, d.line_name,
                           d.value, Min_Geometry);
            if (messages)
                Show_Input_Message("%s: %s = %.1lf mm < %.0lf mm", Geometry_Error, d.box_name, d.value, Min_Geometry);
        }
    }
    return short_one;
}

// A given spread ratio, and where it lies outside [1, 9] the ratio that the check takes instead:
// A_c1 is never smaller than A_c0, and (A_c1/A_c0)^1/2 raises the bearing strength at most to 3.
void Print_Given_Spread_Ratio(const T_Stub_Compression& T, FILE* stream) {
    const double taken = T_Stub_Spread_Ratio_Taken(T);
    OLI_Printf(stream, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf"_cp, Report_Line_Prefix, T.spread_ratio);
    if (taken > T.spread_ratio)
        OLI_Printf(stream, " < 1  ⇒  A╬\\c1╬r/A╬\\c0╬r = %.3lf (A╬\\c1╬r ≥ A╬\\c0╬r) %s"_rf, taken, Mark_Warning());
    else if (taken < T.spread_ratio)
        OLI_Printf(stream, " > %.0lf  ⇒  A╬\\c1╬r/A╬\\c0╬r = %.3lf (EN 1992-1-1, 6.7(2): (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r ≤ 3) %s"_rf,
                   T_Stub_Max_Spread_Ratio, taken, Mark_Warning());
    OLI_Printf(stream, "\n");
}

void Indent_More() { OLI_Set_Indent(OLI_Get_Indent() + 0.3); }
void Indent_Less() { OLI_Set_Indent(OLI_Get_Indent() - 0.3); }

}  // namespace

int Check_T_Stub_Compression_Input(T_Stub_Compression* tstub, FILE* stream, int messages, int prefix) {
    if (!tstub) return 1;
    T_Stub_Compression& T = *tstub;
    const char* name = prefix ? "Äquivalenter T-Stummel (Druck): "_cp : "";
    int error = 0;

    if (!Is_T_Stub_Flange(T)) {
        const int dimensions = Plate_Option_Thickness | Plate_Option_Width | Plate_Option_Length;
        if (Check_Plate(&T.plate, stream, messages, dimensions | Plate_Option_Material, name, T.context.edition)) error = 1;
        if (Report_Short_Dimensions(stream, messages,
                                    {{T.c1, "Ausbreitungsmaß c╬\\1╬r"_cp, "Ausbreitungsmaß c1"_cp},
                                     {T.t_s, "Dicke des Stützenblechs t╬\\s╬r"_cp, "Dicke des Stützenblechs ts"_cp},
                                     {T.b_s, "Breite des Stützenblechs b╬\\s╬r"_cp, "Breite des Stützenblechs bs"_cp}}))
            error = 1;
        if (T.b_s > T.plate.b + Width_Tolerance) {
            error = 1;
            const Input_Message_Subject subject{&T.b_s, &T.plate.b};
            Report_Error(stream, messages, "%sBreite des Stützenblechs > Breite der Fußplatte\n"_cp,
                         "Fehler in den Geometriedaten: Breite des Stützenblechs > Breite der Fußplatte"_cp);
        }
    } else {
        const int dimensions = Plate_Option_Thickness | Plate_Option_Width;
        if (Check_Plate(&T.plate, stream, messages, dimensions | Plate_Option_Material, name, T.context.edition)) error = 1;
        if (Report_Short_Dimensions(stream, messages,
                                    {{T.c1, "Ausbreitungsmaß c╬\\1╬r"_cp, "Ausbreitungsmaß c1"_cp},
                                     {T.c2, "Ausbreitungsmaß c╬\\2╬r"_cp, "Ausbreitungsmaß c2"_cp},
                                     {T.t_s, "Stegdicke t╬\\s╬r"_cp, "Stegdicke ts"_cp}}))
            error = 1;
    }

    // The form admits no joint coefficient below 0.01; a smaller one read from a file has no bearing
    // strength.
    if (T.beta_j < Min_Beta_J) {
        error = 1;
        const Input_Message_Subject subject{&T.beta_j};
        Report_Error(stream, messages, "%sAnschlussbeiwert β╬\\j╬r < 0.01\n"_rf, "Anschlussbeiwert βj < 0.01"_cp);
    }

    // A load whose sign means nothing to the check is taken as its magnitude, as the table of loads
    // declares it (Keep_Given_T_Stub_Compression_Inputs puts the given sign back after the run). The
    // page takes a force as its absolute value; a negative one read from a file is refused, as a
    // negative distance is, rather than left unverified.
    if (T.context.verification) Take_Load_Magnitudes(T, stream);
    if (T.context.verification && T.F_c_Ed < -Load_Zero) {
        error = 1;
        const Input_Message_Subject subject{&T.F_c_Ed};
        if (stream)
            OLI_Printf(stream, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN < 0 %s\n"_cp, Report_Line_Prefix,
                       T.F_c_Ed * 0.001, Mark_Error());
        if (messages) Show_Input_Message("Bemessungswert der Druckkraft Fc,Ed = %.1lf kN < 0", T.F_c_Ed * 0.001);
    }

    // The input page edits an own f_ck in the concrete material; the check works on the record's copy.
    Apply_Concrete_Grade(&T.concrete);
    T.f_ck = T.concrete.f_y;
    if (T.f_ck < Min_F_ck) {
        error = 1;
        // The page edits an own f_ck in the concrete material's design strength.
        const Input_Message_Subject subject{&T.concrete.f_y};
        Report_Error(stream, messages, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n"_cp, "Betonfestigkeit fck < 5 N/mm²"_cp);
    }

    if (error) Write_Input_Error_Line(stream);
    return error;
}

void Keep_Given_T_Stub_Compression_Inputs(const T_Stub_Compression& given, T_Stub_Compression* tstub) {
    if (tstub) Keep_Given_Load_Signs(given, *tstub);
}

void Print_T_Stub_Compression_Input(const T_Stub_Compression* tstub, FILE* stream, int extra) {
    if (!tstub || !stream) return;
    const T_Stub_Compression& T = *tstub;
    const bool flange = Is_T_Stub_Flange(T);

    if (flange) {
        OLI_Printf(stream, T_Stub_Flange_Head, Report_Line_Prefix);
        Print_Plate(&T.plate, stream, Plate_Option_Thickness | Plate_Option_Width | Plate_Option_Material, extra, "f", T.context.edition);
    } else {
        OLI_Printf(stream, "%s╬HFußplatte╬r mit "_cp, Report_Line_Prefix);
        Print_Plate(&T.plate, stream,
                    Plate_Option_Thickness | Plate_Option_Width | Plate_Option_Length | Plate_Option_Material, extra,
                    "p", T.context.edition);
    }

    if (T.context.verification) {
        OLI_Printf(stream, "%s╬HBelastung\n"_cp, Report_Line_Prefix);
        Indent_More();
        OLI_Printf(stream, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n"_cp, Report_Line_Prefix,
                   T.F_c_Ed * 0.001);
        Indent_Less();
    }

    OLI_Printf(stream, Check_Parameters_Heading, Report_Line_Prefix);
    Indent_More();
    OLI_Printf(stream, "%sAnschlussbeiwert β╬\\j╬r = %.4lf\n"_rf, Report_Line_Prefix, T.beta_j);
    if (T.spread_ratio < T_Stub_Given_Ratio_Min)
        OLI_Printf(stream,
                   "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r mit A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)%s(l╬\\eff╬r+t╬\\p╬r), iterativ (Ausbreitung um t╬\\p╬r/2 je Seite)\n"_cp,
                   Report_Line_Prefix, Times_Dot);
    else
        Print_Given_Spread_Ratio(T, stream);
    // The concrete line ends with f_ck in every case.
    OLI_Printf(stream, "%sBeton-/Mörtelgüte "_cp, Report_Line_Prefix);
    Print_Concrete_Parameters(&T.concrete, stream, extra);
    if (flange)
        // b_s enters l_eff = b_s + 2·c₃ of the flange as of the base plate.
        OLI_Printf(stream,
                   "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm,  Stegdicke t╬\\s╬r = %.1lf mm,  "
                   "Stegbreite b╬\\s╬r = %.1lf mm\n"_cp,
                   Report_Line_Prefix, T.c1, T.c2, T.t_s, T.b_s);
    else
        OLI_Printf(stream,
                   "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm,  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  "
                   "b╬\\s╬r = %.1lf mm\n"_cp,
                   Report_Line_Prefix, T.c1, T.t_s, T.b_s);
    Indent_Less();
}

double T_Stub_Spread_Ratio_Taken(const T_Stub_Compression& tstub) {
    const double ratio = tstub.spread_ratio;
    if (!(ratio >= T_Stub_Given_Ratio_Min)) return 0.0;
    return std::clamp(ratio, 1.0, T_Stub_Max_Spread_Ratio);
}
