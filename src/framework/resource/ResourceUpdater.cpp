/*
 * Brings the read-write folder to the state of a server's version list, one HTTP request at a
 * time. The usual order is CheckVersionList, UpdateVersionList if that returned true,
 * CheckResources to fill m_ToUpdate, then UpdateResources to download what was found. m_Job tells
 * Update what a finished request was for: a version list is handled there, a file goes to
 * FinishFile, which starts the next request or queues the completion. Callbacks that must not run
 * inside the starting call wait in m_Due, so the work moves on only while Update keeps being
 * called.
 */
#include "framework/resource/ResourceUpdater.h"

#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Guard.h"
#include "engine/core/JsonText.h"
#include "framework/GameEventArgs.h"
#include "framework/ReferencePool.h"
#include "framework/resource/Crc32.h"
#include "framework/resource/ResourceUpdateEvents.h"

namespace fw {

namespace {

// Gives nullopt when the file cannot be opened, which differs from the empty vector of an empty
// file.
std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes to "{path}.download", then renames it into place, so that a broken write never leaves a
// half-written file under the real name. Empty on success, else why.
std::string WriteInPlace(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return "cannot create " + path.parent_path().string() + ": " + ec.message();
    std::filesystem::path temp = path;
    temp += ".download";
    {
        // The inner block closes the stream, and so flushes it, before the file is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return "cannot write " + temp.string();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return "cannot write " + temp.string();
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        // Only the temporary file is removed; a file already under the real name stays as it was.
        std::filesystem::remove(temp, ec);
        return "cannot move the download into " + path.string();
    }
    return {};
}

// Names are later joined to the content folders, where a leading slash would replace the folder
// and ".." would climb out of it. Only a whole ".." component is refused: "a/../b" fails, "a..b/c"
// passes.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

// A transport error takes precedence over the status. Only status 200 counts as success, so 204 or
// 206 is an error too.
std::string ResponseError(const engine::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    if (response.status != 200) return "HTTP status " + std::to_string(response.status);
    return {};
}

} // namespace

// Prefixes "p" and "p/" both turn "version.json" into "p/version.json"; an empty prefix leaves the
// bare name.
std::string ResourceUpdater::UriOf(const std::string& name) const {
    if (m_Prefix.empty()) return name;
    if (m_Prefix.back() == '/') return m_Prefix + name;
    return m_Prefix + "/" + name;
}

ResourceUpdater::VersionList ResourceUpdater::ParseVersionList(std::string_view text,
                                                               const std::string& source) {
    nlohmann::json doc;
    try {
        doc = engine::JsonText::Parse(text);
    } catch (const engine::JsonTextError& e) {
        throw std::runtime_error(source + ": " + e.what());
    }
    // This always throws, so the code after each check may rely on the member having the tested
    // type and the optionals holding a value.
    auto fail = [&](const std::string& what) { throw std::runtime_error(source + ": " + what); };
    if (!doc.is_object()) fail("the version list must be a JSON object");
    if (!doc.contains("format") || doc["format"] != VersionListFormat)
        fail(std::string("member 'format' must be \"") + VersionListFormat + "\"");
    auto version = doc.contains("internalResourceVersion")
                       ? engine::JsonText::Integer(doc["internalResourceVersion"], INT32_MIN, INT32_MAX)
                       : std::nullopt;
    if (!version) fail("member 'internalResourceVersion' must be a 32-bit integer");
    if (!doc.contains("files") || !doc["files"].is_array()) fail("member 'files' must be an array");
    VersionList list;
    list.internalResourceVersion = static_cast<int>(*version);
    const auto& files = doc["files"];
    for (size_t i = 0; i < files.size(); ++i) {
        const auto& f = files[i];
        const std::string at = "files[" + std::to_string(i) + "]";
        if (!f.is_object()) fail(at + " must be an object");
        if (!f.contains("name") || !f["name"].is_string() || !SafeName(f["name"].get<std::string>()))
            fail(at + ".name must be a relative asset path");
        auto length =
            f.contains("length") ? engine::JsonText::Integer(f["length"], 0, INT64_MAX) : std::nullopt;
        if (!length) fail(at + ".length must be a non-negative integer");
        if (!f.contains("crc32") || !f["crc32"].is_number_integer()) fail(at + ".crc32 must be an integer");
        // The value may be written signed or unsigned: -1 and 4294967295 both become 0xFFFFFFFF in
        // the cast below.
        auto crc = engine::JsonText::Integer(f["crc32"], INT32_MIN, UINT32_MAX);
        if (!crc) fail(at + ".crc32 is out of range");
        list.files.push_back({f["name"].get<std::string>(), *length, static_cast<uint32_t>(*crc)});
    }
    return list;
}

std::optional<ResourceUpdater::VersionList> ResourceUpdater::ReadLocalList() const {
    const auto bytes = ReadFile(m_ReadWrite / VersionListName);
    if (!bytes) return std::nullopt;
    try {
        return ParseVersionList(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                                (m_ReadWrite / VersionListName).string());
    } catch (const std::exception&) {
        return std::nullopt; // a broken local list is simply downloaded again
    }
}

// True means the list has to be downloaded, and m_List is then left as it was. Only a local list
// of the wanted version is taken into use.
bool ResourceUpdater::CheckVersionList(int latestInternalResourceVersion) {
    auto local = ReadLocalList();
    if (!local || local->internalResourceVersion != latestInternalResourceVersion) return true;
    m_List = std::move(local);
    return false;
}

void ResourceUpdater::UpdateVersionList(int versionListLength, int versionListHashCode,
                                        int versionListZipLength, int versionListZipHashCode,
                                        VersionListSuccess success, VersionListFailure failure) {
    const std::string uri = UriOf(VersionListName);
    // Refusals are queued like other results, so the caller never sees its failure callback before
    // this call returns. The lambda holds copies because it runs after the arguments are gone.
    auto failLater = [this, uri, failure](std::string message) {
        m_Due.push_back([uri, failure, message] {
            if (failure) failure(uri, message);
        });
    };
    if (m_Http == nullptr) return failLater("there is no HTTP client");
    // Queued callbacks count as busy too: a call made right after CheckResources is refused until
    // Update has taken its callback off the queue.
    if (IsBusy() || m_Job != Job::None) return failLater("the resource updater is busy");
    if (versionListZipLength != versionListLength || versionListZipHashCode != versionListHashCode)
        return failLater(
            "the compressed version list values differ from the plain ones (no compression here)");
    m_Job = Job::VersionList;
    m_ExpectLength = versionListLength;
    // The announced CRC-32 arrives as a signed int, so values above 0x7FFFFFFF are negative here;
    // the cast restores the bits, for example -1 to 0xFFFFFFFF.
    m_ExpectCrc = static_cast<uint32_t>(versionListHashCode);
    m_ListSuccess = std::move(success);
    m_ListFailure = std::move(failure);
    engine::HttpRequest request;
    request.url = uri;
    m_Request = m_Http->Send(std::move(request));
}

bool ResourceUpdater::IsCurrent(const ListedFile& file) const {
    for (const auto& root : {m_ReadWrite, m_ReadOnly}) {
        // An unset folder is skipped, since joining it to the name would give a path relative to
        // the working directory.
        if (root.empty()) continue;
        const auto bytes = ReadFile(root / file.name);
        if (bytes && static_cast<int64_t>(bytes->size()) == file.length &&
            Crc32(bytes->data(), bytes->size()) == file.crc32)
            return true;
    }
    return false;
}

// Reads and hashes the listed files inside this call; only the callback is deferred. With no list
// in use and no readable local one, it reports nothing to update.
void ResourceUpdater::CheckResources(CheckComplete complete) {
    if (!m_List) m_List = ReadLocalList();
    m_ToUpdate.clear();
    int64_t total = 0;
    if (m_List) {
        for (const auto& file : m_List->files)
            if (!IsCurrent(file)) {
                m_ToUpdate.push_back(file);
                total += file.length;
            }
    }
    const int count = static_cast<int>(m_ToUpdate.size());
    // The figures are captured by value, so they describe this check even if m_ToUpdate changes
    // before the callback runs. Two outdated files of 100 and 50 bytes are reported as 0, 0, 2,
    // 150, 150: nothing is moved or removed, and there is no separate compressed size.
    m_Due.push_back([complete, count, total] {
        if (complete) complete(0, 0, count, total, total);
    });
}

void ResourceUpdater::UpdateResources(UpdateComplete complete) {
    m_UpdateComplete = std::move(complete);
    m_FileIndex = 0;
    m_FileFailures = 0;
    m_AllUpdated = true;
    // Nothing to download counts as fully updated; files waiting with no HTTP client give false
    // and stay in m_ToUpdate.
    if (m_ToUpdate.empty() || m_Http == nullptr) {
        const bool all = m_ToUpdate.empty();
        UpdateComplete done = std::move(m_UpdateComplete);
        m_Due.push_back([done, all] {
            if (done) done(all);
        });
        return;
    }
    m_Job = Job::File;
    StartFile();
}

// Needs m_FileIndex to be within m_ToUpdate. A retry calls this again with the index unchanged.
void ResourceUpdater::StartFile() {
    engine::HttpRequest request;
    request.url = UriOf(m_ToUpdate[m_FileIndex].name);
    m_Request = m_Http->Send(std::move(request));
}

void ResourceUpdater::FinishFile(const engine::HttpResponse& response) {
    // This refers into m_ToUpdate, so the list may be cleared only after the last use of the file.
    const ListedFile& file = m_ToUpdate[m_FileIndex];
    const std::string uri = UriOf(file.name);
    // The first failed check supplies the message and skips the rest, so the body is written only
    // after status, length and CRC-32 have all passed.
    std::string error = ResponseError(response);
    if (error.empty() && static_cast<int64_t>(response.body.size()) != file.length)
        error = "length " + std::to_string(response.body.size()) + " does not match the listed " +
                std::to_string(file.length);
    if (error.empty() && Crc32(response.body.data(), response.body.size()) != file.crc32)
        error = "CRC-32 does not match the listed value";
    const std::filesystem::path target = m_ReadWrite / file.name;
    if (error.empty()) error = WriteInPlace(target, response.body);
    bool next = true;
    if (error.empty()) {
        Fire(ResourceUpdateSuccessEvent::Create(file.name, target.string(), uri, file.length, file.length));
    } else {
        ++m_FileFailures;
        Fire(ResourceUpdateFailureEvent::Create(file.name, uri, m_FileFailures, m_RetryCount, error));
        // The failure was counted just above, so with 3 retries failures 1 to 3 repeat the file
        // and the 4th gives it up: four tries in all. Giving up one file does not stop the others;
        // it only makes the final result false.
        if (m_FileFailures <= m_RetryCount) {
            next = false;
        } else {
            m_AllUpdated = false;
        }
    }
    if (next) {
        ++m_FileIndex;
        m_FileFailures = 0;
    }
    if (m_FileIndex < m_ToUpdate.size()) {
        StartFile();
        return;
    }
    m_Job = Job::None;
    // Files that were given up are dropped here as well, so trying them again takes a new
    // CheckResources.
    m_ToUpdate.clear();
    // The completion comes one update later, so that the queued event of the last file reaches its
    // listeners before they learn that the update is over.
    UpdateComplete done = std::move(m_UpdateComplete);
    const bool all = m_AllUpdated;
    m_Due.push_back([done, all] {
        if (done) done(all);
    });
}

// Passes the arguments on to the sink, or returns them to the pool when there is none, so that an
// event without listeners is not lost to the pool.
void ResourceUpdater::Fire(GameEventArgs* args) {
    if (m_Events)
        m_Events(args);
    else
        ReferencePool::Release(args);
}

void ResourceUpdater::Update() {
    if (!m_Due.empty()) {
        // The queue is moved out before it runs, so callbacks may queue more work without changing
        // the vector being walked; what they add waits for the next Update.
        auto due = std::move(m_Due);
        m_Due.clear();
        for (auto& fn : due)
            engine::RunGuarded("ResourceUpdater", fn);
    }
    // Tested after the callbacks, because one of them may have started or cancelled a request.
    if (m_Request == 0 || m_Http == nullptr) return;
    engine::HttpResponse response;
    if (!m_Http->Poll(m_Request, response)) return;
    // Reset before the response is handled: FinishFile may store the id of the next request here,
    // which a later reset would wipe out.
    m_Request = 0;
    if (m_Job == Job::VersionList) {
        // The job and both callbacks are taken out of the members first, so a callback can start
        // the next job without its new state being overwritten.
        m_Job = Job::None;
        const std::string uri = UriOf(VersionListName);
        auto success = std::move(m_ListSuccess);
        auto failure = std::move(m_ListFailure);
        std::string error = ResponseError(response);
        if (error.empty() && static_cast<int64_t>(response.body.size()) != m_ExpectLength)
            error = "length " + std::to_string(response.body.size()) + " does not match the announced " +
                    std::to_string(m_ExpectLength);
        if (error.empty() && Crc32(response.body.data(), response.body.size()) != m_ExpectCrc)
            error = "CRC-32 does not match the announced value";
        std::optional<VersionList> list;
        // The list is parsed before it is written, so text that does not parse never replaces the
        // local file. m_List changes only once the write has succeeded; after a failure the
        // earlier list stays in use.
        if (error.empty()) {
            try {
                list = ParseVersionList(std::string_view(reinterpret_cast<const char*>(response.body.data()),
                                                         response.body.size()),
                                        uri);
            } catch (const std::exception& e) {
                error = e.what();
            }
        }
        const std::filesystem::path target = m_ReadWrite / VersionListName;
        if (error.empty()) error = WriteInPlace(target, response.body);
        if (error.empty()) {
            m_List = std::move(list);
            if (success)
                engine::RunGuarded("ResourceUpdater.UpdateVersionList",
                                   [&] { success(target.string(), uri); });
        } else if (failure) {
            engine::RunGuarded("ResourceUpdater.UpdateVersionList", [&] { failure(uri, error); });
        }
    } else if (m_Job == Job::File) {
        FinishFile(response);
    }
}

void ResourceUpdater::Cancel() {
    // The request must be cancelled while its id is still known. The list in use and files already
    // put in place are kept.
    if (m_Request != 0 && m_Http != nullptr) m_Http->Cancel(m_Request);
    m_Request = 0;
    m_Job = Job::None;
    m_Due.clear();
    m_ToUpdate.clear();
    m_ListSuccess = {};
    m_ListFailure = {};
    m_UpdateComplete = {};
}

} // namespace fw
