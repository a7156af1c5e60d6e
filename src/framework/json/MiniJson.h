#pragma once
// The small untyped JSON of the platform bridge's messages. Parse gives a std::any tree: objects as
// engine::OrderedMap<std::string, std::any> (member order kept), arrays as std::vector<std::any>,
// whole numbers as int64_t, other numbers as double, strings as std::string, true/false as bool and
// null as an empty std::any. Write turns such a tree back into text with the writer's conventions.
#include "engine/core/OrderedMap.h"

#include <any>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class MiniJson {
public:
    using Object = engine::OrderedMap<std::string, std::any>;
    using Array = std::vector<std::any>;

    // Throws fw::JsonError (with the byte position) for text that is not JSON.
    static std::any Parse(std::string_view text);
    // Also accepts int, float, const char* and std::string_view leaves. Another type throws fw::JsonError.
    static std::string Write(const std::any& value);
};

} // namespace fw
