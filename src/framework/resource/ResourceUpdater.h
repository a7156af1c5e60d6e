#pragma once
// The updatable resource mode: brings the read-write folder ({data}/resources) up to date with a server.
//
// The server keeps, under the update prefix address, the version list "version.json" and every listed
// file under its asset name ("{prefix}/Assets/GameMain/..."). The version list is our own JSON:
//   {"format":"versionlist/1","internalResourceVersion":N,
//    "files":[{"name":"Assets/GameMain/...","length":L,"crc32":H}]}
// The list is downloaded only when its length and CRC-32 match what the version record announces, and
// is kept as "{data}/resources/version.json". A file is out of date when neither its read-write copy nor
// the shipped content has the listed length and CRC-32. Each out-of-date file is downloaded to a
// temporary name, checked against its list entry, and renamed into place; loads then prefer it.
//
// Every callback and event comes on the main thread, from Update (the resource component's loader step),
// never inside the call that started the work.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Http.h"

namespace fw {

class GameEventArgs;

class ResourceUpdater {
public:
    // A file gets this many further tries after its first failed download before it is given up.
    static constexpr int DefaultRetryCount = 3;
    static constexpr const char* VersionListName = "version.json";
    static constexpr const char* VersionListFormat = "versionlist/1";

    struct ListedFile {
        std::string name;
        int64_t length = 0;
        uint32_t crc32 = 0;
    };
    struct VersionList {
        int internalResourceVersion = 0;
        std::vector<ListedFile> files;
    };

    using VersionListSuccess =
        std::function<void(const std::string& downloadPath, const std::string& downloadUri)>;
    using VersionListFailure =
        std::function<void(const std::string& downloadUri, const std::string& errorMessage)>;
    using CheckComplete = std::function<void(int movedCount, int removedCount, int updateCount,
                                             int64_t updateTotalLength, int64_t updateTotalZipLength)>;
    // allUpdated is false when some file was given up after its retries.
    using UpdateComplete = std::function<void(bool allUpdated)>;
    using EventSink = std::function<void(GameEventArgs* args)>;

    // Where the HTTP client, the read-write folder and the shipped content come from.
    void SetHttpClient(engine::IHttpClient* http) { m_Http = http; }
    void SetFolders(std::filesystem::path readWrite, std::filesystem::path readOnly) {
        m_ReadWrite = std::move(readWrite);
        m_ReadOnly = std::move(readOnly);
    }
    const std::filesystem::path& ReadWritePath() const { return m_ReadWrite; }
    // Where the per-file events go (the event pool, queued).
    void SetEventSink(EventSink sink) { m_Events = std::move(sink); }
    void SetRetryCount(int retries) { m_RetryCount = retries < 0 ? 0 : retries; }
    int RetryCount() const { return m_RetryCount; }

    void SetUpdatePrefixUri(std::string prefix) { m_Prefix = std::move(prefix); }
    const std::string& UpdatePrefixUri() const { return m_Prefix; }
    // "{prefix}/{name}" with a single "/" between the parts.
    std::string UriOf(const std::string& name) const;

    // Whether the local version list is missing, broken or of another resource version.
    bool CheckVersionList(int latestInternalResourceVersion);
    // Downloads the version list; it must have the announced length and CRC-32 (the compressed values
    // are those of the same bytes: the server keeps no compressed copies).
    void UpdateVersionList(int versionListLength, int versionListHashCode, int versionListZipLength,
                           int versionListZipHashCode, VersionListSuccess success,
                           VersionListFailure failure);
    // Compares the list with the files; the callback comes in the next Update.
    void CheckResources(CheckComplete complete);
    // Downloads every out-of-date file found by the last check, one at a time, firing one event per try.
    void UpdateResources(UpdateComplete complete);

    // The list in use (after CheckVersionList found it current, or after UpdateVersionList).
    const std::optional<VersionList>& CurrentList() const { return m_List; }
    const std::vector<ListedFile>& PendingFiles() const { return m_ToUpdate; }
    bool IsBusy() const { return m_Request != 0 || !m_Due.empty(); }

    // Parses a version list; throws std::runtime_error naming `source` and the fault.
    static VersionList ParseVersionList(std::string_view text, const std::string& source);

    // Moves the work on: polls the request under way and runs the callbacks that fell due.
    void Update();
    // Drops the work under way without callbacks.
    void Cancel();

private:
    enum class Job { None, VersionList, File };
    bool IsCurrent(const ListedFile& file) const;
    void StartFile();
    void FinishFile(const engine::HttpResponse& response);
    void Fire(GameEventArgs* args);
    std::optional<VersionList> ReadLocalList() const;

    engine::IHttpClient* m_Http = nullptr;
    std::filesystem::path m_ReadWrite, m_ReadOnly;
    EventSink m_Events;
    int m_RetryCount = DefaultRetryCount;
    std::string m_Prefix;
    std::optional<VersionList> m_List;

    Job m_Job = Job::None;
    engine::RequestId m_Request = 0;
    int64_t m_ExpectLength = 0;
    uint32_t m_ExpectCrc = 0;
    VersionListSuccess m_ListSuccess;
    VersionListFailure m_ListFailure;

    std::vector<ListedFile> m_ToUpdate;
    size_t m_FileIndex = 0;
    int m_FileFailures = 0;
    bool m_AllUpdated = true;
    UpdateComplete m_UpdateComplete;

    std::vector<std::function<void()>> m_Due;
};

} // namespace fw
