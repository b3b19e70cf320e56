// Entry of the libFuzzer executable of the file readers: it hands every input to the reader target
// that its own name names, fuzz_<target> (the links beside it, one of the table in
// tests/fuzz/fuzz_targets.cpp), so that one build serves every target.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/fuzz_targets.h"

namespace {

const Fuzz_Target* Target = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    std::string_view name = *argc > 0 ? (*argv)[0] : "";
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    constexpr std::string_view prefix = "fuzz_";
    if (name.starts_with(prefix)) Target = Find_Fuzz_Target(name.substr(prefix.size()));
    if (!Target) {
        std::fprintf(stderr, "%.*s: no reader of that name; run it as fuzz_<target> (tests/fuzz/fuzz_targets.cpp)\n",
                     static_cast<int>(name.size()), name.data());
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
