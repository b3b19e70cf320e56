/*
 * Tests the weld record's plain operations and its file block: the filler metal table lookups,
 * init, default, copy and compare of a weld and a connection, writing a version 7 block and
 * reading it back, and reading older versions with their conversions. Blocks are built as text,
 * read into a freshly initialised connection through Read_Block and compared field by field. Older
 * blocks are also checked for silent conversion, except the doubling of old two-sided throat
 * forces, which hands back one notice. Newer and damaged blocks must be refused, and the field
 * tables must carry each field at every block version.
 */
#include "checks/weld_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks/record_field_tables.h"
#include "common/field_table_checks.h"
#include "common/run_state.h"
#include "platform/host/host_library.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

// A plate block as old files hold it: thickness, no width or length, material block version 0.
std::string Plate_Block(const char* t) {
    // The thickness is pasted in as text, so a case can hand over "0.05" exactly as an old file
    // holds it; every other number of the plate and its material is the same for each call.
    return std::string(" 0\n ") + t + " 0 0\n 0\n 0 0 0 0 0.8 210000 0.3 80769 1.2\n";
}

// The material block exactly as Write_Weld_Connection emits it for a defaulted connection; the
// expected block below repeats it three times, once for each plate and once for the packing.
const std::string Init_Material =
    " 3\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
    " 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~\n 0\n";

const char* const Doubling_Notice =
    "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***"_cp;

// The record is initialised before reading, so fields an older block does not hold keep their init
// values. The reader's result is checked here with the block in the message, and the record is
// returned whatever the result was.
Weld_Connection Read_Block(const std::string& block, int expected_result, Read_Notices* notices = nullptr) {
    Text_Source in(block);
    Weld_Connection c;
    Init_Weld_Connection(&c);
    EXPECT_EQ(Read_Weld_Connection(in.cursor, &c, notices), expected_result) << block;
    return c;
}

}   // namespace

TEST(Filler_Metal_Table, RowsNamesStrengthsAndBetaW) {
    struct Row {
        const char* name;
        double f_u, beta_w;
    };
    // Indexed 0 to 3 in the table's order.
    const Row rows[] = {{"G42", 500, 0.89}, {"G46", 530, 0.85}, {"G69", 770, 1.09}, {"G89", 940, 1.19}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(std::string(Get_Filler_Metal_Name(k)), rows[k].name);
        // With the first argument 0 the table row wins: the 123 passed in is ignored.
        EXPECT_DOUBLE_EQ(Get_Filler_Metal_Strength(0, k, 123.0), rows[k].f_u);
        EXPECT_DOUBLE_EQ(Get_Filler_Metal_Beta_W(0, k, 0.0), rows[k].beta_w);
    }
    // An index past either end gives an empty name rather than failing.
    EXPECT_EQ(std::string(Get_Filler_Metal_Name(4)), "");
    EXPECT_EQ(std::string(Get_Filler_Metal_Name(-1)), "");
    // An own strength of 800 is returned as given, although row 2 holds 770.
    EXPECT_DOUBLE_EQ(Get_Filler_Metal_Strength(1, 2, 800.0), 800.0);   // own value
    EXPECT_DOUBLE_EQ(Get_Filler_Metal_Strength(0, 7, 800.0), 800.0);   // no table row

    // An own strength takes β_w of the next stronger table row.
    const double own[][2] = {{450, 0.89}, {500.0005, 0.89}, {500.01, 0.85}, {530, 0.85},
                             {700, 1.09}, {770.0, 1.09},    {800, 1.19},    {1000, 1.19}};
    // Each own strength takes β_w of the first row whose f_u reaches it, with a small allowance:
    // 500.0005 still counts as G42's 500 (0.89), while 500.01 moves on to G46 (0.85). Above the
    // last row, at 1000, it keeps G89's 1.19.
    for (const auto& o : own) EXPECT_DOUBLE_EQ(Get_Filler_Metal_Beta_W(1, 0, o[0]), o[1]) << o[0];
}

TEST(Weld_Record, InitCopyCompareAndDefaults) {
    Weld w;
    // Init returns its argument, so it can be chained; null in gives null out.
    ASSERT_EQ(Init_Weld(&w), &w);
    EXPECT_EQ(w.type, 0);
    EXPECT_DOUBLE_EQ(w.theta, 90.0);
    EXPECT_DOUBLE_EQ(w.a, 0.0);
    EXPECT_EQ(Init_Weld(nullptr), nullptr);

    Default_Weld(&w);
    EXPECT_EQ(w.type, Weld_Fillet);
    EXPECT_DOUBLE_EQ(w.a, 4.0);
    EXPECT_DOUBLE_EQ(w.l_w, 130.0);
    EXPECT_DOUBLE_EQ(w.theta, 90.0);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_DOUBLE_EQ(w.f_u_FM, 500.0);   // the table filler G42
    EXPECT_DOUBLE_EQ(w.e, 0.0);

    Weld v;
    Copy_Weld(&w, &v);
    EXPECT_EQ(Compare_Weld(&w, &v), 1);
    // The lengths of the two welds now differ by 0.011, beyond the 0.01 tolerance; at 0.009 they
    // compare equal again.
    v.l_w += 0.011;
    EXPECT_EQ(Compare_Weld(&w, &v), 0);
    v.l_w = w.l_w + 0.009;
    EXPECT_EQ(Compare_Weld(&w, &v), 1);
    v.own_strength = 1;
    EXPECT_EQ(Compare_Weld(&w, &v), 0);
    // A null second weld compares as different, and copying from null leaves the target in its
    // init state (θ 90, a 0).
    EXPECT_EQ(Compare_Weld(&w, nullptr), 0);
    Copy_Weld(nullptr, &v);
    EXPECT_DOUBLE_EQ(v.theta, 90.0);
    EXPECT_DOUBLE_EQ(v.a, 0.0);

    Weld_Connection c;
    // Set before the default so the check at the end shows that defaulting leaves results
    // untouched.
    c.U_max = 0.7;
    Default_Weld_Connection(&c);
    EXPECT_EQ(c.side, Weld_Two_Sided);
    EXPECT_EQ(c.flags, 40);
    EXPECT_EQ(c.force_mode, 0);
    EXPECT_DOUBLE_EQ(c.plate1.t, 10.0);
    EXPECT_DOUBLE_EQ(c.plate2.t, 16.0);
    EXPECT_DOUBLE_EQ(c.weld.l_w, 130.0);
    EXPECT_DOUBLE_EQ(c.N_Ed, 0.0);
    EXPECT_EQ(c.context.factors, nullptr);
    EXPECT_DOUBLE_EQ(c.U_max, 0.7);   // results are cleared by each run, not by the init

    // The copy takes the inputs but neither context, l_eff nor results.
    c.N_Ed = 5000.0;
    // The source's l_eff is 99 and the target's starts at 1; after the copy the target holds 0, so
    // the copy resets it rather than skipping it.
    c.l_eff = 99.0;
    c.reserved_double = 2.5;
    Weld_Connection d;
    d.l_eff = 1.0;
    Copy_Weld_Connection(&c, &d);
    EXPECT_DOUBLE_EQ(d.N_Ed, 5000.0);
    EXPECT_DOUBLE_EQ(d.reserved_double, 2.5);
    EXPECT_DOUBLE_EQ(d.plate2.t, 16.0);
    EXPECT_DOUBLE_EQ(d.l_eff, 0.0);
}

TEST(Write_Weld_Connection, BlockVersionSevenAndRoundTrip) {
    Weld_Connection c;
    Default_Weld_Connection(&c);
    // Every force and switch gets its own value, so two fields swapped in the block would show in
    // the text and in the read-back.
    c.N_Ed = 1000.5;
    c.V_par_Ed = 2;
    c.M_perp_Ed = 3;
    c.V_perp_Ed = 4;
    c.F_sigma_perp = 5;
    c.F_tau_perp = 6;
    c.F_tau_par = 7;
    c.sigma_perp = 8;
    c.tau_perp = 9;
    c.tau_par = 10;
    c.F_w_Ed = 11;
    c.sigma_w_Ed = 12;
    c.side = 2;
    c.packing = 1;
    c.t_p = 6.0;
    c.M_par_Ed = 13;
    c.reserved_int = 14;
    c.reserved_double = 15.5;
    c.weld.e = 1.5;
    c.weld.d = 20;
    c.weld.l = 30;
    c.weld.full_penetration = 1;
    c.weld.high_strength_filler = 1;
    c.weld.filler_index = 2;

    const std::string block = Capture_Output([&](FILE* f) { EXPECT_EQ(Write_Weld_Connection(f, &c), 0); });
    // Layout: connection version 7, weld sub-block version 3 with its two lines, then plate1,
    // plate2 and the packing (t_p = 6) each with Init_Material, then one force line opening with
    // the flag word 40 and force mode 0.
    EXPECT_EQ(block,
              " 7\n"
              " 3\n"
              " 0 4.000000 20.000000 30.000000 1 0 90.000000 130.000000 1 1.500000\n"
              " 1 2 0 500.000000\n"
              " 0\n 10.000000 0.000000 0.000000\n" +
                  Init_Material + " 0\n 16.000000 0.000000 0.000000\n" + Init_Material +
                  " 0\n 6.000000 0.000000 0.000000\n" + Init_Material +
                  " 40 0 1000.500000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000"
                  " 8.000000 9.000000 10.000000 11.000000 12.000000 2 1"
                  " 13.000000 14 15.500000\n");

    // The written block must read back with result 0; the 14 doubles are compared pairwise by
    // position, so both arrays must list the members in the same order.
    Weld_Connection r = Read_Block(block, 0);
    EXPECT_EQ(Compare_Weld(&c.weld, &r.weld), 1);
    EXPECT_EQ(r.weld.filler_index, 2);
    EXPECT_DOUBLE_EQ(r.plate1.t, 10.0);
    EXPECT_DOUBLE_EQ(r.plate2.t, 16.0);
    EXPECT_DOUBLE_EQ(r.t_p, 6.0);
    EXPECT_EQ(r.side, 2);
    EXPECT_EQ(r.packing, 1);
    EXPECT_EQ(r.flags, 40);
    const double written[] = {c.N_Ed,       c.V_par_Ed,   c.M_perp_Ed,  c.V_perp_Ed,      c.F_sigma_perp,
                              c.F_tau_perp, c.F_tau_par,  c.sigma_perp, c.tau_perp,       c.tau_par,
                              c.F_w_Ed,     c.sigma_w_Ed, c.M_par_Ed,   c.reserved_double};
    const double read[] = {r.N_Ed,       r.V_par_Ed,   r.M_perp_Ed,  r.V_perp_Ed,      r.F_sigma_perp,
                           r.F_tau_perp, r.F_tau_par,  r.sigma_perp, r.tau_perp,       r.tau_par,
                           r.F_w_Ed,     r.sigma_w_Ed, r.M_par_Ed,   r.reserved_double};
    for (int k = 0; k < 14; ++k) EXPECT_DOUBLE_EQ(read[k], written[k]) << k;
    EXPECT_EQ(r.reserved_int, 14);

    // Every write that fails, and a null record.
    EXPECT_EQ(Write_Weld_Connection(nullptr, &c), 1);
    EXPECT_EQ(Capture_Output([&](FILE* f) { EXPECT_EQ(Write_Weld_Connection(f, nullptr), 1); }), "");
}

TEST(Read_Weld_Connection, OlderBlockVersions) {
    // Set before the cases because the reader's behaviour may depend on it; the damaged-block test
    // sets it to 1 instead.
    Refresh_Mode = 0;
    const std::string plates = Plate_Block("10") + Plate_Block("12");
    struct Case {
        const char* name;
        std::string block;
        double l_w, V_perp, F_sigma, M_par, e, f_u_FM, t_p;
        int side, packing, flags, full_length;
    };
    // Every block here stores a flag word of 8, or 4 in the v6 case, and reads back as 40 or 36:
    // the same 32 added at each of these versions.
    const Case cases[] = {
        // Version 0: the sixth force number is the weld length; no side, no packing switch.
        {"v0", " 0\n 0\n 0 4 0 0 0 0 90\n" + plates + Plate_Block("0") + " 8 0 1000 0 0 150 0 0 0 0 0 0 0 0\n", 150, 0,
         0, 0, 0, 0, 0, 0, 0, 40, 0},
        // Version 2: a stored side 0 meant one-sided on the left; a packing of 0.05 mm is none.
        {"v2 one-sided",
         " 2\n 2\n 0 4 0 0 0 0 90 120 1 0.5\n" + plates + Plate_Block("0.05") + " 8 0 1000 0 0 7 0 0 0 0 0 0 0 0 0\n",
         120, 7, 0, 0, 0.5, 0, 0.05, 1, 0, 40, 1},
        {"v2 packing",
         " 2\n 1\n 0 4 0 0 0 0 90 120 0\n" + plates + Plate_Block("5") + " 8 0 1000 0 0 7 0 0 0 0 0 0 0 0 1\n", 120, 7,
         0, 0, 0, 0, 5, 0, 1, 40, 0},
        // Version 3: a stored 1 meant two-sided.
        {"v3 two-sided",
         " 3\n 3\n 0 4 0 0 0 0 90 120 1 0\n 1 2 0 770\n" + plates + Plate_Block("0") +
             " 8 0 1000 0 0 7 0 0 0 0 0 0 0 0 1 0\n",
         120, 7, 0, 0, 0, 770, 0, 0, 0, 40, 1},
        // Version 4 reads M∥; a one-sided weld keeps its line forces.
        {"v4 one-sided",
         " 4\n 3\n 0 4 0 0 0 0 90 120 1 0\n 0 0 0 500\n" + plates + Plate_Block("0") +
             " 8 1 0 0 0 0 10000 0 0 0 0 0 0 0 0 0 2500\n",
         120, 0, 10000, 2500, 0, 500, 0, 1, 0, 40, 1},
        // Version 6 keeps the side as stored; the flag word 4 becomes 36.
        {"v6",
         " 6\n 3\n 0 4 0 0 0 0 90 120 1 0\n 0 0 0 500\n" + plates + Plate_Block("0") +
             " 4 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 0\n",
         120, 0, 0, 0, 0, 500, 0, 2, 0, 36, 1},
    };
    for (const Case& k : cases) {
        Clear_Host_Message_History();
        Read_Notices notices;
        const Weld_Connection c = Read_Block(k.block, 0, &notices);
        EXPECT_DOUBLE_EQ(c.weld.l_w, k.l_w) << k.name;
        EXPECT_DOUBLE_EQ(c.V_perp_Ed, k.V_perp) << k.name;
        EXPECT_DOUBLE_EQ(c.F_sigma_perp, k.F_sigma) << k.name;
        EXPECT_DOUBLE_EQ(c.M_par_Ed, k.M_par) << k.name;
        EXPECT_DOUBLE_EQ(c.weld.e, k.e) << k.name;
        EXPECT_DOUBLE_EQ(c.weld.f_u_FM, k.f_u_FM) << k.name;
        EXPECT_DOUBLE_EQ(c.t_p, k.t_p) << k.name;
        EXPECT_EQ(c.side, k.side) << k.name;
        EXPECT_EQ(c.packing, k.packing) << k.name;
        EXPECT_EQ(c.flags, k.flags) << k.name;
        EXPECT_EQ(c.weld.full_length, k.full_length) << k.name;
        EXPECT_DOUBLE_EQ(c.plate2.t, 12.0) << k.name;
        // N_Ed is 1000 except in the v4 and v6 blocks, whose force lines store 0 there.
        EXPECT_DOUBLE_EQ(c.N_Ed, k.flags == 36 || k.F_sigma > 0 ? 0.0 : 1000.0) << k.name;
        // These conversions happen silently: neither a host message nor a notice.
        EXPECT_TRUE(Host_Message_History().empty()) << k.name;
        EXPECT_TRUE(notices.empty()) << k.name;
    }
}

// Up to version 4 a two-sided weld's forces on the throat given in force mode 1 were half today's;
// the stresses the program derived from them stand beside them in the same convention (σ = F/a), and
// double with them, so that they stay the forces' derivation.
TEST(Read_Weld_Connection, TwoSidedLineForcesOfOldBlocksAreDoubledWithOneNotice) {
    // Version 4, force mode 1, stored side 1, which the v3 case shows reads as two-sided. The
    // throat forces 10000, 3000, -500 and 800 and the stresses 2.5, 0.75, 0.125 and 0.2 must all
    // double. With a = 4 mm, 20000 N/m gives 20000/4/1000 = 5 N/mm², so σ = F/a still holds after
    // doubling.
    const std::string block = " 4\n 3\n 0 4 0 0 0 0 90 120 1 0\n 0 0 0 500\n" + Plate_Block("10") + Plate_Block("12") +
                              Plate_Block("0") + " 8 1 1000 0 0 0 10000 3000 -500 2.5 0.75 0.125 800 0.2 1 0 0\n";
    // The notice goes back to the caller, who shows it on the window road; the reader opens no box.
    Refresh_Mode = 0;
    Clear_Host_Message_History();
    Read_Notices notices;
    Weld_Connection c = Read_Block(block, 0, &notices);
    EXPECT_EQ(c.side, Weld_Two_Sided);
    EXPECT_DOUBLE_EQ(c.F_sigma_perp, 20000.0);
    EXPECT_DOUBLE_EQ(c.F_tau_perp, 6000.0);
    EXPECT_DOUBLE_EQ(c.F_tau_par, -1000.0);
    EXPECT_DOUBLE_EQ(c.F_w_Ed, 1600.0);
    EXPECT_DOUBLE_EQ(c.sigma_perp, 5.0);
    EXPECT_DOUBLE_EQ(c.tau_perp, 1.5);
    EXPECT_DOUBLE_EQ(c.tau_par, 0.25);
    EXPECT_DOUBLE_EQ(c.sigma_w_Ed, 0.4);
    // N_Ed is a section force, not a throat force, so it is not doubled.
    EXPECT_DOUBLE_EQ(c.N_Ed, 1000.0) << "a section force stays";
    EXPECT_EQ(notices, std::vector<std::string>{Doubling_Notice});
    EXPECT_TRUE(Host_Message_History().empty());

    // Without a list the forces are doubled all the same.
    c = Read_Block(block, 0);
    EXPECT_DOUBLE_EQ(c.F_sigma_perp, 20000.0);

    // From version 5 on the forces stand as stored.
    std::string v5 = block;
    // Only the version digit changes, so the same data read at version 5 shows the doubling
    // depends on the version alone.
    v5[1] = '5';
    notices.clear();
    c = Read_Block(v5, 0, &notices);
    EXPECT_DOUBLE_EQ(c.F_sigma_perp, 10000.0);
    EXPECT_DOUBLE_EQ(c.sigma_perp, 2.5);
    EXPECT_TRUE(notices.empty());
}

TEST(Read_Weld_Connection, NewerAndDamagedBlocksFail) {
    // The connection's block, and the weld's sub-block inside it.
    Weld_Connection written;
    Init_Weld_Connection(&written);
    const std::string block = Capture_Output([&](FILE* f) { Write_Weld_Connection(f, &written); });
    const auto read = [](Text_Cursor& c) {
        Weld_Connection r;
        Init_Weld_Connection(&r);
        return Read_Weld_Connection(c, &r);
    };
    // Bumping the version of the whole block, and then of the weld sub-block at its offset, must
    // each make the reader refuse.
    Expect_Next_Version_Refused(block, Weld_Connection_Block_Version, read);
    const std::string weld = Capture_Output([&](FILE* f) { Write_Weld(f, &written.weld); });
    // The sub-block's offset is used next, so it has to be found inside the connection's block.
    ASSERT_NE(block.find(weld), std::string::npos);
    Expect_Next_Version_Refused(block, block.find(weld), Weld_Block_Version, read);

    Refresh_Mode = 1;
    const std::string tail =
        " 3\n 0 4 0 0 0 0 90 120 1 0\n 0 0 0 500\n" + Plate_Block("10") + Plate_Block("12") + Plate_Block("0");
    const std::string forces = " 8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
    // Each must fail with 1: a version far beyond the current one, a force line that stops before
    // the reserved values, a weld line cut after four numbers, and empty input.
    const std::string bad[] = {
        " 9998\n" + tail + forces,
        " 7\n" + tail + " 8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",   // the reserved values missing
        " 7\n 3\n 0 4 0 0\n",                                     // short weld line
        "",
    };
    for (const std::string& block : bad) Read_Block(block, 1);
    // The same tail with version 7 and the full force line reads with 0, so the failures above
    // come from the damage alone.
    Read_Block(" 7\n" + tail + forces, 0);
}

TEST(Weld_Block_Fields, EachFieldTravelsAtEveryVersion) {
    Weld fresh;
    Init_Weld(&fresh);
    fresh.filler_index = 2;   // a block before the filler line keeps what the record held
    Expect_Fields_Travel_At_Every_Version(Weld_Block_Field_Table(), fresh, Weld_Block_Version);
}

TEST(Weld_Connection_Block_Fields, EachFieldTravelsAtEveryVersion) {
    Weld_Connection fresh;
    Init_Weld_Connection(&fresh);
    fresh.M_par_Ed = 3.5;
    Expect_Fields_Travel_At_Every_Version(Weld_Connection_Block_Field_Table(), fresh, Weld_Connection_Block_Version);
}

// Every entered member of the weld makes two welds differ on its own; a length or strength only by
// more than the comparison's tolerance of 0.01.
TEST(Weld_Record, EachEnteredMemberAloneMakesTwoWeldsDiffer) {
    // Each int switch is raised by 1 and must make the welds differ in both argument orders, so
    // the comparison is checked for symmetry too.
    const struct {
        const char* name;
        int Weld::*member;
    } switches[] = {
        {"type", &Weld::type},
        {"full_penetration", &Weld::full_penetration},
        {"full_length", &Weld::full_length},
        {"high_strength_filler", &Weld::high_strength_filler},
        {"filler_index", &Weld::filler_index},
        {"own_strength", &Weld::own_strength},
    };
    const struct {
        const char* name;
        double Weld::*member;
    } values[] = {
        {"a", &Weld::a}, {"e", &Weld::e}, {"l_w", &Weld::l_w}, {"theta", &Weld::theta},
        {"d", &Weld::d}, {"l", &Weld::l}, {"f_u_FM", &Weld::f_u_FM},
    };
    Weld w;
    Default_Weld(&w);
    for (const auto& s : switches) {
        Weld v;
        Copy_Weld(&w, &v);
        v.*s.member += 1;
        EXPECT_EQ(Compare_Weld(&w, &v), 0) << s.name;
        EXPECT_EQ(Compare_Weld(&v, &w), 0) << s.name;
    }
    for (const auto& s : values) {
        Weld v;
        Copy_Weld(&w, &v);
        // +0.009 stays within the tolerance; the further +0.002 gives 0.011 and must make the
        // welds differ in either order.
        v.*s.member += 0.009;
        EXPECT_EQ(Compare_Weld(&w, &v), 1) << s.name;
        v.*s.member += 0.002;
        EXPECT_EQ(Compare_Weld(&w, &v), 0) << s.name;
        EXPECT_EQ(Compare_Weld(&v, &w), 0) << s.name;
    }
}
