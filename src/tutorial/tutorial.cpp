// The tutorial runner: which tip runs, which starts next, and the lookups by id.

#include "tutorial/tutorial.h"

#include "frame/screen.h"
#include "game/neighbours.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/text.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "tutorial/tutorial_tip.h"

namespace {

TProfile* currentProfile() {
    return profileManager ? profileManager->profile : nullptr;
}

/// True while the profile plays the tutorial stage of its own mode; a mode that is
/// neither kind tests no stage.
bool onTutorialStage(const TProfile& profile) {
    if (profile.tryb == 1) return profile.actStageId_Picross == 0;
    if (profile.tryb == 0) return profile.actStageId_Fill == 0;
    return true;
}

}  // namespace

TTutorial::TTutorial() = default;

TTutorial::~TTutorial() {
    if (!hooked_) return;
    game::tutorialStepHook = nullptr;
    game::tutorialDrawHook = nullptr;
    tutorialLink = TTutorialLink{};
}

void TTutorial::installHooks() {
    hooked_ = true;
    game::tutorialStepHook = [](TEkran& screen, int mode) { _updateTutorial(screen, mode); };
    game::tutorialDrawHook = [](TEkran& screen) { _drawTutorial(screen); };
    tutorialLink.tipsList = [] {
        std::vector<TTipInfo> tips;
        if (!tutorial) return tips;
        for (const auto& tip : tutorial->tipsList) tips.push_back({tip->id, tip->numerLevelu});
        return tips;
    };
    tutorialLink.hasTip = [](const std::string& id) {
        return tutorial && tutorial->getTipById(id) != nullptr;
    };
    tutorialLink.clearActTip = [] {
        if (tutorial) tutorial->actTip = nullptr;
    };
}

void TTutorial::update(int mode) {
    if (actTip) {
        actTip->update(*ekr);
        return;  // the next tip starts in a later frame, once this one has stopped
    }
    const TProfile* profile = currentProfile();
    if (!profile) return;
    for (const std::string& id : profile->lekcjeTutoriala) {
        TTutorialTip* tip = getTipById(id);
        if (!tip || tip->screen != ekr->id || tip->tryb != mode) continue;
        if (!tip->check(*ekr)) continue;
        startTutorial(*tip);
        return;
    }
}

void TTutorial::draw() {
    if (actTip) actTip->draw(*ekr);
}

void TTutorial::startTutorial(TTutorialTip& tip) {
    plat::FlushMouse();
    actTip = &tip;
    tip.reset();
    plat::Print("STARTING TIP: " + tip.id);
}

bool TTutorial::bylTutorial(const std::string& id) const {
    const TProfile* profile = currentProfile();
    return !profile || !profile->HaveTip(id);
}

TTutorialTip* TTutorial::getTipById(const std::string& id) const {
    const std::string wanted = plat::UpperCase(id);
    for (const auto* list : {&tipsList, &specialTipsList}) {
        for (const auto& tip : *list) {
            if (tip->id == wanted) return tip.get();
        }
    }
    return nullptr;
}

void _updateTutorial(TEkran& screen, int mode) {
    const TProfile* profile = currentProfile();
    if (!tutorial || !profile || !onTutorialStage(*profile)) return;
    tutorial->ekr = &screen;
    tutorial->update(mode);
}

void _drawTutorial(TEkran& screen) {
    // No stage test: a running tip is drawn wherever it stands.
    if (!tutorial || !currentProfile()) return;
    tutorial->ekr = &screen;
    tutorial->draw();
}
