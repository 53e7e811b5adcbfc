// The profile's save folder: myDocsFolder + "/Profiles/" + GetId(), holding "/profile.dat"
// (the fields, the progress records and the pending tips) and a level file for each mode
// with a level in progress, "/levelPicross.lvl" and "/levelFill.lvl".
//
// A player's progress is the one thing here that cannot be replaced, so reading forgives
// what an old or damaged folder brings: a position that names no level goes back to the
// campaign's first level and the map, a level in progress that cannot be played is loaded
// afresh, and the records always stay: every record the file holds is read, whatever its
// count says. A count larger than that is held to what the campaign can fill, so that a
// damaged one can neither hold up the start nor swell the file written back.
//
// A save writes the level files before "/profile.dat", so a save cut short between them
// leaves a board beside the position of the save before. Nothing in the two files says
// whether they belong together (a pair written by hand or by an earlier version has no
// mark either); a level that the game screen would take up is therefore compared with the
// current level's own file, and a board of another level is moved aside, not lost. Only the
// save that would write over it moves it: the manager also reads folders that it then
// leaves off the list, and those stay as they were.

#include <algorithm>
#include <charconv>
#include <set>

#include "campaign/level_manager.h"
#include "datafiles/rcm.h"
#include "frame/folders.h"
#include "frame/screen_ids.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "puzzle/level.h"

namespace {

const std::string kData = "profile::data::";
const std::string kPicrossLevelFile = "/levelPicross.lvl";
const std::string kFillLevelFile = "/levelFill.lvl";
const std::string kNormalRules = "NORMAL";

/// What a count bounds without a campaign to measure it by (the stage lists not read).
constexpr int kMostEntries = 10000;

/// A count of the file, held between 0 and `most`.
int countAt(const TRCMFile& file, const std::string& key, int most) {
    return std::clamp(file.getInt(key), 0, most);
}

/// The group at a key path such as "profile::stagesPicross::", or null.
const TRCMGroup* groupAt(const TRCMFile& file, const std::string& keyPath) {
    std::vector<std::string> parts;
    for (std::size_t from = 0; from < keyPath.size();) {
        const std::size_t end = keyPath.find("::", from);
        const std::size_t stop = end == std::string::npos ? keyPath.size() : end;
        if (stop > from) parts.push_back(keyPath.substr(from, stop - from));
        from = stop + 2;
    }
    parts.emplace_back();  // the place of an entry's name, which the lookup skips
    return file.getGroup(parts);
}

/// The numbers n of the group's sub-groups, or of its entries, named `prefix` + n, in
/// increasing order and each once: the records that the file really holds. No count can
/// drop them, whatever the count or this run's stage lists say (they may be missing, or
/// shorter than when it was saved).
std::vector<int> recordsIn(const TRCMGroup* group, const std::string& prefix, bool groups) {
    std::vector<int> numbers;
    if (!group) return numbers;
    const auto take = [&](const std::string& id) {
        if (id.size() <= prefix.size() ||
            plat::UpperCase(id.substr(0, prefix.size())) != plat::UpperCase(prefix)) {
            return;
        }
        const char* digits = id.data() + prefix.size();
        const char* end = id.data() + id.size();
        int n = 0;
        const auto [stop, error] = std::from_chars(digits, end, n);
        // "stage01" is no record: the reader asks for "stage1".
        if (error == std::errc() && stop == end && n >= 1 && *digits != '0') numbers.push_back(n);
    };
    if (groups) {
        for (const auto& each : group->_listaGrup) take(each->_id);
    } else {
        for (const auto& each : group->_listaWpisow) take(each->_id);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    if (numbers.size() > static_cast<std::size_t>(kMostEntries)) numbers.resize(kMostEntries);
    return numbers;
}

/// The most stage records a mode can hold: one for its tutorial and one per stage.
int mostStageRecords(int tryb) {
    const auto* stages = levelManager ? levelManager->campaign(tryb) : nullptr;
    return stages ? static_cast<int>(stages->size()) + 1 : kMostEntries;
}

/// True when both levels have a board of the same kind and size whose cells hold the same
/// puzzle: the same picture fragments (Picross), the same solution colours and clues
/// (Fill). What the player did to either is not compared.
bool sameBoard(const TLevel& a, const TLevel& b) {
    if (!a.hasBoard() || !b.hasBoard()) return false;
    if (a.tryb != b.tryb || a.rows != b.rows || a.cols != b.cols) return false;
    for (int r = 0; r < a.rows; ++r) {
        for (int c = 0; c < a.cols; ++c) {
            if (a.tryb == kTrybPicross) {
                if (a.atiles[r][c]->td != b.atiles[r][c]->td) return false;
                continue;
            }
            const TTile &x = *a.tile[r][c], &y = *b.tile[r][c];
            if (x.color != y.color || x.number != y.number || x.count != y.count) return false;
        }
    }
    return true;
}

/// Moves the level file to a free name beside it, "levelPicross-set-aside.lvl", then
/// "-set-aside-2" and on, so that no board set aside earlier is replaced. The new name, or
/// "" when it could not be moved.
std::string setAside(const std::string& levelFile) {
    const std::string stem = plat::StripExt(levelFile) + "-set-aside";
    return plat::MoveToFreeName(
        levelFile, [&](int n) { return stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".lvl"; });
}

int numberAt(const TRCMFile& file, const std::string& key, int index) {
    return plat::Truncate(file.getFloat(key, index));
}

void setNumber(TRCMFile& file, const std::string& key, int value, int index = 0) {
    file.setFloat(key, static_cast<float>(value), index);
}

/// Tells the player on screen that some progress is not kept, and where to look. Once a
/// run for each message: the console has it at every save.
void tellPlayer(const std::string& text) {
    static std::set<std::string> told;
    if (told.insert(text).second) plat::Notify(text);
}

/// True when the level can be played as the mode's level in progress.
bool usableFor(const TLevel& level, int tryb) {
    return level.hasBoard() && level.tryb == tryb;
}

}  // namespace

// ---- Writing ------------------------------------------------------------------------

bool TProfile::Save() {
    const std::string id = GetId();
    if (id.empty()) {
        // Its files would land among the profile folders.
        plat::Print("Profile without a name not saved");
        return false;
    }
    const std::string folder = myDocsFolder + "/Profiles/" + id;
    if (id == keepOutOf) {
        if (plat::Exists(folder)) {
            plat::Print("Profile " + name + " not saved: " + folder +
                        " holds the progress of a profile off the list");
            tellPlayer("The progress of " + name + " cannot be saved: the folder\n" + folder +
                       "\nholds the progress of another player and could not be moved aside.\n" +
                       "Move that folder away, or rename " + name +
                       ". Until then the game goes on, but this progress is not kept.");
            return false;
        }
        keepOutOf.clear();  // moved away since
    }
    MakeFolders(folder);  // also when the save folders were removed while the game ran
    MakeFolders(plat::ExtractDir(RunningLockFile()));
    KeepRunningLock();

    auto file = createRCMFile();
    _Save_Data(*file);
    _Save_Stages(*file, "profile::stagesPicross::", stagesPicross);
    _Save_Stages(*file, "profile::stagesFill::", stagesFill);
    _Save_Tutorial(*file);
    _setAsideStale(folder);
    // The levels first: the profile file that names them follows. A save cut short between
    // them leaves the board of another position beside the file, which reading tells apart.
    const std::vector<std::string> leftOut = _Save_Level(folder);
    if (!file->save(folder + "/profile.dat")) return false;  // the old pair stays
    savedIn = id;

    // The progress is written without a level that failed, which starts afresh when read:
    // an older board in its place must not go with the new position. Whatever else stands
    // there (a folder) reads as no board.
    for (const std::string& path : leftOut) {
        const bool olderBoard = plat::FileType(path) == plat::FileKind::File;
        plat::Print("Profile " + name + " saved without its level in progress, " + path +
                    (olderBoard && !plat::RemoveFile(path)
                         ? ", whose older board could not be removed"
                         : "; the level starts afresh when read"));
    }

    // A level file of a mode with no level in progress is stale: a later profile of the
    // same name, or this one after a finished campaign, must not find it.
    for (const auto& [level, levelFile] : {std::pair{levelPicross.get(), kPicrossLevelFile},
                                           std::pair{levelFill.get(), kFillLevelFile}}) {
        if (!level && !_isStale(folder + levelFile)) plat::RemoveFile(folder + levelFile);
    }
    return true;
}

void TProfile::_setAsideStale(const std::string& folder) {
    std::erase_if(staleLevelFiles, [&](const std::string& levelFile) {
        if (plat::ExtractDir(levelFile) != folder) return false;  // not in this save's way
        if (!plat::Exists(levelFile)) return true;
        const std::string kept = setAside(levelFile);
        if (kept.empty()) {
            plat::Print("Level file " + levelFile +
                        " holds another board and could not be set aside; it is kept, and "
                        "the level in progress is not saved over it");
            tellPlayer("The level in progress of " + name + " cannot be saved: the file\n" +
                       levelFile + "\nholds another board, and no free name is left beside it " +
                       "to set it aside.\nLook at the folder " + folder +
                       ". Until then the game goes on, but that level starts afresh.");
            return false;
        }
        plat::Print("Level file " + levelFile + " holds another board; set aside as " + kept);
        return true;
    });
}

bool TProfile::_isStale(const std::string& levelFile) const {
    return std::find(staleLevelFiles.begin(), staleLevelFiles.end(), levelFile) !=
           staleLevelFiles.end();
}

void TProfile::_Save_Data(TRCMFile& file) const {
    file.setString(kData + "name", name, 0);
    setNumber(file, kData + "tryb", tryb);
    file.setString(kData + "gameType", gameType, 0);
    setNumber(file, kData + "actLevelId_Picross", actLevelId_Picross);
    setNumber(file, kData + "actStageId_Picross", actStageId_Picross);
    setNumber(file, kData + "actLevelId_Fill", actLevelId_Fill);
    setNumber(file, kData + "actStageId_Fill", actStageId_Fill);
    setNumber(file, kData + "trybPicrossEnd", trybPicrossEnd);
    setNumber(file, kData + "trybFillEnd", trybFillEnd);
    file.setString(kData + "screenPicross", screenPicross, 0);
    file.setString(kData + "screenFill", screenFill, 0);
    // Written with a capital P, as it always was; keys compare without case, so it is the
    // entry "music" of the same group.
    setNumber(file, "Profile::data::music", CurrMusic);
    setNumber(file, kData + "tool", tool);
}

void TProfile::_Save_Stages(TRCMFile& file, const std::string& group,
                            const std::vector<TProfileStage>& stages) const {
    setNumber(file, group + "i", static_cast<int>(stages.size()));
    // Records are numbered by their place in the list, not by their ids.
    for (std::size_t n = 0; n < stages.size(); ++n) {
        const TProfileStage& stage = stages[n];
        const std::string key = group + "stage" + std::to_string(n + 1) + "::";
        setNumber(file, key + "id", stage.id);
        setNumber(file, key + "played", stage.played);
        setNumber(file, key + "unlocked", stage.unlocked);
        setNumber(file, key + "levels", static_cast<int>(stage.levels.size()));
        setNumber(file, key + "unlockShow", stage.unlockShowed);
        setNumber(file, key + "storyRead", stage.storyRead);
        for (std::size_t m = 0; m < stage.levels.size(); ++m) {
            const TProfileLevel& level = stage.levels[m];
            const std::string levelKey = key + "level" + std::to_string(m + 1);
            setNumber(file, levelKey, level.id, 0);
            setNumber(file, levelKey, level.played, 1);
            setNumber(file, levelKey, level.unlocked, 2);
        }
    }
}

void TProfile::_Save_Tutorial(TRCMFile& file) const {
    setNumber(file, "profile::tutorial::i", static_cast<int>(lekcjeTutoriala.size()));
    for (std::size_t n = 0; n < lekcjeTutoriala.size(); ++n) {
        file.setString("profile::tutorial::tip" + std::to_string(n + 1), lekcjeTutoriala[n], 0);
    }
}

std::vector<std::string> TProfile::_Save_Level(const std::string& folder) const {
    std::vector<std::string> failed;
    for (const auto& [level, levelFile] : {std::pair{levelPicross.get(), kPicrossLevelFile},
                                           std::pair{levelFill.get(), kFillLevelFile}}) {
        const std::string path = folder + levelFile;
        if (level && !_isStale(path) && !SaveLevel(*level, path)) failed.push_back(path);
    }
    return failed;
}

// ---- Reading ------------------------------------------------------------------------

std::unique_ptr<TProfile> loadProfile(const std::string& path) {
    auto profile = std::make_unique<TProfile>();
    profile->Load(path);
    return profile;
}

void TProfile::Load(const std::string& path) {
    const auto file = loadRCMFile(path);
    _Load_Data(*file);
    // A file without a name is no profile (the manager leaves it off its list): its
    // levels and position are not looked at, nor mended with messages about them.
    if (name.empty()) return;
    const std::string folder = plat::ExtractDir(path);
    savedIn = folder.substr(folder.rfind('/') + 1);  // the whole of it without a "/"
    stagesPicross = _Load_Stages(*file, "profile::stagesPicross::", kTrybPicross);
    stagesFill = _Load_Stages(*file, "profile::stagesFill::", kTrybFill);
    // The tips before the levels.
    _Load_Tutorial(*file);
    _Load_Levels(folder);
    _mendMode(kTrybPicross, path);
    _mendMode(kTrybFill, path);
}

void TProfile::_Load_Data(const TRCMFile& file) {
    // A missing key reads as 0 or empty, which replaces the default.
    name = file.getString(kData + "name", 0);
    tryb = file.getInt(kData + "tryb");
    gameType = file.getString(kData + "gameType", 0);
    // Files without it come from before there was another variant.
    if (gameType.empty()) gameType = kNormalRules;
    actLevelId_Picross = file.getInt(kData + "actLevelId_Picross");
    actStageId_Picross = file.getInt(kData + "actStageId_Picross");
    actLevelId_Fill = file.getInt(kData + "actLevelId_Fill");
    actStageId_Fill = file.getInt(kData + "actStageId_Fill");
    trybPicrossEnd = file.getInt(kData + "trybPicrossEnd") != 0;
    trybFillEnd = file.getInt(kData + "trybFillEnd") != 0;
    screenPicross = file.getString(kData + "screenPicross", 0);
    screenFill = file.getString(kData + "screenFill", 0);
    tool = file.getInt(kData + "tool");
    CurrMusic = file.getInt("Profile::data::music");
}

std::vector<TProfileStage> TProfile::_Load_Stages(const TRCMFile& file, const std::string& group,
                                                  int tryb) {
    std::vector<TProfileStage> stages;
    const std::vector<int> held = recordsIn(groupAt(file, group), "stage", true);
    // A count larger than the records held makes records of id 0 up to what the campaign
    // can fill; a count smaller, negative or missing drops none of those held beyond it.
    const int count =
        countAt(file, group + "i", std::max(mostStageRecords(tryb), static_cast<int>(held.size())));
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n) numbers.push_back(n);
    for (int n : held) {
        if (n > count) numbers.push_back(n);
    }
    for (int n : numbers) {
        const std::string key = group + "stage" + std::to_string(n) + "::";
        TProfileStage& stage = stages.emplace_back();
        stage.id = file.getInt(key + "id");
        stage.played = file.getInt(key + "played") != 0;
        stage.unlocked = file.getInt(key + "unlocked") != 0;
        stage.unlockShowed = file.getInt(key + "unlockShow") != 0;
        stage.storyRead = file.getInt(key + "storyRead") != 0;
        // The level entries the record holds, whatever its count says: a record made up
        // for a level would stand for no level, and the stage would never count as done.
        for (int m : recordsIn(groupAt(file, key), "level", false)) {
            const std::string levelKey = key + "level" + std::to_string(m);
            TProfileLevel level;
            level.id = numberAt(file, levelKey, 0);
            level.played = numberAt(file, levelKey, 1) != 0;
            level.unlocked = numberAt(file, levelKey, 2) != 0;
            // No level has an id below 1, and a second record of an id is reached by no
            // lookup.
            const bool known =
                std::any_of(stage.levels.begin(), stage.levels.end(),
                            [&](const TProfileLevel& l) { return l.id == level.id; });
            if (level.id >= 1 && !known) stage.levels.push_back(level);
        }
    }
    return stages;
}

void TProfile::_Load_Tutorial(const TRCMFile& file) {
    lekcjeTutoriala.clear();
    // As with the stages: a count smaller than the tips held drops none of them.
    const std::vector<int> held = recordsIn(groupAt(file, "profile::tutorial::"), "tip", false);
    const int count = countAt(file, "profile::tutorial::i", kMostEntries);
    std::vector<int> numbers;
    for (int n = 1; n <= count; ++n) numbers.push_back(n);
    for (int n : held) {
        if (n > count) numbers.push_back(n);
    }
    for (int n : numbers) {
        const std::string id =
            plat::UpperCase(file.getString("profile::tutorial::tip" + std::to_string(n), 0));
        // A tip that the script no longer has is dropped; without a script to ask, every
        // id is kept. A missing entry or a tip listed twice adds nothing, so the list holds
        // no more than the script's tips whatever the count says.
        if (id.empty() || HaveTip(id)) continue;
        if (tutorialLink.hasTip && !tutorialLink.hasTip(id)) continue;
        lekcjeTutoriala.push_back(id);
    }
}

void TProfile::_Load_Levels(const std::string& folder) {
    // A level file that is absent leaves that level in progress as it was.
    if (plat::Exists(folder + kPicrossLevelFile))
        levelPicross = LoadLevel(folder + kPicrossLevelFile, 0);
    if (plat::Exists(folder + kFillLevelFile)) levelFill = LoadLevel(folder + kFillLevelFile, 0);
}

void TProfile::_mendMode(int tryb, const std::string& path) {
    const Mode m = mode(tryb);
    const std::string what = "Profile " + path + ", " + (tryb == kTrybPicross ? "Picross" : "Fill");
    if (!isResumeScreen(*m.screen)) m.screen->clear();
    // A mode that was never played has nothing to resume.
    const bool underWay = !m.records->empty() || !m.screen->empty() || *m.inProgress || *m.finished;

    if (!positionExists(m)) {
        *m.stage = 1;
        *m.level = 1;
        if (!underWay) return;
        // The records stay; play goes on from the map at the campaign's first level.
        plat::Print(what +
                    ": the saved position names no level; resuming at stage 1, level 1 on the map");
        *m.screen = screen_id::kMapScreen;
        replaceLevel(*m.inProgress, loadLevelOf(m));
    } else if (*m.inProgress && !usableFor(**m.inProgress, tryb)) {
        plat::Print(what + ": the level in progress cannot be played; loading it afresh");
        replaceLevel(*m.inProgress, loadLevelOf(m));
    } else if (!*m.inProgress && underWay && !*m.finished) {
        // Continuing must still be offered, or only a new run, which drops the progress.
        plat::Print(what + ": the level in progress is missing; loading it afresh");
        replaceLevel(*m.inProgress, loadLevelOf(m));
    }
    if (*m.inProgress && !usableFor(**m.inProgress, tryb)) replaceLevel(*m.inProgress, nullptr);
    if (*m.inProgress) _checkBoard(m, path);
}

void TProfile::_checkBoard(const Mode& m, const std::string& path) {
    // Elsewhere than on the game screen the level in progress waits to be replaced: after
    // a won level it stays until the stage screen loads the next one.
    if (resumeScreen(m) != screen_id::kMainGame) return;
    std::unique_ptr<TLevel> current = loadLevelOf(m);
    // Without the current level's own board there is nothing to tell a stranger by.
    if (!current || !current->hasBoard() || sameBoard(**m.inProgress, *current)) return;

    const std::string levelFile =
        plat::ExtractDir(path) + (m.tryb == kTrybPicross ? kPicrossLevelFile : kFillLevelFile);
    const std::string position =
        "stage " + std::to_string(*m.stage) + ", level " + std::to_string(*m.level);
    plat::Print("Level file " + levelFile + " holds another board than " + position +
                " of the profile beside it; the level starts afresh, and the file is set "
                "aside at the next save");
    if (!_isStale(levelFile)) staleLevelFiles.push_back(levelFile);
    replaceLevel(*m.inProgress, std::move(current));
}
