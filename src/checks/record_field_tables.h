// The field tables of the connection blocks of the input file, for the tests and tools that walk
// them; each block's writer and reader use its table directly.
#pragma once

#include <span>

#include "checks/bolt_connection.h"
#include "common/field_table.h"

inline constexpr int Bolt_Block_Version = 7;

std::span<const Field_Row<Bolt_Connection>> Bolt_Block_Field_Table();
