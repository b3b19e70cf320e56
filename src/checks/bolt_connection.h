// The bolted connection of a position: one kind of fastener (bolt, rivet, injection bolt, pin or
// anchor bolt in concrete) through two connected parts, with the shear and tension categories of
// EN 1993-1-8, the edge distances and spacings, the switches that choose the single verifications,
// the design forces and the results.
//
// Units as stored: forces in N, moments (the pin's bending resistances) in N·m, lengths in mm, areas
// in mm², stresses in N/mm². The report prints forces in kN and moments in kNm (× 0.001) and areas in
// cm² (× 0.01).
//
// The operations fall into these units:
//   bolt_connection.cpp     record, initialisation, check preparation, copy and file block
//   bolt_input_check.cpp    input and detailing check (EN 1993-1-8 Table 3.3)
//   bolt_resistances.h      the single resistances that the verifications compare with the forces
#pragma once

#include <cstdio>
#include <string>

#include "checks/check_context.h"
#include "checks/check_summary.h"
#include "checks/fastener.h"
#include "common/read_notices.h"
#include "frame/plate.h"

// Shear categories of EN 1993-1-8, 3.4.1 (`Shear_Category`).
enum Bolt_Shear_Category : int {
    Shear_Category_None = 0,
    Shear_Category_A = 1,   // bearing type
    Shear_Category_B = 2,   // slip-resistant at the serviceability limit state
    Shear_Category_C = 3,   // slip-resistant at the ultimate limit state
};

// Tension categories of EN 1993-1-8, 3.4.2 (`Tension_Category`).
enum Bolt_Tension_Category : int {
    Tension_Category_None = 0,
    Tension_Category_D = 4,   // not preloaded
    Tension_Category_E = 5,   // preloaded
};

// Bits of the option word. The page rebuilds the word from the first five; the others reach the
// record only from an input file.
enum Bolt_Option : int {
    Bolt_Option_Thread_In_Shear_Plane = 0x8,      // else the shank; set for tapped holes
    Bolt_Option_Single_Lap_One_Row = 0x10,        // single lap with one bolt row in force direction
    Bolt_Option_Symmetric_Group = 0x40,           // symmetric group under centric load (block tearing)
    Bolt_Option_Plate_2_Unverified = 0x800,       // plate (eye bar) 2 "ohne Nachweis"
    Bolt_Option_Plate_1_Unverified = 0x10000,     // plate (eye bar) 1 "ohne Nachweis"
    Bolt_Option_No_Pin_Shear = 0x1000,
    Bolt_Option_No_Pin_Bearing = 0x2000,
    Bolt_Option_No_Pin_Bending = 0x4000,
    Bolt_Option_Pin_As_Bolt = 0x8000,             // the pin follows the bolt rules
};

// Families of the error word (`Check_Error_Flags`): bit 0x1 is set with every error, the other bits
// name the check. The page shows the two failed conditions, geometry and thread engagement, by their
// bits alone.
enum Bolt_Error : int {
    Bolt_Error_Any = 0x1,                          // input, block tearing, angle, concrete
    Bolt_Error_Shear = 0x3,                        // shear, slip, the M12/M14 rule
    Bolt_Error_Tension = 0x5,
    Bolt_Error_Interaction = 0x7,                  // net section, interaction of shear and tension
    Bolt_Error_Bearing = 0x101,                    // plates, eye bars, resin
    Bolt_Error_Pin_Geometry = 0x200,               // eye bars: a geometric requirement not met
    Bolt_Error_Punching = 0x401,
    Bolt_Error_Thread_Engagement_Bit = 0x20000,    // tapped hole: the engagement depth too short
    Bolt_Error_Thread_Engagement = Bolt_Error_Thread_Engagement_Bit | Bolt_Error_Any,
};

// Verifications that the last run did not make although the category, the fastener or the loads
// ask for them (`Bolt_Results::left_out`): a resistance of 0 ("Nachweis wird nicht geführt"), a
// check switched off, a plate or eye bar marked "ohne Nachweis", the spacing rules switched off, the
// concrete edge failure and splitting of anchors. The verdict names them or leaves the result open,
// as checks/verification_table.cpp declares each.
enum Bolt_Left_Out : int {
    Left_Out_Shear = 0x1,
    Left_Out_Bearing_1 = 0x2,
    Left_Out_Bearing_2 = 0x4,
    Left_Out_Slip = 0x8,
    Left_Out_Net_Section = 0x10,
    Left_Out_Tension = 0x20,
    Left_Out_Punching = 0x40,
    Left_Out_Pry_Out = 0x80,
    Left_Out_Cone = 0x100,
    Left_Out_Resin = 0x200,
    Left_Out_Block_Tearing = 0x400,
    Left_Out_Angle = 0x800,
    Left_Out_Spacing = 0x1000,
    Left_Out_Bending = 0x2000,         // pins
    Left_Out_Pin_Geometry = 0x4000,    // pins: no geometric requirement of the eye bars chosen
    Left_Out_Serviceability = 0x8000,  // pins: bearing, contact stress or bending in service
    Left_Out_Concrete_Edge = 0x10000,  // anchors: concrete edge failure and splitting, never verified here
    Left_Out_Service_Shear = 0x20000,  // category B or a replaceable pin: F_v,Ed,ser (F_Ed,ser) = 0 beside F_v,Ed
    Left_Out_Service_Tension = 0x40000,   // category B: F_t,Ed,ser = 0 beside F_t,Ed
    Left_Out_Shear_Category = 0x80000,    // shear category "none" under a shear force
    Left_Out_Tension_Category = 0x100000, // tension category "none" (an injection bolt: always) under F_t,Ed
    Left_Out_Ultimate_Force = 0x200000,   // a force in service given beside its force at the ultimate
                                          // limit state of 0
    // A force given that no check of the record's choices takes (the table of loads' untaken bits)
    // without the force beside it:
    Left_Out_Untaken_Sum = 0x400000,    // ΣF_v,Ed outside category C, and of a pin, beside F_v,Ed = 0
    Left_Out_End = 0x800000,            // above the last bit: a new verification takes it and moves this on,
                                       // and its row in checks/verification_table.cpp names its loads
};

// Results of the last verification; all 0 when it starts. Forces in N, stresses in N/mm², the
// moments of the pin check in N·m. A resistance that needs no verification stays 0; one that cannot
// be determined is negative.
struct Bolt_Results {
    double F_v_Rd;           // shear resistance per shear plane
    double F_b_Rd_1;         // bearing resistance at plate 1
    double F_b_Rd_ser_1;     // pins: bearing at serviceability, eye bar 1
    double F_b_Rd_2;         // bearing resistance at plate 2
    double F_b_Rd_ser_2;     // pins: bearing at serviceability, eye bar 2
    double F_t_Rd;           // tension resistance
    double B_p_Rd;           // punching resistance
    double U_interaction;    // utilisation of shear and tension together
    double F_p_C;            // preload used by the slip checks
    double F_s_Rd;           // slip resistance, ultimate limit state
    double F_s_Rd_ser;       // slip resistance, serviceability limit state
    double N_net_Rd;         // net section (category C)
    double V_eff_Rd;         // block tearing of the group
    double N_u_Rd;           // angle connected by one leg
    double U_block_tearing;  // V_eff,Ed/V_eff,Rd; 0 when not formed, -1 when not determinable
    double U_angle;          // N_Ed/N_u,Rd, likewise
    double F_b_Rd_resin;     // bearing of the resin of injection bolts, ultimate limit state (k_t = 1.2)
    double F_b_Rd_resin_ser; // the same in service (k_t = 1.0), category B
    // Block tearing where the two plates are verified one by one (other thickness or strengths, or
    // double shear): plate 1 with the areas as entered, plate 2 with them × t_2/t_1 and, in double
    // shear, V_eff,Ed/2 on each side; each plate's resistance and utilisation. All 0 otherwise.
    int block_tearing_per_plate;   // 1: the plates were verified one by one
    double V_eff_Rd_1, V_eff_Rd_2;
    double U_block_tearing_1, U_block_tearing_2;
    double M_Rd;             // pins: bending resistance (N·m)
    double M_Rd_ser;         // pins: bending resistance at serviceability (N·m)
    double U_pin_combination;   // pins: shear and bending together
    double sigma_h_Ed_1;     // pins: contact stress and its limit, eye bar 1
    double f_h_Rd_1;
    double sigma_h_Ed_2;     // eye bar 2
    double f_h_Rd_2;
    double V_Rd_cp;          // anchors: pry-out
    double N_Rd_c;           // anchors: concrete cone
    double N_Rd_s;           // anchors: steel failure in tension, N_Rk,s/γ_Ms (EN 1992-4)
    double N_Rd_p;           // anchors: bond of threaded rods and ribbed bars (F_bd) or pull-out of anchor plates
    int verifications;       // lines that set a design force against its resistance (a U formed)
    int F_t_Rd_by_concrete;  // anchors: 1 when bond (threaded rods) or pull-out (anchor plates) limits F_t,Rd
    int left_out;            // Bolt_Left_Out bits
};

struct Bolt_Connection {
    Fastener fastener;
    Plate plate_1;              // plate 1; pins eye bar 1; anchor bolts the steel plate
    Plate plate_2;              // plate 2; pins eye bar 2; anchor bolts the concrete section, whose
                                // design f_y slot holds f_ck
    int packing;                // packing plate ("Futterblech"); anchors a grout layer ("Mörtelschicht")
    double t_p;                 // thickness of the packing plate or grout layer
    int Shear_Category;         // Bolt_Shear_Category
    int Tension_Category;       // Bolt_Tension_Category
    int options;                // Bolt_Option bits
    double e_11;                // end distance in force direction at plate 1; pins e_1
    double e_12;                // end distance in force direction at plate 2
    double e_21;                // edge distance transverse to the force at plate 1; pins e_2
    double e_22;                // edge distance transverse to the force at plate 2
    double p_1;                 // spacing in force direction; anchors in direction 1
    double p_2;                 // spacing transverse to the force; anchors in direction 2
    int spacing_off;            // 1: edge distances and spacings are not tested
    double A_net;               // net area along the critical fracture line (category C)
    int shear_planes;           // 1 single, 2 double shear
    int slip_class;             // row of Slip_Class_Table
    double delta_t;             // pins: clearance between the eye bars
    int pin_geometry;           // pins: 0 none, 1 "Möglichkeit A", 2 "Möglichkeit B"
    int punching_check;         // verify punching ("Durchstanzen")
    int shear_check;            // verify shear of the fastener ("Abscheren")
    int bearing_check;          // verify bearing ("Lochleibung")
    int bearing_deformation;    // limit the bearing deformation
    double alpha_M;             // fixity of the anchor bolt, 1 to 2
    int slip_check;             // verify slip ("Gleiten"), categories B and C
    int net_section_check;      // verify the net section, category C
    int tension_check;          // verify tension of the fastener ("Zugversagen")
    int block_tearing_check;    // verify block tearing of the bolt group
    double A_nt;                // block tearing: net area in tension
    double A_nv;                // net area in shear
    double A_gv;                // gross area in shear (Code_Edition 1)
    int angle_check;            // verify an angle connected by one leg
    int n;                      // bolts in the row of the angle; at least 1
    double A_net_L;             // net area of the angle
    double L_j;                 // length of a long joint; 0 when none
    // Design forces: F_v,Ed (pins F_Ed, the tension force in the eye bar), F_v,Ed,ser (pins F_Ed,ser),
    // ΣF_v,Ed (set against the net section), F_t,Ed, F_t,Ed,ser, V_eff,Ed (block tearing), N_Ed (angle).
    double F_v_Ed;
    double F_v_Ed_ser;
    double Sum_F_v_Ed;
    double F_t_Ed;
    double F_t_Ed_ser;
    double V_eff_Ed;
    double N_Ed;
    Check_Context context;
    int Check_Error_Flags;
    Bolt_Results results;
    double U_max;               // largest utilisation; -1 when it cannot be determined
};

// Every field of the table of defaults: a cleared fastener and plates, category A and D, one shear
// plane, the punching, shear, bearing, slip, net section and tension switches on, α_M 1.0, all else
// 0. Nothing for null.
void Init_Bolt_Connection(Bolt_Connection* connection);

// Puts the position's check context into the record (spare word 0). The report driver calls it
// right before the verification with the context of the connection record (Position_Check_Context),
// whose partial factors the record must not outlive.
void Prepare_Bolt_Check(Bolt_Connection* connection, const Check_Context& context);

// Copies the whole source; context, error word, results and U_max start cleared as in a new record.
// A null source leaves the target initialised; nothing for a null target.
void Copy_Bolt_Connection(const Bolt_Connection* source, Bolt_Connection* target);

// File block, version 7: the fastener, the two plates (for an anchor bolt the concrete's f_ck in its
// first band), a plate block that carries t_p, two lines of 27 values and a line of the later
// fields. The reader takes versions 0 to 6 and completes what they lack; version 0 halves t2 of a
// pin or double-shear connection, with a notice added to notices when given (the caller shows it
// on the window road). Every value is one token of its type and every code lies in its table (categories, the
// option bits, shear planes, slip class, pin geometry, the switches, the concrete class of an
// anchor). Result: 0 written or read, 1 failed (a null argument, a failed write, a refused field,
// noted in the cursor, or a newer block).
int Write_Bolt_Connection(FILE* file, const Bolt_Connection* connection);
int Read_Bolt_Connection(Text_Cursor& c, Bolt_Connection* connection, Read_Notices* notices = nullptr);

// Validates the connection before it is verified and brings its input into a consistent form by
// fastener kind: categories, switches, bit 0x8, the slip class, α_M and the concrete section; runs
// the fastener's derivation and checks depths, plates and the edge distances and spacings of
// EN 1993-1-8 Table 3.3. Findings go to the report (stream) and, for errors, to message boxes
// (show_messages). Result: 1 when the input has an error, 0 otherwise (also for null and for a
// fastener kind above 4).
// A design force below zero, which means nothing to the verifications, is taken as its magnitude
// with a line that says so, when the verification switch is on.
int Check_Bolt_Input(Bolt_Connection* connection, FILE* stream, int show_messages);
// Puts back the design forces that the input check took as their magnitudes, so that the record keeps
// them as given: each run says so again and a save writes what was given. `given` is the record as it
// stood before the check; nothing for a null connection.
void Keep_Given_Bolt_Loads(const Bolt_Connection& given, Bolt_Connection* connection);

// Runs the single verifications of the connection in the fixed order of EN 1993-1-8 (a pin goes to
// the pin check), keeps U_max and the error bits and closes with the maximum utilisation and the
// verdict. The report driver calls it after Prepare_Bolt_Check. Result: the error bit (0 or 1).
int Verify_Bolt_Connection(Bolt_Connection* connection, FILE* stream, int detail);
// Whether the last verification with loads proved nothing: the connection carries a design force, but
// no line set one against its resistance (every resistance was 0, "Nachweis wird nicht geführt", or
// no verification was switched on). Its verdict is then "Tragfähigkeit nicht ermittelbar". A
// connection without loads, whose lines show U = 0, is verified as before. The design forces are
// those of checks/verification_table.cpp, which defines the three functions here.
bool Bolt_Verified_Nothing(const Bolt_Connection& connection);
// The connection's verdict after its last verification, as its closing block prints it and its page
// shows it: the one rule (Decide_Verdict) over U_max, the error bits and the open verifications, not
// determinable where it verified nothing (Bolt_Verified_Nothing).
Verdict Bolt_Connection_Verdict(const Bolt_Connection& connection);
// Where a force in service is given beside its force at the ultimate limit state of 0 (a pin under
// F_Ed,ser alone, a bolt of any category under F_v,Ed,ser alone), that force is missing, whatever
// the checks in service verified and whether one takes the force in service at all:
// Left_Out_Ultimate_Force, which leaves the result open and names it ("F_Ed = 0"); else 0.
int Bolt_Missing_Ultimate_Forces(const Bolt_Connection& connection);
// The verifications that the last run left out, by name and joined by ", " ("Querschnittsversagen,
// Rand-/Lochabstände"), as the verdict names them; "" when none. Only with loads. Left_Out: those
// that a verified connection names as "nicht geführt" (without their load, or without a load of
// their own); Open: those under their load, which leave the connection's result open and its U_max
// not determinable.
std::string Bolt_Left_Out_Text(const Bolt_Connection& connection);
std::string Bolt_Open_Text(const Bolt_Connection& connection);

// Input section of the connection: the fastener, the connected parts and the parameters of the
// verifications with the design forces; extra is the print setting for additional information.
void Print_Bolt_Input(const Bolt_Connection* connection, FILE* stream, int extra);
