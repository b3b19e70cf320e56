/*
 * Decides a connection's verdict from its largest utilisation, a failure flag and the names of its
 * open verifications, turns that verdict into its report phrase and prints the closing block.
 * Decide_Verdict ranks a failure first, then open verifications, then the determinability of
 * U_max. Print_Check_Summary writes the U_max line, or its "nicht ermittelbar" line, and then ends
 * through Print_Verdict_Line, the call that closes every connection's block.
 */
#include "checks/check_summary.h"

#include "checks/check_context.h"
#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "report/relation_signs.h"
#include "text/cp437.h"

Verdict Decide_Verdict(double U_max, bool failed, const std::string& open) {
    // A failure outranks anything open: with an exceeded line utilisation the result is
    // Not_Verified even when open names verifications.
    if (failed || Utilisation_Of(U_max).failed) return Verdict::Not_Verified;
    if (!open.empty()) return Verdict::Open;
    // Reached only with nothing open; a U_max below -0.001, such as -1, or one that is not a
    // number fails U_Max_Verifies and is not verified.
    return U_Max_Verifies(U_max) ? Verdict::Verified : Verdict::Not_Verified;
}

const char* Verdict_Phrase(Verdict verdict, const std::string& open, const std::string& left_out) {
    switch (verdict) {
    case Verdict::Verified:
        return Verdict_Verified_Except(left_out.c_str());
    case Verdict::Open:
        return Verdict_Open(open.c_str());
    case Verdict::Not_Determinable:
        return Verdict_Not_Determinable();
    default:
        return Verdict_Not_Verified();
    }
}

double U_Max_With_Open(double U_max, const std::string& open) {
    // Only a value that would verify is replaced. With U_max 0.8 and something open the result is
    // -1; with U_max 1.2 it stays 1.2, so the failure still shows.
    return !open.empty() && U_Max_Verifies(U_max) ? -1.0 : U_max;
}

void Print_Check_Summary(FILE* stream, int detail, double U_max, Verdict verdict, const std::string& open,
                         const std::string& left_out) {
    if (!stream) return;
    const char* P = Report_Line_Prefix;
    // Only detail 2 and above wrap the label in the highlight mark; lower levels print it plain.
    const char* highlight = detail >= 2 ? "╬H"_cp : "";
    // Every detail level closes with the utilisation and the verdict, the shortest as well; a check
    // that failed without a utilisation to show says that it cannot be found, as every check does.
    if (U_max > U_Shown_Min && U_max < U_Shown_Max) {
        OLI_Add_Paragraph_Space(0.3);
        // The printed number and its relation to 1 come from the line rule's U, not from the raw
        // U_max.
        const Line_Utilisation line = Utilisation_Of(U_max);
        OLI_Printf(stream, "%s%s%s%s = %.3lf  %s  1  %s\n", P, highlight, U_Max_Label, highlight, line.U,
                   Get_Relation_Sign_LE(line.U, 1.0), Utilisation_Mark(line));
    } else if (verdict != Verdict::Verified) {
        // A value outside the shown range prints no line when the verdict is Verified; any other
        // verdict says that U_max cannot be found.
        OLI_Add_Paragraph_Space(0.3);
        OLI_Printf(stream, "%s%s%s%s nicht ermittelbar\n", P, highlight, U_Max_Label, highlight);
    }
    Print_Verdict_Line(stream, Verdict_Phrase(verdict, open, left_out));
}

void Print_Verdict_Line(FILE* stream, const char* phrase) {
    if (!stream) return;
    OLI_Add_Paragraph_Space(0.3);
    OLI_Printf(stream, "%s╬B%s\n"_cp, Report_Line_Prefix, phrase);
    // The footnote follows every verdict line, so it closes each block.
    Write_EC3_Condition_Footnote(stream);
}
