#pragma once
// The content manifest: every shipped file of a compiled content folder with its length and CRC-32,
// written by the build beside the content as "{content}/manifest.json" and checked by the resource
// component in package mode as each file is read. It is a version list of the shipped files, in the
// updatable mode's format (ResourceUpdater: "versionlist/1", one {"name","length","crc32"} record per
// file, sorted by name), with internal resource version 0: shipped content has no resource version.
//
// A copy of the content that was edited on purpose gets a new manifest from `tablec manifest DIR`.
#include <cstdint>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/resource/ResourceUpdater.h"

namespace fw {

class ContentManifest {
public:
    static constexpr const char* FileName = "manifest.json";

    // The record of every regular file under "{root}/Assets", by asset name ("Assets/GameMain/..."),
    // sorted by name.
    static ResourceUpdater::VersionList Scan(const std::filesystem::path& root);
    // The manifest text of a list: the version list format with one file record per line.
    static std::string ToJson(const ResourceUpdater::VersionList& list);
    // Scans root and writes its manifest whole (never half-written); returns the number of files listed.
    // Throws std::runtime_error naming the manifest when it cannot be written.
    static size_t Write(const std::filesystem::path& root);

    // Reads "{root}/manifest.json". False when the folder has none; throws std::runtime_error naming the
    // file and what is wrong (with the byte position of a syntax error) when it cannot be used.
    bool Read(const std::filesystem::path& root);
    size_t Size() const { return m_Files.size(); }

    enum class Verdict { Match, Unlisted, Mismatch };
    // Checks the bytes read for an asset against its record. On a mismatch `why` names the asset, the
    // expected and the found length (and the CRC-32 values when only they differ).
    Verdict Check(std::string_view assetName, std::span<const uint8_t> bytes, std::string* why) const;

private:
    std::map<std::string, ResourceUpdater::ListedFile, std::less<>> m_Files;
};

} // namespace fw
