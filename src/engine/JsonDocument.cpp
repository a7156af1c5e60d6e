/*
 * Reads text files and parses JSON objects, reporting failures as a FileResult that names what was
 * being read.
 */
#include "engine/JsonDocument.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/JsonText.h"

namespace engine {

FileResult JsonDocument::ReadText(const std::filesystem::path& path, std::string_view what,
                                  std::string& text) {
    FileResult read = FileSystem::ReadAllText(path, text);
    if (!read) return FileResult::Fail(fmt::format("{} not read: {}", what, read.error));
    return FileResult::Ok();
}

FileResult JsonDocument::ParseObject(std::string_view text, std::string_view source, nlohmann::json& out) {
    try {
        out = JsonText::Parse(text);
    } catch (const JsonTextError& e) {
        // A failed parse leaves `out` unchanged, as the assignment never happens.
        return FileResult::Fail(fmt::format("{}: {}", source, e.what()));
    }
    // Valid JSON such as [1, 2] is refused here, though `out` already holds it.
    if (!out.is_object()) return FileResult::Fail(fmt::format("{}: the root must be a JSON object", source));
    return FileResult::Ok();
}

} // namespace engine
