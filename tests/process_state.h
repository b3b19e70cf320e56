// The reset of every process-wide record before each test (process_state.cpp). The floors below the
// driver are reset there; a test program that links the higher floors registers their reset, which
// runs first (process_state_upper.cpp).
#pragma once

using Floor_Reset = void (*)();
void Register_Upper_Floor_Reset(Floor_Reset reset);
