// The field tables of the connection blocks of the input file, for the tests and tools that walk
// them; each block's writer and reader use its table directly.
#pragma once

#include <span>

#include "checks/bolt_connection.h"
#include "checks/fastener.h"
#include "checks/tstub_compression.h"
#include "checks/tstub_tension.h"
#include "checks/weld_record.h"
#include "common/field_table.h"

inline constexpr int Bolt_Block_Version = 7;
inline constexpr int Fastener_Block_Version = 9;
inline constexpr int T_Stub_Tension_Block_Version = 8;
inline constexpr int T_Stub_Parameter_Version = 6;   // the T-stub's parameter sub-block
inline constexpr int T_Stub_Compression_Block_Version = 2;

std::span<const Field_Row<Bolt_Connection>> Bolt_Block_Field_Table();
std::span<const Field_Row<Fastener>> Fastener_Block_Field_Table();
// Weld_Block_Version and Weld_Connection_Block_Version stand in checks/weld_record.h.
std::span<const Field_Row<Weld>> Weld_Block_Field_Table();
std::span<const Field_Row<Weld_Connection>> Weld_Connection_Block_Field_Table();
std::span<const Field_Row<T_Stub_Tension>> T_Stub_Tension_Block_Field_Table();
std::span<const Field_Row<T_Stub_Tension>> T_Stub_Parameter_Field_Table();
std::span<const Field_Row<T_Stub_Compression>> T_Stub_Compression_Block_Field_Table();
