// Positions that the whole-report tests compute besides the shipped examples: anchor bolts, a
// fillet weld under three forces, pins under both editions, plug and slot welds, a row of four
// bolts and a group of bolt rows. Each sets up the whole record, starting from an example.
#pragma once

#include "app/connection_record.h"

void Anchor_Position(Connection_Record& R);
void Weld_Position(Connection_Record& R);
void Pin_Position(Connection_Record& R);
void Pin_Position_2010(Connection_Record& R);
void Plug_Weld_Position(Connection_Record& R);
void Slot_Weld_Position(Connection_Record& R);
void Four_Bolt_Position(Connection_Record& R);
void Row_Group_Position(Connection_Record& R);
