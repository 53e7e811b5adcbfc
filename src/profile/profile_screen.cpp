// The profile screen: the profile list drawn over the options overlay, with a row for each
// profile to pick it and the buttons NEW, RENAME, DELETE and OK.

#include "campaign/popup.h"
#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "game/main_game.h"
#include "gui/font_cache.h"
#include "gui/gui.h"
#include "gui/look.h"
#include "platform/input.h"
#include "platform/text.h"
#include "profile/options.h"
#include "profile/profile.h"
#include "profile/profile_manager.h"
#include "profile/profile_name.h"

namespace {

// The names are smaller than the list's rows: capitals of 24 are 19 units tall, and drawn
// 6 units under the row's top they stand in the middle of its band (y + 3 to y + 32);
// accents and a cedilla reach into the gaps between the bands.
constexpr int kNameSize = 24;
constexpr float kNameDrop = 6;
constexpr int kTitleSize = 26;
constexpr float kArtScale = 0.5f;
constexpr float kPanelX = 310, kPanelY = 200;
constexpr float kDimming = 0.5f;  // of the black laid over the overlay, at full opacity

// The rows: a box of the same size for every name, whatever its width.
constexpr float kRowX = 200, kRowW = 400, kRowH = 24;
constexpr float kFirstRowY = 260, kRowStep = 32;

constexpr float kTitleY = 214;
constexpr TShadow kTitleShadow{2, -2, 0.6f};  // to the right, and above the letters
constexpr TRGB kTitleColour{255, 206, 34};
// The tick stands in the band's middle, a little apart from the name's first letter.
constexpr float kTickOffsetX = -18, kTickOffsetY = 18;
constexpr TRGB kHoverTint{255, 110, 150};  // rose: apart from the current player's orange
// A name wider than this is drawn smaller, so that it and the tick before it stay inside
// the panel's well (x 334 to 690): fifteen wide letters would run over its edges.
constexpr float kNameRoom = 284;

std::string layoutPath() {
    return bDir + "gfx/gui/profileManager/" + lang + "/profileManager.gui";
}

}  // namespace

void TProfileManager::_setupScreen() {
    gui = LoadGui(layoutPath());
    panel = LoadHImage(bDir + "gfx/gui/profileManager/panel.png", kArtScale, kArtScale);
    font = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kNameSize);
    fontTitle = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    tickImg = plat::LoadImage(bDir + "gfx/gui/profileManager/tick.png");
    plat::MidHandleImage(tickImg);
}

void TProfileManager::prepare() {
    // Each opening starts transparent; the screen leaves `fade` alone.
    alpha = 0;
    dAlpha = 1;
}

void TProfileManager::mainLoop() {
    prepare();
    do {
        plat::Cls();
        update();
        draw();
        FlipFrame(0);
        if (gui->clickedItem("NEW")) goNew(nullptr);
        if (gui->clickedItem("OK")) goOk();
        if (gui->clickedItem("DELETE")) goDelete();
        if (gui->clickedItem("RENAME")) goRename();
        // Developer key: reads the layout again.
        if (cheatsOn && plat::KeyDown(plat::key::LeftAlt) && plat::KeyHit('L')) {
            gui = LoadGui(layoutPath());
        }
    } while (alpha != 0 || dAlpha != 0);
}

void TProfileManager::update() {
    _updateSystem();
    _updateButtons();
    _updateprofiles();
    _updateAlpha();
    _updateGui();
}

void TProfileManager::_updateButtons() {
    const int canDelete = profiles.size() > 1 ? 1 : 0;
    gui->setState("DELETE", canDelete, canDelete);
    // A ninth player would have no row to stand in.
    const int canAdd = profiles.size() >= kMostProfiles ? 0 : 1;
    gui->setState("NEW", canAdd, canAdd);
}

void TProfileManager::_updateprofiles() {
    over = nullptr;
    float y = kFirstRowY;
    for (const auto& each : profiles) {
        if (mouse->inRect(kRowX, y, kRowW, kRowH)) over = each.get();
        y += kRowStep;
    }
    // Picking is not saved here: OK saves, and so does the game as it goes on.
    if (over && mouse->leftPressed) profile = over;
}

void TProfileManager::draw() {
    _drawBack();
    _drawPanel();
    _drawProfiles();
    _drawGUI();
}

void TProfileManager::_drawBack() {
    if (options) options->draw();  // which draws the title screen behind itself
}

void TProfileManager::_drawPanel() {
    setLook({.alpha = kDimming * alpha, .colour = kBlack});
    plat::DrawRect(0, 0, kScreenWidth, kScreenHeight);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(alpha);
    DrawHImage(panel, kPanelX, kPanelY);
}

void TProfileManager::_drawProfiles() {
    setLook({.alpha = alpha});
    plat::SetImageFont(fontTitle);
    drawShadowedText(txtPlayers, centredOn(kScreenCentreX), kTitleY, kTitleColour, kTitleShadow);

    plat::SetImageFont(font);
    float y = kFirstRowY;
    for (const auto& each : profiles) {
        const int width = plat::TextWidth(each->name);
        const int halfWidth = width / 2;
        const float scale = width > kNameRoom ? kNameRoom / static_cast<float>(width) : 1.0f;
        const float x = scale == 1 ? 512 - halfWidth : 512 - width * scale / 2;
        // A smaller name keeps the middle of its row.
        const float top = y + kNameDrop + (1 - scale) * plat::TextHeight(each->name) / 2;
        const auto name = [&] {
            plat::SetScale(scale, scale);
            plat::DrawText(each->name, x, top);
            plat::SetScale(1, 1);
        };
        plat::SetBlend(plat::Blend::Alpha);
        plat::SetAlpha(alpha);
        // Red light added to white letters stays white: the name under the pointer is
        // first drawn in a paler red, so that the light shows.
        const TRGB first = each.get() == over ? kHoverTint : kWhite;
        plat::SetColor(first.r, first.g, first.b);
        name();
        if (each.get() == profile) {
            plat::SetColor(250, 100, 0);
            name();
            plat::SetColor(255, 255, 255);
            plat::DrawImage(tickImg, x + kTickOffsetX, y + kTickOffsetY);
        }
        if (each.get() == over) {
            plat::SetBlend(plat::Blend::Light);
            plat::SetAlpha(0.5f * alpha);
            plat::SetColor(250, 0, 0);
            name();
        }
        y += kRowStep;
    }
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetColor(255, 255, 255);
}

void TProfileManager::goNew(TEkran* screen) {
    profileName->editedProf = nullptr;
    const std::string name =
        profileName->mainloop(screen ? screen : this, txtPlayer, "", profiles.empty() ? 1 : 0, 0);
    if (!plat::Trim(name).empty()) createNew(name);
    saveProfiles();  // also after a cancel
}

void TProfileManager::goRename() {
    if (!profile) return;  // nothing to rename before the title screen has made a profile
    profileName->editedProf = profile;
    const std::string name = profileName->mainloop(this, profile->name, "", 0, 1);
    // Stored as typed; the next save writes the profile under the folder of its new name.
    if (plat::Trim(name).empty()) return;
    profile->keepOutOf = clearFolderFor(profile, name);
    profile->name = name;
}

void TProfileManager::goDelete() {
    if (!profile) return;
    const std::string question = plat::ReplaceAll(txtAreYouSure, "###", profile->name);
    if (yesOrNo(question, this) != 1) return;
    // The game screen must not keep a level of the profile that goes.
    if (mainGame && (mainGame->level == profile->levelPicross.get() ||
                     mainGame->level == profile->levelFill.get())) {
        mainGame->level = nullptr;
    }
    std::erase_if(profiles, [this](const auto& each) { return each.get() == profile; });
    over = nullptr;
    profile = profiles.empty() ? nullptr : profiles.front().get();
}

void TProfileManager::goOk() {
    saveProfiles();
    dAlpha = 0;
}
