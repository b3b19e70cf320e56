// The copies of the connection records take the record whole: every byte of the source outside the
// fields of a run reaches the target, so that a field added to a record later travels without being
// named in its copy. The fields of a run start cleared or stay the target's own, as each record says.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "checks/bolt_connection.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"

namespace {

// Every byte of the record from a pattern that starts at seed. Two records filled from seeds 0 and
// 44 differ in every byte, so a byte the copy left behind shows. The bytes lie in 0x21..0x79, so a
// double read from them is a finite number.
template <class R>
void Fill_Pattern(R& record, int seed) {
    static_assert(std::is_trivially_copyable_v<R>);
    unsigned char bytes[sizeof(R)];
    for (std::size_t k = 0; k < sizeof(R); ++k) bytes[k] = static_cast<unsigned char>(0x21 + (k + seed) % 89);
    std::memcpy(static_cast<void*>(&record), bytes, sizeof(R));
}

template <class T>
std::string Bytes_Of(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::string(reinterpret_cast<const char*>(&value), sizeof(T));
}

struct Byte_Span {
    std::size_t offset, size;
};

template <class R, class M>
Byte_Span Span_Of(M R::*member) {
    static const R probe{};
    const auto* base = reinterpret_cast<const unsigned char*>(&probe);
    const auto* field = reinterpret_cast<const unsigned char*>(&(probe.*member));
    return {static_cast<std::size_t>(field - base), sizeof(M)};
}

// The byte ranges ("from..to", offsets in the record) in which got differs from want outside the
// skipped fields; empty when none does.
template <class R>
std::string Differences_Outside(const R& got, const R& want, std::initializer_list<Byte_Span> skipped) {
    const std::string g = Bytes_Of(got), w = Bytes_Of(want);
    auto skip = [&](std::size_t k) {
        for (const Byte_Span& s : skipped)
            if (k >= s.offset && k < s.offset + s.size) return true;
        return false;
    };
    std::string ranges;
    for (std::size_t k = 0; k < g.size(); ++k) {
        if (skip(k) || g[k] == w[k]) continue;
        std::size_t end = k;
        while (end + 1 < g.size() && !skip(end + 1) && g[end + 1] != w[end + 1]) ++end;
        ranges += std::to_string(k) + ".." + std::to_string(end) + " ";
        k = end;
    }
    return ranges;
}

// A source and a target filled from different patterns, the target as it was, and the target after
// the copy.
template <class R>
struct Copy_Run {
    R source, before, target;
};
template <class R>
Copy_Run<R> Run_Copy(void (*copy)(const R*, R*)) {
    Copy_Run<R> run;
    Fill_Pattern(run.source, 0);
    Fill_Pattern(run.target, 44);
    run.before = run.target;
    copy(&run.source, &run.target);
    return run;
}

void Expect_Empty_Context(const Check_Context& c) {
    EXPECT_EQ(c.uniform_steel, 0);
    EXPECT_EQ(c.verification, 0);
    EXPECT_EQ(c.summary, 0);
    EXPECT_EQ(c.extra, 0);
    EXPECT_EQ(c.factors, nullptr);
    EXPECT_EQ(c.spare, 0);
}

}  // namespace

TEST(RecordCopy, BoltConnectionTakesEveryInputByteAndStartsItsRunEmpty) {
    const auto [S, before, T] = Run_Copy(Copy_Bolt_Connection);
    using B = Bolt_Connection;
    EXPECT_EQ(Differences_Outside(T, S, {Span_Of(&B::context), Span_Of(&B::Check_Error_Flags), Span_Of(&B::results),
                                         Span_Of(&B::U_max)}),
              "");
    Expect_Empty_Context(T.context);
    EXPECT_EQ(T.Check_Error_Flags, 0);
    EXPECT_EQ(Bytes_Of(T.results), Bytes_Of(Bolt_Results{}));
    EXPECT_EQ(T.U_max, 0.0);
}

TEST(RecordCopy, TStubCompressionTakesEveryInputByteAndStartsItsRunEmpty) {
    const auto [S, before, T] = Run_Copy(Copy_T_Stub_Compression);
    using C = T_Stub_Compression;
    EXPECT_EQ(Differences_Outside(T, S, {Span_Of(&C::context), Span_Of(&C::l_eff), Span_Of(&C::b_eff),
                                         Span_Of(&C::Check_Error_Flags), Span_Of(&C::F_c_Rd), Span_Of(&C::c_max),
                                         Span_Of(&C::U_max)}),
              "");
    Expect_Empty_Context(T.context);
    EXPECT_EQ(T.Check_Error_Flags, 0);
    for (double v : {T.l_eff, T.b_eff, T.F_c_Rd, T.c_max, T.U_max}) EXPECT_EQ(v, 0.0);
}

// The T-stub in tension carries its context and run fields over; only its results stay the target's.
TEST(RecordCopy, TStubTensionTakesEveryFieldButKeepsTheTargetsResults) {
    const auto [S, before, T] = Run_Copy(Copy_T_Stub_Tension);
    using X = T_Stub_Tension;
    EXPECT_EQ(Differences_Outside(T, S, {Span_Of(&X::Check_Error_Flags), Span_Of(&X::F_T_Rd), Span_Of(&X::l_eff_used),
                                         Span_Of(&X::psi_F), Span_Of(&X::F_T_w_Rd), Span_Of(&X::U_max)}),
              "");
    EXPECT_EQ(T.Check_Error_Flags, before.Check_Error_Flags);
    EXPECT_EQ(T.F_T_Rd, before.F_T_Rd);
    EXPECT_EQ(T.l_eff_used, before.l_eff_used);
    EXPECT_EQ(T.psi_F, before.psi_F);
    EXPECT_EQ(T.F_T_w_Rd, before.F_T_w_Rd);
    EXPECT_EQ(T.U_max, before.U_max);
}

TEST(RecordCopy, WeldConnectionTakesEveryInputByteClearsItsRunAndKeepsTheTargetsResults) {
    const auto [S, before, T] = Run_Copy(Copy_Weld_Connection);
    using W = Weld_Connection;
    EXPECT_EQ(Differences_Outside(T, S, {Span_Of(&W::context), Span_Of(&W::l_eff), Span_Of(&W::check_error_flags),
                                         Span_Of(&W::results), Span_Of(&W::U_max)}),
              "");
    Expect_Empty_Context(T.context);
    EXPECT_EQ(T.l_eff, 0.0);
    EXPECT_EQ(T.check_error_flags, before.check_error_flags);
    EXPECT_EQ(Bytes_Of(T.results), Bytes_Of(before.results));
    EXPECT_EQ(T.U_max, before.U_max);
}
