// Positions that the whole-report tests compute besides the shipped examples: anchor bolts, a
// fillet weld under three forces, pins under both editions, plug and slot welds, a row of four
// bolts and a group of bolt rows. Each sets up the whole record, starting from an example.
#pragma once

#include <string>

#include "app/connection_record.h"

// The report of the record with its input protocol, with or without its sketches, as a fresh report
// file holds it (code page 437); the record is left as the run leaves it, with its results.
std::string Report_Of(Connection_Record& R, int graphics = 0);

// The fastener kind of a bolted connection with what the kind needs beside the bolted example to be
// computed: a pin d 30 mm in holes of 31 mm through two shear planes, a rivet in holes of 21 mm, an
// injection bolt's resin of 150 N/mm², an anchor bolt in a tapped anchor plate 60 × 15 mm, ℓ_e 200 mm
// deep in 300 mm of C20/25. A bolt takes the example's.
void Set_Fastener_Kind(Bolt_Connection& B, int type);

void Anchor_Position(Connection_Record& R);
void Weld_Position(Connection_Record& R);
void Pin_Position(Connection_Record& R);
void Pin_Position_2010(Connection_Record& R);
void Plug_Weld_Position(Connection_Record& R);
void Slot_Weld_Position(Connection_Record& R);
void Four_Bolt_Position(Connection_Record& R);
void Row_Group_Position(Connection_Record& R);
