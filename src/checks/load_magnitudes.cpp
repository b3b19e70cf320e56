/*
 * Writes the single report line stating that a negative design load is checked as its magnitude.
 */
#include "checks/load_magnitudes.h"

#include "frame/report_marks.h"
#include "report/paragraph_writer.h"
#include "text/cp437.h"

void Print_Load_Magnitude_Taken(FILE* stream, const char* symbol, const char* what, const char* unit, int decimals,
                                double value) {
    if (!stream) return;
    // The second value is -value, so -300.0 prints as 300.0, with the same unit and decimals.
    OLI_Printf(stream, "%s%s = %.*lf %s < 0  ⇒  %s als Betrag übernommen: %s = %.*lf %s %s\n"_rf, Report_Line_Prefix,
               symbol, decimals, value, unit, what, symbol, decimals, -value, unit, Mark_Warning());
}
