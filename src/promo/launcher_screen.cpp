// The launcher screen: a modal loop of its own over the launcher object, with a reduced
// system update (the frame timer, Cmd+F, and a close request that ends the process at
// once). The icon row pages by whole pages and stops at both ends.

#include "frame/folders.h"
#include "frame/mouse.h"
#include "frame/program.h"
#include "frame/screen.h"
#include "frame/screen_ids.h"
#include "frame/timing.h"
#include "platform/aspect.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profile/options.h"
#include "promo/launcher.h"

std::unique_ptr<TLauncher> launcher;

namespace {

constexpr float kFadeSpeed = 0.05f;    // per frame unit
constexpr float kScrollSpeed = 50.0f;  // units per frame unit
constexpr int kFullRow = 5;            // from six icons on, the row pages
constexpr int kCentreX = 512;
constexpr int kTitleY = 40;
constexpr int kFullRowTitleX = 160;

struct RowBand {
    int left;
    int width;
};

}  // namespace

void InitLauncherAtStart(const std::string& appId, const std::string& packageUrl) {
    InitLauncher(appId, packageUrl, myDocsFolder);
}

void InitLauncher(const std::string& appId, const std::string& packageUrl,
                  const std::string& preferencesLocation) {
    if (isLauncherAvailable == 0) return;
    launcher = std::make_unique<TLauncher>();
    launcher->appId = appId;
    launcher->preferencesLocation = preferencesLocation;
    launcher->packageUrl = packageUrl;
    launcher->CheckPackage();
    launcher->Setup();
}

void LauncherAppInitiation() {
    if (isLauncherAvailable == 0) return;
    ShowLauncher(0);
    RequestLauncherPackage();
}

void RequestLauncherPackage() {
    if (launcher) launcher->Request();
}

std::string ShowLauncher(int inGame) {
    if (!launcher) return screen_id::kMainMenu;
    TLauncher& l = *launcher;
    l.inGame = inGame != 0;
    l.Prepare();
    plat::FlushMouse();  // the press that opened the screen does not act on it
    if (plat::Exists(bDir + "noLauncher.txt") || l.corrupted) return screen_id::kMainMenu;

    // The game's own cursor follows the pointer here; the system's stands in for it while
    // it cannot be drawn (before the loading screen has loaded it).
    const bool ownCursor = options && options->customCursor != 0 && TMouse::img;
    if (!ownCursor) plat::ShowMouse();
    deltaUpdate();
    do {
        if (plat::KeyDown(plat::key::LeftSystem) && plat::KeyHit('F')) options->switchScreen();
        if (plat::AppTerminate()) {
            // Opened from the title screen there is progress to keep; at start-up, none yet.
            if (l.inGame) EndProgram();
            plat::EndProcess(0);
        }
        deltaUpdate();
        if (mouse) {
            mouse->x = plat::AspectMouseX();
            mouse->y = plat::AspectMouseY();
        }
        l.Draw();
        l.Update();
        FlipFrame(0);
    } while (!(l.dFade == 1 && l.fade == 1));
    if (options && options->customCursor != 0) plat::HideMouse();
    plat::FlushMouse();  // nor does the press that closed it reach the next screen
    return screen_id::kMainMenu;
}

namespace {

RowBand rowBand(const TLauncher& l) {
    const int width = l.iconsInRow * l.iconsSize + (l.iconsInRow - 1) * l.iconsSpace;
    return {l.iconsX - width / 2, width};
}

int pageWidth(const TLauncher& l) {
    return l.iconsInRow * l.iconsSize + l.iconsInRow * l.iconsSpace;
}

}  // namespace

void TLauncher::Draw() {
    const int n = static_cast<int>(icons.size());
    plat::SetBlend(plat::Blend::Alpha);
    plat::DrawImage(background, 0, 0);
    if (n != 0) {
        // The title starts over the first icon of a short row.
        const int titleX =
            n < kFullRow ? kCentreX - (n * iconsSize + (n - 1) * iconsSpace) / 2 : kFullRowTitleX;
        plat::DrawImage(moreGames, static_cast<float>(titleX), kTitleY);
    }
    if (baner) baner->Draw();
    // The icons are clipped to the row's band; then the clipping the frame had comes back.
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
    plat::GetViewport(viewX, viewY, viewW, viewH);
    const RowBand band = rowBand(*this);
    plat::SetAspectViewport(band.left, 0, band.width, kScreenHeight);
    for (const auto& icon : icons) icon->Draw();
    plat::SetViewport(viewX, viewY, viewW, viewH);
    if (n > kFullRow) {
        bLeft->Draw();
        bRight->Draw();
    }
    (inGame ? bBack : bPlay)->Draw();
    plat::SetColor(0, 0, 0);
    plat::SetAlpha(fade);
    plat::DrawRect(0, 0, kScreenWidth, kScreenHeight);
    plat::SetColor(255, 255, 255);
    plat::SetAlpha(1);
}

void TLauncher::Update() {
    const int n = static_cast<int>(icons.size());
    fade = UpdatePer(fade, dFade, kFadeSpeed, -1);
    if (baner) baner->Update();
    for (const auto& icon : icons) {
        UpdateIconPosition(*icon);
        icon->Update();
    }
    tx = UpdatePer(tx, dTx, kScrollSpeed, -1);
    if (n > kFullRow) {
        bLeft->Update();
        bRight->Update();
    }
    TLauncherButton& close = inGame ? *bBack : *bPlay;
    close.Update();
    if (bLeft->IsClicked()) SlideLeft();
    if (bRight->IsClicked()) SlideRight();
    if (close.IsClicked()) dFade = 1;
}

void TLauncher::SlideLeft() {
    if (tx != dTx || static_cast<int>(icons.size()) <= iconsInRow) return;
    dTx = std::max(0.0f, dTx - pageWidth(*this));
}

void TLauncher::SlideRight() {
    const int n = static_cast<int>(icons.size());
    if (tx != dTx || n <= iconsInRow) return;
    const int limit = n * iconsSize + n * iconsSpace - pageWidth(*this);
    dTx = std::min(static_cast<float>(limit), dTx + pageWidth(*this));
}

void TLauncher::UpdateIconPosition(TLauncherIcon& icon) const {
    const RowBand band = rowBand(*this);
    const int cell = band.left + iconsSize / 2 + icon.nr * iconsSize + icon.nr * iconsSpace;
    icon.x = static_cast<float>(cell) - tx;
    icon.y = static_cast<float>(iconsY);
}

bool TLauncher::XInViewPort(float x) const {
    const RowBand band = rowBand(*this);
    return band.left <= x && x <= band.left + band.width;
}
