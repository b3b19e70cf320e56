// Strengths of the fastener materials: the bolt strength classes (EN 1993-1-8 Table 3.1, and the
// stainless steel classes of EN ISO 3506), the rivet steels, the pin materials and the reinforcing
// steel of anchor bolts. Stresses in N/mm², elongation at fracture in percent. The fastener record
// (checks/fastener.h) holds a row's index.
#pragma once

#include <array>

struct Bolt_Class_Row {
    double number;       // the class as a number: 4.6 ... 10.9, stainless 50, 70, 80
    double f_yb;
    double f_ub;
    double elongation;   // percent; the stainless classes carry none (0)
};

inline constexpr int Bolt_Class_Count = 10;
inline constexpr int Bolt_Class_4_6 = 0;
inline constexpr int Bolt_Class_4_8 = 1;
inline constexpr int Bolt_Class_5_6 = 2;
inline constexpr int Bolt_Class_5_8 = 3;
inline constexpr int Bolt_Class_6_8 = 4;
inline constexpr int Bolt_Class_8_8 = 5;
inline constexpr int Bolt_Class_10_9 = 6;
inline constexpr int Bolt_Class_Stainless_50 = 7;
inline constexpr int Bolt_Class_Stainless_70 = 8;
inline constexpr int Bolt_Class_Stainless_80 = 9;

// Rows by class index (EN 1993-1-8 Table 3.1; stainless steel classes of EN ISO 3506).
inline constexpr std::array<Bolt_Class_Row, Bolt_Class_Count> Bolt_Class_Table = {{
    {4.6, 240, 400, 25},
    {4.8, 320, 400, 14},
    {5.6, 300, 500, 20},
    {5.8, 400, 500, 10},
    {6.8, 480, 600, 8},
    {8.8, 640, 800, 12},
    {10.9, 900, 1000, 9},
    {50, 210, 500, 0},
    {70, 450, 700, 0},
    {80, 600, 800, 0},
}};

// A built-in material of rivets, pins or anchor rebar (material index 0 and 1).
struct Fastener_Material_Row {
    const char* name;
    double f_y;
    double f_u;
    double elongation;   // rebar only; 0 for none
};

// Rivet steels f_y,r and f_u,r.
inline constexpr std::array<Fastener_Material_Row, 2> Rivet_Steel_Table = {{
    {"USt 36", 205, 330, 0},
    {"RSt 38", 225, 370, 0},
}};
// Pin materials f_y,p and f_u,p; the second name is stored with eight trailing blanks.
inline constexpr std::array<Fastener_Material_Row, 2> Pin_Material_Table = {{
    {"Festigkeitsklasse 4.8", 340, 420, 0},
    {"S235J2 + C450        ", 350, 450, 0},
}};
// Reinforcing steel of anchor bolts f_yb, f_ub and the elongation.
inline constexpr std::array<Fastener_Material_Row, 2> Anchor_Rebar_Table = {{
    {"B500A", 500, 525, 25},
    {"B500B", 500, 525, 50},
}};

inline bool Is_Bolt_Class_Index(int index) { return index >= 0 && index < Bolt_Class_Count; }
inline bool Is_Stainless_Bolt_Class(int index) {
    return index >= Bolt_Class_Stainless_50 && index <= Bolt_Class_Stainless_80;
}
