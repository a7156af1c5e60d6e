/*
 * Turns configuration data into name and value pairs and hands them one at a time to a store. The
 * ReadData calls check that their input is present and in range, then pass it on as text to the
 * text form of ParseData; the binary form of ParseData is called directly. Parsing uses the store
 * given as an argument, not the one the constructor keeps. Each parse stops at the first failure
 * and returns false, and the entries added before that point are not taken back.
 */
#include "game/data/CustomConfigHelper.h"

#include <exception>
#include <vector>

#include "engine/core/BinaryReader.h"
#include "engine/core/JsonText.h"
#include "framework/Log.h"
#include "framework/ResourceComponent.h"

namespace game {

CustomConfigHelper::CustomConfigHelper(fw::ResourceComponent* resourceComponent,
                                       IConfigManager* configManager) {
    // Stored before the test, so after the early return both members are null: the store pointer
    // keeps its default initializer.
    m_ResourceComponent = resourceComponent;
    if (m_ResourceComponent == nullptr) {
        fw::Log::Fatal("Resource component is invalid.");
        return;
    }
    m_ConfigManager = configManager;
    if (m_ConfigManager == nullptr) fw::Log::Fatal("Config manager is invalid.");
}

bool CustomConfigHelper::ReadData(IConfigManager& configManager, std::string_view configAssetName,
                                  const std::string* textAsset, void* userData) {
    // Only a null pointer is refused here. An empty text goes on to ParseData, whose loop never
    // runs, and counts as success.
    if (textAsset == nullptr) {
        fw::Log::Warning("Config asset '{0}' is invalid.", std::string(configAssetName));
        return false;
    }
    return ParseData(configManager, *textAsset, userData);
}

bool CustomConfigHelper::ReadData(IConfigManager& configManager, std::string_view configAssetName,
                                  std::span<const uint8_t> bytes, int startIndex, int length,
                                  void* userData) {
    (void)configAssetName;
    // The sign tests come first because a negative int cast to size_t would become a huge number.
    // Widening before the addition keeps the sum from overflowing int. With 10 bytes, start 4 and
    // length 6 pass, while length 7 gives 11 and is refused.
    if (startIndex < 0 || length < 0 ||
        static_cast<size_t>(startIndex) + static_cast<size_t>(length) > bytes.size()) {
        fw::Log::Warning("Config asset '{0}' is invalid.", std::string(configAssetName));
        return false;
    }
    // The view points into the caller's bytes without copying them, so they must stay alive until
    // ParseData returns.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()) + startIndex,
                                static_cast<size_t>(length));
    return ParseData(configManager, text, userData);
}

bool CustomConfigHelper::ParseData(IConfigManager& configManager, std::string_view configString,
                                   void* userData) {
    (void)userData;
    try {
        size_t pos = 0;
        while (pos < configString.size()) {
            size_t end = configString.find_first_of("\r\n", pos);
            if (end == std::string_view::npos) end = configString.size();
            const std::string line(configString.substr(pos, end - pos));
            // Steps over one line break, taking "\r\n" as a single one; otherwise its second half
            // would yield an empty line, which fails the column count. In "a:1\r\nb:2" end is 3
            // and the next line starts at 5. A break at the very end of the text adds no further
            // line.
            pos = end;
            if (pos < configString.size()) {
                pos += (configString[pos] == '\r' && pos + 1 < configString.size() &&
                        configString[pos + 1] == '\n')
                           ? 2
                           : 1;
            }
            // Only a '#' in the first position marks a comment; after a leading space the line is
            // parsed as an entry.
            if (!line.empty() && line.front() == '#') continue;
            std::vector<std::string> parts;
            size_t begin = 0;
            // Runs one step past the last character so that the final column is pushed too. "a:1"
            // gives "a" and "1", and "a:" gives "a" and an empty value.
            for (size_t i = 0; i <= line.size(); ++i) {
                if (i == line.size() || line[i] == ColumnSplitSeparator) {
                    parts.push_back(line.substr(begin, i - begin));
                    begin = i + 1;
                }
            }
            // A blank line has one column and a value containing ':' makes three or more, so both
            // end the parse. Passing this test also makes the two indexes below valid.
            if (static_cast<int>(parts.size()) != ColumnCount) {
                fw::Log::Warning("Can not parse config line string {0} which column count is invalid.",
                                 engine::JsonText::Quoted(line));
                return false;
            }
            if (!configManager.AddConfig(parts[0], parts[1])) {
                fw::Log::Warning("Can not add config with config name {0} which may be invalid or duplicate.",
                                 engine::JsonText::Quoted(parts[0]));
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        fw::Log::Warning("Can not parse config string with exception '{0}'.", std::string(e.what()));
        return false;
    }
}

bool CustomConfigHelper::ParseData(IConfigManager& configManager, std::span<const uint8_t> bytes,
                                   int startIndex, int length, void* userData) {
    (void)userData;
    try {
        if (startIndex < 0 || length < 0 ||
            static_cast<size_t>(startIndex) + static_cast<size_t>(length) > bytes.size()) {
            // Thrown inside the try block, so a bad range ends in the catch below as a warning and
            // false, and does not reach the caller as an exception.
            throw std::out_of_range("the byte range lies outside the data");
        }
        engine::BinaryReader reader(
            bytes.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length)));
        while (!reader.AtEnd()) {
            // Name and value are read in separate statements because C++ does not fix the order in
            // which call arguments are evaluated; reading both inside the AddConfig call could
            // swap them.
            const std::string name = reader.ReadString();
            const std::string value = reader.ReadString();
            if (!configManager.AddConfig(name, value)) {
                fw::Log::Warning("Can not add config with config name {0} which may be invalid or duplicate.",
                                 engine::JsonText::Quoted(name));
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        fw::Log::Warning("Can not parse config bytes with exception '{0}'.", std::string(e.what()));
        return false;
    }
}

void CustomConfigHelper::ReleaseDataAsset(IConfigManager&,
                                          const std::shared_ptr<const fw::Asset>& configAsset) {
    if (m_ResourceComponent == nullptr) {
        fw::Log::Warning("Resource component is invalid.");
        return;
    }
    m_ResourceComponent->UnloadAsset(configAsset);
}

} // namespace game
