/*
 * Reads, writes, moves and deletes files, turning each failure into a FileResult message. The byte
 * writers funnel into WriteReplacing, which creates the parent folders, has WriteFlushedTemp build
 * the new file beside the target, lets KeepAsPrevious save the old one if asked, and then renames
 * and syncs the folder. That order matters: the target's name is touched last, so an earlier
 * failure only has a temporary file to remove. The fault hook and the write counters are
 * process-wide state held in function-local statics.
 */
#include "engine/FileSystem.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Built on first use, so a hook can be set even while other units' statics are still being
// initialised. The reference lets SetFaultHook assign in place.
FileSystem::FaultHook& Hook() {
    static FileSystem::FaultHook hook;
    return hook;
}

bool Faulted(FileFault fault, const fs::path& path) {
    auto& hook = Hook();
    // The emptiness test comes first because calling an empty std::function throws.
    return hook && hook(fault, path);
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

// Writes every byte, retrying short writes and interrupted calls.
bool WriteFully(int fd, const uint8_t* data, size_t size, int& err) {
    // A size of 0 skips the loop and succeeds, so an empty file is a valid write.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        // If 4 of 10 bytes were taken, the next call starts at offset 4 with 6 left.
        data += n;
        size -= size_t(n);
    }
    return true;
}

// A rename changes the folder, which flushing the file itself does not cover. Failures are ignored
// here because the new name is already in place by then.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

struct WriteCounts {
    // Atomic, so writes finishing on different threads do not lose counts.
    std::atomic<int> written{0};
    std::atomic<int> failed{0};
};
WriteCounts& Tally() {
    static WriteCounts counts;
    return counts;
}

} // namespace

void FileSystem::SetFaultHook(FaultHook hook) {
    Hook() = std::move(hook);
}

bool FileSystem::Exists(const fs::path& path) {
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing.
    return fs::exists(path, ec);
}

FileResult FileSystem::ReadAllBytes(const fs::path& path, std::vector<uint8_t>& out) {
    out.clear();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return FileResult::Fail(fmt::format("file not found: {}", path.string()));
    // Cleared so that a value left by an earlier call cannot be reported as the reason. If opening
    // sets none, the message falls back to EIO.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    // The system's reason (permission denied, say) tells the player what to mend.
    if (!in)
        return FileResult::Fail(
            fmt::format("cannot open {}: {}", path.string(), ErrnoText(errno ? errno : EIO)));
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        out.clear();
        return FileResult::Fail(fmt::format("cannot read {}", path.string()));
    }
    return FileResult::Ok();
}

FileResult FileSystem::ReadAllText(const fs::path& path, std::string& out) {
    std::vector<uint8_t> bytes;
    FileResult r = ReadAllBytes(path, bytes);
    // Runs on failure too: `bytes` is then empty, so `out` never keeps its earlier text.
    out.assign(bytes.begin(), bytes.end());
    return r;
}

namespace {

// Writes the bytes whole to `tmp` and flushes them; on failure `tmp` is gone.
FileResult WriteFlushedTemp(const fs::path& path, const fs::path& tmp, std::span<const uint8_t> bytes) {
    // The error number arrives by value, so it is read before unlink can overwrite errno.
    auto fail = [&](std::string_view step, int err) {
        ::unlink(tmp.c_str());
        return FileResult::Fail(
            fmt::format("cannot write {}: {} failed: {}", path.string(), step, ErrnoText(err)));
    };

    if (Faulted(FileFault::OpenTemp, path)) return fail("open", EIO);
    // O_TRUNC discards what an interrupted write may have left under this name, and O_CLOEXEC
    // keeps the descriptor out of programs the process starts.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("open", errno);

    int err = 0;
    if (Faulted(FileFault::Write, path)) {
        // A write that fails part-way: half the bytes reach the temporary file, never the target.
        int ignored = 0;
        WriteFully(fd, bytes.data(), bytes.size() / 2, ignored);
        ::close(fd);
        return fail("write", ENOSPC);
    }
    if (!WriteFully(fd, bytes.data(), bytes.size(), err)) {
        ::close(fd);
        return fail("write", err);
    }
    if (Faulted(FileFault::Flush, path)) {
        ::close(fd);
        return fail("flush", EIO);
    }
    // Must come before the caller's rename; otherwise the new name could reach the disk ahead of
    // the content. The error number is saved before close can change it.
    if (::fsync(fd) != 0) {
        err = errno;
        ::close(fd);
        return fail("flush", err);
    }
    // Some file systems report a delayed write error only at close, so its result counts as well.
    if (::close(fd) != 0) return fail("close", errno);
    return FileResult::Ok();
}

// Gives the regular file `path` the second name `previous`: a hard link made under a temporary name
// and renamed over `previous`, or a flushed copy where the folder takes no links.
FileResult KeepAsPrevious(const fs::path& path, const fs::path& previous) {
    // The temporary name sits beside `previous`, so the final rename stays within one folder. The
    // detour is needed because link refuses a name that already exists.
    fs::path tmp = previous;
    tmp += ".tmp";
    auto fail = [&](std::string_view step, int err) {
        ::unlink(tmp.c_str());
        return FileResult::Fail(fmt::format("cannot keep {} as {}: {} failed: {}", path.string(),
                                            previous.string(), step, ErrnoText(err)));
    };
    if (Faulted(FileFault::KeepPrevious, path)) return fail("link", EACCES);
    ::unlink(tmp.c_str());
    if (::link(path.c_str(), tmp.c_str()) != 0) {
        const int linkErr = errno;
        // These codes mean that a link cannot be made here, for instance across file systems
        // (EXDEV) or past the link limit (EMLINK), so a copy is made instead. Other errors end the
        // attempt.
        if (linkErr != EPERM && linkErr != EXDEV && linkErr != EOPNOTSUPP && linkErr != EMLINK)
            return fail("link", linkErr);
        std::vector<uint8_t> old;
        if (FileResult read = FileSystem::ReadAllBytes(path, old); !read) return fail("copy", EIO);
        // `previous` is passed as the target, so the error text and the fault hook see that path
        // rather than `path`.
        if (FileResult copied = WriteFlushedTemp(previous, tmp, old); !copied) return copied;
    }
    if (::rename(tmp.c_str(), previous.c_str()) != 0) return fail("rename", errno);
    // When `previous` already was this very file, the rename leaves both names in place.
    ::unlink(tmp.c_str());
    return FileResult::Ok();
}

FileResult WriteReplacing(const fs::path& path, std::span<const uint8_t> bytes, const fs::path* previous) {
    if (path.empty()) return FileResult::Fail("cannot write a file with an empty path");
    fs::path parent = path.parent_path();
    // A bare file name has no parent part; it is written to the current folder.
    if (!parent.empty()) {
        FileResult dirs = FileSystem::CreateDirectories(parent);
        if (!dirs) return dirs;
    }
    // The suffix goes after the whole name: "save.json" gives "save.json.tmp". Being in the same
    // folder, it can be renamed over the target in one step.
    fs::path tmp = path;
    tmp += ".tmp";
    if (FileResult written = WriteFlushedTemp(path, tmp, bytes); !written) return written;
    auto fail = [&](std::string_view step, int err) {
        ::unlink(tmp.c_str());
        return FileResult::Fail(
            fmt::format("cannot write {}: {} failed: {}", path.string(), step, ErrnoText(err)));
    };
    std::error_code ec;
    if (previous != nullptr && fs::is_regular_file(path, ec)) {
        if (FileResult kept = KeepAsPrevious(path, *previous); !kept) {
            ::unlink(tmp.c_str());
            return kept;
        }
    }
    if (Faulted(FileFault::Rename, path)) return fail("rename", EACCES);
    // If this fails after a copy was kept, `path` and `previous` both hold the old content.
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename", errno);
    SyncDirectory(parent);
    return FileResult::Ok();
}

} // namespace

FileSystem::WriteTally FileSystem::Writes() {
    return {Tally().written.load(), Tally().failed.load()};
}

FileResult FileSystem::WriteAllBytes(const fs::path& path, std::span<const uint8_t> bytes) {
    FileResult result = WriteReplacing(path, bytes, nullptr);
    // The conditional picks one of the two counters by reference, and the increment applies to it.
    ++(result ? Tally().written : Tally().failed);
    return result;
}

FileResult FileSystem::WriteAllBytesKeepingPrevious(const fs::path& path, std::span<const uint8_t> bytes,
                                                    const fs::path& previous) {
    FileResult result = WriteReplacing(path, bytes, &previous);
    // Failing to keep the previous file counts as a failed write too, since the new content was
    // not put in place.
    ++(result ? Tally().written : Tally().failed);
    return result;
}

FileResult FileSystem::Move(const fs::path& from, const fs::path& to) {
    auto fail = [&](std::string message) {
        return FileResult::Fail(fmt::format("cannot move {} to {}: {}", from.string(), to.string(), message));
    };
    std::error_code ec;
    // rename would silently replace an existing file, hence the check. symlink_status does not
    // follow links, so even a link to nothing counts as taken.
    if (fs::symlink_status(to, ec).type() != fs::file_type::not_found) return fail("the name is taken");
    if (Faulted(FileFault::Move, from)) return fail(ErrnoText(EACCES));
    if (::rename(from.c_str(), to.c_str()) != 0) return fail(ErrnoText(errno));
    SyncDirectory(from.parent_path());
    return FileResult::Ok();
}

bool FileSystem::IsReadableFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec) && ::access(path.c_str(), R_OK) == 0;
}

FileResult FileSystem::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAllBytes(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

FileResult FileSystem::Delete(const fs::path& path) {
    std::error_code ec;
    // Also removes an empty folder; one with content gives an error.
    fs::remove(path, ec);
    if (ec) return FileResult::Fail(fmt::format("cannot delete {}: {}", path.string(), ec.message()));
    return FileResult::Ok();
}

FileResult FileSystem::CreateDirectories(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // The error code decides, not the return value, which is false when the folder already exists.
    if (ec) return FileResult::Fail(fmt::format("cannot create folder {}: {}", path.string(), ec.message()));
    return FileResult::Ok();
}

// Only the separators change: "maps\town.json" becomes "maps/town.json", while parts such as ".."
// stay.
std::string FileSystem::RegularPath(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

} // namespace engine
