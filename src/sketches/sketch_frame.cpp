// Frame of the report sketches: window, head and end lines, and the repeated drawing steps.
#include "sketches/sketch_frame.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/print_settings.h"
#include "geometry/interpolation.h"
#include "geometry/point_transforms.h"
#include "platform/printlist/print_list_library.h"
#include "report/dimension_lines.h"
#include "report/graphic_block.h"
#include "report/graphic_colours.h"
#include "report/graphic_shapes.h"
#include "report/graphic_texts.h"
#include "report/label_places.h"
#include "sketches/sketch_style.h"
#include "text/cp437.h"
#include "text/stream_print.h"

namespace {

// Available paper width of every sketch: the 16 cm of the text column less 2 cm of margins.
constexpr double Sketch_Paper_Width = 16.0 - 2.0;
// A label may widen a sketch to the width of the text column on either side and by this much (cm)
// above and below.
constexpr double Sketch_Block_Width = 16.0;
constexpr double Label_Room = 2.0;
// Paper (cm) between a label and the edge of the window it widened; between the scale label and the
// drawing above it.
constexpr double Window_Pad = 0.05;
constexpr double Scale_Label_Gap = 0.15;

// The scale k of a sketch: the user's, the automatic one, or the automatic one for a scale that
// gives no finite k.
double Frame_Scale(double x, const Sketch_Frame_Layout& layout) {
    const double room_x = std::max(layout.right - 1.0, 0.0);
    const double k = Sketch_Scale(x, layout.fit_x, layout.fit_y, layout.avail_y, room_x);
    if (!(k > 0) || !std::isfinite(k))
        return Choose_Drawing_Scale(layout.fit_x, layout.fit_y, Sketch_Paper_Width - room_x, layout.avail_y, 1);
    return k;
}

// The window in model units (x1 left, y1 top, x2 right, y2 bottom) and where the scale label stands
// (model units, the left end of its baseline).
struct Sketch_Window {
    double x1, y1, x2, y2;
    double label_x, label_y;
};

Sketch_Window Default_Window(double u, const Sketch_Frame_Layout& layout) {
    return {-u, layout.ext_y + layout.top * u, layout.ext_x + layout.right * u, -layout.bottom * u, -u, -layout.bottom * u};
}

std::string Scale_Label(double k) { return Format_Text("Maßstab 1:%.1lf"_cp, 0.1 / k); }

// The head of the block: window, group, style lines and the scale label when on.
void Write_Sketch_Head(FILE* stream, double k, const Sketch_Window& w, bool label) {
    Init_Sketch_Style();
    OLI_Open_Graphic(stream, w.x1, w.y1, w.x2, w.y2, k, k, 0, nullptr);
    OLI_Set_Graphic_Verbose(1);
    OLI_Begin_Graphic_Group();
    Write_Graphic_Int(8, 6);
    Sketch_Font(9);
    Sketch_Pen(1);
    Sketch_Line_Solid();
    OLI_Set_Dimension_Flags(8);
    OLI_Set_Graphic_Verbose(1);
    if (label) {
        Set_Sketch_Colour(Sketch_Style.Green);
        OLI_Printf_Text(w.label_x, w.label_y, 0, 3, "%s", Scale_Label(k).c_str());
        Set_Sketch_Colour(Sketch_Style.Black);
    }
}

bool Shows_Label(double x, const Sketch_Frame_Layout& layout) {
    return layout.label && x > Sketch_Scale_Min && std::isfinite(x);
}

}  // namespace

double Sketch_Scale(double x, double fit_x, double fit_y, double avail_y, double room_x) {
    if (std::isnan(x) || x < Sketch_Scale_Min)
        return Choose_Drawing_Scale(fit_x, fit_y, Sketch_Paper_Width - room_x, avail_y, 1);
    return 0.1 / x;   // x = 0.001 exactly gives 100, without a label
}

double Open_Report_Sketch(FILE* stream, double x, const Sketch_Frame_Layout& layout) {
    // An infinite user scale would give k = 0; such a block falls back to the automatic scale.
    const double k = Frame_Scale(x, layout);
    const double u = 1.0 / k;
    Write_Sketch_Head(stream, k, Default_Window(u, layout), Shows_Label(x, layout));
    return u;
}

int Close_Report_Sketch(FILE* stream) {
    OLI_End_Graphic_Group();
    Print_To_Stream(Graphic_State.stream, " -1\n");
    return OLI_setYPositionCM(stream, 1, -0.5f);
}

int Draw_Report_Sketch(FILE* stream, double x, const Sketch_Frame_Layout& layout,
                       const std::function<void(double u)>& content) {
    const double k = Frame_Scale(x, layout);
    const double u = 1.0 / k;
    const bool label = Shows_Label(x, layout);
    Sketch_Window w = Default_Window(u, layout);

    // The survey and the placing pass, written nowhere.
    Begin_Label_Pass(Label_Pass_Survey);
    const double widest = std::max(Sketch_Block_Width, (w.x2 - w.x1) * k);
    Set_Label_Bounds({w.x2 * k - widest, w.y2 * k - Label_Room, w.x1 * k + widest, w.y1 * k + Label_Room});
    for (int pass : {Label_Pass_Survey, Label_Pass_Place}) {
        Begin_Label_Pass(pass);
        Write_Sketch_Head(nullptr, k, w, false);
        content(u);
        Close_Report_Sketch(nullptr);
    }

    // The window holds every text (and, where the layout asks, every line); each edge moves only
    // where one would stand outside it.
    Paper_Box texts, drawing;
    auto hold = [&](const Paper_Box& b) {
        if (b.x0 < w.x1 * k) w.x1 = (b.x0 - Window_Pad) * u;
        if (b.x1 > w.x2 * k) w.x2 = (b.x1 + Window_Pad) * u;
        if (b.y1 > w.y1 * k) w.y1 = (b.y1 + Window_Pad) * u;
        if (b.y0 < w.y2 * k) w.y2 = (b.y0 - Window_Pad) * u;
    };
    if (Label_Text_Extent(texts)) hold(texts);
    if (layout.holds_lines && Label_Drawing_Extent(drawing)) hold(drawing);
    // The scale label at the lower left corner when that is free, else under everything drawn.
    if (label) {
        const std::string text = Scale_Label(k);
        const double cap = Graphic_Cap_Height(0);
        w.label_x = w.x1;
        const Text_Shape shape = Graphic_Text_Shape(w.label_x * k, w.label_y * k, Text_Anchor_Code(0, 3), 0, cap, text);
        if (!Label_Place_Free(shape)) {
            double lowest = w.y2 * k;
            if (Label_Drawing_Extent(drawing)) lowest = std::min(lowest, drawing.y0);
            w.label_y = (lowest - Scale_Label_Gap - cap) * u;
            w.y2 = std::min(w.y2, w.label_y);
        }
        // A sketch narrower than its scale label is widened to hold it.
        const double right = Shape_Extent(shape).x1 + Window_Pad;
        if (right > w.x2 * k) w.x2 = right * u;
    }

    Begin_Label_Pass(Label_Pass_Place);
    Write_Sketch_Head(stream, k, w, label);
    content(u);
    const int result = Close_Report_Sketch(stream);
    End_Label_Passes();
    return result;
}

void Sketch_Pen(int pen) { Write_Graphic_Int(4, pen); }
void Sketch_Font(int font) { Write_Graphic_Int(7, font); }
void Sketch_Line_Solid() { OLI_Set_Line_Type(0); }
void Sketch_Line_Dashed() { OLI_Set_Line_Type(1); }
void Sketch_Line_Dash_Dot() { OLI_Set_Line_Type(3); }

void Sketch_Dimension(double x1, double y1, double x2, double y2, int placement) {
    OLI_Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
}

void Sketch_Fill(int fill, int colour, int n, const double* x, const double* y) {
    std::vector<double> px(x, x + n), py(y, y + n);   // the writer turns its arrays in place
    OLI_Set_Fill_Pattern(fill);
    Set_Sketch_Colour(colour);
    OLI_Fill_Polygon(n, px.data(), py.data());
    Set_Sketch_Colour(Sketch_Style.Black);
}

void Sketch_Fill_Outlined(int fill, int colour, int n, const double* x, const double* y) {
    Sketch_Fill(fill, colour, n, x, y);
    OLI_Draw_Polyline(n, x, y);
}

void Sketch_Fill_Rectangle(int fill, int colour, double x1, double y1, double x2, double y2) {
    OLI_Set_Fill_Pattern(fill);
    Set_Sketch_Colour(colour);
    OLI_Fill_Rectangle(x1, y1, x2, y2);
    Set_Sketch_Colour(Sketch_Style.Black);
}
