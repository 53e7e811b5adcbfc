/*
 * Unpacks a zip archive in two passes over one open libzip handle. The first pass looks up each
 * entry, puts it through the refusal checks and collects a list while adding up the declared
 * sizes. The second creates the folder and writes the listed entries to it in blocks. Nothing is
 * created on disk before the first pass has accepted the whole archive, and a failure while
 * writing removes the folder again. Reasons travel upward as strings, empty for success, and the
 * outermost function puts the archive's path in front.
 */
#include "platform/unzip.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace plat {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
    // Discarding closes the archive without writing changes back and returns no error, which suits
    // a deleter.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// What the writing pass needs from the checking pass. The size is the declared unpacked size,
// which extract later enforces as a ceiling.
struct Entry {
    zip_uint64_t index = 0;
    std::string path;
    bool folder = false;
    std::size_t size = 0;
};

/// Why an entry may not be unpacked; empty when it may.
std::string refusal(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat,
                    const UnzipLimits& limits) {
    const std::string name = stat.name ? stat.name : "";
    if (!IsSafeEntryPath(name)) return "the entry \"" + name + "\" would leave the folder";
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
        return "the entry \"" + name + "\" is encrypted";
    }
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        // Unix archivers keep the file mode in the upper 16 bits. Attributes of 0xA1FF0000 give
        // mode 0120777 (octal), whose kind is S_IFLNK, so the entry is refused. A kind of 0 means
        // that no file type was recorded and passes.
        const auto mode = static_cast<mode_t>(attributes >> 16);
        const mode_t kind = mode & S_IFMT;
        if (kind != 0 && kind != S_IFREG && kind != S_IFDIR) {
            return "the entry \"" + name + "\" is a link or a special file";
        }
    }
    // An entry without a stated size is refused as well, because the running total and the ceiling
    // in extract both rest on that number.
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > limits.maxEntryBytes) {
        return "the entry \"" + name + "\" is too large";
    }
    return {};
}

// Every path that returns false sets the reason first; the caller looks only at the reason and
// ignores the result.
bool extract(zip_t* archive, const Entry& entry, const fs::path& target, std::string& reason) {
    std::unique_ptr<zip_file_t, EntryCloser> source(zip_fopen_index(archive, entry.index, 0));
    if (!source) {
        reason = "cannot read the entry \"" + entry.path + "\"";
        return false;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) {
        reason = "cannot write " + target.string();
        return false;
    }
    std::vector<char> buffer(std::size_t{64} * 1024);
    std::size_t written = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(source.get(), buffer.data(), buffer.size());
        if (got < 0) {
            reason = "the entry \"" + entry.path + "\" is damaged";
            return false;
        }
        if (got == 0) break;
        written += static_cast<std::size_t>(got);
        // The declared size was checked; the data itself may still claim more.
        if (written > entry.size) {
            reason = "the entry \"" + entry.path + "\" is larger than it says";
            return false;
        }
        out.write(buffer.data(), got);
    }
    // The stream buffers, so a full disk may show only when close flushes. A failed write earlier
    // in the loop also leaves the stream in error, so this one test covers both.
    out.close();
    if (!out) {
        reason = "cannot write " + target.string();
        return false;
    }
    return true;
}

}  // namespace

bool IsSafeEntryPath(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::string body = path;
    // One trailing slash is dropped so that a folder entry does not end in an empty part. "a//"
    // becomes "a/", still has an empty second part and is refused.
    if (body.back() == '/') body.pop_back();
    if (body.empty()) return false;
    // The unsigned type keeps UTF-8 bytes from 0x80 up from turning negative and being taken for
    // control characters.
    for (const unsigned char c : body) {
        if (c < ' ' || c == 0x7f || c == '\\' || c == ':') return false;
    }
    std::size_t start = 0;
    for (;;) {
        // Without a further slash, end is npos and the length is huge; substr cuts it to the rest
        // of the text. "a/../b" yields "a", then "..", and fails there.
        const std::size_t end = body.find('/', start);
        const std::string part = body.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

bool UnzipSafely(const std::string& archivePath, const std::string& folder,
                 const UnzipLimits& limits, std::string& error) {
    auto fail = [&](const std::string& reason) {
        error = archivePath + ": " + reason;
        return false;
    };
    int openError = 0;
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
    if (!archive) return fail("not a zip archive that can be read");

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > limits.maxEntries) return fail("too many entries");
    std::vector<Entry> entries;
    std::size_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) return fail("a damaged entry");
        const std::string why = refusal(archive.get(), index, stat, limits);
        if (!why.empty()) return fail(why);
        // The name is neither null nor empty here: refusal reads a null name as "", which
        // IsSafeEntryPath rejects. That makes back() valid.
        Entry entry{index, stat.name, std::string(stat.name).back() == '/',
                    static_cast<std::size_t>(stat.size)};
        total += entry.size;
        if (total > limits.maxTotalBytes) return fail("more data than a package may hold");
        entries.push_back(std::move(entry));
    }

    std::error_code ec;
    // The status is taken of a link itself and not of its target, so even a dangling link at this
    // path counts as being in the way.
    if (fs::exists(fs::symlink_status(folder, ec))) return fail(folder + " is in the way");
    if (!fs::create_directory(folder, ec)) return fail("cannot create " + folder);
    const fs::path root(folder);
    for (const Entry& entry : entries) {
        const fs::path target = root / entry.path;
        std::string reason;
        const fs::path parent = entry.folder ? target : target.parent_path();
        // The error code is tested and not the result, which is also false when the folder already
        // exists. Creating parents here lets an archive list files without separate folder
        // entries.
        fs::create_directories(parent, ec);
        if (ec) {
            reason = "cannot create " + parent.string();
        } else if (!entry.folder) {
            extract(archive.get(), entry, target, reason);
        }
        if (!reason.empty()) {
            // The folder was created by this call, so removing it whole takes away nothing that
            // was there before.
            fs::remove_all(folder, ec);
            return fail(reason);
        }
    }
    return true;
}

}  // namespace plat
