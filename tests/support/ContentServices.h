#pragma once
// The engine services of a test over a content folder: content read from it, player data written to
// its "data" subfolder.
#include <filesystem>

#include "engine/Engine.h"

namespace test_support {

inline engine::Services At(const std::filesystem::path& content) {
    engine::Services s;
    s.contentRoot = content;
    s.dataRoot = content / "data";
    return s;
}

} // namespace test_support
