// Seeding the player's launcher package from the resources and reading "launcher.dat".
//
// launcher.dat is Latin-1 text, read line by line; tags and keys compare exactly. It opens
// with "<HEADER>", then "HEADERVARS|n" and n - 1 header lines (ICONVARS, BANERVARS,
// ALTBANERVARS: the line count of each kind of block, below 0 when not read; VERSION).
// The body holds "<ICON>", "<BANER>" and "<ALTBANER>" blocks of exactly that many
// "KEY|value" lines; every other line is skipped. A package can come from the network, so
// a picture's name may lead into the package's folders but never out of them, and
// pictures, counts and the file itself have size limits.

#include <span>
#include <stdexcept>

#include "frame/folders.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "promo/launcher.h"

namespace {

constexpr int kDefaultIconsSize = 100;
constexpr int kDefaultIconsInRow = 5;
constexpr int kCentreX = 512;
constexpr int kDefaultIconsY = 90;
constexpr int kDefaultIconsSpace = 50;
constexpr int kArrowGap = 5;  // between the row's edge and an arrow
constexpr int kButtonsY = 500;
constexpr int kBanerY = 670;
constexpr int kFullRow = 5;  // a row of fewer icons is centred

constexpr std::size_t kMaxFileBytes = std::size_t{256} * 1024;
constexpr std::size_t kMaxPictureBytes = std::size_t{2} * 1024 * 1024;
constexpr int kMaxPictureSide = 2048;
constexpr std::size_t kMaxIcons = 60;  // further icons are read and dropped

/// The first failed check: its message ends the reading.
struct LoaderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The lines of launcher.dat: a line ends at a line feed, a NUL byte or the end; carriage
/// returns are dropped; each byte is one Latin-1 character.
class PackageLines {
public:
    explicit PackageLines(const std::string& bytes) {
        std::string line;
        for (const char c : bytes) {
            if (c == '\n' || c == '\0') {
                lines.push_back(plat::Latin1ToUtf8(line));
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        if (!line.empty()) lines.push_back(plat::Latin1ToUtf8(line));
    }
    bool atEnd() const { return next >= lines.size(); }
    /// The next line; an empty one past the end.
    std::string read() { return atEnd() ? std::string() : lines[next++]; }

private:
    std::vector<std::string> lines;
    std::size_t next = 0;
};

/// A key line split at its one "|"; false when it holds none or more than one.
bool splitKeyLine(const std::string& line, std::string& key, std::string& value) {
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos || line.find('|', bar + 1) != std::string::npos) return false;
    key = line.substr(0, bar);
    value = line.substr(bar + 1);
    return true;
}

/// A value counts as an integer when it converts to one other than 0, or is "0" itself.
bool isInteger(const std::string& value) {
    return plat::ToInt(value) != 0 || value == "0";
}

std::uint32_t bigEndian(std::span<const unsigned char> bytes) {
    std::uint32_t value = 0;
    for (const unsigned char b : bytes) value = (value << 8) | b;
    return value;
}

/// Width and height from a PNG's header or a JPEG's frame marker, without decoding.
bool pictureSize(const std::string& bytes, std::uint32_t& width, std::uint32_t& height) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::span<const unsigned char> all(data, bytes.size());
    if (all.size() >= 24 && bigEndian(all.subspan(0, 4)) == 0x89504e47) {
        width = bigEndian(all.subspan(16, 4));
        height = bigEndian(all.subspan(20, 4));
        return true;
    }
    if (all.size() < 4 || all[0] != 0xff || all[1] != 0xd8) return false;
    std::size_t at = 2;
    while (at + 9 < all.size()) {
        if (all[at] != 0xff) return false;
        const unsigned char marker = all[at + 1];
        const std::size_t length = bigEndian(all.subspan(at + 2, 2));
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            height = bigEndian(all.subspan(at + 5, 2));
            width = bigEndian(all.subspan(at + 7, 2));
            return true;
        }
        at += 2 + length;
    }
    return false;
}

/// False for a picture name that leads out of the package folder: an absolute name, a
/// ".." step, or a drive or scheme prefix ("C:", "file:"). Either slash separates.
bool staysInPackage(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t end = name.find_first_of("/\\", start);
        const std::string step = name.substr(start, end - start);
        if (step == ".." || (first && step.find(':') != std::string::npos)) return false;
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

/// A picture of the package: a file inside the package folder, a PNG or JPEG of a bounded
/// size. Null when it is anything else or does not load.
plat::ImagePtr loadPackagePicture(const std::string& folder, const std::string& name) {
    if (!staysInPackage(name)) return nullptr;
    const std::string path = folder + name;
    if (plat::FileType(path) != plat::FileKind::File) return nullptr;
    std::string bytes;
    try {
        bytes = plat::ReadBytes(path);
    } catch (const plat::ReadError&) {
        return nullptr;
    }
    std::uint32_t width = 0, height = 0;
    if (bytes.size() > kMaxPictureBytes || !pictureSize(bytes, width, height) ||
        width > kMaxPictureSide || height > kMaxPictureSide) {
        return nullptr;
    }
    return plat::LoadImage(path);
}

/// Reads one package into the launcher; raises LoaderError at the first failed check.
class PackageReader {
public:
    PackageReader(TLauncher& launcher, const std::string& root)
        : l(launcher), folder(root + "/launcher/package/") {}

    void read() {
        std::string bytes;
        const std::string path = folder + "launcher.dat";
        if (plat::FileType(path) != plat::FileKind::File) throw LoaderError("loader error1");
        try {
            bytes = plat::ReadBytes(path);
        } catch (const plat::ReadError&) {
            throw LoaderError("loader error1");
        }
        if (bytes.size() > kMaxFileBytes) throw LoaderError("loader error1");
        PackageLines lines(bytes);
        readHeader(lines);
        readBody(lines);
    }

private:
    void readHeader(PackageLines& lines) {
        if (lines.read() != "<HEADER>") throw LoaderError("loader error2");
        std::string key, value;
        if (!splitKeyLine(lines.read(), key, value)) throw LoaderError("loader error3");
        if (key != "HEADERVARS" || plat::ToInt(value) == 0) throw LoaderError("loder error4");
        const int count = plat::ToInt(value);
        // A count past the end of the file reads empty lines, the first of which fails.
        for (int i = 1; i < count; ++i) {
            if (!splitKeyLine(lines.read(), key, value)) throw LoaderError("loader error5");
            if (key == "ICONVARS") iconLines = integer(value, "loader error6");
            if (key == "BANERVARS") banerLines = integer(value, "loader error7");
            if (key == "ALTBANERVARS") altBanerLines = integer(value, "loader error8");
            if (key == "VERSION") l.version = integer(value, "loader error9");
        }
        if (l.version == -1) throw LoaderError("loader error10");
    }

    static int integer(const std::string& value, const char* error) {
        if (!isInteger(value)) throw LoaderError(error);
        return plat::ToInt(value);
    }

    void readBody(PackageLines& lines) {
        bool ownBanerDropped = false;
        while (!lines.atEnd()) {
            const std::string line = lines.read();
            if (line == "<ICON>" && iconLines >= 0) {
                readIcon(lines);
            } else if (line == "<BANER>" && banerLines >= 0) {
                if (!readBaner(lines)) ownBanerDropped = true;
            } else if (line == "<ALTBANER>" && altBanerLines >= 0 && ownBanerDropped) {
                readAltBaner(lines);
            }
        }
    }

    struct Block {
        std::string appId;
        std::string url;
        plat::ImagePtr gfx;
        std::string showIfBuy = "0";
    };

    /// The block's lines; "GFX" loads its picture at once, as the line is read.
    Block readBlock(PackageLines& lines, int count, const char* separatorError,
                    bool loadPicture = true, const char* showIfBuyError = nullptr) {
        Block block;
        std::string key, value;
        for (int i = 0; i < count; ++i) {
            if (!splitKeyLine(lines.read(), key, value)) throw LoaderError(separatorError);
            if (key == "APPID") block.appId = value;
            if (key == "URL") block.url = value;
            if (key == "GFX") block.gfx = loadPicture ? loadPackagePicture(folder, value) : nullptr;
            if (key == "SHOWIFBUY") {
                // Checked as the line is read, before the lines after it.
                if (showIfBuyError && !isInteger(value)) throw LoaderError(showIfBuyError);
                block.showIfBuy = value;
            }
        }
        return block;
    }

    void readIcon(PackageLines& lines) {
        const bool room = l.icons.size() < kMaxIcons;
        Block block = readBlock(lines, iconLines, "loader error11", room);
        if (!room) return;
        if (!block.gfx) throw LoaderError("loader error12");
        auto icon = std::make_unique<TLauncherIcon>();
        icon->appId = block.appId;
        icon->url = plat::ReplaceAll(block.url, "$UTMSOURCE$", l.appId);
        icon->gfx = block.gfx;
        const int halfW = plat::ImageWidth(icon->gfx) / 2;
        plat::SetImageHandle(icon->gfx, static_cast<float>(halfW), 0);
        icon->nr = static_cast<int>(l.icons.size());
        if (icon->appId != l.appId) l.icons.push_back(std::move(icon));
    }

    /// False when the banner is this game's own and not to be shown.
    bool readBaner(PackageLines& lines) {
        Block block = readBlock(lines, banerLines, "loader error13", true, "loader error14");
        if (!block.gfx) throw LoaderError("loader error15");
        if (block.appId == l.appId && plat::ToInt(block.showIfBuy) == 0) return false;
        placeBaner(block);
        return true;
    }

    void readAltBaner(PackageLines& lines) {
        Block block = readBlock(lines, altBanerLines, "loader error16");
        if (!block.gfx) throw LoaderError("loader error17");
        placeBaner(block);
    }

    void placeBaner(Block& block) {
        auto baner = std::make_unique<TLauncherBaner>();
        baner->appId = block.appId;
        baner->url = block.url;
        baner->gfx = block.gfx;
        plat::MidHandleImage(baner->gfx);
        baner->x = kCentreX;
        baner->y = kBanerY;
        l.baner = std::move(baner);
    }

    TLauncher& l;
    std::string folder;
    int iconLines = -1;
    int banerLines = -1;
    int altBanerLines = -1;
};

}  // namespace

void TLauncher::CheckPackage() {
    if (plat::Exists(packageFolder())) return;  // never refreshed, even when empty
    plat::CreateDir(preferencesLocation + "/launcher");
    plat::CreateDir(packageFolder());
    plat::CopyDir(bDir + "gfx/launcher/package", packageFolder());
}

void TLauncher::Setup() {
    std::string root = preferencesLocation;
    if (plat::Exists(bDir + "localLauncher.txt")) {
        root = bDir + "gfx";
        plat::Print("Local launcher");
    }
    version = -1;
    iconsSize = kDefaultIconsSize;
    iconsInRow = kDefaultIconsInRow;
    iconsX = kCentreX;
    iconsY = kDefaultIconsY;
    iconsSpace = kDefaultIconsSpace;
    icons.clear();

    const int halfRow = (iconsInRow * (iconsSize + iconsSpace)) / 2;
    const int arrowY = iconsY + iconsSize / 2;
    bLeft = TLauncherButton::Create(1, bDir + "gfx/launcher/left.png", iconsX - halfRow - kArrowGap,
                                    arrowY);
    const int leftHalfW = plat::ImageWidth(bLeft->gfx) / 2;
    bLeft->x -= static_cast<float>(leftHalfW);
    bRight = TLauncherButton::Create(1, bDir + "gfx/launcher/right.png",
                                     iconsX + halfRow + kArrowGap, arrowY);
    const int rightHalfW = plat::ImageWidth(bRight->gfx) / 2;
    bRight->x += static_cast<float>(rightHalfW);
    bPlay = TLauncherButton::Create(1, bDir + "gfx/launcher/play.png", kCentreX, kButtonsY);
    bBack = TLauncherButton::Create(1, bDir + "gfx/launcher/back.png", kCentreX, kButtonsY);
    background = plat::LoadImage(bDir + "gfx/launcher/background.jpg", plat::kMipmappedImage);
    moreGames = plat::LoadImage(bDir + "gfx/launcher/moreGames.png");

    loading = true;
    try {
        // The screen cannot be drawn without its own pictures: as bad as a broken package.
        if (!bLeft->gfx || !bRight->gfx || !bPlay->gfx || !bBack->gfx || !background ||
            !moreGames) {
            throw LoaderError("launcher images missing in " + bDir + "gfx/launcher");
        }
        PackageReader(*this, root).read();
        const int n = static_cast<int>(icons.size());
        if (n > 0 && n < kFullRow) {
            iconsX =
                kCentreX + ((kFullRow - n) * iconsSize) / 2 + ((kFullRow - n) * iconsSpace) / 2;
        }
    } catch (const LoaderError& error) {
        failure = error.what();
        plat::Print(failure);
        version = 0;
        corrupted = true;
    }
    loading = false;
}

void TLauncher::Prepare() {
    tx = 0;
    dTx = 0;
    fade = 1;
    dFade = 0;
}
