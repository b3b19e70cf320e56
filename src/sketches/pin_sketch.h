// The pin joint in the bolt sketch: eye bar 1 between the two plates of the fork (eye bar 2), the
// pin across all three and, with a geometry option, the plan view "Schnitt A-A" of eye bar 1.
#pragma once

#include <cstdio>

#include "checks/bolt_connection.h"

struct Pin_Sketch_Geometry {
    double e;          // end distance drawn: 1.5 d0 without geometry option, else e1,1
    double x_p;        // pin axis
    double y_m;        // middle plane of eye bar 1
    double H;          // height of the section
    double ext_x, ext_y;
    double plan_below;   // the hole's overhang below the plan view's eye bar: max(0, d0/2 - e2,1)
};

Pin_Sketch_Geometry Pin_Sketch_Layout(const Bolt_Connection& c);

// Paper height (cm) above the plan view that its dimension of the rounded end takes: the line 0.6 cm
// above the view, its extension lines 0.2 cm beyond and its label.
inline constexpr double Pin_Plan_Dimension_Room = 0.9;

// Paper (cm) right of the drawing that the columns of the thicknesses take: a column 1 cm beyond
// eye bar 1 (0.6 cm without a section mark there), the next 0.8 cm further out with its extension
// lines reaching 0.2 cm beyond it, and the window's pad of 0.05 cm.
inline constexpr double Pin_Column_Room = 1.0 + 0.8 + 0.2 + 0.05;

// The content of the block, between the frame's head and end; u = 1/k.
void Print_Pin_Sketch_Content(const Bolt_Connection& c, const Pin_Sketch_Geometry& g, double u);
