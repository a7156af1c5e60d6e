/*
 * Sends asset reads through one replaceable function shared by the whole process. Read calls the
 * current reader, which starts as the engine-backed one until SetReader swaps it. A missing engine
 * or file is reported as ok false with an error text.
 */
#include "game/data/DataAssetSource.h"

#include <fstream>
#include <iterator>

#include "engine/AssetDatabase.h"
#include "engine/Engine.h"

namespace game {

AssetBytes DataAssetSource::ReadThroughEngine(std::string_view assetPath) {
    engine::Engine* engine = engine::Engine::Current();
    if (engine == nullptr)
        return {false, {}, "asset not found: " + std::string(assetPath) + " (no engine is running)"};
    std::string error;
    auto bytes = engine->Assets().ReadBytes(assetPath, &error);
    if (!bytes) return {false, {}, std::move(error)};
    return {true, std::move(*bytes), {}};
}

namespace {

DataAssetSource::Reader& Current() {
    // Built on first use, so a reader can be set even during another file's static initialization.
    static DataAssetSource::Reader reader = DataAssetSource::ReadThroughEngine;
    return reader;
}

} // namespace

AssetBytes DataAssetSource::Read(std::string_view assetPath) {
    return Current()(assetPath);
}

void DataAssetSource::SetReader(Reader reader) {
    // Calling an empty std::function throws, so an empty reader selects the engine instead.
    Current() = reader ? std::move(reader) : Reader(ReadThroughEngine);
}

void DataAssetSource::ResetReader() {
    Current() = ReadThroughEngine;
}

DataAssetSource::Reader DataAssetSource::FromDirectory(std::filesystem::path root) {
    // The lambda owns its copy of root, so the reader can outlive the caller's path.
    return [root = std::move(root)](std::string_view assetPath) {
        return ReadFile(root / std::string(assetPath));
    };
}

AssetBytes DataAssetSource::ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {false, {}, "asset not found: " + path.string()};
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return {false, {}, "cannot read " + path.string()};
    return {true, std::move(bytes), {}};
}

} // namespace game
