// A reader with an endless loop planted in it, as the one fuzz target of an executable of its own
// (fuzz_planted_loop, built by `make fuzz`): tests/scripts/fuzz_step_test.sh runs the fuzz step on
// it and expects the step to fail with the input that loops, while a loaded or stopped machine does
// not fail the step of a sound reader.
#include <cstddef>
#include <string_view>

#include "fuzz/fuzz_targets.h"

namespace {

// Reads the text line by line; on the line "weiter" the planted fault keeps the cursor at the
// line's start, so the reader reads that line for ever. The count is volatile so that the compiler
// keeps the loop as written.
void Read_Lines_With_Planted_Loop(std::string_view bytes) {
    volatile std::size_t lines = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        lines = lines + 1;
        if (bytes.substr(at, end - at) != "weiter") at = end + 1;
    }
}

constexpr Fuzz_Target Planted{"planted_loop", Read_Lines_With_Planted_Loop};

}  // namespace

const Fuzz_Target* Find_Fuzz_Target(std::string_view name) { return name == Planted.name ? &Planted : nullptr; }
