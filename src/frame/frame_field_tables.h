// The field tables of the frame's blocks of the input file (plate, plate material, partial factors,
// print settings), for the tests and tools that walk them; each block's writer and reader use its
// table directly. The connection blocks' tables stand in checks/record_field_tables.h.
#pragma once

#include <span>

#include "common/field_table.h"
#include "frame/plate.h"
#include "frame/print_settings.h"
#include "frame/safety_factors.h"
#include "frame/steel_grades.h"

inline constexpr int Plate_Block_Version = 0;
inline constexpr int Plate_Material_Block_Version = 3;
inline constexpr int Safety_Factors_Block_Version = 3;
inline constexpr int Print_Settings_Block_Version = 7;

// The plate's dimensions; its material block follows them.
std::span<const Field_Row<Plate>> Plate_Block_Field_Table();
// The material's fields behind its grade, whose range the caller gives (Read_Plate_Material).
std::span<const Field_Row<Plate_Material>> Plate_Material_Block_Field_Table();
std::span<const Field_Row<Safety_Factors>> Safety_Factors_Block_Field_Table();
std::span<const Field_Row<Print_Settings>> Print_Settings_Block_Field_Table();
