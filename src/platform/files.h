#pragma once
// Files and folders. Paths are UTF-8 strings with "/" separators.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class FileKind { None, File, Folder };

/// What a path names. Any error counts as nothing.
FileKind FileType(const std::string& path);
inline bool Exists(const std::string& path) {
    return FileType(path) != FileKind::None;
}

/// Creates one folder; its parent must exist. Returns false on failure.
bool CreateDir(const std::string& path);
/// Copies a folder tree. Returns false when anything could not be copied.
bool CopyDir(const std::string& from, const std::string& to);
/// Removes a folder tree. Returns false on failure.
bool RemoveTree(const std::string& path);
/// Removes one file. True when nothing is left at the path, also when nothing was there.
bool RemoveFile(const std::string& path);
/// Renames a file or folder; nothing may exist at `to`. Returns false on failure.
bool MovePath(const std::string& from, const std::string& to);
/// How many names MoveToFreeName tries before it gives up.
inline constexpr int kMostFreeNames = 100;
/// Renames a file or folder to the first of nameFor(1), nameFor(2), ... that nothing takes,
/// not even a dangling link, trying at most kMostFreeNames of them. The name it now has, or
/// "" when it could not be moved.
std::string MoveToFreeName(const std::string& from, const std::function<std::string(int)>& nameFor);
/// The names of the entries of a folder, sorted; none when it cannot be read.
std::vector<std::string> FolderEntries(const std::string& path);

/// The absolute form of a path; the path itself when it cannot be resolved.
std::string RealPath(const std::string& path);
/// The folder part of a path, without its trailing "/".
std::string ExtractDir(const std::string& path);
/// The file name without its folders and without its last extension.
std::string StripAll(const std::string& path);
/// The path without the extension of its file name.
std::string StripExt(const std::string& path);

std::string CurrentDir();
bool ChangeDir(const std::string& path);

/// Raised when a required file cannot be read; the message names the path and the reason.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file as UTF-8 text. A leading EF BB BF, FF FE or FE FF selects UTF-8,
/// UTF-16 LE or UTF-16 BE and is dropped; without one every byte is one character.
std::string ReadTextFile(const std::string& path);
/// The whole file, one character per byte, no byte-order-mark handling.
std::string Read8BitFile(const std::string& path);
/// The whole file as raw bytes.
std::string ReadBytes(const std::string& path);

/// Writes the bytes to a temporary file beside `path`, flushes it to disk and renames it
/// over `path`, so a failure leaves the old file as it was. On failure returns false and
/// puts the reason into `error`. Temporary files that killed saves of `path` left beside
/// it are removed first.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, std::string& error);

/// What HoldLock found.
enum class LockState {
    Held,           ///< this process holds the lock now
    HeldElsewhere,  ///< another process holds it
    Unavailable,    ///< the file could not be opened or locked
};
/// Takes the exclusive lock of the file, made empty when missing, and keeps it until the
/// process ends. The system lets it go with the process however it ends, so a file that
/// a killed process left behind locks nothing. A call for another file moves the lock
/// there once it is taken, and until then keeps the one held; so does a call for the same
/// file once that name no longer leads to the file locked (its folder was removed). `error`
/// says why when the state is Unavailable.
LockState HoldLock(const std::string& path, std::string& error);

/// The full path of the running executable.
std::string AppFile();
/// The user's home folder without a trailing "/": $HOME, else the account's entry;
/// empty when neither tells.
std::string HomeDir();

}  // namespace plat
