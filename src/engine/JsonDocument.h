#pragma once
// The start every reader of a small JSON object file shares: the file read whole, the text parsed
// through the depth-limited reader and its root checked to be an object. Errors name the file (or the
// source) and the byte position.
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/FileSystem.h"

namespace engine {

class JsonDocument {
public:
    // The file's text; a file that cannot be read fails with "{what} not read: ...".
    static FileResult ReadText(const std::filesystem::path& path, std::string_view what, std::string& text);
    // The document as a JSON object; anything else fails naming `source`.
    static FileResult ParseObject(std::string_view text, std::string_view source, nlohmann::json& out);
};

} // namespace engine
