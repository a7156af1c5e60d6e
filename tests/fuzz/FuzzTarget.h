#pragma once
// A fuzz target feeds arbitrary bytes to one reader of outside data. The reader must give back its
// whole value or fail with its own error naming the source; a target body returns normally in both
// cases and lets anything else out (another exception, a crash, a sanitizer report), which is the
// fault. The same bodies run under libFuzzer (the fuzz preset, one executable per target) and in the
// normal test suite, which replays every file of tests/fuzz/regressions/<target>/ through them.
//
//     FUZZ_TARGET(version_list) {
//         try {
//             fw::ResourceUpdater::ParseVersionList(fuzz::Text(data), "version.json");
//         } catch (const std::runtime_error& e) {
//             fuzz::ExpectNamed(e.what(), "version.json");
//         }
//     }
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Body = void (*)(std::span<const uint8_t> data);

struct Target {
    const char* name;
    Body body;
};

// A reader broke the rule: its error does not name the source, or it gave back what it must not.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

bool Register(const char* name, Body body);
const std::vector<Target>& Targets();
const Target* Find(std::string_view name);

std::string_view Text(std::span<const uint8_t> data);
// Throws Fault unless the reader's error message names the source it was given.
void ExpectNamed(std::string_view message, std::string_view source);
// The input split at its first line break: a selector (a table name, say) and the rest.
std::pair<std::string_view, std::span<const uint8_t>> SplitFirstLine(std::span<const uint8_t> data);

} // namespace fuzz

#define FUZZ_TARGET(name)                                                                                    \
    static void FuzzBody_##name(std::span<const uint8_t> data);                                              \
    [[maybe_unused]] static const bool kFuzzRegistered_##name = ::fuzz::Register(#name, &FuzzBody_##name);   \
    static void FuzzBody_##name(std::span<const uint8_t> data)
