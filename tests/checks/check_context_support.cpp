#include "checks/check_context_support.h"

#include "text/stream_print.h"

Check_Context Test_Check_Context(int uniform_steel, int verification, const Safety_Factors* factors, int edition,
                                 double gamma_c) {
    return Prepared_Check_Context(uniform_steel, verification, factors, edition, gamma_c);
}

std::string Context_Differences(const Check_Context& actual, const Check_Context& expected) {
    std::string differences;
    auto member = [&](const char* name, const std::string& a, const std::string& b) {
        if (a != b) differences += Format_Text("%s%s %s / %s", differences.empty() ? "" : ", ", name, a.c_str(), b.c_str());
    };
    auto number = [](double value) { return Format_Text("%g", value); };
    member("uniform_steel", number(actual.uniform_steel), number(expected.uniform_steel));
    member("verification", number(actual.verification), number(expected.verification));
    member("summary", number(actual.summary), number(expected.summary));
    member("extra", number(actual.extra), number(expected.extra));
    member("factors", Format_Text("%p", static_cast<const void*>(actual.factors)),
           Format_Text("%p", static_cast<const void*>(expected.factors)));
    member("spare", number(actual.spare), number(expected.spare));
    member("edition", number(actual.edition), number(expected.edition));
    member("gamma_c", number(actual.gamma_c), number(expected.gamma_c));
    member("messages", number(actual.messages), number(expected.messages));
    return differences;
}
