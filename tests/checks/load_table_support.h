// Which fields of a connection block hold a design load, by their names in the block's field table:
// the tests that hold the tables of loads to the file tables read the fields through it.
#pragma once

#include <string>

// A field of a connection block holds a design load when its name says so: the standard's index
// "Ed" (F_v_Ed, V_perp_Ed, F_t_Ed_ser, sigma_w_Ed), or a force, moment or stress on the weld's throat
// (F_sigma_perp, sigma_perp, tau_par).
inline bool Names_A_Load(const std::string& name) {
    if (name.find("Ed") != std::string::npos) return true;
    for (const char* start : {"F_", "M_", "N_", "V_", "sigma", "tau"})
        if (name.rfind(start, 0) == 0) return true;
    return false;
}
