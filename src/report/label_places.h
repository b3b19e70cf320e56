// Free places for the labels of a graphic block. A sketch whose labels must stay readable at any
// scale is drawn in passes that write nothing before the last one:
//
//   the survey notes every line and every text that stays where it is drawn (part names, fastener
//   names), so that the whole drawing is known before the first label is placed;
//   each placing pass gives every movable label (the value of a dimension) the first of its
//   candidate places that keeps clear of those lines and texts and of the labels placed before it,
//   and notes where every text and line ended up, so that the block's window can be made to hold
//   them; the placing pass that writes repeats the one before it exactly.
//
// Outside the passes nothing is noted and every place counts as free: the writers draw as they
// always did. Coordinates are centimetres on paper in the block's frame (model point × scale, y
// upwards); text boxes are worked out from the advance widths of the viewer's face (Liberation
// Sans, metric-compatible with Arial), so that a box holds what the viewer draws.
#pragma once

#include <initializer_list>
#include <string_view>

struct Paper_Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // x0 <= x1, y0 <= y1
};

// Where a text puts its ink: the rectangle from u0 to u1 along its baseline and from t0 to t1 across
// it (t upwards from the anchor), turned by its angle about its anchor (x, y). A text of blanks has
// no ink (u0 = u1).
struct Text_Shape {
    double x = 0, y = 0;
    double angle = 0;   // radians, counter-clockwise
    double u0 = 0, u1 = 0, t0 = 0, t1 = 0;
};

// The box round a shape; the shape moved by an offset.
Paper_Box Shape_Extent(const Text_Shape& shape);
Text_Shape Shape_Moved(Text_Shape shape, double dx, double dy);

enum Label_Pass : int { Label_Pass_Off = 0, Label_Pass_Survey = 1, Label_Pass_Place = 2 };

// A survey forgets everything noted before; a placing pass forgets the labels and extents of the
// pass before it and keeps the survey.
void Begin_Label_Pass(int pass);
// Back to drawing without passes; everything noted is forgotten.
void End_Label_Passes();
int Current_Label_Pass();

// The area a movable label may take (its window may grow to hold it, the page may not); a box that
// leaves it is not free. Without bounds any place counts.
void Set_Label_Bounds(const Paper_Box& bounds);

// Height of capital letters of the viewer's graphic texts in cm: with command 13 its value, else
// that of the 10 pt face.
double Graphic_Cap_Height(double command_13_height);

// The shape of a text as the viewer sets it: the anchor point, the anchor code of commands 9 and 10
// (200 + vertical 1 baseline, 2 middle of the capitals, 4 top of the capitals + horizontal 0 left
// end, 8 middle, 24 right end; +256 upright), the angle in degrees counter-clockwise, the height of
// its capitals and the CP437 text (print-list escapes take no room).
Text_Shape Graphic_Text_Shape(double x, double y, int code, double angle, double cap_height, std::string_view text);

// Notes of the writers. A line of the survey is an obstacle of every label; a text is one unless
// it is a movable label noted in the survey (it has no place yet). Every note widens the drawing
// extent of the pass.
void Note_Graphic_Segment(double x1, double y1, double x2, double y2, double width);
void Note_Graphic_Text(const Text_Shape& shape);
// A filled area widens the drawing extent only: a label may stand on a fill.
void Note_Graphic_Area(const Paper_Box& box);

// The texts written between these two calls are movable labels.
void Begin_Movable_Label();
void End_Movable_Label();
bool Writing_Movable_Label();

// Whether the shape keeps a clear gap to every line and text noted so far and stays within the
// bounds. Outside a placing pass every place is free.
bool Label_Place_Free(const Text_Shape& shape);

// Where a text whose own place is taken may stand instead: the offset (cm) of the first free place
// on rings round it, the nearest ring first. False, with the offset 0, when its own place is free or
// no ring has room.
bool Free_Label_Offset(const Text_Shape& shape, double& dx, double& dy);

// A place of a text: its point (model units) and the alignment h, v of Text_Anchor_Code.
struct Text_Place {
    double x, y;
    int h, v;
};

// Writes a text (command 10 turned by the text angle, or command 9 unturned) at its own place;
// while a sketch places its labels, where that meets a line or a text, at the first free one of the
// other places (beside the part it names, where it is still read as the part's), else at the
// nearest free place round its own. The text is a movable label.
void Draw_Placed_Text(const Text_Place& own, bool turned, const char* text, std::initializer_list<Text_Place> others = {});

// What the pass drew: the box round every text, and round every text and line; false when the pass
// noted nothing of the kind.
bool Label_Text_Extent(Paper_Box& extent);
bool Label_Drawing_Extent(Paper_Box& extent);

void Reset_Label_Places_State();
