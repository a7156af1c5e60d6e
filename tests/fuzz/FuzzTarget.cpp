/*
 * Keeps the process-wide list of fuzz targets and the small helpers their bodies use to view input
 * as text and check error messages.
 */
#include "FuzzTarget.h"

#include <algorithm>

namespace fuzz {

namespace {
// Built on first use, because FUZZ_TARGET registers from static initialisers in other source
// files, whose order is not fixed.
std::vector<Target>& Registry() {
    static std::vector<Target> targets;
    return targets;
}
} // namespace

bool Register(const char* name, Body body) {
    Registry().push_back({name, body});
    return true;
}

const std::vector<Target>& Targets() {
    return Registry();
}

const Target* Find(std::string_view name) {
    for (const Target& t : Registry())
        if (name == t.name) return &t;
    return nullptr;
}

std::string_view Text(std::span<const uint8_t> data) {
    return std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
}

void ExpectNamed(std::string_view message, std::string_view source) {
    if (message.find(source) == std::string_view::npos)
        throw Fault("the error does not name '" + std::string(source) + "': " + std::string(message));
}

// The bytes ab, line break, cd give "ab" and "cd"; without a line break the whole input is the
// first part and the rest is empty.
std::pair<std::string_view, std::span<const uint8_t>> SplitFirstLine(std::span<const uint8_t> data) {
    auto end = std::find(data.begin(), data.end(), uint8_t('\n'));
    const size_t length = static_cast<size_t>(end - data.begin());
    const std::string_view first(reinterpret_cast<const char*>(data.data()), length);
    return {first, length < data.size() ? data.subspan(length + 1) : std::span<const uint8_t>()};
}

} // namespace fuzz
