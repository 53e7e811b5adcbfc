// The profile's questions and records: what is unlocked, played and finished, the stage
// stories, the pending tips and the screen to resume with.

#include "profile/profile.h"

#include <algorithm>

#include "campaign/level_manager.h"
#include "frame/screen_ids.h"
#include "platform/text.h"
#include "puzzle/level.h"

namespace {

using screen_id::kMainGame;
using screen_id::kMapScreen;
using screen_id::kStageScreen;

}  // namespace

// The match is exact and case-sensitive, and an empty string fails it, so a caller can treat
// "nothing recorded" and an unknown name alike.
bool isResumeScreen(const std::string& screen) {
    return screen == kMainGame || screen == kMapScreen || screen == kStageScreen;
}

// These four are defined here, not in the header, because the header only forward-declares TLevel:
// destroying or moving the unique_ptr members needs the complete type from puzzle/level.h.
TProfile::TProfile() = default;
TProfile::~TProfile() = default;
TProfile::TProfile(TProfile&&) noexcept = default;
TProfile& TProfile::operator=(TProfile&&) noexcept = default;

// The result points into this profile's own fields, so writing through it changes the profile, and
// it must not outlive or follow a move of the object. The parameter hides the member of the same
// name, which lets a caller ask for either mode. Any other value, such as -1, gives an empty Mode
// that tests false and must not be dereferenced.
TProfile::Mode TProfile::mode(int tryb) {
    if (tryb == kTrybPicross) {
        return {&actStageId_Picross, &actLevelId_Picross, &levelPicross, &stagesPicross,
                &screenPicross,      &trybPicrossEnd,     kTrybPicross};
    }
    if (tryb == kTrybFill) {
        return {&actStageId_Fill, &actLevelId_Fill, &levelFill, &stagesFill,
                &screenFill,      &trybFillEnd,     kTrybFill};
    }
    return {};
}

std::string TProfile::GetId() const {
    const std::string units = plat::Utf8ToUtf16LE(name);
    std::string id;
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        // The low byte comes first. The casts to unsigned char keep a byte above 127 from turning
        // negative and spoiling the OR. For U+0141 the bytes 0x41 and 0x01 give 65 | 256 = 321.
        const int unit =
            static_cast<unsigned char>(units[i]) | static_cast<unsigned char>(units[i + 1]) << 8;
        if (!id.empty()) id += '_';
        id += std::to_string(unit);
    }
    return id;
}

// ---- Tutorial tips ------------------------------------------------------------------

bool TProfile::HaveTip(const std::string& id) const {
    const std::string wanted = plat::UpperCase(id);
    return std::any_of(lekcjeTutoriala.begin(), lekcjeTutoriala.end(),
                       [&](const std::string& tip) { return plat::UpperCase(tip) == wanted; });
}

void TProfile::TipDone(const std::string& id) {
    const std::string done = plat::UpperCase(id);
    // Every matching entry goes, so an id that was listed twice does not stay pending.
    std::erase_if(lekcjeTutoriala,
                  [&](const std::string& tip) { return plat::UpperCase(tip) == done; });
}

void TProfile::QUEST_PrepareTutorialForActLevel() {
    const Mode m = mode(tryb);
    // An std::function that was never installed throws when called, hence the test of tipsList
    // before the loop.
    if (!m || !tutorialLink.tipsList) return;
    // The tip's own mode is not asked: tips of the other mode never run here.
    for (const TTipInfo& tip : tutorialLink.tipsList()) {
        // Only the level number is compared, not the stage, so the caller must be on a tutorial
        // level. HaveTip sees the ids queued earlier in this loop, so an id repeated in the script
        // is queued once.
        if (tip.numerLevelu == *m.level && !HaveTip(tip.id)) lekcjeTutoriala.push_back(tip.id);
    }
}

// ---- Records ------------------------------------------------------------------------

TProfileStage* TProfile::findStage(const Mode& m, int stage) {
    if (!m) return nullptr;
    for (TProfileStage& record : *m.records) {
        if (record.id == stage) return &record;
    }
    return nullptr;
}

// Lookups through here and findStage never create a record. The questions rely on that, since a
// stage record's mere existence counts as unlocked.
TProfileLevel* TProfile::findLevel(const Mode& m, int stage, int level) {
    TProfileStage* record = findStage(m, stage);
    if (!record) return nullptr;
    for (TProfileLevel& levelRecord : record->levels) {
        if (levelRecord.id == level) return &levelRecord;
    }
    return nullptr;
}

// Asking for a missing stage has a lasting effect: the new record makes QUEST_StageUnlocked answer
// true for it, though its own flags all start false. Use findStage where only a look is wanted.
TProfileStage* TProfile::QUEST_GetStageData(int stage) {
    const Mode m = mode(tryb);
    if (!m) return nullptr;
    if (TProfileStage* found = findStage(m, stage)) return found;
    TProfileStage& record = m.records->emplace_back();
    record.id = stage;
    return &record;
}

// Adding another level to the same stage may move its level records, so don't keep this pointer
// across a second call.
TProfileLevel* TProfile::QUEST_GetLevelData(int stage, int level) {
    TProfileStage* record = QUEST_GetStageData(stage);
    if (!record) return nullptr;
    for (TProfileLevel& levelRecord : record->levels) {
        if (levelRecord.id == level) return &levelRecord;
    }
    TProfileLevel& levelRecord = record->levels.emplace_back();
    levelRecord.id = level;
    return &levelRecord;
}

void TProfile::QUEST_UnlockShowDone(int stage) {
    if (TProfileStage* record = QUEST_GetStageData(stage)) record->unlockShowed = true;
}

void TProfile::QUEST_MarkStoryRead(int stage) {
    // Creating a record here would unlock the stage, so this uses findStage, which also returns
    // null for an empty mode.
    if (TProfileStage* record = findStage(mode(tryb), stage)) record->storyRead = true;
}

void TProfile::QUEST_PutData(int value) {
    const Mode m = mode(tryb);
    // This guard also covers the dereference below: QUEST_GetLevelData returns null only when
    // there is no valid mode.
    if (!m) return;
    // The tutorial stage gets records too.
    QUEST_GetLevelData(*m.stage, *m.level)->played = value != 0;
}

void TProfile::QUEST_SetLevelAndStage(int stage, int level) {
    const Mode m = mode(tryb);
    if (!m) return;
    *m.stage = stage;
    *m.level = level;
}

// ---- Questions ----------------------------------------------------------------------

bool TProfile::QUEST_CanContinue() const {
    const Mode m = mode(tryb);
    return m && (*m.inProgress != nullptr || *m.finished);
}

TStage* TProfile::QUEST_GetActStage() const {
    const Mode m = mode(tryb);
    if (!m || !levelManager) return nullptr;
    return levelManager->getStageById(*m.stage, tryb);
}

int TProfile::CountLevelNumber() const {
    const Mode m = mode(tryb);
    if (!m) return 0;
    if (*m.stage == 0) return *m.level - 1;
    const TStage* stage = QUEST_GetActStage();
    // The position may come from a saved file, so it is checked against the stage's list before it
    // is used as an index; 0 stands in when it doesn't fit.
    if (!stage || *m.level < 1 || *m.level > static_cast<int>(stage->levels.size())) return 0;
    // Position 4 reads index 3; if that level's numer is 12, the result is 11.
    return stage->levels[*m.level - 1].numer - 1;
}

bool TProfile::QUEST_LevelUnlocked(int stage, int level) const {
    const Mode m = mode(tryb);
    if (!m) return false;
    if (stage == 1 && level == 1) return true;
    const TProfileLevel* record = findLevel(m, stage, level);
    return record && record->unlocked;
}

bool TProfile::QUEST_LevelPlayed(int stage, int level) const {
    const TProfileLevel* record = findLevel(mode(tryb), stage, level);
    return record && record->played;
}

bool TProfile::QUEST_StageUnlocked(int stage) const {
    const Mode m = mode(tryb);
    if (!m) return false;
    return stage == 1 || findStage(m, stage) != nullptr;
}

bool TProfile::QUEST_StageUnlockShowed(int stage) const {
    const TProfileStage* record = findStage(mode(tryb), stage);
    return record && record->unlockShowed;
}

bool TProfile::QUEST_StoryRead(int stage) const {
    const TProfileStage* record = findStage(mode(tryb), stage);
    return record && record->storyRead;
}

bool TProfile::QUEST_StageFinished(int stage) const {
    const Mode m = mode(tryb);
    const TProfileStage* record = findStage(m, stage);
    if (!record || !levelManager) return false;
    // Without this count check, a stage of 10 levels with 9 records, all played, would pass the
    // test below.
    if (static_cast<int>(record->levels.size()) < levelManager->CountLevelsForStage(stage, tryb)) {
        return false;
    }
    return std::all_of(record->levels.begin(), record->levels.end(),
                       [](const TProfileLevel& level) { return level.played; });
}

int TProfile::stagesPassed(int tryb) const {
    const Mode m = mode(tryb);
    if (!m || !levelManager) return 0;
    // Records are counted whatever the current mode; a stage counts once each of its
    // levels has a record and every record is played.
    int passed = 0;
    for (const TProfileStage& record : *m.records) {
        const TStage* stage = levelManager->getStageById(record.id, tryb);
        // A record whose stage the level manager doesn't know, as with the tutorial's stage 0, is
        // skipped and so never adds to the count.
        if (!stage || record.levels.size() != stage->levels.size()) continue;
        const bool allPlayed = std::all_of(record.levels.begin(), record.levels.end(),
                                           [](const TProfileLevel& level) { return level.played; });
        if (allPlayed) ++passed;
    }
    return passed;
}

int TProfile::QUEST_GetPicrossStagesPassed() const {
    return stagesPassed(kTrybPicross);
}

int TProfile::QUEST_GetFillStagesPassed() const {
    return stagesPassed(kTrybFill);
}

// ---- The screen to resume with ------------------------------------------------------

void TProfile::SetActScreen(const std::string& screen) {
    // The current stage decides what is stored, so set the position before recording the screen.
    // The name itself is not checked here; resumeScreen filters it when it is read.
    const Mode m = mode(tryb);
    if (!m) return;
    // Losing a tutorial level and leaving for the title screen must bring the player back
    // to the level: the tutorial stage has no stage screen.
    *m.screen = screen == kStageScreen && *m.stage == 0 ? kMainGame : screen;
}

std::string TProfile::GetActScreen() const {
    const Mode m = mode(tryb);
    if (!m) return "";
    return resumeScreen(m);
}

std::string TProfile::resumeScreen(const Mode& m) const {
    // Anything else that a damaged file brings counts as nothing recorded.
    std::string screen = isResumeScreen(*m.screen) ? *m.screen : "";
    // This must come before the stage check below: stage 0 is not in the level manager's lists, so
    // the tutorial would otherwise be sent to the map.
    if (screen == kStageScreen && *m.stage == 0) screen = kMainGame;
    // The mode comes from m, not from the member, because _checkBoard also asks about the mode
    // that is not current.
    const bool stageExists = levelManager && levelManager->getStageById(*m.stage, m.tryb);
    if (screen == kStageScreen && !stageExists) screen = kMapScreen;
    if (screen.empty()) return *m.inProgress ? kMainGame : kMapScreen;
    // This comes last because the tutorial rule above can itself produce kMainGame. With
    // kStageScreen recorded, stage 0 and no level in progress, the screen becomes kMainGame and
    // then kMapScreen here.
    if (screen == kMainGame && !*m.inProgress) return kMapScreen;
    return screen;
}
