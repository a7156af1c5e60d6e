#pragma once
// File access for game data. Writes are atomic: the content goes whole to "path.tmp", is flushed to
// the disk and then renamed over the old file, so a crash or a failed write never leaves a
// half-written file behind. Errors come back as a result with a message naming the path.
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

// The points of an atomic write a test can make fail.
enum class FileFault { OpenTemp, Write, Flush, Rename };

class FileSystem {
public:
    static bool Exists(const std::filesystem::path& path);
    static FileResult ReadAllBytes(const std::filesystem::path& path, std::vector<uint8_t>& out);
    static FileResult ReadAllText(const std::filesystem::path& path, std::string& out);
    // Creates missing parent folders. On failure the old file, if any, is left untouched.
    static FileResult WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static FileResult WriteAllText(const std::filesystem::path& path, std::string_view text);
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

    // Test hook: called at each fault point of a write; returning true makes that step fail.
    using FaultHook = std::function<bool(FileFault, const std::filesystem::path&)>;
    static void SetFaultHook(FaultHook hook);

private:
    static FileResult WriteAtomically(const std::filesystem::path& path, std::span<const uint8_t> bytes);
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
