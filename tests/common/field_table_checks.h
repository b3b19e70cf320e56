// Checks of a record's field table that hold for every block: each field travels through the
// writer and the reader unchanged, and a block of each older version gives the fields it predates
// their values of older blocks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>

#include "common/field_table.h"
#include "test_support.h"

// A value of each int and real row that differs from the row's value of older blocks and lies in
// its range, so that a field the reader drops or swaps with a neighbour shows.
template <class Record>
void Fill_Distinct_Fields(std::span<const Field_Row<Record>> rows, Record& r) {
    int k = 0;
    for (const Field_Row<Record>& row : rows) {
        ++k;
        if (row.int_member) {
            const int lo = static_cast<int>(row.low), hi = static_cast<int>(row.high);
            int v = row.type == Field_Bits ? row.known : hi;
            if (row.type != Field_Bits && hi - static_cast<double>(lo) > 1000.0) v = (lo < 0 ? 0 : lo) + 7 + k;
            if (v == static_cast<int>(row.absent)) v = row.type == Field_Bits ? 0 : lo;
            r.*row.int_member = v;
        } else if (row.real_member) {
            double v = 10.0 + 1.25 * k;
            if (v < row.low || v > row.high) v = 0.5 * (row.low + row.high);
            if (v == row.absent) v = row.low;
            r.*row.real_member = v;
        }
    }
}

template <class Record>
void Expect_Same_Fields(std::span<const Field_Row<Record>> rows, const Record& a, const Record& b) {
    for (const Field_Row<Record>& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.int_member) EXPECT_EQ(a.*row.int_member, b.*row.int_member);
        if (row.real_member) EXPECT_NEAR(a.*row.real_member, b.*row.real_member, 1e-6);
    }
}

// Writes the fields of a filled record at each version from 0 to the current one and reads them
// back into a fresh record: the rows of the version come back, the others take their value of
// older blocks; each block is read to its end.
template <class Record>
void Expect_Fields_Travel_At_Every_Version(std::span<const Field_Row<Record>> rows, const Record& fresh,
                                           int current_version) {
    Record filled = fresh;
    Fill_Distinct_Fields(rows, filled);
    for (int version = 0; version <= current_version; ++version) {
        SCOPED_TRACE("version " + std::to_string(version));
        const std::string block =
            Capture_Output([&](FILE* f) { EXPECT_EQ(Write_Fields(f, rows, filled, version), 0); });
        Text_Source in(block);
        Record read = fresh;
        ASSERT_EQ(Read_Fields(in.cursor, rows, read, version), 0) << Refusal_Text(in.cursor);
        EXPECT_TRUE(At_Text_End(in.cursor));
        for (const Field_Row<Record>& row : rows) {
            SCOPED_TRACE(row.name);
            const bool held = row.since <= version;
            if (row.int_member)
                EXPECT_EQ(read.*row.int_member, held ? filled.*row.int_member : static_cast<int>(row.absent));
            if (row.real_member) EXPECT_NEAR(read.*row.real_member, held ? filled.*row.real_member : row.absent, 1e-6);
        }
    }
}
