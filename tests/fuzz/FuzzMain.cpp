// The libFuzzer entry point of a fuzz executable, which is built from exactly one target.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (fuzz::Targets().size() != 1) {
        std::fprintf(stderr, "a fuzz executable holds exactly one target, this one has %zu\n",
                     fuzz::Targets().size());
        std::abort();
    }
    // Readers log what they refuse; a campaign reads only the faults.
    engine::Logger::SetMinLevel(engine::LogLevel::Fatal);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Targets().front().body(std::span<const uint8_t>(data, size));
    return 0;
}
