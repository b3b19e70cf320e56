#include "app/report_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "annex/annex_record.h"
#include "annex/ec2_report.h"
#include "annex/ec3_report.h"
#include "annex/norm_titles.h"
#include "app/position_mark.h"
#include "app/report_file.h"
#include "app/startup.h"
#include "checks/check_summary.h"
#include "checks/verification_table.h"
#include "checks/weld_input_check.h"
#include "checks/weld_input_protocol.h"
#include "checks/weld_resistance.h"
#include "checks/weld_verification.h"
#include "common/base_path.h"
#include "common/file_tools.h"
#include "common/input_messages.h"
#include "frame/code_edition.h"
#include "frame/report_marks.h"
#include "frame/safety_factors.h"
#include "platform/printlist/print_list_library.h"
#include "report/headings.h"
#include "report/paragraph_writer.h"
#include "report/utilisation_rule.h"
#include "report/relation_signs.h"
#include "sketches/report_sketches.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// Vertical space between the blocks of the report (cm).
constexpr double Block_Space = 0.3;
// Space a chapter keeps together at its start (cm): with a sketch, and without.
constexpr float Chapter_Space_With_Sketch = 10.0f;
constexpr float Section_Space = 3.0f;
// Print-list flags of the whole report run.
constexpr int Report_Run_Flags = 0x380;
// The overall utilisation that cannot be determined.
constexpr double U_Not_Determinable = -1.0;

// Numbers of the standards in the annex library's list of titles and literature.
enum Norm_Id : int {
    Norm_EN_1992_1_1 = 4,
    Norm_EN_1990 = 11,
    Norm_EN_1993_1_1 = 12,
    Norm_EN_1993_1_8 = 13,
    Norm_EN_1992_4 = 34,
};

// Level-1 heading of a connection, by its kind and fastener.
const char* Bolt_Chapter_Title(int fastener_type) {
    if (fastener_type == Fastener_Rivet) return "Nietverbindung";
    if (fastener_type == Fastener_Pin) return "Bolzenverbindung";
    return "Schraubenverbindung";
}

// A scratch stream of Write_Under_Heading could not be written: the report is incomplete.
bool scratch_failed = false;

// Text held in memory until it is known whether it goes into the report. The stream is
// unbuffered: each write of the report's formatting functions arrives whole and is appended. An
// append that finds no memory fails and marks the stream with its error.
struct Scratch_Stream {
    std::string text;
    File_Handle stream{fopencookie(&text, "w", {nullptr, Append_To_Text, nullptr, nullptr})};

    Scratch_Stream() {
        if (stream) std::setvbuf(stream.get(), nullptr, _IONBF, 0);
    }
    Scratch_Stream(const Scratch_Stream&) = delete;   // the stream writes to this record's text
    Scratch_Stream& operator=(const Scratch_Stream&) = delete;

    static ssize_t Append_To_Text(void* cookie, const char* bytes, std::size_t size) {
        try {
            static_cast<std::string*>(cookie)->append(bytes, size);
        } catch (const std::bad_alloc&) {
            return -1;
        }
        return static_cast<ssize_t>(size);
    }
};

// The text under a heading: its writes gather in the caller's window and go on to the report a
// window at a time, the held-back heading written before the first of them; a text that brings
// nothing leaves the report as it was.
struct Text_Under_Heading {
    FILE* report;
    const std::string& heading;
    bool started = false;   // the heading is written
    File_Handle stream{fopencookie(this, "w", {nullptr, Pass_On, nullptr, nullptr})};

    Text_Under_Heading(FILE* report, const std::string& heading, std::span<char> window)
        : report(report), heading(heading) {
        if (stream) std::setvbuf(stream.get(), window.data(), _IOFBF, window.size());
    }
    Text_Under_Heading(const Text_Under_Heading&) = delete;   // the stream writes through this record
    Text_Under_Heading& operator=(const Text_Under_Heading&) = delete;

    static ssize_t Pass_On(void* cookie, const char* bytes, std::size_t size) {
        Text_Under_Heading& t = *static_cast<Text_Under_Heading*>(cookie);
        if (size == 0) return 0;
        if (!t.started) {
            t.started = true;
            std::fwrite(t.heading.data(), 1, t.heading.size(), t.report);
        }
        std::fwrite(bytes, 1, size, t.report);
        return static_cast<ssize_t>(size);
    }
};

// Writes a heading and the text under it, or neither when the text turns out empty (a check that
// prints nothing at this detail level): the heading goes to a scratch stream first, and only a
// text that is there takes it into the report. A heading left out leaves the numbering as it was.
// Without a report the text runs with a null stream. The paragraph before must be ended.
template <class Heading, class Text>
void Write_Under_Heading(FILE* F, Heading&& heading, Text&& text) {
    if (!F) {
        text(nullptr);
        return;
    }
    // The text's many short writes gather in a window on the stack (declared first: the text's
    // stream is closed while it is still there); the heading's few go straight to its scratch.
    char window[512];
    Scratch_Stream head;
    Text_Under_Heading body(F, head.text, window);
    if (!head.stream || !body.stream) {   // no memory for the streams: straight into the report
        heading(F);
        text(F);
        return;
    }
    const Chapter_State_Record numbering = Chapter_State;
    heading(head.stream.get());
    text(body.stream.get());
    if (std::fflush(body.stream.get()) != 0 || std::ferror(head.stream.get()) || std::ferror(body.stream.get()))
        scratch_failed = true;
    if (!body.started) Chapter_State = numbering;
}

// The heading "Tragfähigkeit" under which a check prints its resistances.
void Write_Resistance_Heading(FILE* F) {
    OLI_reserveSpaceCM(F, Section_Space);
    OLI_Chapter_Heading(F, 2, "%s", "Tragfähigkeit"_cp);
    OLI_Add_Paragraph_Space(Block_Space);
}

// What a chapter prints beside its check: the input protocol with its sketch and the partial
// factors. One row per connection type, filled by the driver for the connection at hand.
struct Chapter {
    const char* title;
    // The Print_Safety_Factors mask of the connection brought into form: a derived value such as the
    // preload of a bolt decides it, so a file and the window's page print the same factors.
    int (*mask)(const Connection_Record& shown);
    // Brings the connection of a copy of the record into the form its check computes: the input
    // check without a stream (derived fastener data, normalised options). Result ignored.
    int (*prepare)(Connection_Record& shown);
    void (*sketch)(const Connection_Record& R, FILE* F, double scale);
    void (*protocol)(const Connection_Record& R, FILE* F, int extra);
};

// The mask of a chapter that prints the same factors whatever its connection holds.
template <int Mask>
int Fixed_Mask(const Connection_Record&) {
    return Mask;
}

// First half of a connection's chapter: heading, standard line and the input section; the check
// follows under Write_Resistance_Heading. The sketch and the protocol show a copy of the record
// brought into form, with or without the sketch alike; the record itself stays as loaded for the
// check, whose own input check sees every input and says what it replaces.
void Write_Chapter(const Connection_Record& R, const Chapter& chapter, FILE* F) {
    Connection_Record shown = R;
    chapter.prepare(shown);
    const Print_Settings& P = R.print;
    OLI_End_Paragraph(F);
    OLI_reserveSpaceCM(F, P.graphics ? Chapter_Space_With_Sketch : Section_Space);
    OLI_Chapter_Heading_Code(F, 1, 0, "%s", chapter.title);
    OLI_Printf(F, " ╬S%s, NA: %s\n"_cp, NAD_Get_Norm_Title(Norm_EN_1993_1_8, 1, 1), NAD_Get_Report_Name());
    OLI_Add_Paragraph_Space(Block_Space);
    if (P.input_parameters || P.safety_factors) {
        OLI_End_Paragraph(F);
        OLI_reserveSpaceCM(F, Section_Space);
        OLI_Chapter_Heading(F, 2, "Eingabeprotokoll");
        OLI_Add_Paragraph_Space(Block_Space);
    }
    if (P.graphics) {
        OLI_End_Paragraph(F);
        chapter.sketch(shown, F, P.sketch_scale);
    }
    if (P.input_parameters) chapter.protocol(shown, F, P.extra_information);
    if (P.safety_factors) {
        OLI_Printf(F, "%s╬HMaterialsicherheitsbeiwerte\n"_cp, Report_Line_Prefix);
        OLI_Set_Indent(OLI_Get_Indent() + Block_Space);
        Print_Safety_Factors(&R.factors, F, chapter.mask(shown));
        OLI_Set_Indent(OLI_Get_Indent() - Block_Space);
    }
    OLI_End_Paragraph(F);
}

// ---------------------------------------------------------------------------------------------
// The four connection types: prepare, chapter, check

void Run_Bolted(Connection_Record& R, FILE* F, int detail) {
    Bolt_Connection& B = R.bolted;
    const Bolt_Connection given = B;
    Prepare_Bolt_Check(&B, Position_Check_Context(R));
    if (F) {
        const Chapter chapter = {
            Bolt_Chapter_Title(B.fastener.type),
            [](const Connection_Record& C) { return Bolt_Safety_Factor_Mask(C.bolted); },
            [](Connection_Record& C) { return Check_Bolt_Input(&C.bolted, nullptr, 0); },
            [](const Connection_Record& C, FILE* s, double x) { Print_Bolt_Connection_Sketch(&C.bolted, s, x); },
            [](const Connection_Record& C, FILE* s, int extra) { Print_Bolt_Input(&C.bolted, s, extra); },
        };
        Write_Chapter(R, chapter, F);
    }
    Write_Under_Heading(F, Write_Resistance_Heading, [&](FILE* s) { Verify_Bolt_Connection(&B, s, detail); });
    Keep_Given_Bolt_Loads(given, &B);
}

void Run_Welded(Connection_Record& R, FILE* F, int detail) {
    const Weld_Connection given = R.welded;
    Prepare_Weld_Check(&R);
    if (F) {
        const Chapter chapter = {
            "Schweißverbindung"_cp, Fixed_Mask<Weld_Safety_Factor_Mask>,
            [](Connection_Record& C) { return Check_Weld_Input(C.welded, nullptr, 0, 0); },
            [](const Connection_Record& C, FILE* s, double x) { Print_Weld_Connection_Sketch(C.welded, s, x); },
            [](const Connection_Record& C, FILE* s, int extra) { Print_Weld_Input(C.welded, s, extra); },
        };
        Write_Chapter(R, chapter, F);
    }
    Write_Under_Heading(F, Write_Resistance_Heading, [&](FILE* s) { Verify_Weld_Connection(R.welded, s, detail, ""); });
    Keep_Given_Weld_Inputs(given, &R.welded);
}

// The case of a row of four bolts that the note names: for the dissertation's model 0 (IH4) at the
// end-plate extension, elsewhere IH2 or IH4 for an inner row next to the beam flange; −1 none.
int Four_Bolt_Note_Case(const T_Stub_Tension& T) {
    if (T.four_bolt_method != Four_Bolt_Dissertation) return -1;
    if (T.location == T_Stub_Extension) return 0;
    if (T.inner_row && T.row_next_to_stiffener) return T.ih2_connection;
    return -1;
}

// The T-stub's own preparation before its verification: the four-bolt note, the flange length of
// the extension, and e_min and m either as given with the effective lengths or computed with them.
void Prepare_T_Stub_Geometry(T_Stub_Tension& T, FILE* F, int detail) {
    if (T.bolts_per_row == 4) Print_Four_Bolt_Row_Note(T.four_bolt_method, Four_Bolt_Note_Case(T), F, detail);
    if (T.location == T_Stub_Extension) T.b_p = T.flange.l;
    if (T.lengths_given) {
        T.e_min = T.e;
        if (detail > Detail_Standard) {
            OLI_Printf(F, "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = %.1lf mm\n"_cp,
                       Report_Line_Prefix, T.e);
            OLI_Add_Paragraph_Space(Block_Space);
        }
        T.m_check = T.m;
        return;
    }
    if (T.row_count == 1) T.single_row = 1;
    Compute_T_Stub_Effective_Lengths(&T, T.location, T.fastener.d_p, F, detail, 0);
    // A stiffened extension takes e and m of the T-stub on the rib, as between the flanges.
    const int at = T_Stub_Distance_Location(T);
    T.e_min = Compute_T_Stub_Min_Edge_Distance(at, 0.0, 0.0, T.e, T.e_1, F, detail);
    T.m_check = Compute_T_Stub_Web_Distance(at, 0.0, 0.0, 0.0, 0.0, T.m_1, T.m, F, detail);
}

void Run_T_Stub_Tension(Connection_Record& R, FILE* F, int detail) {
    T_Stub_Tension& T = R.tension;
    const T_Stub_Tension given = T;
    Prepare_T_Stub_Tension_Check(&T, Position_Check_Context(R));
    if (F) {
        const Chapter chapter = {
            "T-Stummel mit Zugbeanspruchung", Fixed_Mask<T_Stub_Tension_Safety_Factor_Mask>,
            [](Connection_Record& C) { return Check_T_Stub_Tension_Input(&C.tension, nullptr, 0, 0); },
            [](const Connection_Record& C, FILE* s, double x) {
                Print_T_Stub_Tension_Sketch(&C.tension, s, x, 1);
                Print_T_Stub_Tension_Sketch(&C.tension, s, x, 0);
            },
            [](const Connection_Record& C, FILE* s, int extra) { Print_T_Stub_Tension_Input(&C.tension, s, extra); },
        };
        Write_Chapter(R, chapter, F);
    }
    Write_Under_Heading(F, Write_Resistance_Heading, [&](FILE* s) {
        Prepare_T_Stub_Geometry(T, s, detail);
        Verify_T_Stub_Tension(&T, s, detail, 0);
    });
    Keep_Given_T_Stub_Inputs(given, &T);
}

void Run_T_Stub_Compression(Connection_Record& R, FILE* F, int detail) {
    T_Stub_Compression& C = R.compression;
    const T_Stub_Compression given = C;
    Prepare_T_Stub_Compression_Check(&C, Position_Check_Context(R));
    if (F) {
        const Chapter chapter = {
            "T-Stummel mit Druckbeanspruchung", Fixed_Mask<T_Stub_Compression_Safety_Factor_Mask>,
            [](Connection_Record& K) { return Check_T_Stub_Compression_Input(&K.compression, nullptr, 0, 0); },
            [](const Connection_Record& K, FILE* s, double x) { Print_T_Stub_Compression_Sketch(&K.compression, s, x); },
            [](const Connection_Record& K, FILE* s, int extra) {
                Print_T_Stub_Compression_Input(&K.compression, s, extra);
            },
        };
        Write_Chapter(R, chapter, F);
    }
    Write_Under_Heading(F, Write_Resistance_Heading, [&](FILE* s) { Verify_T_Stub_Compression(&C, s, detail); });
    Keep_Given_T_Stub_Compression_Inputs(given, &C);
}

// ---------------------------------------------------------------------------------------------
// Result block and list of standards

int Active_Count(const Connection_Record& R) {
    return (R.bolted_active != 0) + (R.welded_active != 0) + (R.tension_active != 0) + (R.compression_active != 0);
}

void Write_Error_Line(FILE* F, const char* connection) {
    OLI_Printf(F, "%sFehler - %s %s\n", Report_Line_Prefix, connection, Mark_Error());
}

void Write_Verdict(FILE* F, const char* verdict) {
    OLI_Add_Paragraph_Space(Block_Space);
    OLI_Printf(F, "%s╬B%s\n"_cp, Report_Line_Prefix, verdict);
}

void Write_Literature(FILE* F, int id) {
    std::array<const char*, NAD_Literature_Max_Lines> lines{};
    const int n = NAD_Get_Literature_Lines(id, lines.data());
    for (int k = 0; k < n; ++k) OLI_Printf(F, "%s%s\n", Report_Line_Prefix, lines[k]);
    if (n > 0) OLI_Add_Paragraph_Space(Block_Space);
}

// The source of the model of rows with four bolts.
void Write_Four_Bolt_Literature(FILE* F, int method) {
    const char* p = Report_Line_Prefix;
    OLI_Printf(F, "%s", p);
    switch (method) {
    case Four_Bolt_Research_Report:
        OLI_Printf(F, "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige\n"_cp, p);
        OLI_Printf(F, "%s  Kopfplattenverbindungen mit 4 Schrauben in einer Schraubenreihe auf Grundlage\n", p);
        OLI_Printf(F, "%s  der prEN 1993-1-8:2003, Forschungsprojekt, AIF-Nr. 15059\n", p);
        break;
    case Four_Bolt_Dissertation:
        OLI_Printf(F, "%sZum Tragverhalten von geschraubten momententragfähigen Stirnplattenverbindungen\n"_cp, p);
        OLI_Printf(F, "%s  mit 4 Schrauben in jeder Schraubenreihe, Dissertation, TU Dortmund, 2008\n", p);
        break;
    case Four_Bolt_Handbook:
        OLI_Printf(F, "%sStahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, 2014", p);
        break;
    default:
        break;
    }
    OLI_Printf(F, "\n");
    OLI_Add_Paragraph_Space(Block_Space);
}

// What the active connections left out, each after its name: "Schraubenverbindung:
// Querschnittsversagen; Schweißverbindung: Konstruktionsregeln der Naht"; "" when nothing was.
std::string Left_Out_Of_Connections(const Connection_Record& R) {
    std::string text;
    auto add = [&](bool active, const char* connection, const std::string& left_out) {
        if (!active || left_out.empty()) return;
        text += (text.empty() ? "" : "; ") + std::string(connection) + ": " + left_out;
    };
    add(R.bolted_active, Bolt_Chapter_Title(R.bolted.fastener.type), Bolt_Left_Out_Text(R.bolted));
    add(R.welded_active, "Schweißverbindung"_cp, Weld_Left_Out_Text(R.welded));
    add(R.tension_active, "T-Stummel unter Zugbelastung", T_Stub_Tension_Left_Out_Text(R.tension));
    return text;
}

// What stands open in the active connections, each after its name: "Schraubenverbindung:
// Abscheren"; "" when nothing does.
std::string Open_Of_Connections(const Connection_Record& R) {
    std::string text;
    auto add = [&](bool active, const char* connection, const std::string& open) {
        if (!active || open.empty()) return;
        text += (text.empty() ? "" : "; ") + std::string(connection) + ": " + open;
    };
    add(R.bolted_active, Bolt_Chapter_Title(R.bolted.fastener.type), Bolt_Open_Text(R.bolted));
    add(R.welded_active, "Schweißverbindung"_cp, Weld_Open_Text(R.welded));
    add(R.tension_active, "T-Stummel unter Zugbelastung", T_Stub_Tension_Open_Text(R.tension));
    return text;
}

// The lines of the chapter "Ergebnis": the overall utilisation, the error lines and the verdict.
void Write_Result_Lines(const Connection_Record& R, FILE* F, int detail) {
    const double U = R.U_max;
    if (U > U_Shown_Min && U < U_Shown_Max) {
        OLI_Printf(F, "%s╬HMaximale Ausnutzung:  "_cp, Report_Line_Prefix);
        const Line_Utilisation line = Utilisation_Of(U);
        OLI_Printf(F, "U╬\\max╬r╬H = %.3lf  %s  1  %s"_cp, line.U,
                   Get_Relation_Sign_LE(static_cast<float>(line.U), 1.0f), Utilisation_Mark(line));
        OLI_Printf(F, "\n");
    }
    bool error = false;
    if (R.bolted_active && R.bolted.Check_Error_Flags) {
        Write_Error_Line(F, "Schraubenverbindung");
        error = true;
    }
    if (R.welded_active && R.welded.check_error_flags) {
        Write_Error_Line(F, "Schweißverbindung"_cp);
        error = true;
    }
    if (R.tension_active && R.tension.Check_Error_Flags) {
        Write_Error_Line(F, "T-Stummel unter Zugbelastung");
        error = true;
    }
    const bool compression_error = R.compression_active && R.compression.Check_Error_Flags;
    if (compression_error) Write_Error_Line(F, "T-Stummel unter Druckbelastung");

    // The verdict of the one rule over the connections: a failure, then what stands open, then the
    // overall utilisation within the tolerance of the print settings. A connection with loads that
    // set none of them against a resistance leaves the result not determinable, unless another one
    // failed.
    const bool nothing_verified = R.bolted_active && Bolt_Verified_Nothing(R.bolted);
    const double T = R.print.tolerance_percent;
    const bool within_tolerance = U > 1.0 && U < 1.0 + T / 100.0;
    const std::string open = Open_Of_Connections(R);
    const Verdict verdict = Decide_Verdict(within_tolerance ? 1.0 : U, compression_error || error, open);
    if (verdict == Verdict::Verified && nothing_verified) {
        Write_Verdict(F, Verdict_Not_Determinable());
    } else if (verdict == Verdict::Verified && within_tolerance) {
        OLI_Add_Paragraph_Space(Block_Space);
        OLI_Printf(F, "%s╬B%s╬r  (%.0lf%% Toleranz)\n"_cp, Report_Line_Prefix,
                   Verdict_Verified_Except(Left_Out_Of_Connections(R).c_str()), T);
    } else {
        Write_Verdict(F, Verdict_Phrase(verdict, open, Left_Out_Of_Connections(R)));
    }
}

void Write_Standards(const Connection_Record& R, FILE* F) {
    OLI_End_Paragraph(F);
    OLI_reserveSpaceCM(F, Section_Space);
    OLI_Chapter_Heading_Code(F, 1, 0, "Vorschriften");
    OLI_Add_Paragraph_Space(Block_Space);
    for (int id : {Norm_EN_1990, Norm_EN_1993_1_1, Norm_EN_1993_1_8}) Write_Literature(F, id);
    if (R.compression_active) Write_Literature(F, Norm_EN_1992_1_1);
    // Anchor bolts are designed in concrete after EN 1992-4 under either edition.
    if (R.bolted_active && R.bolted.fastener.type == Fastener_Anchor_Bolt) Write_Literature(F, Norm_EN_1992_4);
    if (R.tension_active && R.tension.bolts_per_row == 4) Write_Four_Bolt_Literature(F, R.tension.four_bolt_method);
    OLI_End_Paragraph(F);
}

// Sentences in red under a short heading (which keeps clear of the version line beside the report's
// first line), as an input error stands. A name or path read from a file may hold the print list's
// escape byte, which must not reach the report as one.
void Write_Red_Remarks(FILE* F, const char* heading, std::span<const std::string> sentences) {
    if (sentences.empty()) return;
    OLI_Printf(F, "%s╬H%s%s%s\n"_cp, Report_Line_Prefix, Colour_Tag_Red(), heading, Colour_Tag_Reset());
    for (const std::string& sentence : sentences) Write_Error_Text_Line(F, Report_User_Text(To_Cp437(sentence)).c_str());
    OLI_Add_Paragraph_Space(Block_Space);
}

// Why the report does not compute with the annex that the input names, or not with all of it.
void Write_Annex_Fallback_Remarks(FILE* F) { Write_Red_Remarks(F, "Nationaler Anhang", NAD_Fallback_Remarks()); }

// The sentence of the last load about plates whose material the uniform steel replaced; empty when
// none was replaced.
std::string uniform_steel_remark;

void Write_Uniform_Steel_Remarks(FILE* F) {
    if (!uniform_steel_remark.empty()) Write_Red_Remarks(F, "Einheitliche Stahlsorte", {&uniform_steel_remark, 1});
}

}  // namespace

void Write_Result_Block(const Connection_Record& R, FILE* F, int detail) {
    OLI_End_Paragraph(F);
    auto heading = [](FILE* s) {
        OLI_Chapter_Heading_Code(s, 1, 0, "Ergebnis");
        OLI_Add_Paragraph_Space(Block_Space);
    };
    Write_Under_Heading(F, heading, [&](FILE* s) { Write_Result_Lines(R, s, detail); });
    OLI_Add_Paragraph_Space(Block_Space);
}

double Combine_U_Max(double overall, double check) {
    // A utilisation that is not a number cannot be determined either.
    if (std::isnan(overall) || std::isnan(check)) return U_Not_Determinable;
    if (overall > U_Undeterminable_Limit && (check > overall || check < U_Undeterminable_Limit)) return check;
    return overall;
}

int Bolt_Safety_Factor_Mask(const Bolt_Connection& B) {
    const int slip = B.Shear_Category == Shear_Category_B ? 0x080 : B.Shear_Category == Shear_Category_C ? 0x100 : 0;
    switch (B.fastener.type) {
    case Fastener_Bolt: {
        const bool preload = B.Tension_Category == Tension_Category_E && B.fastener.preloaded && B.fastener.slip_resistant;
        return 0x001 | slip | (preload ? 0x200 : 0);
    }
    case Fastener_Rivet: return 0x011;
    case Fastener_Injection_Bolt: return 0x021 | slip;
    case Fastener_Pin: return 0x041;
    default: return 0x001;
    }
}

void Prepare_Weld_Check(Connection_Record* record) {
    if (!record) return;
    record->welded.context = Position_Check_Context(*record);
}

const char* Input_Message_Place(const Connection_Record& record, int type) {
    switch (type) {
        case 0: return Bolt_Chapter_Title(record.bolted.fastener.type);
        case 1: return "Schweißverbindung"_cp;
        case 2: return "T-Stummel unter Zugbelastung";
        case 3: return "T-Stummel unter Druckbelastung";
        default: return "";
    }
}

void Run_Connection_Checks(Connection_Record* record, FILE* F) {
    if (!record) return;
    Connection_Record& R = *record;
    const int detail = R.print.detail_level;
    Set_Code_Edition(R.Code_Edition);
    R.U_max = 0.0;
    if (F) OLI_setFlags(F, Report_Run_Flags);
    if (R.factors.use_annex) Fill_Safety_Factors_From_NAD(R.factors.source, R.factors.gamma_M);
    if (F) Write_Annex_Fallback_Remarks(F);
    if (F && R.uniform_steel) Write_Uniform_Steel_Remarks(F);
    if (F) Write_Preliminary_Remarks(F, R.print.remarks);

    // Each step with the connection its input messages name, and the checks' own names for it.
    struct Step {
        int active;
        void (*run)(Connection_Record&, FILE*, int);
        const double* U;
        const char* place;
        std::array<const char*, 2> own_names;
    };
    const Step steps[] = {
        {R.bolted_active, Run_Bolted, &R.bolted.U_max, Input_Message_Place(R, 0), {}},
        {R.welded_active, Run_Welded, &R.welded.U_max, Input_Message_Place(R, 1), {}},
        {R.tension_active, Run_T_Stub_Tension, &R.tension.U_max, Input_Message_Place(R, 2),
         {"Äquivalenter T-Stummel (Zug)"_cp, "Äquivalenter T-Stummel - "_cp}},
        {R.compression_active, Run_T_Stub_Compression, &R.compression.U_max, Input_Message_Place(R, 3),
         {"Äquivalenter T-Stummel (Druck)"_cp}},
    };
    for (const Step& step : steps) {
        if (!step.active) continue;
        Set_Input_Message_Place(step.place, {step.own_names[0], step.own_names[1]});
        step.run(R, F, detail);
        R.U_max = Combine_U_Max(R.U_max, *step.U);
        if (F) OLI_Add_Paragraph_Space(Block_Space);
    }
    Set_Input_Message_Place(nullptr);
    if (!F) return;

    if (R.verification && Active_Count(R) >= 2) Write_Result_Block(R, F, detail);
    if (R.print.annex_parameters) {
        OLI_End_Paragraph(F);
        OLI_reserveSpaceCM(F, Section_Space);
        OLI_Chapter_Heading_Code(F, 1, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs"_cp);
        NAD_Write_EC3_Report(F);
        if (R.compression_active) NAD_Write_EC2_Report(F);
    }
    if (R.print.standards) Write_Standards(R, F);
    OLI_End_Paragraph(F);
    OLI_Reset_Paragraph_Format();
}

void Apply_Uniform_Steel_Grade() {
    Connection_Record& R = Connection;
    const Plate_Material* steel = &R.uniform_material;
    Check_Plate_Material(&R.uniform_material, 0.0, nullptr, 0, "", R.Code_Edition);
    auto apply = [steel](Plate& plate) { Apply_Uniform_Steel(steel, &plate.material, plate.t); };
    apply(R.bolted.plate_1);
    if (R.bolted.fastener.type != Fastener_Anchor_Bolt) apply(R.bolted.plate_2);
    apply(R.welded.plate1);
    apply(R.welded.plate2);
    apply(R.tension.flange);
    apply(R.compression.plate);
}

namespace {

// The material as the file stores it: the table grade, or the user's own values.
bool Same_Stored_Material(const Plate_Material& a, const Plate_Material& b) {
    if (a.own_values != b.own_values || a.grade != b.grade) return false;
    if (!a.own_values) return true;
    auto near = [](double x, double y) { return std::fabs(x - y) <= 0.01; };
    for (int k = 0; k < 3; ++k)
        if (!near(a.band[k].f_y, b.band[k].f_y) || !near(a.band[k].f_u, b.band[k].f_u)) return false;
    return near(a.E, b.E) && near(a.beta_w, b.beta_w);
}

std::string Material_Name(const Plate_Material& m) {
    return m.own_values ? std::string("eigene Werte") : std::string(Get_Steel_Grade_Name(0, m.grade));
}

// The plates of the active connections that the uniform material replaced, by connection and plate.
std::string Replaced_Plates(const Connection_Record& before, const Connection_Record& after) {
    std::string replaced;
    const auto note = [&](int active, const char* connection, const char* plate, const Plate& was, const Plate& is) {
        if (!active || Same_Stored_Material(was.material, is.material)) return;
        replaced += (replaced.empty() ? "" : ", ") + std::string(connection) + " " + plate + " mit " +
                    Material_Name(was.material) + " gespeichert";
    };
    const bool anchor = before.bolted.fastener.type == Fastener_Anchor_Bolt;
    note(before.bolted_active, "Schraubenverbindung", "Blech 1", before.bolted.plate_1, after.bolted.plate_1);
    if (!anchor) note(before.bolted_active, "Schraubenverbindung", "Blech 2", before.bolted.plate_2, after.bolted.plate_2);
    note(before.welded_active, "Schweißverbindung"_cp, "Blech 1", before.welded.plate1, after.welded.plate1);
    note(before.welded_active, "Schweißverbindung"_cp, "Blech 2", before.welded.plate2, after.welded.plate2);
    note(before.tension_active, "T-Stummel (Zug)", "Flansch", before.tension.flange, after.tension.flange);
    note(before.compression_active, "T-Stummel (Druck)", "Fußplatte"_cp, before.compression.plate, after.compression.plate);
    return replaced;
}

}  // namespace

int Load_Position_Input() {
    uniform_steel_remark.clear();
    const int failed = Load_Input_File();
    if (failed && Refresh_Mode) return failed;
    Refresh_Safety_Factors(&Connection.factors);
    if (!Connection.uniform_steel) return failed;
    const Connection_Record before = Connection;
    Apply_Uniform_Steel_Grade();
    const std::string replaced = Replaced_Plates(before, Connection);
    if (replaced.empty()) return failed;
    const std::string uniform = Material_Name(Connection.uniform_material);
    uniform_steel_remark = From_Cp437("Eingabedatei: einheitliche Stahlsorte " + uniform + " gewählt, "_cp + replaced +
                                      ", mit " + uniform + " gerechnet");
    if (Refresh_Mode) std::fprintf(stderr, "%s\n", uniform_steel_remark.c_str());
    return failed;
}

void Forget_Uniform_Steel_Remarks() { uniform_steel_remark.clear(); }

int Compute_And_Report(int report, const char* suffix) {
    if (!suffix) suffix = Report_File_Suffix;
    int failed = 0;
    if (!report) {
        Run_Connection_Checks(&Connection, nullptr);
    } else {
        const Print_Settings& P = Connection.print;
        FILE* F = Open_Report_File(Position_Info.number, Position_Info.title, 1, P.graphics ? 16.0 : 6.0,
                                   P.suppress_numbering, suffix);
        if (!F) {
            // What stands in the report's place (a link, a second name, a folder, ...) keeps every run
            // from writing it until it is gone: said with whose it is and what to do.
            const Blocking_File way = File_In_The_Way(Get_Base_File_Name(suffix), false);
            const std::string why = way.empty() ? Because(Report_File_Refusal())
                                                : " (" + way.what + "); " + (way.remedy.empty() ? "" : way.remedy + ", ") +
                                                      "bis dahin schreibt kein Rechenlauf den Bericht";
            std::fprintf(stderr, "Der Bericht kann nicht angelegt werden: %s%s\n", Get_Base_File_Name(suffix), why.c_str());
            failed = 1;
        } else {
            scratch_failed = false;
            Run_Connection_Checks(&Connection, F);
            if (Close_Report_File(F, !scratch_failed) != 0) {
                // A report kept out of its place on purpose is said by the one who asked.
                if (!Report_Placement_Refused()) {
                    const std::string& refusal = Report_File_Refusal();
                    std::fprintf(stderr, "Schreibfehler im Bericht: %s%s\n", Get_Base_File_Name(suffix),
                                 Because(refusal).c_str());
                }
                failed = 1;
            } else if (!Old_Pdf_Kept().empty()) {
                std::fprintf(stderr, "PDF des alten Berichts nicht entfernt: %s, es gibt den neuen Bericht nicht wieder\n",
                             Old_Pdf_Kept().c_str());
            }
        }
    }
    return failed;
}
