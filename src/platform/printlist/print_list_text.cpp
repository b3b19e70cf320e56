#include "platform/printlist/print_list_text.h"

#include <algorithm>
#include <cmath>

#include "platform/printlist/print_list_reader.h"
#include "text/cp437.h"

namespace {

constexpr unsigned char Escape = 0xCE;

struct Splitter {
    Split_Text out;
    Text_Attributes attributes;            // in force for the text being gathered
    bool coloured = false;
    Rgb8 colour;
    Text_Attributes before_colour;         // the attributes when the colour began
    std::string bytes;                     // CP437 text of the piece being gathered

    Text_Piece Styled(Piece_Kind kind) const {
        Text_Piece p;
        p.kind = kind;
        p.attributes = attributes;
        p.coloured = coloured;
        p.colour = colour;
        return p;
    }

    void Flush() {
        if (bytes.empty()) return;
        Text_Piece p = Styled(Piece_Kind::Text);
        p.text = From_Cp437_Signs(bytes);
        out.pieces.push_back(std::move(p));
        bytes.clear();
    }

    // Five numbers of a rule or frame group after its letter.
    bool Group_Numbers(std::string_view rest, std::array<double, 5>& numbers) {
        const std::vector<std::string_view> words = Print_List_Words(rest);
        if (words.size() != numbers.size()) return false;
        for (std::size_t k = 0; k < words.size(); ++k)
            if (!Print_List_Number(words[k], numbers[k]) || std::fabs(numbers[k]) > 100000.0) return false;
        return true;
    }

    void Group(std::string_view g) {
        if (!g.empty() && g[0] == 'C') {
            const std::vector<std::string_view> words = Print_List_Words(g.substr(1));
            double v[4] = {};
            if (words.size() > 4) {
                ++out.malformed;
                return;
            }
            for (std::size_t k = 0; k < words.size(); ++k)
                if (!Print_List_Number(words[k], v[k])) {
                    ++out.malformed;
                    return;
                }
            if (words.size() == 1 && v[0] == 768.0) {
                // The end of a colour also ends the attributes begun inside it ("╬{C 1 …}╬Hok╬{C 768}").
                Flush();
                coloured = false;
                attributes = before_colour;
            } else if (words.size() == 4 && v[0] == 1.0) {
                auto c = [](double x) { return static_cast<unsigned char>(std::clamp(x, 0.0, 255.0)); };
                Flush();
                coloured = true;
                colour = {c(v[1]), c(v[2]), c(v[3])};
                before_colour = attributes;
            } else {
                ++out.malformed;
            }
            return;
        }
        if (g.size() >= 2 && static_cast<unsigned char>(g[0]) == Escape && (g[1] == 'L' || g[1] == 'R')) {
            Text_Piece p = Styled(g[1] == 'L' ? Piece_Kind::Rule : Piece_Kind::Frame);
            if (!Group_Numbers(g.substr(2), p.numbers)) {
                ++out.malformed;
                return;
            }
            Flush();
            out.pieces.push_back(std::move(p));
            return;
        }
        ++out.malformed;
    }

    void Run(std::string_view line) {
        for (std::size_t i = 0; i < line.size();) {
            const auto b = static_cast<unsigned char>(line[i++]);
            if (b != Escape) {
                if (b == '\t') bytes.push_back(' ');
                else if (b >= 0x20) bytes.push_back(static_cast<char>(b));
                continue;
            }
            if (i >= line.size()) break;
            const char code = line[i++];
            // A change of style ends the piece gathered so far, which keeps the style it had.
            if (std::string_view("r\\/HbB_uSt").find(code) != std::string_view::npos) Flush();
            switch (code) {
                case '{': {
                    const std::size_t close = line.find('}', i);
                    if (close == std::string_view::npos) {
                        ++out.malformed;
                        i = line.size();
                        break;
                    }
                    Group(line.substr(i, close - i));
                    i = close + 1;
                    break;
                }
                // ╬r returns to the paragraph's own style: an exponent after an index
                // ("N╬\\Rk,c╬/0╬r") ends with it, and so do bold, colour and the rest.
                case 'r':
                    attributes = {};
                    coloured = false;
                    break;
                case '\\': attributes.shift = -1; break;
                case '/': attributes.shift = 1; break;
                case 'H':
                case 'b':
                case 'B': attributes.bold = true; break;
                case '_':
                case 'u': attributes.underline = true; break;
                case 'S': attributes.italic = true; break;
                case 't': out.pieces.push_back(Styled(Piece_Kind::Tab)); break;
                default: break;    // ╬s, ╬@ and every unknown escape show nothing
            }
        }
        Flush();
    }
};

}  // namespace

Split_Text Split_Print_List_Text(std::string_view cp437) {
    Splitter s;
    s.Run(cp437);
    return std::move(s.out);
}

std::string Print_List_Plain_Text(std::string_view cp437) {
    std::string text;
    for (const Text_Piece& p : Split_Print_List_Text(cp437).pieces)
        if (p.kind == Piece_Kind::Text) text += p.text;
        else if (p.kind == Piece_Kind::Tab) text += ' ';
    return text;
}
