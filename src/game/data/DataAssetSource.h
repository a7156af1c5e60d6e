#pragma once
// Where table and configuration files come from: one function from an asset path
// ("Assets/GameMain/...") to the file's bytes or an error. By default it reads through the running
// engine's asset database; tests and tools point it at a folder. The resource loader takes this seat
// when it arrives, and nothing that loads tables needs to change for it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AssetBytes {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error; // set when !ok
};

class DataAssetSource {
public:
    using Reader = std::function<AssetBytes(std::string_view assetPath)>;

    static AssetBytes Read(std::string_view assetPath);
    static void SetReader(Reader reader);
    // Back to the engine's asset database.
    static void ResetReader();
    // Reads through the running engine's asset database (the default reader).
    static AssetBytes ReadThroughEngine(std::string_view assetPath);
    // Reads "{root}/{assetPath}".
    static Reader FromDirectory(std::filesystem::path root);
    // Reads a whole file; the error names the path.
    static AssetBytes ReadFile(const std::filesystem::path& path);
};

} // namespace game
