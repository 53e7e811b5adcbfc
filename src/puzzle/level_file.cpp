// The level file (".lvl"): the group "level::data" of level values and "level::tiles" of
// board rows, one cell string per column. Campaign and tutorial levels are read from the
// resources; each profile writes its two levels in progress back.

#include <algorithm>

#include "datafiles/rcm.h"
#include "datafiles/split.h"
#include "frame/screen.h"
#include "platform/text.h"
#include "puzzle/level.h"
#include "puzzle/size_class.h"
#include "puzzle/tile_catalogue.h"
#include "sound/global_snd.h"

namespace {

const std::string kData = "level::data::";
const std::string kDefaultBackground = "gfx/backgrounds/background_1.jpg";

std::string rowKey(int r) {
    return "level::tiles::row" + std::to_string(r);
}

/// A number of the file, truncated toward zero.
int intOf(const TRCMFile& file, const std::string& key, int index = 0) {
    return plat::Truncate(file.getFloat(kData + key, index));
}

/// The buttons a board gets when its file does not say: by its number of rows.
int hintButtonsForRows(int rows) {
    switch (rows) {
        case 5:
        case 10:
            return 3;
        case 15:
        case 20:
            return 6;
        case 25:
            return 9;
        default:
            return 0;
    }
}

/// The scale of every level the game ships, and of a file whose scale cannot be drawn.
constexpr float kPlainScale = 1;
/// The smallest cell a scale may leave: half of the smallest cell of the size classes.
constexpr float kSmallestCell = kCellUnits.back() / 2.0f;

/// The file's scale where its board stays a board to play: cells no smaller than
/// kSmallestCell and the board no larger than the screen (or than at the plain scale, for a
/// board the screen cannot hold at all). Any other scale, or one that is no number, reads as
/// the plain one: too large a scale shows no board, a negative one fills the screen with
/// cells, and the level is written back with the scale read.
float heldScale(float scale, const TLevel& level) {
    const float largest =
        std::max(kPlainScale, std::min(kScreenWidth / level.width, kScreenHeight / level.height));
    const float smallest = std::min(kPlainScale, kSmallestCell / level.tileW);
    return scale >= smallest && scale <= largest ? scale : kPlainScale;
}

constexpr int kMaxHintButtons = 9;
// Only the first three charge flags are written; the count recharges the rest in order.
constexpr int kSavedHintFlags = 3;

}  // namespace

std::unique_ptr<TLevel> LoadLevel(const std::string& path, int flag) {
    auto level = std::make_unique<TLevel>();
    level->_Load(path, flag);
    return level;
}

bool SaveLevel(TLevel& level, const std::string& path) {
    return level._Save(path);
}

// ---- Writing ------------------------------------------------------------------------

bool TLevel::_Save(const std::string& path) {
    auto file = createRCMFile();
    _SAVE_Standard(*file);
    _SAVE_Tiles(*file);
    return file->save(path);
}

void TLevel::_SAVE_Standard(TRCMFile& file) {
    file.setFloat(kData + "scale", scale, 0);
    file.setFloat(kData + "size", size, 0);
    // A file without a position is written back with the board's size in its place.
    const bool ownPosition = myX != 0 || myY != 0;
    file.setFloat(kData + "position", ownPosition ? myX : x, 0);
    file.setFloat(kData + "position", ownPosition ? myY : y, 1);
    file.setFloat(kData + "score", score, 0);
    file.setFloat(kData + "time", time, 0);
    file.setFloat(kData + "mistakes", mistakes, 0);
    file.setFloat(kData + "maxMistakes", maxMistakes, 0);
    file.setString(kData + "background", backgroundUrl, 0);
    file.setFloat(kData + "actMusicN", actMusicN, 0);
    file.setFloat(kData + "dims", rows, 0);
    file.setFloat(kData + "dims", cols, 1);

    hintsCount = 0;
    std::array<int, kSavedHintFlags> flags{};
    for (std::size_t i = 0; i < hints.size(); ++i) {
        if (!hints[i]->loaded()) continue;
        ++hintsCount;
        if (i < flags.size()) flags[i] = 1;
    }
    for (int i = 0; i < kSavedHintFlags; ++i) {
        file.setFloat(kData + "h" + std::to_string(i + 1), flags[i], 0);
    }
    file.setFloat(kData + "hints", hintsCount, 0);
    file.setFloat(kData + "hints", maxHintsCount, 1);
    file.setFloat(kData + "tryb", tryb, 0);
    file.setFloat(kData + "modXY", modAX, 0);
    file.setFloat(kData + "modXY", modAY, 1);
}

void TLevel::_SAVE_Tiles(TRCMFile& file) const {
    if (!boardRead_) return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const std::string cell =
                tryb == kTrybFill ? tile[r][c]->getMyString() : atiles[r][c]->getMyString();
            file.setString(rowKey(r), cell, c);
        }
    }
}

// ---- Reading ------------------------------------------------------------------------

void TLevel::_Load(const std::string& path, int flag) {
    const auto file = loadRCMFile(path);
    _LOAD_Standard(*file, flag);

    const bool knownMode = tryb == kTrybFill || tryb == kTrybPicross;
    const auto sideFits = [](int n) { return n >= 1 && n <= kMaxBoardSide; };
    boardRead_ = knownMode && sideFits(rows) && sideFits(cols);
    if (boardRead_ && tryb == kTrybFill) {
        _LOAD_Tiles(*file);
        COUNT_0Tiles();
        COUNT_Colors();
        COUNT_Dims();
        scale = heldScale(scale, *this);
        COUNT_Position();
    } else if (boardRead_) {
        _LOAD_Tiles2(*file);
        COUNT_Numbers();  // the band sizes need the clue lists
        COUNT_Dims();
        scale = heldScale(scale, *this);
        COUNT_Position_Kestrava();
        COUNT_Numbers();  // again, now that the cell size is known
        COUNT_Back();
    }

    if (actMusicN == 0) {
        const int background = GetBackGroundNr();
        if (globalSnd) actMusicN = globalSnd->GetMusicNumberForBackground(background);
    }
    x = width;
    y = height;
}

void TLevel::_LOAD_Standard(const TRCMFile& file, int flag) {
    scale = file.getFloat(kData + "scale", 0);
    x = file.getFloat(kData + "position", 0);
    y = file.getFloat(kData + "position", 1);
    actMusicN = intOf(file, "actMusicN");
    myX = plat::Truncate(x);
    myY = plat::Truncate(y);
    score = intOf(file, "score");
    time = intOf(file, "time");
    backgroundUrl = file.getString(kData + "background", 0);
    if (backgroundUrl.empty()) backgroundUrl = kDefaultBackground;
    rows = intOf(file, "dims", 0);
    cols = intOf(file, "dims", 1);
    mistakes = intOf(file, "mistakes");
    if (const int allowed = intOf(file, "maxMistakes"); allowed != 0) maxMistakes = allowed;

    maxHintsCount = intOf(file, "hints", 1);
    if (maxHintsCount == 0) maxHintsCount = hintButtonsForRows(rows);
    maxHintsCount = std::clamp(maxHintsCount, 0, kMaxHintButtons);
    hintsCount = flag != 0 ? maxHintsCount : intOf(file, "hints", 0);
    hintsCount = std::clamp(hintsCount, 0, kMaxHintButtons);

    size = clampSizeClass(intOf(file, "size"));
    tryb = intOf(file, "tryb");

    std::array<int, kMaxHintButtons> flags{};
    for (int i = 0; i < kMaxHintButtons; ++i) flags[i] = intOf(file, "h" + std::to_string(i + 1));
    // A count that the saved flags do not account for charges the first buttons in order.
    if (flags[0] + flags[1] + flags[2] < hintsCount) {
        for (int i = 0; i < kMaxHintButtons; ++i) flags[i] = i < hintsCount ? 1 : 0;
    }
    modAX = file.getFloat(kData + "modXY", 0);
    modAY = file.getFloat(kData + "modXY", 1);
    hints = initHints(flags);
}

void TLevel::_LOAD_Tiles2(const TRCMFile& file) {
    tryb = kTrybPicross;
    atiles.assign(rows, std::vector<std::shared_ptr<TATile>>(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const auto parts = rozbijTekst(file.getString(rowKey(r), c), "|");
            auto cell = std::make_shared<TATile>();
            cell->r = r;
            cell->c = c;
            cell->_level = this;
            // Id 0 is an empty cell, whatever the catalogue holds.
            const int id = parts.empty() ? 0 : plat::ToInt(parts[0]);
            cell->td = id == 0 ? nullptr : getTileDataById(id);
            if (parts.size() >= 2) cell->odkryte = plat::ToInt(parts[1]) != 0;
            if (parts.size() >= 3) cell->zepsute = plat::ToInt(parts[2]) != 0;
            atiles[r][c] = std::move(cell);
        }
    }
}

void TLevel::_LOAD_Tiles(const TRCMFile& file) {
    tryb = kTrybFill;
    tile.assign(rows, std::vector<std::shared_ptr<TTile>>(cols));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto cell = std::make_shared<TTile>();
            cell->_level = this;
            cell->r = r;
            cell->c = c;
            const auto parts = rozbijTekst(file.getString(rowKey(r), c), "|");
            const auto part = [&](std::size_t i) {
                return i < parts.size() ? parts[i] : std::string();
            };
            cell->putDataFromString(part(0), part(1), part(2), part(3), part(4));
            tile[r][c] = std::move(cell);
        }
    }
}
