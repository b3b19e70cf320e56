// Checks of a record's field table that hold for every block: each field travels through the
// writer and the reader unchanged, and a block of each older version gives the fields it predates
// their values of older blocks.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "common/field_table.h"
#include "test_support.h"

// A value of each int and real row that differs from the row's value of older blocks (a kept row:
// from the value the record held) and lies in its range, so that a field the reader drops or swaps
// with a neighbour shows.
template <class Record>
void Fill_Distinct_Fields(std::span<const Field_Row<Record>> rows, Record& r) {
    int k = 0;
    for (const Field_Row<Record>& row : rows) {
        ++k;
        if (int* target = Int_Of_Row(row, r)) {
            const int lo = static_cast<int>(row.low), hi = static_cast<int>(row.high);
            int v = row.type == Field_Bits ? row.known : hi;
            if (row.type != Field_Bits && hi - static_cast<double>(lo) > 1000.0) {
                v = (lo < 0 ? 0 : lo) + 7 + k;
                if (v > hi) v = hi - 7 - k;   // a wide range that ends low (a count of -n)
            }
            const int older = row.kept ? *target : static_cast<int>(row.absent);
            if (v == older) v = row.type == Field_Bits ? 0 : lo;
            *target = v;
        } else if (double* real = Real_Of_Row(row, r)) {
            double v = 10.0 + 1.25 * k;
            if (v < row.low || v > row.high) v = 0.5 * (row.low + row.high);
            if (v == (row.kept ? *real : row.absent)) v = row.low;
            *real = v;
        }
    }
}

template <class Record>
void Expect_Same_Fields(std::span<const Field_Row<Record>> rows, const Record& a, const Record& b) {
    for (const Field_Row<Record>& row : rows) {
        SCOPED_TRACE(row.name);
        if (const int* v = Int_Of_Row(row, a)) {
            EXPECT_EQ(*v, *Int_Of_Row(row, b));
        }
        if (const double* v = Real_Of_Row(row, a)) {
            EXPECT_NEAR(*v, *Real_Of_Row(row, b), 1e-6);
        }
    }
}

// Writes the fields of a filled record at each version from 0 to the current one and reads them
// back into a fresh record: the rows of the version come back, the others take their value of
// older blocks (a kept row the fresh record's value); each block is read to its end.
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
            if (const int* v = Int_Of_Row(row, std::as_const(read))) {
                const int older = row.kept ? *Int_Of_Row(row, fresh) : static_cast<int>(row.absent);
                EXPECT_EQ(*v, held ? *Int_Of_Row(row, std::as_const(filled)) : older);
            }
            if (const double* v = Real_Of_Row(row, std::as_const(read))) {
                const double older = row.kept ? *Real_Of_Row(row, fresh) : row.absent;
                EXPECT_NEAR(*v, held ? *Real_Of_Row(row, std::as_const(filled)) : older, 1e-6);
            }
        }
    }
}
