#include "game/data/GameConfigComponent.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/Log.h"
#include "game/data/DataAssetSource.h"
#include "game/data/GameConfigError.h"

namespace game {

namespace {

using Json = nlohmann::ordered_json;

// Reads each member of the record from the document's object, by its exact name.
class ConfigReader {
public:
    ConfigReader(const Json& object, const std::string& source, std::vector<std::string>* missing)
        : m_Object(object), m_Source(source), m_Missing(missing) {}

    template <class T> void operator()(const char* name, T& field) {
        auto it = m_Object.find(name);
        if (it == m_Object.end()) {
            if (m_Missing != nullptr) m_Missing->emplace_back(name);
            return;
        }
        Read(*it, field, name);
    }

private:
    [[noreturn]] void Wrong(const std::string& path, const char* expected, const Json& value) const {
        throw GameConfigError("Game configuration '" + m_Source + "': member '" + path + "' should be " +
                              expected + ", not " + value.type_name() + ".");
    }

    void Read(const Json& j, int& out, const std::string& path) const {
        if (j.is_number_integer()) {
            const auto v = j.get<int64_t>();
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(v);
                return;
            }
        } else if (j.is_number_unsigned() &&
                   j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) {
            out = static_cast<int>(j.get<uint64_t>());
            return;
        }
        Wrong(path, "a 32-bit integer", j);
    }
    void Read(const Json& j, float& out, const std::string& path) const {
        if (!j.is_number()) Wrong(path, "a number", j);
        out = j.get<float>();
    }
    void Read(const Json& j, std::string& out, const std::string& path) const {
        if (!j.is_string()) Wrong(path, "a string", j);
        out = j.get<std::string>();
    }
    template <class E> void Read(const Json& j, std::vector<E>& out, const std::string& path) const {
        if (!j.is_array()) Wrong(path, "an array", j);
        out.clear();
        for (size_t i = 0; i < j.size(); ++i) {
            E e{};
            Read(j[i], e, path + "[" + std::to_string(i) + "]");
            out.push_back(std::move(e));
        }
    }
    template <class V>
    void Read(const Json& j, engine::OrderedMap<int, V>& out, const std::string& path) const {
        if (!j.is_object()) Wrong(path, "an object with integer keys", j);
        out = {};
        for (auto it = j.begin(); it != j.end(); ++it) {
            int key = 0;
            if (!fw::Text::TryParseInt(it.key(), key)) {
                throw GameConfigError("Game configuration '" + m_Source + "': member '" + path +
                                      "' has the key '" + it.key() + "', which is not an integer.");
            }
            V value{};
            Read(it.value(), value, path + "." + it.key());
            out.InsertOrAssign(key, std::move(value));
        }
    }

    const Json& m_Object;
    const std::string& m_Source;
    std::vector<std::string>* m_Missing;
};

// Line and column (from 1) of a byte offset.
std::pair<size_t, size_t> LineColumn(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

} // namespace

void GameConfigComponent::Load(const nlohmann::json& fields) {
    fw::FrameworkComponent::Load(fields);
    if (!fields.is_object()) return;
    auto it = fields.find("configAsset");
    if (it == fields.end()) return;
    if (!it->is_string())
        throw std::runtime_error("GameConfigComponent: 'configAsset' should be an asset path string");
    m_ConfigAsset = it->get<std::string>();
}

GameConfigInfo GameConfigComponent::Parse(std::string_view text, const std::string& sourceName,
                                          std::vector<std::string>* missing) {
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // The parser reports the byte after the fault; point at the fault itself.
        const size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        auto [line, column] = LineColumn(text, byte);
        throw GameConfigError("Game configuration '" + sourceName + "' is not valid JSON at line " +
                              std::to_string(line) + ", column " + std::to_string(column) + ": " + e.what());
    }
    if (!document.is_object()) {
        throw GameConfigError("Game configuration '" + sourceName + "' should be a JSON object, not " +
                              std::string(document.type_name()) + ".");
    }
    game::GameConfigInfo info;
    ConfigReader reader(document, sourceName, missing);
    info.Visit(reader);
    return info;
}

void GameConfigComponent::InitAssetData() {
    try {
        AssetBytes asset = DataAssetSource::Read(m_ConfigAsset);
        if (!asset.ok) throw GameConfigError("Game configuration cannot be read: " + asset.error);
        std::vector<std::string> missing;
        auto info = std::make_unique<game::GameConfigInfo>(
            Parse(std::string_view(reinterpret_cast<const char*>(asset.bytes.data()), asset.bytes.size()),
                  m_ConfigAsset, &missing));
        for (const auto& name : missing) {
            fw::Log::Warning("Game configuration '{0}' has no member '{1}'; it keeps its default value.",
                             m_ConfigAsset, name);
        }
        m_GameConfigInfo = std::move(info);
        m_BattleConfigInfo = std::make_unique<game::BattleConfigInfo>();
    } catch (const GameConfigError& e) {
        fw::Log::Error("{0}", e.what());
        throw;
    }
}

} // namespace game
