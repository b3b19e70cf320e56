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
#include "text_source.h"

// A value of each int and real row (each real of an array row) that differs from the row's value of
// older blocks (a row kept when absent: from the value the record held) and lies in its range, so
// that a field the reader drops or swaps with a neighbour shows. A copy of a field takes the value
// of the field's own row.
template <class Record>
void Fill_Distinct_Fields(std::span<const Field_Row<Record>> rows, Record& r) {
    int k = 0;
    const auto distinct_real = [&k](const Field_Row<Record>& row, double absent) {
        ++k;
        // Whole numbers, else halves, else hundredths: a row written with two decimals or none
        // keeps them.
        const auto in_range = [&row](double v) { return v >= row.low && v <= row.high; };
        double v = 10.0 + k;
        if (!in_range(v)) v = 0.5 * ((k % 19) + 1);
        if (!in_range(v)) v = ((k % 99) + 1) / 100.0;
        if (!in_range(v)) v = 0.5 * (row.low + row.high);
        if (v == absent) v = in_range(v + 0.5) ? v + 0.5 : in_range(v - 0.5) ? v - 0.5 : row.low;
        return v;
    };
    for (const Field_Row<Record>& row : rows) {
        if (row.copy) continue;
        ++k;
        if (int* target = Int_Of_Row(row, r)) {
            const int lo = static_cast<int>(row.low), hi = static_cast<int>(row.high);
            int v = row.type == Field_Bits ? row.known : hi;
            if (row.type != Field_Bits && hi - static_cast<double>(lo) > 1000.0) {
                v = (lo < 0 ? 0 : lo) + 7 + k;
                if (v > hi) v = hi - 7 - k;   // a wide range that ends low (a count of -n)
            }
            const int older = row.kept_when_absent ? *target : static_cast<int>(row.absent);
            if (v == older) v = row.type == Field_Bits ? 0 : lo;
            *target = v;
        } else if (double* real = Real_Of_Row(row, r)) {
            *real = distinct_real(row, row.kept_when_absent ? *real : row.absent);
        } else if (row.reals) {
            double* v = row.reals(r);
            for (int e = 0; e < row.count; ++e) {
                double& x = v[row.first + e * row.stride];
                x = distinct_real(row, x);
            }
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
        for (int e = 0; row.const_reals && e < row.count; ++e) {
            const int at = row.first + e * row.stride;
            EXPECT_NEAR(row.const_reals(a)[at], row.const_reals(b)[at], 1e-6);
        }
    }
}

// Whether a row of the version's block, other than a copy, holds the member of the row (a field
// that moved within the block has a row for each of its places).
template <class Record>
bool Member_Held(std::span<const Field_Row<Record>> rows, const Field_Row<Record>& row, int version) {
    for (const Field_Row<Record>& other : rows) {
        if (other.copy || !Holds_Field(other, version)) continue;
        if ((row.int_member && other.int_member == row.int_member) ||
            (row.real_member && other.real_member == row.real_member) ||
            (row.int_at && other.int_at == row.int_at) || (row.real_at && other.real_at == row.real_at) ||
            (row.reals && other.reals == row.reals && other.first == row.first && other.stride == row.stride))
            return true;
    }
    return false;
}

// Writes the fields of a filled record at each version from 0 to the current one and reads them
// back into a fresh record: the rows of the version come back, the others take their value of
// older blocks (or keep the fresh record's); each block is read to its end.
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
        EXPECT_EQ(in.cursor.set_aside, "");
        for (const Field_Row<Record>& row : rows) {
            if (row.copy) continue;
            SCOPED_TRACE(row.name);
            const bool held = Member_Held(rows, row, version);
            const Record& kept = held ? filled : fresh;
            const bool own = held || row.kept_when_absent;
            if (const int* v = Int_Of_Row(row, std::as_const(read))) {
                EXPECT_EQ(*v, own ? *Int_Of_Row(row, kept) : static_cast<int>(row.absent));
            }
            if (const double* v = Real_Of_Row(row, std::as_const(read))) {
                EXPECT_NEAR(*v, own ? *Real_Of_Row(row, kept) : row.absent, 1e-6);
            }
            for (int e = 0; row.reals && e < row.count; ++e) {
                const int at = row.first + e * row.stride;
                EXPECT_NEAR(row.reals(read)[at], row.const_reals(kept)[at], 1e-6);
            }
        }
    }
}
