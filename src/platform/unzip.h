#pragma once
// Unpacking zip archives that came from the network. The whole archive is checked before
// anything is written: an entry whose path could leave the target folder (absolute, with
// "..", a backslash or a drive letter), a link or other special file, an encrypted entry,
// or more entries or bytes than the limits allow refuses the archive whole.

#include <cstddef>
#include <string>

namespace plat {

struct UnzipLimits {
    int maxEntries = 512;
    std::size_t maxEntryBytes = 16u << 20;  ///< one file, unpacked
    std::size_t maxTotalBytes = 64u << 20;  ///< all files together, unpacked
};

/// True for an entry path that stays inside the folder it is unpacked into: relative,
/// "/"-separated, no empty, "." or ".." part, no backslash, colon or control character.
/// A trailing "/" (a folder entry) is allowed.
bool IsSafeEntryPath(const std::string& path);

/// Unpacks the archive into `folder`, which must not exist yet and is created. On failure
/// nothing is left at `folder`, and `error` names the archive and the reason.
bool UnzipSafely(const std::string& archive, const std::string& folder, const UnzipLimits& limits,
                 std::string& error);

}  // namespace plat
