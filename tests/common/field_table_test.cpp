// The field table that drives a block's writer and reader: the bytes it writes, the version gate,
// the values of older blocks and the refusal of every field that is not wholly its type and range.
#include "common/field_table.h"

#include <gtest/gtest.h>

#include <string>

#include "common/field_table_checks.h"
#include "test_support.h"
#include "text_source.h"

namespace {

struct Sample {
    int kind = 0;
    int flags = 0;
    int on = 1;
    double length = 0.0;
    double factor = 1.0;
    int pieces = 0;
};

int Read_Pieces(Text_Cursor& c, Sample& s, int version) {
    // A custom row sees the block's version: before version 2 the field counted pairs.
    if (!Read_Int(c, s.pieces, 0, 100)) return 1;
    if (version < 2) s.pieces *= 2;
    return 0;
}

int Write_Pieces(FILE* stream, const Sample& s) { return Print_To_Stream(stream, " %d", s.pieces) < 0 ? 1 : 0; }

constexpr Field_Row<Sample> Sample_Fields[] = {
    Int_Field("kind", &Sample::kind, 0, 3),
    Bits_Field("flags", &Sample::flags, 1 | 4),
    Real_Field("length", &Sample::length),
    Place_Field<Sample>("unused"),
    Line_End<Sample>(),
    Switch_Field("on", &Sample::on, 1, 1),
    Real_Field("factor", &Sample::factor, 2, 1.0, 0.5, 2.0),
    Custom_Field<Sample>("pieces", Read_Pieces, Write_Pieces),
    Line_End<Sample>(),
};

std::string Written(const Sample& s, int version = INT_MAX) {
    return Capture_Output([&](FILE* f) { EXPECT_EQ(Write_Fields<Sample>(f, Sample_Fields, s, version), 0); });
}

TEST(Field_Table, WritesEachRowInItsFormatAndTheLinesOfTheBlock) {
    const Sample s{2, 5, 0, 12.5, 1.25, 6};
    EXPECT_EQ(Written(s), " 2 5 12.500000 0\n 0 1.250000 6\n");
    // An older version writes only the rows it holds, as that program wrote them.
    EXPECT_EQ(Written(s, 0), " 2 5 12.500000 0\n 6\n");
}

TEST(Field_Table, ReadsWhatItWritesAndOlderBlocksTakeTheirValues) {
    const Sample s{3, 4, 0, 7.0, 0.75, 8};
    const std::string block = Written(s);
    Text_Source in(block);
    Sample r{};
    r.on = 1;
    ASSERT_EQ(Read_Fields<Sample>(in.cursor, Sample_Fields, r, 2), 0);
    EXPECT_EQ(Written(r), block);
    EXPECT_TRUE(At_Text_End(in.cursor));

    // A block of version 0: the switch and the factor are not in it and take their values of older
    // blocks, whatever the record held; the custom row reads pairs.
    // A block of version −1, which the version gate lets pass, is read as one of version 0.
    for (int version : {0, -1}) {
        SCOPED_TRACE(version);
        Text_Source old(" 1 0 3.5 9\n 4\n");
        Sample o{0, 0, 0, 0.0, 1.9, 0};
        ASSERT_EQ(Read_Fields<Sample>(old.cursor, Sample_Fields, o, version), 0);
        EXPECT_TRUE(At_Text_End(old.cursor));
        EXPECT_EQ(o.kind, 1);
        EXPECT_DOUBLE_EQ(o.length, 3.5);
        EXPECT_EQ(o.on, 1);
        EXPECT_DOUBLE_EQ(o.factor, 1.0);
        EXPECT_EQ(o.pieces, 8);
    }
}

TEST(Field_Table, RefusesEachFieldOutsideItsTypeOrRangeAtItsLine) {
    struct Case {
        const char* block;
        const char* refusal;
    };
    const Case cases[] = {
        {" 4 0 1.0 0\n 1 1.0 2\n", "Zeile 1: Wert \"4\""},          // kind beyond its enumeration
        {" 1 2 1.0 0\n 1 1.0 2\n", "Zeile 1: Wert \"2\""},          // a bit that the word does not know
        {" 1 0 1,0 0\n 1 1.0 2\n", "Zeile 1: Wert \"1,0\""},        // not wholly a real
        {" 1 0 1.0 0.0\n 1 1.0 2\n", "Zeile 1: Wert \"0.0\""},      // the place takes an int only
        {" 1 0 1.0 0\n 2 1.0 2\n", "Zeile 2: Wert \"2\""},          // a switch is 0 or 1
        {" 1 0 1.0 0\n 1 2.5 2\n", "Zeile 2: Wert \"2.5\""},        // the factor's range
        {" 1 0 1.0 0\n 1 1.0 101\n", "Zeile 2: Wert \"101\""},      // the custom row's own range
        {" 1 0 1.0 0\n 1 1.0\n", "Zeile 3: Datei endet vorzeitig"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.block);
        Text_Source in(k.block);
        Sample r{};
        EXPECT_EQ(Read_Fields<Sample>(in.cursor, Sample_Fields, r, 2), 1);
        EXPECT_EQ(Refusal_Text(in.cursor), k.refusal);
    }
}

}  // namespace

namespace {

// A record with the further kinds of rows: an array and a table of reals, a factor whose wrong value
// is set aside, a field that moved within the block, and a copy of a field.
struct Table_Sample {
    double e0[3] = {350.0, 300.0, 250.0};
    double k[2][3] = {{0.6, 0.7, 0.8}, {0.5, 0.55, 0.65}};
    double gamma = 1.25;
    double moved = 1.0;
    double limit = 300.0;
};

using T = Table_Sample;

constexpr Field_Row<T> Table_Fields[] = {
    Real_Array_Field<&T::e0>("e0"),
    Line_End<T>(),
    // The table column by column, with two decimals.
    Written_As(Real_Array_Field<&T::k>("k", 1, 0, 2, 3), " %.2f"),
    Written_As(Real_Array_Field<&T::k>("k", 1, 1, 2, 3), " %.2f"),
    Written_As(Real_Array_Field<&T::k>("k", 1, 2, 2, 3), " %.2f"),
    Written_As(Line_End<T>(1), " \n"),
    // Version 2 held `moved` here, later versions at the end.
    Kept_When_Absent(Until(Real_Field("moved", &T::moved, 2), 2)),
    Set_Aside_Outside(Real_Field("gamma", &T::gamma, 0, 1.25), 0.001, 10.0),
    Copy_Of(Written_As(Real_Field("limit", &T::limit, 3), " %.0f")),
    Written_As(Real_Field("limit", &T::limit, 3, 300.0), " %.0f"),
    Kept_When_Absent(Real_Field("moved", &T::moved, 3)),
    Line_End<T>(),
};

std::string Table_Written(const T& t, int version = INT_MAX) {
    return Capture_Output([&](FILE* f) { EXPECT_EQ(Write_Fields<T>(f, Table_Fields, t, version), 0); });
}

TEST(Field_Table, ArraysTablesFormatsAndMovedFieldsAsEachVersionWritesThem) {
    const T t{{1.0, 2.0, 3.0}, {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}}, 1.5, 2.5, 150.0};
    EXPECT_EQ(Table_Written(t), " 1.000000 2.000000 3.000000\n 0.10 0.40 0.20 0.50 0.30 0.60 \n"
                                " 1.500000 150 150 2.500000\n");
    EXPECT_EQ(Table_Written(t, 2), " 1.000000 2.000000 3.000000\n 0.10 0.40 0.20 0.50 0.30 0.60 \n"
                                   " 2.500000 1.500000\n");
    EXPECT_EQ(Table_Written(t, 0), " 1.000000 2.000000 3.000000\n 1.500000\n");
}

TEST(Field_Table, ReadsArraysAndTheMovedFieldFromItsPlaceOfTheVersion) {
    const T t{{1.0, 2.0, 3.0}, {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}}, 1.5, 2.5, 150.0};
    for (int version : {2, 3}) {
        SCOPED_TRACE(version);
        const std::string block = Table_Written(t, version);
        Text_Source in(block);
        T r;
        ASSERT_EQ(Read_Fields<T>(in.cursor, Table_Fields, r, version), 0) << Refusal_Text(in.cursor);
        EXPECT_TRUE(At_Text_End(in.cursor));
        EXPECT_EQ(Table_Written(r, version), block);
        EXPECT_DOUBLE_EQ(r.k[1][2], 0.6);
        EXPECT_DOUBLE_EQ(r.moved, 2.5);
        EXPECT_DOUBLE_EQ(r.limit, version >= 3 ? 150.0 : 300.0);
    }
    // A block of version 0 leaves the table, the moved field and the limit as the record held them.
    Text_Source old(" 1 2 3\n 1.5\n");
    T o;
    o.moved = 7.0;
    o.limit = 9.0;
    ASSERT_EQ(Read_Fields<T>(old.cursor, Table_Fields, o, 0), 0);
    EXPECT_DOUBLE_EQ(o.e0[2], 3.0);
    EXPECT_DOUBLE_EQ(o.k[0][1], 0.7);
    EXPECT_DOUBLE_EQ(o.moved, 7.0);
    EXPECT_DOUBLE_EQ(o.limit, 300.0);
}

TEST(Field_Table, AFactorOutsideItsRangeIsSetAsideAndNotedNotRefused) {
    struct Case {
        const char* block;
        double gamma;
        const char* noted;
    };
    const Case cases[] = {
        {" 1 2 3\n 0.5 0.5 0.5 0.5 0.5 0.5\n 1.35 100 100 1.1\n", 1.35, ""},
        {" 1 2 3\n 0.5 0.5 0.5 0.5 0.5 0.5\n 0 100 100 1.1\n", 1.25, "gamma = 0"},
        {" 1 2 3\n 0.5 0.5 0.5 0.5 0.5 0.5\n 1e9 100 100 1.1\n", 1.25, "gamma = 1e+09"},
        // The copy takes any real; the field's own place its range.
        {" 1 2 3\n 0.5 0.5 0.5 0.5 0.5 0.5\n -2 -5 100 1.1\n", 1.25, "gamma = -2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.block);
        Text_Source in(k.block);
        T r;
        r.gamma = 1.7;
        EXPECT_EQ(Read_Fields<T>(in.cursor, Table_Fields, r, 3), 0);
        EXPECT_TRUE(At_Text_End(in.cursor));
        EXPECT_DOUBLE_EQ(r.gamma, k.gamma);
        EXPECT_EQ(in.cursor.set_aside, k.noted);
    }
    // Only the first value set aside stays noted; a damaged field is refused as before.
    Text_Source two(" 1 2 3\n 0.5 0.5 0.5 0.5 0.5 0.5\n 0 100 100 1.1\n");
    two.cursor.set_aside = "earlier = 0";
    T r;
    EXPECT_EQ(Read_Fields<T>(two.cursor, Table_Fields, r, 3), 0);
    EXPECT_EQ(two.cursor.set_aside, "earlier = 0");
    Text_Source bad(" 1 2 3\n 0.5 0.5 0.5 0.5 0.5 0.5\n 1,5 100 100 1.1\n");
    EXPECT_EQ(Read_Fields<T>(bad.cursor, Table_Fields, r, 3), 1);
    EXPECT_EQ(Refusal_Text(bad.cursor), "Zeile 3: Wert \"1,5\"");
    EXPECT_EQ(bad.cursor.set_aside, "");
}

TEST(Field_Table, EveryKindOfRowTravelsAtEveryVersion) {
    Expect_Fields_Travel_At_Every_Version<T>(Table_Fields, T{}, 3);
}

}  // namespace

namespace {

// A record whose fields stand in an array and in a member of a member.
struct Banded {
    struct Band {
        double f_y = 0.0;
    };
    int count = 0;
    int steps[2] = {0, 0};
    Band band[2];
};

template <int K>
int& Step(Banded& b) {
    return b.steps[K];
}

template <int K>
double& Band_F_y(Banded& b) {
    return b.band[K].f_y;
}

constexpr Field_Row<Banded> Banded_Fields[] = {
    Int_Field("count", &Banded::count, 0, 9),
    Int_At<Banded>("steps[0]", Step<0>, 0, 5),
    Kept_When_Absent(Int_At<Banded>("steps[1]", Step<1>, 0, 5, 1)),
    Real_At<Banded>("band[0].f_y", Band_F_y<0>),
    Kept_When_Absent(Real_At<Banded>("band[1].f_y", Band_F_y<1>, 1, 0.0, 0.0, 500.0)),
    Line_End<Banded>(),
};

}  // namespace

TEST(Field_Table, FieldsOfArraysAndMembersOfMembersTravelAndKeptRowsKeepTheRecordsValue) {
    Banded b;
    b.count = 3;
    b.steps[0] = 4;
    b.steps[1] = 2;
    b.band[0].f_y = 235.0;
    b.band[1].f_y = 215.0;
    const std::string block =
        Capture_Output([&](FILE* f) { EXPECT_EQ(Write_Fields<Banded>(f, Banded_Fields, b), 0); });
    EXPECT_EQ(block, " 3 4 2 235.000000 215.000000\n");

    Text_Source in(block);
    Banded r;
    ASSERT_EQ(Read_Fields<Banded>(in.cursor, Banded_Fields, r, 1), 0);
    EXPECT_EQ(r.steps[1], 2);
    EXPECT_DOUBLE_EQ(r.band[1].f_y, 215.0);

    // A block of version 0 leaves the kept rows as the record held them.
    Text_Source old(" 3 4 235\n");
    Banded o;
    o.steps[1] = 5;
    o.band[1].f_y = 99.0;
    ASSERT_EQ(Read_Fields<Banded>(old.cursor, Banded_Fields, o, 0), 0);
    EXPECT_EQ(o.steps[0], 4);
    EXPECT_EQ(o.steps[1], 5);
    EXPECT_DOUBLE_EQ(o.band[0].f_y, 235.0);
    EXPECT_DOUBLE_EQ(o.band[1].f_y, 99.0);

    // The range of a located field is refused as any other.
    Text_Source bad(" 3 4 6 235 215\n");
    EXPECT_EQ(Read_Fields<Banded>(bad.cursor, Banded_Fields, r, 1), 1);
    EXPECT_EQ(Refusal_Text(bad.cursor), "Zeile 1: Wert \"6\"");
}

TEST(Field_Table, TheWalkOfEveryVersionHoldsForLocatedAndKeptRows) {
    Banded fresh;
    fresh.steps[1] = 1;
    fresh.band[1].f_y = 7.5;
    Expect_Fields_Travel_At_Every_Version<Banded>(Banded_Fields, fresh, 1);
}
