#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

#include "platform/text.h"

namespace fs = std::filesystem;

namespace plat {

namespace {

std::string reason(int error) {
    return std::generic_category().message(error);
}

/// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const { return fd_; }
    /// Closes now; false (with errno set) when closing reported an error.
    bool close() {
        if (fd_ < 0) return true;
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

/// Pushes the file's data to the disk, not only to the system's cache.
bool flushToDisk(int fd) {
#ifdef __APPLE__
    if (fcntl(fd, F_FULLFSYNC) == 0) return true;  // fsync alone stops at the drive's cache
#endif
    return fsync(fd) == 0;
}

/// A save that was killed halfway leaves its temporary file beside the target. Once its
/// writer is gone, or long after it began, nothing will rename it any more.
constexpr auto kTemporaryOutlives = std::chrono::hours(1);

/// The writer's process id from a temporary file's name, "<target>.tmp-<pid>-<serial>";
/// 0 when the name is not one of the target's temporaries.
pid_t temporaryWriter(const std::string& name, const std::string& target) {
    const std::string prefix = target + ".tmp-";
    if (!name.starts_with(prefix)) return 0;
    const std::string rest = name.substr(prefix.size());
    const std::size_t dash = rest.find('-');
    const auto digits = [](std::string_view part) {
        return !part.empty() &&
               std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string::npos || dash > 9) return 0;  // no process id has more digits
    const std::string writer = rest.substr(0, dash);
    if (!digits(writer) || !digits(std::string_view(rest).substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(writer));
}

/// Removes the temporary files that earlier saves of `path` left behind. A temporary of a
/// writer that still runs is its save in progress, and stays, unless it is too old for that.
void removeStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t writer = temporaryWriter(it->path().filename().string(), name);
        if (writer <= 0 || writer == getpid()) continue;  // this run's own are its threads'
        std::error_code entryError;
        if (!it->is_regular_file(entryError)) continue;
        const bool writerGone = ::kill(writer, 0) != 0 && errno == ESRCH;
        const auto written = fs::last_write_time(it->path(), entryError);
        const bool old =
            !entryError && fs::file_time_type::clock::now() - written > kTemporaryOutlives;
        if (writerGone || old) fs::remove(it->path(), entryError);
    }
}

std::string withoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

FileKind FileType(const std::string& path) {
    if (path.empty()) return FileKind::None;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return FileKind::None;
    return fs::is_directory(status) ? FileKind::Folder : FileKind::File;
}

bool CreateDir(const std::string& path) {
    std::error_code ec;
    fs::create_directory(path, ec);
    return !ec && FileType(path) == FileKind::Folder;
}

bool CopyDir(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool RemoveTree(const std::string& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    return !ec;
}

bool RemoveFile(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(path, ec))) return false;
    fs::remove(path, ec);
    return !ec;
}

std::vector<std::string> FolderEntries(const std::string& path) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
/// True when anything has the name, a link included, whether or not it leads anywhere.
bool nameTaken(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}
}  // namespace

bool MovePath(const std::string& from, const std::string& to) {
    if (nameTaken(to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::string MoveToFreeName(const std::string& from,
                           const std::function<std::string(int)>& nameFor) {
    for (int n = 1; n <= kMostFreeNames; ++n) {
        const std::string to = nameFor(n);
        if (MovePath(from, to)) return to;
        // Any other failure would meet every name alike.
        if (!nameTaken(to)) return "";
    }
    return "";
}

std::string RealPath(const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec) return path;
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute.string() : resolved.string();
}

std::string ExtractDir(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string StripExt(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

std::string StripAll(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return StripExt(slash == std::string::npos ? path : path.substr(slash + 1));
}

std::string CurrentDir() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string() : here.string();
}

bool ChangeDir(const std::string& path) {
    std::error_code ec;
    fs::current_path(path, ec);
    return !ec;
}

std::string ReadBytes(const std::string& path) {
    const auto fail = [&](const std::string& why) {
        return ReadError("Cannot read \"" + path + "\": " + why);
    };
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) throw fail(reason(errno));
    struct stat info {};
    if (fstat(file.get(), &info) != 0) throw fail(reason(errno));
    if (S_ISDIR(info.st_mode)) throw fail("it is a folder");

    std::string bytes;
    if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::vector<char> chunk(std::size_t{64} * 1024);
    for (;;) {
        const ssize_t got = ::read(file.get(), chunk.data(), chunk.size());
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            throw fail(reason(errno));
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return bytes;
}

std::string ReadTextFile(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    const std::string_view view(bytes);
    if (view.starts_with("\xEF\xBB\xBF")) return SanitizeUtf8(view.substr(3));
    if (view.starts_with("\xFF\xFE")) return Utf16ToUtf8(view.substr(2), false);
    if (view.starts_with("\xFE\xFF")) return Utf16ToUtf8(view.substr(2), true);
    return Latin1ToUtf8(view);
}

std::string Read8BitFile(const std::string& path) {
    return Latin1ToUtf8(ReadBytes(path));
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string& error) {
    // The temporary file lies beside the target, so the rename stays on one file system
    // and replaces the target in one step.
    static std::atomic<unsigned> serial{0};
    removeStaleTemporaries(path);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(serial++);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt >= 100)) {
            error = "cannot create a temporary file beside it: " + reason(errno);
            return false;
        }
    }
    FileDescriptor file(fd);
    const auto fail = [&](const std::string& what) {
        const int code = errno;
        file.close();
        ::unlink(temp.c_str());
        error = what + ": " + reason(code);
        return false;
    };

    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        fchmod(fd, old.st_mode & 07777);  // keep the old file's permissions; best effort

    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            return fail("cannot write the temporary file");
        }
        done += static_cast<std::size_t>(put);
    }
    if (!flushToDisk(fd)) return fail("cannot flush the temporary file to disk");
    if (!file.close()) return fail("cannot close the temporary file");
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace the file");

    // Make the rename itself durable; a failure here no longer risks the data.
    const std::string folder = ExtractDir(path);
    FileDescriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC));
    if (dir.get() >= 0) fsync(dir.get());
    return true;
}

LockState HoldLock(const std::string& path, std::string& error) {
    // Only ever one, for the whole run: closing its descriptor would let it go.
    static int held = -1;
    static std::string heldPath;
    // Still ours while the name leads to the file we locked; a folder removed under the
    // game takes the name away, and a second copy could then lock a new file there.
    struct stat onDisk {};
    struct stat ours {};
    if (held >= 0 && path == heldPath && ::stat(path.c_str(), &onDisk) == 0 &&
        ::fstat(held, &ours) == 0 && onDisk.st_dev == ours.st_dev && onDisk.st_ino == ours.st_ino) {
        return LockState::Held;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = reason(errno);
        return LockState::Unavailable;
    }
    // The lock belongs to the open file, not to the process: another descriptor of the
    // file is refused it even in this process, so a test can stand in for a second copy.
    int result;
    do {
        result = flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) return LockState::HeldElsewhere;
        error = reason(why);
        return LockState::Unavailable;
    }
    if (held >= 0) ::close(held);
    held = fd;
    heldPath = path;
    return LockState::Held;
}

std::string AppFile() {
#ifdef __APPLE__
    uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string buffer(size, '\0');
    if (_NSGetExecutablePath(buffer.data(), &size) != 0) return {};
    buffer.resize(buffer.find('\0'));
    return RealPath(buffer);
#else
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : self.string();
#endif
}

std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return withoutTrailingSlashes(home);
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    return withoutTrailingSlashes(found->pw_dir);
}

}  // namespace plat
