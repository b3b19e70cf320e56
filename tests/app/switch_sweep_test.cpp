// Every switch of every connection block, read from the block's field tables, and every load of the
// block, read from the tables of loads: no load disappears behind a setting.
//
// The blocks: the bolted connection with its fastener, the welded connection with its weld, the
// T-stub in tension with its parameters, the T-stub in compression, each with the switches of the
// file head and the annex the file names. Their switches are the rows of their field tables that take
// a bounded set of values: an Int row's range, a Switch row's 0 and 1, each known bit of a Bits row,
// and the values that a custom row of one int token reads (its own reader asked, token by token); an
// Int row of unbounded range is a count and stays as its position gives it. The settings are every
// value of each switch alone and every pair of values of any two switches (an all-pairs design,
// generated); the bolts of the T-stub (a fastener block, whose pairs the bolted connection's sweep
// walks) take each value alone. Each setting stands on a position of a pool of valid positions (the
// shipped examples, the report tests' positions, generated positions of every kind, each under every
// annex): the one whose switches agree best with it, or the next where the block's input check
// refuses its geometry under the setting.
//
// The loads are every field that the table of loads of any setting names, in force or not; each
// field of a block's table whose name says it holds a load must be one of them. On each setting each
// load is set alone, the others at 0: far beyond any resistance, neither the connection's verdict nor
// the "Ergebnis" says "Nachweis erbracht"; at a moderate value its value stands in the connection's
// chapter wherever its check ran with the verification switched on. Every load and every value of
// every switch reaches the check on some setting. The batch road reads each setting from its input
// file and writes the report into memory; the window road's page, after the window opened the same
// file and after an edit, shows the utilisation and the open reason the report was written from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "annex/annex_choice.h"
#include "annex/annex_list.h"
#include "annex/annex_test_support.h"
#include "app/connection_record.h"
#include "app/input_file_head.h"
#include "app/report_driver.h"
#include "checks/load_table.h"
#include "checks/load_table_support.h"
#include "checks/record_field_tables.h"
#include "checks/verification_table.h"
#include "checks/weld_resistance.h"
#include "common/base_path.h"
#include "common/field_table_checks.h"
#include "common/host_bridge.h"
#include "common/input_messages.h"
#include "common/run_state.h"
#include "common/text_cursor.h"
#include "example_positions.h"
#include "frame/code_edition.h"
#include "frame/frame_field_tables.h"
#include "pages/generated_positions.h"
#include "pages/main_window.h"
#include "pages/page_choices.h"
#include "pages/page_edit_flags.h"
#include "pages/tab_page_builder.h"
#include "report/headings.h"
#include "report/escape_tools.h"
#include "report/paragraph_writer.h"
#include "report/report_capture.h"
#include "report_positions.h"
#include "test_support.h"
#include "text/cp437.h"
#include "text_source.h"

namespace {

// ---------------------------------------------------------------------------------------------
// The switches of a block, from its field tables

// A position as the sweep runs it: the record and the annex its input file names (an entry of the
// annex list).
struct Position {
    Connection_Record R{};
    int annex = 0;
    // Tokens of the file's head other than the writer writes: a switch that the program reads and
    // always writes as one value (the copy switch), set in the file by its row's name.
    std::map<std::string, int> head_tokens;
};

// A switch of the file: a field and the values it may take, set and read on the position.
struct Switch {
    std::string name;
    std::vector<int> values;
    std::function<int(const Position&)> get;
    std::function<void(Position&, int)> set;
};

// A switch of a field of the record.
Switch Record_Switch(const std::string& name, std::vector<int> values, std::function<int(Connection_Record&)> get,
                     std::function<void(Connection_Record&, int)> set) {
    return {name, std::move(values), [get](const Position& P) { return get(const_cast<Connection_Record&>(P.R)); },
            [set](Position& P, int v) { set(P.R, v); }};
}

// An Int row whose range holds more values than this is a count, not a switch (the bolts of an
// angle's leg); the tokens asked of a custom row's reader lie within ±this.
constexpr int Most_Switch_Values = 64;

// The part of the whole record that a block's table describes.
template <class Record>
using Part = Record& (*)(Connection_Record&);

// The token a row writes for the record, and whether it is one int token.
template <class Record>
bool One_Int_Token(const Field_Row<Record>& row, const Record& r, int& value) {
    std::istringstream tokens(Capture_Output([&](FILE* f) { row.write(f, r); }));
    std::string token, more;
    return static_cast<bool>(tokens >> token) && !(tokens >> more) && Int_Of(token, value);
}

// A custom row read from one token; true when its reader took it.
template <class Record>
bool Read_Token(const Field_Row<Record>& row, Record& r, int token, int version) {
    const std::string text = " " + std::to_string(token) + " ";
    Text_Cursor c(text);
    return row.read(c, r, version) == 0 && At_Text_End(c);
}

// Whether a text holds a token that is wholly an int (a sub-block's version, a switch), not only
// reals and texts.
bool Holds_An_Int_Token(const std::string& text) {
    std::istringstream tokens(text);
    int value = 0;
    for (std::string token; tokens >> token;)
        if (Int_Of(token, value)) return true;
    return false;
}

// The custom rows of several tokens that a block sweeps otherwise, each with how: a sub-block by its
// own table (its switches added beside the block's), or one whose reader keeps none of its ints.
using Rows_Swept_Otherwise = std::map<std::string, std::string>;

// The switches of a block's table on the part of the record; rows that take an unbounded int are
// listed in counts. A custom row of one int token is a switch by the values its reader takes (a row
// that the program always writes as one value, the head's copy switch, by the tokens it reads, set
// in the file); one of several tokens holds a load (the row forces, named by the tables of loads),
// reals and texts alone, or a sub-block that `otherwise` names. Every other custom row fails: a row
// of one int token whose reader takes fewer than two of the probe's tokens, or a sub-block of ints
// that the sweep would leave unswept.
template <class Record>
void Add_Switches(std::vector<Switch>& switches, std::vector<std::string>& counts, const std::string& block,
                  std::span<const Field_Row<Record>> rows, Part<Record> part, int version, Connection_Record sample,
                  const Rows_Swept_Otherwise& otherwise = {}) {
    for (const Field_Row<Record>& row : rows) {
        const std::string name = block + " " + row.name;
        switch (row.type) {
            case Field_Int:
            case Field_Switch: {
                if (row.high - row.low + 1 > Most_Switch_Values) {
                    counts.push_back(name);
                    break;
                }
                std::vector<int> values;
                for (int v = static_cast<int>(row.low); v <= static_cast<int>(row.high); ++v) values.push_back(v);
                switches.push_back(Record_Switch(
                    name, values, [row, part](Connection_Record& R) { return *Int_Of_Row(row, part(R)); },
                    [row, part](Connection_Record& R, int v) { *Int_Of_Row(row, part(R)) = v; }));
                break;
            }
            case Field_Bits:
                for (unsigned bit = 1; bit != 0 && bit <= static_cast<unsigned>(row.known); bit <<= 1) {
                    if (!(row.known & static_cast<int>(bit))) continue;
                    const int b = static_cast<int>(bit);
                    char hex[16];
                    std::snprintf(hex, sizeof hex, "0x%x", bit);
                    switches.push_back(Record_Switch(
                        name + " bit " + hex, {0, 1},
                        [row, part, b](Connection_Record& R) { return (*Int_Of_Row(row, part(R)) & b) ? 1 : 0; },
                        [row, part, b](Connection_Record& R, int v) {
                            int& word = *Int_Of_Row(row, part(R));
                            word = v ? (word | b) : (word & ~b);
                        }));
                }
                break;
            case Field_Custom: {
                int value = 0;
                if (!One_Int_Token(row, part(sample), value)) {
                    const std::string written = Capture_Output([&](FILE* f) { row.write(f, part(sample)); });
                    if (Names_A_Load(row.name) || otherwise.count(row.name) || !Holds_An_Int_Token(written)) break;
                    ADD_FAILURE() << name << ": a custom row of several tokens, ints among them, that the sweep neither "
                                  << "sweeps by its own table nor names: \"" << written << "\"";
                    break;
                }
                // The tokens the reader takes, and the values of the record it takes them for, as the
                // row writes them back.
                std::set<int> tokens, values;
                bool bounded = true;
                for (int token = -Most_Switch_Values; token <= Most_Switch_Values; ++token) {
                    Connection_Record probe = sample;
                    if (!Read_Token(row, part(probe), token, version)) continue;
                    tokens.insert(token);
                    if (token == -Most_Switch_Values || token == Most_Switch_Values) bounded = false;
                    if (One_Int_Token(row, part(probe), value)) values.insert(value);
                }
                if (!bounded) {
                    counts.push_back(name);
                    break;
                }
                if (tokens.size() < 2) {
                    ADD_FAILURE() << name << ": a custom row of one int token whose reader takes " << tokens.size()
                                  << " of the tokens from " << -Most_Switch_Values << " to " << Most_Switch_Values
                                  << ": neither a switch nor a count";
                    break;
                }
                if (values.size() < 2) {
                    // Read, and always written as one value: its tokens set in the file's head.
                    if (block != "head") {
                        ADD_FAILURE() << name << ": a row always written as one value outside the file's head";
                        break;
                    }
                    const std::string row_name = row.name;
                    const int written = value;
                    switches.push_back({name, std::vector<int>(tokens.begin(), tokens.end()),
                                        [row_name, written](const Position& P) {
                                            const auto t = P.head_tokens.find(row_name);
                                            return t == P.head_tokens.end() ? written : t->second;
                                        },
                                        [row_name](Position& P, int v) { P.head_tokens[row_name] = v; }});
                    break;
                }
                switches.push_back(Record_Switch(
                    name, std::vector<int>(values.begin(), values.end()),
                    [row, part](Connection_Record& R) {
                        int v = 0;
                        One_Int_Token(row, part(R), v);
                        return v;
                    },
                    [row, part, version](Connection_Record& R, int v) {
                        EXPECT_TRUE(Read_Token(row, part(R), v, version)) << row.name << " " << v;
                    }));
                break;
            }
            default: break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The loads of a block, from its table of loads

// A load field: where it stands in the record (its offset, or the row forces), its symbol and unit
// as the table of loads of some setting declares them.
struct Load_Field {
    std::string name;   // UTF-8, for messages
    std::ptrdiff_t offset;
    Load_Unit unit;
    std::function<int(const Connection_Record&)> count;
    std::function<double&(Connection_Record&, int)> at;
};

template <class Record>
std::ptrdiff_t Offset_In(const Record& r, const double* place) {
    return reinterpret_cast<const char*>(place) - reinterpret_cast<const char*>(&r);
}

// Every load field that the table of loads of the record names, in force or not, added to fields
// once.
template <class Record>
void Add_Loads(std::vector<Load_Field>& fields, Part<Record> part, Connection_Record& R) {
    Record& r = part(R);
    for (const Load_Entry<Record>& load : Load_Table_Of(r)) {
        const std::ptrdiff_t offset = Offset_In(r, &Load_At(load, r, 0));
        if (std::any_of(fields.begin(), fields.end(), [&](const Load_Field& f) { return f.offset == offset; })) continue;
        const Load_Entry<Record> entry = load;
        fields.push_back({From_Cp437(load.symbol), offset, load.unit,
                          [entry, part](const Connection_Record& C) {
                              return Load_Count(entry, part(const_cast<Connection_Record&>(C)));
                          },
                          [entry, part](Connection_Record& C, int k) -> double& { return Load_At(entry, part(C), k); }});
    }
}

// The fields of the block's table that hold a load by their name (a real, or a custom row whose
// tokens are reals: the row forces, V⊥ read in the light of the side) are load fields that a table of
// loads names: a real row by its place, a custom row by the values it writes. Each load field takes
// the name of its field in the file.
template <class Record>
void Expect_Every_Load_Field_Named(std::span<const Field_Row<Record>> rows, Part<Record> part, Connection_Record R,
                                   std::vector<Load_Field>& fields, const std::string& block) {
    Record& r = part(R);
    double v = 1000.0;
    std::map<double, std::size_t> field_of;
    for (std::size_t f = 0; f < fields.size(); ++f)
        for (int k = 0; k < fields[f].count(R); ++k) field_of[fields[f].at(R, k) = ++v] = f;
    for (const Field_Row<Record>& row : rows) {
        if (!Names_A_Load(row.name)) continue;
        if (const double* place = Real_Of_Row(row, r)) {
            const std::ptrdiff_t offset = Offset_In(r, place);
            const auto f = std::find_if(fields.begin(), fields.end(), [&](const Load_Field& l) { return l.offset == offset; });
            if (f == fields.end())
                ADD_FAILURE() << block << ": the load field " << row.name
                              << " is named by no table of loads, and the sweep would leave it";
            else
                f->name = row.name;
        } else if (row.type == Field_Custom) {
            std::istringstream tokens(Capture_Output([&](FILE* f) { row.write(f, r); }));
            int written = 0;
            for (double token; tokens >> token; ++written) {
                if (field_of.count(token))
                    fields[field_of[token]].name = row.name;
                else
                    ADD_FAILURE() << block << ": a value of the load field " << row.name << " is named by no table of loads";
            }
            EXPECT_GT(written, 0) << block << ": " << row.name;
        } else {
            ADD_FAILURE() << block << ": a load field of a kind the sweep does not read: " << row.name;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The all-pairs design

// Rows of value indices, one for each switch of sizes, in which every pair of values of any two
// switches stands together at least once (and so every value of each). Greedy and deterministic:
// each row begins with the first pair not yet covered and takes, switch by switch (the larger
// first), the value that covers most pairs not yet covered with the values already chosen, the
// value used least so far on a tie. A switch whose every value covers nothing new is left to fill
// (-1), which completes the row as it will be run (a setting keeps its base's value there); the
// pairs of the completed row count as covered.
std::vector<std::vector<int>> All_Pairs(const std::vector<int>& sizes,
                                        const std::function<void(std::vector<int>&)>& fill) {
    const std::size_t n = sizes.size();
    std::vector<std::vector<std::vector<char>>> open(n, std::vector<std::vector<char>>(n));
    std::size_t left = 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            open[i][j].assign(static_cast<std::size_t>(sizes[i] * sizes[j]), 1);
            left += open[i][j].size();
        }
    auto is_open = [&](std::size_t i, int a, std::size_t j, int b) -> char& {
        if (i > j) {
            std::swap(i, j);
            std::swap(a, b);
        }
        return open[i][j][static_cast<std::size_t>(a * sizes[j] + b)];
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
    std::vector<std::vector<int>> used(n);
    for (std::size_t i = 0; i < n; ++i) used[i].assign(static_cast<std::size_t>(sizes[i]), 0);
    std::vector<std::vector<int>> rows;
    while (left > 0) {
        std::vector<int> row(n, -1);
        // The first pair not covered.
        for (std::size_t i = 0; i < n && row[i] < 0; ++i)
            for (std::size_t j = i + 1; j < n && row[i] < 0; ++j)
                for (int a = 0; a < sizes[i] && row[i] < 0; ++a)
                    for (int b = 0; b < sizes[j]; ++b)
                        if (is_open(i, a, j, b)) {
                            row[i] = a;
                            row[j] = b;
                            break;
                        }
        for (std::size_t k : order) {
            if (row[k] >= 0) continue;
            int best = -1, best_gain = 0;
            for (int v = 0; v < sizes[k]; ++v) {
                int gain = 0;
                for (std::size_t m = 0; m < n; ++m)
                    if (m != k && row[m] >= 0 && is_open(k, v, m, row[m])) ++gain;
                if (gain > best_gain ||
                    (gain == best_gain && gain > 0 && used[k][static_cast<std::size_t>(v)] < used[k][static_cast<std::size_t>(best)])) {
                    best = v;
                    best_gain = gain;
                }
            }
            row[k] = best;
        }
        fill(row);
        for (std::size_t i = 0; i < n; ++i) {
            if (row[i] < 0) continue;
            ++used[i][static_cast<std::size_t>(row[i])];
            for (std::size_t j = i + 1; j < n; ++j)
                if (row[j] >= 0)
                    if (char& c = is_open(i, row[i], j, row[j]); c) {
                        c = 0;
                        --left;
                    }
        }
        rows.push_back(row);
    }
    return rows;
}

// ---------------------------------------------------------------------------------------------
// The blocks

Bolt_Connection& Bolted(Connection_Record& R) { return R.bolted; }
Fastener& Bolt_Fastener(Connection_Record& R) { return R.bolted.fastener; }
Weld_Connection& Welded(Connection_Record& R) { return R.welded; }
Weld& Weld_Of(Connection_Record& R) { return R.welded.weld; }
T_Stub_Tension& Tension(Connection_Record& R) { return R.tension; }
Fastener& T_Stub_Fastener(Connection_Record& R) { return R.tension.fastener; }
T_Stub_Compression& Compression(Connection_Record& R) { return R.compression; }
Connection_Record& Whole(Connection_Record& R) { return R; }
// The materials of the plates and fasteners, whose sub-blocks hold their own switches ("Vorgabe" of
// own values, the aluminium's buckling class).
Plate_Material& Bolt_Plate_1_Material(Connection_Record& R) { return R.bolted.plate_1.material; }
Plate_Material& Bolt_Plate_2_Material(Connection_Record& R) { return R.bolted.plate_2.material; }
Plate_Material& Bolt_Fastener_Material(Connection_Record& R) { return R.bolted.fastener.material; }
Plate_Material& Weld_Plate_1_Material(Connection_Record& R) { return R.welded.plate1.material; }
Plate_Material& Weld_Plate_2_Material(Connection_Record& R) { return R.welded.plate2.material; }
Plate_Material& T_Stub_Flange_Material(Connection_Record& R) { return R.tension.flange.material; }
Plate_Material& T_Stub_Web_Material(Connection_Record& R) { return R.tension.web.material; }
Plate_Material& T_Stub_Fastener_Material(Connection_Record& R) { return R.tension.fastener.material; }
Plate_Material& Base_Plate_Material(Connection_Record& R) { return R.compression.plate.material; }
Plate_Material& Concrete_Material(Connection_Record& R) { return R.compression.concrete; }

// The switches of a plate's or a fastener's material sub-block, named after the row that holds it.
void Add_Material_Switches(std::vector<Switch>& s, std::vector<std::string>& counts, const std::string& name,
                           Part<Plate_Material> part, const Connection_Record& R) {
    Add_Switches<Plate_Material>(s, counts, name + " material", Plate_Material_Block_Field_Table(), part,
                                 Plate_Material_Block_Version, R);
}

// The sub-blocks each block sweeps otherwise than as rows of its own table.
const Rows_Swept_Otherwise Fastener_Rows_Otherwise = {{"material", "its material's switches"}};
const Rows_Swept_Otherwise Thickness_Alone = {{"t_p", "a packing plate of which the reader keeps the thickness alone"}};

// A connection block under the sweep: the head switch that makes it active, its switches and loads,
// and what its check leaves after a run (the error of its input check, what its page shows).
struct Swept_Block {
    const char* name;
    int Connection_Record::*active;
    // Its switches from its own tables (and its sub-blocks'), on a sample record: those swept in
    // pairs, and those of a sub-block of another part swept value by value (null for none).
    void (*switches)(std::vector<Switch>&, std::vector<std::string>&, const Connection_Record&);
    void (*alone_switches)(std::vector<Switch>&, std::vector<std::string>&, const Connection_Record&);
    void (*loads)(std::vector<Load_Field>&, Connection_Record&);
    // Its load fields held to the tables of its blocks that hold loads (the sub-blocks of a fastener
    // and a weld hold the part's own properties, such as a given preload F_p,C).
    void (*load_fields_named)(const Connection_Record&, std::vector<Load_Field>&);
    // The title of its chapter in the report, for the record as run.
    std::string (*chapter)(const Connection_Record&);
    // What its page shows after a computation: U_max and why it stands open.
    double (*U_max)(const Connection_Record&);
    std::string (*open)(const Connection_Record&);
    // Its tab in the main window, and whether its page says why a result stands open.
    int tab;
    bool page_says_open;
};

// The head's switches, and the annex that the file names behind its blocks: each entry of the
// program's annex list.
void Head_Switches(std::vector<Switch>& s, std::vector<std::string>& counts, const Connection_Record& R) {
    Add_Switches<Connection_Record>(s, counts, "head", Input_Head_Field_Table(), Whole, Input_File_Version, R);
    NAD_List_Annexes();
    std::vector<int> annexes;
    for (int k = 0; k < NAD_Get_List_Count(); ++k) annexes.push_back(k);
    s.push_back({"annex", annexes, [](const Position& P) { return P.annex; }, [](Position& P, int v) { P.annex = v; }});
}

const Swept_Block Blocks[] = {
    {"bolted connection", &Connection_Record::bolted_active,
     [](std::vector<Switch>& s, std::vector<std::string>& counts, const Connection_Record& R) {
         Rows_Swept_Otherwise otherwise = Thickness_Alone;
         otherwise.insert({{"fastener", "the fastener block's switches"}, {"plate_1", "its material's switches"},
                           {"plate_2", "its material's switches"}});
         Add_Switches<Bolt_Connection>(s, counts, "bolt", Bolt_Block_Field_Table(), Bolted, Bolt_Block_Version, R,
                                       otherwise);
         Add_Switches<Fastener>(s, counts, "fastener", Fastener_Block_Field_Table(), Bolt_Fastener,
                                Fastener_Block_Version, R, Fastener_Rows_Otherwise);
         Add_Material_Switches(s, counts, "bolt plate_1", Bolt_Plate_1_Material, R);
         Add_Material_Switches(s, counts, "bolt plate_2", Bolt_Plate_2_Material, R);
         Add_Material_Switches(s, counts, "fastener", Bolt_Fastener_Material, R);
     },
     nullptr,
     [](std::vector<Load_Field>& f, Connection_Record& R) { Add_Loads<Bolt_Connection>(f, Bolted, R); },
     [](const Connection_Record& R, std::vector<Load_Field>& f) {
         Expect_Every_Load_Field_Named<Bolt_Connection>(Bolt_Block_Field_Table(), Bolted, R, f, "bolt");
     },
     [](const Connection_Record& R) { return std::string(Input_Message_Place(R, 0)); },
     [](const Connection_Record& R) { return R.bolted.U_max; },
     [](const Connection_Record& R) { return Bolt_Open_Text(R.bolted); }, 2, true},
    {"welded connection", &Connection_Record::welded_active,
     [](std::vector<Switch>& s, std::vector<std::string>& counts, const Connection_Record& R) {
         Rows_Swept_Otherwise otherwise = Thickness_Alone;
         otherwise.insert({{"weld", "the weld block's switches"}, {"plate1", "its material's switches"},
                           {"plate2", "its material's switches"}});
         Add_Switches<Weld_Connection>(s, counts, "welded", Weld_Connection_Block_Field_Table(), Welded,
                                       Weld_Connection_Block_Version, R, otherwise);
         Add_Switches<Weld>(s, counts, "weld", Weld_Block_Field_Table(), Weld_Of, Weld_Block_Version, R);
         Add_Material_Switches(s, counts, "welded plate1", Weld_Plate_1_Material, R);
         Add_Material_Switches(s, counts, "welded plate2", Weld_Plate_2_Material, R);
     },
     nullptr,
     [](std::vector<Load_Field>& f, Connection_Record& R) { Add_Loads<Weld_Connection>(f, Welded, R); },
     [](const Connection_Record& R, std::vector<Load_Field>& f) {
         Expect_Every_Load_Field_Named<Weld_Connection>(Weld_Connection_Block_Field_Table(), Welded, R, f, "welded");
     },
     [](const Connection_Record&) { return std::string("Schweißverbindung"_cp); },
     [](const Connection_Record& R) { return R.welded.U_max; },
     [](const Connection_Record& R) { return Weld_Open_Text(R.welded); }, 3, true},
    {"T-stub in tension", &Connection_Record::tension_active,
     [](std::vector<Switch>& s, std::vector<std::string>& counts, const Connection_Record& R) {
         const Rows_Swept_Otherwise otherwise = {
             {"parameters", "the parameter block's switches"},
             {"flange", "its material's switches"},
             {"web", "its material's switches"},
             {"t_bp", "a backing plate of which the reader keeps the thickness alone"},
             {"fastener", "the fastener block's switches, value by value"}};
         Add_Switches<T_Stub_Tension>(s, counts, "T-stub", T_Stub_Tension_Block_Field_Table(), Tension,
                                      T_Stub_Tension_Block_Version, R, otherwise);
         Add_Switches<T_Stub_Tension>(s, counts, "T-stub parameters", T_Stub_Parameter_Field_Table(), Tension,
                                      T_Stub_Parameter_Version, R);
         Add_Material_Switches(s, counts, "T-stub flange", T_Stub_Flange_Material, R);
         Add_Material_Switches(s, counts, "T-stub web", T_Stub_Web_Material, R);
     },
     // Its bolts: the fastener block of the bolted connection, whose pairs that sweep walks.
     [](std::vector<Switch>& s, std::vector<std::string>& counts, const Connection_Record& R) {
         Add_Switches<Fastener>(s, counts, "T-stub fastener", Fastener_Block_Field_Table(), T_Stub_Fastener,
                                Fastener_Block_Version, R, Fastener_Rows_Otherwise);
         Add_Material_Switches(s, counts, "T-stub fastener", T_Stub_Fastener_Material, R);
     },
     [](std::vector<Load_Field>& f, Connection_Record& R) { Add_Loads<T_Stub_Tension>(f, Tension, R); },
     [](const Connection_Record& R, std::vector<Load_Field>& f) {
         Expect_Every_Load_Field_Named<T_Stub_Tension>(T_Stub_Tension_Block_Field_Table(), Tension, R, f, "T-stub");
         Expect_Every_Load_Field_Named<T_Stub_Tension>(T_Stub_Parameter_Field_Table(), Tension, R, f,
                                                       "T-stub parameters");
     },
     [](const Connection_Record&) { return std::string("T-Stummel mit Zugbeanspruchung"); },
     [](const Connection_Record& R) { return R.tension.U_max; },
     [](const Connection_Record& R) { return T_Stub_Tension_Open_Text(R.tension); }, 4, false},
    {"T-stub in compression", &Connection_Record::compression_active,
     [](std::vector<Switch>& s, std::vector<std::string>& counts, const Connection_Record& R) {
         Add_Switches<T_Stub_Compression>(s, counts, "T-stub in compression", T_Stub_Compression_Block_Field_Table(),
                                          Compression, T_Stub_Compression_Block_Version, R,
                                          {{"plate", "its material's switches"}, {"concrete", "its material's switches"}});
         Add_Material_Switches(s, counts, "T-stub in compression plate", Base_Plate_Material, R);
         Add_Material_Switches(s, counts, "T-stub in compression concrete", Concrete_Material, R);
     },
     nullptr,
     [](std::vector<Load_Field>& f, Connection_Record& R) { Add_Loads<T_Stub_Compression>(f, Compression, R); },
     [](const Connection_Record& R, std::vector<Load_Field>& f) {
         Expect_Every_Load_Field_Named<T_Stub_Compression>(T_Stub_Compression_Block_Field_Table(), Compression, R, f,
                                                           "T-stub in compression");
     },
     [](const Connection_Record&) { return std::string("T-Stummel mit Druckbeanspruchung"); },
     [](const Connection_Record& R) { return R.compression.U_max; },
     [](const Connection_Record&) { return std::string(); }, 5, false},
};

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// The roads

// A load far beyond any resistance (N, N·m, N/m, N/mm²), and a moderate one in the report's unit.
constexpr double Far_Beyond = 1.0e9;
constexpr double Moderate = 37.7;
constexpr const char* Moderate_Text = "37.7";

// A position's input file in a scratch host with the shipped annexes, read as the batch road reads
// it; the report of the batch road written into memory, the record as read and as computed.
struct Batch_Run {
    bool refused = false;
    std::string report;   // code page 437
    Connection_Record read{};
    Connection_Record computed{};
};

// The position's input file as the program writes it, with the annex's name, and the head's tokens
// that the position sets otherwise.
std::string Input_File_Text(const Position& P) {
    std::string text = Capture_Output([&](FILE* s) {
        Write_Input_File(s, &P.R);
        NAD_Write_Input_Name(s);
    });
    const std::size_t head = text.find('\n') + 1;
    for (const auto& [name, token] : P.head_tokens) {
        const std::size_t at = Field_Token_At(text, head, Input_Head_Field_Table(), P.R, name);
        if (at == std::string::npos) continue;
        text.replace(at, text.find_first_of(" \n", at) - at, std::to_string(token));
    }
    return text;
}

struct Roads {
    Annex_Folders folders;
    Roads() {
        Use_Shipped_Host();
        Set_Base_Path(folders.dir.file("SWEEP").c_str());
        Format_Into(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        Format_Into(Report_File_Suffix, sizeof Report_File_Suffix, "_01.OLI");
        Register_Stdio_Table();
    }
    ~Roads() { Init_Print_Settings(&Connection.print); }

    int annex = -1;   // the active annex as the last file named it

    Batch_Run Batch(const Position& setting) {
        Batch_Run run;
        if (setting.annex != annex) NAD_Set_Annex_By_Name(NAD_Get_List_Entry(setting.annex)->name.c_str());
        annex = setting.annex;
        Write_File(folders.dir.file("SWEEP_01.INP"), Input_File_Text(setting));
        // Read as both roads read it (the batch road's line on standard error of plates that the
        // uniform steel replaced left out: the report says it at its head).
        run.refused = Load_Position_Input() != 0;
        if (run.refused) return run;
        run.read = Connection;
        run.read.print.remarks = nullptr;
        OLI_End_Paragraph(nullptr);
        OLI_Reset_Chapters(0, 0, 1);
        Report_Capture report;
        Begin_Input_Messages();   // the batch road says its input messages in the report; kept out of the test's output
        Run_Connection_Checks(&Connection, report.stream);
        End_Input_Message_Records();
        run.report = report.text();
        run.computed = Connection;
        run.computed.print.remarks = nullptr;
        Init_Print_Settings(&Connection.print);
        return run;
    }

    // The window road on the record as read: what the page of the block shows once the window has
    // opened the file (computed, then the pages' records prepared), and after an edit (recomputed).
    std::pair<std::string, std::string> Pages(const Swept_Block& block, const Connection_Record& read) {
        Connection = read;
        Begin_Input_Messages();
        if (Connection.verification) Run_Connection_Checks(&Connection, nullptr);
        Current_Code_Edition = Connection.Code_Edition;
        Prepare_Page_Records(&Connection);
        const std::string opened = Shown(block, Connection);
        Refresh_Safety_Factors(&Connection.factors);
        if (Connection.uniform_steel) Apply_Uniform_Steel_Grade();
        if (Connection.verification) Run_Connection_Checks(&Connection, nullptr);
        const std::string edited = Shown(block, Connection);
        End_Input_Message_Records();
        Connection.print.remarks = nullptr;
        return {opened, edited};
    }

    // What the page of the block shows of its result (UTF-8): its utilisation by the rule of the
    // report's lines, and what stands open.
    static std::string Shown(const Swept_Block& block, const Connection_Record& R) {
        const std::string open = From_Cp437(block.open(R));
        return "U_max " + From_Cp437(Format_Utilisation(block.U_max(R)).text) + (open.empty() ? "" : ", offen: " + open);
    }
};

// Each line of a text (code page 437, without its line end), in order, until f returns false.
template <class F>
void For_Each_Line(std::string_view text, F f) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (!f(text.substr(at, end - at))) return;
        at = end + 1;
    }
}

// The chapter of a report (code page 437) under the title: the lines from its heading
// (" ╬@2. Schweißverbindung") to the next chapter's; empty when the report has none.
std::string Chapter(const std::string& report, const std::string& title) {
    const std::string mark = " ╬@"_cp;
    std::string text;
    bool inside = false;
    For_Each_Line(report, [&](std::string_view line) {
        // A chapter's heading: the mark, its number and ". ", its title.
        if (line.starts_with(mark)) {
            const std::size_t number = line.find_first_not_of("0123456789", mark.size());
            if (number != std::string_view::npos && number > mark.size() && line.substr(number).starts_with(". "))
                inside = line.substr(number + 2) == title;
        }
        if (inside) text.append(line).append("\n");
        return true;
    });
    return text;
}

// Whether the text holds the number as a number of its own ("37.7", "37.70", not "137.7" or "37.75").
bool Holds_Number(const std::string& text, const std::string& number) {
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(number); at != std::string::npos; at = text.find(number, at + 1)) {
        std::size_t end = at + number.size();
        while (end < text.size() && text[end] == '0') ++end;
        if ((at == 0 || (!digit(text[at - 1]) && text[at - 1] != '.')) && (end == text.size() || !digit(text[end])))
            return true;
    }
    return false;
}

// The verdict of a chapter (UTF-8): its last line that says "Nachweis erbracht" or "Tragfähigkeit
// nicht …"; empty for none.
std::string Verdict_Of(const std::string& chapter) {
    std::string_view verdict;
    For_Each_Line(chapter, [&](std::string_view line) {
        if (line.find("Nachweis erbracht") != std::string_view::npos ||
            line.find("Tragfähigkeit nicht"_cp) != std::string_view::npos)
            verdict = line;
        return true;
    });
    return From_Cp437(std::string(verdict));
}

bool Input_Error(const std::string& chapter) { return Has(chapter, "Fehler in den Eingabedaten"); }

// The line of the input check before "Fehler in den Eingabedaten" (code page 437, without its
// print-list escapes): what it refuses.
std::string Input_Error_Line(const std::string& chapter) {
    std::string last, found;
    For_Each_Line(chapter, [&](std::string_view line) {
        if (line.find("Fehler in den Eingabedaten") != std::string_view::npos) {
            found = last;
            return false;
        }
        if (!line.empty() && line[0] == ' ') last = std::string(line);
        return true;
    });
    std::vector<char> plain(found.begin(), found.end());
    plain.push_back('\0');
    OLI_Strip_Escapes(plain.data(), 1, 0);
    return std::string(plain.data()).substr(std::min<std::size_t>(1, std::strlen(plain.data())));
}

// ---------------------------------------------------------------------------------------------
// The window road: the page driven through its own choice functions

// A choice on the page that sets a switch of the file: the value a widget is bound to (a field of
// the record, or an editing variable of the page that mirrors one, Page_Edit_Flags) and what it is
// set to; a count that the page takes in a number field (the T-stub's rows) is typed.
struct Page_Choice {
    void* bound;
    int value;
    bool typed;
};

// The page's editing variables that hold a count as a number field, not a choice.
constexpr double Page_Edit_Flags_Record::*Typed_Page_Counts[] = {&Page_Edit_Flags_Record::row_count,
                                                                 &Page_Edit_Flags_Record::angle_bolts_per_row};

// The choices that set the switch to the value on the record as the window holds it: each int of the
// record that the switch changes, and each editing variable that the page's own Show_..._Choices
// derive otherwise from the record so changed (a category's list row, a bit of the option word, the
// count of rows). The page offers some of them; those it does not find no widget for.
std::vector<Page_Choice> Page_Choices_For(const Switch& s, int value, int annex) {
    std::vector<Page_Choice> choices;
    const Position now{Connection, annex, {}};
    Position then = now;
    s.set(then, value);
    const auto* a = reinterpret_cast<const unsigned char*>(&now.R);
    const auto* b = reinterpret_cast<const unsigned char*>(&then.R);
    for (std::size_t at = 0; at + sizeof(int) <= sizeof(Connection_Record); at += sizeof(int))
        if (std::memcmp(a + at, b + at, sizeof(int)) != 0) {
            int v = 0;
            std::memcpy(&v, b + at, sizeof v);
            choices.push_back({reinterpret_cast<unsigned char*>(&Connection) + at, v, false});
        }
    const Page_Edit_Flags_Record kept = Page_Edit_Flags;
    Connection_Record shown_now = now.R, shown_then = then.R;
    Show_Connection_Choices(&shown_now);
    const Page_Edit_Flags_Record flags_now = Page_Edit_Flags;
    Page_Edit_Flags = kept;
    Show_Connection_Choices(&shown_then);
    const Page_Edit_Flags_Record flags_then = Page_Edit_Flags;
    Page_Edit_Flags = kept;
    std::vector<std::pair<std::size_t, std::size_t>> typed_bytes;
    for (double Page_Edit_Flags_Record::*count : Typed_Page_Counts) {
        const std::size_t at = Offset_In(flags_now, &(flags_now.*count));
        typed_bytes.push_back({at, at + sizeof(double)});
        if (flags_now.*count != flags_then.*count)
            choices.push_back({&(Page_Edit_Flags.*count), static_cast<int>(flags_then.*count + 0.1), true});
    }
    const auto* f = reinterpret_cast<const unsigned char*>(&flags_now);
    const auto* g = reinterpret_cast<const unsigned char*>(&flags_then);
    for (std::size_t at = 0; at + sizeof(int) <= sizeof(Page_Edit_Flags_Record); at += sizeof(int)) {
        if (std::any_of(typed_bytes.begin(), typed_bytes.end(), [&](const auto& r) { return at >= r.first && at < r.second; }))
            continue;
        if (std::memcmp(f + at, g + at, sizeof(int)) == 0) continue;
        int v = 0;
        std::memcpy(&v, g + at, sizeof v);
        choices.push_back({reinterpret_cast<unsigned char*>(&Page_Edit_Flags) + at, v, false});
    }
    return choices;
}

// Where two input files differ, token by token (up to five places): "line 12 token 3: 0.000000 to
// 12.000000"; empty where they agree.
std::string File_Difference(const std::string& a, const std::string& b) {
    const auto lines = [](const std::string& text) {
        std::vector<std::vector<std::string>> tokens;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            tokens.emplace_back();
            for (std::string w; words >> w;) tokens.back().push_back(w);
        }
        return tokens;
    };
    const auto A = lines(a), B = lines(b);
    std::string text;
    int found = 0;
    for (std::size_t l = 0; l < std::max(A.size(), B.size()) && found < 5; ++l) {
        const std::vector<std::string> none;
        const auto& x = l < A.size() ? A[l] : none;
        const auto& y = l < B.size() ? B[l] : none;
        for (std::size_t t = 0; t < std::max(x.size(), y.size()) && found < 5; ++t) {
            const std::string u = t < x.size() ? x[t] : "", v = t < y.size() ? y[t] : "";
            if (u != v)
                text += (found++ ? "; " : "") + std::string("line ") + std::to_string(l + 1) + " token " +
                        std::to_string(t + 1) + ": " + From_Cp437(u) + " to " + From_Cp437(v);
        }
    }
    return text;
}

// The class of a result as the report's verdict line and the page's utilisation say it: "erbracht",
// "nicht gewährleistet", "offen" (open or not determinable, which the page shows alike: XXXXXX) or
// "" where neither says one.
std::string Report_Verdict_Class(const std::string& verdict) {   // UTF-8
    if (Has(verdict, "Nachweis erbracht")) return "erbracht";
    if (Has(verdict, "nicht gewährleistet")) return "nicht gewährleistet";
    if (Has(verdict, "nicht nachgewiesen") || Has(verdict, "nicht ermittelbar")) return "offen";
    return "";
}
std::string Page_Verdict_Class(const std::string& utilisation) {   // UTF-8
    if (Has(utilisation, "nicht ok")) return "nicht gewährleistet";
    if (Has(utilisation, "ok")) return "erbracht";
    if (Has(utilisation, "XXXXXX")) return "offen";
    return "";
}

// A text without its print-list escapes and blanks, to compare a reason the page wraps over lines
// with the report's line.
std::string Without_Escapes_And_Blanks(const std::string& cp437) {
    std::vector<char> plain(cp437.begin(), cp437.end());
    plain.push_back('\0');
    OLI_Strip_Escapes(plain.data(), 1, 0);
    std::string text;
    for (const char* c = plain.data(); *c; ++c)
        if (*c != ' ') text += *c;
    return text;
}

// The number a text begins with ("0.289" of "0.289  ≤ 1  ok"); empty for none ("XXXXXX", "< 0.01").
std::string Leading_Number(const std::string& text) {
    std::size_t to = 0;
    while (to < text.size() && (std::isdigit(static_cast<unsigned char>(text[to])) || text[to] == '.')) ++to;
    return text.substr(0, to);
}

// U_max as the chapter's line of the largest utilisation prints it ("Maximale Ausnutzung U_max =
// 0.289  ≤  1"); empty where it prints none.
std::string Report_U_Max(const std::string& chapter) {
    std::string U;
    For_Each_Line(chapter, [&](std::string_view line) {
        const std::size_t at = line.find("U╬\\max╬r"_cp);
        if (at == std::string_view::npos || line.find("Ausnutzung") == std::string_view::npos) return true;
        const std::size_t equals = line.find("= ", at);
        if (equals != std::string_view::npos) U = Leading_Number(std::string(line.substr(equals + 2)));
        return true;
    });
    return U;
}

// What disagrees between the page's result and the chapter of the report the save wrote (UTF-8);
// empty where they agree: the verdict, U_max where both show it, and the reason a result stands
// open (the page's must be the report's; a page that says why must say it).
std::string Page_And_Report_Disagree(const Page_Result& page, const std::string& chapter, bool page_says_open) {
    const std::string verdict = Verdict_Of(chapter);
    const std::string reported = Report_Verdict_Class(verdict), shown = Page_Verdict_Class(From_Cp437(page.utilisation));
    const std::string said = "page \"" + From_Cp437(page.utilisation) + "\" \"" + From_Cp437(page.open) + "\", report \"" +
                             verdict + "\"";
    if (reported != shown) return "verdict: " + said;
    const std::string U_page = Leading_Number(page.utilisation), U_report = Report_U_Max(chapter);
    if (!U_page.empty() && !U_report.empty() && U_page != U_report) return "U_max: " + said + " " + U_report;
    const std::string marker = "(offen: ";
    const std::string line = To_Cp437(verdict);
    const std::size_t from = line.find(marker), to = line.rfind(")");
    const std::string reason = from == std::string::npos || to == std::string::npos || to < from
                                   ? ""
                                   : "offen: " + line.substr(from + marker.size(), to - from - marker.size());
    // The page names the loads behind the reason, which the report's protocol lists on lines of their own.
    if (!page.open.empty() && !Without_Escapes_And_Blanks(page.open).starts_with(Without_Escapes_And_Blanks(reason)))
        return "the reason open: " + said;
    if (page.open.empty() && !reason.empty() && page_says_open) return "no reason on the page: " + said;
    return "";
}



// ---------------------------------------------------------------------------------------------
// The positions the settings start from

// The shipped examples, the positions of the report tests and positions generated for every kind:
// each with its connections' geometry valid as an engineer enters it, the input protocol printed and
// no sketches.
std::vector<std::pair<std::string, Position>> Position_Pool() {
    std::vector<std::pair<std::string, Connection_Record>> pool;
    for (const Example_Position& example : Example_Positions) {
        Connection_Record R{};
        example.setup(R);
        pool.emplace_back(example.id, R);
    }
    const std::pair<const char*, void (*)(Connection_Record&)> report_positions[] = {
        {"anchor", Anchor_Position},       {"weld", Weld_Position},
        {"pin", Pin_Position},             {"pin 2010", Pin_Position_2010},
        {"plug weld", Plug_Weld_Position}, {"slot weld", Slot_Weld_Position},
        {"four bolts", Four_Bolt_Position}, {"row group", Row_Group_Position},
    };
    for (const auto& [name, setup] : report_positions) {
        Connection_Record R{};
        setup(R);
        pool.emplace_back(name, R);
    }
    const char* kinds[] = {"bolt",       "rivet",     "injection bolt", "pin",           "anchor bolt",          "fillet weld",
                           "slot weld",  "butt weld", "plug weld",      "T-stub tension", "T-stub compression"};
    static_assert(std::size(kinds) == std::size(All_Generated_Kinds));
    for (const Generated_Kind kind : All_Generated_Kinds)
        for (unsigned seed = 1; seed <= 12; ++seed)
            pool.emplace_back(std::string("generated ") + kinds[static_cast<int>(kind)] + " " + std::to_string(seed),
                              Generate_Position(kind, seed));
    // Each under every annex of the list (a bolt class that one annex does not admit is computed
    // under another).
    NAD_List_Annexes();
    std::vector<std::pair<std::string, Position>> positions;
    for (auto& [name, R] : pool) {
        R.print.remarks = nullptr;
        R.print.input_parameters = 1;
        R.print.graphics = 0;
        for (int annex = 0; annex < NAD_Get_List_Count(); ++annex)
            positions.emplace_back(name + " (" + NAD_Get_List_Entry(annex)->name + ")", Position{R, annex, {}});
    }
    return positions;
}

// A position of the pool that the block's check computes as given, with the index of each switch's
// value in it (-1 for a value outside the switch's values).
struct Base {
    std::string name;
    Position P;
    std::vector<int> at;
};

// A setting: a base with some switches set (value indices; -1 leaves the base's value).
struct Setting {
    std::size_t base;
    std::vector<int> at;
    bool pairs;   // a row of the all-pairs design, else one switch alone
};

// The bases in the order of how well their switches agree with the values the row sets: each switch
// that agrees counts as many as it has values (agreeing on one of five fastener kinds tells more
// than on a switch); the pool's order on a tie.
std::vector<std::size_t> Bases_By_Agreement(const std::vector<Base>& bases, const std::vector<Switch>& switches,
                                            const std::vector<int>& row) {
    std::vector<std::size_t> score(bases.size(), 0), order(bases.size());
    for (std::size_t b = 0; b < bases.size(); ++b) {
        order[b] = b;
        for (std::size_t s = 0; s < switches.size(); ++s)
            if (row[s] >= 0 && bases[b].at[s] == row[s]) score[b] += switches[s].values.size();
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return score[a] > score[b]; });
    return order;
}

// How many bases a setting tries, in their order, for one on which the block's check is reached;
// and a pair of values that no setting checked together.
constexpr std::size_t Base_Tries = 6;
constexpr std::size_t Pair_Base_Tries = 6;

// Runs by the value of each switch they took (switch, value index).
using Value_Runs = std::map<std::pair<std::size_t, int>, int>;

// The faults of one kind for one load (a load verified far beyond its resistance, a load not
// printed, the roads disagreeing): how often, the first setting, and the runs that failed by the
// values of each switch, held against all runs of that load of the same kind, so that the switch
// values under which every run failed show.
struct Fault_Group {
    int count = 0;
    std::string first;
    Value_Runs failed;
    const Value_Runs* runs = nullptr;
};

}  // namespace

// The design holds every pair of values of any two switches, of sizes as the blocks' switches have
// them, in not many more rows than the two largest switches' values multiplied; the switches left to
// fill take the values the caller gives them.
TEST(Switch_Sweep_Design, EveryPairOfValuesOfAnyTwoSwitchesStandsInARow) {
    const std::vector<std::vector<int>> cases = {
        {2, 2, 2},
        {3, 1, 4},
        {14, 10, 6, 5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2},
        {20, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 14, 10, 6},
    };
    for (const std::vector<int>& sizes : cases)
        for (int filled : {0, 1}) {
            // A switch left to fill takes its first or its last value, as a base would give it one.
            int left = 0;
            const std::vector<std::vector<int>> rows = All_Pairs(sizes, [&](std::vector<int>& row) {
                for (std::size_t k = 0; k < row.size(); ++k)
                    if (row[k] < 0) {
                        row[k] = filled ? sizes[k] - 1 : 0;
                        ++left;
                    }
            });
            for (std::size_t i = 0; i < sizes.size(); ++i)
                for (std::size_t j = i + 1; j < sizes.size(); ++j)
                    for (int a = 0; a < sizes[i]; ++a)
                        for (int b = 0; b < sizes[j]; ++b)
                            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                                    [&](const std::vector<int>& row) { return row[i] == a && row[j] == b; }))
                                << "switch " << i << " value " << a << " with switch " << j << " value " << b;
            std::vector<int> sorted = sizes;
            std::sort(sorted.rbegin(), sorted.rend());
            EXPECT_LE(rows.size(), static_cast<std::size_t>(sorted[0] * sorted[1] * 3 / 2)) << rows.size();
            // Once the pairs of the large switches are what is left, most switches are left to fill.
            if (sizes.size() > 10) {
                EXPECT_GT(left, static_cast<int>(rows.size() * sizes.size() / 2)) << left;
            }
        }
}

class Switch_Sweep : public testing::TestWithParam<int> {};

// The block's sweep: every value of each switch alone and every row of the all-pairs design, each
// load alone far beyond its resistance and at a moderate value, on the batch road and the window
// road.
TEST_P(Switch_Sweep, EveryLoadAloneOnEverySettingIsNeverVerifiedAndPrinted) {
    const auto start = std::chrono::steady_clock::now();
    const Swept_Block& block = Blocks[GetParam()];
    Roads roads;
    const std::vector<std::pair<std::string, Position>> pool = Position_Pool();
    const Connection_Record* sample = nullptr;
    for (const auto& [name, P] : pool)
        if (P.R.*block.active) {
            sample = &P.R;
            break;
        }
    ASSERT_NE(sample, nullptr);

    // The switches: the head's (but the block's own active switch, which the sweep holds on) and the
    // block's, in pairs; then those swept value by value.
    std::vector<Switch> switches;
    std::vector<std::string> counts;
    Head_Switches(switches, counts, *sample);
    block.switches(switches, counts, *sample);
    switches.erase(std::remove_if(switches.begin(), switches.end(),
                                  [&](const Switch& s) {
                                      Position P{*sample, 0, {}};
                                      P.R.*block.active = 0;
                                      s.set(P, s.values.back());
                                      return P.R.*block.active != 0;
                                  }),
                   switches.end());
    const std::size_t paired = switches.size();
    if (block.alone_switches) block.alone_switches(switches, counts, *sample);
    ASSERT_GT(paired, 4u);
    std::vector<int> sizes;
    for (const Switch& s : switches) {
        EXPECT_GE(s.values.size(), 2u) << s.name;
        sizes.push_back(static_cast<int>(s.values.size()));
    }

    // The bases: the positions of the pool whose block the check computes as given.
    std::vector<Base> bases;
    for (const auto& [name, P] : pool) {
        if (!(P.R.*block.active)) continue;
        const Batch_Run run = roads.Batch(P);
        if (run.refused || Input_Error(Chapter(run.report, block.chapter(run.computed)))) continue;
        Base base{name, P, {}};
        for (const Switch& s : switches) {
            const auto v = std::find(s.values.begin(), s.values.end(), s.get(P));
            base.at.push_back(v == s.values.end() ? -1 : static_cast<int>(v - s.values.begin()));
        }
        bases.push_back(base);
    }
    ASSERT_FALSE(bases.empty());

    auto position_of = [&](const Setting& setting) {
        Position P = bases[setting.base].P;
        for (std::size_t s = 0; s < switches.size(); ++s)
            if (setting.at[s] >= 0) switches[s].set(P, switches[s].values[static_cast<std::size_t>(setting.at[s])]);
        P.R.*block.active = 1;
        return P;
    };
    // The setting on the first of the bases in the order (Base_Tries at most) whose geometry lets
    // the block's check run under it, as the base gives its loads; on the first when none does.
    auto on_a_base = [&](std::vector<int> at, bool in_pairs, const std::vector<std::size_t>& order) {
        Setting first{};
        for (std::size_t t = 0; t < std::min(order.size(), Base_Tries); ++t) {
            Setting setting{order[t], at, in_pairs};
            if (in_pairs)
                for (std::size_t s = 0; s < switches.size(); ++s)
                    if (setting.at[s] < 0) setting.at[s] = bases[order[t]].at[s];
            if (t == 0) first = setting;
            const Batch_Run run = roads.Batch(position_of(setting));
            if (!run.refused && !Input_Error(Chapter(run.report, block.chapter(run.computed)))) return setting;
        }
        return first;
    };

    // Every row of the design over the paired switches, completed from its base.
    const std::vector<int> paired_sizes(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(paired));
    std::vector<Setting> pairs;
    All_Pairs(paired_sizes, [&](std::vector<int>& row) {
        row.resize(switches.size(), -1);
        pairs.push_back(on_a_base(row, true, Bases_By_Agreement(bases, switches, row)));
        row = pairs.back().at;
        row.resize(paired);
    });
    // The setting as a person reads it: its base and the switches set otherwise than there.
    auto name_of = [&](const Setting& setting) {
        std::string name = bases[setting.base].name + (setting.pairs ? " (all pairs)" : " (alone)");
        for (std::size_t s = 0; s < switches.size(); ++s)
            if (setting.at[s] >= 0 && setting.at[s] != bases[setting.base].at[s])
                name += ", " + switches[s].name + " " +
                        std::to_string(switches[s].values[static_cast<std::size_t>(setting.at[s])]);
        return name;
    };

    // Every value of each switch alone, on the bases in turn.
    std::vector<Setting> alone;
    for (std::size_t s = 0, turn = 0; s < switches.size(); ++s)
        for (int v = 0; v < sizes[s]; ++v, ++turn) {
            std::vector<int> at(switches.size(), -1);
            at[s] = v;
            std::vector<std::size_t> order(bases.size());
            for (std::size_t b = 0; b < bases.size(); ++b) order[b] = (turn + b) % bases.size();
            alone.push_back(on_a_base(at, false, order));
        }

    // The loads: every field that the table of loads of any setting names (the bases, every value
    // alone, every pair of values), held to the field tables.
    std::vector<Load_Field> loads;
    for (const std::vector<Setting>* settings : {&alone, &pairs})
        for (const Setting& setting : *settings) {
            Position P = position_of(setting);
            block.loads(loads, P.R);
        }
    for (Base& base : bases) block.loads(loads, base.P.R);
    block.load_fields_named(*sample, loads);
    ASSERT_FALSE(loads.empty());

    std::map<std::string, Fault_Group> faults;
    std::map<std::string, Value_Runs> raised_runs, printed_runs;   // by load field
    std::vector<std::vector<int>> value_reached(switches.size());
    for (std::size_t s = 0; s < switches.size(); ++s) value_reached[s].assign(switches[s].values.size(), 0);
    int runs = 0, refused = 0, input_errors = 0, settings_reached = 0, settings_run = 0;
    int raised_checked = 0, raised_verified = 0, moderate_checked = 0, not_printed = 0;
    std::set<std::tuple<std::size_t, int, std::size_t, int>> pairs_checked;   // pairs of values checked together
    // One setting: each load alone far beyond its resistance and at a moderate value. Result: whether
    // the block's check was reached (no input error) on some run.
    auto sweep = [&](const Setting& setting) {
        ++settings_run;
        Position zeroed = position_of(setting);
        for (const Load_Field& load : loads)
            for (int k = 0; k < load.count(zeroed.R); ++k) load.at(zeroed.R, k) = 0.0;
        // The value index of each switch in the setting.
        std::vector<int> at = setting.at;
        for (std::size_t s = 0; s < switches.size(); ++s)
            if (at[s] < 0) at[s] = bases[setting.base].at[s];
        auto count_run = [&](Value_Runs& by_value) {
            for (std::size_t s = 0; s < switches.size(); ++s) ++by_value[{s, at[s]}];
        };
        auto note = [&](const std::string& what, const std::string& load, const Value_Runs& all, const std::string& detail) {
            Fault_Group& group = faults[what + ": " + load];
            group.runs = &all;
            if (group.count++ == 0) {
                group.first = name_of(setting) + ":" + detail;
                // With SWEEP_FILES naming a folder, the input file of each fault's first run is kept there.
                if (const char* folder = std::getenv("SWEEP_FILES"))
                    Write_File(std::string(folder) + "/" + std::to_string(faults.size()) + "_01.INP",
                               Read_File(roads.folders.dir.file("SWEEP_01.INP")));
            }
            count_run(group.failed);
        };
        // With SWEEP_RUNS set in the environment, a line for each checked run: what was run, whether
        // it failed, the value of every switch and the setting (for counting failures by switch).
        auto print_run = [&](const char* what, const std::string& load, bool failed) {
            if (!std::getenv("SWEEP_RUNS")) return;
            std::printf("RUN %s %s %d", what, load.c_str(), failed ? 1 : 0);
            for (std::size_t s = 0; s < switches.size(); ++s)
                if (at[s] >= 0)
                    std::printf(" %s=%d", switches[s].name.c_str(), switches[s].values[static_cast<std::size_t>(at[s])]);
            std::printf(" | %s\n", name_of(setting).c_str());
        };
        bool reached_once = false;
        for (const Load_Field& load : loads)
            for (int k = 0; k < load.count(zeroed.R); ++k) {
                const std::string row = load.count(zeroed.R) > 1 ? " row " + std::to_string(k + 1) + "," : "";
                // Far beyond any resistance. A file the batch road refuses (a value read in the light
                // of a switch: a steel grade where the fastener makes plate 2 concrete) ends the run
                // with its line, and so does an input error.
                Position raised = zeroed;
                load.at(raised.R, k) = Far_Beyond;
                Batch_Run run = roads.Batch(raised);
                ++runs;
                if (run.refused) {
                    ++refused;
                    continue;
                }
                const std::string chapter = Chapter(run.report, block.chapter(run.computed));
                const std::string own = Verdict_Of(chapter), result = Verdict_Of(Chapter(run.report, "Ergebnis"));
                const bool reached = !chapter.empty() && !Input_Error(chapter);
                reached_once = reached_once || reached;
                if (!reached) ++input_errors;
                if (reached && run.read.verification) {
                    count_run(raised_runs[load.name]);
                    // The window's page shows the result the report was written from, as the window
                    // opens the file and after an edit.
                    const std::string reported = Roads::Shown(block, run.computed);
                    const auto [opened, edited] = roads.Pages(block, run.read);
                    if (opened != reported || edited != reported)
                        note("the page shows another result than the report far beyond the resistance", load.name,
                             raised_runs[load.name],
                             row + " report \"" + own + "\" from \"" + reported + "\", page opened \"" + opened +
                                 "\", after an edit \"" + edited + "\"");
                }
                const bool verified = Has(own, "Nachweis erbracht") || Has(result, "Nachweis erbracht");
                if (reached && run.read.verification) {
                    ++raised_checked;
                    raised_verified += verified ? 1 : 0;
                    print_run("raised", load.name, verified);
                }
                if (verified)
                    note("\"Nachweis erbracht\" far beyond the resistance", load.name, raised_runs[load.name],
                         row + " " + (Has(own, "Nachweis erbracht") ? own : result));
                // At a moderate value its value stands in the report, wherever the check ran: an input
                // error ends the report before the loads, and with the verification switched off the
                // report holds the resistances alone.
                Position moderate = zeroed;
                load.at(moderate.R, k) = Moderate / load.unit.scale;
                run = roads.Batch(moderate);
                ++runs;
                if (run.refused || !run.read.verification) continue;
                const std::string moderate_chapter = Chapter(run.report, block.chapter(run.computed));
                if (moderate_chapter.empty() || Input_Error(moderate_chapter)) continue;
                count_run(printed_runs[load.name]);
                const bool printed = Holds_Number(moderate_chapter, Moderate_Text);
                ++moderate_checked;
                not_printed += printed ? 0 : 1;
                print_run("moderate", load.name, !printed);
                if (!printed)
                    note("not printed at a moderate value", load.name, printed_runs[load.name],
                         row + " " + Verdict_Of(moderate_chapter));
            }
        if (reached_once) {
            ++settings_reached;
            for (std::size_t s = 0; s < switches.size(); ++s)
                if (at[s] >= 0) ++value_reached[s][static_cast<std::size_t>(at[s])];
            if (zeroed.R.verification)
                for (std::size_t i = 0; i < paired; ++i)
                    for (std::size_t j = i + 1; j < paired; ++j)
                        if (at[i] >= 0 && at[j] >= 0) pairs_checked.insert({i, at[i], j, at[j]});
        }
        return reached_once;
    };
    // Which settings the batch road's check reached: the window road walks those.
    std::vector<const Setting*> reached_settings;
    for (const std::vector<Setting>* settings : {&alone, &pairs})
        for (const Setting& setting : *settings)
            if (sweep(setting)) reached_settings.push_back(&setting);

    const auto phase_start = std::chrono::steady_clock::now();
    const auto seconds_since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    const double settings_seconds = seconds_since(start);
    // Every pair of values of two switches is checked together, or named with why no base takes it.
    // A pair that no setting of the design checked (its row fell back to a base whose check the
    // setting refuses, or switched the verification off) is set alone, the two switches and no
    // other, on the bases in the order of their agreement with it (Pair_Base_Tries at most), and
    // swept on the first that lets its check run with the verification on; where none does, the
    // pair is named with the reason of the base that agrees best: the verification switched off,
    // the reader's refusal of the file or the line of the input check.
    using Pair = std::tuple<std::size_t, int, std::size_t, int>;
    std::map<std::string, std::vector<std::pair<Pair, std::string>>> pairs_named;   // by why no base takes them
    std::size_t all_pairs_count = 0;
    for (std::size_t i = 0; i < paired; ++i)
        for (std::size_t j = i + 1; j < paired; ++j)
            for (int a = 0; a < sizes[i]; ++a)
                for (int b = 0; b < sizes[j]; ++b) {
                    ++all_pairs_count;
                    if (pairs_checked.count({i, a, j, b})) continue;
                    std::vector<int> at(switches.size(), -1);
                    at[i] = a;
                    at[j] = b;
                    const std::string pair = switches[i].name + " " + std::to_string(switches[i].values[static_cast<std::size_t>(a)]) +
                                             " with " + switches[j].name + " " +
                                             std::to_string(switches[j].values[static_cast<std::size_t>(b)]);
                    const std::vector<std::size_t> order = Bases_By_Agreement(bases, switches, at);
                    std::string why;
                    for (std::size_t t = 0; t < std::min(order.size(), Pair_Base_Tries) && !pairs_checked.count({i, a, j, b}); ++t) {
                        const Setting setting{order[t], at, false};
                        const Position P = position_of(setting);
                        std::string reason;
                        if (!P.R.verification) {
                            reason = "the verification switched off: no check to run";
                        } else {
                            const Batch_Run run = roads.Batch(P);
                            const std::string chapter = run.refused ? "" : Chapter(run.report, block.chapter(run.computed));
                            if (run.refused) reason = "the reader refuses the file";
                            else if (Input_Error(chapter)) reason = "the input check: " + Input_Error_Line(chapter);
                            else if (chapter.empty()) reason = "the report has no chapter of the connection";
                            else sweep(setting);
                        }
                        if (why.empty()) why = reason;
                    }
                    if (!pairs_checked.count({i, a, j, b}))
                        pairs_named[why.empty() ? "none given" : why].push_back({{i, a, j, b}, pair});
                }
    // A pair named may have been checked since, on the base of a later pair.
    std::size_t named = 0;
    for (auto& [why, named_pairs] : pairs_named) {
        std::erase_if(named_pairs, [&](const auto& p) { return pairs_checked.count(p.first) != 0; });
        named += named_pairs.size();
        if (named_pairs.empty()) continue;
        EXPECT_NE(why, "none given") << block.name << ": pairs never checked together, and no reason: " << named_pairs.front().second;
        EXPECT_NE(why, "the report has no chapter of the connection") << block.name << ": " << named_pairs.front().second;
    }
    EXPECT_EQ(pairs_checked.size() + named, all_pairs_count) << block.name;

    const double pairs_seconds = seconds_since(phase_start);
    const auto window_start = std::chrono::steady_clock::now();
    // The window road. Each setting whose check the batch road reached is walked on the page as a
    // person clicks: its base opened in the window, the loads typed into every load field its page
    // shows, then the switches that the setting sets otherwise chosen on the page (its own choices,
    // on the block's tab or the general tab; a switch the page offers no choice of is set in the file
    // opened instead), and back. The fields the setting's page shows and the base's lacks (the
    // setting's geometry: a slot's length, a pin's diameter) are typed from the base that agrees best
    // with the setting: before the loads are typed (there and back first), and for a value alone also
    // after the switch. The position is saved after every step: the file holds every load typed (back
    // on the base as typed; on the setting as typed or, where the weld's length changed, the same
    // total over the new length), and the page's result is the result of the report the save wrote;
    // back on the base, the page shows what it showed before the trip.
    Headless_Page page;
    page.paint = false;
    const std::string input_path = roads.folders.dir.file("SWEEP_01.INP");
    const std::string report_path = roads.folders.dir.file("SWEEP_01.OLI");
    std::map<std::string, std::pair<int, std::string>> window_faults;   // count and first, by what failed
    std::vector<std::vector<int>> driven(switches.size());              // walks that chose each value on the page
    std::vector<int> set_in_file(switches.size(), 0);                   // walks that set the switch in the file
    for (std::size_t s = 0; s < switches.size(); ++s) driven[s].assign(switches[s].values.size(), 0);
    int walks = 0, walks_not_back = 0, saves = 0, loads_typed = 0, results_compared = 0;
    auto window_fault = [&](const std::string& what, const std::string& first) {
        auto& [count, text] = window_faults[what];
        if (count++ == 0) text = first;
    };
    struct Typed_Load {
        std::size_t field;
        int k;
        double value;   // as the record holds it
        double scale;   // of its field when typed: what it shows per unit of the record
    };
    auto walk = [&](const Setting& setting, bool geometry_first) {
        const Base& base = bases[setting.base];
        std::vector<std::size_t> differing;
        for (std::size_t s = 0; s < switches.size(); ++s)
            if (setting.at[s] >= 0 && setting.at[s] != base.at[s]) differing.push_back(s);
        if (differing.empty()) return;
        const Position target = position_of(setting);
        const std::string name = name_of(setting) + (geometry_first ? ", its geometry first" : ", its geometry after");
        int tab_shown = 0;
        const auto show = [&](int tab) {
            if (tab_shown != tab) page.Show(tab);
            tab_shown = tab;
        };
        // The switches chosen on the page, each to its value, in turns while one more is reached
        // (a hole's kind only once the fastener is a bolt). The switches the page offers no choice of.
        const auto drive = [&](const std::vector<std::pair<std::size_t, int>>& to, int annex) {
            // A choice may move a switch chosen before (the kind gives back its own categories): every
            // pass looks at each switch again.
            const auto at_value = [&](std::size_t i) { return switches[to[i].first].get(Position{Connection, annex, {}}) == to[i].second; };
            for (std::size_t pass = 0; pass <= 2 * to.size(); ++pass) {
                bool moved = false, all = true;
                for (std::size_t i = 0; i < to.size(); ++i) {
                    if (at_value(i)) continue;
                    all = false;
                    const auto [s, value] = to[i];
                    for (const Page_Choice& c : Page_Choices_For(switches[s], value, annex)) {
                        bool chosen = false;
                        for (int tab : {block.tab, 1}) {
                            show(tab);
                            chosen = c.typed ? page.Type(static_cast<double*>(c.bound), c.value) : page.Choose(c.bound, c.value);
                            if (chosen) break;
                        }
                        if (!chosen) continue;
                        tab_shown = Main_Window_Tab;
                        if (!at_value(i)) continue;
                        moved = true;
                        const auto v = std::find(switches[s].values.begin(), switches[s].values.end(), value);
                        if (v != switches[s].values.end()) ++driven[s][static_cast<std::size_t>(v - switches[s].values.begin())];
                        break;
                    }
                }
                if (all || !moved) break;
            }
            show(block.tab);
            std::vector<std::size_t> unreached;
            for (std::size_t i = 0; i < to.size(); ++i)
                if (!at_value(i)) unreached.push_back(to[i].first);
            return unreached;
        };
        std::set<std::size_t> in_file;
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The base, with the switches the page does not choose set as the setting sets them.
            Position start = target;
            std::vector<std::pair<std::size_t, int>> there, back;
            for (std::size_t s : differing) {
                if (in_file.count(s)) continue;
                const int base_value = switches[s].get(base.P);
                switches[s].set(start, base_value);
                there.push_back({s, switches[s].get(target)});
                back.push_back({s, base_value});
            }
            for (const Load_Field& load : loads)
                for (int k = 0; k < load.count(start.R); ++k) load.at(start.R, k) = 0.0;
            if (start.annex != roads.annex) NAD_Set_Annex_By_Name(NAD_Get_List_Entry(start.annex)->name.c_str());
            roads.annex = start.annex;
            Write_File(input_path, Input_File_Text(start));
            std::remove(report_path.c_str());
            Refresh_Mode = 0;
            Page_Edit_Flags = Page_Edit_Flags_Record{};
            Install_Page_Load_Hook();
            Load_Record_For_Window();
            tab_shown = 0;
            show(block.tab);
            const std::vector<double*> base_fields = page.Number_Fields(false);
            const auto is_load = [&](const double* p) {
                for (const Load_Field& load : loads)
                    for (int k = 0; k < load.count(Connection); ++k)
                        if (&load.at(Connection, k) == p) return true;
                return false;
            };
            // The fields the setting shows and the base lacks, typed from the base that agrees best
            // with the setting (the first of them that holds a value there).
            const std::vector<std::size_t> sources = Bases_By_Agreement(bases, switches, setting.at);
            const auto enter_geometry = [&] {
                for (double* p : page.Number_Fields()) {
                    if (std::find(base_fields.begin(), base_fields.end(), p) != base_fields.end() || is_load(p)) continue;
                    const auto* record = reinterpret_cast<const unsigned char*>(&Connection);
                    const auto* at = reinterpret_cast<const unsigned char*>(p);
                    if (at < record || at + sizeof(double) > record + sizeof(Connection_Record)) continue;
                    double value = 0.0;
                    for (std::size_t b : sources) {
                        std::memcpy(&value, reinterpret_cast<const unsigned char*>(&bases[b].P.R) + (at - record), sizeof value);
                        if (value != 0.0) break;
                    }
                    if (value != *p) page.Type(p, value);
                }
            };
            if (geometry_first) {
                drive(there, start.annex);
                enter_geometry();
                drive(back, start.annex);
            }
            // Every load field of the base's page typed, each a value of its own.
            std::vector<Typed_Load> typed;
            for (std::size_t f = 0; f < loads.size(); ++f)
                for (int k = 0; k < loads[f].count(Connection); ++k) {
                    double* p = &loads[f].at(Connection, k);
                    const double scale = page.Field_Scale(p);
                    const double value = (20.0 + 3.7 * static_cast<double>(typed.size() + 1)) / scale;
                    if (scale > 0.0 && page.Type(p, value)) typed.push_back({f, k, value, scale});
                }
            loads_typed += static_cast<int>(typed.size());
            Page_Result before_trip{};
            std::string file_before_trip, file_saved;
            // A save: every load typed in the file, and the page's result the report's.
            const auto saved = [&](const std::string& step, bool as_typed) {
                ++saves;
                if (Save_Input_File(0) != 1) {
                    window_fault("the window could not save", name + ": " + step);
                    return Page_Result{};
                }
                file_saved = Read_File(input_path);
                Text_Source file(file_saved);
                Connection_Record stored{};
                if (Read_Input_File(file.cursor, &stored) != 0) window_fault("the file saved is refused", name + ": " + step);
                for (const Typed_Load& t : typed) {
                    const Load_Field& load = loads[t.field];
                    // A row that the setting's count of rows leaves out goes with its row, as the
                    // person typed the count (the force of a T-stub's second row after one row is
                    // typed); back on the base it stands again.
                    if (!as_typed && t.k >= load.count(stored)) continue;
                    const double v = load.at(stored, t.k);
                    const double scale = page.Field_Scale(&load.at(Connection, t.k));
                    const bool same = std::fabs(v - t.value) <= 1e-6 + 1e-9 * std::fabs(t.value);
                    const bool same_total = !as_typed && scale > 0.0 && std::fabs(v * scale - t.value * t.scale) <= 1e-6;
                    if (!same && !same_total)
                        window_fault("a load typed is not in the file saved: " + load.name,
                                     name + ": " + step + (load.count(stored) > 1 ? ", row " + std::to_string(t.k + 1) : "") +
                                         ", typed " + std::to_string(t.value) + ", saved " + std::to_string(v));
                }
                show(block.tab);
                const Page_Result shown = Page_Result_Of(page);
                if (!Connection.verification) return shown;
                ++results_compared;
                const std::string chapter = Chapter(Read_File(report_path), block.chapter(Connection));
                const std::string disagree = Page_And_Report_Disagree(shown, chapter, block.page_says_open);
                if (!disagree.empty())
                    window_fault("the page shows another result than the report of the save", name + ": " + step + ": " + disagree);
                return shown;
            };
            before_trip = saved("the loads typed on the base", true);
            file_before_trip = file_saved;
            const std::vector<std::size_t> unreached = drive(there, start.annex);
            if (!unreached.empty() && attempt < 2) {
                // Set in the file instead, and the walk begun again.
                in_file.insert(unreached.begin(), unreached.end());
                for (std::size_t u : unreached) ++set_in_file[u];
                continue;
            }
            ++walks;
            saved("the setting chosen", false);
            if (!geometry_first) {
                enter_geometry();
                saved("the setting's geometry typed", false);
            }
            // Back, as far as the page offers the base's values from where the setting left it (a
            // switch of the base's file that the setting's page changed and the base's page has no
            // choice of stays as the setting left it).
            const std::vector<std::size_t> not_back = drive(back, start.annex);
            if (!not_back.empty()) ++walks_not_back;
            const Page_Result after_trip = saved("the base chosen again", true);
            if (not_back.empty() &&
                (after_trip.utilisation != before_trip.utilisation || after_trip.open != before_trip.open))
                window_fault("back on the base, the page shows another result than before the trip",
                             name + ": before \"" + From_Cp437(before_trip.utilisation) + "\" \"" +
                                 From_Cp437(before_trip.open) + "\", after \"" + From_Cp437(after_trip.utilisation) + "\" \"" +
                                 From_Cp437(after_trip.open) + "\"; the file saved: " +
                                 File_Difference(file_before_trip, file_saved));
            break;
        }
        Set_Input_Load_Hook(nullptr);
    };
    // Each value alone with its geometry typed before the loads and after; each row of the design
    // with its geometry before, which is where a kept value would meet the loads typed.
    for (const Setting* setting : reached_settings) {
        walk(*setting, true);
        if (!setting->pairs) walk(*setting, false);
    }
    // Each value of a switch chosen on the page from a base that holds another value of it, and back,
    // its geometry entered first: a setting's own base agrees with it wherever the pool has one, so
    // that the walks above seldom leave a kind for another and choose it again, which is where a
    // memory of the page that kept a load would give an older one back (a slot weld dimensioned, a
    // fillet weld's loads typed, the slot chosen again). An ordered pair of values that no base holds,
    // or that the page offers no choice of, is named with why; a value that the page chooses at all
    // is chosen so from another value of its switch, on the way there or back.
    std::map<std::string, std::vector<std::string>> value_pairs_named;   // by why no walk took them
    int value_pairs = 0, value_pairs_walked = 0;
    std::vector<std::vector<int>> walked_to(switches.size());
    for (std::size_t s = 0; s < switches.size(); ++s) walked_to[s].assign(switches[s].values.size(), 0);
    for (std::size_t s = 0; s < switches.size(); ++s)
        for (std::size_t b = 0; b < switches[s].values.size(); ++b)
            for (std::size_t a = 0; a < switches[s].values.size(); ++a) {
                if (a == b) continue;
                ++value_pairs;
                std::vector<int> at(switches.size(), -1);
                at[s] = static_cast<int>(b);
                std::string why = "no base holds the first value";
                std::size_t tries = 0;
                for (std::size_t base = 0; base < bases.size() && tries < Base_Tries; ++base) {
                    if (bases[base].at[s] != static_cast<int>(a)) continue;
                    ++tries;
                    const int there_before = driven[s][b], back_before = driven[s][a];
                    walk(Setting{base, at, false}, true);
                    // The way back chose the first value from the second: that pair is walked too.
                    if (driven[s][a] > back_before) ++walked_to[s][a];
                    if (driven[s][b] > there_before) {
                        why.clear();
                        break;
                    }
                    why = "the page offers no choice of the second value from the first";
                }
                if (why.empty()) {
                    ++value_pairs_walked;
                    ++walked_to[s][b];
                } else
                    value_pairs_named[why].push_back(switches[s].name + " " + std::to_string(switches[s].values[a]) + " to " +
                                                     std::to_string(switches[s].values[b]));
            }
    for (std::size_t s = 0; s < switches.size(); ++s)
        for (std::size_t v = 0; v < switches[s].values.size(); ++v)
            EXPECT_TRUE(driven[s][v] == 0 || walked_to[s][v] > 0)
                << block.name << ": " << switches[s].name << " " << switches[s].values[v]
                << " is chosen on the page, but never from another value of its switch";
    const double window_seconds = seconds_since(window_start);
    for (const auto& [what, fault] : window_faults)
        ADD_FAILURE() << block.name << ", window road, " << what << ": " << fault.first << " walks; first: " << fault.second;

    // Every load and every value of every switch reaches the verification somewhere: a setting that
    // only ever ends in an input error proves nothing.
    for (const Load_Field& load : loads) {
        int reached = 0;
        for (const auto& [key, n] : raised_runs[load.name]) reached += key.first == 0 ? n : 0;
        EXPECT_GT(reached, 0) << block.name << ": " << load.name << " never reaches its verification";
    }
    for (std::size_t s = 0; s < switches.size(); ++s)
        for (std::size_t v = 0; v < switches[s].values.size(); ++v)
            EXPECT_GT(value_reached[s][v], 0) << block.name << ": " << switches[s].name << " " << switches[s].values[v]
                                              << " never reaches the check";
    for (const auto& [what, group] : faults) {
        int total = 0;
        for (const auto& [key, n] : *group.runs) total += key.first == 0 ? n : 0;
        // Where the load fails in some settings only: the switch values under which every run of it
        // failed so (two at least), those with the most runs first.
        std::vector<std::pair<int, std::string>> under;
        if (group.count * 10 < total * 9)
            for (const auto& [key, n] : group.failed) {
                const auto all = group.runs->find(key);
                if (key.second < 0 || all == group.runs->end() || n < all->second || n < 2) continue;
                under.emplace_back(n, switches[key.first].name + " " +
                                          std::to_string(switches[key.first].values[static_cast<std::size_t>(key.second)]));
            }
        std::stable_sort(under.begin(), under.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::string listed;
        for (std::size_t k = 0; k < under.size() && k < 8; ++k)
            listed += "\n    " + under[k].second + " (" + std::to_string(under[k].first) + " runs)";
        ADD_FAILURE() << block.name << ", " << what << ": " << group.count << " of " << total << " runs; first: "
                      << group.first << (listed.empty() ? "" : "\n  every run failed so under:" + listed);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %zu switches (%zu in pairs), %zu bases, %d settings (%zu alone, %zu all pairs), %d past the input "
                "check; %zu load fields, %d runs, %d refused by the reader, %d ended in an input error; far beyond the "
                "resistance %d of %d checked runs verified, at a moderate value %d of %d without the value; %zu of %zu "
                "pairs of values checked together; %.1f s\n",
                block.name, switches.size(), paired, bases.size(), settings_run, alone.size(), pairs.size(), settings_reached,
                loads.size(), runs, refused, input_errors, raised_verified, raised_checked, not_printed, moderate_checked,
                pairs_checked.size(), all_pairs_count, seconds);
    for (const std::string& count : counts) std::printf("  a count, not swept: %s\n", count.c_str());
    for (const auto& [why, named_pairs] : pairs_named) {
        if (named_pairs.empty()) continue;
        std::printf("  %zu pairs never checked together: %s; e.g.", named_pairs.size(), From_Cp437(why).c_str());
        for (std::size_t k = 0; k < named_pairs.size() && k < 3; ++k)
            std::printf("%s %s", k ? ";" : "", named_pairs[k].second.c_str());
        std::printf("\n");
    }
    std::printf("%s, window road: %d walks (%d not all the way back), %d loads typed, %d saves, %d results of the "
                "page held to the report's; %.1f s (the settings %.1f s, the pairs left %.1f s)\n",
                block.name, walks, walks_not_back, loads_typed, saves, results_compared, window_seconds, settings_seconds,
                pairs_seconds);
    std::printf("  %d of %d ordered pairs of values of one switch walked there and back on the page\n", value_pairs_walked,
                value_pairs);
    for (const auto& [why, named_pairs] : value_pairs_named) {
        std::printf("  %zu ordered pairs of values not walked: %s; e.g.", named_pairs.size(), why.c_str());
        for (std::size_t k = 0; k < named_pairs.size() && k < 4; ++k) std::printf("%s %s", k ? ";" : "", named_pairs[k].c_str());
        std::printf("\n");
    }
    for (std::size_t s = 0; s < switches.size(); ++s) {
        std::string values;
        for (std::size_t v = 0; v < switches[s].values.size(); ++v)
            values += " " + std::to_string(switches[s].values[v]) + ":" + std::to_string(driven[s][v]);
        std::printf("  chosen on the page: %s%s; set in the file %d times\n", switches[s].name.c_str(), values.c_str(),
                    set_in_file[s]);
    }
}

std::string Block_Test_Name(const testing::TestParamInfo<int>& info) {
    std::string name = Blocks[info.param].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Blocks, Switch_Sweep, testing::Range(0, static_cast<int>(std::size(Blocks))), Block_Test_Name);


