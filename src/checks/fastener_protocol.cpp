// The fastener's lines of the input protocol and the preloads (EN 1993-1-8 3.9) with their
// formula lines. Forces print in kN, areas in cm².
#include "checks/fastener.h"
#include "checks/check_context.h"
#include "frame/plate.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"

namespace {

// Used so that a countersunk depth, an engagement length or an excess clearance of 0.001 mm or
// less counts as absent.
constexpr double Length_Tolerance = 0.001;   // mm; a length within this of a limit (or of 0) meets it

// The value lines of a block stand 0.3 cm further in.
void Indent_More() { OLI_Set_Indent(OLI_Get_Indent() + 0.3); }
// Each Indent_More needs a matching Indent_Less after its block; otherwise every later line of the
// report stays 0.3 further in.
void Indent_Less() { OLI_Set_Indent(OLI_Get_Indent() - 0.3); }

// "F = 0.7·f·A_s = ... kN" with the symbol of the result, the strength's subscript and a divisor
// text after A_s; detail above 1 adds the values of f and A_s.
void Print_Preload_Line(FILE* stream, int detail, const char* symbol, const char* strength, const char* divisor,
                        double value, double f, double A_s) {
    // The value arrives in N and prints in kN: f = 1000 N/mm² and A_s = 245 mm² give 0.7·1000·245
    // = 171500 N, printed as 171.5 kN.
    OLI_Printf(stream, "%s = 0.7%sf╬\\%s╬r%sA╬\\s╬r%s = %.1lf kN"_cp, symbol, Times_Dot, strength, Times_Dot, divisor,
               value * 0.001);
    // Only detail 2 and above shows the inputs; lower details print the result alone.
    if (detail > 1) OLI_Printf(stream, ",  f╬\\%s╬r = %.1lf N/mm²,  A╬\\s╬r = %.1lf mm²"_cp, strength, f, A_s);
}

void Print_Elongation(FILE* stream, const Fastener& F) {
    // A stainless class from the table has no single elongation, so only own strengths or a
    // non-stainless class print F.elongation.
    if (!F.own_strengths && Is_Stainless_Bolt_Class(F.class_index))
        OLI_Printf(stream, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n"_cp, Report_Line_Prefix);
    else
        OLI_Printf(stream, "%sBruchdehnung = %.1lf\n", Report_Line_Prefix, F.elongation);
}

// A heading line and the characteristic strengths below it, 0.3 further in; given a fastener, also
// its elongation at fracture.
void Print_Strength_Block(FILE* stream, const char* heading, const char* subscript, double f_y, double f_u,
                          const Fastener* elongation_of) {
    OLI_Printf(stream, "%s%s:\n", Report_Line_Prefix, heading);
    // The strengths and the optional elongation sit 0.3 further in than the heading, and the
    // indent is restored before returning.
    Indent_More();
    Print_Characteristic_Strengths(stream, subscript, f_y, f_u);
    if (elongation_of) Print_Elongation(stream, *elongation_of);
    Indent_Less();
}

// "t_k,s = ... mm, t_m,s = ... mm)" of a countersunk head and nut side; without either depth the head
// side's 0.0 mm, which the input check refuses.
void Print_Countersunk_Depths(FILE* stream, const Fastener& F) {
    const bool nut = F.t_ms > Length_Tolerance;
    // The head depth also prints when neither depth exceeds the tolerance. With t_ks = 0 and t_ms
    // = 2 only "t_m,s = 2.0 mm)" is written.
    const bool head = F.t_ks > Length_Tolerance || !nut;
    if (head) OLI_Printf(stream, "t╬\\k,s╬r = %.1lf mm"_cp, F.t_ks);
    if (head && nut) OLI_Printf(stream, ", ");
    if (nut) OLI_Printf(stream, "t╬\\m,s╬r = %.1lf mm"_cp, F.t_ms);
    // Closes the parenthesis that Print_Rivet and Print_Size_Part open before calling this.
    OLI_Printf(stream, ")");
}

// The material of a rivet or pin: a steel grade, or a built-in material with its strengths (the
// derivation keeps them in the material's design slots).
void Print_Rivet_Or_Pin_Material(FILE* stream, const Fastener& F, int detail, const char* word, const char* name,
                                 const char* subscript, int edition) {
    // With detail, the kind's heading line ends here so the material starts a line of its own;
    // without detail the material follows on the same line.
    if (detail) OLI_Printf(stream, "\n");
    // A steel grade leaves its whole output to Print_Material_Parameters and returns early, so the
    // name line below is not written.
    if (F.material_index == Fastener_Material_Steel_Grade) {
        Print_Material_Parameters(&F.material, stream, 0, detail, subscript, edition);
        return;
    }
    OLI_Printf(stream, "%s%s: %s\n", Report_Line_Prefix, word, name);
    if (detail) Print_Strength_Block(stream, "Rechenparameter", subscript, F.material.f_y, F.material.f_u, nullptr);
}

void Print_Rivet(FILE* stream, const Fastener& F, int detail, int edition) {
    Print_Rivet_Or_Pin_Material(stream, F, detail, "Nietwerkstoff", Get_Rivet_Steel_Name(F.material_index), "r",
                                edition);
    OLI_Printf(stream, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm"_cp, Report_Line_Prefix, F.d_0);
    if (F.countersunk) {
        OLI_Printf(stream, ", Senkniet (");
        Print_Countersunk_Depths(stream, F);
    }
    OLI_Printf(stream, "\n");
}

void Print_Pin(FILE* stream, const Fastener& F, int detail, int edition) {
    Print_Rivet_Or_Pin_Material(stream, F, detail, "Bolzenwerkstoff", Get_Pin_Material_Name(F.material_index), "p",
                                edition);
    OLI_Printf(stream, "%sDurchmesser des Bolzens d = %.1lf mm\n", Report_Line_Prefix, F.d_pin);
    OLI_Printf(stream, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n"_cp, Report_Line_Prefix, F.d_0);
}

// Execution and material of an anchor bolt. Result: the strength part is written (rebar or steel
// grade); an anchor of a bolt strength class goes on as a bolt.
bool Print_Anchor_Material(FILE* stream, const Fastener& F, int detail, int edition) {
    // Any anchorage other than a threaded rod is reported with its anchor plate or headed stud
    // dimensions d_h and t_h.
    if (F.anchorage != Anchorage_Threaded_Rod)
        OLI_Printf(stream,
                   "%sAusführung mit Ankerplatte/Kopfbolzen, Durchmesser d╬\\h╬r = %.1lf mm, Dicke t╬\\h╬r = %.1lf mm\n"_cp,
                   Report_Line_Prefix, F.d_h, F.t_h);
    else
        OLI_Printf(stream, "%sAusführung als Rippenstahl/Gewindestange %s Eignungsprüfungen\n"_cp, Report_Line_Prefix,
                   F.suitability_tests ? "mit" : "ohne");
    if (F.material_index == Fastener_Material_Table_0 || F.material_index == Fastener_Material_Table_1) {
        OLI_Printf(stream, "%sBewehrungsstahl %s", Report_Line_Prefix, Get_Anchor_Rebar_Name(F.material_index));
        // Without detail the rebar name ends with ", " so the size part continues on the same
        // line, as in the inline case of Print_Class_Strengths.
        if (!detail) {
            OLI_Printf(stream, ", ");
            return true;
        }
        OLI_Printf(stream, "\n");
        // With detail the block ends the line and the prefix starts the next one, where the size
        // part then follows.
        Print_Strength_Block(stream, "Rechenparameter", "b", F.f_yb, F.f_ub, nullptr);
        OLI_Printf(stream, "%s", Report_Line_Prefix);
        return true;
    }
    if (F.material_index == Fastener_Material_Steel_Grade) {
        Print_Material_Parameters(&F.material, stream, 0, detail, "b", edition);
        OLI_Printf(stream, "%s", Report_Line_Prefix);
        return true;
    }
    // False sends the caller on to Print_Class_Strengths, as for an ordinary bolt.
    return false;
}

// Strength class or own strengths; the size part follows on the same line or after the block.
void Print_Class_Strengths(FILE* stream, const Fastener& F, int options, int detail) {
    // With own strengths no class name is written; the block heading "Festigkeiten" stands in its
    // place.
    if (!F.own_strengths)
        OLI_Printf(stream, "Festigkeitsklasse %s%s", Get_Bolt_Class_Name(F.class_index),
                   Is_Stainless_Bolt_Class(F.class_index) ? " (Edelstahl)" : "");
    const bool elongation = options & Fastener_Print_Elongation;
    // Own strengths always get the block. A table class gets it only at detail and when the caller
    // has not asked for inline strengths.
    const bool block = F.own_strengths || (detail && !(options & Fastener_Print_Strength_Inline));
    if (block) {
        OLI_Printf(stream, "\n");
        Print_Strength_Block(stream, F.own_strengths ? "Festigkeiten" : "Rechenparameter", "b", F.f_yb, F.f_ub,
                             elongation ? &F : nullptr);
        OLI_Printf(stream, "%s", Report_Line_Prefix);
    } else if (elongation) {
        OLI_Printf(stream, "\n");
        Print_Elongation(stream, F);
        OLI_Printf(stream, "%s", Report_Line_Prefix);
    } else {
        OLI_Printf(stream, ", ");
    }
}

void Print_Size_Part(FILE* stream, const Fastener& F) {
    if (F.non_standard_size)
        OLI_Printf(stream, "Schraubengröße nicht normiert"_cp);
    else
        OLI_Printf(stream, "Schraubengröße %s"_cp, Get_Bolt_Size_Name(F.size_index));
    // These cases are exclusive. A fitted bolt never shows the 2 mm note or the tapped hole. The 2
    // mm note needs a normal hole on a standard M12 or M14 bolt with the flag set.
    if (F.fitted) {
        OLI_Printf(stream, ", Passschraube");
    } else if (F.type == Fastener_Bolt && Is_Standard_M12_Or_M14(F) && F.hole_type == Hole_Normal && F.clearance_2mm) {
        OLI_Printf(stream, ", 2 mm Lochspiel");
    } else if (F.tapped_hole) {
        // For an anchor bolt l_e is its embedment depth h_ef and always prints. For other
        // fasteners it prints as Δe only when it exceeds the tolerance.
        if (F.type == Fastener_Anchor_Bolt) {
            OLI_Printf(stream, ", Einbindetiefe h╬\\ef╬r = %.1lf mm"_cp, F.l_e);
        } else {
            OLI_Printf(stream, ", Bohrloch mit Gewinde");
            if (F.l_e > Length_Tolerance) OLI_Printf(stream, " (Δe = %.1lf mm)"_rf, F.l_e);
        }
    }
    if (F.countersunk) {
        // The countersunk note starts its own line; Print_Countersunk_Depths writes the closing
        // parenthesis.
        OLI_Printf(stream, "\n%sSenkschraube (", Report_Line_Prefix);
        Print_Countersunk_Depths(stream, F);
    }
}

// Width across flats and the preload: controlled (slip-resistant), regular, or against loosening.
void Print_Width_And_Preload(FILE* stream, const Fastener& F, int detail) {
    // A countersunk bolt has already begun a new line. So a tapped hole forces one only when the
    // bolt is not countersunk, while a large width always does.
    const bool new_line = F.large_width || (!F.countersunk && F.tapped_hole);
    if (new_line)
        OLI_Printf(stream, "\n%s", Report_Line_Prefix);
    else
        OLI_Printf(stream, ", ");
    if (!F.large_width) {
        OLI_Printf(stream, "normale Schlüsselweite"_cp);
        return;
    }
    OLI_Printf(stream, "große Schlüsselweite"_cp);
    const int k = F.class_index;
    // The HV mark goes by f_ub > 700.1 N/mm² for own strengths, or by class 8.8 or 10.9 otherwise.
    if (F.own_strengths ? F.f_ub > 700.1 : k == Bolt_Class_8_8 || k == Bolt_Class_10_9)
        OLI_Printf(stream, " (HV-Schraube)");
    const bool stainless_class = !F.own_strengths && Is_Stainless_Bolt_Class(k);
    // A given preload above 0.1 N is checked against the computed limit 0.7·f_ub·A_s, with 0.1 N
    // of tolerance. For example, 180000 N against 171500 N fails.
    if (F.slip_resistant && F.F_pC_given > 0.1) {
        const double F_pC = Compute_Preload_Force(F.f_ub, F.A_s, 0.0, nullptr, 0);
        OLI_Printf(stream, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
        OLI_Printf(stream, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul "_cp, Report_Line_Prefix,
                   F.F_pC_given * 0.001,
                   Get_Relation_Sign_LE(static_cast<float>(F.F_pC_given), static_cast<float>(F_pC + 0.1)));
        Compute_Preload_Force(F.f_ub, F.A_s, 0.0, stream, detail);
        OLI_Printf(stream, "  %s", F.F_pC_given < F_pC + 0.1 ? Mark_Note_Ok() : Mark_Not_Ok());
    } else if (F.slip_resistant) {
        OLI_Printf(stream, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
        OLI_Printf(stream, "\n%sVorspannkraft ", Report_Line_Prefix);
        Compute_Preload_Force(F.f_ub, F.A_s, 0.0, stream, detail);
    } else if (F.preloaded) {
        OLI_Printf(stream, ", vorgespannt");
        if (!stainless_class) {
            OLI_Printf(stream, " (zur Info: Regelvorspannkraft ");
            Compute_Regular_Preload(F.f_yb, F.A_s, stream, detail);
            OLI_Printf(stream, ")");
        }
    } else if (!stainless_class) {
        OLI_Printf(stream, " (zur Info: Vorspannkraft gegen Lockern ");
        Compute_Loosening_Preload(F.f_yb, F.A_s, stream, detail);
        OLI_Printf(stream, ")");
    }
}

void Print_Hole_Part(FILE* stream, const Fastener& F, int detail, int edition) {
    if (F.hole_type == Hole_Normal) {
        // A normal hole gets a line only at detail or for a non-standard size, where the clearance
        // needs checking.
        if (!detail && !F.non_standard_size) return;
        OLI_Printf(stream, "%snormales Lochspiel", Report_Line_Prefix);
        if (F.non_standard_size) {
            // A stated clearance beyond the nominal one for this size, plus tolerance, is flagged
            // with a warning but still used.
            const double nominal = Get_Bolt_Nominal_Clearance(F.effective_size_index, F.delta_d, F.fitted, 0, 0);
            if (F.delta_d > nominal + Length_Tolerance)
                OLI_Printf(stream, " (Nennlochspiel Δd = %.1lf mm > %.1lf mm %s)"_rf, F.delta_d, nominal, Mark_Warning());
        }
        OLI_Printf(stream, "\n");
        return;
    }
    OLI_Printf(stream, "%s%s", Report_Line_Prefix, Get_Hole_Type_Name(F.hole_type, F.slip_resistant, edition));
    // A slot's length is d plus the enlargement: d = 20 mm and an enlargement of 6 mm print d_L =
    // 26.0 mm.
    if (F.hole_type == Hole_Oversize)
        OLI_Printf(stream, " (Lochspiel Δd╬\\groß╬r = %.1lf mm)"_rf, F.hole_enlargement);
    else if (Is_Slotted_Hole(F.hole_type))
        OLI_Printf(stream, " (Lochlänge d╬\\L╬r = %.1lf mm)"_cp, F.d + F.hole_enlargement);
    OLI_Printf(stream, "\n");
}

void Print_Dimensions(FILE* stream, const Fastener& F) {
    const bool anchor = F.type == Fastener_Anchor_Bolt;
    // A non-standard size prints the dimensions as given; a standard one prints them as
    // calculation parameters.
    OLI_Printf(stream, "%s%s\n", Report_Line_Prefix, F.non_standard_size ? "Abmessungen:" : "Rechenparameter:");
    Indent_More();
    // Δd names the normal clearance only; an oversize hole states its own, Δd_groß.
    const bool oversize = F.hole_type == Hole_Oversize;
    // The hole diameter is the shaft plus whichever clearance applies: d = 20 and Δd = 2 give d_0
    // = 22.0 mm.
    const double clearance = oversize ? F.hole_enlargement : F.delta_d;
    OLI_Printf(stream, "%sSchaftdurchmesser d = %.1lf mm,", Report_Line_Prefix, F.d);
    OLI_Printf(stream, oversize ? "  Lochspiel Δd╬\\groß╬r = %.1lf mm  ⇒  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_rf
                                : "  Nennlochspiel Δd = %.1lf mm  ⇒  Lochdurchmesser d╬\\0╬r = %.1lf mm\n"_rf,
               clearance, F.d + clearance);
    // The areas are held in mm² and printed in cm²: 245 mm² prints as 2.450 cm².
    OLI_Printf(stream, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n"_cp, Report_Line_Prefix, F.A * 0.01);
    OLI_Printf(stream, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n"_cp, Report_Line_Prefix, F.A_s * 0.01);
    // An anchor bolt is measured at its nut and has no head height or washer-side line.
    const char* part = anchor ? "der Schraubenmutter" : "des Schraubenkopfes";
    OLI_Printf(stream, "%sDurchmesser %s (Schlüsselweite) d╬\\s╬r = %.2lf mm\n"_cp, Report_Line_Prefix, part, F.d_s);
    OLI_Printf(stream, "%sDurchmesser %s (Eckenmaß) d╬\\e╬r = %.2lf mm\n"_cp, Report_Line_Prefix, part, F.d_e);
    if (!anchor) OLI_Printf(stream, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n"_cp, Report_Line_Prefix, F.t_k);
    OLI_Printf(stream, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n"_cp, Report_Line_Prefix, F.t_m);
    OLI_Printf(stream, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n"_cp, Report_Line_Prefix, F.d_p);
    OLI_Printf(stream, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n"_cp, Report_Line_Prefix, F.t_p);
    // Any count other than 2 is reported as one-sided.
    if (!anchor) OLI_Printf(stream, "%sUnterlegscheibe %sseitig\n", Report_Line_Prefix, F.washer_sides == 2 ? "beid" : "ein");
    Indent_Less();
}

}  // namespace

int Print_Fastener_Input(const Fastener* fastener, int shear_plane, int options, FILE* stream, int detail,
                         int edition) {
    // Without a stream, a fastener or a type in the range Bolt to Anchor_Bolt, nothing is written
    // and shear_plane comes back unchanged.
    if (!stream || !fastener || fastener->type < Fastener_Bolt || fastener->type > Fastener_Anchor_Bolt)
        return shear_plane;
    const Fastener& F = *fastener;
    OLI_Printf(stream, "%s", Report_Line_Prefix);
    // Only options 0 writes the kind name and, for a replaceable pin, its note; any option bit
    // suppresses the heading.
    if (options == 0)
        OLI_Printf(stream, "%s%s: ", Get_Fastener_Kind_Name(F.type), F.type == Fastener_Pin && F.replaceable ? ", austauschbar" : "");
    // Rivets and pins end after their own lines, with no size, preload, hole, dimension or
    // shear-plane lines.
    if (F.type == Fastener_Rivet) {
        Print_Rivet(stream, F, detail, edition);
        return shear_plane;
    }
    if (F.type == Fastener_Pin) {
        Print_Pin(stream, F, detail, edition);
        return shear_plane;
    }
    // An anchor bolt whose material is neither rebar nor a steel grade falls through to the bolt
    // class output.
    if (!(F.type == Fastener_Anchor_Bolt && Print_Anchor_Material(stream, F, detail, edition)))
        Print_Class_Strengths(stream, F, options, detail);
    Print_Size_Part(stream, F);
    // The width and preload part leaves the line open, so the newline after it closes that line in
    // either case.
    if (!(options & Fastener_Print_No_Preload)) Print_Width_And_Preload(stream, F, detail);
    OLI_Printf(stream, "\n");
    Print_Hole_Part(stream, F, detail, edition);
    // A non-standard size always lists its dimensions, because they come from input rather than a
    // size table.
    if (detail || F.non_standard_size) Print_Dimensions(stream, F);
    if (F.type == Fastener_Injection_Bolt)
        OLI_Printf(stream, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n"_cp, Report_Line_Prefix,
                   F.f_b_resin);
    // A negative shear_plane omits the line; 0 means the shank lies in the shear plane, and any
    // other value means the thread does.
    if (shear_plane >= 0) OLI_Printf(stream, "%s%s in der Scherfuge\n", Report_Line_Prefix, shear_plane ? "Gewinde" : "Schaft");
    // The argument is returned unchanged on every path.
    return shear_plane;
}

double Compute_Regular_Preload(double f_yb, double A_s, FILE* stream, int detail) {
    // Computed in long double and then narrowed. f_yb = 640 N/mm² and A_s = 245 mm² give 109760 N,
    // printed as 109.8 kN.
    const double F_pC = static_cast<double>(0.7L * f_yb * A_s);
    if (stream) Print_Preload_Line(stream, detail, "F╬\\p,C╬r*"_cp, "yb", "", F_pC, f_yb, A_s);
    return F_pC;
}

double Compute_Loosening_Preload(double f_yb, double A_s, FILE* stream, int detail) {
    const long double F_pC = 0.7L * f_yb * A_s;
    // Half the regular preload: the 109760 N above gives 54880 N, printed as 54.9 kN.
    const double F_loose = static_cast<double>(0.5L * F_pC);
    if (stream) {
        OLI_Printf(stream, "0.5%sF╬\\p,C╬r* = %.1lf kN"_cp, Times_Dot, F_loose * 0.001);
        // Any detail adds the underlying 0.7·f_yb·A_s line below, indented by two spaces.
        if (detail > 0) {
            OLI_Printf(stream, "\n%s  ", Report_Line_Prefix);
            Print_Preload_Line(stream, detail, "F╬\\p,C╬r*"_cp, "yb", "", static_cast<double>(F_pC), f_yb, A_s);
        }
    }
    return F_loose;
}

double Compute_Preload_Force(double f_ub, double A_s, double gamma_M7, FILE* stream, int detail) {
    // Only a γ_M7 above Gamma_Min turns the result into the design value. The symbol then becomes
    // F_p,Cd and "/ γ_M7" is printed as the divisor.
    const bool design = gamma_M7 > Gamma_Min;
    long double F_pC = 0.7L * f_ub * A_s;
    // With γ_M7 = 1.1, 171500 N becomes about 155909 N, printed as 155.9 kN.
    if (design) F_pC /= gamma_M7;
    if (stream)
        Print_Preload_Line(stream, detail, design ? "F╬\\p,Cd╬r"_cp : "F╬\\p,C╬r"_cp, "ub", design ? " / γ╬\\M7╬r"_rf : "",
                           static_cast<double>(F_pC), f_ub, A_s);
    return static_cast<double>(F_pC);
}
