/*
 * Builds the fixed records and helpers of the bolt tests. Test_Bolt_Joint and Test_Anchor_Joint
 * start from an initialised record, set the edition and γc through Use_Edition, and let the
 * caller's set change the fastener before Derive_Fastener_Data runs. Only then are the plates
 * attached. Paragraph_Or_Empty and Report_With_Result capture what a check prints, while
 * Report_Text_Lines strips the markup from a capture.
 */
#include "checks/bolt_test_support.h"

#include "annex/annex_record.h"
#include "annex/ec2_block.h"
#include "frame/concrete_grade.h"
#include "report/report_capture.h"

Safety_Factors Test_Safety_Factors() {
    Safety_Factors factors{};
    factors.gamma_M[Gamma_M0] = 1.0;
    factors.gamma_M[Gamma_M1] = 1.0;
    factors.gamma_M[Gamma_M2] = 1.25;
    factors.gamma_M[Gamma_M3] = 1.25;
    factors.gamma_M[Gamma_M4] = 1.25;
    factors.gamma_M[Gamma_M6_Ser] = 1.0;
    factors.gamma_M[Gamma_M7] = 1.1;
    factors.gamma_M[Gamma_M3_Ser] = 1.1;
    return factors;
}

void Use_Edition(Check_Context& context, int edition) {
    // A fresh record gets the same γc under every edition, so the concrete checks have a partial
    // factor before any report run prepares the context.
    context.edition = edition;
    context.gamma_c = Test_Gamma_c;
}

Plate Test_Plate(double t, int grade, int edition) {
    Plate p;
    Init_Plate(&p);
    p.material.grade = grade;
    p.t = t;
    // A null stream and level 0 derive the thickness and material values of the plate without
    // printing anything.
    Check_Plate(&p, nullptr, 0, Plate_Option_Thickness | Plate_Option_Material, nullptr, edition);
    return p;
}

Bolt_Connection Test_Bolt_Joint(int size, int strength_class, const std::function<void(Fastener&)>& set,
                                int edition) {
    Bolt_Connection C;
    Init_Bolt_Connection(&C);
    Use_Edition(C.context, edition);
    Fastener& F = C.fastener;
    F.type = Fastener_Bolt;
    F.size_index = size;
    F.class_index = strength_class;
    // The caller's change comes before the derivation, so the derived data follows it; an empty
    // function is skipped.
    if (set) set(F);
    Derive_Fastener_Data(&F, nullptr, 0, edition);
    C.plate_1 = Test_Plate(10.0, 0, edition);
    C.plate_2 = Test_Plate(10.0, 0, edition);
    return C;
}

Bolt_Connection Test_Anchor_Joint(int concrete_class, const std::function<void(Fastener&)>& set, double own_f_ck,
                                  double h, int edition) {
    Bolt_Connection C;
    Init_Bolt_Connection(&C);
    Use_Edition(C.context, edition);
    Fastener& F = C.fastener;
    F.type = Fastener_Anchor_Bolt;
    F.size_index = Bolt_Size_M20;
    F.material_index = Fastener_Material_Table_1;
    F.l_e = 200.0;
    F.d_h = 60.0;
    F.t_h = 15.0;
    if (set) set(F);
    Derive_Fastener_Data(&F, nullptr, 0, edition);
    C.plate_1 = Test_Plate(20.0, 0, edition);
    // The concrete part bypasses Test_Plate. An own f_ck travels in f_y and counts only when
    // positive, so 0.0 keeps the table values of the class.
    C.plate_2.t = h;
    C.plate_2.material.grade = concrete_class;
    C.plate_2.material.own_values = own_f_ck > 0.0;
    C.plate_2.material.f_y = own_f_ck;
    Apply_Concrete_Grade(&C.plate_2.material);
    return C;
}

void Use_Recommended_Rules() {
    NAD_Get_EC3()->variant = 0;
    NAD_Set_EC2_Defaults(NAD_Get_EC2());
}

std::string Paragraph_Or_Empty(const std::function<void(FILE*)>& print) {
    const std::string text = Paragraph_Of(print);
    // A print that writes nothing still yields the paragraph head and end, and that case is
    // returned as "".
    return text == Para_Head + Para_End ? std::string() : text;
}

std::string Report_Text_Lines(const std::string& report) {
    std::string lines;
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        // The paragraph writer begins every text line with a blank; markup lines begin otherwise.
        if (end > start && report[start] == ' ') lines.append(report, start + 1, end - start - 1).append("\n");
        // This skips the line end; a last line without one sets end to the size and ends the loop.
        start = end + 1;
    }
    return lines;
}

std::string Report_With_Result(const std::function<int(FILE*)>& run, int expected_result) {
    int result = -1;
    const std::string text = Paragraph_Or_Empty([&](FILE* s) { result = run(s); });
    EXPECT_EQ(result, expected_result);
    return text;
}
