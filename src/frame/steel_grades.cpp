#include "common/input_messages.h"
#include "frame/steel_grades.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "annex/annex_record.h"
#include "common/text_cursor.h"
#include "frame/code_edition.h"
#include "frame/frame_field_tables.h"
#include "frame/report_marks.h"
#include "material/aluminium_grades.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// Characteristic values of one grade: f_y and f_u for the thin ("low") and thick ("high") plates,
// and β_w. The limit is 40 mm, for the flat products 35..47 8 mm; 0 means no value for that band.
struct Grade_Values {
    double f_y_low, f_y_high, f_u_low, f_u_high, beta_w;
};

// One row of the catalogue with its values under the code edition 2010 and 2025; a row with one
// set of values has the same values under both.
struct Steel_Grade {
    std::string_view name;
    Grade_Values values[2];
    constexpr Steel_Grade(std::string_view n, Grade_Values v) : name(n), values{v, v} {}
    constexpr Steel_Grade(std::string_view n, Grade_Values v2010, Grade_Values v2025)
        : name(n), values{v2010, v2025} {}
};

// EN 10025-2 to -6, EN 10210, EN 10219, EN 10088 and EN 10149 grades; N/mm².
constexpr std::array<Steel_Grade, Steel_Grade_Count> Steel_Grade_Table = {{
    //                      f_y low/high   f_u low/high  β_w     edition 2025
    {"S235",             {235, 215, 360, 360, 0.80}, {235, 215, 360, 360, 0.80}},   //  0
    {"S275",             {275, 255, 430, 410, 0.85}, {275, 245, 390, 370, 0.85}},   //  1
    {"S355",             {355, 335, 490, 470, 0.90}, {355, 325, 490, 470, 0.90}},   //  2
    {"S450",             {440, 410, 550, 550, 1.00}, {440, 410, 550, 550, 1.05}},   //  3
    {"S275 N/NL",        {275, 255, 390, 370, 0.85}, {275, 245, 390, 370, 0.85}},   //  4
    {"S355 N/NL",        {355, 335, 490, 470, 0.90}, {355, 325, 490, 470, 0.90}},   //  5
    {"S420 N/NL",        {420, 390, 520, 520, 1.00}, {420, 390, 510, 490, 0.88}},   //  6
    {"S460 N/NL",        {460, 430, 540, 540, 1.00}, {460, 410, 540, 510, 0.85}},   //  7
    {"S275 M/ML",        {275, 255, 370, 360, 0.85}, {275, 245, 390, 370, 0.85}},   //  8
    {"S355 M/ML",        {355, 335, 470, 450, 0.90}, {355, 325, 490, 470, 0.90}},   //  9
    {"S420 M/ML",        {420, 390, 520, 500, 1.00}, {420, 390, 510, 490, 0.88}},   // 10
    {"S460 M/ML",        {460, 430, 540, 530, 1.00}, {460, 410, 540, 510, 0.85}},   // 11
    {"S235 W",           {235, 215, 360, 340, 0.80}, {235, 215, 360, 360, 0.80}},   // 12
    {"S355 W",           {355, 335, 490, 490, 0.90}, {355, 325, 490, 470, 0.90}},   // 13
    {"S460 Q/QL/QL1",    {460, 440, 570, 550, 1.00}, {460, 410, 540, 510, 0.85}},   // 14
    {"S235 H",           {235, 215, 360, 340, 0.80}},                               // 15
    {"S275 H",           {275, 255, 430, 410, 0.85}},                               // 16
    {"S355 H",           {355, 335, 510, 490, 0.90}},                               // 17
    {"S275 NH/NLH",      {275, 255, 390, 370, 0.85}},                               // 18
    {"S355 NH/NLH",      {355, 335, 490, 470, 0.90}},                               // 19
    {"S420 NH/NLH",      {420, 390, 540, 520, 1.00}},                               // 20
    {"S460 NH/NLH",      {460, 430, 560, 550, 1.00}},                               // 21
    {"S275 MH/MLH",      {275, 0, 360, 0, 0.85}},                                   // 22
    {"S355 MH/MLH",      {355, 0, 470, 0, 0.90}},                                   // 23
    {"S420 MH/MLH",      {420, 0, 500, 0, 1.00}},                                   // 24
    {"S460 MH/MLH",      {460, 0, 530, 0, 1.00}},                                   // 25
    {"1.4301",           {210, 0, 520, 0, 1.00}},                                   // 26
    {"1.4401",           {220, 0, 520, 0, 1.00}},                                   // 27
    {"1.4571",           {200, 0, 500, 0, 1.00}},                                   // 28
    {"1.4003",           {240, 0, 450, 0, 1.00}},                                   // 29
    {"1.4462",           {450, 0, 650, 0, 1.00}},                                   // 30
    {"S500 Q/QL/QL1",    {500, 450, 580, 580, 0.90}},                               // 31
    {"S550 Q/QL/QL1",    {550, 500, 600, 600, 0.95}},                               // 32
    {"S620 Q/QL/QL1",    {620, 560, 700, 660, 1.05}},                               // 33
    {"S690 Q/QL/QL1",    {690, 630, 770, 710, 1.10}},                               // 34
    {"S315 MC",          {315, 315, 390, 390, 0.00}},                               // 35
    {"S350 MC",          {355, 355, 430, 430, 0.00}},                               // 36
    {"S420 MC",          {420, 420, 480, 480, 0.00}},                               // 37
    {"S460 MC",          {460, 460, 520, 520, 0.00}},                               // 38
    {"S500 MC",          {500, 500, 550, 550, 0.90}},                               // 39
    {"S550 MC",          {550, 550, 600, 600, 0.95}},                               // 40
    {"S600 MC",          {600, 600, 650, 650, 1.05}},                               // 41
    {"S650 MC",          {650, 630, 700, 700, 1.10}},                               // 42
    {"S700 MC",          {700, 680, 750, 750, 1.10}},                               // 43
    {"S260 NC",          {315, 260, 370, 370, 0.00}},                               // 44
    {"S315 NC",          {355, 315, 430, 430, 0.00}},                               // 45
    {"S355 NC",          {420, 355, 470, 470, 0.00}},                               // 46
    {"S420 NC",          {460, 420, 530, 530, 0.00}},                               // 47
}};

// Rows of the stainless grades and of the flat products.
constexpr int Last_Stainless = Stainless_Steel_First + Stainless_Steel_Count - 1;
constexpr int First_Flat_Product = 35, Last_Flat_Product = 47;

// Stainless grades 26..30: E in N/mm² and elongation at fracture in per mille.
constexpr double Stainless_E[] = {200000, 200000, 200000, 220000, 200000};
constexpr double Stainless_Elongation[] = {450, 450, 400, 200, 250};

constexpr double Steel_E = 210000.0;
constexpr double Steel_Alpha_T = 1.2;
constexpr double Aluminium_E = 70000.0;
constexpr double Aluminium_Alpha_T = 2.3;
constexpr double Poisson_Ratio = 0.3;
constexpr double Shear_Modulus_Factor = 0.3846153846153846;   // G = E / (2 (1 + ν)) = E / 2.6
constexpr double Steel_Beta_W = 0.8;

bool In_Rows(int grade, int first, int last) { return grade >= first && grade <= last; }
bool Is_Flat_Product(int grade) { return In_Rows(grade, First_Flat_Product, Last_Flat_Product); }
bool In_Table(int grade) { return In_Rows(grade, 0, Steel_Grade_Count - 1); }

bool Is_One_Of(int grade, std::initializer_list<int> rows) {
    return std::find(rows.begin(), rows.end(), grade) != rows.end();
}

const Grade_Values& Values_Of(int grade, int edition) {
    return Steel_Grade_Table[grade].values[Edition_2025(edition) ? 1 : 0];
}

// "low" up to the band limit (8 mm for the flat products, 40 mm otherwise) with 0.001 mm slack.
bool Is_Low_Band(int grade, double t) {
    const double limit = Is_Flat_Product(grade) ? 8.0 : 40.0;
    return t < limit + 0.001;
}

// Elastic values of steel, which every reset sets.
void Set_Steel_Elastic_Values(Plate_Material& m) {
    m.E = Steel_E;
    m.alpha_T = Steel_Alpha_T;
    m.beta_w = Steel_Beta_W;
    m.nu = Poisson_Ratio;
    m.G = m.E * Shear_Modulus_Factor;
}

// The row among first..last whose f_y for thickness t lies nearest to f_y; the first of equal
// distances wins.
int Nearest_Grade(int first, int last, double f_y, double t, int edition) {
    int best = first;
    double best_distance = std::fabs(Get_Grade_Fy(0, first, 0.0, t, edition) - f_y);
    for (int row = first + 1; row <= last; ++row) {
        const double distance = std::fabs(Get_Grade_Fy(0, row, 0.0, t, edition) - f_y);
        if (distance < best_distance) {
            best = row;
            best_distance = distance;
        }
    }
    return best;
}

// The table grade that stands for own steel values with the thickness value f_y.
int Reference_Grade_Of_Own_Steel(int grade, double f_y, double t, double m, int edition) {
    if (grade <= 25) return Nearest_Grade(0, 25, f_y, m, edition);
    if (Is_Stainless_Steel_Grade(grade)) {
        if (t >= 40.001) return Stainless_Steel_First;
        return Nearest_Grade(Stainless_Steel_First, Last_Stainless, f_y, 0.0, edition);
    }
    if (In_Rows(grade, 31, 34)) return Nearest_Grade(31, 34, f_y, m, edition);
    if (Is_Flat_Product(grade)) return Nearest_Grade(First_Flat_Product, Last_Flat_Product, f_y, m, edition);
    return grade;
}

// β_w of the German National Annex (NA-DE, DIN EN 1993-1-8/NA) for the S420 and S460 groups where it
// differs from the table value of the edition (EN 1993-1-8:2005 Table 4.1 gives 1.0); 0 when the
// active annex has no such rule or the table already holds the value.
double Annex_Beta_W(int grade, int edition) {
    if (!NAD_Has_German_EC3_Rules() || !In_Table(grade)) return 0.0;
    const double annex = Is_Grade_S420_Group(grade) ? 0.88 : Is_Grade_S460_Group(grade) ? 0.85 : 0.0;
    return annex > 0.0 && std::fabs(annex - Values_Of(grade, edition).beta_w) > 0.0001 ? annex : 0.0;
}

// Table values of a steel grade: the strengths for t and for the three bands, β_w and E.
void Derive_Table_Steel(Plate_Material& M, double m, int edition) {
    M.f_y = Get_Grade_Fy(0, M.grade, M.f_y, m, edition);
    M.f_u = Get_Grade_Fu(0, M.grade, M.f_u, m, edition);
    constexpr double band_thickness[3] = {1.0, 41.0, 81.0};
    for (int k = 0; k < 3; ++k) {
        M.band[k].f_y = Get_Grade_Fy(0, M.grade, M.band[k].f_y, band_thickness[k], edition);
        M.band[k].f_u = Get_Grade_Fu(0, M.grade, M.band[k].f_u, band_thickness[k], edition);
    }
    if (In_Table(M.grade)) {
        M.beta_w = Values_Of(M.grade, edition).beta_w;
        M.E = Is_Stainless_Steel_Grade(M.grade) ? Stainless_E[M.grade - Stainless_Steel_First] : Steel_E;
    }
    M.alpha_T = Steel_Alpha_T;
    if (const double annex = Annex_Beta_W(M.grade, edition); annex > 0.0) M.beta_w = annex;
    M.reference_grade = M.grade;
}

void Derive_Table_Aluminium(Plate_Material& M) {
    const double f_o = Get_Aluminium_Grade_Fo(M.grade);
    const double f_u = Get_Aluminium_Grade_Fu(M.grade);
    for (Strength_Band& b : M.band) b = {f_o, f_u};
    M.f_y = f_o;
    M.f_u = f_u;
    M.buckling_class = Is_Aluminium_Grade_Class_B(M.grade);
    M.alpha_T = Aluminium_Alpha_T;
    M.E = Aluminium_E;
    M.reference_grade = M.grade;
}

int Check_Own_Aluminium(Plate_Material& M, FILE* stream, int messages, const char* name) {
    M.f_y = M.band[0].f_y;
    M.f_u = M.band[0].f_u;
    int result = 0;
    // The own values are edited in the first band: the messages name its fields.
    if (M.f_y < 1.0) {
        const Input_Message_Subject subject{&M.band[0].f_y};
        result = 1;
        Report_Plate_Error(stream, messages, name,
                              "%s%s0,2%%-Dehngrenze f╬\\o╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                              "%s0,2%%-Dehngrenze fo = %.1lf N/mm² < %.0lf N/mm²"_cp, M.f_y, 1.0);
    } else if (M.f_u < M.f_y - 1.0) {
        const Input_Message_Subject subject{&M.band[0].f_u, &M.band[0].f_y};
        result = 1;
        Report_Plate_Error(stream, messages, name,
                              "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < f╬\\o╬r = %.0lf N/mm²  %s\n"_cp,
                              "%sZugfestigkeit fu = %.1lf N/mm² < fo = %.0lf N/mm²"_cp, M.f_u, M.f_y);
    } else if (M.f_u < M.f_y) {
        M.f_u = M.f_y;
    }
    M.reference_grade = 0;
    return result;
}

int Check_Own_Steel(Plate_Material& M, double t, double m, FILE* stream, int messages, const char* name,
                    int edition) {
    // The band of the plate's thickness holds the own values that the messages name.
    const Strength_Band* used = &M.band[0];
    if (In_Table(M.grade)) {
        used = &M.band[Plate_Thickness_Band(M.grade, 1, t) - 1];
        M.f_y = used->f_y;
        M.f_u = used->f_u;
    }
    int result = 0;
    if (M.f_y < 1.0) {
        const Input_Message_Subject subject{&used->f_y};
        result = 1;
        Report_Plate_Error(stream, messages, name,
                              "%s%sStreckgrenze f╬\\y╬r = %.1lf N/mm² < %.0lf N/mm²  %s\n"_cp,
                              "%sStreckgrenze fy = %.1lf N/mm² < %.0lf N/mm²"_cp, M.f_y, 1.0);
    }
    if (M.f_u < M.f_y - 0.001) {
        const Input_Message_Subject subject{&used->f_u, &used->f_y};
        result = 1;
        Report_Plate_Error(
            stream, messages, name,
            "%s%sZugfestigkeit f╬\\u╬r = %.1lf N/mm² < Streckgrenze f╬\\y╬r = %.1lf N/mm²  %s\n"_cp,
            "%sZugfestigkeit fu = %.1lf N/mm² < Streckgrenze fy = %.1lf N/mm²"_cp, M.f_u, M.f_y);
    } else if (M.f_u < M.f_y) {
        M.f_u = M.f_y;
    }
    M.reference_grade = Reference_Grade_Of_Own_Steel(M.grade, M.f_y, t, m, edition);
    return result;
}

// The grades of the edition 2010: the structural steels, rows 0 to 25.
constexpr int Last_Grade_2010 = 25;

// Whether S235 is nowhere stronger than the grade (a band without a value aside): then its
// strengths stand in for the grade on the safe side.
bool S235_Below(int grade) {
    const Grade_Values &g = Steel_Grade_Table[grade].values[1], &s = Steel_Grade_Table[0].values[1];
    auto weaker = [](double value, double s235) { return value > 0.0 && value < s235; };
    return !weaker(g.f_y_low, s.f_y_low) && !weaker(g.f_y_high, s.f_y_high) && !weaker(g.f_u_low, s.f_u_low) &&
           !weaker(g.f_u_high, s.f_u_high);
}

// A table grade that the edition 2010 does not offer (stainless steels, the quenched and tempered
// high-strength steels, the flat products) keeps its row, so that the input stays as entered, and
// takes the strengths of S235 where they lie below its own, with a report line that says so; a grade
// weaker than S235 in some band (three of the stainless steels) has no such stand-in and is an input
// error. Result: 1 for the error, else 0.
int Derive_Grade_Outside_2010(Plate_Material& M, double m, FILE* stream, int messages, const char* name) {
    const int grade = M.grade;
    const char* grade_name = Get_Steel_Grade_Name(0, grade);
    M.grade = 0;
    Derive_Table_Steel(M, m, Code_Edition_2010);
    M.grade = grade;
    if (S235_Below(grade)) {
        if (stream)
            OLI_Printf(stream,
                       "%s%sStahlsorte %s in EC 3 - Ausgabe 2010 nicht enthalten  ⇒  gerechnet mit den Festigkeiten"
                       " von S235 (auf der sicheren Seite) %s\n"_rf,
                       Report_Line_Prefix, name, grade_name, Mark_Warning());
        return 0;
    }
    if (stream)
        OLI_Printf(stream,
                   "%s%sStahlsorte %s in EC 3 - Ausgabe 2010 nicht enthalten, S235 hat größere Festigkeiten:"
                   " Werte vorgeben oder EC 3 - Ausgabe 2025 wählen  %s\n"_cp,
                   Report_Line_Prefix, name, grade_name, Mark_Not_Ok());
    if (messages)
        Show_Input_Message("%sStahlsorte %s in EC 3 - Ausgabe 2010 nicht enthalten: Werte vorgeben oder EC 3 - "
                           "Ausgabe 2025 wählen"_cp,
                           name, grade_name);
    return 1;
}

}  // namespace

void Report_Plate_Error(FILE* stream, int messages, const char* name, const char* line, const char* box,
                        double value, double limit) {
    if (stream) OLI_Printf(stream, line, Report_Line_Prefix, name, value, limit, Mark_Not_Ok());
    if (messages) Show_Input_Message(box, name, value, limit);
}

int Init_Plate_Material(Plate_Material* material) {
    if (!material) return 0;
    *material = Plate_Material{};
    material->kind = Material_Steel;
    Pad_With_Blanks(material->designation, Plate_Designation_Size);
    Set_Steel_Elastic_Values(*material);
    return 1;
}

int Default_Plate_Material(Plate_Material* material, int edition) {
    Init_Plate_Material(material);
    return Check_Plate_Material(material, 0.0, nullptr, 0, "", edition);
}

int Plate_Thickness_Band(int grade, int own_values, double t) {
    if (Is_Flat_Product(grade)) return t < 8.001 ? 1 : t < 20.001 ? 2 : 3;
    if (Is_Stainless_Steel_Grade(grade) && own_values) return 1;
    return t < 40.001 ? 1 : t < 80.001 ? 2 : 3;
}

int Check_Plate_Material(Plate_Material* material, double t, FILE* stream, int messages, const char* name,
                         int edition) {
    if (!material) return 0;
    Plate_Material& M = *material;
    if (!name) name = "";
    const double m = std::min(t, 80.0);   // the thickness with which table values are looked up
    int result = 0;
    if (!M.own_values) {
        if (M.kind == Material_Steel) {
            if (M.grade < 0) {
                M.grade = 0;
                result = 1;
            }
            if (Edition_2010(edition) && M.grade > Last_Grade_2010)
                result |= Derive_Grade_Outside_2010(M, m, stream, messages, name);
            else
                Derive_Table_Steel(M, m, edition);
        } else if (M.kind == Material_Aluminium) {
            Derive_Table_Aluminium(M);
        } else {
            M.reference_grade = M.grade;
        }
    } else {
        if (M.kind == Material_Aluminium)
            result |= Check_Own_Aluminium(M, stream, messages, name);
        else if (M.kind == Material_Steel)
            result |= Check_Own_Steel(M, t, m, stream, messages, name, edition);
        if (M.E < 1.0) {
            const Input_Message_Subject subject{&M.E};
            result = 1;
            Report_Plate_Error(stream, messages, name,
                                  "%s%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²  %s\n"_cp,
                                  "%sE-Modul E = %.1lf N/mm² < %.1lf N/mm²"_cp, M.E, 1.0);
        }
    }
    if (M.kind >= Material_Steel && M.kind <= Material_Aluminium) {
        M.nu = Poisson_Ratio;
        M.G = M.E * Shear_Modulus_Factor;
    }
    Pad_With_Blanks(M.designation, Plate_Designation_Size);
    return result;
}

void Apply_Uniform_Steel(const Plate_Material* source, Plate_Material* target, double t) {
    if (!target) return;
    Copy_Plate_Material(source, target);
    if (!source) return;
    const Strength_Band& b = target->band[Plate_Thickness_Band(target->grade, target->own_values, t) - 1];
    target->f_y = b.f_y;
    target->f_u = b.f_u;
}

void Copy_Plate_Material(const Plate_Material* source, Plate_Material* target) {
    if (!target) return;
    Init_Plate_Material(target);
    if (source) *target = *source;
}

int Compare_Plate_Material(const Plate_Material* a, const Plate_Material* b) {
    if (!a || !b) return 0;
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    if (a->own_values != b->own_values || a->grade != b->grade || a->buckling_class != b->buckling_class ||
        a->kind != b->kind)
        return 0;
    if (a->own_values) {
        for (int k = 0; k < 3; ++k)
            if (!near(a->band[k].f_y, b->band[k].f_y) || !near(a->band[k].f_u, b->band[k].f_u)) return 0;
        if (!near(a->E, b->E) || !near(a->beta_w, b->beta_w)) return 0;
    }
    return near(a->f_y, b->f_y) && near(a->f_u, b->f_u) && near(a->nu, b->nu) && near(a->G, b->G) &&
           near(a->alpha_T, b->alpha_T);
}

namespace {

using PM = Plate_Material;

// Version 0 held one f_y and one f_u for every thickness; later versions write them as 0 and hold
// the strengths of each thickness band behind them.
int Read_Single_Strengths(Text_Cursor& c, Plate_Material& M, int version) {
    double f_y = 0.0, f_u = 0.0;
    if (!(Read_Real(c, f_y) && Read_Real(c, f_u))) return 1;
    if (version < 1)
        for (Strength_Band& b : M.band) b = {f_y, f_u};
    return 0;
}

int Write_Single_Strengths(FILE* stream, const Plate_Material&) {
    return Print_To_Stream(stream, " %lf %lf", 0.0, 0.0) < 0 ? 1 : 0;
}

template <int K>
double& Band_F_y(Plate_Material& M) {
    return M.band[K].f_y;
}

template <int K>
double& Band_F_u(Plate_Material& M) {
    return M.band[K].f_u;
}

// The own designation is one word of at most 25 characters, its blanks written as '~'. It is read
// into the padded form in which every record holds it and its field edits it.
int Read_Designation(Text_Cursor& c, Plate_Material& M, int) {
    std::string word;
    const std::size_t at = c.at;
    if (!Read_Word(c, word, Plate_Designation_Size - 1)) return 1;
    // A control character (NUL, ESC, DEL) has no place in the text the report writes.
    if (std::any_of(word.begin(), word.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F; }))
        return Refuse_Field(c, at), 1;
    std::memset(M.designation, 0, Plate_Designation_Size);
    word.copy(M.designation, Plate_Designation_Size - 1);
    Decode_Blanks(M.designation);
    Pad_With_Blanks(M.designation, Plate_Designation_Size);
    return 0;
}

int Write_Designation(FILE* stream, const Plate_Material& M) {
    char word[Plate_Designation_Size];
    std::memcpy(word, M.designation, sizeof word);
    word[Plate_Designation_Size - 1] = '\0';
    Pad_With_Blanks(word, sizeof word);
    Encode_Blanks(word);
    return Print_To_Stream(stream, " %s", word) < 0 ? 1 : 0;
}

// The block behind the grade, in the order of the file. The bands of a version-0 block are its
// single strengths, so the band rows keep what that row set.
constexpr Field_Row<PM> Plate_Material_Block_Fields[] = {
    Switch_Field("own_values", &PM::own_values),
    Custom_Field<PM>("single f_y, f_u", Read_Single_Strengths, Write_Single_Strengths),
    Real_Field("beta_w", &PM::beta_w),
    Real_Field("E", &PM::E),
    Real_Field("nu", &PM::nu),
    Real_Field("G", &PM::G),
    Real_Field("alpha_T", &PM::alpha_T),
    Kept_When_Absent(Real_At<PM>("band[0].f_y", Band_F_y<0>, 1)),
    Kept_When_Absent(Real_At<PM>("band[0].f_u", Band_F_u<0>, 1)),
    Kept_When_Absent(Real_At<PM>("band[1].f_y", Band_F_y<1>, 1)),
    Kept_When_Absent(Real_At<PM>("band[1].f_u", Band_F_u<1>, 1)),
    Kept_When_Absent(Real_At<PM>("band[2].f_y", Band_F_y<2>, 1)),
    Kept_When_Absent(Real_At<PM>("band[2].f_u", Band_F_u<2>, 1)),
    Line_End<PM>(),
    Custom_Field<PM>("designation", Read_Designation, Write_Designation, 2),
    Line_End<PM>(2),
    // Aluminium: 1 class B, 0 class A; 0 for steel.
    Kept_When_Absent(Switch_Field("buckling_class", &PM::buckling_class, 3)),
    Line_End<PM>(3),
};

}  // namespace

std::span<const Field_Row<Plate_Material>> Plate_Material_Block_Field_Table() { return Plate_Material_Block_Fields; }

// The grade leads the block: its range is the caller's (steel grades, or the concrete classes that
// a material stands for), so it stands before the table.
int Write_Plate_Material(FILE* stream, const Plate_Material* material) {
    if (!stream || !material) return 1;
    const bool failed = Print_To_Stream(stream, " %d\n", Plate_Material_Block_Version) < 0 ||
                        Print_To_Stream(stream, " %d", material->grade) < 0 ||
                        Write_Fields<Plate_Material>(stream, Plate_Material_Block_Fields, *material) != 0;
    return failed ? 1 : 0;
}

int Read_Plate_Material(Text_Cursor& c, Plate_Material* material, int grade_count) {
    if (!material) return 1;
    Plate_Material& M = *material;
    int version = 0;
    if (!Read_Block_Version(c, version, Plate_Material_Block_Version) || !Read_Int(c, M.grade, 0, grade_count - 1) ||
        Read_Fields<Plate_Material>(c, Plate_Material_Block_Fields, M, version) != 0)
        return 1;
    // The table values of the position's edition, which the head of the input file has made
    // current before its blocks.
    Check_Plate_Material(&M, 0.0, nullptr, 0, nullptr, Current_Code_Edition);
    return 0;
}

double Get_Grade_Fy(int own_values, int grade, double fallback, double t, int edition) {
    if (own_values || !In_Table(grade)) return fallback;
    const Grade_Values& v = Values_Of(grade, edition);
    return Is_Low_Band(grade, t) ? v.f_y_low : v.f_y_high;
}

double Grade_Table_Thickness_Limit(int own_values, int grade, int edition) {
    if (own_values || !In_Table(grade)) return 0.0;
    const Grade_Values& v = Values_Of(grade, edition);
    if (v.f_y_high > 0.0 && v.f_u_high > 0.0) return 0.0;
    return Is_Flat_Product(grade) ? 8.0 : 40.0;
}

double Get_Grade_Fu(int own_values, int grade, double fallback, double t, int edition) {
    if (own_values || !In_Table(grade)) return fallback;
    const Grade_Values& v = Values_Of(grade, edition);
    return Is_Low_Band(grade, t) ? v.f_u_low : v.f_u_high;
}

const char* Get_Steel_Grade_Name(int own_values, int grade) {
    static char names[10][20];
    static int next = 0;
    char* name = names[next];
    next = (next + 1) % 10;
    name[0] = '\0';
    if (!own_values && In_Table(grade)) {
        const std::string_view n = Steel_Grade_Table[grade].name;
        const std::size_t length = std::min(n.size(), sizeof names[0] - 1);
        std::memcpy(name, n.data(), length);
        name[length] = '\0';
    }
    return name;
}

double Get_Elongation_At_Fracture(int own_values, int grade, int fastener) {
    if (!own_values && Is_Stainless_Steel_Grade(grade)) return Stainless_Elongation[grade - Stainless_Steel_First];
    return fastener ? 120.0 : 150.0;
}

double Beta_W_Stand_In(double f_u, int edition) {
    const int last = Edition_2025(edition) ? Steel_Grade_Count - 1 : Last_Grade_2010;
    double beta_w = Largest_Beta_W_Of_Table_4_1;
    for (int grade = 0; grade <= last; ++grade) {
        const Grade_Values& v = Values_Of(grade, edition);
        if (v.f_u_low <= f_u + 0.001) beta_w = std::max(beta_w, v.beta_w);
    }
    return beta_w;
}

int Is_Grade_S235_Group(int grade) { return Is_One_Of(grade, {0, 12, 15, 44}); }
int Is_Grade_S275_Group(int grade) { return Is_One_Of(grade, {1, 4, 8, 16, 18, 22, 35, 45}); }
int Is_Grade_S355_Group(int grade) { return Is_One_Of(grade, {2, 5, 9, 13, 17, 19, 23, 36, 46}); }
int Is_Beta_W_From_German_Annex(const Plate_Material& M, int edition) {
    if (M.kind != Material_Steel || M.own_values) return 0;
    const double annex = Annex_Beta_W(M.grade, edition);
    return annex > 0.0 && std::fabs(M.beta_w - annex) < 0.0001 ? 1 : 0;
}

int Is_Grade_S420_Group(int grade) { return Is_One_Of(grade, {6, 10, 20, 24, 37, 47}); }
int Is_Grade_S460_Group(int grade) { return Is_One_Of(grade, {7, 11, 14, 21, 25, 38}); }
int Is_Grade_S500_Group(int grade) { return Is_One_Of(grade, {31, 39}); }
int Is_Grade_S550_Group(int grade) { return Is_One_Of(grade, {32, 40}); }
int Is_Grade_S620_Group(int grade) { return Is_One_Of(grade, {33, 41}); }
int Is_Grade_S690_Group(int grade) { return Is_One_Of(grade, {34, 42, 43}); }
int Is_Grade_Weathering_Steel(int grade) { return Is_One_Of(grade, {12, 13}); }
int Is_High_Strength_Steel(double f_y) { return f_y > 459.999 ? 1 : 0; }

External_Name_Function External_Name_Hook = nullptr;
char External_Grade_Names[9][16];

namespace {

// Grades with an entry of their own in the external catalogue.
struct External_Map_Row {
    int grade;
    int index;
};
constexpr External_Map_Row External_Map[] = {
    {0, 5}, {12, 5}, {15, 5}, {44, 5}, {1, 6}, {2, 7}, {13, 7}, {46, 7}, {3, 32}, {4, 8}, {5, 10},
    {6, 33}, {47, 33}, {7, 12}, {8, 9}, {9, 11}, {10, 34}, {11, 13},
};

}  // namespace

int Map_Grade_To_External(int grade) {
    for (const External_Map_Row& r : External_Map)
        if (r.grade == grade) return r.index;
    if (Is_Stainless_Steel_Grade(grade)) return -1;
    if (Is_Grade_S275_Group(grade)) return 6;
    if (Is_Grade_S355_Group(grade)) return 7;
    if (Is_Grade_S420_Group(grade)) return 33;
    if (Is_Grade_S460_Group(grade)) return 12;
    return -1;
}

int Map_External_To_Grade(int index) {
    // The first grade of the map that names the entry is its own grade.
    for (const External_Map_Row& r : External_Map)
        if (r.index == index) return r.grade;
    return -1;
}

namespace {
bool external_names_loaded = false;
}  // namespace

void Load_External_Grade_Names() {
    if (external_names_loaded || !External_Name_Hook) return;
    external_names_loaded = true;
    for (int k = 0; k < 9; ++k) {
        const char* name = External_Name_Hook(k);
        Format_Into(External_Grade_Names[k], sizeof External_Grade_Names[k], "%.15s", name ? name : "");
    }
}

void Reset_Steel_Grade_State() {
    External_Name_Hook = nullptr;
    std::memset(External_Grade_Names, 0, sizeof External_Grade_Names);
    external_names_loaded = false;
}
