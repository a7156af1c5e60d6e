#pragma once
// A path with every backslash turned into a forward slash, the form the game stores and compares.
#include <string>
#include <string_view>

namespace fw {

inline std::string RegularPath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

} // namespace fw
