/*
 * Builds, writes and checks the list of lengths and CRC-32 values that describes a content folder.
 * Write chains Scan and ToJson and puts the text at the root, outside the scanned Assets folder,
 * so the manifest never lists itself. Read parses that file with the updater's own parser into
 * m_Files, and Check then compares bytes the caller has already read with the record found there.
 * Until Read has succeeded, Check answers Unlisted.
 */
#include "framework/resource/ContentManifest.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "framework/resource/Crc32.h"

namespace fw {

ResourceUpdater::VersionList ContentManifest::Scan(const std::filesystem::path& root) {
    ResourceUpdater::VersionList list;
    const std::filesystem::path assets = root / "Assets";
    std::error_code ec;
    // A root without an Assets folder gives an empty list, not an error.
    if (!std::filesystem::is_directory(assets, ec)) return list;
    // Stepping with an error code makes a failed listing end the loop instead of throwing here;
    // the test after the loop then reports it, so a partial list is never returned.
    for (auto it = std::filesystem::recursive_directory_iterator(assets, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::vector<uint8_t> bytes;
        if (engine::FileResult read = engine::FileSystem::ReadAllBytes(it->path(), bytes); !read)
            throw std::runtime_error(read.error);
        // The name is relative to root and uses forward slashes on each platform, because Check
        // looks it up as an exact string.
        const std::string name = std::filesystem::relative(it->path(), root).generic_string();
        list.files.push_back({name, static_cast<int64_t>(bytes.size()), Crc32(bytes.data(), bytes.size())});
    }
    if (ec) throw std::runtime_error("cannot list " + assets.string() + ": " + ec.message());
    // Directory iteration has no defined order; sorting makes equal content give equal manifest
    // text.
    std::sort(list.files.begin(), list.files.end(),
              [](const auto& a, const auto& b) { return a.name < b.name; });
    return list;
}

std::string ContentManifest::ToJson(const ResourceUpdater::VersionList& list) {
    // Doubled braces are fmt's escape for a literal brace. The version is 0 for a scanned list,
    // since Scan leaves the default.
    std::string text = fmt::format("{{\"format\":\"{}\",\"internalResourceVersion\":{},\"files\":[\n",
                                   ResourceUpdater::VersionListFormat, list.internalResourceVersion);
    for (size_t i = 0; i < list.files.size(); ++i) {
        const auto& file = list.files[i];
        text += nlohmann::json{{"name", file.name}, {"length", file.length}, {"crc32", file.crc32}}.dump();
        text += i + 1 < list.files.size() ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

size_t ContentManifest::Write(const std::filesystem::path& root) {
    const ResourceUpdater::VersionList list = Scan(root);
    if (engine::FileResult written = engine::FileSystem::WriteAllText(root / FileName, ToJson(list));
        !written)
        throw std::runtime_error(written.error);
    return list.files.size();
}

bool ContentManifest::Read(const std::filesystem::path& root) {
    // Clearing first means that a missing or unusable manifest leaves no records of an earlier
    // folder behind.
    m_Files.clear();
    const std::filesystem::path path = root / FileName;
    if (!engine::FileSystem::Exists(path)) return false;
    std::string text;
    if (engine::FileResult read = engine::FileSystem::ReadAllText(path, text); !read)
        throw std::runtime_error(read.error);
    for (auto& file : ResourceUpdater::ParseVersionList(text, path.string()).files) {
        // The key is copied out before the record is moved. If a name is listed twice, the later
        // record wins.
        std::string name = file.name;
        m_Files.insert_or_assign(std::move(name), std::move(file));
    }
    return true;
}

ContentManifest::Verdict ContentManifest::Check(std::string_view assetName, std::span<const uint8_t> bytes,
                                                std::string* why) const {
    auto it = m_Files.find(assetName);
    if (it == m_Files.end()) return Verdict::Unlisted;
    const ResourceUpdater::ListedFile& listed = it->second;
    const auto length = static_cast<int64_t>(bytes.size());
    std::string fault;
    // The CRC-32 is computed only when the lengths agree, so a truncated file is reported by its
    // length alone.
    if (length != listed.length) {
        fault = fmt::format("{} does not match the content manifest: expected {} bytes, found {}", assetName,
                            listed.length, length);
    } else if (const uint32_t crc = Crc32(bytes.data(), bytes.size()); crc != listed.crc32) {
        fault = fmt::format("{} does not match the content manifest: expected {} bytes with CRC-32 {:08x}, "
                            "found {} bytes with CRC-32 {:08x}",
                            assetName, listed.length, listed.crc32, length, crc);
    } else {
        return Verdict::Match;
    }
    // A caller that needs just the verdict may pass null; for Match and Unlisted the string is
    // left untouched.
    if (why != nullptr) *why = std::move(fault);
    return Verdict::Mismatch;
}

} // namespace fw
