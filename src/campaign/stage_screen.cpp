#include "campaign/stage_screen.h"

#include "campaign/level_manager.h"
#include "campaign/stage.h"
#include "datafiles/rcm.h"
#include "datafiles/split.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "game/main_game.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "map/map_screen.h"
#include "platform/input.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "puzzle/level.h"
#include "sound/global_snd.h"

std::unique_ptr<TStageScreen> stageScreen;
std::vector<TStoryPart> storyTexts;

namespace {

constexpr float kStoryWidth = 680;
constexpr float kStoryMiddleY = 660;  // on the story sheet
constexpr int kStoryFontSize = 24;
constexpr int kTitleFontSize = 36;
constexpr float kArtScale = 0.5f;
constexpr float kStorySpeed = 0.025f;  // a full fade of the story takes 40 frames
constexpr float kPreviewX = 117, kPreviewY = 86;
constexpr float kSheetX = 87, kSheetY = 496;
constexpr float kTitleY = 24;
constexpr TShadow kTitleShadow{3, 3, 0.75f};

/// Button centres: two rows of five, in even steps of 148 round x 513. Steps of 132, 152,
/// 148 and 148 from x 229 left uneven gaps between the buttons.
constexpr std::array<int, 5> kButtonX{217, 365, 513, 661, 809};
constexpr std::array<int, 2> kButtonY{617, 711};

using screen_id::kMainGame;
using screen_id::kMapScreen;

TProfile* currentProfile() {
    return profileManager ? profileManager->profile : nullptr;
}

/// The current profile's place in the campaign of its mode; none for a profile without a
/// mode (the mode picker closed without a choice) and without a profile.
struct Place {
    int* stage = nullptr;
    int* level = nullptr;
    TLevel* inProgress = nullptr;
    explicit operator bool() const { return stage != nullptr; }
};

Place placeOf(TProfile* profile) {
    if (!profile) return {};
    if (profile->tryb == kTrybPicross) {
        return {&profile->actStageId_Picross, &profile->actLevelId_Picross,
                profile->levelPicross.get()};
    }
    if (profile->tryb == kTrybFill) {
        return {&profile->actStageId_Fill, &profile->actLevelId_Fill, profile->levelFill.get()};
    }
    return {};
}

// ---- The story map behind the screen ----
// The map is drawn behind this screen while it fades, and the screen sets the map's fade
// as it leaves, so that a map running it nested carries on or ends at once.

void mapSetup() {
    if (mapScreen) mapScreen->setup();
}
void mapDraw() {
    if (mapScreen) mapScreen->draw();
}
/// Back to the map: it shows at once, with the stages that the player may now see.
void mapReturn() {
    if (!mapScreen) return;
    mapScreen->noPrepare = true;
    mapScreen->fade = mapScreen->dFade = 0;
    mapScreen->_prepareStages();
}
/// On to the game: a map running this screen nested ends as soon as it returns.
void mapCloseForGame() {
    if (!mapScreen) return;
    mapScreen->fade = mapScreen->dFade = 1;
    mapScreen->noPrepare = false;
}

}  // namespace

// ---- Stories ----

void TStoryPart::CutTexts(const plat::FontPtr& font) {
    plat::SetScale(1, 1);
    plat::SetImageFont(font);
    txt.clear();
    std::string line;
    for (const std::string& word : splitSpaceString(standardTxt)) {
        if (plat::TextWidth(line + " " + word) > kStoryWidth) {
            txt.push_back(line);
            line = word;
        } else {
            line = line.empty() ? word : line + " " + word;
        }
    }
    txt.push_back(line);  // also the one empty line of a text without words
    hh = 0;
    for (const std::string& stored : txt) hh += plat::TextHeight(stored);
    startY = kStoryMiddleY - hh / 2;
}

// ---- Set-up and opening ----

void TStageScreen::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    mapSetup();

    const std::string folder = bDir + "gfx/gui/stageScreen/";
    gui = LoadGui(folder + lang + "/stageScreen.gui");
    back = plat::LoadImage(folder + "panel.png");
    storyFont = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kStoryFontSize);
    const auto centred = [](const std::string& path) {
        plat::ImagePtr image = plat::LoadImage(path);
        plat::MidHandleImage(image);
        return image;
    };
    imgActual = {centred(folder + "level-actual.png"), centred(folder + "level-actual-over.png")};
    imgLocked = centred(folder + "level-locked.png");
    imgPassed = {centred(folder + "level-passed.png"), centred(folder + "level-passed-over.png")};
    papirus = plat::LoadImage(folder + "panel-papirus.png");

    const auto list = loadRCMFile(bDir + "data/stagesStory.dat");
    const TTxtFile texts = loadTxtFile(bDir + "txt/#LANG#/story.txt");
    titleFont = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleFontSize);
    storyTexts.clear();
    const int count = list->getInt("story::i");
    for (int k = 1; k <= count; ++k) {
        const std::string key = "story::story" + std::to_string(k) + "::";
        TStoryPart story;
        story.id = list->getInt(key + "id");
        story.title = readTxtData(texts, list->getInt(key + "title"));
        story.standardTxt = readTxtData(texts, list->getInt(key + "txt"));
        story.CutTexts(storyFont);
        storyTexts.push_back(std::move(story));
    }

    for (int i = 0; i < kLevelButtons; ++i) {
        levelDims[i] =
            CreateDim(static_cast<float>(kButtonX[i % 5]), static_cast<float>(kButtonY[i / 5]));
    }
}

void TStageScreen::prepare(TStage* shown) {
    Setup();
    TProfile* profile = currentProfile();
    if (shown) {
        stage = shown;
    } else if (const Place place = placeOf(profile); place && levelManager) {
        stage = levelManager->getStageById(*place.stage, profile->tryb);
    }
    if (!stage) return;
    actStageId = stage->id;
    stageTitle = stage->title;
    // Continuing this mode later resumes on the map.
    if (profile) profile->SetActScreen(kMapScreen);
    globalSnd->playMyMusic("title");
    _prepareSelf();
    _prepareLevels();
    _prepareStory();
    wynik.clear();
    _prepareDelta();
}

void TStageScreen::_prepareSelf() {
    if (noPrepare) {
        // After a won level: opaque at once, lifting out of black.
        alpha = dAlpha = 1;
        fade = 1;
        dFade = 0;
        noPrepare = false;
    } else {
        alpha = 0;
        dAlpha = 1;
        fade = dFade = 0;
    }
}

void TStageScreen::_prepareLevels() {
    const TProfile* profile = currentProfile();
    for (TLevelData& level : stage->levels) {
        level.unlocked = profile && profile->QUEST_LevelUnlocked(stage->id, level.id);
        level.played = profile && profile->QUEST_LevelPlayed(stage->id, level.id);
    }
}

void TStageScreen::_prepareStory() {
    actStory = nullptr;
    const TProfile* profile = currentProfile();
    if (profile && profile->QUEST_StoryRead(actStageId)) {
        storyA = dStoryA = 0;
        return;
    }
    // The story shows from the first frame, fading in only with the whole screen. A stage
    // without a story still hides its buttons until "PLAY" has been clicked once.
    storyA = dStoryA = 1;
    for (const TStoryPart& story : storyTexts) {
        if (story.id == actStageId) {
            actStory = &story;
            break;
        }
    }
}

// ---- The loop ----

std::string TStageScreen::mainloop(TStage* shown) {
    stage = nullptr;
    prepare(shown);
    // No stage to show (the current stage is not in the campaign): the map stands in.
    if (!stage) return kMapScreen;
    for (;;) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        if (gui->clickedItem("PLAY")) goPlay();
        if (gui->clickedItem("MAP")) goMap();
        // Developer key: shows the story again at full strength.
        if (cheatsOn && plat::KeyHit(plat::key::Space)) storyA = 1;
        if ((dFade == 1 && fade == 1) || (alpha == 0 && dAlpha == 0)) break;
    }
    return wynik;
}

void TStageScreen::update() {
    _updateSystem();
    _updateAlpha();
    _updateGui();
    _updateFade();
    _updateStoryAlpha();
    _updateLevels();
}

void TStageScreen::_updateStoryAlpha() {
    storyA = approach(storyA, dStoryA, kStorySpeed * delta);
}

int TStageScreen::buttonCount() const {
    return std::min(static_cast<int>(stage->levels.size()), kLevelButtons);
}

void TStageScreen::_updateLevels() {
    // Runs in every frame, while the story is shown and while the screen fades too.
    overLevel = nullptr;
    const float w = plat::ImageWidth(imgActual[0]) * kArtScale;
    const float h = plat::ImageHeight(imgActual[0]) * kArtScale;
    for (int i = 0; i < buttonCount(); ++i) {
        const TLevelData& level = stage->levels[i];
        if (!level.played && !level.unlocked) continue;  // locked: neither hovered nor picked
        const TDim& at = levelDims[i];
        if (mouse->inRect(at.x - w / 2, at.y - h / 2, w, h)) overLevel = &level;
    }
    if (overLevel && mouse->leftPressed) pickLevel(*overLevel);
}

plat::ImagePtr TStageScreen::GetActImage(const TLevelData& level, int i) const {
    const TProfile* profile = currentProfile();
    bool current = false;
    if (profile && profile->tryb == kTrybPicross) {
        current = i == profile->actLevelId_Picross && stage->id == profile->actStageId_Picross;
    } else if (profile && profile->tryb == kTrybFill) {
        current = i == profile->actLevelId_Fill && stage->id == profile->actStageId_Fill;
    }
    const int look = overLevel == &level ? 1 : 0;
    if (current && (level.played || level.unlocked)) return imgActual[look];
    // An unlocked level that is neither played nor current looks locked, but can be picked.
    if (level.played) return imgPassed[look];
    return imgLocked;
}

// ---- Drawing ----

void TStageScreen::draw() {
    _drawBack();
    _drawPanel();
    _drawGUI();
    _drawLevels();
    _drawStory();
    _drawFade();
}

void TStageScreen::_drawBack() {
    if (alpha < 1) mapDraw();
}

void TStageScreen::_drawPanel() {
    setLook({.alpha = alpha});
    plat::DrawImage(stage->preview, kPreviewX, kPreviewY);
    plat::SetScale(kArtScale, kArtScale);
    plat::DrawImage(back, 0, 0);

    plat::SetScale(1, 1);
    plat::SetImageFont(titleFont);
    drawShadowedText(stageTitle, centredOn(kScreenCentreX), kTitleY, kWhite, kTitleShadow);
}

void TStageScreen::_drawLevels() {
    // The buttons give way to the story as it fades in.
    setLook({.alpha = alpha * (1 - storyA), .scale = kArtScale});
    for (int i = 0; i < buttonCount(); ++i) {
        const TDim& at = levelDims[i];
        plat::DrawImage(GetActImage(stage->levels[i], i + 1), plat::Truncate(at.x),
                        plat::Truncate(at.y));
    }
    plat::SetScale(1, 1);
}

void TStageScreen::_drawStory() {
    if (!actStory || storyA == 0) return;
    setLook({.alpha = storyA * alpha, .scale = kArtScale});
    plat::DrawImage(papirus, kSheetX, kSheetY);
    plat::SetScale(1, 1);
    plat::SetImageFont(storyFont);
    plat::SetColor(0, 0, 0);
    float y = actStory->startY;
    for (const std::string& line : actStory->txt) {
        const int halfW = plat::TextWidth(line) / 2;
        plat::DrawText(line, 512 - halfW, y);
        y += plat::TextHeight(line);
    }
    plat::SetColor(255, 255, 255);
}

// ---- Buttons ----

void TStageScreen::goPlay() {
    TProfile* profile = currentProfile();
    if (dStoryA == 1) {
        // The first "PLAY" only closes the story, which now counts as read.
        dStoryA = 0;
        if (profile) profile->QUEST_MarkStoryRead(actStageId);
        return;
    }
    if (storyA > 0) return;  // the story is still fading out
    const Place place = placeOf(profile);
    if (!place) return;  // no mode, no campaign to play
    // The profile's current level when it is on this stage, else the stage's first.
    if (*place.stage != stage->id) *place.level = 1;
    profile->QUEST_SetLevelAndStage(stage->id, *place.level);
    profile->QUEST_LoadActLevel();
    TLevel* level = placeOf(profile).inProgress;
    if (!level) return;  // the stage list names no such level: there is nothing to play
    if (mainGame) mainGame->setLevel(level);
    wynik = kMainGame;
    dFade = 1;
    mapCloseForGame();
}

void TStageScreen::pickLevel(const TLevelData& level) {
    if (const Place place = placeOf(currentProfile())) {
        *place.level = level.id;
        *place.stage = stage->id;
    }
    goPlay();
}

void TStageScreen::goMap() {
    mapReturn();
    wynik = kMapScreen;
    dAlpha = 0;
}
