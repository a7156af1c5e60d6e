/*
 * Stores an asset's name, kind and bytes and derives a kind from a path; the parsed templates
 * start null and are set later.
 */
#include "framework/resource/Asset.h"

namespace fw {

Asset::Asset(std::string name, AssetKind kind, std::vector<uint8_t> bytes)
    : m_Name(std::move(name)), m_Kind(kind), m_Bytes(std::move(bytes)) {}

AssetKind Asset::KindOf(std::string_view assetPath) {
    const size_t dot = assetPath.rfind('.');
    const size_t slash = assetPath.rfind('/');
    // A dot before the last slash belongs to a folder: in "a.mat/readme" the dot is at 1 and the
    // slash at 5, so the result is Text.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return AssetKind::Text;
    const std::string_view ext = assetPath.substr(dot);
    if (ext == ".prefab") return AssetKind::Prefab;
    if (ext == ".scene") return AssetKind::Scene;
    if (ext == ".mat") return AssetKind::Material;
    if (ext == ".ogg" || ext == ".wav" || ext == ".mp3" || ext == ".mp4") return AssetKind::Clip;
    return AssetKind::Text;
}

} // namespace fw
