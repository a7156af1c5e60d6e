#pragma once
// File access for game data. Writes are atomic: the content goes whole to "path.tmp", is flushed to
// the disk and then renamed over the old file, so a crash or a failed write never leaves a
// half-written file behind. A write can also keep the file it replaces under a second name (the last
// good copy of a save). Errors come back as a result with a message naming the path.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct FileResult {
    bool ok = true;
    std::string error; // empty when ok
    explicit operator bool() const { return ok; }
    static FileResult Ok() { return {}; }
    static FileResult Fail(std::string message) { return {false, std::move(message)}; }
};

// The points of an atomic write a test can make fail, and the other changes a test can refuse: keeping
// the replaced file as the previous copy, and moving a file to another name.
enum class FileFault { OpenTemp, Write, Flush, Rename, KeepPrevious, Move };

class FileSystem {
public:
    static bool Exists(const std::filesystem::path& path);
    static FileResult ReadAllBytes(const std::filesystem::path& path, std::vector<uint8_t>& out);
    static FileResult ReadAllText(const std::filesystem::path& path, std::string& out);
    // Creates missing parent folders. On failure the old file, if any, is left untouched.
    static FileResult WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static FileResult WriteAllText(const std::filesystem::path& path, std::string_view text);
    // Writes as WriteAllBytes, and keeps the file it replaces as `previous`: once the new content is
    // flushed, the old file gets a second name (a hard link, or a flushed copy where the folder takes no
    // links) that is renamed over `previous`, and only then does the new file take its place. At every
    // moment `path` holds the old or the new content whole, and `previous` the old content or the one
    // before it. When `path` is not a regular file, `previous` is left as it is. On failure `path` keeps
    // its old content.
    static FileResult WriteAllBytesKeepingPrevious(const std::filesystem::path& path,
                                                   std::span<const uint8_t> bytes,
                                                   const std::filesystem::path& previous);
    // Gives a file a new name; fails, changing nothing, when the new name is taken.
    static FileResult Move(const std::filesystem::path& from, const std::filesystem::path& to);
    // True for a regular file (a link to one included) that this process may read.
    static bool IsReadableFile(const std::filesystem::path& path);
    // The writes of the process so far: those that reached their file and those that failed.
    struct WriteTally {
        int written = 0;
        int failed = 0;
    };
    static WriteTally Writes();
    // Deleting a file that does not exist succeeds.
    static FileResult Delete(const std::filesystem::path& path);
    static FileResult CreateDirectories(const std::filesystem::path& path);
    // Backslashes become "/".
    static std::string RegularPath(std::string_view path);

    // Test hook: called at each fault point of a write, before keeping a previous copy and before a
    // move; returning true makes that step fail as a folder that refuses writes would.
    using FaultHook = std::function<bool(FileFault, const std::filesystem::path&)>;
    static void SetFaultHook(FaultHook hook);
};

// Installs a fault hook for the lifetime of the object.
class ScopedFileFault {
public:
    explicit ScopedFileFault(FileSystem::FaultHook hook) { FileSystem::SetFaultHook(std::move(hook)); }
    ~ScopedFileFault() { FileSystem::SetFaultHook(nullptr); }
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;
};

} // namespace engine
