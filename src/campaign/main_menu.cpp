#include "campaign/main_menu.h"

#include "datafiles/txt_file.h"
#include "frame/folders.h"
#include "gui/font_cache.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/text.h"

std::unique_ptr<TMainMenu> mainMenu;

namespace {
constexpr int kTitleSize = 72;
}

void TMainMenu::Setup() {
    if (allreadyLoaded) return;
    allreadyLoaded = 1;
    titleFont = myLoadImageFont(bDir + "gfx/fonts/font.ttf", kTitleSize);
    title = plat::Trim(plat::Read8BitFile(bDir + "txt/" + lang + "/gameTitle.txt"));
}

void TMainMenu::prepare() {
    Setup();
    fade = 1;
    dFade = 0;
    wynik.clear();
    _prepareDelta();
}

void TMainMenu::update() {
    _updateSystem();
    _updateFade();
}

void TMainMenu::draw() {
    plat::SetBlend(plat::Blend::Alpha);
    plat::SetRotation(0);
    plat::SetScale(1, 1);
    plat::SetAlpha(1);
    plat::SetColor(38, 52, 74);
    plat::DrawRect(0, 0, kScreenWidth, kScreenHeight);
    plat::SetColor(244, 226, 186);
    plat::SetImageFont(titleFont);
    const int w = plat::TextWidth(title), h = plat::TextHeight(title);
    plat::DrawText(title, static_cast<float>(512 - w / 2), static_cast<float>(384 - h / 2));
}

std::string TMainMenu::mainLoop() {
    prepare();
    for (;;) {
        plat::Cls();
        update();
        draw();
        _drawFade();
        FlipFrame(fade != dFade ? 1 : 0);
    }
}
