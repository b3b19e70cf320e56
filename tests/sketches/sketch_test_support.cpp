#include "sketches/sketch_test_support.h"

#include <cstdio>

#include "report/dimension_lines.h"
#include "report/graphic_block.h"
#include "report/graphic_shapes.h"
#include "report/graphic_texts.h"
#include "text/cp437.h"
#include "text/stream_print.h"

Expected_Block::Expected_Block(double k_, double x1, double y1, double x2, double y2) : k(k_) {
    OLI_Open_Graphic(capture.stream, x1, y1, x2, y2, k, k, 0, nullptr);
    OLI_Set_Graphic_Verbose(1);
    OLI_Set_Dimension_Flags(8);
    start = capture.text().size();
    raw("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n");
    Print_To_Stream(capture.stream, "%lf %lf %lf %lf\n", x1 * k, x2 * k, y1 * k, y2 * k);
    raw(" 30\n 52\n 8 6\n 7 9\n 4 1\n 38 0   0\n");
}

Expected_Block& Expected_Block::raw(const std::string& text) {
    std::fputs(text.c_str(), capture.stream);
    return *this;
}

Expected_Block& Expected_Block::pen(int n) { return raw(Format_Text(" 4 %d\n", n)); }
Expected_Block& Expected_Block::font(int n) { return raw(Format_Text(" 7 %d\n", n)); }
Expected_Block& Expected_Block::fill(int p) { return raw(Format_Text(" 20  %d\n", p)); }
Expected_Block& Expected_Block::colour(int r, int g, int b) {
    return raw(Format_Text("50 %d %d %d\n", r, g, b));
}

Expected_Block& Expected_Block::line(double x1, double y1, double x2, double y2) {
    return raw(Format_Text(" 1  %lf %lf %lf %lf\n", x1 * k, y1 * k, x2 * k, y2 * k));
}

Expected_Block& Expected_Block::polygon(std::initializer_list<std::pair<double, double>> points) {
    std::string s = Format_Text(" 18 %d", static_cast<int>(points.size()));
    for (const auto& [x, y] : points) s += Format_Text(" %lf %lf", x * k, y * k);
    return raw(s + " \n");
}

Expected_Block& Expected_Block::closed(std::initializer_list<std::pair<double, double>> points) {
    const auto* p = points.begin();
    const std::size_t n = points.size();
    for (std::size_t i = 0; i + 1 < n; ++i) line(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second);
    return line(p[0].first, p[0].second, p[n - 1].first, p[n - 1].second);
}

Expected_Block& Expected_Block::rectangle(double x1, double y1, double x2, double y2) {
    return raw(Format_Text(" 24  %lf %lf %lf %lf\n", std::min(x1, x2) * k, std::min(y1, y2) * k,
                           std::max(x1, x2) * k, std::max(y1, y2) * k));
}

Expected_Block& Expected_Block::text(double x, double y, const char* t) {
    return raw(Format_Text(" 14 %lf 0\n 10 %lf %lf %lf %lf 210 «%s»\n"_cp, 0.0, x * k, y * k, x * k,
                           y * k, t));
}

Expected_Block& Expected_Block::dimension(double x1, double y1, double x2, double y2, int placement) {
    std::fflush(capture.stream);
    OLI_Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
    return *this;
}

Expected_Block& Expected_Block::text_at(double x, double y, int h, int v, const char* t) {
    return raw(Format_Text(" 14 %lf 0\n 10 %lf %lf %lf %lf %d «%s»\n"_cp, 0.0, x * k, y * k, x * k, y * k,
                           Text_Anchor_Code(h, v), t));
}

Expected_Block& Expected_Block::dimension_label_at(double x1, double y1, double x2, double y2, int placement, double x,
                                                   double y) {
    // The dimension as it stands at its own place, written aside; then its label line (command 10)
    // and its superscript (command 3) moved by the same offset.
    Graphic_Capture aside;
    std::fflush(capture.stream);
    OLI_Switch_Graphic_Stream(aside.stream);
    OLI_Draw_Dimension(x1, y1, x2, y2, 0.1, placement);
    OLI_Restore_Graphic_Stream();
    std::string out;
    double dx = 0, dy = 0;
    for (const std::string& line : Split_Lines(aside.text())) {
        double X = 0, Y = 0;
        if (line.rfind(" 10 ", 0) == 0 && std::sscanf(line.c_str() + 4, "%lf %lf", &X, &Y) == 2) {
            dx = x * k - X;
            dy = y * k - Y;
            out += Format_Text(" 10 %lf %lf %lf %lf", X + dx, Y + dy, X + dx, Y + dy) + line.substr(line.find(" 210 ")) + "\n";
        } else if (line.rfind(" 3 ", 0) == 0 && std::sscanf(line.c_str() + 3, "%lf %lf", &X, &Y) == 2) {
            out += Format_Text(" 3 %lf %lf", X + dx, Y + dy) + line.substr(line.find(" \xAE")) + "\n";
        } else {
            out += line + "\n";
        }
    }
    return raw(out);
}

Expected_Block& Expected_Block::call_last_text_moved(const std::function<void()>& draw, double dx, double dy) {
    Graphic_Capture aside;
    std::fflush(capture.stream);
    OLI_Switch_Graphic_Stream(aside.stream);
    draw();
    OLI_Restore_Graphic_Stream();
    std::vector<std::string> lines = Split_Lines(aside.text());
    for (std::size_t n = lines.size(); n-- > 0;) {
        double X = 0, Y = 0;
        if (lines[n].rfind(" 10 ", 0) == 0 && std::sscanf(lines[n].c_str() + 4, "%lf %lf", &X, &Y) == 2) {
            const std::size_t code = lines[n].find(' ', lines[n].find_first_not_of(' ', 4 + 3 * 10));
            lines[n] = Format_Text(" 10 %lf %lf %lf %lf", X + dx, Y + dy, X + dx, Y + dy) +
                       lines[n].substr(lines[n].rfind(" 210 "));
            (void)code;
            break;
        }
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return raw(out);
}

Expected_Block& Expected_Block::call(const std::function<void()>& draw) {
    std::fflush(capture.stream);
    draw();
    return *this;
}

Expected_Block& Expected_Block::scale_label(double x, double y_cm) {
    colour(30, 150, 30);
    raw(Format_Text(" 9 -1.000000 %lf -1.000000 %lf 201 «Maßstab 1:%.1lf»\n"_cp, y_cm, y_cm, x));
    return black();
}

std::string Without_Blank_Superscript_Places(const std::string& block) {
    std::string out;
    for (const std::string& line : Split_Lines(block))
        out += (line.rfind(" 3 ", 0) == 0 && line.size() >= 4 && line.compare(line.size() - 4, 4, " \xAE \xAF") == 0
                    ? std::string(" 3 « »"_cp)
                    : line) +
               "\n";
    return out;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = 0; (p = text.find(what, p)) != std::string::npos; p += what.size()) ++n;
    return n;
}

Expected_Block& Expected_Block::end() {
    return raw(" 31\n 53\n -1\n#LAYOUT setYPositionCM 1 -0.5\n");
}
