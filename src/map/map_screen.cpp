#include "map/map_screen.h"

#include "campaign/level_manager.h"
#include "campaign/stage.h"
#include "campaign/stage_screen.h"
#include "effects/particles.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen_ids.h"
#include "gui/gui.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "sound/global_snd.h"

std::unique_ptr<TMapScreen> mapScreen;

namespace {

constexpr int kReloadLayoutKey = 'L';  // with the developer switch: the layout afresh

using screen_id::kMainGame;
using screen_id::kMainMenu;
using screen_id::kMapScreen;

TProfile* currentProfile() {
    return profileManager ? profileManager->profile : nullptr;
}

/// The campaign of the current profile's mode; null without a profile or for a profile
/// without a mode (the mode picker closed without a choice).
std::vector<TStage>* currentCampaign() {
    const TProfile* profile = currentProfile();
    if (!profile || !levelManager) return nullptr;
    return levelManager->campaign(profile->tryb);
}

}  // namespace

// ---- A visit ----

std::string TMapScreen::mainloop() {
    prepare();
    for (;;) {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        // The buttons wait for the fade; the flags do not (see _updateStages).
        if (fade == 0) {
            if (gui->clickedItem("PLAY")) goPlay();
            if (gui->clickedItem("MENU")) goMenu();
            if (cheatsOn && plat::KeyHit(kReloadLayoutKey)) gui = LoadGui(layoutPath());
        }
        if (dFade == 1 && fade == 1) break;
    }
    plat::Print("EXITING MAP SCREEN");
    clearParticles();
    return wynik;
}

void TMapScreen::prepare() {
    setup();
    _prepareSelf();
    _prepareStages();
    // The resume screen and the unlocks just shown reach the save at once.
    if (TProfile* profile = currentProfile()) profile->Save();
    globalSnd->playMyMusic("title");
    _prepareDelta();
}

void TMapScreen::_prepareSelf() {
    if (noPrepare) {
        // Back from a stage screen: the map is there at once, its fade as that left it.
        noPrepare = false;
    } else {
        fade = 1;
        dFade = 0;
    }
    alpha = dAlpha = 1;
    if (TProfile* profile = currentProfile()) profile->SetActScreen(kMapScreen);
}

void TMapScreen::_prepareStages() {
    stages.clear();
    TProfile* profile = currentProfile();
    std::vector<TStage>* campaign = currentCampaign();
    if (!campaign) return;
    for (TStage& stage : *campaign) {
        if (!profile->QUEST_StageUnlocked(stage.id)) continue;
        stage.unlockPer = profile->QUEST_StageUnlockShowed(stage.id) ? 1 : 0;
        stage.dUnlockPer = 1;
        // Shown earlier in this run, for whichever profile: no second fade-in.
        if (stage.unlocked) stage.unlockPer = 1;
        stage.unlocked = true;
        profile->QUEST_UnlockShowDone(stage.id);
        stages.push_back(&stage);
    }
    // Only one flag fades in on a visit: the last new one in campaign order.
    TStage* fadingIn = nullptr;
    for (TStage* stage : stages) {
        if (stage->unlockPer == 0 && stage->dUnlockPer == 1) fadingIn = stage;
    }
    for (TStage* stage : stages) {
        if (stage != fadingIn) stage->unlockPer = stage->dUnlockPer = 1;
    }
}

// ---- A frame ----

void TMapScreen::update() {
    _updateSystem();
    _updateFade();
    _updateStages();
    _updateEnviroment();
    _updateGui();
}

void TMapScreen::_updateStages() {
    overStage = nullptr;
    std::vector<TStage>* campaign = currentCampaign();
    if (!campaign) return;
    const TProfile* profile = currentProfile();
    // Every stage runs its flag's fade-in, shown or not. Where hit boxes overlap, the
    // later stage wins: it is also drawn on top.
    for (TStage& stage : *campaign) {
        if (stage.update() && profile->QUEST_StageUnlocked(stage.id)) overStage = &stage;
    }
    // Not held back by the fade: a flag opens while the map fades in or out.
    if (mouse->leftPressed && overStage) goToStage(overStage);
}

// ---- Leaving ----

void TMapScreen::goToStage(TStage* stage) {
    if (stageScreen->mainloop(stage) == kMainGame) {
        wynik = kMainGame;
        fade = dFade = 1;  // under the black the stage screen left; the loop ends now
    }
    // Back to the map: the stage screen has already shown it again and rebuilt `stages`.
}

void TMapScreen::goPlay() {
    const TProfile* profile = currentProfile();
    if (!profile) return;
    for (TStage* stage : stages) {
        if (stage->unlocked && !profile->QUEST_StageFinished(stage->id)) {
            // The stage screen rebuilds `stages` as it hands back: the walk ends here.
            goToStage(stage);
            return;
        }
    }
}

void TMapScreen::goMenu() {
    if (TProfile* profile = currentProfile()) {
        profile->SetActScreen(kMapScreen);
        profile->Save();
    }
    noPrepare = false;
    wynik = kMainMenu;
    dFade = 1;
}
